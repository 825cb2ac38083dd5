// The decimal-to-base-p lesson's start state and runs, played onto a model of the screen
// that records what is visible whenever a message opens.
#include "lessons/decimal_to_base.h"
#include "tests/utf8.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace numsys::lesson;

using numsys::testing::utf8;

namespace {

using Kind = ScreenAction::Kind;

// "·" stands for one blank in result texts.
std::string dots(std::string text)
{
    // The dot takes more than one byte in UTF-8, so it is appended as a string; the other bytes
    // are copied one by one, which leaves multi-byte characters intact.
    std::string out;
    for (char c : text)
        out += c == ' ' ? std::string("·") : std::string(1, c);
    return out;
}

// What a learner sees of the screen at one moment, in a form that prints well.
struct Seen {
    std::string message; // "title: text", or "error: text"; empty for the end of the run
    std::vector<std::string> division;       // visible rows as "12|2|0", a hidden cell empty
    std::vector<std::string> multiplication; // likewise "0,5|2|1|1"
    std::string result;                      // Text2 with · for blanks, "-" while hidden

    // Compares every field, so an expected list pins down what is visible at each message, and a
    // cell that appears one message too early fails the test.
    bool operator==(const Seen &) const = default;
};

// GoogleTest finds this overload by argument lookup and uses it in failure messages in place of a
// dump of bytes.
void PrintTo(const Seen &s, std::ostream *os)
{
    *os << "{" << s.message << " | D:";
    for (const auto &r : s.division)
        *os << " [" << r << "]";
    *os << " | M:";
    for (const auto &r : s.multiplication)
        *os << " [" << r << "]";
    *os << " | R: " << s.result << "}";
}

// The screen as the actions leave it: visibility and text of every control touched.
struct Board {
    // A control without an entry counts as hidden; see visible().
    std::map<std::u16string, bool> shown;
    std::map<std::u16string, std::u16string> text;
    // One entry for each message that opened, in order; run() adds one more for the end.
    std::vector<Seen> seen;

    // Brings the board to the state a learner meets on opening the lesson. The recorded messages
    // are dropped afterwards, so a test sees those of its own run alone.
    Board()
    {
        shown[u"Label15"] = true; // the theory text, shown at creation
        play(decimalToBaseStartState());
        seen.clear();
    }

    // Looks the name up with find(), so that asking about a control does not add it to the map;
    // the start-state test counts the entries.
    bool visible(const std::u16string &name) const
    {
        const auto it = shown.find(name);
        return it != shown.end() && it->second;
    }
    std::string textOf(const std::u16string &name) const
    {
        const auto it = text.find(name);
        return it == text.end() ? std::string() : utf8(it->second);
    }

    // Reads a table as the learner sees it. The bars stand even around hidden cells, so "12|2|" is
    // a row whose remainder is not shown yet. A row with no visible cell is left out altogether,
    // which makes an empty table an empty list.
    std::vector<std::string> rows(std::span<const std::u16string_view> columns, int count) const
    {
        std::vector<std::string> out;
        for (int row = 1; row <= count; ++row) {
            std::string line;
            bool any = false;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const std::u16string name = cellName(columns[c], row);
                if (c > 0)
                    line += "|";
                if (visible(name)) {
                    // Visibility decides, not content: a row with a visible but empty cell still
                    // counts as shown.
                    any = true;
                    line += textOf(name);
                }
            }
            if (any)
                out.push_back(line);
        }
        return out;
    }

    // Takes the snapshot. The result tells a hidden answer box, "-", from a visible empty one, "",
    // and refused runs depend on that difference.
    Seen now(std::string message) const
    {
        return {std::move(message), rows(divisionColumns, divisionTableRows),
                rows(multiplicationColumns, multiplicationTableRows),
                visible(u"Text2") ? dots(textOf(u"Text2")) : "-"};
    }

    // Applies the actions strictly in order. A snapshot holds just the effects of actions before
    // its message, which is how the tests can check what is on screen while a message is open.
    void play(const ScreenActions &actions)
    {
        for (const ScreenAction &a : actions) {
            switch (a.kind) {
            case Kind::Show:
                shown[a.control] = true;
                break;
            case Kind::Hide:
                shown[a.control] = false;
                break;
            case Kind::Write:
                text[a.control] = a.text;
                break;
            case Kind::Append:
                // Appending to a control that has no text yet starts from an empty one.
                text[a.control] += a.text;
                break;
            case Kind::BackColor:
                ADD_FAILURE() << "the conversion lesson colours no cell";
                break;
            case Kind::Step:
                seen.push_back(now(utf8(a.title) + ": " + utf8(a.text)));
                break;
            case Kind::InputError:
                // The snapshot comes before the boxes are emptied, because the learner still sees
                // the refused input while the message is open.
                seen.push_back(now("error: " + utf8(a.text)));
                for (std::u16string_view box : a.boxesToEmpty)
                    text[std::u16string(box)].clear();
                break;
            }
        }
    }

    // One run of the ok label; the last entry is the screen after the run.
    std::vector<Seen> run(std::u16string_view number, std::u16string_view base)
    {
        // Drops the recorded messages but keeps visibility and texts, so a second run starts from
        // the screen the first one left.
        seen.clear();
        play(runDecimalToBase(number, base, u','));
        seen.push_back(now(""));
        return seen;
    }
};

