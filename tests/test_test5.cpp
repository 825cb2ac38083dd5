// "Тест N5": one page of five colour-code questions on the multiple-choice engine, the help
// button with its hidden toggle counter and the hint picture, the return to the contents.
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <utility>
#include <vector>

#include "app/twips.h"
#include "knowledge_tests/test5_layout.h"
#include "knowledge_tests/test5_screen.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

// The answer key of "Тест N5", rows 1 to 5.
constexpr int kKey[5] = {2, 1, 1, 2, 4};
const char *const kOkLabels[5] = {"Label31", "Label2", "Label3", "Label4", "Label5"};

const QColor kRed{250, 0, 0};
const QColor kGreen{0, 250, 0};

// Gives a std::string, which gtest prints as readable text and which can lend its characters to
// lookups that take a C string.
std::string name(const QString &text) { return text.toStdString(); }

TEST(HelpPress, CountsUpAndShowsTheHintWhileTheCountIsOdd)
{
    struct Case {
        const char *before;
        const char *after;
        bool shown;
    };
    // Empty or unreadable text counts as 0. A result of zero or more gets a leading blank, a
    // negative one its minus. The hint is shown for 1, 3 and 17-like odd counts, but -1 and 2.5 do
    // not show it.
    const Case cases[] = {
        {"0", " 1", true},    {" 1", " 2", false}, {" 2", " 3", true},
        {" 99", " 100", false}, {"", " 1", true},  {"abc", " 1", true},
        {"-1", " 0", false},  {"-2", "-1", false}, {"1.5", " 2.5", false},
        // Only the program writes the counter; a reading beyond the double range starts over.
        {"1E400", " 1", true}, {"-1e999", " 1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        // The press is worked out from the counter text alone and returns the new text with the
        // visibility, so the rule can be tested without a screen.
        const test5::HelpPress p = test5::pressHelp(QString::fromUtf8(c.before));
        EXPECT_EQ(name(p.counter), c.after);
        EXPECT_EQ(p.hintShown, c.shown);
    }
}

// Adds the help button, the hint and one check of the reset state to the shared fixture. This test
// has a single page, and its rows have four boxes, one for each option.
class Test5 : public TestScreenTest {
protected:
    ScreenId testId() const override { return ScreenId::Form14; }
    QWidget *hint() { return control(QStringLiteral("Picture2")); }
    QString text(const char *box) { return test()->textOf(QString::fromLatin1(box)); }

    void help() { click(control<QAbstractButton>(QStringLiteral("Command2"))); }

    // The state every test reset leaves: rows open and empty, counters "0", hint hidden.
    void expectReset()
    {
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(ok(r)->isEnabled());
            EXPECT_FALSE(shownOn(mark(r)));
            EXPECT_TRUE(shownOn(picture(r)));
            // Unlike the typed-answer test, no box holds an expected answer, so all four must be
            // empty.
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(box(r, k)->text(), QString());
        }
        // Text6 counts the answers, Text7 is the score and Text8 counts the presses of the help
        // button. Here the last one starts at 0, so the first press makes it odd and shows the
        // hint.
        EXPECT_EQ(text("Text6"), QStringLiteral("0"));
        EXPECT_EQ(text("Text7"), QStringLiteral("0"));
        EXPECT_EQ(text("Text8"), QStringLiteral("0"));
        EXPECT_FALSE(shownOn(hint()));
    }
};

TEST_F(Test5, OpensResetWithOnePageAndNoPageOrInstructionLabels)
{
    Screen *s = test();
    EXPECT_TRUE(s->isVisible());
    expectReset();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("учебное пособие") + QString(55, u' ') + QStringLiteral("Квилдов К. К."));
    EXPECT_EQ(s->palette().color(QPalette::Window), QColor(255, 192, 128));
    // isHidden asks whether the control itself was hidden, regardless of the window around it.
    for (const char *hidden : {"Text6", "Text8"})
        EXPECT_TRUE(child(s, hidden)->isHidden()) << hidden;
    // These belong to tests with page changes or instructions. The lookup returns null for a name
    // the screen does not have; Picture1(6) would be the first picture of a second page.
    for (const char *absent : {"Label32", "Shape32", "Label6", "Label7", "Picture1(6)"})
        EXPECT_EQ(s->control(QString::fromLatin1(absent)), nullptr) << absent;
}

