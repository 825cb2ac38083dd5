// The controls the screens are built from, as the screens rely on them.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/controls.h"
#include "app/screen.h"

namespace numsys::testing {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
    }
    QWidget window;
};

TEST_F(ControlsTest, ALabelActsOnAnyButtonGoingDownButNotWhenDisabled)
{
    auto *label = new Label(&window);
    label->setGeometry(10, 10, 100, 30);
    label->show();
    QSignalSpy down(label, &Label::mouseDown);
    QSignalSpy clicked(label, &Label::clicked);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(label, b, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(down.count(), 3);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1) << "a click is a press and a release on the label";
    label->setEnabled(false);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(down.count(), 3);
}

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
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ControlsTest, ALabelIsTransparentUntilGivenABackColour)
{
    Label label(&window);
    EXPECT_TRUE(label.isTransparent());
    label.setProperty("BackColor", QColor(250, 0, 0));
    EXPECT_FALSE(label.isTransparent());
    EXPECT_EQ(label.property("BackColor").value<QColor>(), QColor(250, 0, 0));
    label.setForeColor(QColor(0, 0, 192));
    label.setEnabled(false);
    EXPECT_EQ(label.property("ForeColor").value<QColor>(), QColor(0, 0, 192));
    EXPECT_NE(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 192))
        << "a disabled label is greyed";
}

TEST_F(ControlsTest, AFrameLetsThePointerThroughAndKeepsItsWidthInPixels)
{
    auto *under = new Label(&window);
    under->setGeometry(10, 10, 100, 30);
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
    line.resize(40, 20);
    setBoxText(&line, QStringLiteral("0  1  2  3  4  5  6  7  8  9  A    B    C    D"));
    EXPECT_EQ(line.cursorPosition(), 0) << "a text longer than its box is seen from its start";
    EXPECT_EQ(boxText(&line), line.text());

    MultiLineTextBox multi(&window);
    multi.setFocus();
    QTest::keyClicks(&multi, QStringLiteral("12"));
    QTest::keyClick(&multi, Qt::Key_Return);
    EXPECT_EQ(boxText(&multi), QStringLiteral("12\r\n")) << "a typed line break reads as CR LF";
    setBoxText(&multi, QStringLiteral("a\r\nb"));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(boxText(&multi), QStringLiteral("a\r\nb"));
}

TEST_F(ControlsTest, TabAndShiftTabLeaveAMultiLineBoxWhileEnterBreaksTheLine)
{
    auto *before = new TextBox(&window);
    auto *multi = new MultiLineTextBox(&window);
    auto *after = new TextBox(&window);
    for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(multi),
                       static_cast<QWidget *>(after)})
        w->show();
    window.activateWindow();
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
    EXPECT_EQ(boxText(multi), QStringLiteral("26.625\r\n")) << "no tab typed, the line broken";
}

struct ButtonKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

TEST_F(ControlsTest, APictureButtonTakesTheFocusAndActsOnSpaceAndEnterLikeAPushButton)
{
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
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &held);
    EXPECT_EQ(clicked.count(), 0) << "a held Enter presses once, not again with every repeat";
}

TEST_F(ControlsTest, APictureIsShownUnscaledFromTheTopLeftAndCutOff)
{
    QPixmap picture(60, 40);
    picture.fill(Qt::red);
    PictureBox box(&window);
    box.setGeometry(0, 0, 32, 22);
    box.setBackColor(Qt::white);
    box.setPicture(picture);
    box.show();
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(32, 22)) << "the box keeps its size";
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(Qt::red)) << "inside the border, top left";
    EXPECT_EQ(QColor(shown.pixel(30, 20)), QColor(Qt::red)) << "cut off, not scaled down";
}

} // namespace
} // namespace numsys::testing
