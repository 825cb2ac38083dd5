// The controls the screens are built from, as the screens rely on them.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/controls.h"
#include "app/fonts.h"
#include "app/screen.h"

namespace numsys::testing {
namespace {

// Fixture that gives each test a fresh, visible 400 by 300 window to parent its controls. Controls
// made with new belong to the window and go when it is destroyed. Controls on the stack of a test
// body are destroyed before the fixture, so they detach from the window first and are not deleted
// twice.
class ControlsTest : public ::testing::Test {
protected:
    // The window is already visible when a test adds a child, and Qt leaves such a child hidden
    // until its own show() is called. A test that needs a control on screen therefore has to show
    // it itself.
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
    }
    QWidget window;
};

// Separates two signals: mouseDown answers the press of whichever button, clicked needs the
// release as well.
TEST_F(ControlsTest, ALabelActsOnAnyButtonGoingDownButNotWhenDisabled)
{
    auto *label = new Label(&window);
    label->setGeometry(10, 10, 100, 30);
    label->show();
    QSignalSpy down(label, &Label::mouseDown);
    QSignalSpy clicked(label, &Label::clicked);
    // Three presses without a release in between, so the count of 3 below can come from presses
    // alone.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(label, b, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(down.count(), 3);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1) << "a click is a press and a release on the label";
    // The earlier count of 3 is kept in the spy, so an unchanged 3 after the next press means the
    // disabled label stayed silent.
    label->setEnabled(false);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(down.count(), 3);
}

// The events are built by hand and sent straight to the label, so the second press arrives as a
// MouseButtonDblClick and does not depend on timing or on the platform's double-click interval.
TEST_F(ControlsTest, ADoubleClickOnALabelActsOnce)
{
    auto *label = new Label(&window);
    label->setGeometry(10, 10, 100, 30);
    label->show();
    QSignalSpy down(label, &Label::mouseDown);
    QSignalSpy clicked(label, &Label::clicked);
    // What the window system delivers for a double click: press, release, double click, release.
    const QPointF at(5, 5);
    const QPointF global = label->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The buttons a mouse event reports are those still down after it: none after a release,
        // the left one after a press or a double click.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
    // Neither the double-click event nor the release that follows it may add to the counts; a
    // label that treated the double click as another press would give 2 here.
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ControlsTest, ALabelIsTransparentUntilGivenABackColour)
{
    Label label(&window);
    EXPECT_TRUE(label.isTransparent());
    // Setting by name goes through Qt's property system. An undeclared name would merely be stored
    // as a dynamic property and read back correctly, so the isTransparent() check is what shows
    // that the label's own setter ran.
    label.setProperty("BackColor", QColor(250, 0, 0));
    EXPECT_FALSE(label.isTransparent());
    EXPECT_EQ(label.property("BackColor").value<QColor>(), QColor(250, 0, 0));
    label.setForeColor(QColor(0, 0, 192));
    label.setEnabled(false);
    // The property returns the colour that was set even while the label is disabled; the greying
    // lives in the palette's Disabled group. Reading the colour back from the palette instead
    // would lose the set value.
    EXPECT_EQ(label.property("ForeColor").value<QColor>(), QColor(0, 0, 192));
    EXPECT_NE(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 192))
        << "a disabled label is greyed";
}

TEST_F(ControlsTest, AFrameLetsThePointerThroughAndKeepsItsWidthInPixels)
{
    auto *under = new Label(&window);
    under->setGeometry(10, 10, 100, 30);
    // Created after the label, so it is stacked above it. The press at (20, 20) lies inside both:
    // the label covers x 10 to 109 and y 10 to 39, the frame x 0 to 119 and y 0 to 49.
    auto *frame = new Shape(&window);
    frame->setGeometry(0, 0, 120, 50);
    under->show();
    frame->show();
    QSignalSpy down(under, &Label::mouseDown);
    // Through the window system, so the press finds its control by where it lands.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(down.count(), 1) << "the press reaches the label beneath the frame";
    frame->setProperty("BorderWidth", 3);
    EXPECT_EQ(frame->borderWidth(), 3);
}

