// Whole runs of the binary lesson's ok labels: bits grouped from the point outwards.
#include "lessons/binary_groups.h"
#include "tests/utf8.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace numsys::lesson;

using numsys::testing::utf8;

namespace {

// The two sections differ in group size, three bits for Octal and four for Hexadecimal. The same
// input is therefore filled up to different widths, and the tables below give a reading for each:
// 1011 becomes 001011 in one and stays 1011 in the other.
constexpr auto Octal = BinarySection::Octal;
constexpr auto Hexadecimal = BinarySection::Hexadecimal;

// A row as it reads on screen, left to right: integer rows from their highest element
// down to element 1, fraction rows from element 1 up.
template <class Cell> std::string integerRow(const std::vector<Cell> &cells)
{
    std::u16string text;
    // Element 1, the cell next to the point, comes first in the vector, so each later cell goes in
    // front.
    for (const Cell &c : cells)
        text = c.caption + text;
    return utf8(text);
}

template <class Cell> std::string fractionRow(const std::vector<Cell> &cells)
{
    std::u16string text;
    for (const Cell &c : cells)
        text += c.caption;
    return utf8(text);
}

// The rows expected from one section, with the zeros that fill up a group included. Empty fraction
// bits also mean that no point is to be drawn.
struct Reading {
    const char *integerBits;
    const char *integerDigits;
    const char *fractionBits;
    const char *fractionDigits;
};

struct WorkedCase {
    std::u16string input;
    Reading octal;
    Reading hexadecimal;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of WorkedCase;
// without it a failure would print the raw bytes of the case.
void PrintTo(const WorkedCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.input) << '"';
}

class WorkedRuns : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedRuns, ReadAsTheLessonShowsThem)
{
    const WorkedCase &c = GetParam();
    for (auto [section, expected] : {std::pair{Octal, c.octal}, std::pair{Hexadecimal, c.hexadecimal}}) {
        SCOPED_TRACE(section == Octal ? "octal" : "hexadecimal");
        const BinaryGroupsRun run = runBinaryGroups(section, c.input, u',');
        // A refused run has empty rows, so comparing them would only bury the message printed
        // here.
        ASSERT_TRUE(run.failure.ok) << utf8(run.failure.message);
        EXPECT_EQ(integerRow(run.integerBits), expected.integerBits);
        EXPECT_EQ(integerRow(run.integerDigits), expected.integerDigits);
        EXPECT_EQ(fractionRow(run.fractionBits), expected.fractionBits);
        EXPECT_EQ(fractionRow(run.fractionDigits), expected.fractionDigits);
        // It is the fraction digits that bring out the point, not the point typed: "1." expects no
        // marks and subscript 0, just as "1" would.
        const bool fraction = *expected.fractionBits != '\0';
        EXPECT_EQ(run.pointMarks, fraction);
        EXPECT_EQ(run.subscript, fraction ? 1 : 0);

        // Every bit cell is in its group's colour, but a lone zero keeps what it had.
        const int g = groupSize(section);
        // Elements count from 1 outwards, so the group is (element-1)/g+1: element 4 is in group 2
        // of the octal row, 3/3+1, but still in group 1 of the hexadecimal row, 3/4+1.
        for (const BitCell &bit : run.integerBits) {
            if (run.integerBits.size() == 1) // only a lone "0" is not filled up to a group
                EXPECT_FALSE(bit.background.has_value());
            else
                EXPECT_EQ(bit.background, integerGroupColour((bit.element - 1) / g + 1)) << bit.element;
        }
        for (const BitCell &bit : run.fractionBits)
            EXPECT_EQ(bit.background, fractionGroupColour((bit.element - 1) / g + 1)) << bit.element;
    }
}

