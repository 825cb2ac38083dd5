// The rules of every test, on the session alone: which presses are answers, judging on the
// key page that the answered counter points at, the score read from its box, continue,
// finish and the reset, the instruction, and the toggle counters of both parities.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "knowledge_tests/test1_content.h"
#include "knowledge_tests/test2_content.h"
#include "knowledge_tests/test3_content.h"
#include "knowledge_tests/test4_content.h"
#include "knowledge_tests/test5_content.h"
#include "knowledge_tests/test_session.h"
#include "tests/utf8.h"

namespace numsys::testing {
namespace {

// The name becomes the suffix of the generated test name, so within one list it must be unique and
// hold only letters, digits and underscores. The rules are held by pointer to namespace-level
// objects, which outlive the tests.
struct TestCase {
    const char *name;
    const TestRules *rules;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be dumped as raw bytes, that is as two pointers that tell the reader nothing.
void PrintTo(const TestCase &c, std::ostream *os) { *os << c.name; }

// Test4 is left out because its answers are typed and compared as text, while the tests run on
// this list look up an option number in rules.keys.
const TestCase kChoiceTests[] = {
    {"Test1", &test1::kRules},
    {"Test2", &test2::kRules},
    {"Test3", &test3::kRules},
    {"Test5", &test5::kRules},
};
// Test5 is left out because it has one page; the tests run on this list index the second page's
// keys or texts and expect continue to work.
const TestCase kTwoPageTests[] = {
    {"Test1", &test1::kRules},
    {"Test2", &test2::kRules},
    {"Test3", &test3::kRules},
    {"Test4", &test4::kRules},
};
const TestCase kAllTests[] = {
    {"Test1", &test1::kRules}, {"Test2", &test2::kRules}, {"Test3", &test3::kRules},
    {"Test4", &test4::kRules}, {"Test5", &test5::kRules},
};

std::u16string u(const char *utf8Text) { return QString::fromUtf8(utf8Text).toStdU16String(); }

// Wraps a TestSession so that the tests can count rows, boxes and pages from 1, as the presses do,
// while the arrays behind them count from 0. The wrapped session stays public: the tests press ok,
// continue, finish, reset and toggle on it directly, and the wrapper adds reading, typing and
// ready-made answers.
class Session {
public:
    explicit Session(const TestRules &rules) : s(rules) {}

    const TestRules &rules() const { return s.rules(); }
    bool typed() const { return rules().answering == Answering::Typed; }
    const TestState &state() const { return s.state(); }
    const std::u16string &counter() const { return state().boxes.answered; }
    const std::u16string &score() const { return state().boxes.score; }
    // Rows run from 1 to kQuestionRows. Row 0 would turn into a huge index through the cast to
    // size_t, and nothing here checks for it.
    Mark mark(int row) const { return state().marks[size_t(row - 1)]; }
    bool open(int row) const { return state().open[size_t(row - 1)]; }
    const std::u16string &box(int row, int k) const { return state().boxes.answers[size_t(row - 1)][size_t(k - 1)]; }

    // Appends as a keyboard would, and does not replace. Typing twice into one box joins the
    // texts, so a test that wants an exact text needs an empty box first.
    void type(int row, int k, const std::u16string &text) { s.boxes().answers[size_t(row - 1)][size_t(k - 1)] += text; }
    // Writes the counter box directly, which lets a test put the session at, say, the sixth answer
    // without giving five answers first.
    void setCounter(const std::u16string &text) { s.boxes().answered = text; }
    void setScore(const std::u16string &text) { s.boxes().score = text; }

