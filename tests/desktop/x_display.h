#pragma once
// What the test driver sees of an X display and does on it: the windows the window manager
// manages, read from the properties it keeps on them, and pointer and keyboard input given
// through the XTest extension, the way a learner's own devices give it. Xlib stays inside
// x_display.cpp.
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace numsys::desktop {

using WindowId = unsigned long;

class XDisplay {
public:
    // Throws std::runtime_error when the display does not answer.
    explicit XDisplay(const QString &name);
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    QSize rootSize() const;
    // The work area the window manager announces, the whole root when it announces none.
    QRect workArea() const;
    bool windowManagerRunning() const;

    std::vector<WindowId> clients() const;  // every window the window manager manages
    std::vector<WindowId> stacking() const; // the same, bottom to top
    WindowId activeWindow() const;

    QString title(WindowId window) const;
    // The client area in root coordinates; empty when the window is gone.
    QRect clientGeometry(WindowId window) const;
    QMargins frameExtents(WindowId window) const;
    QRect frameGeometry(WindowId window) const
    {
        return clientGeometry(window).marginsAdded(frameExtents(window));
    }
    bool isViewable(WindowId window) const;
    bool isIconic(WindowId window) const;    // in the iconic state of the window system
    bool isHiddenByWm(WindowId window) const; // marked hidden by the window manager
    WindowId transientFor(WindowId window) const;

    // Requests to the window manager, as its title-bar buttons or a pager make them.
    void minimise(WindowId window);
    void requestClose(WindowId window);
    void moveFrameTo(WindowId window, QPoint frameTopLeft);

    // What the screen shows, to look at after a failure.
    QImage grab() const;

    // The pointer's left button pressed and released at a point of the root window.
    void click(QPoint at);
    // One key by its X name ("Tab", "space", "Return", "Escape", "period", "2"), with Shift
    // held when asked.
    void key(const char *name, bool shift = false);
    // Digits, lower-case letters, points and commas, one key each.
    void type(const QString &text);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace numsys::desktop