// The expected messages in the form play() records them, title, colon, text. The blank at the end
// belongs to the text and must stay.
const std::string division = "Целая часть: Эх раз, еще раз! ";
// Announces the last row of the division, where the dividend is smaller than the base.
const std::string lastDivision = "Первый этап.: Еще разок! ";
const std::string remainders = "Ответ.: В ответ остатки, обратно порядку их получения.";
const std::string multiplying = "Дробная часть: Умножаем";
const std::string wholeParts = "Ответ.: В ответ целые части, согласно порядку их получения.";

// 12, 6, 3 and 1 leave the remainders 0, 0, 1, 1, read backwards as 1100. At each message the
// newest row still lacks its remainder; the cell is filled once the message has closed. The answer
// box stays hidden until the message about the remainders is done.
TEST(DecimalToBaseSteps, TwelveInBaseTwoShowsEachRemainderAfterItsMessage)
{
    Board board;
    const std::vector<Seen> expected{
        {division, {"12|2|"}, {}, "-"},
        {division, {"12|2|0", "6|2|"}, {}, "-"},
        {division, {"12|2|0", "6|2|0", "3|2|"}, {}, "-"},
        {lastDivision, {"12|2|0", "6|2|0", "3|2|1", "1|2|"}, {}, "-"},
        {remainders, {"12|2|0", "6|2|0", "3|2|1", "1|2|1"}, {}, "-"},
        {"", {"12|2|0", "6|2|0", "3|2|1", "1|2|1"}, {}, "·1·1·0·0"},
    };
    EXPECT_EQ(board.run(u"12", u"2"), expected);
    EXPECT_TRUE(board.visible(u"Label10"));
    EXPECT_TRUE(board.visible(u"Label9"));
    EXPECT_FALSE(board.visible(u"Label13")) << "no separator: the fraction is not begun";
    // These rows match digits with letters, and base 2 needs no letters, so they stay out of
    // sight.
    for (const char16_t *hidden : {u"Text6", u"Text7", u"Label12"})
        EXPECT_FALSE(board.visible(hidden)) << utf8(hidden);
    EXPECT_EQ(board.textOf(u"Text7"), " 0  1 ") << "filled although hidden";
}

// The whole part 0 still gets one division row. Then 0,5 × 2 = 1 gives the digit 1 and leaves
// nothing, so one multiplication row is enough. The whole part of the answer is on screen while
// the fraction is worked out; the comma and its digits follow after the last message.
TEST(DecimalToBaseSteps, HalfInBaseTwoGoesOnToTheFraction)
{
    // Point and comma are both read as the separator, and the cells show a comma either way
    // because the run is given u','.
    for (const char16_t *number : {u"0.5", u"0,5"}) {
        SCOPED_TRACE(utf8(number));
        Board board;
        const std::vector<Seen> expected{
            {lastDivision, {"0|2|"}, {}, "-"},
            {remainders, {"0|2|0"}, {}, "-"},
            {multiplying, {"0|2|0"}, {"0,5|2||"}, "·0"},
            {wholeParts, {"0|2|0"}, {"0,5|2|1|1"}, "·0"},
            {"", {"0|2|0"}, {"0,5|2|1|1"}, "·0,·1"},
        };
        EXPECT_EQ(board.run(number, u"2"), expected);
        EXPECT_TRUE(board.visible(u"Label13"));
    }
}

// 26 divided by 16 is 1 with remainder 10, written A. In the answer a digit up to 9 has a blank
// before it and a letter has none: "·1A".
TEST(DecimalToBaseSteps, BaseAboveTenShowsTheCorrespondenceRowsBeforeTheFirstRow)
{
    Board board;
    board.play(runDecimalToBase(u"26", u"16", u','));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(board.seen.size(), 3u);
    EXPECT_EQ(board.seen[0], (Seen{division, {"26|16|"}, {}, "-"}));
    EXPECT_EQ(board.seen[1], (Seen{lastDivision, {"26|16|10", "1|16|"}, {}, "-"}));
    EXPECT_EQ(board.seen[2].message, remainders);
    // play() is called directly here, so no closing entry was recorded and the final screen is
    // read with now().
    EXPECT_EQ(board.now("").result, "·1A");
    for (const char16_t *row : {u"Text6", u"Text7", u"Label12"})
        EXPECT_TRUE(board.visible(row)) << utf8(row);
    EXPECT_EQ(board.textOf(u"Text7"),
              " 0  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15 ");
    EXPECT_EQ(board.textOf(u"Text6"),
              " 0  1  2  3  4  5  6  7  8  9  A    B    C    D    E    F   ");
}

// The screen after a whole run, and the order of its messages.
struct EndCase {
    std::u16string number;
    std::u16string base;
    // All rows at the end of the run, with every cell filled.
    std::vector<std::string> division;
    std::vector<std::string> multiplication;
    // The text of Text2 with · for blanks. A comma in it also tells the test that the number had a
    // separator.
    std::string result;
};

void PrintTo(const EndCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.number) << "\" in base \"" << utf8(c.base) << '"';
}

