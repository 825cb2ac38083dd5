// Every test screen plays its session through its controls: it opens from its contents entry
// reset on the first page, each ok label answers its own row with any mouse button and a
// disabled one takes none, the keys of the questions reach the boxes, the boxes are read as
// they stand at each press, row 1's press hides the instruction and nothing else, and the
// page flow of continue, finish and return shows on the screen.
#include <QEvent>
#include <QLineEdit>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/captions.h"
#include "knowledge_tests/test1_content.h"
#include "knowledge_tests/test2_content.h"
#include "knowledge_tests/test3_content.h"
#include "knowledge_tests/test4_content.h"
#include "knowledge_tests/test5_content.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

// One row of the parameter table. The rules pointer is not owned and refers to the test's own
// kRules, so the cases can be copied freely by the test framework.
struct ScreenCase {
    const char *name;
    ScreenId id;
    const char *contentsEntry; // its label on the contents screen
    const TestRules *rules;
    QSize client;
    bool showsContentsFirst; // the return button's order of its two steps
};

// GoogleTest finds this overload through the argument's namespace and prints the short name for a
// parameter instead of its raw bytes.
void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.name; }

// The order matters: the two-page suite at the end of the file takes the first four entries, so a
// one-page test has to stay behind them.
const ScreenCase kScreens[] = {
    {"Test1", ScreenId::Test1, "Label40", &test1::kRules, {728, 592}, false},
    {"Test2", ScreenId::Test2, "Label33", &test2::kRules, {700, 593}, false},
    {"Test3", ScreenId::Test3, "Label38", &test3::kRules, {685, 582}, false},
    {"Test4", ScreenId::Test4, "Label21", &test4::kRules, {738, 597}, false},
    {"Test5", ScreenId::Test5, "Label31", &test5::kRules, {723, 587}, true},
};

// The length is passed along because a string view need not end in a null character.
QString text(std::u16string_view t) { return QString::fromUtf16(t.data(), qsizetype(t.size())); }

// The parameter supplies testId(), so the helpers inherited from the fixture act on the screen of
// the current case. WithParamInterface adds only the parameter, since the fixture base already
// brings the test class.
class TestScreens : public TestScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ScreenId testId() const override { return c().id; }
    const ScreenCase &c() const { return GetParam(); }
    const TestRules &rules() const { return *c().rules; }
    bool typed() const { return rules().answering == Answering::Typed; }

    // Takes the learner's way in, through a press on the contents label, whereas open() is used
    // where the way in does not matter.
    void openFromContents()
    {
        Screen *contents = open(ScreenId::Contents);
        press(child<Label>(contents, c().contentsEntry));
    }

    // The box and text of the right answer of a row on a page, and of a wrong one.
    std::pair<int, QString> right(int page, int row) const
    {
        // Pages and rows count from 1 as on the screen, the tables from 0.
        const size_t p = size_t(page - 1), r = size_t(row - 1);
        if (typed())
            return {1, text(rules().expected[p][r])};
        // In a choice test the key is the number of the right box, and the character typed there
        // does not matter, so "x" serves for right and wrong alike.
        return {rules().keys[p][r], QStringLiteral("x")};
    }
    std::pair<int, QString> wrong(int page, int row) const
    {
        if (typed())
            return {1, QStringLiteral("x")};
        // Steps to the next option and wraps round, so the result is never the key: with four
        // options key 1 gives box 2 and key 4 gives box 1.
        return {rules().keys[size_t(page - 1)][size_t(row - 1)] % kOptions + 1, QStringLiteral("x")};
    }
    void answerRight(int page, int row)
    {
        const auto [k, t] = right(page, row);
        answer(row, k, t);
    }
    void answerWrong(int page, int row)
    {
        const auto [k, t] = wrong(page, row);
        answer(row, k, t);
    }
    int answerBoxes() const { return typed() ? 1 : kOptions; }
    // A row whose right answer differs between the two pages.
    int rowThatDiffers() const
    {
        // Reads the second page of the tables, so only the two-page tests may call it.
        for (int row = 1; row <= 5; ++row)
            if (right(1, row) != right(2, row))
                return row;
        // Reports the failure without stopping; row 1 is returned only so that the caller has a
        // valid row to go on with.
        ADD_FAILURE() << "every row has the same answer on both pages";
        return 1;
    }

    // Every row open with its answer boxes empty, no mark and no expected answer shown.
    void expectOpenRows()
    {
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(ok(r)->isEnabled());
            EXPECT_FALSE(shownOn(mark(r)));
            for (int k = 1; k <= answerBoxes(); ++k) {
                EXPECT_EQ(box(r, k)->text(), QString());
                EXPECT_TRUE(shownOn(box(r, k)));
            }
            // In a typed test boxes 2 and 3 of a row hold the expected answers of pages 1 and 2.
            // They must be out of sight while the row is open.
            if (typed()) {
                EXPECT_FALSE(shownOn(box(r, 2)));
                EXPECT_FALSE(shownOn(box(r, 3)));
            }
        }
    }
    void expectOnePageWithoutPageLabels()
    {
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(shownOn(picture(i))) << i;
        for (const char *absent : {"Label32", "Shape32", "Label6", "Picture1(6)"})
            EXPECT_EQ(test()->control(QString::fromLatin1(absent)), nullptr) << absent;
    }
};

