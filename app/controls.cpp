#include "app/controls.h"

#include "app/fonts.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <algorithm>
#include <limits>

namespace numsys {

namespace {

// "1,677722E+07" is the mantissa "1,677722" and the exponent "E+07"; a text that does not
// end in an exponent after a digit is all mantissa.
std::pair<QString, QString> splitExponent(const QString &text)
{
    const qsizetype e = text.lastIndexOf(QLatin1Char('E'), -1, Qt::CaseInsensitive);
    if (e <= 0 || !text.at(e - 1).isDigit())
        return {text, {}};
    qsizetype digits = e + 1;
    if (digits < text.size() && (text.at(digits) == u'+' || text.at(digits) == u'-'))
        ++digits;
    if (digits == text.size())
        return {text, {}};
    for (qsizetype i = digits; i < text.size(); ++i)
        if (!text.at(i).isDigit())
            return {text, {}};
    return {text.left(e), text.mid(e)};
}

// The first n characters of a mantissa, without a separator left standing at its end.
QString mantissaHead(const QString &mantissa, qsizetype n)
{
    QString head = mantissa.left(n);
    if (head.size() > 1 && (head.endsWith(u',') || head.endsWith(u'.')))
        head.chop(1);
    return head;
}

} // namespace

FittedText fitText(const QString &text, double width, double points, const TextWidth &widthAt)
{
    auto fits = [&](double size, const QString &shown) { return widthAt(size, shown) <= width; };
    if (fits(points, text))
        return {points, text};
    const double smallest = std::min(points, kSmallestFittedPoints);
    for (int step = 1;; ++step) {
        const double size = std::max(points - step * kFittedPointsStep, smallest);
        if (fits(size, text))
            return {size, text};
        if (size == smallest)
            break;
    }
    const auto [mantissa, exponent] = splitExponent(text);
    for (qsizetype n = mantissa.size() - 1; n > 1; --n) {
        // A character beyond the 16-bit range is never halved.
        if (mantissa.at(n - 1).isHighSurrogate())
            continue;
        const QString shown = mantissaHead(mantissa, n) + exponent;
        if (fits(smallest, shown))
            return {smallest, shown};
    }
    const qsizetype first = !mantissa.isEmpty() && mantissa.at(0).isHighSurrogate() ? 2 : 1;
    return {smallest, mantissa.left(first) + exponent};
}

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

FittingLabel::FittingLabel(QWidget *parent) : Label(parent)
{
    setWordWrap(false);
}

QRect FittingLabel::textRect() const
{
    // Where a label draws its text: inside its margin, and a framed label keeps half an
    // "x" from the edges it is aligned to.
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

FittedText FittingLabel::shown() const
{
    const QFont own = font();
    if (own.pointSizeF() <= 0)
        return {own.pointSizeF(), text()}; // a size in pixels: nothing to step down from
    return fitText(text(), textRect().width(), own.pointSizeF(),
                   [this, &own](double points, const QString &text) {
                       QFont f = own;
                       f.setPointSizeF(points);
                       return QFontMetricsF(f, this).horizontalAdvance(text);
                   });
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const FittedText fit = shown();
    if (fit.points > 0) {
        QFont f = font();
        f.setPointSizeF(fit.points);
        painter.setFont(f);
    }
    // Drawn as a label draws plain text, so a text that fits looks as in any label.
    const Qt::LayoutDirection direction =
        fit.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment()))
                      | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                      : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, textRect(), flags, palette(), isEnabled(), fit.text,
                          foregroundRole());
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
    setMaxLength(kTypedLimit);
}

void TextBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void TextBox::fitTextToWidth()
{
    if (!fits_)
        connect(this, &QLineEdit::textChanged, this, &TextBox::refit);
    fits_ = true;
    ownFont_ = font();
    ownFontSet_ = testAttribute(Qt::WA_SetFont);
    refit();
}

int TextBox::textWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // A line edit keeps 2 pixels clear on either side of its text, and one for the cursor.
    return contents.width() - 2 * 2 - 1;
}

void TextBox::refit()
{
    const double own = ownFont_.pointSizeF();
    if (own <= 0)
        return;
    auto widthAt = [this](double points, const QString &t) {
        QFont f = ownFont_;
        f.setPointSizeF(points);
        return QFontMetricsF(f, this).horizontalAdvance(t);
    };
    const FittedText fit = fitText(text(), textWidth(), own, widthAt);
    if (fit.points == own) {
        setFont(ownFontSet_ ? ownFont_ : QFont()); // a window's font is inherited again
        return;
    }
    QFont smaller = ownFont_;
    smaller.setPointSizeF(fit.points);
    setFont(smaller);
}

void TextBox::setText(const QString &text)
{
    const int limit = int(std::min<qsizetype>(std::max<qsizetype>(kTypedLimit, text.size()),
                                              std::numeric_limits<int>::max()));
    // Raised before the text goes in, lowered after: a lower limit cuts the text it holds.
    if (limit > maxLength())
        setMaxLength(limit);
    QLineEdit::setText(text);
    if (limit < maxLength())
        setMaxLength(limit);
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

Picture::Picture(const QPixmap &pixmap) : normal_(pixmap), twinRead_(true) {}

Picture Picture::asset(const QString &fileName)
{
    const QString path = QStringLiteral(":/assets/") + fileName;
    Picture picture(QPixmap{path});
    const qsizetype dot = path.lastIndexOf(u'.');
    picture.twinPath_ = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    picture.twinRead_ = false;
    return picture;
}

QSize Picture::size() const
{
    return normal_.deviceIndependentSize().toSize();
}

const QPixmap &Picture::forRatio(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1)
        return normal_;
    if (!twinRead_) {
        // Qt takes the pixel ratio of 2 from the "@2x" in the name.
        twin_ = QPixmap(twinPath_);
        twinRead_ = true;
    }
    return twin_.isNull() ? normal_ : twin_;
}

namespace {

// Device pixels to a pixel of the layout where the painter paints: the screen's ratio, or
// that of a pixmap the widget is drawn into.
qreal deviceRatio(const QPainter &painter)
{
    return painter.deviceTransform().m11();
}

// A pixmap at its own size in the layout, from a point; smoothed only where it must be
// scaled to the device.
void drawPicture(QPainter &painter, QPoint at, const Picture &picture)
{
    const qreal ratio = deviceRatio(painter);
    const QPixmap &pixmap = picture.forRatio(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          !qFuzzyCompare(pixmap.devicePixelRatio(), ratio));
    painter.drawPixmap(at, pixmap);
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureBox::setPicture(const Picture &picture)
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
    drawPicture(painter, inside.topLeft(), picture_);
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

void PictureButton::setPictures(const Picture &up, const Picture &down)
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
    const Picture &picture = (down && !down_.isNull()) ? down_ : up_;
    if (!picture.isNull()) {
        QPoint at = r.center() - QPoint(picture.size().width() / 2, picture.size().height() / 2);
        if (down)
            at += QPoint(1, 1);
        painter.save();
        painter.setClipRect(r.adjusted(1, 1, -1, -1));
        drawPicture(painter, at, picture);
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
        if (auto written = qobject_cast<TextBox *>(line))
            written->setText(text);
        else
            line->setText(text);
        // A text longer than its box is seen from its start, as the program writes it.
        line->setCursorPosition(0);
    } else if (auto multi = qobject_cast<MultiLineTextBox *>(box))
        multi->setText(text);
}

} // namespace numsys