// Zeros are filled in on the side away from the point. For 1011.01 the octal section reads 001 011
// as 13 and 010 as 2, while the hexadecimal one reads 1011 as B and 0100 as 4. Point and comma
// both separate, and a second separator is dropped, so "1.0.1" has the fraction 01. In "1.a1" the
// a keeps its cell but counts 0, which makes a10 a 2.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WorkedRuns,
    ::testing::Values(
        WorkedCase{u"1011.01", {"001011", "13", "010", "2"}, {"1011", "B", "0100", "4"}},
        WorkedCase{u"0", {"0", "0", "", ""}, {"0", "0", "", ""}},
        WorkedCase{u"00", {"000", "0", "", ""}, {"0000", "0", "", ""}},
        WorkedCase{u"111111111111", {"111111111111", "7777", "", ""}, {"111111111111", "FFF", "", ""}},
        WorkedCase{u"1101011.1101", {"001101011", "153", "110100", "64"}, {"01101011", "6B", "1101", "D"}},
        WorkedCase{u"1.", {"001", "1", "", ""}, {"0001", "1", "", ""}},
        WorkedCase{u"1,1", {"001", "1", "100", "4"}, {"0001", "1", "1000", "8"}},
        WorkedCase{u"1.0.1", {"001", "1", "010", "2"}, {"0001", "1", "0100", "4"}},
        WorkedCase{u".1", {"", "", "100", "4"}, {"", "", "1000", "8"}},
        WorkedCase{u".", {"", "", "", ""}, {"", "", "", ""}},
        WorkedCase{u"0.1", {"0", "0", "100", "4"}, {"0", "0", "1000", "8"}},
        WorkedCase{u"1.a1", {"001", "1", "a10", "2"}, {"0001", "1", "a100", "4"}},
        WorkedCase{u"111111.111111", {"111111", "77", "111111", "77"}, {"00111111", "3F", "11111100", "FC"}},
        // After the point anything but a digit from 2 up is shown as typed and counts 0.
        WorkedCase{u"1.ж -1", {"001", "1", "ж -100", "04"}, {"0001", "1", "ж -1", "1"}},
        // A character beyond 16 bits gets one cell, drawn as "?".
        WorkedCase{u"1.\U0001F600", {"001", "1", "?00", "0"}, {"0001", "1", "?000", "0"}}));

TEST(BinaryGroups, FullFractionRowsAreDrawnInTwoGroups)
{
    // Fractions that fill both groups exactly, six bits or eight, so the row must equal the typed
    // digits with no zero added.
    const struct {
        BinarySection section;
        std::u16string input;
        const char *digits;
    } cases[] = {{Octal, u"0.101010", "52"}, {Hexadecimal, u"0.10101010", "AA"}};
    for (const auto &c : cases) {
        const BinaryGroupsRun run = runBinaryGroups(c.section, c.input, u',');
        ASSERT_TRUE(run.failure.ok);
        EXPECT_EQ(fractionRow(run.fractionBits), utf8(c.input.substr(2)));
        EXPECT_EQ(fractionRow(run.fractionDigits), c.digits);
        // The last bit falls in the second group in both sections: (6-1)/3+1 = 2 and (8-1)/4+1 =
        // 2.
        EXPECT_EQ(run.fractionBits.back().background, fractionGroupColour(2));
    }
}

TEST(BinaryGroups, GroupColoursCountFromThePointAndStopAt255)
{
    // Going outwards, each integer group loses 50 of red and 20 of green and gains 80 of blue. In
    // the fraction red rises by 40 and green falls by 80, while blue is at its ceiling of 255 from
    // the second group on.
    const Rgb integers[] = {{250, 250, 0}, {200, 230, 80}, {150, 210, 160}, {100, 190, 240}};
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(integerGroupColour(t), integers[t - 1]) << t;
    EXPECT_EQ(fractionGroupColour(1), (Rgb{90, 170, 180}));
    EXPECT_EQ(fractionGroupColour(2), (Rgb{130, 90, 255}));
    EXPECT_EQ(fractionGroupColour(3), (Rgb{170, 10, 255}));
}

struct RefusalCase {
    BinarySection section;
    std::u16string input;
    std::u16string message;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << (c.section == Octal ? "octal " : "hexadecimal ") << '"' << utf8(c.input) << '"';
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheirMessageAndEmptyOnlyTheSectionsBox)
{
    const RefusalCase &c = GetParam();
    const BinaryGroupsRun run = runBinaryGroups(c.section, c.input, u',');
    ASSERT_FALSE(run.failure.ok);
    EXPECT_EQ(utf8(run.failure.message), utf8(c.message));
    // Names the boxes the screen has to empty: Text3 belongs to the octal section and Text2 to the
    // hexadecimal one.
    std::vector<std::string> boxes = utf8(run.failure.boxesToEmpty);
    if (c.input.empty())
        EXPECT_TRUE(boxes.empty()) << "an empty box has nothing to empty";
    else
        EXPECT_EQ(boxes, std::vector<std::string>{c.section == Octal ? "Text3" : "Text2"});
    // A refused run hands back no cells at all, so nothing half built can reach the screen.
    EXPECT_TRUE(run.integerBits.empty() && run.integerDigits.empty() && run.fractionBits.empty()
                && run.fractionDigits.empty() && !run.pointMarks);
}

