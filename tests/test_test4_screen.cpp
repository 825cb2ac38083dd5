// "Тест N4", typed answers, on its screen: where its controls stand, the expected answers
// written hidden and shown beside a right answer only, and the example label that shows the
// worked solution over the rows and hides it again. Its rules are the session's, and its
// flow is played with every other test screen's.
#include <QLineEdit>
#include <QPixmap>
#include <functional>
#include <string>

#include "knowledge_tests/test4_content.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

QString expected(int page, int row)
{
    // The view carries its own length and need not end in a null character, so the length is
    // passed along. Page and row count from 1 here and are shifted to the table's indexes.
    const std::u16string_view e = test4::kRules.expected[size_t(page - 1)][size_t(row - 1)];
    return QString::fromUtf16(e.data(), qsizetype(e.size()));
}

// Box 1 of a row is typed into, boxes 2 and 3 hold the expected answers of pages 1 and 2. The
// helpers below rely on that order.
class Test4ScreenTest : public TestScreenTest {
protected:
    ScreenId testId() const override { return ScreenId::Test4; }
    QWidget *example() { return child(test(), "Picture2"); }
    // Read as text on purpose: the reset value is "1", while a counted value starts with a blank,
    // as in " 2".
    QString toggles() { return test()->textOf(QStringLiteral("Text8")); }

    // The text is added to what the box holds, so a row should be answered here while its box is
    // still empty.
    void answer(int row, const QString &text)
    {
        type(box(row, 1), text);
        press(ok(row));
    }

    // What the window shows at a point of a control (in its own pixels).
    QWidget *shownAt(QWidget *control, QPoint local)
    {
        // The point is converted to window coordinates first, because childAt works in those and
        // returns whichever visible child is in front there.
        return test()->childAt(control->mapTo(test(), local));
    }
    // A press where the learner sees the example label's uncovered right end.
    void pressExampleLabel()
    {
        Label *l = label("Label7");
        // With a label width of 49 this is local x 41, or 681 in the window, to the right of the
        // example's last column at 664. The press therefore works with the example open as well as
        // closed.
        const QPoint at(l->width() - 8, l->height() / 2);
        // A failure here leaves this helper but not the calling test, so the press is skipped and
        // the caller's own checks fail after it.
        ASSERT_EQ(shownAt(l, at), l) << "the example label is covered there";
        QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Every row open with an empty answer box, no mark, no expected answer shown.
    void expectRowsOpen()
    {
        // Looks at visibility for boxes 2 and 3 and not at their text, because they are filled
        // even while hidden.
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(ok(r)->isEnabled());
            EXPECT_FALSE(shownOn(mark(r)));
            EXPECT_EQ(box(r, 1)->text(), QString());
            EXPECT_TRUE(shownOn(box(r, 1)));
            EXPECT_FALSE(shownOn(box(r, 2)));
            EXPECT_FALSE(shownOn(box(r, 3)));
        }
    }
    void expectAnswersWritten()
    {
        // Each box is compared with its own page's table, so a row filled with the other page's
        // answer is noticed.
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(box(r, 2)->text(), expected(1, r)) << "row " << r;
            EXPECT_EQ(box(r, 3)->text(), expected(2, r)) << "row " << r;
        }
    }
};

TEST_F(Test4ScreenTest, OpensResetOnTheFirstPageWithContinueOffered)
{
    Screen *s = test();
    EXPECT_TRUE(s->isVisible());
    expectRowsOpen();
    expectAnswersWritten();
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(toggles(), QStringLiteral("1"));
    // The two hidden text boxes are the answered counter and the toggle count; the picture is the
    // worked example, which must start closed to match a count of 1.
    for (const char *hidden : {"Text6", "Text8", "Picture2"})
        EXPECT_FALSE(shownOn(child(s, hidden))) << hidden;
    EXPECT_TRUE(shownOn(label("Label7")));
    expectState(State::A);
}

