/*
 * Watches and drives an X display from outside the program shown on it, over an Xlib connection of
 * its own. Queries about windows read the properties and attributes held by the server at each
 * call, so a window that has gone reads as empty, 0 or false. Requests to the window manager go
 * out as client messages to the root window, and clicks and keys are faked through XTest. Such
 * requests return before they take effect, so callers poll the queries afterwards; a click itself
 * waits until the pointer is free again.
 */
#include "tests/desktop/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace numsys::desktop {

namespace {

// Windows come and go between a listing and a query of them; such errors only mean the
// window is gone, and the queries answer "nothing" for it.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

struct XDisplay::Impl {
    Display *display = nullptr;
    Window root = 0;

    Atom atom(const char *name) const { return XInternAtom(display, name, False); }

    // A property as a list of 32-bit items (longs in Xlib's format), empty when absent.
    std::vector<unsigned long> longs(Window window, const char *name, Atom type) const
    {
        // Xlib hands over format 32 data as C longs, 8 bytes each on a 64-bit system, so the items
        // must be read as unsigned long and not as a 32-bit type. The length 4096 counts 32-bit
        // units, so a longer list is cut there. A property of another type comes back with no
        // items and gives an empty list.
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        std::vector<unsigned long> out;
        if (XGetWindowProperty(display, window, atom(name), 0, 4096, False, type, &actualType,
                               &format, &count, &after, &data)
                == Success
            && data && format == 32) {
            const auto *items = reinterpret_cast<const unsigned long *>(data);
            out.assign(items, items + count);
        }
        // Xlib can allocate a buffer even when there are no items, so it is freed whether or not
        // the data was used.
        if (data)
            XFree(data);
        return out;
    }

    QString utf8(Window window, const char *name) const
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        QString out;
        if (XGetWindowProperty(display, window, atom(name), 0, 4096, False, atom("UTF8_STRING"),
                               &actualType, &format, &count, &after, &data)
                == Success
            && data && format == 8)
            out = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
        if (data)
            XFree(data);
        return out;
    }

    // The event goes to the root window with the substructure masks because that is where a window
    // manager listens; the window it is about travels inside the event. At most five items fit,
    // and the ones not given stay 0 from the memset.
    void clientMessage(Window window, const char *type, std::vector<long> items)
    {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom(type);
        event.xclient.format = 32;
        for (std::size_t i = 0; i < items.size() && i < 5; ++i)
            event.xclient.data.l[i] = items[i];
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(display);
    }
};

XDisplay::XDisplay(const QString &name) : d(std::make_unique<Impl>())
{
    // The handler holds for the whole process, not for this connection alone. Without it Xlib's
    // default handler would end the process at the first query of a window that has just closed.
    XSetErrorHandler(ignoreErrors);
    d->display = XOpenDisplay(name.toLocal8Bit().constData());
    if (!d->display)
        throw std::runtime_error("cannot open display " + name.toStdString());
    d->root = DefaultRootWindow(d->display);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d->display, &event, &error, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed by
        // hand.
        XCloseDisplay(d->display);
        throw std::runtime_error("the display has no XTest extension");
    }
}

XDisplay::~XDisplay()
{
    XCloseDisplay(d->display);
}

QSize XDisplay::rootSize() const
{
    const int screen = DefaultScreen(d->display);
    return {DisplayWidth(d->display, screen), DisplayHeight(d->display, screen)};
}