const std::u16string digits = u"Не может быть цифр больших основания!";
const std::u16string integerTooLong = u"Целая часть числа может содержать не больше 12 цифр!";
const std::u16string octalFractionTooLong =
    u"Дробная часть числа может содержать не больше 6 цифр!";
const std::u16string hexadecimalFractionTooLong =
    u"Дробная часть числа может содержать не больше 8 цифр!";

// Before the point only bits: every other character is refused by name, in both sections.
std::vector<RefusalCase> notBits()
{
    // The name is passed in ready made: visible characters in quotes, blanks by a word in
    // brackets, and a character with neither by its decimal code, as 8203 for U+200B.
    auto notABit = [](std::u16string_view name) {
        return u"Недопустимый символ " + std::u16string(name)
               + u" в целой части числа! В ней могут быть только цифры 0 и 1.";
    };
    // A digit from 2 up has its own message, and anything else that is not a bit is named. A
    // character outside 16 bits is named whole, although it takes two units of the string. Reading
    // goes from the left, so "2a" fails on the digit and "a2" on the letter.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"1z1", notABit(u"\"z\"")},
        {u"1 1", notABit(u"(пробел)")},
        {u"-1", notABit(u"\"-\"")},
        {u"+1.1", notABit(u"\"+\"")},
        {u"12", digits},
        {u"10ж", notABit(u"\"ж\"")},
        {u"1\U0001F600", notABit(u"\"\U0001F600\"")},
        {u"\t1", notABit(u"(табуляция)")},
        {u"1\u00A0", notABit(u"(неразрывный пробел)")},
        {u"\u200B1", notABit(u"(код 8203)")},
        // The first character refused is the one named, before any length is counted.
        {u"2a", digits},
        {u"a2", notABit(u"\"a\"")},
        {u"1a.2", notABit(u"\"a\"")},
        {u"1111111111111a", notABit(u"\"a\"")},
    };
    std::vector<RefusalCase> all;
    for (BinarySection section : {Octal, Hexadecimal})
        for (const auto &[input, message] : cases)
            all.push_back({section, input, message});
    return all;
}

INSTANTIATE_TEST_SUITE_P(NotBits, Refusals, ::testing::ValuesIn(notBits()));

// Characters are checked first, then the integer length, then the fraction length: with both parts
// too long, the integer part is reported. Leading zeros count towards the length, so 0000000000001
// is refused as 13 digits. Eight fraction digits are too many for the octal section but fit the
// hexadecimal one. A digit from 2 up is refused after the point too, where a letter would be
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    ::testing::Values(RefusalCase{Octal, u"", u"Введите число!"},
                      RefusalCase{Hexadecimal, u"", u"Введите число!"},
                      RefusalCase{Octal, u"12", digits}, RefusalCase{Hexadecimal, u"1.2", digits},
                      RefusalCase{Octal, u"1.01019", digits},
                      // The digit check comes first, whatever the length.
                      RefusalCase{Hexadecimal, u"11111111111112", digits},
                      RefusalCase{Octal, u"1111111111111", integerTooLong},
                      RefusalCase{Hexadecimal, u"0000000000001.1", integerTooLong},
                      RefusalCase{Octal, u"1.1111111", octalFractionTooLong},
                      RefusalCase{Octal, u".10101010", octalFractionTooLong},
                      RefusalCase{Hexadecimal, u"1.111111111", hexadecimalFractionTooLong},
                      RefusalCase{Hexadecimal, u"1111111111111.111111111", integerTooLong}));

