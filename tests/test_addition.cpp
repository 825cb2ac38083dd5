// Whole runs of the addition lesson's ok label, played onto a model of the screen's controls,
// so that what shows at each message can be read as the learner would read it.
#include "lessons/addition.h"
#include "tests/utf8.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace numsys::lesson;

using numsys::testing::utf8;

namespace {

using Kind = ScreenAction::Kind;
using Boxes = std::vector<std::string>;

// Expected boxes when the first addend is refused. The test compares whole vectors, so the order
// counts: the same five names stand below with the first two swapped, and only that order tells a
// refusal of the first addend from one of the second.
const Boxes firstDigitBoxes{"Text1", "Text5", "Text3", "Text6", "Text7"};
const Boxes secondDigitBoxes{"Text5", "Text1", "Text3", "Text6", "Text7"};

const std::u16string digitMessage = u"Не может быть цифр больших основания или равных ему!";

// The defaults describe a control nobody has touched yet: hidden and without text. Creating an
// entry by name through the map therefore never shows anything by accident.
struct Control {
    bool visible = false;
    std::u16string text;
};

// The controls that the actions touch, as the screen opens with typed inputs.
struct Board {
    std::map<std::u16string, Control> controls;

    // A copy of the whole board taken as a message opens. Later actions keep changing the live
    // controls, so a pointer or reference here would show the end of the run instead of that
    // moment.
    struct Moment {
        ScreenAction message;
        std::map<std::u16string, Control> controls; // as they are while it is open
    };
    // Holds the messages of the latest play() only, while the controls carry over from one play()
    // to the next.
    std::vector<Moment> moments;

    // The first addend goes into Text3 and the second into Text1, against the order of the box
    // numbers; Text5 takes the base. Label3 starts visible so that a test can see the run hide it.
    Board(std::u16string_view first, std::u16string_view second, std::u16string_view base)
    {
        controls[u"Label3"].visible = true;
        for (const char16_t *box : {u"Text1", u"Text3", u"Text5", u"Text6", u"Text7"})
            controls[box].visible = true;
        controls[u"Text3"].text = first;
        controls[u"Text1"].text = second;
        controls[u"Text5"].text = base;
    }

    void play(const ScreenActions &actions)
    {
        // Only the messages restart. The controls are kept on purpose, as a second run meets what
        // the first one left on the screen, and clearing them here would make the leftover test
        // pass without proof.
        moments.clear();
        for (const ScreenAction &a : actions) {
            switch (a.kind) {
            case Kind::Show:
            case Kind::Hide:
                controls[a.control].visible = a.kind == Kind::Show;
                break;
            case Kind::Write:
                controls[a.control].text = a.text;
                break;
            case Kind::Append:
                controls[a.control].text += a.text;
                break;
            case Kind::BackColor:
                ADD_FAILURE() << "the addition lesson colours no cell";
                break;
            case Kind::Step:
            case Kind::InputError:
                // The copy comes before the boxes are emptied, because they are emptied when the
                // message closes. In the other order a refusal would be recorded with its inputs
                // already gone, and the checks of what each box held while it was open would
                // compare empty with empty.
                moments.push_back({a, controls});
                for (std::u16string_view box : a.boxesToEmpty)
                    controls[std::u16string(box)].text.clear();
                break;
            }
        }
    }