TEST_F(ControlsTest, BoxTextsReadAndWriteAlikeAndShowFromTheirStart)
{
    TextBox line(&window);
    // At 40 pixels the box is far too narrow for the text, so a cursor left at the end would
    // scroll the start out of view.
    line.resize(40, 20);
    setBoxText(&line, QStringLiteral("0  1  2  3  4  5  6  7  8  9  A    B    C    D"));
    EXPECT_EQ(line.cursorPosition(), 0) << "a text longer than its box is seen from its start";
    EXPECT_EQ(boxText(&line), line.text());

    MultiLineTextBox multi(&window);
    multi.setFocus();
    // The text is typed here and set by the program further down, so both ways into the box are
    // checked against the same CR LF reading.
    QTest::keyClicks(&multi, QStringLiteral("12"));
    QTest::keyClick(&multi, Qt::Key_Return);
    EXPECT_EQ(boxText(&multi), QStringLiteral("12\r\n")) << "a typed line break reads as CR LF";
    setBoxText(&multi, QStringLiteral("a\r\nb"));
    // The widget itself holds a bare LF. Code that compares texts has to go through boxText() or
    // account for the difference: "a\nb" inside is "a\r\nb" outside.
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(boxText(&multi), QStringLiteral("a\r\nb"));
}

TEST_F(ControlsTest, AWrittenTextIsKeptWholeWhileTypedTextKeepsItsLimit)
{
    // Longer than the typing limit by 10000 characters, so a limit applied to the program's own
    // text would show as a shorter result.
    const QString longText(TextBox::kTypedLimit + 10000, QLatin1Char('7'));
    // Both routes by which a program can write the box, the helper and the box's own setText(),
    // must lift the limit and put it back.
    const std::function<void(TextBox &, const QString &)> writers[] = {
        [](TextBox &box, const QString &text) { setBoxText(&box, text); },
        [](TextBox &box, const QString &text) { box.setText(text); },
    };
    for (const auto &write : writers) {
        TextBox box(&window);
        write(box, longText);
        EXPECT_EQ(boxText(&box), longText) << "the program's text is not cut";
        write(box, QStringLiteral("12"));
        EXPECT_EQ(box.text(), QStringLiteral("12"));
        // Moves the cursor behind "12" without selecting it, so that the insert adds to the text
        // and replaces nothing.
        box.end(false);
        box.insert(longText); // what a paste does
        // Two characters are there already, so the limit less 2 of the inserted ones get in and
        // the rest are dropped.
        EXPECT_EQ(box.text().size(), TextBox::kTypedLimit) << "the learner's limit is back";
    }
}

TEST_F(ControlsTest, TabAndShiftTabLeaveAMultiLineBoxWhileEnterBreaksTheLine)
{
    // Qt's tab order follows the order of creation: before, multi, after. The expectations below
    // depend on these three lines staying in this order.
    auto *before = new TextBox(&window);
    auto *multi = new MultiLineTextBox(&window);
    auto *after = new TextBox(&window);
    // The casts give the braced list a single element type; two different pointer types would not
    // deduce.
    for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(multi),
                       static_cast<QWidget *>(after)})
        w->show();
    window.activateWindow();
    // QApplication::focusWidget() reports a widget of the active window, so without activation the
    // focus checks below would mean nothing. Hence ASSERT, which ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    multi->setFocus();
    QTest::keyClicks(multi, QStringLiteral("26.625"));
    QTest::keyClick(multi, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    multi->setFocus();
    QTest::keyClick(multi, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    multi->setFocus();
    QTest::keyClick(multi, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), multi);
    // Compares the whole text after Tab, Shift+Tab and Return, so a tab character typed by either
    // of the first two would show up between the digits and the line break.
    EXPECT_EQ(boxText(multi), QStringLiteral("26.625\r\n")) << "no tab typed, the line broken";
}

// One key press and the number of clicks it should cause.
struct ButtonKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