// Runs one EndCase at a time; the instantiations below sort the cases by what they show.
class WholeRuns : public ::testing::TestWithParam<EndCase> {};

TEST_P(WholeRuns, EndWithTheirRowsAndResult)
{
    const EndCase &c = GetParam();
    Board board;
    const std::vector<Seen> seen = board.run(c.number, c.base);
    EXPECT_EQ(seen.back(), (Seen{"", c.division, c.multiplication, c.result}));

    // One message per row and one before each part of the answer, in order.
    std::vector<std::string> messages;
    // The last row has a message of its own, so four rows give three division messages and one
    // lastDivision.
    for (std::size_t i = 0; i + 1 < c.division.size(); ++i)
        messages.push_back(division);
    messages.push_back(lastDivision);
    messages.push_back(remainders);
    // Taken from the expected result and not from the typed text. "5," ends in "·1·0·1,": the
    // separator brings up the wholeParts message and Label13 although there is no multiplication
    // row.
    const bool fraction = c.result.find(',') != std::string::npos;
    for (std::size_t i = 0; i < c.multiplication.size(); ++i)
        messages.push_back(multiplying);
    if (fraction)
        messages.push_back(wholeParts);
    messages.push_back("");
    std::vector<std::string> actual;
    // Only the messages are compared here; the closing entry, whose message is empty, matches the
    // "" added above.
    for (const Seen &s : seen)
        actual.push_back(s.message);
    EXPECT_EQ(actual, messages);
    EXPECT_EQ(board.visible(u"Label13"), fraction);
}

// Each character counts as a digit: "1A" is 1 × 10 + 10 = 20, the minus in "-5" is worth 0, and CR
// and LF add two places, making "12\r\n" 1200. Z is worth 35, so "0.Z" is 3,5 and its 3 also goes
// through the division, while the multiplication starts from the full 3,5 and yields the digit 7.
// 0,1 in base 2 does not end by itself and stops after five digits.
INSTANTIATE_TEST_SUITE_P(
    Examples, WholeRuns,
    ::testing::Values(
        EndCase{u"12", u"2", {"12|2|0", "6|2|0", "3|2|1", "1|2|1"}, {}, "·1·1·0·0"},
        EndCase{u"26", u"16", {"26|16|10", "1|16|1"}, {}, "·1A"},
        EndCase{u" ", u"7", {"0|7|0"}, {}, "·0"},
        EndCase{u"3", u"2.5", {"3|2,5|1", "1|2,5|1"}, {}, "·1·1"},
        EndCase{u"2047", u"2",
                {"2047|2|1", "1023|2|1", "511|2|1", "255|2|1", "127|2|1", "63|2|1", "31|2|1",
                 "15|2|1", "7|2|1", "3|2|1", "1|2|1"},
                {},
                "·1·1·1·1·1·1·1·1·1·1·1"},
        EndCase{u"255", u"16", {"255|16|15", "15|16|15"}, {}, "FF"},
        EndCase{u"31", u"32", {"31|32|31"}, {}, "V"},
        EndCase{u"1A", u"2", {"20|2|0", "10|2|0", "5|2|1", "2|2|0", "1|2|1"}, {}, "·1·0·1·0·0"},
        EndCase{u"-5", u"2", {"5|2|1", "2|2|0", "1|2|1"}, {}, "·1·0·1"},
        EndCase{u"12\r\n", u"10", {"1200|10|0", "120|10|0", "12|10|2", "1|10|1"}, {},
                "·1·2·0·0"},
        EndCase{u"5,", u"2", {"5|2|1", "2|2|0", "1|2|1"}, {}, "·1·0·1,"},
        EndCase{u"0.1", u"2", {"0|2|0"},
                {"0,1|2|0,2|0", "0,2|2|0,4|0", "0,4|2|0,8|0", "0,8|2|1,6|1", "0,6|2|1,2|1"},
                "·0,·0·0·0·1·1"},
        EndCase{u"0,75", u"16", {"0|16|0"}, {"0,75|16|12|12"}, "·0,C"},
        EndCase{u"0.Z", u"2", {"3|2|1", "1|2|1"}, {"3,5|2|7|7"}, "·1·1,·7"},
        EndCase{u"1000000.99", u"10",
                {"1000000|10|0", "100000|10|0", "10000|10|0", "1000|10|0", "100|10|0", "10|10|0",
                 "1|10|1"},
                {"0,99|10|9,9|9", "0,9|10|9|9"},
                "·1·0·0·0·0·0·0,·9·9"},
        EndCase{u"16777217", u"10",
                {"16777217|10|7", "1677721|10|1", "167772|10|2", "16777|10|7", "1677|10|7",
                 "167|10|7", "16|10|6", "1|10|1"},
                {},
                "·1·6·7·7·7·2·1·7"}));

