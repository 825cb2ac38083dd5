// One run of an ok label of the binary lesson, against the grouping worked out here again:
// which inputs are refused, and for the others every bit cell, colour and digit, the digits
// read as the value of the typed bits; and the run as the screen plays it, which shows
// exactly those cells, or only the input error message.
//
// Input: the first byte chooses the section (odd: hexadecimal, even: octal) and, by its
// second bit, the system's decimal separator (set: the point, clear: the comma); the rest is
// the section's box text, UTF-8.
#include "tests/fuzz/fuzz.h"

#include "lessons/binary_groups.h"

#include <algorithm>
#include <map>

namespace numsys::fuzz {

namespace {

using lesson::BinarySection;
using lesson::Rgb;

constexpr std::u16string_view digitMessage = u"Не может быть цифр больших основания!";

// Groups are counted from 1 at the point outwards. Group 1 is {250, 250, 0} and group 2 {200, 230,
// 80}; the clamp keeps farther groups inside 0 to 255.
Rgb integerColour(int t)
{
    return {std::clamp(250 - 50 * (t - 1), 0, 255), std::clamp(250 - 20 * (t - 1), 0, 255),
            std::clamp(80 * (t - 1), 0, 255)};
}

// Group 1 is {90, 170, 180}. In group 2 the last part would be 260 and is cut to 255.
Rgb fractionColour(int t)
{
    return {std::clamp(50 + 40 * t, 0, 255), std::clamp(250 - 80 * t, 0, 255),
            std::clamp(100 + 80 * t, 0, 255)};
}

// Four bits reach 15, and 15 + 55 is 70, the code of "F".
std::u16string groupDigit(int value)
{
    return std::u16string(1, static_cast<char16_t>(value < 10 ? u'0' + value : value + 55));
}

// The bit cells of one side of the point, keyed by element, and its digit cells in order.
template <class Cells> std::map<int, const lesson::BitCell *> byElement(const Checks &checks,
                                                                        const Cells &cells,
                                                                        int last)
{
    // The map holds pointers into the caller's cells, so it must not outlive them.
    std::map<int, const lesson::BitCell *> out;
    for (const lesson::BitCell &cell : cells) {
        checks.expect(cell.element >= 1 && cell.element <= last,
                      "a bit cell beyond the row: " + std::to_string(cell.element));
        // emplace leaves an existing key alone and reports it, which is how a cell listed twice is
        // noticed.
        checks.expect(out.emplace(cell.element, &cell).second,
                      "a bit cell is listed twice: " + std::to_string(cell.element));
    }
    return out;
}

// One side of the point: typed characters into bit cells 1..n, grouped by g from element 1,
// the last group filled with "0".
void checkSide(const Checks &checks, const std::vector<std::u16string> &typed,
               const std::vector<lesson::BitCell> &bits,
               const std::vector<lesson::ResultCell> &digits, int g, bool integer)
{
    // The characters come ordered from the point outwards on both sides, which is why the caller
    // reverses the integer part.
    const int n = static_cast<int>(typed.size());
    // Rounds up to whole groups: 4 bits in groups of 3 give (4 + 2) / 3 = 2 groups, so 6 cells,
    // two of them filled. An empty side gives 0 groups and must have neither cells nor digits.
    const int groups = (n + g - 1) / g;
    const auto cells =
        byElement(checks, bits, integer ? lesson::integerBitCells : lesson::fractionBitCells);
    // With the count right, numbers unique and each cell of each group found below, the cells must
    // be exactly 1 to groups * g.
    checks.expect(static_cast<int>(cells.size()) == groups * g,
                  "not every bit of the whole groups has its cell");
    checks.expect(static_cast<int>(digits.size()) == groups, "not one digit per bit group");
    for (int t = 1; t <= groups; ++t) {
        int value = 0;
        for (int i = 1; i <= g; ++i) {
            // Cells are numbered through all groups: with g = 3, the first cell of group 2 is 4.
            const int k = g * (t - 1) + i;
            const auto it = cells.find(k);
            checks.expect(it != cells.end(), "a bit cell of a group is missing");
            const lesson::BitCell &cell = *it->second;
            // Cells past the typed characters are the filling of the last group. The two branches
            // have different types, so c refers to a temporary string that lives as long as the
            // reference does.
            const std::u16string &c = k <= n ? typed[static_cast<std::size_t>(k - 1)] : u"0";
            checks.expect(showsTyped(cell.caption, c),
                          "a bit cell does not show the character typed at its place",
                          cell.caption);
            checks.expect(cell.background == (integer ? integerColour(t) : fractionColour(t)),
                          "a bit cell has not the colour of its group " + std::to_string(t));
            // The weights run in opposite directions because the cells do. Cell 1 of an integer
            // group is its lowest bit: "110" arrives as 0, 1, 1 and gives 2 + 4 = 6. Cell 1 of a
            // fraction group is its highest: ".11" in octal is filled to 1, 1, 0 and gives 4 + 2 =
            // 6. A character other than "1" adds nothing.
            if (c == u"1")
                value += integer ? 1 << (i - 1) : 1 << (g - i);
        }
        const lesson::ResultCell &digit = digits[static_cast<std::size_t>(t - 1)];
        checks.expect(digit.element == t && digit.caption == groupDigit(value),
                      "the digit of bit group " + std::to_string(t) + " is not "
                          + std::to_string(value),
                      digit.caption);
    }
}

// Each section's controls: the box, the point marks, the subscript's two elements and the
// four rows of cells.
const ControlNames octalSection{
    {u"Text3", u"Label7", u"Label11", u"Label12(0)", u"Label12(1)"},
    {{u"Label3", 12}, {u"Label5", 8}, {u"Label9", 6}, {u"Label10", 5}},
    {},
};
// Laid out like the octal section, with the same row lengths. Those lengths are written again in
// the checkPlayedRow calls, so a change here needs the same change there.
const ControlNames hexadecimalSection{
    {u"Text2", u"Label17", u"Label18", u"Label19(0)", u"Label19(1)"},
    {{u"Label13", 12}, {u"Label14", 8}, {u"Label15", 6}, {u"Label16", 5}},
    {},
};

// The played run shows in each row exactly the cells the run lists, with their captions.
template <class Cell>
void checkPlayedRow(const Checks &checks, const PlayedRun &played, std::u16string_view array,
                    int count, const std::vector<Cell> &cells)
{
    // Keyed by element so that the loop below can go through the whole row and also catch a cell
    // that shows although the run does not list it.
    std::map<int, std::u16string> listed;
    for (const Cell &cell : cells)
        listed[cell.element] = cell.caption;
    for (int k = 1; k <= count; ++k) {
        const std::u16string name = std::u16string(array) + u"(" + widen(std::to_string(k)) + u")";
        const PlayedControl &control = played[name];
        const auto it = listed.find(k);
        // An unlisted cell must be hidden and its text empty; a leftover caption fails even where
        // it cannot be seen.
        checks.expect(control.visible == (it != listed.end()),
                      "the screen shows another cell than the run lists", name);
        checks.expect(control.text == (it != listed.end() ? it->second : u""),
                      "a cell on screen has not the caption the run lists", control.text);
    }
}

} // namespace

void runOne(Bytes data)
{
    // Empty input counts as a first byte of 0: octal, with the comma, and an empty box. A first
    // byte of 3 has both bits set and means hexadecimal with the point.
    const std::uint8_t choice = data.empty() ? 0 : data[0];
    const BinarySection section = choice & 1 ? BinarySection::Hexadecimal : BinarySection::Octal;
    const char16_t separator = choice & 2 ? u'.' : u',';
    // An empty span is passed on as it is, because subspan(1) needs at least one byte.
    const std::u16string text = decodeUtf8(data.empty() ? data : data.subspan(1));
    const Checks checks({{section == BinarySection::Octal ? "octal" : "hexadecimal", text},
                         {"separator", std::u16string(1, separator)}});
    // The lesson is run twice on the same input, here for its plain result and below as actions on
    // the screen. The plain result is checked against the rules, and the screen against the plain
    // result.
    const lesson::BinaryGroupsRun run = lesson::runBinaryGroups(section, text, separator);
    const std::u16string_view box = section == BinarySection::Octal ? u"Text3" : u"Text2";
    // One octal digit stands for three bits, one hexadecimal digit for four.
    const int g = section == BinarySection::Octal ? 3 : 4;
    const bool octal = section == BinarySection::Octal;

    const PlayedRun played = play(checks, lesson::binaryGroupsActions(section, text, separator),
                                  octal ? octalSection : hexadecimalSection);
    // Exactly one of the two may hold: a message on screen or an accepted run.
    checks.expect(played.inputError.has_value() != run.failure.ok,
                  "the screen is refused otherwise than the run");
    if (played.inputError) {
        checks.expect(played.inputError->text == run.failure.message
                          && played.inputError->boxesToEmpty == run.failure.boxesToEmpty,
                      "the screen shows another refusal than the run", played.inputError->text);
        // A refusal must leave the section's controls untouched, so the message is all that the
        // play may produce.
        checks.expect(played.controls.empty(), "a refused run changes its section on screen");
    }

    checks.shown(run.failure.message, "the input error message");
    for (const auto *bits : {&run.integerBits, &run.fractionBits})
        for (const lesson::BitCell &cell : *bits)
            checks.shown(cell.caption, "a bit cell");
    for (const auto *digits : {&run.integerDigits, &run.fractionDigits})
        for (const lesson::ResultCell &cell : *digits)
            checks.shown(cell.caption, "a digit cell");

    // Handled on its own because the message for an empty box is not among the reasons tested
    // below.
    if (text.empty()) {
        checks.expect(!run.failure.ok && run.failure.message == lesson::enterNumberMessage
                          && run.failure.boxesToEmpty.empty(),
                      "an empty box is not refused with \"Введите число!\"");
        return;
    }

    // The whole text is sorted into these flags without stopping at the first offence. A text can
    // break several rules at once, and the refusal then only has to name one that it does break.
    std::vector<std::u16string> integer;
    std::vector<std::u16string> fraction;
    bool separated = false;
    bool digitAbove = false;
    bool otherBeforePoint = false;
    for (const std::u16string &c : codePoints(text)) {
        // Both marks separate the parts whatever separator the input chose, and further ones are
        // skipped.
        if (c == u"." || c == u",") {
            separated = true;
            continue;
        }
        // Digits from 2 to 9 count on both sides of the point, other characters only before it.
        // After the point a letter is not an offence: it is stored, must appear in its cell and
        // adds 0 to the group's digit.
        if (c[0] >= u'2' && c[0] <= u'9')
            digitAbove = true;
        else if (!separated && c != u"0" && c != u"1")
            otherBeforePoint = true;
        (separated ? fraction : integer).push_back(c);
    }
    const bool integerTooLong = integer.size() > static_cast<std::size_t>(lesson::integerBitCells);
    // The limit is rounded down to whole groups, since the last group is filled up: of 8 cells,
    // octal can use 8 / 3 * 3 = 6, because a seventh bit would need nine cells. Hexadecimal can
    // use all 8.
    const bool fractionTooLong =
        fraction.size() > static_cast<std::size_t>(lesson::fractionBitCells / g * g);

    if (!run.failure.ok) {
        const std::u16string &message = run.failure.message;
        // The last branch takes in whatever message is not one of the three before it, and asks
        // for a character other than a digit before the point.
        const bool reason = message == digitMessage ? digitAbove
                            : message == lesson::integerTooLongMessage(section) ? integerTooLong
                            : message == lesson::fractionTooLongMessage(section) ? fractionTooLong
                                                                                 : otherBeforePoint;
        checks.expect(reason, "the run is refused for what its text does not hold", message);
        checks.expect(run.failure.boxesToEmpty == std::vector<std::u16string_view>{box},
                      "a refusal empties other boxes than the section's own");
        checks.expect(run.integerBits.empty() && run.fractionBits.empty()
                          && run.integerDigits.empty() && run.fractionDigits.empty(),
                      "a refused run shows cells");
        return;
    }
    // The reverse of the check above: an accepted text must break none of the rules.
    checks.expect(!digitAbove, "a digit above 1 is not refused");
    checks.expect(!otherBeforePoint, "a character other than 0 and 1 before the point is not refused");
    checks.expect(!integerTooLong && !fractionTooLong, "more bits than the cells is not refused");

    // A single 0 before the point is not filled up to a group and has no group colour; "0.1" comes
    // here too. With "00" the usual grouping applies, and the cells are filled to a whole group.
    if (integer == std::vector<std::u16string>{u"0"}) {
        checks.expect(run.integerBits == std::vector<lesson::BitCell>{{1, u"0", std::nullopt}}
                          && run.integerDigits == std::vector<lesson::ResultCell>{{1, u"0"}},
                      "a lone 0 is not shown as one bit and one digit 0");
    } else {
        // Reversed so that element 1 is the bit next to the point, as checkSide expects: "110"
        // becomes 0, 1, 1.
        std::vector<std::u16string> fromPoint(integer.rbegin(), integer.rend());
        checkSide(checks, fromPoint, run.integerBits, run.integerDigits, g, true);
    }
    // Also called for an empty fraction, which then must have no cells and no digits.
    checkSide(checks, fraction, run.fractionBits, run.fractionDigits, g, false);
    // Follows the fraction's characters, not the separator: "1." must look like "1", with no marks
    // and subscript 0.
    checks.expect(run.pointMarks == !fraction.empty() && run.subscript == (fraction.empty() ? 0 : 1),
                  "the point marks or the subscript do not follow the fraction");

    // The captions were compared with the typed bits above, so it is enough here that the screen
    // agrees with the run's own lists.
    checkPlayedRow(checks, played, octal ? u"Label3" : u"Label13", 12, run.integerBits);
    checkPlayedRow(checks, played, octal ? u"Label5" : u"Label14", 8, run.fractionBits);
    checkPlayedRow(checks, played, octal ? u"Label9" : u"Label15", 6, run.integerDigits);
    checkPlayedRow(checks, played, octal ? u"Label10" : u"Label16", 5, run.fractionDigits);
    for (std::u16string_view mark : {octal ? u"Label7" : u"Label17", octal ? u"Label11" : u"Label18"})
        checks.expect(played[mark].visible == run.pointMarks,
                      "a point mark on screen does not follow the fraction", mark);
    // The subscript's number is the index of the element shown, and the other element of the pair
    // must be hidden.
    checks.expect(played[octal ? u"Label12(0)" : u"Label19(0)"].visible == (run.subscript == 0)
                      && played[octal ? u"Label12(1)" : u"Label19(1)"].visible
                             == (run.subscript == 1),
                  "the screen shows another subscript than the run");
}

} // namespace numsys::fuzz