    const Control &at(const std::u16string &name) const
    {
        // A name no action has touched reads as hidden and empty and adds no entry to the map. The
        // object is static because the function returns a reference, which must outlive the call.
        static const Control none;
        const auto it = controls.find(name);
        return it == controls.end() ? none : it->second;
    }
};

using Controls = std::map<std::u16string, Control>;

// The same lookup as Board::at, for the plain map kept in a Moment, so that snapshots and the
// final board are read by one rule.
const Control &in(const Controls &controls, const std::u16string &name)
{
    static const Control none;
    const auto it = controls.find(name);
    return it == controls.end() ? none : it->second;
}

// A row as the learner reads it: from its highest written integer place to its last written
// fraction place, "." where the point mark shows, a blank where written fraction places
// stand without one. Only shown cells count.
std::string row(const Controls &controls, Row r)
{
    // A hidden cell counts as empty even if it holds text, since the learner could not read it.
    auto written = [&](const std::u16string &cell) {
        const Control &c = in(controls, cell);
        return c.visible ? c.text : std::u16string();
    };
    std::u16string out;
    int top = 0;
    // Integer cells are numbered from the units upward, so the search starts at the far left and
    // stops at the first written cell. For 1000 it stops at k = 4. With no integer cell written
    // top stays 0 and the next loop adds nothing.
    for (int k = integerPlaces; k >= 1 && top == 0; --k)
        if (!written(integerCell(r, k)).empty())
            top = k;
    for (int k = top; k >= 1; --k)
        out += written(integerCell(r, k));
    // Fraction cells are numbered away from the point, and this loop runs to the end so that the
    // last written one wins. An unwritten cell between two written ones adds no character to the
    // result.
    int last = 0;
    for (int k = 1; k <= fractionPlaces; ++k)
        if (!written(fractionCell(r, k)).empty())
            last = k;
    // The mark alone decides about the point, whether or not digits follow: 5. + 3 gives a sum row
    // of "8.". Digits without a mark get a blank instead, as in "10 10111" for 11 + 1 in base 2.5.
    const bool point = in(controls, pointMark(r)).visible;
    if (point)
        out += u'.';
    else if (last > 0)
        out += u' ';
    for (int k = 1; k <= last; ++k)
        out += written(fractionCell(r, k));
    return utf8(out);
}

// One run that reaches the sum: the three typed texts, then the rows expected at the end. The rows
// may differ from the typing, as 1.2.3 is drawn as 1.23. The last field is the number of step
// messages, which in these cases equals the number of integer digits in the sum.
struct Finished {
    std::u16string first;
    std::u16string second;
    std::u16string base;
    std::string row1;
    std::string row2;
    std::string sum;
    std::size_t messages;
};

// GoogleTest finds this by the type of its argument and prints it when a case fails, so it has to
// stay in the same namespace as Finished.
void PrintTo(const Finished &c, std::ostream *os)
{
    *os << utf8(c.first) << " + " << utf8(c.second) << " in base " << utf8(c.base);
}

class FinishedRuns : public ::testing::TestWithParam<Finished> {};

TEST_P(FinishedRuns, ShowBothAddendsAndTheSumDigitByDigit)
{
    const Finished &c = GetParam();
    Board board(c.first, c.second, c.base);
    board.play(runAddition(c.first, c.second, c.base));
    EXPECT_EQ(row(board.controls, Row::First), c.row1);
    EXPECT_EQ(row(board.controls, Row::Second), c.row2);
    EXPECT_EQ(row(board.controls, Row::Sum), c.sum);
    // This must be an ASSERT: the loop below cuts the expected sum by the message index, and more
    // messages than integer digits would make substr throw instead of reporting a failure.
    ASSERT_EQ(board.moments.size(), c.messages);

    // Every message is a step message; when message j opens, the sum shows its fraction
    // places and j - 1 integer places, the rest of the screen is already complete.
    const std::string fraction = c.sum.substr(std::min(c.sum.find_first_of(". "), c.sum.size()));
    // The index j counts from 0, so it is also the number of integer digits already written when
    // that message opens. Each digit follows its message, and the last one appears only after the
    // final message.
    for (std::size_t j = 0; j < board.moments.size(); ++j) {
        SCOPED_TRACE(j + 1);
        const Board::Moment &m = board.moments[j];
        EXPECT_EQ(m.message.kind, Kind::Step);
        EXPECT_EQ(utf8(m.message.text), "Посмотрим!");
        EXPECT_EQ(utf8(m.message.title), "Ответ");
        EXPECT_EQ(row(m.controls, Row::First), c.row1);
        EXPECT_EQ(row(m.controls, Row::Second), c.row2);
        const std::string integers = c.sum.substr(0, c.sum.size() - fraction.size());
        // The last j integer digits followed by the whole fraction. For the sum 21 the first
        // message shows nothing and the second shows 1; for 20.14 they show .14 and 0.14.
        EXPECT_EQ(row(m.controls, Row::Sum), integers.substr(integers.size() - j) + fraction);
        EXPECT_TRUE(in(m.controls, u"Label14").visible);
        EXPECT_TRUE(in(m.controls, u"Shape3").visible);
        EXPECT_FALSE(in(m.controls, u"Label3").visible);
    }
    // The typed inputs stay.
    EXPECT_EQ(utf8(board.at(u"Text3").text), utf8(c.first));
    EXPECT_EQ(utf8(board.at(u"Text1").text), utf8(c.second));
    EXPECT_EQ(utf8(board.at(u"Text5").text), utf8(c.base));
}

// Several cases pin down unusual readings. G counts 16 and passes in base 16, so G + 1 is 17,
// written 11. A minus sign counts 0, so -5 + 3 gives 8. A blank also counts 0 but keeps its place,
// so "1 2" + 1 is 102 + 1 = 103.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FinishedRuns,
                         ::testing::Values(Finished{u"1A", u"7", u"16", "1A", "7", "21", 2},
                                           Finished{u"1.1", u"0.1", u"2", "1.1", "0.1", "10.0", 2},
                                           Finished{u"0.5", u"0.5", u"16", "0.5", "0.5", "0.A", 1},
                                           Finished{u"12.34", u"5.6", u"8", "12.34", "5.6", "20.14",
                                                    2},
                                           Finished{u"777", u"1", u"8", "777", "1", "1000", 4},
                                           Finished{u".5", u".5", u"10", ".5", ".5", "1.0", 1},
                                           Finished{u"5.", u"3", u"10", "5", "3", "8.", 1},
                                           Finished{u"G", u"1", u"16", "G", "1", "11", 2},
                                           Finished{u"-5", u"3", u"10", "-5", "3", "8", 1},
                                           Finished{u"0.7", u"0", u"10", "0.7", "0", "0.7", 1},
                                           Finished{u"0", u"0.7", u"10", "0", "0.7", "0.7", 1},
                                           Finished{u"0.9", u"0.9", u"10", "0.9", "0.9", "1.8", 1},
                                           Finished{u"11", u"1", u"2.5", "11", "1", "10 10111", 2},
                                           Finished{u"1 2", u"1", u"10", "1 2", "1", "103", 3}));

