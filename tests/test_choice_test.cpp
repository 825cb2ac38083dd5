// The multiple-choice test on its first screen, "Тест N1": accepting one answer per row,
// judging it against the key of the page the answered counter points at, the score, the
// instruction label and the page flow of continue, finish and return.
#include <QLineEdit>
#include <QPixmap>

#include "knowledge_tests/choice_test.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

// The answer key of "Тест N1", rows 1 to 5, as the question set gives it.
constexpr int kKey[2][5] = {{3, 3, 3, 3, 4}, {3, 4, 2, 2, 1}};

// Runs the shared test-screen fixture on Form6. Most tests answer rows through its helpers and
// then look at three traces: the colour of the row's mark, the score and the answered counter. The
// counter also decides which row of kKey an answer is judged by, so tests that depend on a page
// set it, press continue, or start afresh.
class ChoiceTest : public TestScreenTest {
protected:
    ScreenId testId() const override { return ScreenId::Form6; }
};

TEST_F(ChoiceTest, OpensResetOnTheFirstPageWithContinueOffered)
{
    Screen *s = test();
    EXPECT_TRUE(s->isVisible());
    expectRowsOpen();
    // A reset writes a bare "0". Numbers the screen counts up to carry a leading blank, such as "
    // 1", so the expected strings in these tests differ in that way on purpose.
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_TRUE(child(s, "Text6")->isHidden());
    EXPECT_TRUE(shownOn(label("Label7")));
    expectState(State::A);
}

TEST_F(ChoiceTest, ControlsStandWhereTheScreenPutsThem)
{
    Screen *s = test();
    EXPECT_EQ(s->size(), QSize(728, 592));
    EXPECT_EQ(child(s, "Text1(1)")->geometry(), QRect(112, 88, 23, 20));
    EXPECT_EQ(child(s, "Text5(4)")->geometry(), QRect(472, 536, 23, 19));
    EXPECT_EQ(child(s, "Label5")->geometry(), QRect(552, 536, 17, 17));
    EXPECT_EQ(child(s, "Shape31")->property("BorderWidth").toInt(), 1);
    EXPECT_EQ(child(s, "Shape4")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child(s, "Label1(5)")->geometry(), QRect(8, 464, 33, 41));
    EXPECT_EQ(child(s, "Text7")->geometry(), QRect(640, 232, 37, 37));
    EXPECT_EQ(child(s, "Label7")->geometry(), QRect(616, 72, 105, 129));
    EXPECT_EQ(child(s, "Label6")->geometry(), QRect(200, 560, 201, 17));
    EXPECT_EQ(child(s, "Command1")->geometry(), QRect(8, 552, 33, 29));
    EXPECT_EQ(label("Label7")->text(),
              QStringLiteral(" Введите любой символ в соотвествующее поле, выбранного вами ответа и "
                             "нажмите \"ok\"."));
    EXPECT_EQ(label("Label32")->text(), QStringLiteral("продолжить тестирование"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("закончить тестирование"));
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Pictures 1 to 5 belong to one page and 6 to 10 to the next, and both sets lie in the
        // same places: 1 and 6 at height 0, 5 and 10 at 448.
        EXPECT_EQ(picture(i)->geometry(), QRect(56, 112 * ((i - 1) % 5), 561, 81));
        // The byte array made by toUtf8() is a temporary that lasts until the end of this
        // statement, so the name pointer stays valid while child() uses it.
        const QPixmap &p = child<PictureBox>(s, QStringLiteral("Picture1(%1)").arg(i).toUtf8().constData())->picture();
        EXPECT_EQ(p.size(), QSize(580, i == 9 ? 90 : 80)) << "question picture missing";
    }
}

struct FillCase {
    const char *what;
    // Boxes not listed stay empty. Options count from 1.
    std::vector<std::pair<int, QString>> fills; // option, text
    bool accepted;
};