TEST_F(Test5, ControlsStandWhereTheScreenPutsThem)
{
    Screen *s = test();
    EXPECT_EQ(s->size(), QSize(723, 587));
    struct Place {
        const char *control;
        QRect rect;
    };
    // The rows are 112 pixels apart, but pictures 4 and 5 are narrower and the fifth is taller.
    // The hint reaches down to y 112, over the first picture and the upper part of its boxes,
    // which start at y 96.
    const Place places[] = {
        {"Picture1(1)", {48, 8, 593, 81}},     {"Picture1(3)", {48, 232, 593, 81}},
        {"Picture1(4)", {48, 344, 585, 81}},   {"Picture1(5)", {48, 456, 585, 89}},
        {"Text1(1)", {104, 96, 23, 20}},       {"Text1(4)", {472, 96, 17, 19}},
        {"Text2(4)", {480, 208, 20, 18}},      {"Text3(2)", {224, 320, 21, 19}},
        {"Text5(1)", {104, 560, 25, 19}},      {"Text5(4)", {464, 560, 23, 19}},
        {"Label31", {552, 96, 17, 17}},        {"Label2", {552, 208, 17, 17}},
        {"Label3", {544, 320, 17, 17}},        {"Shape4", {544, 560, 17, 17}},
        {"Label1(1)", {8, 40, 33, 41}},        {"Label1(5)", {8, 472, 33, 41}},
        {"Text6", {640, 440, 25, 25}},         {"Text7", {0, 208, 29, 37}},
        {"Text8", {640, 392, 25, 25}},         {"Picture2", {16, 0, 657, 113}},
        {"Command2", {584, 552, 81, 25}},      {"Command1", {0, 552, 33, 29}},
    };
    for (const Place &p : places)
        EXPECT_EQ(child(s, p.control)->geometry(), p.rect) << p.control;
    EXPECT_EQ(child(s, "Shape31")->property("BorderWidth").toInt(), 1);
    EXPECT_EQ(child(s, "Shape1")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child<Label>(s, "Label31")->text(), QStringLiteral("ok"));
}

TEST_F(Test5, EveryPictureIsLoadedAtItsSize)
{
    Screen *s = test();
    // The images differ in width but share the height of 80, and they are smaller than their
    // controls.
    const int widths[5] = {537, 550, 535, 532, 570};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(child<PictureBox>(s, name(QStringLiteral("Picture1(%1)").arg(i)).c_str())->picture().size(),
                  QSize(widths[i - 1], 80))
            << i;
    EXPECT_EQ(child<PictureBox>(s, "Picture2")->picture().size(), QSize(609, 92));
    EXPECT_EQ(child<PictureButton>(s, "Command2")->upPicture().size(), QSize(73, 26));
    EXPECT_EQ(child<PictureButton>(s, "Command1")->upPicture().size(), QSize(30, 30));
}

TEST_F(Test5, JudgesEveryOptionOfEveryRowAgainstTheKey)
{
    // One round answers all five rows with the same option. The key holds 1 twice, 2 twice, 4 once
    // and 3 never, so the rounds score 2, 2, 0 and 1.
    for (int option = 1; option <= 4; ++option) {
        SCOPED_TRACE(option);
        int right = 0;
        for (int row = 1; row <= 5; ++row) {
            answer(row, option);
            const bool isKey = kKey[row - 1] == option;
            // Adds 1 when the option is the key and 0 otherwise.
            right += isKey;
            EXPECT_FALSE(ok(row)->isEnabled());
            EXPECT_TRUE(shownOn(mark(row)));
            EXPECT_EQ(colour(mark(row)), isKey ? kGreen : kRed) << "row " << row;
        }
        EXPECT_EQ(text("Text6"), QStringLiteral(" 5"));
        // With option 3 no answer is right, the score is never rewritten, and it keeps the "0"
        // without a blank.
        EXPECT_EQ(text("Text7"), right ? QStringLiteral(" %1").arg(right) : QStringLiteral("0"));
        nav().destroyAll();
    }
}