// Sums that binary fractions get wrong.
INSTANTIATE_TEST_SUITE_P(
    ExactArithmetic, FinishedRuns,
    ::testing::Values(Finished{u"3.3", u"1", u"10", "3.3", "1", "4.3", 1},
                      Finished{u"1.2", u"1.1", u"10", "1.2", "1.1", "2.3", 1},
                      Finished{u"0.1", u"0.2", u"10", "0.1", "0.2", "0.3", 1},
                      Finished{u".17", u"0", u"18", ".17", "0", "0.17", 1},
                      Finished{u"DD7.F0", u"9", u"22", "DD7.F0", "9", "DDG.F0", 3},
                      // a third in base 3: no decimal holds it
                      Finished{u"0.1", u"0.1", u"3", "0.1", "0.1", "0.2", 1},
                      Finished{u"0.2", u"0.1", u"3", "0.2", "0.1", "1.0", 1},
                      // a place worth 1/2.7, given back as the digit it was
                      Finished{u"1.1", u"0", u"2.7", "1.1", "0", "1.1", 1},
                      Finished{u"1.1", u"0", u"13", "1.1", "0", "1.1", 1},
                      Finished{u"0.11", u"0", u"27", "0.11", "0", "0.11", 1}));

// One character is one cell, shown as the character its value counts: "?" where the code
// page has none (code 63, worth 8), the character itself where it has one.
INSTANTIATE_TEST_SUITE_P(
    Characters, FinishedRuns,
    ::testing::Values(Finished{u"1\U0001F600", u"0", u"10", "1?", "0", "18", 2},
                      Finished{u"\uFEFF5", u"0", u"10", "?5", "0", "85", 2},
                      Finished{u"e\u0301", u"0", u"32", "e?", "0", "1E8", 3},
                      Finished{u"\u0401", u"0", u"10", "\u0401", "0", "113", 3},
                      Finished{u"0.\U0001F600", u"0", u"16", "0.?", "0", "0.8", 1},
                      // five characters beyond the 16-bit range fill the five places
                      Finished{u"0." + std::u16string(5, u'\xD83D') /* lone halves */, u"0", u"2",
                               "0.?????", "0", "111.11000", 3},
                      Finished{u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                               u"\U0001F600\U0001F600.\U0001F600\U0001F600\U0001F600\U0001F600"
                               u"\U0001F600",
                               u"0", u"10", "????????.?????", "0", "88888888.88888", 8}));

// The letter cases follow from the character codes. Z is 90 - 55 = 35, so 1Z in base 2 is 2 + 35 =
// 37, or 100101. Small a is 97 - 55 = 42, which is 2A in base 16, and small z is 67, which is 23
// in base 32. For 0.f the value is 47/16, carried over as 2.F.
INSTANTIATE_TEST_SUITE_P(
    Edges, FinishedRuns,
    ::testing::Values(
        // the longest addends and the largest sum the cells and the remainder take
        Finished{u"7FFFFFFF", u"0", u"16", "7FFFFFFF", "0", "7FFFFFFF", 8},
        Finished{u"12345678.5", u"87654321.25", u"10", "12345678.5", "87654321.25", "99999999.75",
                 8},
        Finished{u"11111111.11111", u"0", u"2", "11111111.11111", "0", "11111111.11111", 8},
        Finished{u"VVVVVV", u"1", u"32", "VVVVVV", "1", "1000000", 7},
        // the sum's fraction places reach as far as the longer addend fraction
        Finished{u"0.125", u"0.5", u"10", "0.125", "0.5", "0.625", 1},
        Finished{u"0.001", u"0.01", u"2", "0.001", "0.01", "0.011", 1},
        Finished{u"1.000", u"1.5", u"10", "1.000", "1.5", "2.500", 1},
        Finished{u"0.1", u"0.1", u"2", "0.1", "0.1", "1.0", 1},
        // separators after the first are dropped and take no cell
        Finished{u"1.2.3", u"1,,1", u"10", "1.23", "1.1", "2.33", 1},
        // the sum is exact: no binary fraction just below 1.2 is written back
        Finished{u"1.,,,,,,,,,,2", u"0", u"10", "1.2", "0", "1.2", 1},
        // letters count their code minus 55 whatever the base
        Finished{u"1Z", u"0", u"2", "1Z", "0", "100101", 6},
        Finished{u"a", u"0", u"16", "a", "0", "2A", 2},
        Finished{u"z", u"0", u"32", "z", "0", "23", 2},
        Finished{u"0.f", u"0", u"16", "0.f", "0", "2.F", 1},
        Finished{u"-", u" ", u"10", "-", " ", "0", 1},
        Finished{u"A", u"0", u"10.5", "A", "0", "A", 1}));

