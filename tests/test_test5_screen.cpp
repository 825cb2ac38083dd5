// "Тест N5" on its screen: one page of five colour-code questions without page labels, where
// its controls stand, its pictures, and the help button that switches the hint in front of
// the first question. Its rules are the session's, and its flow is played with every other
// test screen's.
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <utility>
#include <vector>

#include "app/twips.h"
#include "knowledge_tests/test5_layout.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

// The returned string is a temporary that lives until the end of the full expression, so a caller
// may pass its c_str() straight into a call but must not keep the pointer.
std::string name(const QString &text) { return text.toStdString(); }

class Test5ScreenTest : public TestScreenTest {
protected:
    ScreenId testId() const override { return ScreenId::Test5; }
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
            // Four answer boxes in each of five rows, so a reset has to clear twenty boxes.
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(box(r, k)->text(), QString());
        }
        EXPECT_EQ(text("Text6"), QStringLiteral("0"));
        EXPECT_EQ(text("Text7"), QStringLiteral("0"));
        EXPECT_EQ(text("Text8"), QStringLiteral("0"));
        EXPECT_FALSE(shownOn(hint()));
    }
};

TEST_F(Test5ScreenTest, OpensResetWithOnePageAndNoPageOrInstructionLabels)
{
    Screen *s = test();
    EXPECT_TRUE(s->isVisible());
    expectReset();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("учебное пособие") + QString(55, u' ') + QStringLiteral("Квилдов К. К."));
    EXPECT_EQ(s->palette().color(QPalette::Window), QColor(255, 192, 128));
    // isHidden() asks whether the control itself was hidden. It would stay false for a control
    // that is merely unseen because its parent is not shown.
    for (const char *hidden : {"Text6", "Text8"})
        EXPECT_TRUE(child(s, hidden)->isHidden()) << hidden;
    // A lookup of an absent name through control() is expected to give nullptr, so these labels
    // must not exist at all; being hidden would not be enough.
    for (const char *absent : {"Label32", "Shape32", "Label6", "Label7", "Picture1(6)"})
        EXPECT_EQ(s->control(QString::fromLatin1(absent)), nullptr) << absent;
}

TEST_F(Test5ScreenTest, ControlsStandWhereTheScreenPutsThem)
{
    Screen *s = test();
    EXPECT_EQ(s->size(), QSize(723, 587));
    // Pairs a control's name with its place as x, y, width and height in pixels. geometry() is
    // relative to the parent widget, so the rectangles do not depend on where the window is on the
    // desktop.
    struct Place {
        const char *control;
        QRect rect;
    };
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
    // property() gives an invalid QVariant for an unknown name, and toInt() turns that into 0.
    // With 1 and 2 expected, a missing BorderWidth fails here too.
    EXPECT_EQ(child(s, "Shape31")->property("BorderWidth").toInt(), 1);
    EXPECT_EQ(child(s, "Shape1")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child<Label>(s, "Label31")->text(), QStringLiteral("ok"));
}

TEST_F(Test5ScreenTest, EveryPictureIsLoadedAtItsSize)
{
    Screen *s = test();
    // Pixel widths of the loaded pictures, question 1 first. They are narrower than the controls:
    // the first picture is 537 wide in a control of 593, so this checks the pixmap and not the
    // control's geometry.
    const int widths[5] = {537, 550, 535, 532, 570};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(child<PictureBox>(s, name(QStringLiteral("Picture1(%1)").arg(i)).c_str())->picture().size(),
                  QSize(widths[i - 1], 80))
            << i;
    EXPECT_EQ(child<PictureBox>(s, "Picture2")->picture().size(), QSize(609, 92));
    EXPECT_EQ(child<PictureButton>(s, "Command2")->upPicture().size(), QSize(73, 26));
    EXPECT_EQ(child<PictureButton>(s, "Command1")->upPicture().size(), QSize(30, 30));
}