TEST_F(Test5, AllKeyedAnswersScoreFiveAndCloseEveryRow)
{
    // Row 3 is answered with a blank: what matters is which box is filled, not what is written in
    // it.
    for (int row = 1; row <= 5; ++row)
        answer(row, kKey[row - 1], row == 3 ? QStringLiteral(" ") : QStringLiteral("x"));
    EXPECT_EQ(text("Text7"), QStringLiteral(" 5"));
    for (int row = 1; row <= 5; ++row) {
        const QString before = box(row, 1)->text();
        // In rows 2 and 3 box 1 is the answered one and the letter is added to its text; in the
        // others it fills a second box. An open row would be emptied for that, an answered one is
        // left alone.
        type(box(row, 1), QStringLiteral("y"));
        press(ok(row), Qt::RightButton);
        EXPECT_FALSE(ok(row)->isEnabled());
        EXPECT_EQ(box(row, 1)->text(), before + QStringLiteral("y")) << "two boxes now, yet nothing is emptied";
    }
    EXPECT_EQ(text("Text6"), QStringLiteral(" 5")) << "answered rows ignore their ok labels";
    EXPECT_EQ(text("Text7"), QStringLiteral(" 5"));
}

struct FillCase {
    const char *what;
    // Boxes not listed stay empty. The option counts from 1, like the box numbers on the screen.
    std::vector<std::pair<int, QString>> fills; // option, text
    bool accepted;
};

TEST_F(Test5, AcceptsARowOnlyWhenExactlyOneBoxIsFilled)
{
    const FillCase cases[] = {
        {"nothing", {}, false},
        {"a single blank", {{3, " "}}, true},
        {"two boxes", {{1, "x"}, {4, " "}}, false},
        {"all four", {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}, false},
    };
    for (const FillCase &c : cases) {
        // Every row has its own ok label, so each filling is tried on all five, with a fresh
        // screen every time.
        for (int row = 1; row <= 5; ++row) {
            SCOPED_TRACE(::testing::Message() << c.what << ", row " << row);
            for (const auto &[option, typed] : c.fills)
                type(box(row, option), typed);
            press(ok(row), Qt::MiddleButton);
            EXPECT_EQ(ok(row)->isEnabled(), !c.accepted);
            EXPECT_EQ(shownOn(mark(row)), c.accepted);
            EXPECT_EQ(text("Text6"), c.accepted ? QStringLiteral(" 1") : QStringLiteral("0"));
            for (int k = 1; k <= 4; ++k) {
                // The expected content of one box. An accepted row keeps what was typed, a refused
                // one loses everything: with "x" in box 1 and a blank in box 4, both are empty
                // afterwards.
                QString kept;
                for (const auto &[option, typed] : c.fills)
                    if (c.accepted && option == k)
                        kept = typed;
                EXPECT_EQ(box(row, k)->text(), kept) << "box " << k;
            }
            nav().destroyAll();
        }
    }
    // A refused row is emptied without any message to the learner.
    EXPECT_TRUE(messages.empty());
}