TEST(AdditionRun, EveryRunStartsWithTheSameClearing)
{
    // A refused run, one without a fraction and one with a fraction must share the same opening,
    // so nothing in the clearing may depend on the input.
    for (const char16_t *first : {u"", u"1", u"1.5"}) {
        const ScreenActions actions = runAddition(first, u"1", u"10");
        // The clearing takes 84 actions: one to hide Label3, a write and a show for each of the 39
        // cells (three rows of 8 + 5), three point marks and two boxes. The check comes first
        // because the lines below index the actions without looking at the size.
        ASSERT_GE(actions.size(), 1u + 39u * 2u + 3u + 2u);
        EXPECT_EQ(actions[0], (ScreenAction{Kind::Hide, u"Label3", {}, {}, {}}));
        // The index runs through all the groups below, so an action added, dropped or moved in the
        // clearing shifts every later comparison.
        std::size_t i = 1;
        // The order is part of the check: all integer cells of the three rows come first, then all
        // fraction cells.
        for (const auto &names : {std::pair{u"Label7", integerPlaces},
                                  {u"Label9", integerPlaces},
                                  {u"Label10", integerPlaces},
                                  {u"Label11", fractionPlaces},
                                  {u"Label12", fractionPlaces},
                                  {u"Label13", fractionPlaces}}) {
            for (int k = 1; k <= names.second; ++k) {
                // The cell number is built as a single character, which holds only while a row
                // part has at most nine cells.
                const std::u16string cell
                    = std::u16string(names.first) + u"(" + char16_t(u'0' + k) + u")";
                // The text is emptied before the cell is shown. Whole actions are compared, so a
                // leftover text, title or list of boxes would fail here as well.
                EXPECT_EQ(actions[i++], (ScreenAction{Kind::Write, cell, {}, {}, {}}));
                EXPECT_EQ(actions[i++], (ScreenAction{Kind::Show, cell, {}, {}, {}}));
            }
        }
        for (const char16_t *mark : {u"Label8(1)", u"Label8(2)", u"Label8(3)"})
            EXPECT_EQ(actions[i++], (ScreenAction{Kind::Hide, mark, {}, {}, {}}));
        EXPECT_EQ(actions[i++], (ScreenAction{Kind::Write, u"Text7", {}, {}, {}}));
        EXPECT_EQ(actions[i++], (ScreenAction{Kind::Write, u"Text6", {}, {}, {}}));
    }
}

// Text7 lists the decimal values and Text6 the digits that stand for them. The strings are
// compared blank for blank: a decimal digit has one blank on each side, while a letter has three
// after it, under the wider 10 and 11.
TEST(AdditionRun, CorrespondenceRowsOfTheBase)
{
    Board board(u"1", u"1", u"12");
    board.play(runAddition(u"1", u"1", u"12"));
    EXPECT_EQ(utf8(board.at(u"Text7").text), " 0  1  2  3  4  5  6  7  8  9  10  11 ");
    EXPECT_EQ(utf8(board.at(u"Text6").text), " 0  1  2  3  4  5  6  7  8  9  A    B   ");
}

// The first sum fills four integer cells and the second only one, so the other three keep old
// digits unless the new run empties them.
TEST(AdditionRun, ASecondRunLeavesNothingOfTheFirst)
{
    Board board(u"777", u"1", u"8");
    board.play(runAddition(u"777", u"1", u"8"));
    ASSERT_EQ(row(board.controls, Row::Sum), "1000");
    board.play(runAddition(u"1", u"1", u"8"));
    ASSERT_EQ(board.moments.size(), 1u);
    EXPECT_EQ(row(board.moments[0].controls, Row::First), "1");
    EXPECT_EQ(row(board.moments[0].controls, Row::Second), "1");
    // The sum row is still empty here, because the only digit of 1 + 1 is written after this
    // message.
    EXPECT_EQ(row(board.moments[0].controls, Row::Sum), "");
    EXPECT_EQ(row(board.controls, Row::Sum), "2");
    EXPECT_EQ(utf8(board.at(integerCell(Row::Sum, 4)).text), "") << "all cells were emptied";
}

// A run that stops at a refusal, with the screen as it stands while the message is open. The names
// in emptied must come in the order in which the run lists them.
struct Refused {
    std::u16string first;
    std::u16string second;
    std::u16string base;
    std::u16string message;
    Boxes emptied;
    // While the message is open:
    std::string row1;
    std::string row2;
    std::string sumFraction; // the "0" places written so far
    bool rowsFilled;         // the correspondence rows
};

// The quotes make empty texts and blanks visible in the failure output.
void PrintTo(const Refused &c, std::ostream *os)
{
    *os << '"' << utf8(c.first) << "\" + \"" << utf8(c.second) << "\" in base \"" << utf8(c.base)
        << '"';
}