// Numbers that binary fractions and 4-byte sums get wrong: every digit and every cell is
// the exact one.
INSTANTIATE_TEST_SUITE_P(
    ExactArithmetic, WholeRuns,
    ::testing::Values(
        EndCase{u"0.271", u"10", {"0|10|0"}, {"0,271|10|2,71|2", "0,71|10|7,1|7", "0,1|10|1|1"},
                "·0,·2·7·1"},
        EndCase{u"0.96", u"15", {"0|15|0"}, {"0,96|15|14,4|14", "0,4|15|6|6"}, "·0,E·6"},
        EndCase{u"1443.214", u"16", {"1443|16|3", "90|16|10", "5|16|5"},
                {"0,214|16|3,424|3", "0,424|16|6,784|6", "0,784|16|12,544|12",
                 "0,544|16|8,704|8", "0,704|16|11,264|11"},
                "·5A·3,·3·6C·8B"},
        EndCase{u"26.33", u"30", {"26|30|26"}, {"0,33|30|9,9|9", "0,9|30|27|27"}, "Q,·9R"},
        EndCase{u"99999999", u"10",
                {"99999999|10|9", "9999999|10|9", "999999|10|9", "99999|10|9", "9999|10|9",
                 "999|10|9", "99|10|9", "9|10|9"},
                {},
                "·9·9·9·9·9·9·9·9"},
        // a fractional base: the quotients divide by 2.7, the remainders by 3
        EndCase{u"27", u"2.7", {"27|2,7|0", "10|2,7|1", "3|2,7|0", "1|2,7|1"}, {}, "·1·0·1·0"},
        // a fraction of more than 15 digits: its cells show it rounded to 15, its digits
        // come from all of it
        EndCase{u"0.12345678901234567", u"10", {"0|10|0"},
                {"0,123456789012346|10|1,23456789012346|1",
                 "0,234567890123457|10|2,34567890123457|2",
                 "0,345678901234567|10|3,45678901234567|3",
                 "0,45678901234567|10|4,5678901234567|4", "0,5678901234567|10|5,678901234567|5"},
                "·0,·1·2·3·4·5"}));

// Edges of what a run accepts. 177146 in base 3 fills all eleven rows, and one more would need a
// twelfth. 2147483647 is the last whole part before the refusal. In "1.", 400 zeros and a 5 the
// fraction is too small to start a row, so the answer ends right after its comma. 6,5 × 32 = 208
// gives a single digit of 208, written out as a number.
INSTANTIATE_TEST_SUITE_P(
    Limits, WholeRuns,
    ::testing::Values(
        // 3^11 - 1: eleven digits, the most the table holds
        EndCase{u"177146", u"3",
                {"177146|3|2", "59048|3|2", "19682|3|2", "6560|3|2", "2186|3|2", "728|3|2",
                 "242|3|2", "80|3|2", "26|3|2", "8|3|2", "2|3|2"},
                {},
                "·2·2·2·2·2·2·2·2·2·2·2"},
        // 2^30 in base 32: every dividend whole
        EndCase{u"1073741824", u"32",
                {"1073741824|32|0", "33554432|32|0", "1048576|32|0", "32768|32|0",
                 "1024|32|0", "32|32|0", "1|32|1"},
                {},
                "·1·0·0·0·0·0·0"},
        // 2^31 - 1: the largest whole part the remainder takes
        EndCase{u"2147483647", u"16",
                {"2147483647|16|15", "134217727|16|15", "8388607|16|15", "524287|16|15",
                 "32767|16|15", "2047|16|15", "127|16|15", "7|16|7"},
                {},
                "·7FFFFFFF"},
        // leading zeros and blanks add nothing, however many
        EndCase{std::u16string(400, u'0') + u"5", u"2", {"5|2|1", "2|2|0", "1|2|1"}, {},
                "·1·0·1"},
        EndCase{u"1." + std::u16string(400, u'0') + u"5", u"2", {"1|2|1"}, {}, "·1,"},
        // a fraction digit beyond the letters is written as a number
        // "x" is worth 65 at its decimal place: the fraction sum is 6.5
        EndCase{u".x", u"32", {"6|32|6"}, {"6,5|32|208|208"}, "·6,·208"}));

// A character beyond 16 bits is one digit, worth what "?" is worth (8), as the code page
// lacks it.
INSTANTIATE_TEST_SUITE_P(
    Characters, WholeRuns,
    ::testing::Values(
        EndCase{u"1\U0001F600", u"10", {"18|10|8", "1|10|1"}, {}, "·1·8"},
        EndCase{u"\U0001F600\U0001F600", u"16", {"88|16|8", "5|16|5"}, {}, "·5·8"},
        EndCase{u"0.\U0001F600", u"2", {"0|2|0"}, {"0,8|2|1,6|1", "0,6|2|1,2|1", "0,2|2|0,4|0",
                                                 "0,4|2|0,8|0", "0,8|2|1,6|1"},
                "·0,·1·1·0·0·1"}));