TEST_F(Test5, TheScoreBoxIsReadAtTheNextRightAnswer)
{
    struct Case {
        const char *typed;
        const char *after;
    };
    // Reading stops at the first character that does not belong to the number, so "2,5" is read as
    // 2 and becomes 3: the comma is not a decimal sign.
    const Case cases[] = {{"3", " 4"}, {"abc", " 1"}, {"2,5", " 3"}, {"-7", "-6"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        retypeScore(QString::fromUtf8(c.typed));
        // Option 3 is wrong in row 2, so the typed score must survive it. Row 1 with option 2 is
        // right and reads the box.
        answer(2, 3);
        EXPECT_EQ(text("Text7"), QString::fromUtf8(c.typed)) << "a wrong answer leaves it";
        answer(1, 2);
        EXPECT_EQ(text("Text7"), QString::fromUtf8(c.after));
        nav().destroyAll();
    }
    EXPECT_TRUE(messages.empty());

    retypeScore(QStringLiteral("1E400"));
    // The answer has to be the right one, because a wrong answer would not read the score and no
    // message would appear.
    answer(4, 2);
    ASSERT_EQ(messages.size(), 1u) << "a score beyond the double range is refused";
    EXPECT_EQ(messages[0].kind, dialogs::Kind::InputError);
    EXPECT_TRUE(ok(4)->isEnabled());
    EXPECT_EQ(box(4, 2)->text(), QStringLiteral("x")) << "the answer is kept";
    EXPECT_EQ(text("Text6"), QStringLiteral("0"));
}

TEST_F(Test5, OnlyAnAnswerBeforeTheSixthIsJudgedAgainstTheKey)
{
    struct Case {
        const char *counterBefore;
        const char *after;
        bool right;
    };
    // The counter rises first, and up to 5 the key applies. From " 5" it becomes 6, past the last
    // question, and the keyed option 4 is marked wrong. Unreadable text starts again from 0.
    const Case cases[] = {{"0", " 1", true}, {" 4", " 5", true}, {" 5", " 6", false}, {"x", " 1", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.counterBefore);
        // With five rows on a single page the counter cannot pass 5 by answering, so the value is
        // written into the box directly.
        test()->setTextOf(QStringLiteral("Text6"), QString::fromUtf8(c.counterBefore));
        answer(5, 4);
        EXPECT_EQ(text("Text6"), QString::fromUtf8(c.after));
        EXPECT_EQ(colour(mark(5)), c.right ? kGreen : kRed);
        EXPECT_EQ(text("Text7"), c.right ? QStringLiteral(" 1") : QStringLiteral("0"));
        nav().destroyAll();
    }
}

TEST_F(Test5, TheHelpButtonSwitchesTheHintOnEveryPress)
{
    Screen *s = test();
    // Gives the first row a red mark and the counter a value, so the presses below could be seen
    // to disturb them.
    answer(1, 1);
    const char *const counts[] = {" 1", " 2", " 3", " 4"};
    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE(press);
        help();
        EXPECT_EQ(text("Text8"), QString::fromLatin1(counts[press - 1]));
        // The count starts at 0, so the first and third press show the hint and the second and
        // fourth hide it.
        EXPECT_EQ(shownOn(hint()), press % 2 == 1);
        EXPECT_TRUE(child(s, "Text8")->isHidden());
    }
    EXPECT_EQ(colour(mark(1)), kRed) << "the rows are not touched";
    EXPECT_FALSE(ok(1)->isEnabled());
    EXPECT_EQ(text("Text6"), QStringLiteral(" 1"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Test5, TheHintStandsInFrontOfTheFirstQuestionAndItsBoxes)
{
    Screen *s = test();
    QWidget *box1 = box(1, 2);
    // Two pixels below the box's upper edge, which is within the hint's reach but still inside the
    // box.
    const QPoint upperPartOfBox = box1->geometry().topLeft() + QPoint(3, 2);
    const QPoint inFirstPicture = picture(1)->geometry().center();
    // Checked before the hint is opened, so that the later difference can come only from the hint.
    EXPECT_EQ(s->childAt(upperPartOfBox), box1);
    help();
    EXPECT_EQ(s->childAt(upperPartOfBox), hint());
    EXPECT_EQ(s->childAt(inFirstPicture), hint());
    // Close to the box's lower edge and below the hint's last row at y 112, so this part can still
    // be clicked while the hint is open.
    EXPECT_EQ(s->childAt(box1->geometry().bottomLeft() + QPoint(3, -1)), box1) << "only the upper part is covered";
    help();
    EXPECT_EQ(s->childAt(inFirstPicture), picture(1));
}

// Records, in order, the contents screen being shown and the test being hidden.
class NavigationLog : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the events of all objects in the application. The type check makes the
        // cast valid, and the window check drops the show and hide events that child controls
        // receive along with their window.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            if (event->type() == QEvent::Show)
                steps.push_back("show " + watched->objectName().toStdString());
            else if (event->type() == QEvent::Hide)
                steps.push_back("hide " + watched->objectName().toStdString());
        }
        // False lets the event go on to its receiver; true would swallow it and the screens would
        // not react.
        return false;
    }
    std::vector<std::string> steps;
};