class RefusedRuns : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedRuns, EndWithTheMessageAndEmptyTheNamedBoxes)
{
    const Refused &c = GetParam();
    const ScreenActions actions = runAddition(c.first, c.second, c.base);
    Board board(c.first, c.second, c.base);
    board.play(actions);
    // Exactly one message, and it is also the last action: a refused run shows no step message
    // before it.
    ASSERT_EQ(board.moments.size(), 1u);
    const Board::Moment &m = board.moments[0];
    EXPECT_EQ(actions.back().kind, Kind::InputError) << "the refusal ends the run";
    EXPECT_EQ(utf8(m.message.text), utf8(c.message));
    EXPECT_EQ(utf8(m.message.boxesToEmpty), c.emptied);

    EXPECT_FALSE(in(m.controls, u"Label3").visible);
    EXPECT_EQ(row(m.controls, Row::First), c.row1);
    EXPECT_EQ(row(m.controls, Row::Second), c.row2);
    // The sum's fraction cells are read directly, not through row(), which would put a blank in
    // front of them because the point mark is still hidden.
    std::u16string zeros;
    for (int k = 1; k <= fractionPlaces; ++k)
        zeros += in(m.controls, fractionCell(Row::Sum, k)).text;
    EXPECT_EQ(utf8(zeros), c.sumFraction);
    // No integer digit of the sum may appear before a refusal, even when the refusal concerns the
    // size of the sum itself.
    for (int k = 1; k <= integerPlaces; ++k)
        EXPECT_EQ(utf8(in(m.controls, integerCell(Row::Sum, k)).text), "") << k;
    EXPECT_FALSE(in(m.controls, pointMark(Row::Sum)).visible);
    EXPECT_FALSE(in(m.controls, u"Label14").visible);
    EXPECT_FALSE(in(m.controls, u"Shape3").visible);
    EXPECT_EQ(in(m.controls, u"Text6").text.empty(), !c.rowsFilled);
    EXPECT_EQ(in(m.controls, u"Text7").text.empty(), !c.rowsFilled);
    for (const char16_t *box : {u"Text1", u"Text3", u"Text5", u"Text6", u"Text7"}) {
        // The final board is compared with the snapshot. A box must end empty if it was named, or
        // if it was empty already, and must keep its text otherwise. This catches a box that was
        // missed as well as one emptied without need: a refused base leaves both addends in place.
        const bool emptied = std::count(c.emptied.begin(), c.emptied.end(), utf8(box)) > 0;
        EXPECT_EQ(board.at(box).text.empty(), emptied || in(m.controls, box).text.empty())
            << utf8(box);
    }
}

// Bases below 2 and texts that are no number get this message; those above 32 get the next one.
// The cases 1.99 and 32.5 stand just outside the two limits.
const std::u16string noBase = u"Такого основания не может быть!";
const std::u16string aboveBase = u"Такое основания не используется!";

// The cases fix the order of the checks. An empty first addend is reported although the base 40 is
// wrong too. The base comes next, then the correspondence rows are filled, then the first addend
// is read and drawn before an empty second one is noticed. A refused addend never shows its
// integer part: 0.19 in base 8 leaves only .1. With a comma the base 2,5 refuses even the digit 2.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedRuns,
    ::testing::Values(
        Refused{u"", u"1", u"40", u"Введите число!", {}, "", "", "", false},
        Refused{u"1", u"1", u"", noBase, {"Text5"}, "", "", "", false},
        Refused{u"1", u"1", u"abc", noBase, {"Text5"}, "", "", "", false},
        Refused{u"1", u"1", u"1.99", noBase, {"Text5"}, "", "", "", false},
        Refused{u"1", u"1", u"32.5", aboveBase, {"Text5"}, "", "", "", false},
        Refused{u"1", u"1", u"1e400", aboveBase, {"Text5"}, "", "", "", false},
        Refused{u"102", u"1", u"2", digitMessage, firstDigitBoxes, "", "", "", true},
        // the fraction characters read before the refused one stay drawn
        Refused{u"0.19", u"1", u"8", digitMessage, firstDigitBoxes, ".1", "", "", true},
        Refused{u"21", u"1", u"2,5", digitMessage, firstDigitBoxes, "", "", "", true},
        Refused{u"1A", u"", u"16", u"Введите число!", {}, "1A", "", "", true},
        Refused{u"1.25", u"", u"10", u"Введите число!", {}, "1.25", "", "00", true},
        Refused{u"1.1", u"1.23", u"3", digitMessage, secondDigitBoxes, "1.1", ".2", "0", true},
        Refused{u"1", u"9", u"9", digitMessage, secondDigitBoxes, "1", "", "", true}));

// These four texts spell out the limits 8 and 5, so a change of the number of places must change
// them too.
const std::u16string firstTooLong
    = u"В целой части первого слагаемого может быть не больше 8 цифр!";