// A suite of its own for tests that press the page labels, so that it can be instantiated without
// the one-page screen.
class TwoPageTestScreens : public TestScreens {};

TEST_P(TestScreens, OpensFromItsContentsEntryResetOnTheFirstPage)
{
    openFromContents();
    // Stops here when the press did not open the test, because the checks that follow would only
    // repeat that failure.
    ASSERT_TRUE(shown(c().id));
    EXPECT_FALSE(shown(ScreenId::Contents));
    Screen *s = test();
    EXPECT_EQ(s->windowTitle(), c().id == ScreenId::Test5 ? authorCaption() : paddedCaption(22));
    EXPECT_EQ(s->size(), c().client);
    expectOpenRows();
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_TRUE(child(s, "Text6")->isHidden());
    EXPECT_EQ(score(), QStringLiteral("0"));
    if (rules().pages == 2) {
        expectState(State::A);
        EXPECT_EQ(label("Label32")->text(), QStringLiteral("продолжить тестирование"));
        EXPECT_EQ(label("Label6")->text(), QStringLiteral("закончить тестирование"));
    } else {
        expectOnePageWithoutPageLabels();
    }
    QWidget *instruction = s->control(QStringLiteral("Label7"));
    // Three cases: rules with an instruction need the label shown with its text, a choice test
    // without one must not have the label, and for a typed test without one nothing is checked.
    if (rules().instruction) {
        ASSERT_NE(instruction, nullptr);
        EXPECT_TRUE(shownOn(instruction));
        EXPECT_EQ(label("Label7")->text(),
                  QStringLiteral(" Введите любой символ в соотвествующее поле, выбранного вами "
                                 "ответа и нажмите \"ok\"."));
    } else if (!typed()) {
        EXPECT_EQ(instruction, nullptr) << "this test has no instruction label";
    }
}