TEST_F(Test4ScreenTest, ControlsStandWhereTheScreenPutsThem)
{
    Screen *s = test();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("учебное пособие") + QString(22, u' '));
    EXPECT_EQ(s->size(), QSize(738, 597));
    struct Place {
        const char *name;
        QRect rect;
    };
    // The rectangles also fix the overlaps that other tests depend on: the example ends at x 664,
    // inside both the score box and the example label, and leaves their right ends free.
    const Place places[] = {
        {"Text1(1)", {64, 96, 151, 20}},   {"Text1(3)", {416, 96, 151, 19}},
        {"Text3(3)", {432, 320, 132, 19}}, {"Text5(2)", {256, 544, 167, 19}},
        {"Label31", {576, 96, 17, 17}},    {"Label5", {584, 544, 17, 17}},
        {"Shape4", {584, 544, 17, 17}},    {"Label1(1)", {16, 40, 33, 41}},
        {"Label1(5)", {16, 472, 33, 41}},  {"Text7", {648, 240, 37, 37}},
        {"Text6", {640, 336, 25, 25}},     {"Text8", {640, 384, 17, 19}},
        {"Picture2", {56, 24, 609, 529}},  {"Label7", {640, 528, 49, 17}},
        {"Shape5", {640, 528, 49, 17}},    {"Label32", {200, 568, 201, 17}},
        {"Label6", {208, 568, 201, 17}},   {"Shape32", {200, 568, 209, 17}},
        {"Command1", {8, 552, 33, 29}},
    };
    for (const Place &p : places)
        EXPECT_EQ(child(s, p.name)->geometry(), p.rect) << p.name;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Five places serve ten pictures. The remainder by 5 puts picture 6 back at y 8, where
        // picture 1 stands, and picture 10 at y 456 with picture 5.
        EXPECT_EQ(picture(i)->geometry(), QRect(64, 8 + 112 * ((i - 1) % 5), 561, 81));
        const QPixmap &p = child<PictureBox>(s, QStringLiteral("Picture1(%1)").arg(i).toUtf8().constData())->picture();
        // The image is measured apart from its control, since a control keeps its rectangle even
        // when its image did not load.
        EXPECT_EQ(p.size(), QSize(580, 80)) << "question picture missing";
    }
    EXPECT_EQ(child<PictureBox>(s, "Picture2")->picture().size(), QSize(502, 444)) << "example picture missing";

    EXPECT_EQ(label("Label7")->text(), QStringLiteral("пример"));
    EXPECT_EQ(label("Label32")->text(), QStringLiteral("продолжить тестирование"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("закончить тестирование"));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(ok(r)->text(), QStringLiteral("ok"));
    // Shape31 has a thinner frame than the other shapes checked here, so one common width would
    // not do.
    EXPECT_EQ(child(s, "Shape31")->property("BorderWidth").toInt(), 1);
    EXPECT_EQ(child(s, "Shape3")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child(s, "Shape5")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child(s, "Shape5")->property("BorderColor").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(child(s, "Shape32")->property("BorderColor").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(label("Label32")->property("ForeColor").value<QColor>(), QColor(0, 0, 255));
    EXPECT_TRUE(label("Label7")->isTransparent());
    EXPECT_EQ(box(1, 2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box(4, 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(box(5, 3)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(child<QLineEdit>(s, "Text7")->font().bold());
    EXPECT_EQ(child<QLineEdit>(s, "Text7")->font().pointSizeF(), 18);
}

TEST_F(Test4ScreenTest, JudgesTheTypedTextExactlyAndRevealsOnlyARightAnswer)
{
    struct Case {
        int row;
        const char *typed;
        bool right;
    };
    // The wrong cases hold the right numbers in another spelling or order, a lone blank, and an
    // answer that belongs to another row of page 2.
    const Case cases[] = {
        {3, "4, 6, 8, 12, 24", true},   {1, "6, 9, 12, 18, 36", true},
        {1, "6,9,12,18,36", false},     {1, "6, 9, 12, 18, 36 ", false},
        {4, "26, 17, 8", false},        {2, "5", true},
        {2, "5.0", false},              {2, " ", false},
        {5, "13, 29", true},            {5, "6, 9, 18", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << ": \"" << c.typed << "\"");
        answer(c.row, QString::fromUtf8(c.typed));
        EXPECT_FALSE(ok(c.row)->isEnabled());
        EXPECT_EQ(counter(), QStringLiteral(" 1"));
        EXPECT_TRUE(shownOn(mark(c.row)));
        EXPECT_EQ(colour(mark(c.row)), c.right ? kGreen : kRed);
        // Only a right answer rewrites the score, hence " 1" with a blank against the untouched
        // "0".
        EXPECT_EQ(score(), c.right ? QStringLiteral(" 1") : QStringLiteral("0"));
        EXPECT_EQ(shownOn(box(c.row, 2)), c.right);
        // The hidden box holds the expected text after a wrong answer too; what changes is whether
        // it is shown.
        EXPECT_EQ(box(c.row, 2)->text(), expected(1, c.row));
        EXPECT_FALSE(shownOn(box(c.row, 3)));
        EXPECT_EQ(box(c.row, 1)->text(), QString::fromUtf8(c.typed)) << "the answer stays";
        for (int other = 1; other <= 5; ++other) {
            if (other != c.row) {
                EXPECT_FALSE(shownOn(mark(other))) << "mark " << other;
            }
        }
        EXPECT_TRUE(messages.empty());
        // Rows repeat among the cases and an answered row stays closed, so the screens are thrown
        // away and built again for the next case.
        nav().destroyAll();
    }
}

TEST_F(Test4ScreenTest, TheExampleLabelTogglesTheWorkedSolutionOverTheRows)
{
    pressExampleLabel();
    EXPECT_EQ(toggles(), QStringLiteral(" 2"));
    EXPECT_TRUE(shownOn(example()));

    // Over the rows, their ok labels and the left of the score box; not over the marks,
    // the right end of the example label, the continue label and the return button.
    struct Spot {
        const char *control;
        std::function<QPoint(QWidget *)> at;
        bool covered;
    };
    const auto middle = [](QWidget *w) { return w->rect().center(); };
    // The score box appears twice because the example's right edge runs through it: local x 4 lies
    // at 652 under the picture, local x 33 at 681 beside it.
    const Spot spots[] = {
        {"Picture1(3)", middle, true},
        {"Text2(1)", middle, true},
        {"Label31", middle, true},
        {"Label5", middle, true},
        {"Text7", [](QWidget *) { return QPoint(4, 18); }, true},
        {"Text7", [](QWidget *w) { return QPoint(w->width() - 4, 18); }, false},
        {"Label1(4)", middle, false},
        {"Label32", middle, false},
        {"Command1", middle, false},
    };
    for (const Spot &s : spots) {
        QWidget *w = child(test(), s.control);
        // Both sides are truth values: the widget in front is the example exactly where the table
        // says it is covered.
        EXPECT_EQ(shownAt(w, s.at(w)) == example(), s.covered) << s.control;
    }

    // Continue and Finish lie below the example and can be pressed while it is open. Neither may
    // change the toggle count, which is why the following presses give 3 and 4.
    pressLabel("Label32");
    EXPECT_TRUE(shownOn(example())) << "continue leaves it";
    pressExampleLabel();
    EXPECT_EQ(toggles(), QStringLiteral(" 3"));
    EXPECT_FALSE(shownOn(example()));
    pressExampleLabel();
    pressLabel("Label6");
    EXPECT_TRUE(shownOn(example())) << "finish leaves it";
    EXPECT_EQ(toggles(), QStringLiteral(" 4"));
    // Return is the step that closes the example and sets the count back to 1 at the same time, so
    // the next press would open it again.
    back();
    EXPECT_FALSE(shownOn(example()));
    EXPECT_EQ(toggles(), QStringLiteral("1"));
}

TEST_F(Test4ScreenTest, RowsUnderTheExampleKeepTheirState)
{
    type(box(2, 1), QStringLiteral("5"));
    // Two presses open and close the example, so the rows are checked after having been covered
    // once.
    pressExampleLabel();
    pressExampleLabel();
    EXPECT_EQ(box(2, 1)->text(), QStringLiteral("5"));
    EXPECT_TRUE(ok(2)->isEnabled());
    press(ok(2));
    EXPECT_EQ(colour(mark(2)), kGreen);
    EXPECT_EQ(counter(), QStringLiteral(" 1"));
}

} // namespace
} // namespace numsys::testing