const std::u16string firstFractionTooLong
    = u"В дробной части первого слагаемого может быть не больше 5 цифр!";
const std::u16string secondTooLong
    = u"В целой части второго слагаемого может быть не больше 8 цифр!";
const std::u16string secondFractionTooLong
    = u"В дробной части второго слагаемого может быть не больше 5 цифр!";

// When one character breaks both rules the digit message wins: in 123456789 in base 9 the ninth
// character is itself the forbidden 9. The size of the sum is judged before its length: 7FFFFFFF +
// 1 is exactly 2^31 and too large, while 99999999 + 1 stays below 2^31 but needs nine places.
INSTANTIATE_TEST_SUITE_P(
    Limits, RefusedRuns,
    ::testing::Values(
        Refused{u"123456789", u"1", u"10", firstTooLong, firstDigitBoxes, "", "", "", true},
        // blanks and signs take places too
        Refused{u"1 2 3 4 5", u"1", u"10", firstTooLong, firstDigitBoxes, "", "", "", true},
        Refused{u"1.123456", u"1", u"10", firstFractionTooLong, firstDigitBoxes, ".12345", "", "",
                true},
        Refused{u"1.2.3.4.5.6.7", u"1", u"10", firstFractionTooLong, firstDigitBoxes, ".23456", "",
                "", true},
        // the limit refuses where the digit check would: whichever character comes first
        Refused{u"1111111119", u"1", u"8", firstTooLong, firstDigitBoxes, "", "", "", true},
        Refused{u"123456789", u"1", u"9", digitMessage, firstDigitBoxes, "", "", "", true},
        Refused{u"0.1234519", u"1", u"9", firstFractionTooLong, firstDigitBoxes, ".12345", "", "",
                true},
        Refused{u"0.123459", u"1", u"9", digitMessage, firstDigitBoxes, ".12345", "", "", true},
        Refused{u"1.5", u"123456789", u"10", secondTooLong, secondDigitBoxes, "1.5", "", "0", true},
        Refused{u"1.5", u"0.000001", u"10", secondFractionTooLong, secondDigitBoxes, "1.5",
                ".00000", "0", true},
        // the sum: below 2^31 for the remainder, at most 8 integer places; both addends and
        // the base were valid and stay as typed
        Refused{u"FFFFFFFF", u"1", u"16", std::u16string(sumTooLargeMessage), Boxes{},
                "FFFFFFFF", "1", "", true},
        Refused{u"7FFFFFFF", u"1", u"16", std::u16string(sumTooLargeMessage), Boxes{},
                "7FFFFFFF", "1", "", true},
        Refused{u"VVVVVVVV.VVVVV", u"VVVVVVVV.VVVVV", u"32", std::u16string(sumTooLargeMessage),
                Boxes{}, "VVVVVVVV.VVVVV", "VVVVVVVV.VVVVV", "00000", true},
        Refused{u"zzzzzzzz", u"1", u"2", std::u16string(sumTooLongMessage), Boxes{},
                "zzzzzzzz", "1", "", true},
        Refused{u"99999999", u"1", u"10", std::u16string(sumTooLongMessage), Boxes{},
                "99999999", "1", "", true},
        Refused{u"11111111.1", u"0.1", u"2", std::u16string(sumTooLongMessage), Boxes{},
                "11111111.1", "0.1", "0", true}));

