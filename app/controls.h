#pragma once
// The controls every screen is built from. They behave as the screens' design expects
// of a toolkit: labels act on a mouse button going down, frames have a border width in
// pixels and let the pointer through, pictures are shown unscaled and clipped.
#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

namespace numsys {

// Labels draw only their text unless given a background colour.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
public:
    explicit Label(QWidget *parent = nullptr);

    QColor backColor() const;
    void setBackColor(const QColor &color); // makes the label opaque
    void setTransparent(bool transparent);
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

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void setBackColor(const QColor &color);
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

// Shows its picture from the top-left corner, unscaled; what does not fit is cut off.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }
    void setBackColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

// A push button without a caption that shows one picture and another while held down.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);
    void setPictures(const QPixmap &up, const QPixmap &down);
    void setBackColor(const QColor &color);
    QColor backColor() const { return back_; }
    const QPixmap &upPicture() const { return up_; }
    const QPixmap &downPicture() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap up_;
    QPixmap down_;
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