TEST_F(ChoiceTest, AcceptsARowOnlyWhenExactlyOneBoxIsFilled)
{
    // A single blank counts as filled. It is accepted alone, and beside an "x" it makes a second
    // answer that gets the row refused.
    const FillCase cases[] = {
        {"nothing", {}, false},
        {"one character", {{2, "7"}}, true},
        {"a single blank", {{1, " "}}, true},
        {"several characters", {{4, "abc"}}, true},
        {"two boxes", {{1, "x"}, {3, " "}}, false},
        {"all four", {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}, false},
    };
    for (const FillCase &c : cases) {
        for (int row = 1; row <= 5; ++row) {
            SCOPED_TRACE(::testing::Message() << c.what << ", row " << row);
            for (const auto &[option, text] : c.fills)
                type(box(row, option), text);
            press(ok(row));
            EXPECT_EQ(ok(row)->isEnabled(), !c.accepted);
            EXPECT_EQ(shownOn(mark(row)), c.accepted);
            EXPECT_EQ(counter(), c.accepted ? QStringLiteral(" 1") : QStringLiteral("0"));
            for (int k = 1; k <= 4; ++k) {
                // An accepted row keeps its one text. A refused row has its four boxes emptied, so
                // "x" and a blank both disappear.
                QString kept;
                for (const auto &[option, text] : c.fills)
                    if (c.accepted && option == k)
                        kept = text;
                EXPECT_EQ(box(row, k)->text(), kept) << "box " << k;
            }
            for (int other = 1; other <= 5; ++other) {
                if (other != row) {
                    EXPECT_FALSE(shownOn(mark(other))) << "mark " << other;
                }
            }
            // Gives the next row a fresh test. Otherwise the counter would go on from " 1" and
            // earlier marks would still show.
            nav().destroyAll();
        }
    }
}

TEST_F(ChoiceTest, JudgesEachOptionAgainstTheKeyOfItsPage)
{
    for (int page = 1; page <= 2; ++page) {
        for (int option = 1; option <= 4; ++option) {
            SCOPED_TRACE(::testing::Message() << "page " << page << ", option " << option);
            test();
            // Continue works on an unanswered page too and moves the counter to 5, which is why
            // five answers on page 2 end at " 10".
            if (page == 2)
                pressLabel("Label32");
            int right = 0;
            for (int row = 1; row <= 5; ++row) {
                answer(row, option);
                const bool isKey = kKey[page - 1][row - 1] == option;
                // Adds 1 for a match and 0 otherwise. Option 3 on page 1 matches rows 1 to 4, so
                // the score ends at " 4"; option 1 matches none and leaves the untouched "0".
                right += isKey;
                EXPECT_EQ(colour(mark(row)), isKey ? kGreen : kRed) << "row " << row;
                EXPECT_TRUE(shownOn(mark(row)));
            }
            EXPECT_EQ(counter(), page == 1 ? QStringLiteral(" 5") : QStringLiteral(" 10"));
            EXPECT_EQ(score(), right ? QStringLiteral(" %1").arg(right) : QStringLiteral("0"));
            nav().destroyAll();
        }
    }
}

TEST_F(ChoiceTest, TheKeyPageFollowsTheCounterNotThePicturesShown)
{
    // Row 4: option 3 on page 1, option 2 on page 2.
    struct Case {
        const char *counterBefore;
        int option;
        bool right;
    };
    // The value before the answer counts: at 4 the fifth answer still uses page 1, and at 5 the
    // sixth uses page 2. Row 4 is used because its key differs between the pages.
    const Case cases[] = {
        {"0", 3, true}, {" 4", 3, true}, {" 4", 2, false},
        {" 5", 2, true}, {" 5", 3, false}, {" 9", 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.counterBefore << " / " << c.option);
        // Written straight into the hidden counter box, so the key page changes while the pictures
        // stay on page 1.
        test()->setTextOf(QStringLiteral("Text6"), QString::fromUtf8(c.counterBefore));
        answer(4, c.option);
        EXPECT_EQ(colour(mark(4)), c.right ? kGreen : kRed);
        EXPECT_EQ(shownPage(), 1);
        nav().destroyAll();
    }
}

TEST_F(ChoiceTest, AfterContinueTheSixthAnswerIsJudgedOnPageTwoAndTheScoreStays)
{
    // Option 3 is right for rows 1 and 4 on page 1, which gives a score of 2 with just two rows
    // answered.
    answer(1, 3);
    answer(4, 3);
    EXPECT_EQ(score(), QStringLiteral(" 2"));
    pressLabel("Label32");
    expectRowsOpen();
    // Continue sets the counter to 5 although two rows were answered. Without that jump the next
    // answers would still be judged by the first key.
    EXPECT_EQ(counter(), QStringLiteral(" 5"));
    EXPECT_EQ(score(), QStringLiteral(" 2"));
    // Right on page 1 but wrong on page 2, where row 4 wants option 2. The red mark shows that the
    // key has changed.
    answer(4, 3);
    EXPECT_EQ(counter(), QStringLiteral(" 6"));
    EXPECT_EQ(colour(mark(4)), kRed);
    answer(1, 3);
    EXPECT_EQ(colour(mark(1)), kGreen) << "row 1 keeps option 3 on both pages";
    EXPECT_EQ(score(), QStringLiteral(" 3"));
}

