#include "app/screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/placement.h"
#include "app/twips.h"

namespace numsys {

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/assets/numsys.ico"));
    return icon;
}

Screen::Screen(ScreenId id, const QString &caption, const QColor &background,
               int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr), id_(id)
{
    setObjectName(QString::fromLatin1(screenName(id)));
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFont(defaultWindowFont());
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setMouseTracking(true);
    resize(px(clientWidthTwips), px(clientHeightTwips));
}

namespace {

// The frame the window manager gave the last screen it decorated; every screen is decorated
// alike, so later screens are placed with the right frame from the start.
QMargins &lastFrame()
{
    static QMargins frame;
    return frame;
}

} // namespace

void Screen::placeOnFirstShow()
{
    placeFrame(lastFrame());
    awaitingFrame_ = true;
}

void Screen::placeFrame(const QMargins &frame)
{
    const QScreen *target = screen();
    if (!target)
        return;
    // A window's position is that of its frame.
    move(firstPlacement(target->availableGeometry(), frame, size()));
}

bool Screen::event(QEvent *event)
{
    // The native window exists from the show on; its frame is known when it is first exposed.
    if (event->type() == QEvent::Show && awaitingFrame_ && windowHandle())
        windowHandle()->installEventFilter(this);
    return QWidget::event(event);
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    if (awaitingFrame_ && watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        awaitingFrame_ = false;
        windowHandle()->removeEventFilter(this);
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != lastFrame()) {
            lastFrame() = frame;
            placeFrame(frame);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Screen::printLine(const QString &text)
{
    const int lineHeight = QFontMetrics(font()).height();
    // A line that starts below the inner area can never be seen: the writing position only
    // goes down, and a window made taller is repainted, which wipes every line anyway.
    if (printY_ < height()) {
        printed_.append(text);
        update();
    }
    printY_ += lineHeight;
}

void Screen::forgetPrinted()
{
    // The writing position is not given back: later lines keep going down.
    printed_.clear();
    printedTop_ = printY_;
}

void Screen::addHoverFrame(Label *label, Shape *frame, int hoverWidth)
{
    connect(label, &Label::mouseMoved, frame, [frame, hoverWidth] { frame->setBorderWidth(hoverWidth); });
    addRestingFrame(frame);
}

void Screen::addRestingFrame(Shape *frame)
{
    frames_.push_back(frame);
}

namespace {

// Every control is made the same way: a child of the screen, named, placed in twips.
template <class T> T *placed(Screen *screen, const QString &name, int left, int top, int width,
                             int height)
{
    auto *control = new T(screen);
    control->setObjectName(name);
    control->setGeometry(twipsRect(left, top, width, height));
    return control;
}

} // namespace

Label *Screen::addLabel(const QString &name, const QString &caption, int left, int top,
                        int width, int height)
{
    auto *label = placed<Label>(this, name, left, top, width, height);
    label->setText(caption);
    return label;
}

FittingLabel *Screen::addFittingLabel(const QString &name, const QString &caption, int left,
                                      int top, int width, int height)
{
    auto *label = placed<FittingLabel>(this, name, left, top, width, height);
    label->setText(caption);
    return label;
}

Shape *Screen::addShape(const QString &name, int left, int top, int width, int height,
                        const QColor &border, int borderWidth)
{
    auto *shape = placed<Shape>(this, name, left, top, width, height);
    shape->setBorderColor(border);
    shape->setBorderWidth(borderWidth);
    return shape;
}

TextBox *Screen::addTextBox(const QString &name, int left, int top, int width, int height)
{
    return placed<TextBox>(this, name, left, top, width, height);
}

MultiLineTextBox *Screen::addMultiLineTextBox(const QString &name, int left, int top, int width,
                                              int height)
{
    return placed<MultiLineTextBox>(this, name, left, top, width, height);
}

PictureBox *Screen::addPictureBox(const QString &name, int left, int top, int width, int height)
{
    return placed<PictureBox>(this, name, left, top, width, height);
}

PictureButton *Screen::addReturnButton(int left, int top)
{
    auto *button = placed<PictureButton>(this, QStringLiteral("Command1"), left, top, 495, 435);
    button->setBackColor(kBlue);
    button->setPictures(Picture::asset(QStringLiteral("return_up.jpg")),
                        Picture::asset(QStringLiteral("return_down.jpg")));
    return button;
}

PictureButton *Screen::addAuthorReturnButton(int left, int top)
{
    auto *button = placed<PictureButton>(this, QStringLiteral("Command3"), left, top, 375, 375);
    button->setBackColor(QColor(128, 128, 255));
    button->setPictures(Picture::asset(QStringLiteral("return_author.jpg")), Picture());
    return button;
}

void Screen::returnToContents(ReturnOrder order)
{
    Navigator &navigator = Navigator::instance();
    if (order == ReturnOrder::HideThenShow) {
        navigator.hide(id_);
        navigator.show(ScreenId::Contents);
    } else {
        navigator.show(ScreenId::Contents);
        navigator.hide(id_);
    }
}

QString Screen::textOf(const QString &boxName) const
{
    return boxText(control(boxName));
}

void Screen::setTextOf(const QString &boxName, const QString &text)
{
    setBoxText(control(boxName), text);
}

void Screen::mouseMoveEvent(QMouseEvent *event)
{
    // Moves reach the window from controls that do not track the pointer themselves (text
    // boxes, pictures); only a move over the bare background counts. Frames let the
    // pointer through, so a move over a frame is a move over the background.
    if (childAt(event->position().toPoint()) == nullptr) {
        for (Shape *frame : frames_)
            frame->setBorderWidth(restingWidth_);
    }
    event->accept();
}

void Screen::closeEvent(QCloseEvent *event)
{
    Navigator &navigator = Navigator::instance();
    if (navigator.ending()) {
        event->accept();
        return;
    }
    if (asksExitConfirmation() && !dialogs::confirmExit(this)) {
        event->ignore();
        return;
    }
    event->accept();
    navigator.endProgram();
}

void Screen::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (printed_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = printedTop_;
    for (const QString &line : printed_) {
        painter.drawText(0, y + metrics.ascent(), line);
        y += metrics.height();
    }
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (wasHidden_)
        forgetPrinted();
    wasHidden_ = false;
}

void Screen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    wasHidden_ = true;
}

void Screen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    forgetPrinted();
}

} // namespace numsys