TEST_P(TestScreens, EachOkLabelAnswersItsRowWithAnyButtonAndOnceOnly)
{
    // One button for each row, so that left, right and middle presses are all accepted at least
    // once.
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                       Qt::RightButton, Qt::MiddleButton};
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const auto [k, t] = wrong(1, row);
        type(box(row, k), t);
        press(ok(row), buttons[row - 1]);
        EXPECT_FALSE(ok(row)->isEnabled());
        EXPECT_TRUE(shownOn(mark(row)));
        EXPECT_EQ(colour(mark(row)), kRed);
        // Only the later rows are looked at, since the marks of earlier ones are already showing.
        for (int other = row + 1; other <= 5; ++other)
            EXPECT_FALSE(shownOn(mark(other))) << "mark " << other;
        EXPECT_EQ(counter(), QStringLiteral(" %1").arg(row));
    }

    // An answered row's label is disabled and takes no press; its boxes keep their text.
    const auto [k, t] = right(1, 2);
    // The right answer goes in this time: if a disabled label still took the press, the mark would
    // turn green and the score would leave "0".
    type(box(2, k), t);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        press(ok(2), b);
    EXPECT_EQ(counter(), QStringLiteral(" 5"));
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(colour(mark(2)), kRed);
    EXPECT_FALSE(box(2, k)->text().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_P(TestScreens, AllRightAnswersScoreFullMarksThroughTheBoxesTheKeysName)
{
    for (int page = 1; page <= rules().pages; ++page) {
        // The second page is reached through the continue label, and the score is not reset on the
        // way; that is why the total below covers both pages.
        if (page == 2)
            pressLabel("Label32");
        for (int row = 1; row <= 5; ++row) {
            SCOPED_TRACE(::testing::Message() << "page " << page << ", row " << row);
            answerRight(page, row);
            EXPECT_EQ(colour(mark(row)), kGreen);
            if (typed()) {
                // Page 1 shows its expected answer in box 2 and page 2 in box 3. The other page's
                // box is 4 - page, which gives 3 and 2.
                QLineEdit *expected = box(row, page + 1);
                EXPECT_TRUE(shownOn(expected)) << "the right answer shows its expected answer";
                EXPECT_EQ(expected->text(), right(page, row).second);
                EXPECT_FALSE(shownOn(box(row, 4 - page))) << "nor the other page's";
            }
        }
    }
    // Five points a page: " 5" for one page and " 10" for two. The counter ends at the same number
    // because each row was answered once.
    const QString full = QStringLiteral(" %1").arg(5 * rules().pages);
    EXPECT_EQ(score(), full);
    EXPECT_EQ(counter(), full);
}

TEST_P(TestScreens, EveryPressReadsTheBoxesAsTheyStand)
{
    // Typed without the leading space that a written score has. If the wrong answer rewrote the
    // box, it would read " 7" and the next check would fail.
    retypeScore(QStringLiteral("7"));
    answerWrong(1, 1);
    EXPECT_EQ(score(), QStringLiteral("7")) << "a wrong answer does not read the score";
    answerRight(1, 2);
    EXPECT_EQ(score(), QStringLiteral(" 8")) << "the learner's score, read at the right answer";

    // The hidden counter as the box holds it picks the key page of the next answer.
    test()->setTextOf(QStringLiteral("Text6"), QStringLiteral(" 5"));
    // The page 1 answer is given while the counter says five rows are done, so a two-page test
    // judges it by the second page's key.
    answerRight(1, 3);
    EXPECT_EQ(counter(), QStringLiteral(" 6"));
    // The page count is tested first so that right(2, 3) is not evaluated for a test that has no
    // second page. There the mark is expected red, as a counter of 5 is past its only page.
    const bool rightOnPageTwo = rules().pages == 2 && right(1, 3) == right(2, 3);
    EXPECT_EQ(colour(mark(3)), rightOnPageTwo ? kGreen : kRed);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(shownOn(picture(i))) << "the pictures do not follow the counter";
    // Only the key follows the edited counter; the page on view changes through the labels.
    if (rules().pages == 2) {
        EXPECT_EQ(shownPage(), 1);
    }
}

TEST_P(TestScreens, APressKeepsEveryCharacterTheLearnerTyped)
{
    // A leading U+FEFF is a character the learner typed, not a byte-order mark.
    const QString typedScore = QStringLiteral("\uFEFF7");
    auto *scoreBox = test()->control<QLineEdit>(QStringLiteral("Text7"));
    scoreBox->clear();
    scoreBox->insert(typedScore); // as a paste puts it in
    // A wrong answer, because a right one would add a point and replace the text under test.
    answerWrong(1, 1);
    EXPECT_EQ(score(), typedScore);
}

TEST_P(TestScreens, RowOnesOkHidesTheInstructionWhereThereIsOneAndNothingElse)
{
    // The names of the controls that row 1's first press may change: the instruction label where
    // the rules have one, otherwise none.
    const std::set<QString> instructionOnly =
        rules().instruction ? std::set<QString>{QStringLiteral("Label7")} : std::set<QString>{};

    // Each step compares a snapshot taken just before the press with one taken just after it, so
    // any control that changes beyond the expected ones is named in the failure.
    auto before = looks();
    press(ok(2)); // refused: nothing typed
    EXPECT_EQ(changed(before, looks()), std::set<QString>{}) << "row 2 never hides anything";

    before = looks();
    // The boxes are still empty, so the answer is refused, yet the instruction goes away: hiding
    // it does not depend on the press being accepted.
    press(ok(1)); // refused as well
    EXPECT_EQ(changed(before, looks()), instructionOnly);

    const auto [k, t] = wrong(1, 1);
    type(box(1, k), t);
    // Taken after typing, so that the box's new text is not counted as a change made by the press.
    // The instruction is already hidden and the answer is wrong, hence neither Label7 nor the
    // score is in the expected set.
    before = looks();
    press(ok(1)); // accepted: only the row, its mark and the counter change
    const std::set<QString> accepted{QStringLiteral("Label31"), QStringLiteral("Label1(1)"),
                                     QStringLiteral("Text6")};
    EXPECT_EQ(changed(before, looks()), accepted);

    back();
    if (rules().instruction) {
        EXPECT_TRUE(shownOn(label("Label7"))) << "the test reset shows it again";
    }
}

// Records, in order, the windows being shown and hidden.
class NavigationLog : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application sees the events of every object. The type test comes first
        // because it makes the cast valid, and isWindow() leaves out the controls inside the
        // screens.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            if (event->type() == QEvent::Show)
                steps.push_back("show " + watched->objectName().toStdString());
            else if (event->type() == QEvent::Hide)
                steps.push_back("hide " + watched->objectName().toStdString());
        }
        // False lets the event go on to its receiver; true would swallow the show or hide being
        // recorded.
        return false;
    }
    std::vector<std::string> steps;
};