TEST(BinaryGroups, LimitsAreWhatTheCellsHold)
{
    EXPECT_EQ(integerLimit(Octal), 12);
    EXPECT_EQ(integerLimit(Hexadecimal), 12);
    EXPECT_EQ(fractionLimit(Octal), 6);
    EXPECT_EQ(fractionLimit(Hexadecimal), 8);
    for (BinarySection s : {Octal, Hexadecimal}) {
        // The longest accepted input, to be read with the refusals above, where one digit more on
        // either side fails. Twelve divides evenly by 3 and by 4, and 6 and 8 are two whole
        // groups, so filling up cannot push a row past its cells.
        const std::u16string longest =
            std::u16string(integerLimit(s), u'1') + u"." + std::u16string(fractionLimit(s), u'1');
        EXPECT_TRUE(runBinaryGroups(s, longest, u',').failure.ok);
    }
}

// Random texts against an independent reading of plain binary numbers: every run stays in
// the cells the section has, and a well-formed number gives its digits in base 8 or 16.
TEST(BinaryGroups, RandomTextsStayInTheCellsAndConvertRight)
{
    // Ten of the seventeen characters are bits, so plain numbers come up often enough among texts
    // of up to 23 characters.
    const std::u16string alphabet = u"0101010101..,2a -";
    std::mt19937 random(5105);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int converted = 0;
    for (int i = 0; i < 5000; ++i) {
        std::u16string text;
        for (int k = pick(24); k > 0; --k)
            text += alphabet[static_cast<std::size_t>(pick(static_cast<int>(alphabet.size())))];
        for (BinarySection s : {Octal, Hexadecimal}) {
            SCOPED_TRACE(utf8(text));
            const BinaryGroupsRun run = runBinaryGroups(s, text, u',');
            // A refusal is an allowed outcome here; it only has to say why.
            if (!run.failure.ok) {
                ASSERT_FALSE(run.failure.message.empty());
                continue;
            }
            // An element outside these bounds would name a cell that the screen does not have.
            for (const BitCell &c : run.integerBits)
                ASSERT_TRUE(c.element >= 1 && c.element <= integerBitCells);
            for (const BitCell &c : run.fractionBits)
                ASSERT_TRUE(c.element >= 1 && c.element <= fractionBitCells);
            for (const ResultCell &c : run.integerDigits)
                ASSERT_TRUE(c.element >= 1 && c.element <= integerResultCells);
            for (const ResultCell &c : run.fractionDigits)
                ASSERT_TRUE(c.element >= 1 && c.element <= fractionResultCells);

            // The reference: whole bits as one number, written in base 8 or 16 with as many
            // digits as groups.
            const std::size_t point = text.find_first_of(u".,");
            // Without a separator, find_first_of() gives npos and substr() then takes the whole
            // text as the integer part.
            const std::u16string whole = text.substr(0, point);
            const std::u16string fraction = point == std::u16string::npos ? u"" : text.substr(point + 1);
            // The reference reads plain binary only. Other characters after the point, which count
            // 0, and a second separator, which is dropped, are left to the worked tables.
            if (whole.empty() || whole == u"0" || whole.find_first_not_of(u"01") != std::u16string::npos
                || fraction.find_first_not_of(u"01") != std::u16string::npos)
                continue;
            const int bits = groupSize(s);
            // Takes the lowest digit off first and puts each next one in front. The number of
            // digits is fixed beforehand, so leading zeros stay: 1011 is 11, and in octal with two
            // groups 11&7 = 3 and 11>>3 = 1 give "13".
            auto write = [bits](unsigned long value, std::size_t groups) {
                std::string out;
                for (std::size_t d = 0; d < groups; ++d, value >>= bits)
                    out.insert(out.begin(), "0123456789ABCDEF"[value & ((1u << bits) - 1)]);
                return out;
            };
            // Rounds up, since a part group still makes a digit: four bits in threes are (4+2)/3 =
            // 2 groups.
            const std::size_t groups = (whole.size() + bits - 1) / bits;
            EXPECT_EQ(integerRow(run.integerDigits),
                      write(std::stoul(utf8(whole), nullptr, 2), groups));
            if (!fraction.empty()) {
                const std::size_t fractionGroups = (fraction.size() + bits - 1) / bits;
                // Zeros at the end do not change a fraction, so the filled-up bits can be read as
                // a whole number: 01 becomes 010 in octal, digit 2.
                std::string padded = utf8(fraction);
                padded.resize(fractionGroups * bits, '0');
                EXPECT_EQ(fractionRow(run.fractionDigits),
                          write(std::stoul(padded, nullptr, 2), fractionGroups));
            }
            ++converted;
        }
    }
    EXPECT_GT(converted, 100) << "the reference must see enough plain numbers";
}