TEST_F(Test5, ReturnShowsTheContentsThenHidesTheTestAndResetsIt)
{
    // The test is left untidy on purpose: two answered rows, a typed score, the hint open and text
    // in a row without an answer, so the reset has all of it to clear.
    answer(1, 2);
    answer(3, 4);
    retypeScore(QStringLiteral("9"));
    help();
    type(box(5, 1), QStringLiteral("z"));

    NavigationLog log;
    // Installed just around the return, so opening the test is not recorded and the list holds
    // nothing but the steps of the return.
    qApp->installEventFilter(&log);
    back();
    qApp->removeEventFilter(&log);
    // The order matters: with the contents shown first, there is no moment without a window on the
    // screen.
    EXPECT_EQ(log.steps, (std::vector<std::string>{"show Form10", "hide Form14"}));
    EXPECT_TRUE(shown(ScreenId::Form10));
    EXPECT_FALSE(test()->isVisible());
    expectReset();

    open(ScreenId::Form14);
    expectReset();
    help();
    // The hint and its counter were reset together. A counter left at 1 would become 2, and this
    // press would leave the hint hidden.
    EXPECT_TRUE(shownOn(hint())) << "the first press after a return shows the hint";
    answer(1, 2);
    EXPECT_EQ(text("Text7"), QStringLiteral(" 1")) << "a row answered before scores again";
    EXPECT_EQ(colour(mark(1)), kGreen);
}

// The pictures as drawn: a white ground with dark text on the three question lines and on
// the options line, each option starting right above its answer box.
bool darkIn(const QImage &image, const QRect &area)
{
    // The area is cut to the image, so no pixel outside is asked for. An area wholly outside
    // leaves nothing to scan and the answer is false.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110)
                return true;
    return false;
}

bool whiteIn(const QImage &image, const QRect &area)
{
    // Not the opposite of darkIn: a grey from 110 to 234 is neither dark nor white, so soft letter
    // edges fail here without counting as text. An empty area counts as white.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                return false;
    return true;
}