// Checks the reading alone, before any conversion. A letter may be worth more than 9, so it
// carries into the place before it, and characters worth nothing still take up a place.
TEST(DecimalToBaseReading, EveryCharacterIsADigitWithADecimalWeight)
{
    struct Case {
        std::u16string integer;
        std::u16string fraction;
        bool separator;
        std::int64_t whole;
        // Includes the whole part the fraction digits may add up to, which is also contained in
        // whole: "0" with "Z" reads as whole 3 and fraction 3.5.
        std::string fraction_; // the fraction sum, exactly
    };
    // Worked examples: ":?" is 3 × 10 + 8 = 38, "a" alone is 42, and "ZZ" after the separator is
    // 3.5 + 0.35 = 3.85, with 3 passed on to the whole part. The case of 22 places shows that a
    // tiny fraction is kept exactly and not rounded to zero.
    const Case cases[] = {
        {u"1A", u"", false, 20, "0"},
        {u"", u"", false, 0, "0"},
        {u"", u"", true, 0, "0"},
        {u"12\r\n", u"", false, 1200, "0"},
        {u"a", u"", false, 42, "0"},
        {u":?", u"", false, 38, "0"},
        {u"+-", u"", false, 0, "0"},
        {u"0", u"Z", true, 3, "3.5"},
        {u"16777217", u"", false, 16777217, "0"},
        {u"1000000", u"99", true, 1000000, "0.99"},
        {u"2", u"25", true, 2, "0.25"},
        {u"2147483647", u"", false, 2147483647, "0"},
        // letters carry into the places before them
        {u"", u"ZZ", true, 3, "3.85"},
        {u"", u"0000000000000000000001", true, 0, "1E-22"},
        // one character, one place, whatever its UTF-16 length
        {u"1\U0001F600", u"\U0001F6001", true, 18, "0.81"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf8(c.integer) + "." + utf8(c.fraction));
        // characters() turns the UTF-16 text into one element per character, so a surrogate pair
        // takes one decimal place and not two.
        const DecimalNumber read = readDecimalNumber({characters(c.integer), characters(c.fraction), c.separator});
        // Checked before the value, because whole is only expected to hold the number when it is
        // not too large.
        EXPECT_FALSE(read.tooLarge);
        EXPECT_EQ(read.whole, c.whole);
        EXPECT_EQ(utf8(plainFormat(read.fraction, u'.')), c.fraction_);
    }
}

// The limit is on the sum: 2147483645 with "Z" behind the separator gains 3 and reaches
// 2147483648, which is refused, while 2147483644 gains the same 3 and stops at 2147483647, which
// is accepted.
TEST(DecimalToBaseReading, WholePartsFrom2To31AreTooLarge)
{
    // Built directly as SplitNumber, one char32_t for each digit. The very long texts would
    // overflow a 64-bit sum many times over, so the refusal must not depend on what an overflowing
    // sum happens to be.
    const SplitNumber tooLarge[] = {
        {U"2147483648", U"", false},
        {U"1" + std::u32string(10, U'0'), U"", false},
        {U"Z" + std::u32string(400, U'0'), U"", false},
        {std::u32string(1000, U'я'), U"", false},
        {U"1" + std::u32string(400, U'0'), U"", false},
        // the fraction sum's whole part counts too
        {U"2147483645", U"Z", true},
    };
    for (const SplitNumber &number : tooLarge) {
        // Shortens the text to 20 characters to keep the trace readable for inputs of a thousand.
        SCOPED_TRACE(utf8(number.integerPart.substr(0, 20)));
        EXPECT_TRUE(readDecimalNumber(number).tooLarge);
    }
    EXPECT_FALSE(readDecimalNumber({U"2147483644", U"Z", true}).tooLarge);
    EXPECT_FALSE(readDecimalNumber({U"2147483583", U"", false}).tooLarge)
        << "no partial sum is rounded";
}