// After the point one character is one cell, drawn as the code page has it ("?" where it
// has none, as for a half of a pair or a byte-order mark) and counted 0.
const std::u16string sixBeyond16Bits = u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600";

// Cells and limits go by characters, not by units of the string: six characters beyond 16 bits are
// twelve units, yet they fit the six octal cells. A combining accent takes a cell of its own, so
// "e" with an accent becomes e?0. The Cyrillic letter is in the code page and is drawn as itself,
// though it counts 0 like the rest.
INSTANTIATE_TEST_SUITE_P(
    Characters, WorkedRuns,
    ::testing::Values(
        WorkedCase{u"1.\U0001F6001", {"001", "1", "?10", "2"}, {"0001", "1", "?100", "4"}},
        WorkedCase{u"1.\uFEFF1", {"001", "1", "?10", "2"}, {"0001", "1", "?100", "4"}},
        WorkedCase{u"1.\u04011", {"001", "1", "\u040110", "2"}, {"0001", "1", "\u0401100", "4"}},
        WorkedCase{u"1.e\u0301", {"001", "1", "e?0", "0"}, {"0001", "1", "e?00", "0"}},
        WorkedCase{u"1." + sixBeyond16Bits, {"001", "1", "??????", "00"},
                   {"0001", "1", "??????00", "00"}}));

// The runs as the screen plays them, onto a model of both sections whose every control
// starts shown, written and coloured: a refused run changes nothing but its own box, an
// accepted one clears its section and shows exactly the run's cells, and neither touches
// the other section.
constexpr Rgb kEarlier{1, 2, 3};

// The defaults are the opposite of a cleared control, so a missing hide or an unwritten caption
// shows up as a difference. The starting colour matches no group colour, which makes an untouched
// background easy to tell.
struct Control {
    bool shown = true;
    std::u16string text = u"x";
    Rgb colour = kEarlier;
};

using Controls = std::map<std::u16string, Control>;

// The cell arrays of a section with their sizes.
std::vector<std::pair<std::u16string_view, int>> arraysOf(const SectionControls &n)
{
    return {{n.integerBits, integerBitCells},
            {n.fractionBits, fractionBitCells},
            {n.integerDigits, integerResultCells},
            {n.fractionDigits, fractionResultCells}};
}

Controls bothSections()
{
    Controls controls;
    for (BinarySection s : {Octal, Hexadecimal}) {
        const SectionControls &n = sectionControls(s);
        // Indexing the map with a new name creates that control with its defaults, so these bare
        // expressions fill the model. Cell elements start at 1, while the two subscripts are 0 and
        // 1.
        for (const auto &[array, count] : arraysOf(n))
            for (int k = 1; k <= count; ++k)
                controls[cellName(array, k)];
        for (std::u16string_view single : {n.box, n.bitPoint, n.digitPoint})
            controls[std::u16string(single)];
        controls[cellName(n.subscript, 0)];
        controls[cellName(n.subscript, 1)];
    }
    return controls;
}

// Plays the actions; returns the input error message, if one is shown.
std::u16string play(Controls &controls, const ScreenActions &actions)
{
    using Kind = ScreenAction::Kind;
    std::u16string message;
    for (const ScreenAction &a : actions) {
        // The message has to be the last action: anything after it would change the screen once
        // the input has been refused.
        EXPECT_TRUE(message.empty()) << "an action after the input error message";
        if (a.kind == Kind::InputError) {
            message = a.text;
            // Emptying the boxes is part of the message action itself, not a separate write.
            for (std::u16string_view box : a.boxesToEmpty)
                controls.at(std::u16string(box)).text.clear();
            continue;
        }
        // Looked up with find() because indexing would quietly create a misspelt control, and the
        // wrong name would go unnoticed.
        const auto it = controls.find(a.control);
        if (it == controls.end()) {
            ADD_FAILURE() << "a control the sections lack: " << utf8(a.control);
            continue;
        }
        if (a.kind == Kind::Show || a.kind == Kind::Hide)
            it->second.shown = a.kind == Kind::Show;
        else if (a.kind == Kind::Write)
            it->second.text = a.text;
        else if (a.kind == Kind::BackColor)
            it->second.colour = a.colour;
        else
            ADD_FAILURE() << "an action the binary lesson has no use for";
    }
    return message;
}