TEST_F(ControlsTest, APictureButtonTakesTheFocusAndActsOnSpaceAndEnterLikeAPushButton)
{
    // The Enter key of the number pad has its own key code and carries the keypad modifier, so it
    // needs a case apart from Return. The letter shows that not just any key presses the button.
    const ButtonKeyCase cases[] = {
        {Qt::Key_Space, Qt::NoModifier, 1},
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    auto *button = new PictureButton(&window);
    button->setGeometry(0, 0, 33, 29);
    button->show();
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(button->focusPolicy() & Qt::ClickFocus);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::TabFocusReason);
    for (const ButtonKeyCase &c : cases) {
        SCOPED_TRACE(c.key);
        // A new spy for each key, so each count starts from zero and the cases do not add up.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // The last argument marks the event as an auto-repeat, which is what the system sends while a
    // key is held down.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &held);
    EXPECT_EQ(clicked.count(), 0) << "a held Enter presses once, not again with every repeat";
}

TEST_F(ControlsTest, APictureIsShownUnscaledFromTheTopLeftAndCutOff)
{
    // Larger than the 32 by 22 box in both directions, so red has to reach the far corner if
    // nothing is scaled.
    QPixmap picture(60, 40);
    picture.fill(Qt::red);
    PictureBox box(&window);
    box.setGeometry(0, 0, 32, 22);
    // White behind a red picture: a spot the picture fails to cover reads as white and breaks the
    // checks below.
    box.setBackColor(Qt::white);
    box.setPicture(picture);
    box.show();
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(32, 22)) << "the box keeps its size";
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(Qt::red)) << "inside the border, top left";
    EXPECT_EQ(QColor(shown.pixel(30, 20)), QColor(Qt::red)) << "cut off, not scaled down";
    // With more device pixels to a pixel of the layout, a picture without a twin of twice
    // its pixels still fills the same part of the box.
    for (qreal ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // The pixmap has the box's size times the ratio: 48 by 33 at 1.5 and 64 by 44 at 2.
        // Setting the device pixel ratio makes the painter keep working in layout units.
        QPixmap dense((QSizeF(box.size()) * ratio).toSize());
        dense.setDevicePixelRatio(ratio);
        dense.fill(Qt::black);
        box.render(&dense);
        const QImage image = dense.toImage();
        // The layout points near both corners, converted to device pixels: (3, 3) and (44, 29) at
        // ratio 1.5, (4, 4) and (59, 39) at ratio 2.
        EXPECT_EQ(QColor(image.pixel(int(2 * ratio), int(2 * ratio))), QColor(Qt::red));
        EXPECT_EQ(QColor(image.pixel(int(30 * ratio) - 1, int(20 * ratio) - 1)), QColor(Qt::red));
    }
}

// A font whose every character is half as wide as its size: 10 characters at 6 pt are
// 30 pixels.
double halfEm(double points, const QString &text)
{
    // Strictly proportional, so the expected sizes can be worked out by hand and do not depend on
    // installed fonts: 12 characters at 9.75 points are 58.5 pixels.
    return points * 0.5 * double(text.size());
}

// An input to fitText(), made of text, available width and starting size, with the size and text
// it should return.
struct Fit {
    const char *text;
    double width;
    double points;
    FittedText shown;
};

TEST(FitText, TheLargestSizeThatFitsThenTheMantissaIsCut)
{
    // At 57 pixels, 12 characters fit at 9.5 points, since 12 × 4.75 = 57. At 30 pixels even 6
    // points leaves room for 10 characters, so "E+07" takes 4 and the mantissa keeps 6:
    // "1,6777E+07". Six characters of "12345,678" would end in the comma, which is dropped too. At
    // a width of 1 nothing fits, yet the first digit and the exponent stay.
    const Fit cases[] = {
        {"12", 100, 9.75, {9.75, "12"}},                           // fits at its own size
        {"", 0, 9.75, {9.75, ""}},
        {"1,677722E+07", 58.5, 9.75, {9.75, "1,677722E+07"}},      // exactly as wide
        {"1,677722E+07", 57, 9.75, {9.5, "1,677722E+07"}},         // the next size down
        {"1,677722E+07", 40, 9.75, {6.5, "1,677722E+07"}},
        {"1,677722E+07", 36, 9.75, {6, "1,677722E+07"}},           // the smallest size
        {"1,677722E+07", 30, 9.75, {6, "1,6777E+07"}},             // the exponent is kept
        {"1,5E-05", 1, 9.75, {6, "1E-05"}},                        // no separator left over
        {"0,123456789012345", 30, 9.75, {6, "0,12345678"}},        // no exponent: the tail goes
        {"12345,678", 18, 9.75, {6, "12345"}},
        {"2147483647", 31, 13.5, {6, "2147483647"}},
        {"123", 5, 5, {5, "12"}},                                  // below 6 pt: its own size
        {"E+07", 6, 9.75, {6, "E+"}},                              // not a number in exponent form
        {"12E+5x", 12, 9.75, {6, "12E+"}},
    };
    for (const Fit &c : cases) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width));
        const FittedText fit = fitText(QString::fromUtf8(c.text), c.width, c.points, halfEm);
        EXPECT_DOUBLE_EQ(fit.points, c.shown.points);
        EXPECT_EQ(fit.text, c.shown.text);
    }
}

// A label of the cells' kind: opaque, bold, centred or left.
struct LabelCase {
    const char *text;
    // In pixels; the height is the same for all cases.
    int width;
    Qt::Alignment align;
};

// Prepares a label in place and returns it. The fitting label and the plain one it is compared
// with both pass through here, so they can differ in nothing but class, size and text.
Label *cellLike(Label *label, const LabelCase &c, double points, QWidget *parent)
{
    label->setParent(parent);
    styled(label, sansSerif(points), Qt::black, c.align);
    label->setBackColor(QColor(255, 255, 128));
    label->setWordWrap(false);
    label->setGeometry(0, 0, c.width, 25);
    label->setText(QString::fromUtf8(c.text));
    return label;
}