// Random typed numbers in whole bases, converted the way a learner does it on paper: the
// whole part divided on 64-bit integers, the fraction as an integer count of 10^-L
// multiplied by p, the cells and the answer written from those.
TEST(DecimalToBaseExact, RandomNumbersMatchTheConversionOnPaper)
{
    // The seed is fixed so that a failing round comes up again on the next run.
    std::mt19937 random(20261224);
    // Both ends are included: pick(0, 9) can return 9.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Writes one digit as the lesson does: 10 + 55 = 65 is 'A' and 31 gives 'V', the highest digit
    // of base 32. Smaller digits get the dot that stands for a blank.
    auto digitText = [](std::int64_t v, int p) {
        return v > 9 && p > 10 ? std::string(1, static_cast<char>(v + 55))
                               : "·" + std::to_string(v);
    };
    // Counts the rounds that reached the multiplication table, so the test can tell at the end
    // that this branch was really exercised.
    int fractions = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string integer;
        // At most nine digits keep the whole part below 10^9 and so below 2^31; no round is
        // refused for its size.
        for (int k = pick(0, 9); k > 0; --k)
            integer += static_cast<char>('0' + pick(0, 9));
        const int separator = pick(0, 2); // none, ".", ","
        std::string fraction;
        if (separator > 0)
            for (int k = pick(0, 10); k > 0; --k)
                fraction += static_cast<char>('0' + pick(0, 9));
        const int p = pick(2, 32);
        std::string typed = integer;
        if (separator > 0)
            typed += (separator == 1 ? "." : ",") + fraction;
        // An empty number is refused with a message, so the round types "0" instead; the expected
        // value 0 is the same.
        if (typed.empty())
            typed = "0";
        SCOPED_TRACE(typed + " in base " + std::to_string(p));

        // the whole part
        const std::int64_t n = integer.empty() ? 0 : std::stoll(integer);
        std::vector<std::string> division;
        std::vector<std::int64_t> remainders;
        std::int64_t v = n;
        // Runs while a further digit remains. The last value is below p and is its own remainder,
        // so its row is added after the loop; for 0 that is the only row.
        for (; v >= p; v /= p) {
            division.push_back(std::to_string(v) + "|" + std::to_string(p) + "|"
                               + std::to_string(v % p));
            remainders.push_back(v % p);
        }
        division.push_back(std::to_string(v) + "|" + std::to_string(p) + "|" + std::to_string(v));
        remainders.push_back(v);

        Board board;
        const std::vector<Seen> seen = board.run(QString::fromStdString(typed).toStdU16String(),
                                                 QString::number(p).toStdU16String());
        // A number with more digits than the table has rows is refused, so the message is checked
        // and the round ends. In base 2 this starts at 2048, which needs twelve digits.
        if (division.size() > static_cast<std::size_t>(divisionTableRows)) {
            ASSERT_EQ(seen.front().message, "error: " + utf8(tooManyDigitsMessage));
            continue;
        }

        std::string result;
        // The remainders come lowest digit first, the answer starts with the highest.
        for (auto r = remainders.rbegin(); r != remainders.rend(); ++r)
            result += digitText(*r, p);

        // the fraction: a / 10^length
        std::vector<std::string> multiplication;
        if (separator > 0) {
            const auto length = static_cast<int>(fraction.size());
            // The fraction is the integer a over this power of ten: for "25" a is 25 and scale
            // 100. Integers keep the expected cells free of rounding.
            std::int64_t scale = 1;
            for (int k = 0; k < length; ++k)
                scale *= 10;
            // Writes whole plus part / scale as a cell shows it. With three places, part 50 is
            // padded to "050" and loses its trailing zero, giving "0,05". A part of 0 is written
            // without a comma.
            auto text = [&](std::int64_t whole, std::int64_t part) {
                std::string out = std::to_string(whole);
                if (part == 0)
                    return out;
                std::string digits = std::to_string(part);
                digits.insert(0, static_cast<std::size_t>(length) - digits.size(), '0');
                while (digits.back() == '0')
                    digits.pop_back();
                return out + "," + digits;
            };
            std::int64_t a = fraction.empty() ? 0 : std::stoll(fraction);
            result += ",";
            // Stops at the digit limit or when the rest is 1/10000 or less. For "25" in base 2: 25
            // × 2 = 50 gives digit 0 and leaves 50, then 50 × 2 = 100 gives digit 1 and leaves 0.
            // The rows are "0,25|2|0,5|0" and "0,5|2|1|1".
            for (int m = 0; m < maxFractionDigits && a * 10000 > scale; ++m) {
                const std::int64_t product = a * p;
                const std::int64_t digit = product / scale;
                multiplication.push_back(text(0, a) + "|" + std::to_string(p) + "|"
                                         + text(digit, product % scale) + "|"
                                         + std::to_string(digit));
                result += digitText(digit, p);
                a = product % scale;
            }
            // Adds 1 for a round with at least one multiplication row and 0 otherwise.
            fractions += !multiplication.empty();
        }
        // Compares the screen after the run; the order of the messages is the business of
        // WholeRuns.
        ASSERT_EQ(seen.back(), (Seen{"", division, multiplication, result}));
    }
    // Guards the generator: if a change to it left few fractions, the test would pass while
    // checking little.
    EXPECT_GT(fractions, 1000);
}

// ---- refused runs

struct RefusalCase {
    // An input the lesson turns down, with the message and screen it should lead to.
    std::u16string number;
    std::u16string base;
    std::string message;
    // Empty when the message leaves the input boxes alone, as for a missing number.
    std::vector<std::string> emptied; // after the message, in order
    bool rowsShown;                   // the correspondence rows, while the message is open
    // Shows how far the run got: it is empty when the refusal comes before the digit values are
    // written, as for a bad base, and filled when the whole part is what gets refused.
    std::string values;               // Text7 while the message is open
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.number.substr(0, 30)) << "\" in base \"" << utf8(c.base) << '"';
}

class RefusedRuns : public ::testing::TestWithParam<RefusalCase> {};