TEST(Test5Pictures, QuestionsHaveThreeLinesAndEachOptionAboveItsBox)
{
    for (int q = 1; q <= 5; ++q) {
        SCOPED_TRACE(q);
        const QuestionPicturePlace &place = test5::kPictures[size_t(q - 1)];
        const QImage image(QStringLiteral(":/assets/") + QString::fromLatin1(place.asset));
        // Stops the test on a wrong or missing image, because the row and column checks below make
        // sense only at this size.
        ASSERT_EQ(image.size(), QSize(test5::kPictureWidths[size_t(q - 1)], 80));
        // Text rows: the bands of the three lines, the gap, then the options.
        int bands = 0;
        bool inBand = false;
        int lastInk = 0;
        std::vector<std::pair<int, int>> bandRows; // first and last row of each band
        for (int y = 0; y < image.height(); ++y) {
            // A row of pixels has ink if one dark pixel is found anywhere across it. Runs of such
            // rows form the text bands.
            const bool ink = darkIn(image, QRect(0, y, image.width(), 1));
            // Ink after a row without ink starts a new band; its last row is moved down as long as
            // the ink goes on.
            if (ink && !inBand) {
                ++bands;
                bandRows.push_back({y, y});
            }
            if (ink) {
                lastInk = y;
                // There is an entry to update, since the first inked row has just added one.
                bandRows.back().second = y;
            }
            inBand = ink;
        }
        // A band ends at the first row without dark pixels, so the count is 4 only if the lines
        // are clearly apart from each other.
        EXPECT_EQ(bands, 4) << "three question lines and one options line";
        // The second line ("кавычках ... 24-битной") has no quotation marks of its own: its
        // first and last marks are letters, which reach down into the lower half of the line,
        // where a quotation mark never does.
        if (bandRows.size() >= 2) {
            // The check of the band count does not stop the test, so the second band is read only
            // if it was found.
            const auto [top, bottom] = bandRows[1];
            const QRect line(0, top, image.width(), bottom - top + 1);
            // -1 means no ink seen yet. The scan keeps the first inked column and overwrites the
            // last one up to the right end.
            int first = -1, last = -1;
            for (int x = 0; x < image.width(); ++x)
                if (darkIn(image, QRect(x, top, 1, line.height()))) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            // A band from row 20 to 33 would be 14 rows high, and its lower half would start at
            // row 27.
            const int lowerHalf = top + line.height() / 2;
            // Two columns are searched, because the outermost one may hold just the tip of a
            // curved letter.
            EXPECT_TRUE(darkIn(image, QRect(first, lowerHalf, 2, bottom - lowerHalf + 1)))
                << "the second line begins with a letter";
            EXPECT_TRUE(darkIn(image, QRect(last - 1, lowerHalf, 2, bottom - lowerHalf + 1)))
                << "the second line ends with a letter";
        }
        // Keeps the two lowest pixel rows, 78 and 79, without dark text.
        EXPECT_LT(lastInk, 78);
        EXPECT_TRUE(whiteIn(image, QRect(image.width() - 3, 0, 3, 80))) << "the text stays inside";
        // The layout is stored in twips and the image in pixels. The image is taken to start one
        // pixel inside its control, hence the added 1.
        const int pictureLeft = px(place.box.left) + 1;
        for (int k = 1; k <= 4; ++k) {
            // Turns the box's place on the screen into a column of the image. In row 1 the picture
            // stands at 48 and box 1 at 104, so the option should start at column 104 - 49 = 55.
            const int boxLeft = px(test5::kRows[size_t(q - 1)].boxes[size_t(k - 1)].left) - pictureLeft;
            EXPECT_TRUE(darkIn(image, QRect(boxLeft, 56, 6, 24))) << "option " << k << " starts above its box";
            // For a box at column 55 this looks at columns 49 to 53. Column 54 is left out, so a
            // soft edge of the option's first letter does not fail the check.
            EXPECT_TRUE(whiteIn(image, QRect(boxLeft - 6, 56, 5, 24))) << "nothing just before option " << k;
        }
    }
}

TEST(Test5Pictures, HintAndHelpPicturesHaveTheirSizesAndText)
{
    const QImage hint(QStringLiteral(":/assets/test5_hint.jpg"));
    ASSERT_EQ(hint.size(), QSize(609, 92));
    // The height of 92 is halved, and each half must contain text, so a hint with a missing line
    // is noticed.
    EXPECT_TRUE(darkIn(hint, QRect(0, 0, 609, 46))) << "first line";
    EXPECT_TRUE(darkIn(hint, QRect(0, 46, 609, 46))) << "second line";
    EXPECT_TRUE(whiteIn(hint, QRect(0, 0, 609, 3)));
    // The last five columns stay white, which shows that the text is not cut off at the right.
    EXPECT_TRUE(whiteIn(hint, QRect(604, 0, 5, 92)));

    const QImage help(QStringLiteral(":/assets/test5_help.jpg"));
    ASSERT_EQ(help.size(), QSize(73, 26));
    // Looks in the middle of the button picture only, where its text must be; the strips below
    // check that the edges are free.
    EXPECT_TRUE(darkIn(help, QRect(20, 8, 33, 10)));
    // The button shows the picture inside its edge, cutting a pixel or two above and below.
    EXPECT_TRUE(whiteIn(help, QRect(0, 0, 73, 3)));
    EXPECT_TRUE(whiteIn(help, QRect(0, 24, 73, 2)));
    EXPECT_TRUE(whiteIn(help, QRect(0, 0, 3, 26)));
}

} // namespace
} // namespace numsys::testing