// Random sums in whole bases, added the way the theory text teaches: column by column
// from the last place, with carries. The lesson's sum row must read the same, its fraction
// places ending where what is left of the sum is 0.0001 or less.
TEST(AdditionExact, RandomSumsMatchColumnAddition)
{
    // A fixed seed repeats the same sequence on each run. The distributions are not specified bit
    // for bit by the standard, so another library may draw other sums, and no check below may rely
    // on particular ones.
    std::mt19937 random(20261225);
    // Both ends are included.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto symbol = [](int v) { return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10); };
    // The separator is kept apart from the fraction because it matters alone: an addend typed as
    // 5. has no fraction digits, yet the sum shows its point.
    struct Typed {
        std::string integer, fraction;
        bool separator;
    };
    int fractions = 0;
    for (int round = 0; round < 3000; ++round) {
        const int p = pick(2, 32);
        auto addend = [&] {
            Typed t{"", "", pick(0, 1) == 1};
            // Without a separator at least one digit is drawn, since an empty text would be
            // refused. Seven digits at most keep each addend within the eight places.
            for (int k = pick(t.separator ? 0 : 1, 7); k > 0; --k)
                t.integer += symbol(pick(0, p - 1));
            if (t.separator)
                for (int k = pick(0, 5); k > 0; --k)
                    t.fraction += symbol(pick(0, p - 1));
            return t;
        };
        const Typed a = addend(), b = addend();
        // The choice between point and comma is drawn on each call, so the text is made once per
        // addend and kept. Calling it again for the same addend could give a different string.
        auto text = [&](const Typed &t) {
            return t.integer + (t.separator ? (pick(0, 1) ? "." : ",") : "") + t.fraction;
        };
        const std::string first = text(a), second = text(b);
        SCOPED_TRACE(first + " + " + second + " in base " + std::to_string(p));

        // Both addends in columns: eight integer places and five fraction places.
        auto columns = [&](const Typed &t) {
            // Index 7 holds the units and index 8 the first fraction place. For 12.34 the digits
            // 1, 2, 3 and 4 land at indices 6, 7, 8 and 9, and everything else stays 0.
            std::vector<int> places(13, 0); // places[0] is the highest integer place
            for (std::size_t k = 0; k < t.integer.size(); ++k) {
                const char c = t.integer[t.integer.size() - 1 - k];
                places[7 - k] = c <= '9' ? c - '0' : c - 'A' + 10;
            }
            for (std::size_t k = 0; k < t.fraction.size(); ++k) {
                const char c = t.fraction[k];
                places[8 + k] = c <= '9' ? c - '0' : c - 'A' + 10;
            }
            return places;
        };
        const std::vector<int> x = columns(a), y = columns(b);
        std::vector<int> sum(13, 0);
        int carry = 0;
        // Going from the last fraction place to the highest integer place lets a carry cross the
        // point without special care. Two digits and a carry make at most 2p - 1, so the carry is
        // 0 or 1: in base 10, 7 + 5 + 1 leaves 3 and carries 1.
        for (int k = 12; k >= 0; --k) {
            const int total = x[k] + y[k] + carry;
            sum[k] = total % p;
            carry = total / p;
        }

        Board board(QString::fromStdString(first).toStdU16String(),
                    QString::fromStdString(second).toStdU16String(), QString::number(p).toStdU16String());
        board.play(runAddition(QString::fromStdString(first).toStdU16String(),
                               QString::fromStdString(second).toStdU16String(),
                               QString::number(p).toStdU16String()));
        // Seven-digit addends in base 32 add up to almost 2^36, so a 32-bit number would overflow
        // before the comparison with 2^31.
        std::int64_t whole = carry;
        for (int k = 0; k < 8; ++k)
            whole = whole * p + sum[k];
        if (whole >= 2147483648 || carry > 0) {
            ASSERT_EQ(board.moments.size(), 1u);
            EXPECT_EQ(utf8(board.moments[0].message.text),
                      utf8(whole >= 2147483648 ? sumTooLargeMessage : sumTooLongMessage));
            // A refused sum has no digits to compare, so the round ends with the check of its
            // message.
            continue;
        }

        std::string integer;
        // Leading zeros are skipped, but the units place is always kept, so a sum below one begins
        // with 0.
        for (int k = 0; k < 8; ++k)
            if (!integer.empty() || sum[k] != 0 || k == 7)
                integer += symbol(sum[k]);
        // The fraction places: written while more than 0.0001 is left, the rest keep the
        // "0" of the longer addend fraction.
        const std::size_t longer = std::max(a.fraction.size(), b.fraction.size());
        std::string fraction;
        for (std::size_t k = 0; k < longer; ++k) {
            // From place k on, left / unit is the rest of the fraction, scaled so that place k
            // comes first after the point. Integers keep the comparison with 0.0001 exact. In base
            // 10 the fraction .00010 gives 10 * 10000 against 100000, which is not more, so zeros
            // are written; .00011 passes and keeps its digits. The products reach about 3.4 *
            // 10^11 and need 64 bits.
            std::int64_t left = 0, unit = 1;
            for (std::size_t j = k; j < 5; ++j) {
                left = left * p + sum[8 + j];
                unit *= p;
            }
            fraction += left * 10000 > unit ? symbol(sum[8 + k]) : '0';
            // Once the rest is small enough the run stops writing, so the later digits are cleared
            // and the following rounds of the loop give 0 for them too.
            if (left * 10000 <= unit)
                for (std::size_t j = k + 1; j < 5; ++j)
                    sum[8 + j] = 0;
        }
        // Counts only rounds that reached the sum with at least one fraction place. The check
        // after the loop uses it to prove that the fraction rule was really exercised.
        fractions += longer > 0;
        const std::string expected
            = integer + (a.separator || b.separator ? "." : "") + fraction;
        ASSERT_EQ(row(board.controls, Row::Sum), expected);
        // One step message for each integer digit; fraction places have none of their own.
        ASSERT_EQ(board.moments.size(), integer.size());
    }
    EXPECT_GT(fractions, 1000);
}

