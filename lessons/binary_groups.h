#pragma once
// One run of an ok label of the binary lesson, worked out without the screen: a binary
// number's bits grouped by three (octal section) or by four (hexadecimal section) from the
// point outwards, each group coloured and written as one digit. The screen clears the
// section and shows exactly the cells that the run lists, or reports its refusal.
#include "lessons/lesson_rules.h"
#include "lessons/screen_actions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numsys::lesson {

enum class BinarySection { Octal, Hexadecimal };

// What each section has room for; a run never lists an element beyond these.
inline constexpr int integerBitCells = 12;
inline constexpr int fractionBitCells = 8;
inline constexpr int integerResultCells = 6;
inline constexpr int fractionResultCells = 5;

// 3 bits to an octal digit, 4 to a hexadecimal one.
int groupSize(BinarySection section);

// The most characters a section takes before and after the point: all the integer bit
// cells, and as many fraction bits as whole groups fit into its fraction bit cells.
int integerLimit(BinarySection section);
int fractionLimit(BinarySection section);

// Colours of bit group t (1 is the group next to the point), each component held to
// 0..255.
Rgb integerGroupColour(int t);
Rgb fractionGroupColour(int t);

struct BitCell {
    int element; // 1 stands next to the point
    std::u16string caption;
    std::optional<Rgb> background; // none: the cell keeps the background it had
    bool operator==(const BitCell &) const = default;
};

struct ResultCell {
    int element; // 1 stands next to the point
    std::u16string caption;
    bool operator==(const ResultCell &) const = default;
};

struct BinaryGroupsRun {
    // Not ok: the input error message, then the boxes named here are emptied; the section
    // keeps what it showed and nothing below is shown.
    CheckResult failure;
    // Ok: the section is cleared, then exactly these are shown.
    std::vector<BitCell> integerBits;
    std::vector<ResultCell> integerDigits;
    std::vector<BitCell> fractionBits;
    std::vector<ResultCell> fractionDigits;
    bool pointMarks = false; // both point marks of the section
    int subscript = 0;       // the element of the base subscript shown: 1 with a fraction
};

// text: the section's binary input box as typed; separator: the system's decimal
// separator, for the plain number format of the digits.
BinaryGroupsRun runBinaryGroups(BinarySection section, std::u16string_view text,
                                char16_t separator);

// The controls of a section that its labels change: the box, four arrays of cells with
// elements 1 up, the point marks of the bit row and of the digit row, and the base
// subscript, an array of the elements 0 and 1.
struct SectionControls {
    std::u16string_view box;
    std::u16string_view integerBits;
    std::u16string_view fractionBits;
    std::u16string_view integerDigits;
    std::u16string_view fractionDigits;
    std::u16string_view bitPoint;
    std::u16string_view digitPoint;
    std::u16string_view subscript;
};
const SectionControls &sectionControls(BinarySection section);

// The ok label's run as the screen plays it: a refused run is its input error message
// alone; otherwise the section is cleared, then the run's cells are written, coloured and
// shown, with the point marks and the subscript.
ScreenActions binaryGroupsActions(BinarySection section, std::u16string_view text,
                                  char16_t separator);

// The repeat label: the section cleared (every cell emptied and hidden, the point marks and
// the subscript hidden; backgrounds stay), then its box emptied. The screen starts with
// both sections so.
ScreenActions repeatBinarySection(BinarySection section);

// The refusals of more characters than a section has room for.
std::u16string integerTooLongMessage(BinarySection section);
std::u16string fractionTooLongMessage(BinarySection section);

// The refusal of a character other than a bit before the point; the digits from 2 up have
// the digit check's message.
std::u16string notABitMessage(char32_t character);

} // namespace numsys::lesson