TEST_F(Test5ScreenTest, TheHelpButtonSwitchesTheHintOnEveryPress)
{
    Screen *s = test();
    // Row 1 is answered wrongly before the first press, which gives the checks after the loop
    // something that a press of help could disturb: a red mark, a disabled label and a counter of
    // 1.
    answer(1, 1);
    // A count that has been written back carries a leading space, unlike the plain "0" of a reset,
    // so the strings are compared with it.
    const char *const counts[] = {" 1", " 2", " 3", " 4"};
    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE(press);
        help();
        EXPECT_EQ(text("Text8"), QString::fromLatin1(counts[press - 1]));
        // The hint follows the parity of the count: presses 1 and 3 show it, presses 2 and 4 hide
        // it again.
        EXPECT_EQ(shownOn(hint()), press % 2 == 1);
        EXPECT_TRUE(child(s, "Text8")->isHidden());
    }
    EXPECT_EQ(colour(mark(1)), kRed) << "the rows are not touched";
    EXPECT_FALSE(ok(1)->isEnabled());
    // Help counts its presses in Text8. The answer counter in Text6 must still hold the one
    // answered row after four presses.
    EXPECT_EQ(text("Text6"), QStringLiteral(" 1"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Test5ScreenTest, TheHintStandsInFrontOfTheFirstQuestionAndItsBoxes)
{
    Screen *s = test();
    QWidget *box1 = box(1, 2);
    // The listed hint rectangle covers y 0 to 112, and the listed boxes of the first row start at
    // y 96. Two pixels below a box's top edge is therefore under the hint.
    const QPoint upperPartOfBox = box1->geometry().topLeft() + QPoint(3, 2);
    const QPoint inFirstPicture = picture(1)->geometry().center();
    // childAt() skips hidden widgets, so before the first press it finds the box although the
    // hint's rectangle lies over that point.
    EXPECT_EQ(s->childAt(upperPartOfBox), box1);
    help();
    EXPECT_EQ(s->childAt(upperPartOfBox), hint());
    EXPECT_EQ(s->childAt(inFirstPicture), hint());
    // The listed first-row boxes are 19 or 20 high and end at y 114 or 115. One pixel above that
    // is 113 or 114, just below the hint's last row of 112.
    EXPECT_EQ(s->childAt(box1->geometry().bottomLeft() + QPoint(3, -1)), box1) << "only the upper part is covered";
    help();
    EXPECT_EQ(s->childAt(inFirstPicture), picture(1));
}

// The pictures as drawn: a white ground with dark text on the three question lines and on
// the options line, each option starting right above its answer box.
bool darkIn(const QImage &image, const QRect &area)
{
    // Clipping keeps pixel() inside the image. An area wholly outside becomes empty, the loops do
    // not run, and the answer is false. One pixel with a grey value below 110 is enough for true.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110)
                return true;
    return false;
}

// Not the opposite of darkIn: greys from 110 to 234 are neither dark nor white, so soft letter
// edges fail here without counting as ink there. An empty area counts as white, so callers check
// the image size first.
bool whiteIn(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                return false;
    return true;
}

// Works on the image resources and the layout tables alone, without opening a screen, so a failure
// here points to a picture or to a table entry.
TEST(Test5Pictures, QuestionsHaveThreeLinesAndEachOptionAboveItsBox)
{
    for (int q = 1; q <= 5; ++q) {
        SCOPED_TRACE(q);
        const QuestionPicturePlace &place = test5::kPictures[size_t(q - 1)];
        const QImage image(QStringLiteral(":/assets/") + QString::fromLatin1(place.asset));
        // Fatal on purpose: the scans below rely on these dimensions, and a picture that did not
        // load has none. It also ends the loop, so later questions are not examined.
        ASSERT_EQ(image.size(), QSize(test5::kPictureWidths[size_t(q - 1)], 80));
        // Text rows: the bands of the three lines, the gap, then the options.
        int bands = 0;
        // Holds whether the previous row had ink. A band starts at an inked row that follows a
        // blank one, so ink in rows 3 to 12 and 20 to 30 gives two bands, {3, 12} and {20, 30}.
        bool inBand = false;
        int lastInk = 0;
        std::vector<std::pair<int, int>> bandRows; // first and last row of each band
        for (int y = 0; y < image.height(); ++y) {
            const bool ink = darkIn(image, QRect(0, y, image.width(), 1));
            if (ink && !inBand) {
                ++bands;
                bandRows.push_back({y, y});
            }
            if (ink) {
                lastInk = y;
                // back() is valid because the first inked row of a band has just pushed its entry;
                // each further row moves the band's end down.
                bandRows.back().second = y;
            }
            inBand = ink;
        }
        EXPECT_EQ(bands, 4) << "three question lines and one options line";
        // The second line ("кавычках ... 24-битной") has no quotation marks of its own: its
        // first and last marks are letters, which reach down into the lower half of the line,
        // where a quotation mark never does.
        if (bandRows.size() >= 2) {
            // The band count above is checked without stopping the test, so the size guard is what
            // keeps this index valid.
            const auto [top, bottom] = bandRows[1];
            const QRect line(0, top, image.width(), bottom - top + 1);
            int first = -1, last = -1;
            // Scans column by column for the leftmost and rightmost ink of the line. Each row of a
            // band has ink, so both are found and neither stays at -1.
            for (int x = 0; x < image.width(); ++x)
                if (darkIn(image, QRect(x, top, 1, line.height()))) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            // For a band of rows 20 to 31 the height is 12 and this gives 26, so the areas tested
            // below cover rows 26 to 31, the last row included.
            const int lowerHalf = top + line.height() / 2;
            EXPECT_TRUE(darkIn(image, QRect(first, lowerHalf, 2, bottom - lowerHalf + 1)))
                << "the second line begins with a letter";
            EXPECT_TRUE(darkIn(image, QRect(last - 1, lowerHalf, 2, bottom - lowerHalf + 1)))
                << "the second line ends with a letter";
        }
        EXPECT_LT(lastInk, 78);
        EXPECT_TRUE(whiteIn(image, QRect(image.width() - 3, 0, 3, 80))) << "the text stays inside";
        // Screen column of the picture's first pixel, one to the right of the control's left edge.
        // Subtracting it turns a box's screen position into a picture column.
        const int pictureLeft = px(place.box.left) + 1;
        for (int k = 1; k <= 4; ++k) {
            // With a picture control at 48 and a box at 104 this is 104 - 49 = 55. Ink is then
            // needed somewhere in columns 55 to 60 and none is allowed in 49 to 53; column 54 is
            // left unchecked as tolerance.
            const int boxLeft = px(test5::kRows[size_t(q - 1)].boxes[size_t(k - 1)].left) - pictureLeft;
            EXPECT_TRUE(darkIn(image, QRect(boxLeft, 56, 6, 24))) << "option " << k << " starts above its box";
            EXPECT_TRUE(whiteIn(image, QRect(boxLeft - 6, 56, 5, 24))) << "nothing just before option " << k;
        }
    }
}

TEST(Test5Pictures, HintAndHelpPicturesHaveTheirSizesAndText)
{
    const QImage hint(QStringLiteral(":/assets/test5_hint.jpg"));
    // Must come before the margin checks: whiteIn answers true for an image without pixels, so a
    // hint that failed to load would pass them.
    ASSERT_EQ(hint.size(), QSize(609, 92));
    EXPECT_TRUE(darkIn(hint, QRect(0, 0, 609, 46))) << "first line";
    EXPECT_TRUE(darkIn(hint, QRect(0, 46, 609, 46))) << "second line";
    EXPECT_TRUE(whiteIn(hint, QRect(0, 0, 609, 3)));
    EXPECT_TRUE(whiteIn(hint, QRect(604, 0, 5, 92)));

    const QImage help(QStringLiteral(":/assets/test5_help.jpg"));
    ASSERT_EQ(help.size(), QSize(73, 26));
    // Looks for the caption in the middle of the picture, columns 20 to 52 and rows 8 to 17, while
    // the checks below want blank strips at the top, bottom and left.
    EXPECT_TRUE(darkIn(help, QRect(20, 8, 33, 10)));
    // The button shows the picture inside its edge, cutting a pixel or two above and below.
    EXPECT_TRUE(whiteIn(help, QRect(0, 0, 73, 3)));
    EXPECT_TRUE(whiteIn(help, QRect(0, 24, 73, 2)));
    EXPECT_TRUE(whiteIn(help, QRect(0, 0, 3, 26)));
}

} // namespace
} // namespace numsys::testing
