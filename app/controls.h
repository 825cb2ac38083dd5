#pragma once
// The controls every screen is built from, so that each screen only places and names
// them: labels act on a mouse button going down, frames have a border width in pixels and
// let the pointer through, pictures are shown unscaled and clipped.
#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <functional>

namespace numsys {

// A text shown in a box narrower than the text is at its own size: drawn in the largest
// size of its font, down to the smallest, at which it fits; only a text too wide even
// then is cut, and a number in exponent form then loses the last digits of its mantissa,
// never its exponent, so "1,677722E+07" never reads as about 1.7.
inline constexpr double kSmallestFittedPoints = 6.0;
inline constexpr double kFittedPointsStep = 0.25;

struct FittedText {
    double points; // the size the text is drawn in
    QString text;  // what is drawn: the whole text wherever some size lets it fit
    bool operator==(const FittedText &) const = default;
};

// widthAt(points, text): the text's width in pixels in the font at that size. A text that
// fits at its own size keeps it; no size goes below kSmallestFittedPoints (nor below the
// font's own size, for a font smaller than that).
using TextWidth = std::function<double(double points, const QString &text)>;
FittedText fitText(const QString &text, double width, double points, const TextWidth &widthAt);

// Labels draw only their text unless given a background colour.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
public:
    explicit Label(QWidget *parent = nullptr);

    QColor backColor() const;
    void setBackColor(const QColor &color); // makes the label opaque
    bool isTransparent() const { return !autoFillBackground(); }

    QColor foreColor() const;
    void setForeColor(const QColor &color);

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseMoved();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// A label of one line that shows its whole text: a text too wide for it is drawn smaller
// (fitText), while text() and font() stay what the program set.
class FittingLabel : public Label {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget *parent = nullptr);

    // What the label draws, and at which size.
    FittedText shown() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

// A rectangle outline; the pointer passes through it to whatever lies beneath.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
public:
    explicit Shape(QWidget *parent = nullptr);

    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int borderWidth_ = 1;
    QColor borderColor_ = Qt::black;
};

// The learner types at most kTypedLimit characters into a box; a text that the program writes
// is kept whole, however long, and the limit comes back with the next text within it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kTypedLimit = 32767;

    explicit TextBox(QWidget *parent = nullptr);
    void setBackColor(const QColor &color);
    // Hides QLineEdit::setText, which would cut the text at the typing limit: every write of
    // the program goes through a TextBox or setBoxText.
    void setText(const QString &text);

    // From now on a text wider than the box is shown in a smaller size of the box's
    // present font (fitText, never cut: a box scrolls), and a text that fits in the
    // font's own size.
    void fitTextToWidth();
    // The width the box has for its text, in pixels.
    int textWidth() const;

private:
    void refit();

    bool fits_ = false;
    QFont ownFont_;
    bool ownFontSet_ = false; // the box had a font of its own, not its window's
};

// A multi-line box reports a line break as CR LF, as the learner's text has always been read.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
    void setAlignment(Qt::Alignment alignment);
};

// A picture and, where the generator drew one, its twin of twice the pixels ("name@2x.jpg"
// beside "name.jpg"). Where a screen has more device pixels to a pixel of the layout, the
// twin is painted in the picture's place and at its size; it is read when first needed.
class Picture {
public:
    Picture() = default;
    Picture(const QPixmap &pixmap); // a picture of one density only
    // A picture compiled in under :/assets/, with its twin.
    static Picture asset(const QString &fileName);

    bool isNull() const { return normal_.isNull(); }
    QSize size() const; // in pixels of the layout
    const QPixmap &pixmap() const { return normal_; }
    // The pixmap to paint where a pixel of the layout is so many device pixels.
    const QPixmap &forRatio(qreal devicePixelRatio) const;

private:
    QPixmap normal_;
    QString twinPath_;
    mutable QPixmap twin_;
    mutable bool twinRead_ = false;
};

// Shows its picture from the top-left corner, unscaled; what does not fit is cut off.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const Picture &picture);
    const QPixmap &picture() const { return picture_.pixmap(); }
    void setBackColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture picture_;
};

// A push button without a caption that shows one picture and another while held down.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);
    void setPictures(const Picture &up, const Picture &down);
    void setBackColor(const QColor &color);
    QColor backColor() const { return back_; }
    const QPixmap &upPicture() const { return up_.pixmap(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Picture up_;
    Picture down_;
    QColor back_ = Qt::lightGray;
};

// A label's font, text colour and horizontal alignment in one call; text stands at the top.
Label *styled(Label *label, const QFont &font, const QColor &fore, Qt::Alignment horizontal);
// The same in the bold "MS Sans Serif" of the given size.
Label *styled(Label *label, double sansPoints, const QColor &fore, Qt::Alignment horizontal);

// Text of any kind of text box by the same call, so rules can name boxes without caring.
QString boxText(const QWidget *box);
void setBoxText(QWidget *box, const QString &text);

} // namespace numsys
