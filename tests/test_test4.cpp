// "Тест N4", typed answers: the expected answers against the arithmetic of their questions,
// the exact comparison, and the screen: accepting, judging on the page the answered counter
// points at, revealing a right expected answer, the score, the page flow and the example.
#include <QLineEdit>
#include <QPixmap>
#include <functional>
#include <string>

#include "knowledge_tests/test4_answers.h"
#include "tests/test_screen_fixture.h"
#include "tests/utf8.h"

namespace numsys::testing {
namespace {

using test4::kExpectedAnswers;

// Builds the text form the expected answers use: decimal numbers with a comma and one blank
// between them and nothing after the last, so {6, 9} becomes "6, 9". An empty list gives an empty
// text.
std::u16string joined(const std::vector<int> &numbers)
{
    std::u16string text;
    for (int n : numbers) {
        // The text is still empty only at the first number, so the separator goes in front of the
        // later ones and no trailing comma has to be cut off.
        if (!text.empty())
            text += u", ";
        // std::to_string writes plain ASCII digits, so widening them one by one gives correct
        // UTF-16.
        for (char c : std::to_string(n))
            text += char16_t(c);
    }
    return text;
}

// Bases in which the number's last digit is the given one, ascending.
std::u16string basesEndingIn(int number, int digit)
{
    std::vector<int> bases;
    // The remainder is always smaller than the base, so bases up to the digit drop out by
    // themselves. For 40 ending in 4 the bases are the divisors of 36 above 4: 6, 9, 12, 18, 36.
    for (int b = 2; b <= number; ++b)
        if (number % b == digit)
            bases.push_back(b);
    return joined(bases);
}

// Numbers up to the bound whose base-p form ends in the two digits given.
std::u16string numbersEndingIn(int bound, int base, int tens, int units)
{
    std::vector<int> numbers;
    // The last two digits are the remainder by the squared base. Base 3 with digits 2 and 2 means
    // remainder 2 * 3 + 2 = 8 by 9, which up to 26 gives 8, 17, 26; the bound itself counts.
    for (int n = 0; n <= bound; ++n)
        if (n % (base * base) == tens * base + units)
            numbers.push_back(n);
    return joined(numbers);
}

// The base in which the digit string stands for the number.
std::u16string baseWriting(int number, const std::string &digits)
{
    // Tries every base up to the number and keeps those that both allow the digits and give the
    // value. If none does, the result is an empty text, which then differs from a written answer.
    std::vector<int> bases;
    for (int b = 2; b <= number; ++b) {
        long long value = 0;
        bool fits = true;
        for (char d : digits) {
            // A digit must be smaller than its base. Once one digit fails, the flag stays false
            // for the rest of the string, whatever value comes out.
            fits = fits && d - '0' < b;
            // The value is built from the left: "1004" in base 5 runs through 1, 5, 25 and ends at
            // 129.
            value = value * b + (d - '0');
        }
        // A string of several digits with a nonzero first one grows with the base, so at most one
        // base matches and the joined list is a single number: "100" is 25 in base 5 alone.
        if (fits && value == number)
            bases.push_back(b);
    }
    return joined(bases);
}

// Recomputes the whole answer table from the numbers in the questions, so a mistyped or swapped
// entry in the table is found without a second handwritten copy of the answers.
TEST(Test4Answers, EachExpectedAnswerIsWhatItsQuestionAsksFor)
{
    // Pages first, then rows, both from zero, in the order of the table under test. Page 2 row 1
    // works out as the divisors of 22 - 4 = 18 above 4, that is 6, 9, 18.
    const std::u16string byArithmetic[2][5] = {
        {basesEndingIn(40, 4), baseWriting(25, "100"), basesEndingIn(27, 3),
         numbersEndingIn(26, 3, 2, 2), numbersEndingIn(30, 4, 3, 1)},
        {basesEndingIn(22, 4), baseWriting(12, "110"), basesEndingIn(39, 3),
         basesEndingIn(29, 5), baseWriting(129, "1004")},
    };
    for (int page = 0; page < 2; ++page)
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(utf8(kExpectedAnswers[size_t(page)][size_t(row)]), utf8(byArithmetic[page][row]))
                << "page " << page + 1 << ", row " << row + 1;
}

TEST(Test4Answers, OnlyTheVeryTextExpectedIsRight)
{
    struct Case {
        std::u16string_view answer, expected;
        bool right;
    };
    // Each wrong case differs from its expected text in one respect: spacing, order, a full stop,
    // another spelling of the same number, or letter case. A comparison that trimmed, sorted or
    // parsed the answer would turn one of them right.
    const Case cases[] = {
        {u"6, 9, 12, 18, 36", u"6, 9, 12, 18, 36", true},
        {u"6,9,12,18,36", u"6, 9, 12, 18, 36", false},
        {u"6, 9, 12, 18, 36 ", u"6, 9, 12, 18, 36", false},
        {u" 6, 9, 12, 18, 36", u"6, 9, 12, 18, 36", false},
        {u"36, 18, 12, 9, 6", u"6, 9, 12, 18, 36", false},
        {u"6, 9, 12, 18, 36.", u"6, 9, 12, 18, 36", false},
        {u"5.0", u"5", false},
        {u"05", u"5", false},
        {u"пять", u"ПЯТЬ", false},
        {u" ", u"5", false},
        {u"5", u"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(test4::isRightAnswer(c.answer, c.expected), c.right)
            << "\"" << utf8(c.answer) << "\" for \"" << utf8(c.expected) << "\"";
}

TEST(Test4Answers, TheCounterPicksTheKeyPageAndTheToggleCountThePicture)
{
    // The count already includes the answer being judged, so the fifth answer still belongs to
    // page 1 and the sixth is the first of page 2.
    for (int answered = 1; answered <= 10; ++answered)
        EXPECT_EQ(test4::keyPage(answered), answered <= 5 ? 1 : 2) << answered;
    // The toggle count stands at 1 after a reset, so the first press makes it 2 and even counts
    // mean the example is visible.
    for (int toggles = 1; toggles <= 6; ++toggles)
        EXPECT_EQ(test4::exampleShown(toggles), toggles % 2 == 0) << toggles;
}

// Takes page 1 or 2 and row 1 to 5, the numbering used on the screen, and shifts both to the
// table's zero-based indexes. Nothing checks the range.
QString expected(int page, int row)
{
    return QString::fromStdU16String(std::u16string(kExpectedAnswers[size_t(page - 1)][size_t(row - 1)]));
}

// Adds the typed-answer helpers to the shared screen fixture. In a row, box 1 takes the learner's
// answer, box 2 holds the expected answer of page 1 and box 3 that of page 2.
class ShortAnswerTest : public TestScreenTest {
protected:
    ScreenId testId() const override { return ScreenId::Form9; }
    QWidget *example() { return child(test(), "Picture2"); }
    // A reset writes "1" without a blank, while a counted value has a blank in the place of the
    // sign, as in " 2". Comparing the text therefore also tells a reset from a count.
    QString toggles() { return test()->textOf(QStringLiteral("Text8")); }

    // Typing adds to what the box already holds, so the row's answer box should be empty before
    // this is called.
    void answer(int row, const QString &text)
    {
        type(box(row, 1), text);
        press(ok(row));
    }

    // What the window shows at a point of a control (in its own pixels).
    QWidget *shownAt(QWidget *control, QPoint local)
    {
        // childAt returns the topmost visible child at the point, or null if there is none, so the
        // result depends on stacking order as well as on geometry.
        return test()->childAt(control->mapTo(test(), local));
    }
    // A press where the learner sees the example label's uncovered right end.
    void pressExampleLabel()
    {
        Label *l = label("Label7");
        // The label covers x 640 to 688 and the example picture reaches x 664. Eight pixels from
        // the right end is x 681, which stays free while the example is shown, so the same press
        // can also hide it.
        const QPoint at(l->width() - 8, l->height() / 2);
        // QTest delivers the press straight to the label even if another widget lies over it. This
        // check makes sure that a real click would land there too.
        ASSERT_EQ(shownAt(l, at), l) << "the example label is covered there";
        QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Every row open with an empty answer box, no mark, no expected answer shown.
    void expectRowsOpen()
    {
        // Goes together with expectAnswersWritten: this one checks that the expected answers
        // cannot be seen, the other that they are already in their boxes.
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
    // The expected texts sit in the hidden boxes from the start, and revealing one changes its
    // visibility, not its text. Both pages are filled after a reset.
    void expectAnswersWritten()
    {
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(box(r, 2)->text(), expected(1, r)) << "row " << r;
            EXPECT_EQ(box(r, 3)->text(), expected(2, r)) << "row " << r;
        }
    }
};

TEST_F(ShortAnswerTest, OpensResetOnTheFirstPageWithContinueOffered)
{
    Screen *s = test();
    EXPECT_TRUE(s->isVisible());
    expectRowsOpen();
    expectAnswersWritten();
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(toggles(), QStringLiteral("1"));
    // Text6 is the answered counter and Text8 the toggle count. Both work as storage for the
    // program and must not be visible, unlike the score box.
    for (const char *hidden : {"Text6", "Text8", "Picture2"})
        EXPECT_FALSE(shownOn(child(s, hidden))) << hidden;
    EXPECT_TRUE(shownOn(label("Label7")));
    expectState(State::A);
}

TEST_F(ShortAnswerTest, ControlsStandWhereTheScreenPutsThem)
{
    Screen *s = test();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("учебное пособие") + QString(22, u' '));
    EXPECT_EQ(s->size(), QSize(738, 597));
    struct Place {
        const char *name;
        QRect rect;
    };
    // Label32 and Label6 lie almost on top of each other over Shape32, shifted by 8 pixels, so the
    // page flow has to keep at most one of them visible. Shape4 and Shape5 share the exact
    // rectangles of the labels they frame.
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
    // The pictures of page 2 lie exactly over those of page 1: pictures 1 and 6 both start at y 8,
    // pictures 2 and 7 at y 120.
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picture(i)->geometry(), QRect(64, 8 + 112 * ((i - 1) % 5), 561, 81));
        const QPixmap &p = child<PictureBox>(s, QStringLiteral("Picture1(%1)").arg(i).toUtf8().constData())->picture();
        // This is the size of the image itself, not of its control. An image that failed to load
        // has size 0 by 0 and is caught here.
        EXPECT_EQ(p.size(), QSize(580, 80)) << "question picture missing";
    }
    EXPECT_EQ(child<PictureBox>(s, "Picture2")->picture().size(), QSize(502, 444)) << "example picture missing";

    EXPECT_EQ(label("Label7")->text(), QStringLiteral("пример"));
    EXPECT_EQ(label("Label32")->text(), QStringLiteral("продолжить тестирование"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("закончить тестирование"));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(ok(r)->text(), QStringLiteral("ok"));
    // A property that is missing reads as 0, or as an invalid colour below, so these checks also
    // fail when the property was never set.
    EXPECT_EQ(child(s, "Shape31")->property("BorderWidth").toInt(), 1);
    EXPECT_EQ(child(s, "Shape3")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child(s, "Shape5")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child(s, "Shape5")->property("BorderColor").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(child(s, "Shape32")->property("BorderColor").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(label("Label32")->property("ForeColor").value<QColor>(), QColor(0, 0, 255));
    EXPECT_TRUE(label("Label7")->isTransparent());
    // The alignment value carries vertical flags too; the mask leaves the horizontal part for the
    // comparison.
    EXPECT_EQ(box(1, 2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box(4, 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(box(5, 3)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(child<QLineEdit>(s, "Text7")->font().bold());
    EXPECT_EQ(child<QLineEdit>(s, "Text7")->font().pointSizeF(), 18);
}

TEST_F(ShortAnswerTest, AnEmptyAnswerBoxMakesItsOkLabelDoNothing)
{
    // Another row holds a complete right answer, which shows that the ok label looks at the box of
    // its own row and that ignoring a press does not clear the others.
    type(box(4, 1), QStringLiteral("8, 17, 26"));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        press(ok(1), b);
        EXPECT_TRUE(ok(1)->isEnabled());
        EXPECT_FALSE(shownOn(mark(1)));
        EXPECT_EQ(counter(), QStringLiteral("0"));
    }
    EXPECT_EQ(box(4, 1)->text(), QStringLiteral("8, 17, 26")) << "nothing is emptied";
    // The earlier presses used the left and right buttons. This one uses the middle button on the
    // filled row, so a press counts whichever of the three is used.
    press(ok(4), Qt::MiddleButton);
    EXPECT_FALSE(ok(4)->isEnabled());
    EXPECT_EQ(colour(mark(4)), kGreen);
    EXPECT_EQ(counter(), QStringLiteral(" 1"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShortAnswerTest, JudgesTheTypedTextExactlyAndRevealsOnlyARightAnswer)
{
    struct Case {
        int row;
        const char *typed;
        bool right;
    };
    // Row 5 gets "6, 9, 18", the right answer to page 2 row 1, to show that an answer is compared
    // with its own row and page. A single blank is not an empty box: it is accepted and judged
    // wrong.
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
        // A wrong answer leaves the score text untouched, so it keeps the "0" of the reset. A
        // right one rewrites it with the leading blank.
        EXPECT_EQ(score(), c.right ? QStringLiteral(" 1") : QStringLiteral("0"));
        EXPECT_EQ(shownOn(box(c.row, 2)), c.right);
        EXPECT_EQ(box(c.row, 2)->text(), expected(1, c.row));
        EXPECT_FALSE(shownOn(box(c.row, 3)));
        EXPECT_EQ(box(c.row, 1)->text(), QString::fromUtf8(c.typed)) << "the answer stays";
        for (int other = 1; other <= 5; ++other) {
            if (other != c.row) {
                EXPECT_FALSE(shownOn(mark(other))) << "mark " << other;
            }
        }
        EXPECT_TRUE(messages.empty());
        // Several cases use the same row and expect the counter to end at 1, so the next one needs
        // a freshly built screen.
        nav().destroyAll();
    }
}

TEST_F(ShortAnswerTest, AnAnsweredRowIgnoresItsOkLabel)
{
    // The first answer is wrong on purpose: if the row were judged again with the right "5", the
    // mark would turn green and the score would rise.
    answer(2, QStringLiteral("7"));
    // Without clearing, the new digit would be added to the old one and the box would hold "75",
    // which proves nothing.
    box(2, 1)->clear();
    type(box(2, 1), QStringLiteral("5"));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        press(ok(2), b);
    EXPECT_EQ(counter(), QStringLiteral(" 1"));
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(colour(mark(2)), kRed);
}

TEST_F(ShortAnswerTest, TenRightAnswersScoreTenAcrossBothPages)
{
    for (int row = 1; row <= 5; ++row)
        answer(row, expected(1, row));
    EXPECT_EQ(score(), QStringLiteral(" 5"));
    // Five answers bring the counter to 5, so the sixth answer is judged against page 2.
    pressLabel("Label32");
    for (int row = 1; row <= 5; ++row) {
        answer(row, expected(2, row));
        EXPECT_EQ(colour(mark(row)), kGreen) << row;
        EXPECT_TRUE(shownOn(box(row, 3))) << row;
        EXPECT_EQ(box(row, 3)->text(), expected(2, row));
    }
    EXPECT_EQ(score(), QStringLiteral(" 10"));
    EXPECT_EQ(counter(), QStringLiteral(" 10"));
}

TEST_F(ShortAnswerTest, ContinueSetsTheCounterToFiveAndJudgesOnPageTwo)
{
    // Three rows are answered and two left open, so the counter stands at 3. Continue must raise
    // it to 5; from 3 the next answer would be the fourth and be judged against page 1.
    answer(1, expected(1, 1));
    answer(3, QStringLiteral("x"));
    answer(5, expected(1, 5));
    pressLabel("Label32");
    expectRowsOpen();
    EXPECT_EQ(counter(), QStringLiteral(" 5"));
    // Rows 1 and 5 were right and row 3 wrong. The score carries over the page change although the
    // rows are reopened.
    EXPECT_EQ(score(), QStringLiteral(" 2"));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(box(r, 2)->text(), QString()) << "the first page's answers are gone";
        EXPECT_EQ(box(r, 3)->text(), expected(2, r));
    }
    // Row 2 expects "5" on page 1 and "3" on page 2, so the old answer can show which page is
    // used.
    answer(2, expected(1, 2));
    EXPECT_EQ(counter(), QStringLiteral(" 6"));
    EXPECT_EQ(colour(mark(2)), kRed) << "the page-1 answer is wrong on page 2";
    answer(3, expected(2, 3));
    EXPECT_EQ(colour(mark(3)), kGreen);
    EXPECT_TRUE(shownOn(box(3, 3)));
    EXPECT_FALSE(shownOn(box(3, 2)));
    for (int other : {1, 4, 5})
        EXPECT_FALSE(shownOn(mark(other))) << other;
    EXPECT_EQ(score(), QStringLiteral(" 3"));
}

TEST_F(ShortAnswerTest, TheKeyPageFollowsTheCounterNotThePicturesShown)
{
    struct Case {
        const char *counterBefore;
        int page; // whose expected answer row 2 gets
        bool right;
    };
    // The counter rises before the page is chosen: " 4" becomes 5 and selects page 1, " 5" becomes
    // 6 and selects page 2.
    const Case cases[] = {
        {"0", 1, true}, {" 4", 1, true}, {" 4", 2, false}, {" 5", 2, true}, {" 5", 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.counterBefore << " / page " << c.page);
        // Writing the counter directly leaves the first page's pictures in place, so the counter
        // and the visible page disagree, which normal use of the labels would not produce.
        test()->setTextOf(QStringLiteral("Text6"), QString::fromUtf8(c.counterBefore));
        answer(2, expected(c.page, 2));
        EXPECT_EQ(colour(mark(2)), c.right ? kGreen : kRed);
        // Page 1 is revealed in box 2 and page 2 in box 3, hence the page number plus one.
        EXPECT_EQ(shownOn(box(2, c.page + 1)), c.right);
        EXPECT_EQ(shownPage(), 1);
        nav().destroyAll();
    }
}

TEST_F(ShortAnswerTest, AScoreTypedByTheLearnerIsReadAtTheNextRightAnswer)
{
    struct Case {
        const char *typed;
        const char *after;
    };
    // The leading number is read and the rest ignored, so "16 apples" gives 17 and "abc" counts as
    // 0. A negative result has its minus where others have the blank. Adding 1 to 1.5E308 is lost
    // in double precision, so only the spelling changes.
    const Case cases[] = {
        {"7", " 8"}, {"abc", " 1"}, {"", " 1"}, {"16 apples", " 17"}, {"-3", "-2"},
        {"1.5E308", " 1.5E+308"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        retypeScore(QString::fromUtf8(c.typed));
        // The wrong answer comes first, while the typed score is still as the learner left it;
        // after the right answer the original text would be gone.
        answer(4, QStringLiteral("8"));
        EXPECT_EQ(score(), QString::fromUtf8(c.typed)) << "a wrong answer does not read the score";
        answer(2, expected(1, 2));
        EXPECT_EQ(score(), QString::fromUtf8(c.after));
        EXPECT_TRUE(messages.empty());
        nav().destroyAll();
    }
}

TEST_F(ShortAnswerTest, AScoreBeyondTheDoubleRangeIsRefusedAndTheRowStaysOpen)
{
    for (const char *typed : {"1E400", "-2e999"}) {
        SCOPED_TRACE(typed);
        // The message list outlives the screens, so without clearing it the second round would
        // start with the first round's message and the count of one would fail.
        messages.clear();
        retypeScore(QString::fromUtf8(typed));
        answer(3, expected(1, 3));
        // An assertion that stops the test, because the lines below read the first element.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, dialogs::Kind::InputError);
        EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка ввода!"));
        EXPECT_EQ(messages[0].text,
                  QStringLiteral("В поле счёта должно быть число, не превышающее по модулю примерно 1,8·10^308."));
        EXPECT_TRUE(ok(3)->isEnabled());
        EXPECT_FALSE(shownOn(mark(3)));
        EXPECT_FALSE(shownOn(box(3, 2)));
        // The refusal leaves no half-finished answer: the counter has not moved, and the row can
        // be pressed again with the text it holds.
        EXPECT_EQ(counter(), QStringLiteral("0"));
        EXPECT_EQ(box(3, 1)->text(), expected(1, 3)) << "kept for a second try";
        EXPECT_EQ(score(), QString::fromUtf8(typed)) << "left for the learner to correct";

        answer(1, QStringLiteral("6"));
        EXPECT_EQ(colour(mark(1)), kRed) << "a wrong answer does not read the score";
        EXPECT_EQ(messages.size(), 1u);
        retypeScore(QStringLiteral("4"));
        // Nothing is typed again; the kept answer is judged as soon as the score box can be read.
        press(ok(3));
        EXPECT_EQ(score(), QStringLiteral(" 5"));
        EXPECT_EQ(colour(mark(3)), kGreen);
        // Rows 1 and 3 make two. The refused attempt was not counted.
        EXPECT_EQ(counter(), QStringLiteral(" 2"));
        nav().destroyAll();
    }
}

TEST_F(ShortAnswerTest, FinishPutsTheFirstPageBackForANewAttempt)
{
    answer(1, expected(1, 1));
    pressLabel("Label32");
    answer(2, expected(2, 2));
    answer(4, QStringLiteral("x"));
    pressLabel("Label6");
    expectState(State::C);
    expectRowsOpen();
    expectAnswersWritten();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_TRUE(test()->isVisible()) << "the test stays open behind the lesson";
    EXPECT_TRUE(shown(ScreenId::Form2));
    EXPECT_TRUE(messages.empty());

    // This works only if Finish put the counter back to 0. From a count of 5 or more the same text
    // would be compared with "6, 9, 18" of page 2 and be marked wrong.
    answer(1, expected(1, 1));
    EXPECT_EQ(colour(mark(1)), kGreen) << "the first page's answers count again";
    EXPECT_TRUE(shownOn(box(1, 2)));
    EXPECT_EQ(score(), QStringLiteral(" 1"));
}

TEST_F(ShortAnswerTest, ReturnHidesTheTestShowsTheContentsAndResetsTheTest)
{
    answer(1, expected(1, 1));
    answer(3, QStringLiteral("x"));
    // Leaves the toggle count at 2 with the example open, so the reset has something to undo.
    pressExampleLabel();
    back();
    EXPECT_FALSE(test()->isVisible());
    EXPECT_TRUE(shown(ScreenId::Form10));
    expectRowsOpen();
    expectAnswersWritten();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    // The count and the picture must be reset together: with the count left at 2, the next press
    // would make it 3 and keep the example hidden.
    EXPECT_EQ(toggles(), QStringLiteral("1"));
    EXPECT_FALSE(shownOn(example()));
    expectState(State::A);
    open(ScreenId::Form9);
    answer(1, expected(1, 1));
    EXPECT_EQ(colour(mark(1)), kGreen);
}

TEST_F(ShortAnswerTest, PageFlowRunsThroughStatesAToD)
{
    // Return without having continued keeps the first state, so Continue is offered again when the
    // test is reopened.
    back(); // A -> A
    open(ScreenId::Form9);
    expectState(State::A);

    pressLabel("Label32"); // A -> B
    expectState(State::B);
    pressLabel("Label6"); // B -> C
    expectState(State::C);
    click(child<QAbstractButton>(screen(ScreenId::Form2), "Command1"));
    EXPECT_FALSE(shown(ScreenId::Form2));
    EXPECT_TRUE(test()->isVisible()) << "the lesson's return hides only the lesson";
    // Finish can be pressed again after the lesson was closed; it shows the lesson once more and
    // does not change the state.
    pressLabel("Label6"); // C -> C
    expectState(State::C);
    EXPECT_TRUE(shown(ScreenId::Form2));

    // Once Return has been pressed after Finish, the last state is kept: reopening and returning
    // again does not lead back to the start.
    back(); // C -> D
    EXPECT_FALSE(test()->isVisible());
    open(ScreenId::Form9);
    expectState(State::D);
    back(); // D -> D
    open(ScreenId::Form9);
    expectState(State::D);
    expectRowsOpen();
}

TEST_F(ShortAnswerTest, ReturnFromPageTwoLeavesNeitherLabelAndJudgesOnPageOne)
{
    pressLabel("Label32");
    // Moves the counter to 6, so the right page 1 answer further down can count only after the
    // counter was reset.
    answer(3, expected(2, 3));
    back(); // B -> D
    open(ScreenId::Form9);
    expectState(State::D);
    expectRowsOpen();
    expectAnswersWritten();
    EXPECT_EQ(score(), QStringLiteral("0"));
    answer(3, expected(1, 3));
    EXPECT_EQ(colour(mark(3)), kGreen);
}

TEST_F(ShortAnswerTest, TheExampleLabelTogglesTheWorkedSolutionOverTheRows)
{
    pressExampleLabel();
    EXPECT_EQ(toggles(), QStringLiteral(" 2"));
    EXPECT_TRUE(shownOn(example()));

    // Over the rows, their ok labels and the left of the score box; not over the marks,
    // the right end of the example label, the continue label and the return button.
    struct Spot {
        const char *control;
        // The point is worked out from the widget when the spot is checked, because a middle or a
        // right edge depends on the control's size.
        std::function<QPoint(QWidget *)> at;
        bool covered;
    };
    const auto middle = [](QWidget *w) { return w->rect().center(); };
    // The example covers x 56 to 664 and y 24 to 552. The score box starts at x 648, so its local
    // column 4 is under the picture and column 33 at x 681 is free. The marks end left of x 56,
    // and the bottom controls without cover lie below or left of it.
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
        EXPECT_EQ(shownAt(w, s.at(w)) == example(), s.covered) << s.control;
    }

    pressLabel("Label32");
    EXPECT_TRUE(shownOn(example())) << "continue leaves it";
    // Continue did not touch the count of 2, so this press makes it 3 and hides the example.
    pressExampleLabel();
    EXPECT_EQ(toggles(), QStringLiteral(" 3"));
    EXPECT_FALSE(shownOn(example()));
    pressExampleLabel();
    pressLabel("Label6");
    EXPECT_TRUE(shownOn(example())) << "finish leaves it";
    EXPECT_EQ(toggles(), QStringLiteral(" 4"));
    back();
    EXPECT_FALSE(shownOn(example()));
    EXPECT_EQ(toggles(), QStringLiteral("1"));
}

TEST_F(ShortAnswerTest, RowsUnderTheExampleKeepTheirState)
{
    type(box(2, 1), QStringLiteral("5"));
    // The first press covers the rows, the second uncovers them. The answer typed before must
    // still be there and the row still open.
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