// Section clearing: every cell emptied and hidden, the marks and subscripts hidden, every
// background as it was.
void clear(Controls &controls, const SectionControls &n)
{
    for (const auto &[array, count] : arraysOf(n))
        for (int k = 1; k <= count; ++k) {
            Control &cell = controls[cellName(array, k)];
            cell.shown = false;
            cell.text.clear();
        }
    for (const std::u16string &mark : {std::u16string(n.bitPoint), std::u16string(n.digitPoint),
                                       cellName(n.subscript, 0), cellName(n.subscript, 1)})
        controls[mark].shown = false;
}

void expectSame(const Controls &actual, const Controls &expected)
{
    // Walking the expected controls is enough: both models start from bothSections(), and play()
    // reports an unknown name instead of adding it. Both sections are compared, so a change in the
    // other one fails as well.
    for (const auto &[name, control] : expected) {
        const Control &seen = actual.at(name);
        EXPECT_EQ(seen.shown, control.shown) << utf8(name);
        EXPECT_EQ(utf8(seen.text), utf8(control.text)) << utf8(name);
        EXPECT_EQ(seen.colour, control.colour) << utf8(name);
    }
}

TEST(BinaryGroupsOnScreen, ARunShowsExactlyItsCellsAndARefusalNothing)
{
    for (BinarySection section : {Octal, Hexadecimal})
        for (const std::u16string input : {u"1011.01", u"0", u".1", u"1.", u"12", u"1z", u""}) {
            SCOPED_TRACE(utf8(input) + (section == Octal ? " octal" : " hexadecimal"));
            // The tables above already check the cells of a run, so they serve here as the
            // reference for the actions made from the same input.
            const BinaryGroupsRun run = runBinaryGroups(section, input, u',');
            const SectionControls &n = sectionControls(section);
            Controls played = bothSections();
            // An accepted run has an empty message, and play() returns an empty text when none is
            // shown, so one comparison covers both outcomes.
            EXPECT_EQ(utf8(play(played, binaryGroupsActions(section, input, u','))),
                      utf8(run.failure.message));

            Controls expected = bothSections();
            // On a refusal the cells of an earlier run stay visible and only the named box is
            // emptied; for an empty input no box is named and nothing changes.
            if (!run.failure.ok) {
                for (std::u16string_view box : run.failure.boxesToEmpty)
                    expected[std::u16string(box)].text.clear();
                expectSame(played, expected);
                continue;
            }
            // Clearing comes before the new cells are filled in; the other way round it would wipe
            // them. Cells the run does not use stay hidden and empty.
            clear(expected, n);
            // A lone zero carries no background, so its cell is expected to keep the earlier
            // colour instead of getting one of its group.
            for (const auto &[array, bits] : {std::pair{n.integerBits, &run.integerBits},
                                              std::pair{n.fractionBits, &run.fractionBits}})
                for (const BitCell &bit : *bits)
                    expected[cellName(array, bit.element)] = {true, bit.caption,
                                                              bit.background.value_or(kEarlier)};
            for (const auto &[array, digits] : {std::pair{n.integerDigits, &run.integerDigits},
                                                std::pair{n.fractionDigits, &run.fractionDigits}})
                for (const ResultCell &digit : *digits)
                    expected[cellName(array, digit.element)] = {true, digit.caption, kEarlier};
            expected[std::u16string(n.bitPoint)].shown = run.pointMarks;
            expected[std::u16string(n.digitPoint)].shown = run.pointMarks;
            // Clearing hid both subscripts, so exactly one of the two is visible afterwards.
            expected[cellName(n.subscript, run.subscript)].shown = true;
            expectSame(played, expected);
        }
}

TEST(BinaryGroupsOnScreen, RepeatClearsItsSectionAndEmptiesItsBoxOnly)
{
    for (BinarySection section : {Octal, Hexadecimal}) {
        SCOPED_TRACE(section == Octal ? "octal" : "hexadecimal");
        Controls played = bothSections();
        EXPECT_EQ(utf8(play(played, repeatBinarySection(section))), "");
        Controls expected = bothSections();
        clear(expected, sectionControls(section));
        // An accepted run leaves the typed input in place; repeat clears the same cells and
        // empties the input box as well.
        expected[std::u16string(sectionControls(section).box)].text.clear();
        expectSame(played, expected);
    }
}

} // namespace