TEST_F(ControlsTest, AFittingLabelDrawsItsWholeTextSmallerAndKeepsItsTextAndFont)
{
    const LabelCase cases[] = {
        {"26", 57, Qt::AlignHCenter},
        {"2147483647", 57, Qt::AlignHCenter},
        {"1,677722E+07", 57, Qt::AlignHCenter},
        {"0,123456789012345", 65, Qt::AlignLeft},
        {"1,23456789012345E-05", 57, Qt::AlignLeft},
        {"24,6913578024690", 57, Qt::AlignHCenter},
    };
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.text);
        FittingLabel fitting;
        cellLike(&fitting, c, 9.75, &window);
        const QString whole = QString::fromUtf8(c.text);
        const FittedText shown = fitting.shown();
        EXPECT_EQ(fitting.text(), whole) << "the text the program set stays";
        EXPECT_DOUBLE_EQ(fitting.font().pointSizeF(), 9.75) << "only the drawing is smaller";
        EXPECT_GE(shown.points, kSmallestFittedPoints);
        EXPECT_LE(shown.points, 9.75);
        // Measures with a copy of the label's font at the chosen size, because the label's own
        // font keeps its 9.75 points.
        QFont drawn = fitting.font();
        drawn.setPointSizeF(shown.points);
        EXPECT_LE(QFontMetricsF(drawn).horizontalAdvance(shown.text), c.width);
        // Where the text was cut, the exponent must survive whole and the rest must be a beginning
        // of the original. For "1,6777E+07" the exponent is "E+07" and "1,6777" starts the full
        // text. Without an E the exponent is empty and the check is on the beginning alone.
        if (shown.text != whole) {
            EXPECT_EQ(shown.points, kSmallestFittedPoints) << "cut only at the smallest size";
            const qsizetype e = whole.indexOf('E');
            const QString exponent = e < 0 ? QString() : whole.mid(e);
            EXPECT_TRUE(shown.text.endsWith(exponent)) << shown.text.toStdString();
            EXPECT_TRUE(whole.startsWith(shown.text.chopped(exponent.size())))
                << shown.text.toStdString();
        }
        // One step larger must overflow with the whole text; otherwise the label shrank further
        // than it had to.
        if (shown.points < 9.75) {
            QFont larger = fitting.font();
            larger.setPointSizeF(shown.points + kFittedPointsStep);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(whole), c.width)
                << "the largest size that fits";
        }

        // It looks exactly as a plain label of the size and text it picked.
        Label plain;
        cellLike(&plain, c, shown.points, &window);
        plain.setText(shown.text);
        // Compares pixel by pixel, which covers alignment, colours and weight as well as the size.
        EXPECT_EQ(fitting.grab().toImage(), plain.grab().toImage());
    }
}

TEST_F(ControlsTest, AFittingBoxShowsItsWholeTextInASmallerSizeOfItsFont)
{
    // Set before the box is made, so the box starts with this font by inheritance and shrinks from
    // 8.25 points.
    window.setFont(sansSerif(8.25));
    TextBox box(&window);
    box.setGeometry(0, 0, 450, 25);
    box.fitTextToWidth();
    box.show();
    QString row;
    // Builds 118 characters: ten numbers of 3 characters and twenty-two of 4, blanks included.
    for (int n = 0; n < 32; ++n)
        row += QStringLiteral(" %1 ").arg(n);
    setBoxText(&box, row);
    EXPECT_EQ(box.text(), row);
    EXPECT_LT(box.font().pointSizeF(), 8.25);
    EXPECT_GE(box.font().pointSizeF(), kSmallestFittedPoints);
    // Nothing scrolled off: the first character stands at the left edge, the end at the right.
    EXPECT_EQ(box.cursorPositionAt(QPoint(3, 12)), 0);
    // Together with the check at the left edge: the cursor position nearest the right edge is the
    // end of the text, so all of it lies within the 450 pixels.
    EXPECT_EQ(box.cursorPositionAt(QPoint(447, 12)), row.size());

    setBoxText(&box, QStringLiteral(" 0  1 "));
    EXPECT_EQ(box.font(), window.font()) << "a text that fits has the window's font again";
    // A font set on the box itself would block inheritance. Changing the window's font afterwards
    // shows that the box gave up its own font and does not merely hold an equal copy.
    window.setFont(sansSerif(12));
    EXPECT_EQ(box.font(), window.font()) << "and follows it";
}

} // namespace
} // namespace numsys::testing
