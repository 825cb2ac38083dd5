#include "app/controls.h"

#include "app/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace numsys {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

QColor Label::backColor() const
{
    return palette().color(QPalette::Window);
}

void Label::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

QColor Label::foreColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void Label::setForeColor(const QColor &color)
{
    QPalette p = palette();
    // A disabled label is greyed whatever its colour, as every answered row's ok label is.
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    pressed_ = true;
    emit mouseDown(event->button());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is the double click itself, not another press:
    // a quick double click on a label acts once.
    event->accept();
    pressed_ = false;
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}

Shape::Shape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setBorderWidth(int pixels)
{
    pixels = std::max(pixels, 0);
    if (pixels == borderWidth_)
        return;
    borderWidth_ = pixels;
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    borderColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    if (borderWidth_ <= 0)
        return;
    QPainter painter(this);
    // The whole width lies inside the shape's rectangle, so a thick frame is never cut off.
    const int w = std::min({borderWidth_, (width() + 1) / 2, (height() + 1) / 2});
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), borderColor_);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), borderColor_);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), borderColor_);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), borderColor_);
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setFrame(true);
}

void TextBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next box, as in every single-line box; Enter still breaks the line.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString MultiLineTextBox::text() const
{
    QString t = toPlainText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(t);
}

void MultiLineTextBox::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture_);
}

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    // A push button: reached by Tab in the screen's order, pressed by Space or Enter.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::setPictures(const QPixmap &up, const QPixmap &down)
{
    up_ = up;
    down_ = down;
    update();
}

void PictureButton::setBackColor(const QColor &color)
{
    back_ = color;
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, back_);
    const bool down = isDown();
    // A plain bevel: light above and left when raised, the other way round when pressed.
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QPixmap &picture = (down && !down_.isNull()) ? down_ : up_;
    if (!picture.isNull()) {
        QPoint at = r.center() - QPoint(picture.width() / 2, picture.height() / 2);
        if (down)
            at += QPoint(1, 1);
        painter.save();
        painter.setClipRect(r.adjusted(1, 1, -1, -1));
        painter.drawPixmap(at, picture);
        painter.restore();
    }
    if (hasFocus()) {
        // The keyboard learner sees which button Space would press: a dotted frame, black
        // on white so that it shows on the picture and on any background.
        const QRect focus = r.adjusted(2, 2, -3, -3);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(focus);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(focus);
    }
}

Label *styled(Label *label, const QFont &font, const QColor &fore, Qt::Alignment horizontal)
{
    label->setFont(font);
    label->setForeColor(fore);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

Label *styled(Label *label, double sansPoints, const QColor &fore, Qt::Alignment horizontal)
{
    return styled(label, sansSerif(sansPoints), fore, horizontal);
}

QString boxText(const QWidget *box)
{
    if (auto line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto multi = qobject_cast<const MultiLineTextBox *>(box))
        return multi->text();
    return {};
}

void setBoxText(QWidget *box, const QString &text)
{
    if (auto line = qobject_cast<QLineEdit *>(box)) {
        line->setText(text);
        // A text longer than its box is seen from its start, as the program writes it.
        line->setCursorPosition(0);
    } else if (auto multi = qobject_cast<MultiLineTextBox *>(box))
        multi->setText(text);
}

} // namespace numsys