TEST_P(TestScreens, ReturnGoesToTheContentsAndResetsTheTest)
{
    // Leaves something of each kind to clear: a right and a wrong row, a retyped score, and text
    // in a row that was not answered.
    answerRight(1, 1);
    answerWrong(1, 3);
    retypeScore(QStringLiteral("9"));
    type(box(5, 1), QStringLiteral("z"));

    NavigationLog log;
    // Installed only around the return press, so the log holds that button's steps and nothing
    // from opening the screens.
    qApp->installEventFilter(&log);
    back();
    qApp->removeEventFilter(&log);
    const std::string show = "show " + std::string(screenName(ScreenId::Contents)),
                      hide = "hide " + std::string(screenName(c().id));
    // The whole list is compared, so the order has to match and a third window shown or hidden on
    // the way fails as well.
    const std::vector<std::string> order =
        c().showsContentsFirst ? std::vector<std::string>{show, hide} : std::vector<std::string>{hide, show};
    EXPECT_EQ(log.steps, order);
    EXPECT_FALSE(test()->isVisible());
    EXPECT_TRUE(shown(ScreenId::Contents));
    expectOpenRows();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    if (rules().pages == 2)
        expectState(State::A);
    else
        expectOnePageWithoutPageLabels();

    openFromContents();
    EXPECT_TRUE(test()->isVisible());
    answerRight(1, 1);
    EXPECT_EQ(colour(mark(1)), kGreen) << "a row answered before scores again";
    EXPECT_EQ(score(), QStringLiteral(" 1"));
}

