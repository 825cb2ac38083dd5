#pragma once
// What every fuzz target shares: the one function each target defines, how an input's bytes
// become the texts a learner could have typed, and the checks that hold for anything a
// lesson shows. The libFuzzer build and the replay of the committed inputs both run the
// same targets through these, so a check is written once.
#include "lessons/screen_actions.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace numsys::fuzz {

using Bytes = std::span<const std::uint8_t>;

// Each target defines this: one input through its entry point, every check applied. A
// failing check throws Failure.
void runOne(Bytes data);

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text as the learner's box holds it: UTF-8 decoded strictly, as the clipboard and the
// keyboard deliver it, each malformed sequence one U+FFFD. So an input never holds a lone
// surrogate, which no box can receive.
std::u16string decodeUtf8(Bytes bytes);

// The input cut at its first count - 1 NUL bytes into count texts; the last takes the rest,
// further NULs included. Missing texts are empty.
std::vector<std::u16string> splitTexts(Bytes bytes, std::size_t count);

// A text for a failure message: UTF-8, with control characters, U+FEFF, U+FFFD, lone
// surrogates and characters beyond the 16-bit range written as \u{...}.
std::string quote(std::u16string_view text);

// The code points of a text, each as its UTF-16 units (a lone surrogate stands alone).
std::vector<std::u16string> codePoints(std::u16string_view text);

// Whether the Windows-1251 code page, which the lessons read characters in, has the
// character.
bool inCodePage(std::u16string_view codePoint);

// The character's code in the code page; that of "?" for a character the code page lacks.
int codeOf(std::u16string_view codePoint);

// The digit value of a typed character: "0" to "9" their value, a character whose code is
// above that of "9" the code minus 55, any other character 0.
int digitValueOf(std::u16string_view codePoint);

// Whether a cell shows the character typed: the character itself or, for one the code page
// lacks, "?" in its place.
bool showsTyped(std::u16string_view cell, std::u16string_view typed);

// The checks of one run: each failure names the run's inputs.
class Checks {
public:
    // inputs: the run's texts, for the messages and to tell what the learner typed from
    // what the program made.
    explicit Checks(std::vector<std::pair<std::string, std::u16string>> inputs);

    void expect(bool ok, std::string_view what) const;
    void expect(bool ok, std::string_view what, std::u16string_view shown) const;
    [[noreturn]] void fail(std::string_view what) const;

    // Anything the run shows: whole UTF-16 characters only, and no U+FFFD, "inf" or "nan"
    // (in any case) that no input holds. A row of digits may spell a word: digits = true
    // leaves the words to the target, which checks such a text in full.
    void shown(std::u16string_view text, std::string_view where, bool digits = false) const;

private:
    std::string describe() const;
    bool typed(std::u16string_view needle) const;

    std::vector<std::pair<std::string, std::u16string>> inputs_;
};

// The number a cell or box shows, read back as the program reads numbers, with the given
// separator taken as the point: none unless the whole text is one number (an optional
// blank, an optional minus, digits with at most one separator, an optional exponent) and
// its value is finite.
std::optional<double> readBack(std::u16string_view text, char16_t separator);

// The value of a digit text: a number, or one character written for its code (code - 55).
std::optional<int> digitTextValue(std::u16string_view text, char16_t separator = u'.');

// A refusal a run must end with: the input error message and the boxes it empties.
struct Refusal {
    std::u16string message;
    std::vector<std::u16string_view> boxes;
};

// The checks every lesson with a base runs first, in their order: an empty number text,
// then a base below 2 or above 32 (which empties the base box).
std::optional<Refusal> firstChecks(std::u16string_view number, double p,
                                   std::u16string_view baseBox, std::u16string_view aboveMessage);

// The two correspondence rows of base p: the values 0 to the largest whole number not
// above p - 1 in order, and the same as digit symbols (letters from 10 on above base 10).
void checkCorrespondenceRows(const Checks &checks, double p, std::u16string_view symbols,
                             std::u16string_view values);

// The controls a screen has: single ones, and arrays with elements 1 to last.
struct ControlNames {
    std::vector<std::u16string_view> single;
    std::vector<std::pair<std::u16string_view, int>> arrays;
    std::vector<std::u16string_view> digitRows; // boxes that hold a row of digits

    bool has(std::u16string_view name) const;
};

struct PlayedControl {
    std::u16string text;
    bool visible = false;
    bool written = false; // by this run
};

// A run's actions played onto a model of its screen, with what the learner sees checked on
// the way: every control named exists, every text written, appended or shown in a message
// passes Checks::shown, and an input error message is the last action if there is one.
struct PlayedRun {
    std::map<std::u16string, PlayedControl> controls; // those the run touched
    int steps = 0;                                    // step messages
    std::optional<lesson::ScreenAction> inputError;

    const PlayedControl &operator[](std::u16string_view name) const;
};
PlayedRun play(const Checks &checks, const lesson::ScreenActions &actions,
               const ControlNames &names);

// The text with every byte of ASCII widened, for messages and keys written in code.
std::u16string widen(std::string_view ascii);

} // namespace numsys::fuzz
