#pragma once
// A top-level window of the program: caption, icon, background colour and a client area
// in twips, with controls at fixed places that do not follow a resize.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "app/controls.h"
#include "app/navigator.h"

namespace numsys {

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(ScreenId id, const QString &caption, const QColor &background, int clientWidthTwips,
           int clientHeightTwips);

    ScreenId id() const { return id_; }

    // Runs once, after the controls exist and before the window is first shown.
    virtual void load() {}

    // Centred on the screen it opens on, its title bar kept inside the available area;
    // called once, before the first show. Later shows keep the place it was left at.
    void placeOnFirstShow();

    template <class T = QWidget> T *control(const QString &name) const
    {
        return findChild<T *>(name, Qt::FindDirectChildrenOnly);
    }

    // Background text: written straight onto the window and gone with the next repaint
    // that the window system asks for (a hide and show, a resize).
    void printLine(const QString &text);
    // The lines still on the window, top to bottom; at most one window height of them.
    const QStringList &printedLines() const { return printed_; }
    int printPosition() const { return printY_; }

    // Frames of framed labels: the pointer over the label thickens its own frame, the
    // pointer over the background puts every frame to the resting width.
    void addHoverFrame(Label *label, Shape *frame, int hoverWidth);
    void addRestingFrame(Shape *frame);
    void setRestingWidth(int pixels) { restingWidth_ = pixels; }

    // Controls, named and placed in twips (left, top, width, height).
    Label *addLabel(const QString &name, const QString &caption, int left, int top, int width,
                    int height);
    // A cell whose number may be wider than the cell: it draws it whole, in a smaller size.
    FittingLabel *addFittingLabel(const QString &name, const QString &caption, int left, int top,
                                  int width, int height);
    Shape *addShape(const QString &name, int left, int top, int width, int height,
                    const QColor &border, int borderWidth);
    TextBox *addTextBox(const QString &name, int left, int top, int width, int height);
    MultiLineTextBox *addMultiLineTextBox(const QString &name, int left, int top, int width,
                                          int height);
    PictureBox *addPictureBox(const QString &name, int left, int top, int width, int height);
    // The lesson and test screens' return button `Command1`.
    PictureButton *addReturnButton(int left, int top);
    // The author page's smaller one, `Command3`.
    PictureButton *addAuthorReturnButton(int left, int top);

    // The return button's two steps: lessons and most tests hide themselves first.
    enum class ReturnOrder { HideThenShow, ShowThenHide };
    void returnToContents(ReturnOrder order);

    // Text of a box named by the rules, whatever kind of box it is.
    QString textOf(const QString &boxName) const;
    void setTextOf(const QString &boxName, const QString &text);

protected:
    // The title screen closes without a question; all others ask.
    virtual bool asksExitConfirmation() const { return true; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void forgetPrinted();
    void placeFrame(const QMargins &frame);

    ScreenId id_;
    std::vector<Shape *> frames_;
    int restingWidth_ = 1;
    QStringList printed_;
    int printY_ = 0;      // where the next background line goes
    int printedTop_ = 0;  // where the first line still on the window stands
    bool wasHidden_ = false;
    bool awaitingFrame_ = false; // placed before the window manager's frame was known
};

// The window backgrounds: blue behind the title, contents and author screens, light
// orange behind the lessons and the tests.
inline const QColor kBlue{0, 0, 255};
inline const QColor kLightOrange{255, 192, 128};

QIcon programIcon();

} // namespace numsys