// The property holds x, y, width and height for each virtual desktop in turn; the first four
// items, the first desktop, are used. Without the property the whole root window counts as the
// area.
QRect XDisplay::workArea() const
{
    const std::vector<unsigned long> area = d->longs(d->root, "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() < 4)
        return QRect(QPoint(0, 0), rootSize());
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

bool XDisplay::windowManagerRunning() const
{
    return !d->longs(d->root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

std::vector<WindowId> XDisplay::clients() const
{
    return d->longs(d->root, "_NET_CLIENT_LIST", XA_WINDOW);
}

// Ordered from bottom to top, so the topmost window is the last; a search for the front window
// starts at the end.
std::vector<WindowId> XDisplay::stacking() const
{
    return d->longs(d->root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

WindowId XDisplay::activeWindow() const
{
    const std::vector<unsigned long> active = d->longs(d->root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

QString XDisplay::title(WindowId window) const
{
    return d->utf8(window, "_NET_WM_NAME");
}

QRect XDisplay::clientGeometry(WindowId window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d->display, window, &attributes))
        return {};
    // The position in the attributes is relative to the parent, which is a frame once the window
    // manager has decorated the window. Translating the window's own origin to the root gives the
    // place on the screen.
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(d->display, window, d->root, 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, attributes.width, attributes.height);
}

QMargins XDisplay::frameExtents(WindowId window) const
{
    // left, right, top, bottom
    const std::vector<unsigned long> e = d->longs(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (e.size() < 4)
        return {};
    // QMargins takes left, top, right, bottom, so the middle items swap: 1, 2, 20, 5 in the
    // property become QMargins(1, 20, 2, 5).
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

// Viewable means that the window and all its ancestors are mapped; a window covered by others
// still counts.
bool XDisplay::isViewable(WindowId window) const
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(d->display, window, &attributes)
           && attributes.map_state == IsViewable;
}

bool XDisplay::isIconic(WindowId window) const
{
    const std::vector<unsigned long> state = d->longs(window, "WM_STATE", d->atom("WM_STATE"));
    return !state.empty() && state.front() == IconicState;
}

bool XDisplay::isHiddenByWm(WindowId window) const
{
    const Atom hidden = d->atom("_NET_WM_STATE_HIDDEN");
    for (unsigned long a : d->longs(window, "_NET_WM_STATE", XA_ATOM))
        if (a == hidden)
            return true;
    return false;
}

WindowId XDisplay::transientFor(WindowId window) const
{
    Window owner = 0;
    return XGetTransientForHint(d->display, window, &owner) ? owner : 0;
}

void XDisplay::minimise(WindowId window)
{
    XIconifyWindow(d->display, window, DefaultScreen(d->display));
    XFlush(d->display);
}

void XDisplay::requestClose(WindowId window)
{
    // source 2: a pager or a task bar, which the window manager always obeys
    d->clientMessage(window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
}

void XDisplay::moveFrameTo(WindowId window, QPoint frameTopLeft)
{
    // North-west gravity: the point is the frame's top-left corner. Position only, from a pager.
    const long flags = NorthWestGravity | (1L << 8) | (1L << 9) | (2L << 12);
    // The flags add up to 1 + 256 + 512 + 8192 = 8961. Bits 8 and 9 mark x and y as given; the
    // bits for width and height are clear, so the two zeros do not resize the window.
    d->clientMessage(window, "_NET_MOVERESIZE_WINDOW",
                     {flags, frameTopLeft.x(), frameTopLeft.y(), 0, 0});
}

QImage XDisplay::grab() const
{
    const QSize size = rootSize();
    XImage *image = XGetImage(d->display, d->root, 0, 0, unsigned(size.width()),
                              unsigned(size.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage out(size, QImage::Format_RGB32);
    // Pixel values are taken as 0xRRGGBB, which needs a display with that colour layout. The top
    // byte is set to make each pixel opaque.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            out.setPixel(x, y, QRgb(XGetPixel(image, x, y)) | 0xff000000u);
    XDestroyImage(image);
    return out;
}

void XDisplay::click(QPoint at)
{
    XTestFakeMotionEvent(d->display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(d->display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(d->display, Button1, False, CurrentTime);
    // The round trip makes the server take in the faked events before the first grab is tried.
    XSync(d->display, False);
    // The window manager holds a click on a window until it has raised and focused it,
    // while keys typed meanwhile go on to the window's old focus. The pointer is free for
    // a grab of our own only once the click has reached the program, press and release.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (XGrabPointer(d->display, d->root, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                        CurrentTime)
           != GrabSuccess) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the pointer stays held after a click");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Released at once, as a grab kept here would take the next click away from the program.
    XUngrabPointer(d->display, CurrentTime);
    XSync(d->display, False);
}

// The code names a physical key, so "A" without shift types a small a. Shift is pressed before the
// key and released after it.
void XDisplay::key(const char *name, bool shift)
{
    const KeyCode code = XKeysymToKeycode(d->display, XStringToKeysym(name));
    if (code == 0)
        throw std::runtime_error(std::string("no key for ") + name);
    const KeyCode shiftCode = XKeysymToKeycode(d->display, XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(d->display, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(d->display, code, True, CurrentTime);
    XTestFakeKeyEvent(d->display, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(d->display, shiftCode, False, CurrentTime);
    XFlush(d->display);
}

// Punctuation goes by its keysym name, while digits and small letters are their own names: "2.5"
// presses 2, period, 5. Capitals are refused, and characters before a refused one have already
// been sent.
void XDisplay::type(const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            key("period");
        else if (c == QLatin1Char(','))
            key("comma");
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                 || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            key(QString(c).toLatin1().constData());
        else
            throw std::runtime_error("no key typed for " + QString(c).toStdString());
    }
}

} // namespace numsys::desktop