    // Types into one box of the row and presses the row's ok label.
    AnswerResult answer(int row, int k, const std::u16string &text = u"x")
    {
        type(row, k, text);
        return s.answer(row);
    }
    // What the row's question on that page takes as right, typed in or answered; and one
    // answer it does not take.
    void typeRight(int page, int row)
    {
        // A typed test takes its right text from expected[page][row]. A choice test takes the box
        // number from keys[page][row], and the text put in that box does not matter, so an x will
        // do.
        const size_t p = size_t(page - 1), r = size_t(row - 1);
        if (typed())
            type(row, 1, std::u16string(rules().expected[p][r]));
        else
            type(row, rules().keys[p][r], u"x");
    }
    AnswerResult answerRight(int page, int row)
    {
        typeRight(page, row);
        return s.answer(row);
    }
    // For a choice test, picks the option after the key and wraps at the end: with four options,
    // key 2 gives 2 % 4 + 1 = 3 and key 4 gives 4 % 4 + 1 = 1, so the result is never the key
    // itself. For a typed test it relies on x not being an expected text.
    AnswerResult answerWrong(int page, int row)
    {
        if (typed())
            return answer(row, 1, u"x");
        return answer(row, rules().keys[size_t(page - 1)][size_t(row - 1)] % kOptions + 1);
    }
    // Whether the right answers of the two pages differ in the row.
    bool pagesDiffer(int row) const
    {
        // Where both pages accept the same answer, a mark cannot tell which page was used for
        // judging, so callers skip such rows. Reads the second page's entries, so it is meant for
        // tests of two pages.
        const size_t r = size_t(row - 1);
        return typed() ? rules().expected[0][r] != rules().expected[1][r]
                       : rules().keys[0][r] != rules().keys[1][r];
    }