TEST(AdditionReset, OpenAndRepeatVariants)
{
    for (AdditionReset variant : {AdditionReset::Open, AdditionReset::Repeat}) {
        // A finished sum with fractions in both addends fills all three rows and shows all three
        // point marks, so each thing the reset must clear is there to be cleared.
        Board board(u"12.34", u"5.6", u"8");
        board.play(runAddition(u"12.34", u"5.6", u"8"));
        board.controls[u"Label3"].visible = true; // to see which of the two a reset hides
        // play() drops the messages of the run before it, so the next check speaks of the reset
        // alone: it must open no message.
        board.play(resetAddition(variant));
        EXPECT_TRUE(board.moments.empty());
        for (const char16_t *box : {u"Text1", u"Text3", u"Text5", u"Text6", u"Text7"})
            EXPECT_EQ(utf8(board.at(box).text), "") << utf8(box);
        for (Row r : {Row::First, Row::Second, Row::Sum}) {
            for (int k = 1; k <= integerPlaces; ++k) {
                EXPECT_EQ(utf8(board.at(integerCell(r, k)).text), "");
                EXPECT_TRUE(board.at(integerCell(r, k)).visible) << "cells keep their visibility";
            }
            for (int k = 1; k <= fractionPlaces; ++k)
                EXPECT_EQ(utf8(board.at(fractionCell(r, k)).text), "");
            EXPECT_FALSE(board.at(pointMark(r)).visible);
        }
        EXPECT_FALSE(board.at(u"Label14").visible);
        // The two variants are opposites here: Open hides Shape3 and leaves Label3, Repeat hides
        // Label3 and leaves Shape3.
        EXPECT_EQ(board.at(u"Shape3").visible, variant == AdditionReset::Repeat);
        EXPECT_EQ(board.at(u"Label3").visible, variant == AdditionReset::Open);
    }
}

// Random texts through whole runs: each ends in its step messages or one input error message,
// no action names a cell beyond the rows, and no text is anything but a digit.
TEST(AdditionFuzz, EveryRunEndsSoundly)
{
    std::mt19937 random(20240615);
    // Characters that stand twice are drawn twice as often: the digits 0 to 5 and the point. Each
    // character is a single 16-bit unit, so picking by index never splits one.
    const std::u16string alphabet = u"0123456789012345.,.ABFGVZafvz -+:?Яё\t";
    const std::vector<std::u16string> bases{u"2",    u"2.5", u"3",    u"8",  u"9.7", u"10",
                                            u"10.5", u"16",  u"31.9", u"32", u"33",  u""};
    // Gives an index from 0 to n - 1, unlike the inclusive pick of the test above. n must be at
    // least 1, as n - 1 would wrap round for 0.
    auto pick = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    auto text = [&] {
        std::u16string t;
        // One text in four may have up to 19 characters, the others up to 11. Length 0 is
        // possible, so empty addends occur, and the longer texts can pass the limits of eight and
        // five places.
        for (std::size_t k = pick(pick(4) == 0 ? 20 : 12); k > 0; --k)
            t += alphabet[pick(alphabet.size())];
        return t;
    };
    // All the names an action may carry: 14 for each of the three rows (eight integer cells, five
    // fraction cells and the point mark) and eight others. A cell number outside its row gives a
    // name that is not in the list.
    std::vector<std::u16string> names;
    for (Row r : {Row::First, Row::Second, Row::Sum}) {
        for (int k = 1; k <= integerPlaces; ++k)
            names.push_back(integerCell(r, k));
        for (int k = 1; k <= fractionPlaces; ++k)
            names.push_back(fractionCell(r, k));
        names.push_back(pointMark(r));
    }
    for (const char16_t *other :
         {u"Label3", u"Label14", u"Shape3", u"Text1", u"Text3", u"Text5", u"Text6", u"Text7"})
        names.push_back(other);

    int finished = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::u16string first = text(), second = text(), base = bases[pick(bases.size())];
        SCOPED_TRACE(utf8(first) + " + " + utf8(second) + " in base " + utf8(base));
        const ScreenActions actions = runAddition(first, second, base);
        std::size_t steps = 0;
        for (std::size_t k = 0; k < actions.size(); ++k) {
            const ScreenAction &a = actions[k];
            if (a.kind == Kind::InputError) {
                // Nothing may follow an input error, or the screen would go on changing after the
                // refusal.
                ASSERT_EQ(k + 1, actions.size());
            }
            if (a.kind == Kind::Step)
                ++steps;
            // Actions that name no control are passed over.
            if (!a.control.empty()) {
                ASSERT_NE(std::find(names.begin(), names.end(), a.control), names.end())
                    << utf8(a.control);
            }
        }
        if (actions.back().kind == Kind::InputError)
            continue;
        ++finished;
        Board board(first, second, base);
        board.play(actions);
        const std::string sum = row(board.controls, Row::Sum);
        // Even a sum of zero has one integer digit and so one message, and the cells allow at most
        // eight.
        ASSERT_GE(steps, 1u);
        ASSERT_LE(steps, static_cast<std::size_t>(integerPlaces));
        // V is the digit 31, the highest in base 32. Addends may show other characters as typed,
        // but the sum is written in digits only; the point and the blank come from row().
        for (char c : sum)
            ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'V') || c == '.' || c == ' ')
                << sum;
    }
    // Refused runs skip the checks of the sum, so without this bound the test could pass while
    // hardly testing one.
    EXPECT_GT(finished, 500) << "the inputs reach the sum often enough to matter";
}

} // namespace