// Checks a refusal twice: first in the list of actions, where the error must be the last one and
// follow no step, then on the board, where the leftovers of a finished run must be gone.
TEST_P(RefusedRuns, ShowOneMessageAfterTheStartOfTheRunAndEmptyTheirBoxes)
{
    const RefusalCase &c = GetParam();
    Board board;
    board.run(u"2047", u"16"); // a finished run first: its rows must be hidden again
    // The boxes get their texts by hand because runDecimalToBase() takes the number and base as
    // arguments and the board does not type them.
    board.text[u"Text1"] = c.number;
    board.text[u"Text4"] = c.base;
    const ScreenActions actions = runDecimalToBase(c.number, c.base, u',');
    const auto error = std::find_if(actions.begin(), actions.end(), [](const ScreenAction &a) {
        return a.kind == Kind::InputError;
    });
    // The lines after this one dereference the iterator, so a run without an error has to end the
    // test here.
    ASSERT_NE(error, actions.end());
    EXPECT_EQ(utf8(error->text), c.message);
    EXPECT_EQ(std::distance(error, actions.end()), 1) << "the refusal ends the run";
    EXPECT_EQ(utf8(error->boxesToEmpty), c.emptied);
    for (auto it = actions.begin(); it != error; ++it)
        EXPECT_NE(it->kind, Kind::Step) << "no step before the refusal";

    const std::vector<Seen> seen = board.run(c.number, c.base);
    // Two entries: the error message and the closing entry added by run(). A step message would
    // make it more.
    ASSERT_EQ(seen.size(), 2u);
    // the earlier run showed the answer: the box is emptied, not hidden
    EXPECT_EQ(seen[0], (Seen{"error: " + c.message, {}, {}, ""}));
    EXPECT_EQ(board.visible(u"Text7"), c.rowsShown);
    EXPECT_EQ(board.visible(u"Text6"), c.rowsShown);
    EXPECT_EQ(board.visible(u"Label12"), c.rowsShown);
    EXPECT_EQ(board.textOf(u"Text7"), c.values);
    // Label15, the theory text, goes too: a refused run hides it just as a finished one does.
    for (const char16_t *hidden : {u"Label15", u"Label10", u"Label13"})
        EXPECT_FALSE(board.visible(hidden)) << utf8(hidden);
    EXPECT_TRUE(board.visible(u"Label9"));
    EXPECT_EQ(board.textOf(u"Text2"), "");
}

// Each value has a blank on both sides, so two neighbours are two blanks apart and the string can
// be extended for base 32 by appending further values, as one case below does.
const std::string values16 = " 0  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15 ";
const std::string values10 = " 0  1  2  3  4  5  6  7  8  9 ";

// The first run in base 16 showed the correspondence rows: no step of a later run hides them.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedRuns,
    ::testing::Values(
        RefusalCase{u"", u"40", "Введите число!", {}, true, ""},
        RefusalCase{u"12", u"1", "Такого основания не может быть!", {"Text4"}, true, ""},
        RefusalCase{u"12", u"0", "Такого основания не может быть!", {"Text4"}, true, ""},
        RefusalCase{u"12", u"", "Такого основания не может быть!", {"Text4"}, true, ""},
        RefusalCase{u"12", u"33", "Такое основания неиспользуется!", {"Text4"}, true, ""},
        RefusalCase{u"2048", u"2", utf8(tooManyDigitsMessage), {"Text1"}, true, " 0  1 "},
        RefusalCase{u"177147", u"3", utf8(tooManyDigitsMessage), {"Text1"}, true, " 0  1  2 "},
        RefusalCase{u"99999999999", u"10", utf8(wholePartTooLargeMessage), {"Text1"}, true,
                    values10},
        RefusalCase{u"2147483648", u"16", utf8(wholePartTooLargeMessage), {"Text1"}, true,
                    values16},
        RefusalCase{u"2147483648,5", u"32", utf8(wholePartTooLargeMessage), {"Text1"}, true,
                    values16 + " 16  17  18  19  20  21  22  23  24  25  26  27  28  29  30  31 "},
        RefusalCase{std::u16string(5000, u'Z'), u"2", utf8(wholePartTooLargeMessage), {"Text1"},
                    true, " 0  1 "}));

// Spoils everything first and then plays the start state again. Whatever the start state fails to
// reset keeps its old text or stays visible, and the checks find it.
TEST(DecimalToBaseStart, HidesEverythingAndLeavesTheTheoryText)
{
    Board board;
    for (auto &[name, text] : board.text)
        text = u"old";
    // A table cell is given a text of its own, since the start state is expected to hide the cells
    // without writing to them.
    board.text[u"Label1(1)"] = u"old";
    for (auto &[name, shown] : board.shown)
        shown = true;
    board.play(decimalToBaseStartState());
    for (const char16_t *box : {u"Text4", u"Text1", u"Text2", u"Text6", u"Text7"})
        EXPECT_EQ(board.textOf(box), "") << utf8(box);
    // Covers just the names in the map, and a control that was never mentioned would not be there.
    // The count that follows closes this gap: 33 division cells, 20 multiplication cells and 8
    // others make 61.
    for (const auto &[name, shown] : board.shown)
        EXPECT_EQ(shown, name == u"Label15") << utf8(name);
    // all eleven and all five rows, both hints, the rows and their caption, the answer
    EXPECT_EQ(board.shown.size(), 11u * 3 + 5u * 4 + 8u);
    // the cells keep their captions while hidden
    EXPECT_EQ(board.textOf(u"Label1(1)"), "old");
}

// Uses an empty number with a valid base, so the run ends early in a refusal that empties no input
// box. The list then shows what the start of a run clears by itself.
TEST(DecimalToBaseStart, ARunEmptiesOnlyWhatItRefills)
{
    const ScreenActions actions = runDecimalToBase(u"", u"16", u',');
    // Collects both ways of emptying a box, an empty Write and the boxes named by an error. Text1
    // and Text4 must turn up in neither, or the learner's input would be lost.
    std::vector<std::string> emptied;
    for (const ScreenAction &a : actions) {
        if (a.kind == Kind::Write && a.text.empty())
            emptied.push_back(utf8(a.control));
        if (a.kind == Kind::InputError)
            for (std::u16string_view box : a.boxesToEmpty)
                emptied.push_back(utf8(box));
    }
    // The order counts as well, because the vectors are compared element by element.
    EXPECT_EQ(emptied, (std::vector<std::string>{"Text2", "Text6", "Text7"}));
}