    TestSession s;
};

// Formats a count the way the session writes it: zero as it stands, a positive number after a
// blank, so 5 gives " 5". Meant for counts of zero or more, since the session writes negative
// numbers without the blank.
std::u16string displayed(int n) { return n == 0 ? u"0" : u" " + u(std::to_string(n).c_str()); }

// Googletest builds a new fixture for each test and parameter, so this session starts fresh every
// time. Tests that loop over cases make a Session of their own per case, so that one case cannot
// leak into the next.
class AllTests : public ::testing::TestWithParam<TestCase> {
protected:
    Session session{*GetParam().rules};
};
// The derived fixtures add nothing; they exist to be separate suites, each instantiated with its
// own list. Tests declared on AllTests are not repeated for them.
class ChoiceTests : public AllTests {};
class TwoPageTests : public AllTests {};

// After a reset or a finish: every row open, empty and unmarked, no expected answer shown.
void expectRowsOpen(const Session &t)
{
    for (int r = 1; r <= kQuestionRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(t.open(r));
        EXPECT_EQ(t.mark(r), Mark::Hidden);
        for (const std::u16string &text : t.state().boxes.answers[size_t(r - 1)])
            EXPECT_EQ(utf8(text), "");
        // A row without expected-answer boxes has nothing to loop over and passes, which is what
        // lets this check serve choice tests as well.
        for (bool shown : t.state().expectedShown[size_t(r - 1)])
            EXPECT_FALSE(shown);
    }
}

// The texts the reset writes into the expected-answer boxes of a typed test, none on others.
void expectExpectedWritten(const Session &t)
{
    for (int r = 1; r <= kQuestionRows; ++r) {
        const auto &expected = t.state().boxes.expected[size_t(r - 1)];
        // An assertion and not an expectation, because the loop below uses the size of this list
        // to index the rules' pages. It leaves this helper only; the calling test goes on.
        ASSERT_EQ(expected.size(), t.typed() ? 2u : 0u);
        for (size_t p = 0; p < expected.size(); ++p)
            EXPECT_EQ(utf8(expected[p]), utf8(t.rules().expected[p][size_t(r - 1)])) << "row " << r;
    }
}

// What every reset leaves: a new attempt on the first page, continue as it was.
void expectReset(const Session &t, bool continueOffered)
{
    expectRowsOpen(t);
    expectExpectedWritten(t);
    const TestState &s = t.state();
    EXPECT_EQ(utf8(t.counter()), "0");
    EXPECT_EQ(utf8(t.score()), "0");
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(s.continueOffered, continueOffered);
    EXPECT_FALSE(s.finishOffered);
    EXPECT_EQ(s.instructionShown, t.rules().instruction);
    EXPECT_FALSE(s.toggleShown);
    // A test without a toggle must have an empty counter box, and the pointer is not followed
    // then.
    EXPECT_EQ(utf8(s.boxes.toggles), t.rules().toggle ? utf8(t.rules().toggle->resetText) : "");
}

TEST_P(AllTests, StartsResetWithContinueOfferedOnATestOfTwoPages)
{
    expectReset(session, session.rules().pages == 2);
}

struct FillCase {
    const char *what;
    std::vector<std::pair<int, const char16_t *>> fills; // option, text
    bool accepted;
};

TEST_P(ChoiceTests, AcceptARowOnlyWhenExactlyOneBoxIsFilled)
{
    // A box counts as filled when it holds any character, a blank included. That is why a single
    // blank is accepted and why x beside a blank is refused as two filled boxes.
    const FillCase cases[] = {
        {"nothing", {}, false},
        {"one character", {{2, u"7"}}, true},
        {"a single blank", {{1, u" "}}, true},
        {"several characters", {{4, u"abc"}}, true},
        {"two boxes", {{1, u"x"}, {3, u" "}}, false},
        {"two boxes, one a blank", {{1, u"x"}, {4, u" "}}, false},
        {"all four", {{1, u"a"}, {2, u"b"}, {3, u"c"}, {4, u"d"}}, false},
    };
    for (const FillCase &c : cases) {
        for (int row = 1; row <= kQuestionRows; ++row) {
            SCOPED_TRACE(::testing::Message() << c.what << ", row " << row);
            Session t(*GetParam().rules);
            for (const auto &[option, text] : c.fills)
                t.type(row, option, text);
            const AnswerResult result = t.s.answer(row);
            // Only refusal is checked here. Whether an accepted answer is right depends on the
            // row's key, which differs between rows and tests.
            EXPECT_EQ(result == AnswerResult::Refused, !c.accepted);
            EXPECT_EQ(t.open(row), !c.accepted);
            EXPECT_EQ(t.mark(row) != Mark::Hidden, c.accepted);
            EXPECT_EQ(utf8(t.counter()), c.accepted ? " 1" : "0");
            for (int k = 1; k <= kOptions; ++k) {
                // Stays empty for a refused case, so the check demands that refusal empties the
                // row's boxes. After an accepted press the filled box must still hold its text and
                // the others must be empty.
                std::u16string kept;
                for (const auto &[option, text] : c.fills)
                    if (c.accepted && option == k)
                        kept = text;
                EXPECT_EQ(utf8(t.box(row, k)), utf8(kept)) << "box " << k;
            }
            for (int other = 1; other <= kQuestionRows; ++other)
                if (other != row) {
                    EXPECT_EQ(t.mark(other), Mark::Hidden) << "mark " << other;
                }
        }
    }
}

TEST_P(ChoiceTests, JudgeEveryOptionAgainstTheKeyOfItsPage)
{
    const TestRules &rules = *GetParam().rules;
    for (int page = 1; page <= rules.pages; ++page) {
        for (int option = 1; option <= kOptions; ++option) {
            SCOPED_TRACE(::testing::Message() << "page " << page << ", option " << option);
            Session t(rules);
            // Continue has to come before the answers: it sets the counter to 5, and the counter
            // decides which page's key is used.
            if (page == 2)
                t.s.continueTest();
            int right = 0;
            for (int row = 1; row <= kQuestionRows; ++row) {
                const bool isKey = rules.keys[size_t(page - 1)][size_t(row - 1)] == option;
                EXPECT_EQ(t.answer(row, option), isKey ? AnswerResult::Right : AnswerResult::Wrong);
                // Counts the rows whose key is this option, which is the score expected at the
                // end. An option that is no row's key gives 0, and the score box then reads "0"
                // with no blank.
                right += isKey;
                EXPECT_EQ(t.mark(row), isKey ? Mark::Right : Mark::Answered) << "row " << row;
                EXPECT_FALSE(t.open(row));
            }
            // Page one ends at 5 and page two at 10, because the count on page two starts from 5.
            EXPECT_EQ(utf8(t.counter()), utf8(displayed(5 * page)));
            EXPECT_EQ(utf8(t.score()), utf8(displayed(right)));
        }
    }
}

TEST(TypedTest, AnEmptyAnswerIsNotTakenAndNothingIsEmptied)
{
    // Fills row 4 but presses row 1, to show that a press looks at its own row and leaves text
    // waiting in another row alone. Choice tests differ: there a refused press empties the row's
    // boxes.
    Session t(test4::kRules);
    t.type(4, 1, u"8, 17, 26");
    EXPECT_EQ(t.s.answer(1), AnswerResult::Refused);
    EXPECT_TRUE(t.open(1));
    EXPECT_EQ(t.mark(1), Mark::Hidden);
    EXPECT_EQ(utf8(t.counter()), "0");
    EXPECT_EQ(utf8(t.box(4, 1)), "8, 17, 26") << "nothing is emptied";
    EXPECT_EQ(t.s.answer(4), AnswerResult::Right);
    EXPECT_EQ(t.mark(4), Mark::Right);
    EXPECT_EQ(utf8(t.counter()), " 1");
}

TEST(TypedTest, OnlyTheVeryTextExpectedIsRightAndARightAnswerShowsIt)
{
    struct Case {
        int row;
        const char16_t *typed;
        bool right;
        const char16_t *expected = nullptr; // what the expected-answer box holds, if not the key
    };
    // The comparison is character by character: spacing, order, a trailing full stop and letter
    // case all count. A lone blank is not empty, so it is taken as a wrong answer and not refused.
    // The last three cases replace the text in the expected-answer box, and the verdict follows
    // the box: "5" is right against the key but wrong once the box is empty.
    const Case cases[] = {
        {3, u"4, 6, 8, 12, 24", true},
        {1, u"6, 9, 12, 18, 36", true},
        {1, u"6,9,12,18,36", false},
        {1, u"6, 9, 12, 18, 36 ", false},
        {1, u" 6, 9, 12, 18, 36", false},
        {1, u"36, 18, 12, 9, 6", false},
        {1, u"6, 9, 12, 18, 36.", false},
        {4, u"26, 17, 8", false},
        {2, u"5", true},
        {2, u"5.0", false},
        {2, u"05", false},
        {2, u" ", false},
        {5, u"13, 29", true},
        {5, u"6, 9, 18", false},
        {2, u"пять", false, u"ПЯТЬ"},
        {2, u"ПЯТЬ", true, u"ПЯТЬ"},
        {2, u"5", false, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << ": \"" << utf8(c.typed) << "\"");
        Session t(test4::kRules);
        // Must come before the press, as judging reads this box. Index 0 is the first page's text,
        // which applies while the counter stands below 5.
        if (c.expected)
            t.s.boxes().expected[size_t(c.row - 1)][0] = c.expected;
        EXPECT_EQ(t.answer(c.row, 1, c.typed), c.right ? AnswerResult::Right : AnswerResult::Wrong);
        EXPECT_FALSE(t.open(c.row));
        EXPECT_EQ(utf8(t.counter()), " 1");
        EXPECT_EQ(t.mark(c.row), c.right ? Mark::Right : Mark::Answered);
        EXPECT_EQ(utf8(t.score()), c.right ? " 1" : "0");
        // A right answer reveals the text of the page it was judged on; the second page's box
        // stays hidden.
        EXPECT_EQ(t.state().expectedShown[size_t(c.row - 1)], (std::vector<bool>{c.right, false}));
        EXPECT_EQ(utf8(t.box(c.row, 1)), utf8(c.typed)) << "the answer stays";
        for (int other = 1; other <= kQuestionRows; ++other)
            if (other != c.row) {
                EXPECT_EQ(t.mark(other), Mark::Hidden) << "mark " << other;
            }
    }
}

TEST_P(TwoPageTests, TheKeyPageFollowsTheCounterNotThePageShown)
{
    struct Case {
        const char16_t *counterBefore;
        int page; // whose right answer is given
        bool right;
        const char16_t *counterAfter;
    };
    // The session stays on page one throughout, so only the counter text can change the verdict.
    // At " 4" the press is the fifth answer and uses page one; at " 5" it is the sixth and uses
    // page two. A text that is no number reads as 0, so the next count is " 1".
    const Case cases[] = {
        {u"0", 1, true, u" 1"},  {u" 4", 1, true, u" 5"},  {u" 4", 2, false, u" 5"},
        {u" 5", 2, true, u" 6"}, {u" 5", 1, false, u" 6"}, {u" 9", 2, true, u" 10"},
        {u"x", 1, true, u" 1"},
    };
    for (int row = 1; row <= kQuestionRows; ++row) {
        if (!Session(*GetParam().rules).pagesDiffer(row))
            continue;
        for (const Case &c : cases) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", counter \"" << utf8(c.counterBefore)
                                              << "\", page " << c.page);
            Session t(*GetParam().rules);
            t.setCounter(c.counterBefore);
            t.answerRight(c.page, row);
            EXPECT_EQ(t.mark(row), c.right ? Mark::Right : Mark::Answered);
            EXPECT_EQ(utf8(t.counter()), utf8(c.counterAfter));
            EXPECT_EQ(t.state().page, 1);
            if (t.typed()) {
                // When the answer belongs to the other page it is wrong, and the box for that
                // other page must stay hidden.
                EXPECT_EQ(t.state().expectedShown[size_t(row - 1)][size_t(c.page - 1)], c.right);
            }
        }
    }
}

TEST(OnePageTest, OnlyAnAnswerBeforeTheSixthIsJudgedAgainstTheKey)
{
    struct Case {
        const char16_t *counterBefore;
        const char16_t *after;
        bool right;
    };
    // With the counter at " 5" the press would be the sixth answer, for which a one-page test has
    // no key. The answer is still taken and counted to " 6", but even page one's right answer gets
    // the plain mark and no point.
    const Case cases[] = {{u"0", u" 1", true}, {u" 4", u" 5", true}, {u" 5", u" 6", false}, {u"x", u" 1", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(utf8(c.counterBefore));
        Session t(test5::kRules);
        t.setCounter(c.counterBefore);
        t.answerRight(1, 5);
        EXPECT_EQ(utf8(t.counter()), utf8(c.after));
        EXPECT_EQ(t.mark(5), c.right ? Mark::Right : Mark::Answered);
        EXPECT_EQ(utf8(t.score()), c.right ? " 1" : "0");
    }
}

TEST_P(AllTests, AnAnsweredRowTakesNoFurtherPressAndKeepsItsBoxes)
{
    session.answerWrong(1, 2);
    // Fills a second box on choice tests, which would be refused and emptied if the row were still
    // open. The closed row must therefore be recognised before the boxes are counted.
    session.type(2, 1, u"y");
    if (!session.typed())
        session.type(2, 3, u"x");
    // A copy, not a reference, so the comparison after the press covers the whole state.
    const TestState before = session.state();
    EXPECT_EQ(session.s.answer(2), AnswerResult::Closed);
    EXPECT_EQ(session.state(), before);
    EXPECT_EQ(utf8(session.counter()), " 1");
    EXPECT_EQ(session.mark(2), Mark::Answered);
}

TEST_P(AllTests, AllRightAnswersScoreFullMarks)
{
    const int pages = session.rules().pages;
    for (int page = 1; page <= pages; ++page) {
        if (page == 2)
            session.s.continueTest();
        for (int row = 1; row <= kQuestionRows; ++row)
            EXPECT_EQ(session.answerRight(page, row), AnswerResult::Right) << page << ", " << row;
        for (int row = 1; row <= kQuestionRows; ++row)
            EXPECT_FALSE(session.open(row));
    }
    EXPECT_EQ(utf8(session.score()), utf8(displayed(5 * pages)));
    EXPECT_EQ(utf8(session.counter()), utf8(displayed(5 * pages)));
}

TEST_P(TwoPageTests, ContinueKeepsTheScoreAndJudgesTheSixthAnswerOnPageTwo)
{
    // Three answers only, so the jump to " 5" on continue can be told apart from a counter that
    // merely kept running.
    session.answerRight(1, 1);
    session.answerWrong(1, 3);
    session.answerRight(1, 5);
    session.s.continueTest();
    expectRowsOpen(session);
    // Held as a reference on purpose: the checks further down read it again after more presses and
    // must see the current state.
    const TestState &s = session.state();
    EXPECT_EQ(utf8(session.counter()), " 5") << "however many answers page 1 received";
    EXPECT_EQ(utf8(session.score()), " 2");
    EXPECT_EQ(s.page, 2);
    EXPECT_FALSE(s.continueOffered);
    EXPECT_TRUE(s.finishOffered);
    if (session.typed()) {
        for (int r = 1; r <= kQuestionRows; ++r) {
            const auto &expected = s.boxes.expected[size_t(r - 1)];
            EXPECT_EQ(utf8(expected[0]), "") << "the first page's answers are gone";
            EXPECT_EQ(utf8(expected[1]), utf8(session.rules().expected[1][size_t(r - 1)]));
        }
    }
    // Uses the first row whose pages differ, and one is enough. The totals below depend on it: one
    // such row must exist and must not be row 4, which is answered next. The counter then goes
    // from 5 to 6 here and to 7 at row 4.
    for (int row = 1; row <= kQuestionRows; ++row) {
        if (!session.pagesDiffer(row))
            continue;
        session.answerRight(1, row);
        EXPECT_EQ(utf8(session.counter()), " 6");
        EXPECT_EQ(session.mark(row), Mark::Answered) << "row " << row << ": page 1's answer, judged on page 2";
        break;
    }
    session.answerRight(2, 4);
    EXPECT_EQ(session.mark(4), Mark::Right);
    EXPECT_EQ(utf8(session.score()), " 3");
    if (session.typed()) {
        EXPECT_EQ(s.expectedShown[3], (std::vector<bool>{false, true}));
    }

    // Had this second call taken effect, the counter would have gone back to " 5".
    session.s.continueTest();
    EXPECT_EQ(s.page, 2) << "continue is offered once";
    EXPECT_EQ(utf8(session.counter()), " 7");
}

// Finish clears the rows, score and counter as the reset does, but leaves finish on offer, while
// the reset withdraws it.
TEST_P(TwoPageTests, FinishPutsTheFirstPageBackForANewAttempt)
{
    session.answerRight(1, 1);
    session.s.continueTest();
    session.answerRight(2, 2);
    session.answerWrong(2, 4);
    session.s.finish();
    expectRowsOpen(session);
    expectExpectedWritten(session);
    EXPECT_EQ(utf8(session.score()), "0");
    EXPECT_EQ(utf8(session.counter()), "0");
    EXPECT_EQ(session.state().page, 1);
    EXPECT_TRUE(session.state().finishOffered) << "still offered";
    EXPECT_FALSE(session.state().continueOffered);
    EXPECT_EQ(session.answerRight(1, 1), AnswerResult::Right) << "the first page's key counts again";
    EXPECT_EQ(utf8(session.score()), " 1");
}

TEST_P(TwoPageTests, PageFlowRunsThroughStatesAToD)
{
    // A: first page, continue offered; B: second page; C: first page after finish;
    // D: first page, continue used.
    enum Event { Reset, Continue, Finish };
    struct Step {
        Event event;
        int page;
        bool continueOffered, finishOffered;
    };
    // Each step gives the event and the state it must leave. The first run goes A, B, C, C, D, D.
    // The second goes from B straight to D by a reset, where both continue and finish are ignored.
    // The third presses finish in A, where it is not on offer and changes nothing; the reset after
    // it still offers continue.
    const std::vector<Step> runs[] = {
        {{Reset, 1, true, false}, {Continue, 2, false, true}, {Finish, 1, false, true},
         {Finish, 1, false, true}, {Reset, 1, false, false}, {Reset, 1, false, false}},
        {{Continue, 2, false, true}, {Reset, 1, false, false}, {Continue, 1, false, false},
         {Finish, 1, false, false}},
        {{Finish, 1, true, false}, {Reset, 1, true, false}},
    };
    for (const auto &run : runs) {
        Session t(*GetParam().rules);
        for (size_t i = 0; i < run.size(); ++i) {
            // The distance from the start of the array gives the number of the run.
            SCOPED_TRACE(::testing::Message() << "run " << &run - runs << ", step " << i);
            const Step &step = run[i];
            // Gives each event an attempt in progress to act on. The result is not checked,
            // because after an ignored event row 3 is still closed.
            t.answerWrong(t.state().page, 3);
            if (step.event == Reset)
                t.s.reset();
            else if (step.event == Continue)
                t.s.continueTest();
            else
                t.s.finish();
            EXPECT_EQ(t.state().page, step.page);
            EXPECT_EQ(t.state().continueOffered, step.continueOffered);
            EXPECT_EQ(t.state().finishOffered, step.finishOffered);
        }
    }
}

TEST_P(AllTests, TheResetStartsTheAttemptOverOnThePageOneKey)
{
    session.answerRight(1, 1);
    session.answerWrong(1, 3);
    // Typed but never submitted, so the reset has to clear text in an open row too.
    session.type(5, 1, u"z");
    session.setScore(u"9");
    // Does nothing on a test without a toggle; on the others it leaves a picture and a count for
    // the reset to undo.
    session.s.toggle();
    if (session.rules().pages == 2) {
        session.s.continueTest();
        session.answerRight(2, 2);
    }
    session.s.reset();
    expectReset(session, false); // continue is offered once per run of the program
    EXPECT_EQ(session.answerRight(1, 1), AnswerResult::Right) << "a row answered before scores again";
    EXPECT_EQ(utf8(session.score()), " 1");
}

TEST_P(AllTests, AScoreTypedByTheLearnerIsReadAtTheNextRightAnswer)
{
    struct Case {
        const char16_t *typed;
        const char16_t *after;
    };
    // The number at the start of the text is read and the rest ignored: "16 apples" is 16 and
    // gives " 17", while "2,5" stops at the comma, reads 2 and gives " 3". Text with no number
    // counts as 0. A negative result has its minus sign where the blank would be, and adding 1 to
    // 1.5E308 is lost in rounding, so only the notation changes.
    const Case cases[] = {
        {u"7", u" 8"}, {u"3", u" 4"}, {u"abc", u" 1"}, {u"", u" 1"}, {u"16 apples", u" 17"},
        {u"2.5", u" 3.5"}, {u"2,5", u" 3"}, {u"-3", u"-2"}, {u"-7", u"-6"}, {u"1.5E308", u" 1.5E+308"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf8(c.typed));
        Session t(*GetParam().rules);
        t.setScore(c.typed);
        EXPECT_EQ(t.answerWrong(1, 5), AnswerResult::Wrong);
        EXPECT_EQ(utf8(t.score()), utf8(c.typed)) << "a wrong answer does not read the score";
        EXPECT_EQ(t.answerRight(1, 1), AnswerResult::Right);
        EXPECT_EQ(utf8(t.score()), utf8(c.after));
        EXPECT_EQ(t.mark(1), Mark::Right);
    }
}

TEST_P(AllTests, AScoreBeyondTheDoubleRangeRefusesARightAnswerAndChangesNothing)
{
    for (const char16_t *typed : {u"1E400", u"-2e999"}) {
        // Row 1 is tried as well as row 3 because its press also hides the instruction, even when
        // the score stops it.
        for (int row : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << utf8(typed) << ", row " << row);
            Session t(*GetParam().rules);
            t.setScore(typed);
            t.typeRight(1, row);
            // Taken after typing and before the press, so the comparison demands that the answer
            // stays in its box, the row stays open and the counter does not move.
            TestState expected = t.state(); // the answer too stays, for a second try
            EXPECT_EQ(t.s.answer(row), AnswerResult::ScoreRefused);
            if (row == 1)
                expected.instructionShown = false; // whatever the press decides
            EXPECT_EQ(t.state(), expected);
            EXPECT_EQ(utf8(t.score()), utf8(typed)) << "left for the learner to correct";

            EXPECT_EQ(t.answerWrong(1, 2), AnswerResult::Wrong) << "a wrong answer does not read the score";
            t.setScore(u"4");
            EXPECT_EQ(t.s.answer(row), AnswerResult::Right) << "corrected, the same answer counts";
            EXPECT_EQ(utf8(t.score()), " 5");
            EXPECT_EQ(t.mark(row), Mark::Right);
            // The wrong answer and the corrected one make two; the refused press was not counted.
            EXPECT_EQ(utf8(t.counter()), " 2");
        }
    }
}

TEST_P(AllTests, OnlyRowOnesPressHidesTheInstructionEvenWhenItIsRefused)
{
    const bool has = session.rules().instruction;
    for (int row = 2; row <= kQuestionRows; ++row) {
        session.s.answer(row); // refused: nothing typed
        session.answerWrong(1, row);
    }
    EXPECT_EQ(session.state().instructionShown, has);
    session.s.continueTest();
    EXPECT_EQ(session.state().instructionShown, has) << "continue leaves it as it is";
    // Row 1 has not been pressed until now and is empty, so the press is refused, yet the
    // instruction must go. On a one-page test the continue before it and the finish after it have
    // no effect.
    EXPECT_EQ(session.s.answer(1), AnswerResult::Refused);
    EXPECT_FALSE(session.state().instructionShown);
    session.s.finish();
    EXPECT_FALSE(session.state().instructionShown) << "finish leaves it as it is";
    session.s.reset();
    EXPECT_EQ(session.state().instructionShown, has) << "the reset shows it again";
}

TEST(Toggle, CountsUpAndShowsItsPictureOnItsParity)
{
    struct Case {
        const TestRules *rules;
        const char16_t *before;
        const char16_t *after;
        bool shown;
    };
    const TestRules *example = &test4::kRules; // starts at 1, shows on an even count
    const TestRules *hint = &test5::kRules;    // starts at 0, shows on an odd count
    // Reading follows the score's rules, but a number out of range starts again from 0 and is not
    // refused: "1E400" gives " 1", which shows the hint picture and hides the example's. A
    // fraction such as 2.5 is neither odd nor even and shows neither picture. Going from -2 to -1
    // leaves the hint hidden too, so a negative odd count does not show it.
    const Case cases[] = {
        {hint, u"0", u" 1", true},     {hint, u" 1", u" 2", false},  {hint, u" 2", u" 3", true},
        {hint, u" 99", u" 100", false}, {hint, u"", u" 1", true},    {hint, u"abc", u" 1", true},
        {hint, u"-1", u" 0", false},   {hint, u"-2", u"-1", false},  {hint, u"1.5", u" 2.5", false},
        // Only the program writes the counter; a reading beyond the double range starts over.
        {hint, u"1E400", u" 1", true}, {hint, u"-1e999", u" 1", true},
        {example, u"1", u" 2", true},  {example, u" 2", u" 3", false}, {example, u" 3", u" 4", true},
        {example, u" 4", u" 5", false}, {example, u"-2", u"-1", false}, {example, u"1.5", u" 2.5", false},
        {example, u"1E400", u" 1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.rules == hint ? "hint " : "example ") << utf8(c.before));
        Session t(*c.rules);
        // Leaves an answered row behind, so the final comparison can show that a toggle does not
        // touch answers, marks or the counter.
        t.answerWrong(1, 2);
        t.s.boxes().toggles = c.before;
        // Copied after the starting count is written, then changed in just the two fields a toggle
        // may alter. Comparing whole states catches a change anywhere else.
        TestState expected = t.state();
        t.s.toggle();
        EXPECT_EQ(utf8(t.state().boxes.toggles), utf8(c.after));
        EXPECT_EQ(t.state().toggleShown, c.shown);
        expected.boxes.toggles = c.after;
        expected.toggleShown = c.shown;
        EXPECT_EQ(t.state(), expected) << "nothing else changes";
    }
}

TEST(Toggle, EveryOtherPressShowsThePictureUntilTheReset)
{
    for (const TestRules *rules : {&test4::kRules, &test5::kRules}) {
        Session t(*rules);
        for (int press = 1; press <= 4; ++press) {
            t.s.toggle();
            // Holds for both parities because the starting counts differ: the example goes from 1
            // to 2, which is even, and the hint from 0 to 1, which is odd.
            EXPECT_EQ(t.state().toggleShown, press % 2 == 1) << "press " << press;
        }
        // The fifth press leaves the picture showing, so the checks on continue, finish and the
        // reset start from a visible picture.
        t.s.toggle();
        if (rules->pages == 2) {
            t.s.continueTest();
            EXPECT_TRUE(t.state().toggleShown) << "continue leaves it";
            t.s.finish();
            EXPECT_TRUE(t.state().toggleShown) << "finish leaves it";
        }
        t.s.reset();
        EXPECT_FALSE(t.state().toggleShown);
        t.s.toggle();
        EXPECT_TRUE(t.state().toggleShown) << "the first press after a reset shows it";
    }
    Session none(test1::kRules);
    const TestState before = none.state();
    none.s.toggle();
    EXPECT_EQ(none.state(), before) << "a test without a toggle has nothing to count";
}

// Test names end in the parameter's name, such as Test1, where the default would be an index. Each
// fixture needs its own instantiation; without one, its parameterised tests would not run.
INSTANTIATE_TEST_SUITE_P(Tests, AllTests, ::testing::ValuesIn(kAllTests),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Tests, ChoiceTests, ::testing::ValuesIn(kChoiceTests),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Tests, TwoPageTests, ::testing::ValuesIn(kTwoPageTests),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace numsys::testing