TEST_F(ChoiceTest, TenRightAnswersScoreTen)
{
    for (int row = 1; row <= 5; ++row)
        answer(row, kKey[0][row - 1]);
    pressLabel("Label32");
    for (int row = 1; row <= 5; ++row)
        answer(row, kKey[1][row - 1]);
    EXPECT_EQ(score(), QStringLiteral(" 10"));
    EXPECT_EQ(counter(), QStringLiteral(" 10"));
}

TEST_F(ChoiceTest, AnAnsweredRowIgnoresItsOkLabelAndKeepsItsAnswer)
{
    answer(2, 1, QStringLiteral("q"));
    // This is the right option, and also a second filled box. If the label still worked, the row
    // would either be judged again or refused and emptied; the checks below exclude both.
    type(box(2, 3), QStringLiteral("x"));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        press(ok(2), b);
    EXPECT_EQ(counter(), QStringLiteral(" 1"));
    EXPECT_EQ(box(2, 1)->text(), QStringLiteral("q"));
    EXPECT_EQ(box(2, 3)->text(), QStringLiteral("x"));
    EXPECT_EQ(colour(mark(2)), kRed);
}

TEST_F(ChoiceTest, AnyMouseButtonAnswersARow)
{
    int row = 1;
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        type(box(row, 3), QStringLiteral("x"));
        press(ok(row), b);
        EXPECT_FALSE(ok(row)->isEnabled()) << b;
        // The next button needs a row that is still open, since the first one is disabled once
        // answered.
        ++row;
    }
}

TEST_F(ChoiceTest, AScoreTypedByTheLearnerIsReadAtTheNextRightAnswer)
{
    struct Case {
        const char *typed;
        const char *after;
    };
    // The number at the start of the text is read and the rest ignored: "16 apples" gives 16, and
    // text without a number gives 0. A negative result has its sign where the blank would stand.
    // At 1.5E308 adding 1 is lost in the precision of a double.
    const Case cases[] = {
        {"7", " 8"}, {"abc", " 1"}, {"", " 1"}, {"16 apples", " 17"},
        {"2.5", " 3.5"}, {"-3", "-2"}, {"1.5E308", " 1.5E+308"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        retypeScore(QString::fromUtf8(c.typed));
        // Row 5 wants option 4 on page 1, so this answer is wrong and must leave the typed text
        // exactly as it is.
        answer(5, 1);
        EXPECT_EQ(score(), QString::fromUtf8(c.typed)) << "a wrong answer does not read the score";
        answer(1, 3);
        EXPECT_EQ(score(), QString::fromUtf8(c.after));
        EXPECT_EQ(colour(mark(1)), kGreen);
        EXPECT_TRUE(messages.empty());
        nav().destroyAll();
    }
}

TEST_F(ChoiceTest, AScoreBeyondTheDoubleRangeIsRefusedAndTheRowStaysOpen)
{
    for (const char *typed : {"1E400", "-2e999"}) {
        SCOPED_TRACE(typed);
        // The second pass would otherwise start with the message of the first, and the count of
        // one would fail.
        messages.clear();
        retypeScore(QString::fromUtf8(typed));
        // A right answer, so the score has to be read, and both typed values are beyond what a
        // double can hold.
        answer(1, 3);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, dialogs::Kind::InputError);
        EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка ввода!"));
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("1,8·10^308")));
        EXPECT_TRUE(ok(1)->isEnabled());
        EXPECT_FALSE(shownOn(mark(1)));
        EXPECT_EQ(counter(), QStringLiteral("0"));
        EXPECT_EQ(box(1, 3)->text(), QStringLiteral("x")) << "kept for a second try";
        EXPECT_EQ(score(), QString::fromUtf8(typed)) << "left for the learner to correct";
        // The instruction is already gone although the answer was refused, because row 1's label
        // hides it either way.
        EXPECT_FALSE(shownOn(label("Label7")));

        answer(2, 1);
        EXPECT_EQ(colour(mark(2)), kRed) << "a wrong answer does not read the score";
        // Still the one message from row 1: the unreadable score remains in its box, but row 2 did
        // not touch it.
        EXPECT_EQ(messages.size(), 1u);
        retypeScore(QStringLiteral("4"));
        // Pressed without typing again. The text kept in box 3 is enough to complete the answer
        // once the score can be read.
        press(ok(1));
        EXPECT_EQ(score(), QStringLiteral(" 5"));
        nav().destroyAll();
    }
}