TEST(DecimalToBaseFormat, CellsUseTheGivenSeparator)
{
    Board board;
    board.seen.clear();
    // 0.4 × 2.5 is exactly 1, so a single row ends the fraction, and the fractional base puts the
    // separator into a second column too.
    board.play(runDecimalToBase(u"0.4", u"2.5", u'.'));
    EXPECT_EQ(board.now("").multiplication, std::vector<std::string>{"0.4|2.5|1|1"});
    EXPECT_EQ(board.now("").division, std::vector<std::string>{"0|2.5|0"});
    EXPECT_EQ(board.now("").result, "·0,·1") << "the answer's comma is always a comma";
}

// A table cell filled in: the run writes no other label.
bool isCellWrite(const ScreenAction &a)
{
    // Going by the name is enough to leave out the answer box and the two correspondence rows,
    // whose names begin with Text.
    return a.kind == Kind::Write && a.control.starts_with(u"Label");
}

// Random texts through whole runs: every run ends in a result or one input error message,
// and no text is anything but a number.
TEST(DecimalToBaseFuzz, EveryRunEndsSoundly)
{
    std::mt19937 random(20261222);
    // The digits appear four times over, 40 of the 55 characters, so most texts look like numbers
    // while letters, separators, signs and line breaks still turn up often.
    const std::u16string alphabet = u"0123456789012345678901234567890123456789.,AZazVя:? -+\r\n";
    // Whole and fractional bases, then four to be tested as bad input: one above the range, an
    // empty one, one too small, and 1e400, which is larger than a double can hold.
    const std::vector<std::u16string> bases{u"2", u"2.5", u"3", u"7", u"8", u"10", u"10.5",
                                            u"16", u"31.5", u"32", u"33", u"", u"1", u"1e400"};
    int results = 0;
    for (int round = 0; round < 4000; ++round) {
        std::u16string number;
        // Every tenth round may be up to 40 characters long and the others up to 10, so that long
        // texts occur without most runs ending in a refusal for size. A length of 0 is possible.
        for (int i = std::uniform_int_distribution<int>(0, round % 10 ? 10 : 40)(random); i > 0;
             --i)
            number += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(
                random)];
        const std::u16string &base =
            bases[std::uniform_int_distribution<std::size_t>(0, bases.size() - 1)(random)];
        // Attached to every assertion below, because the typed text is random and cannot be read
        // from the test.
        const std::string context = "\"" + utf8(number) + "\" base \"" + utf8(base) + "\"";
        const ScreenActions actions = runDecimalToBase(number, base, u',');
        int errors = 0;
        // An iterator and not a range loop, since a cell write is checked together with the action
        // after it.
        for (auto it = actions.begin(); it != actions.end(); ++it) {
            const ScreenAction &a = *it;
            errors += a.kind == Kind::InputError;
            // Lower case first, so that every spelling of infinity or not-a-number is caught.
            const QString t = QString::fromStdU16String(a.text).toLower();
            ASSERT_FALSE(t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan")))
                << context;
            if (isCellWrite(a)) {
                ASSERT_FALSE(a.text.empty()) << context;
                // Digits, the decimal comma and the characters of an exponent are all a cell may
                // contain; the run was given u',', so a point would be an error.
                ASSERT_EQ(a.text.find_first_not_of(u"0123456789,E+-"), std::u16string::npos)
                    << context << " " << utf8(a.text);
                // Makes sure there is a next action before it[1] is read.
                ASSERT_NE(it + 1, actions.end()) << context;
                ASSERT_EQ(it[1], (ScreenAction{Kind::Show, a.control, {}, {}, {}}))
                    << context << ": a cell comes into view as it is written";
            }
        }
        ASSERT_LE(errors, 1) << context;
        // No error message means a finished run, and that must have filled its tables within their
        // limits and written an answer.
        if (errors == 0) {
            ++results;
            // Counts the cells written in one column. The prefix includes the bracket, so
            // "Label3(" cannot match a label whose number merely starts with 3.
            auto count = [&actions](std::u16string_view prefix) {
                return std::count_if(actions.begin(), actions.end(),
                                     [prefix](const ScreenAction &a) {
                                         return isCellWrite(a) && a.control.starts_with(prefix);
                                     });
            };
            // Even the number 0 takes one division row, so zero rows would mean a run that ended
            // without doing anything. The fraction table has no such lower bound.
            ASSERT_GE(count(u"Label3("), 1) << context;
            ASSERT_LE(count(u"Label3("), 11) << context;
            ASSERT_LE(count(u"Label6("), 5) << context;
            // The answer box is emptied by a Write at the start, so an Append is the sign that an
            // answer was really put into it.
            const auto answer =
                std::find_if(actions.begin(), actions.end(), [](const ScreenAction &a) {
                    return a.kind == Kind::Append && a.control == u"Text2";
                });
            ASSERT_NE(answer, actions.end()) << context;
        }
    }
    // Keeps the test meaningful: if nearly every random text were refused, the checks on finished
    // runs would hardly be reached.
    EXPECT_GT(results, 1500);
}

} // namespace