TEST_P(TestScreens, EachTestKeepsItsOwnState)
{
    answerRight(1, 1);
    EXPECT_EQ(score(), QStringLiteral(" 1"));
    // Opens each of the other tests after this one has scored. State shared between sessions would
    // show either as a score there or as a lost score here.
    for (const ScreenCase &other : kScreens) {
        if (other.id == c().id)
            continue;
        Screen *s = open(other.id);
        EXPECT_EQ(s->textOf(QStringLiteral("Text7")), QStringLiteral("0")) << other.name;
        EXPECT_EQ(s->textOf(QStringLiteral("Text6")), QStringLiteral("0")) << other.name;
    }
    EXPECT_EQ(score(), QStringLiteral(" 1"));
}

TEST_P(TwoPageTestScreens, ContinueThenReturnLeavesTheFirstPageWithNeitherLabel)
{
    // The row has to differ between the pages; otherwise the page 1 answer would be right on page
    // 2 too and the red mark below could not appear.
    const int row = rowThatDiffers();
    openFromContents();
    answerRight(1, row);
    pressLabel("Label32"); // A -> B
    expectState(State::B);
    expectOpenRows();
    // Continue sets the counter to 5 although only one row was answered, which puts the next
    // answers on the second page's key.
    EXPECT_EQ(counter(), QStringLiteral(" 5"));
    EXPECT_EQ(score(), QStringLiteral(" 1"));
    answerRight(1, row);
    EXPECT_EQ(counter(), QStringLiteral(" 6"));
    EXPECT_EQ(colour(mark(row)), kRed) << "the first page's answer, judged on the second";

    back(); // B -> D
    EXPECT_FALSE(test()->isVisible());
    EXPECT_TRUE(shown(ScreenId::Contents));
    openFromContents();
    EXPECT_TRUE(test()->isVisible());
    expectState(State::D);
    expectOpenRows();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    answerRight(1, row);
    EXPECT_EQ(colour(mark(row)), kGreen) << "judged on the first page's key again";
    // A second return from D stays in D; the labels do not come back with another reset.
    back(); // D -> D
    openFromContents();
    expectState(State::D);
}

TEST_P(TwoPageTestScreens, FinishOpensTheFirstLessonInFrontOfTheTest)
{
    pressLabel("Label32");
    // Scores by the second page's key, so the zero score after finish shows a real reset.
    answerRight(2, 5);
    EXPECT_EQ(score(), QStringLiteral(" 1"));
    pressLabel("Label6"); // B -> C
    expectState(State::C);
    expectOpenRows();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_TRUE(test()->isVisible()) << "the test stays open behind the lesson";
    EXPECT_TRUE(shown(ScreenId::BaseToDecimal));
    EXPECT_FALSE(shown(ScreenId::Contents));
    // The counter is back at 0, and with it the first page's key, although the test window was
    // never closed.
    answerRight(1, 5);
    EXPECT_EQ(colour(mark(5)), kGreen) << "after finish the page-1 key counts again";

    click(child<QAbstractButton>(screen(ScreenId::BaseToDecimal), "Command1"));
    EXPECT_FALSE(shown(ScreenId::BaseToDecimal));
    EXPECT_TRUE(test()->isVisible()) << "the lesson's return hides only the lesson";
    pressLabel("Label6"); // C -> C
    expectState(State::C);
    EXPECT_TRUE(shown(ScreenId::BaseToDecimal));
    // The test is still open at this point, so its contents entry finds it visible. State C
    // surviving shows that opening alone does not reset; the return press below does.
    openFromContents();
    expectState(State::C); // brought to the front, not reset
    back(); // C -> D
    openFromContents();
    expectState(State::D);
}

// The generator puts the screen's name in the test name instead of an index. GoogleTest needs
// these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, TestScreens, ::testing::ValuesIn(kScreens),
                         [](const auto &info) { return std::string(info.param.name); });
// The end pointer is exclusive, so kScreens + 4 takes Test1 to Test4. The prefix may repeat
// because the suite names differ.
INSTANTIATE_TEST_SUITE_P(Screens, TwoPageTestScreens, ::testing::ValuesIn(kScreens, kScreens + 4),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace numsys::testing