TEST_F(ChoiceTest, OnlyRowOnesOkHidesTheInstructionEvenWhenItRefuses)
{
    for (int row = 2; row <= 5; ++row) {
        // Each row is pressed empty first and then answered, so neither a refusal nor an accepted
        // answer in rows 2 to 5 hides the instruction.
        press(ok(row));
        answer(row, 2);
    }
    EXPECT_TRUE(shownOn(label("Label7")));
    pressLabel("Label32");
    EXPECT_TRUE(shownOn(label("Label7"))) << "continue leaves it as it is";
    // Row 1 was left out above and continue has reopened the rows, so this press meets empty
    // boxes.
    press(ok(1));
    EXPECT_TRUE(ok(1)->isEnabled()) << "an empty row is refused";
    EXPECT_FALSE(shownOn(label("Label7")));
    pressLabel("Label6");
    EXPECT_FALSE(shownOn(label("Label7"))) << "finish leaves it as it is";
    back();
    EXPECT_TRUE(shownOn(label("Label7"))) << "the test reset shows it again";
}

TEST_F(ChoiceTest, ReturnHidesTheTestShowsTheContentsAndResetsTheTest)
{
    // One right and one wrong answer, so score and counter have both moved and the reset has
    // something to undo.
    answer(1, 3);
    answer(3, 1);
    back();
    EXPECT_FALSE(test()->isVisible());
    EXPECT_TRUE(shown(ScreenId::Form10));
    expectRowsOpen();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    expectState(State::A);
    open(ScreenId::Form6);
    // Row 4 takes option 3 on page 1 but not on page 2, so green confirms that the counter was
    // really reset.
    answer(4, 3);
    EXPECT_EQ(colour(mark(4)), kGreen);
}

TEST_F(ChoiceTest, PageFlowRunsThroughStatesAToD)
{
    back(); // A -> A
    open(ScreenId::Form6);
    expectState(State::A);

    answer(2, 3);
    pressLabel("Label32"); // A -> B
    expectState(State::B);
    EXPECT_EQ(score(), QStringLiteral(" 1"));

    // Option 4 in row 2 is right on page 2 and wrong on page 1. The same answer is given again
    // after finishing and must turn red.
    answer(2, 4);
    pressLabel("Label6"); // B -> C
    expectState(State::C);
    expectRowsOpen();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_TRUE(test()->isVisible()) << "the test stays open behind the lesson";
    EXPECT_TRUE(shown(ScreenId::Form2));
    answer(2, 4);
    EXPECT_EQ(colour(mark(2)), kRed) << "after finish the page-1 key counts again";

    // Closes the lesson first, so that finding it shown after the second finish proves that finish
    // opened it again.
    click(child<QAbstractButton>(screen(ScreenId::Form2), "Command1"));
    EXPECT_FALSE(shown(ScreenId::Form2));
    EXPECT_TRUE(test()->isVisible()) << "the lesson's return hides only the lesson";
    pressLabel("Label6"); // C -> C
    expectState(State::C);
    EXPECT_TRUE(shown(ScreenId::Form2));

    back(); // C -> D
    EXPECT_FALSE(test()->isVisible());
    // The state is looked at after reopening, which shows that return has not put the labels back
    // as they were at the start.
    open(ScreenId::Form6);
    expectState(State::D);
    back(); // D -> D
    open(ScreenId::Form6);
    expectState(State::D);
}

// Leaves from page two without pressing finish, so the flow skips C and still ends in D, while
// rows, score and counter are reset as usual.
TEST_F(ChoiceTest, ReturnFromThePageTwoLeavesNeitherLabel)
{
    pressLabel("Label32");
    answer(3, 2);
    back(); // B -> D
    open(ScreenId::Form6);
    expectState(State::D);
    expectRowsOpen();
    EXPECT_EQ(score(), QStringLiteral("0"));
    answer(4, 3);
    EXPECT_EQ(colour(mark(4)), kGreen) << "judged on page 1 again";
}

} // namespace
} // namespace numsys::testing
