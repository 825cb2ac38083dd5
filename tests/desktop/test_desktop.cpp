// The program on a real X display with a window manager: what only a window system shows.
// Each test has a display of its own, drives the real binary with the pointer and the
// keyboard and reads every answer from the window system.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

#include "app/dialogs.h"
#include "app/contents_screen.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "tests/desktop/session.h"

namespace numsys::desktop {
namespace {

using namespace std::chrono_literals;

void need(bool condition, const std::string &what)
{
    if (!condition)
        throw std::runtime_error(what);
}

std::string str(const QString &s)
{
    return s.toStdString();
}

// The program's own screens built offscreen in this process: where its layout puts every
// control, in pixels of the client area at a scale of 1.
Screen *layoutOf(ScreenId id)
{
    static bool registered = false;
    Navigator &navigator = Navigator::instance();
    if (!registered) {
        registerScreens(navigator);
        dialogs::setResponder([](const dialogs::Message &) { return dialogs::Answer::No; });
        registered = true;
    }
    Screen *screen = navigator.existing(id);
    return screen ? screen : navigator.show(id);
}

QRect controlRect(ScreenId id, const char *name)
{
    const QWidget *control = layoutOf(id)->control(QString::fromLatin1(name));
    need(control != nullptr, std::string("no control ") + name + " on " + screenName(id));
    return control->geometry();
}

const char *returnButton(ScreenId id)
{
    return id == ScreenId::Author ? "Command3" : "Command1";
}

class RealDisplay : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (HasFailure() && session) {
            std::fprintf(stderr, "%s", session->logs().c_str());
            const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString shot = QStringLiteral("desktop-failure-%1-%2.png")
                                     .arg(QString::fromLatin1(test->test_suite_name()),
                                          QString::fromLatin1(test->name()))
                                     .replace(QLatin1Char('/'), QLatin1Char('-'));
            if (x().grab().save(shot))
                std::fprintf(stderr, "the screen at the failure: %s\n", qPrintable(shot));
        }
        session.reset();
    }

    // A display of its own with the program started on it and its title screen settled
    // where it opens.
    void start(const DisplaySetup &setup = {})
    {
        session = std::make_unique<Session>(setup);
        QElapsedTimer clock;
        clock.start();
        session->startProgram();
        const WindowId title = waitShown(ScreenId::Title);
        std::printf("start-up to the first mapped window: %lld ms\n", clock.elapsed());
        // The first screen learns the window manager's frame only once it is decorated and
        // may move once then; clicks wait for that.
        waitUntil([&] { return placementError(title).empty(); }, 10s);
    }

    XDisplay &x() { return session->x(); }
    int scale() const { return session->setup().scale; }

    // The window of a screen, told apart from the others by the size of its client area.
    WindowId find(ScreenId id)
    {
        const QSize size = layoutOf(id)->size() * scale();
        WindowId found = 0;
        for (WindowId w : x().clients()) {
            if (x().transientFor(w) == 0 && x().clientGeometry(w).size() == size) {
                need(found == 0, std::string("two windows look like ") + screenName(id));
                found = w;
            }
        }
        return found;
    }

    bool isShown(WindowId w) { return w && x().isViewable(w) && !x().isIconic(w); }

    WindowId waitShown(ScreenId id)
    {
        WindowId w = 0;
        need(waitUntil([&] { return isShown(w = find(id)); }),
             std::string(screenName(id)) + " is not shown; the windows: " + windowList());
        return w;
    }

    // Every managed window with its title, client area and state, for a failure message.
    std::string windowList()
    {
        std::string out;
        for (WindowId w : x().clients()) {
            const QRect r = x().clientGeometry(w);
            out += "\n  \"" + str(x().title(w).trimmed()) + "\" " + std::to_string(r.width()) + "x"
                   + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+"
                   + std::to_string(r.y()) + (x().isViewable(w) ? " viewable" : "")
                   + (x().isIconic(w) ? " iconic" : "");
        }
        return out.empty() ? std::string("none") : out;
    }

    void waitHidden(ScreenId id)
    {
        need(waitUntil([&] {
                 const WindowId w = find(id);
                 return w == 0 || !x().isViewable(w);
             }),
             std::string(screenName(id)) + " does not hide");
    }

    // Active, and above every other shown window.
    bool inFront(WindowId w)
    {
        if (x().activeWindow() != w)
            return false;
        const std::vector<WindowId> stack = x().stacking();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (x().isViewable(*it))
                return *it == w;
        return false;
    }

    bool restoredInFront(WindowId w)
    {
        return isShown(w) && !x().isHiddenByWm(w) && inFront(w);
    }
    std::string stateOf(WindowId w)
    {
        return std::string(x().isViewable(w) ? "viewable" : "not viewable")
               + (x().isIconic(w) ? ", iconic" : "") + (x().isHiddenByWm(w) ? ", hidden" : "")
               + (inFront(w) ? ", in front" : ", not in front");
    }

    // Where a control is on the root window. A control whose centre is off the screen is
    // first brought into view by moving its window, as a learner would drag it.
    QRect placeOf(ScreenId id, const char *control)
    {
        const WindowId w = waitShown(id);
        const QRect area = x().workArea().adjusted(2, 2, -3, -3);
        const auto onRoot = [&] {
            const QRect r = controlRect(id, control);
            return QRect(x().clientGeometry(w).topLeft() + r.topLeft() * scale(), r.size() * scale());
        };
        const QPoint at = onRoot().center();
        if (area.contains(at))
            return onRoot();
        const QPoint shift(std::clamp(at.x(), area.left(), area.right()) - at.x(),
                           std::clamp(at.y(), area.top(), area.bottom()) - at.y());
        const QPoint frameTo = x().frameGeometry(w).topLeft() + shift;
        x().moveFrameTo(w, frameTo);
        need(waitUntil([&] { return x().frameGeometry(w).topLeft() == frameTo; }, 10s),
             std::string("the window manager does not move ") + screenName(id));
        return onRoot();
    }

    // A click in the middle of the place; a click right after one at the same point would be
    // the second half of a double click, which a label takes as nothing new, so such a
    // click goes a little to the side.
    void click(const QRect &place)
    {
        QPoint at = place.center();
        if ((at - lastClick_).manhattanLength() < 12 * scale())
            at.rx() += std::max(place.width() / 4, 1);
        x().click(at);
        lastClick_ = at;
    }

    void press(ScreenId id, const char *control) { click(placeOf(id, control)); }

    // The message box that opens next: the only window of the program owned by a screen.
    WindowId waitMessage()
    {
        WindowId box = 0;
        need(waitUntil([&] {
                 for (WindowId w : x().clients())
                     if (x().transientFor(w) != 0 && x().isViewable(w))
                         return (box = w) != 0;
                 return false;
             }),
             "no message box opens");
        return box;
    }

    // A key pressed in the box once it has the keyboard; the box is gone afterwards.
    void answer(WindowId box, const char *key = "Return")
    {
        need(waitUntil([&] { return x().activeWindow() == box; }), "the message box is not active");
        x().key(key);
        need(waitUntil([&] {
                 const std::vector<WindowId> all = x().clients();
                 return std::find(all.begin(), all.end(), box) == all.end();
             }),
             "the message box stays after " + std::string(key));
    }

    // What is wrong with the place of a window that has just opened: its title bar must be
    // on the work area, and it must be centred along each direction it fits in, or at the
    // area's top or left edge along a direction it does not fit in.
    std::string placementError(WindowId w)
    {
        const QRect area = x().workArea();
        const QMargins extents = x().frameExtents(w);
        const QRect frame = x().frameGeometry(w);
        const int slack = scale() + 1; // rounding of a centre at the program's scale
        std::string error;
        const auto check = [&](bool ok, const std::string &what) {
            if (!ok)
                error += what + "; ";
        };
        check(frame.top() >= area.top(), "the frame's top is above the work area");
        check(frame.top() + extents.top() <= area.bottom() + 1, "the title bar is below it");
        check(frame.left() >= area.left(), "the frame's left edge is left of the work area");
        if (frame.width() <= area.width()) {
            check(frame.right() <= area.right(), "the frame's right edge is off the work area");
            check(std::abs(frame.center().x() - area.center().x()) <= slack,
                  "not centred across");
        } else {
            check(frame.left() == area.left(), "wider than the area but not at its left edge");
        }
        if (frame.height() <= area.height()) {
            check(frame.bottom() <= area.bottom(), "the frame's bottom is off the work area");
            check(std::abs(frame.center().y() - area.center().y()) <= slack, "not centred down");
        } else {
            check(frame.top() == area.top(), "taller than the area but not at its top");
        }
        if (!error.empty())
            error += "frame " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " "
                     + std::to_string(frame.width()) + "x" + std::to_string(frame.height());
        return error;
    }

    std::unique_ptr<Session> session;
    QPoint lastClick_{-100, -100};
};

TEST_F(RealDisplay, AMinimisedScreenComesBackInFrontWhenItIsShownAgain)
{
    start();
    press(ScreenId::Title, "Label31");
    const WindowId hub = waitShown(ScreenId::Contents);
    const QRect hubPlace = x().frameGeometry(hub);

    press(ScreenId::Contents, "Label40");
    const WindowId test = waitShown(ScreenId::Test1);
    press(ScreenId::Test1, "Label32");
    press(ScreenId::Test1, "Label6");
    const WindowId lesson = waitShown(ScreenId::BaseToDecimal);
    EXPECT_TRUE(waitUntil([&] { return inFront(lesson); })) << "the finish opens the lesson in front";
    press(ScreenId::BaseToDecimal, "Command1");
    waitHidden(ScreenId::BaseToDecimal);
    waitShown(ScreenId::Contents);
    EXPECT_EQ(x().frameGeometry(hub), hubPlace) << "the contents come back where they were";

    // The test window, still open behind the contents, minimised through the window manager.
    const QRect testPlace = x().frameGeometry(test);
    x().minimise(test);
    need(waitUntil([&] { return x().isIconic(test) && !x().isViewable(test); }),
         "the window manager does not minimise the test");
    press(ScreenId::Contents, "Label40");
    EXPECT_TRUE(waitUntil([&] { return restoredInFront(test); }))
        << stateOf(test);
    EXPECT_EQ(x().frameGeometry(test), testPlace);
    waitHidden(ScreenId::Contents);

    // The finish label while the first lesson is minimised.
    press(ScreenId::Test1, "Label6");
    need(waitUntil([&] { return restoredInFront(lesson); }), "the finish does not show the lesson");
    x().minimise(lesson);
    need(waitUntil([&] { return x().isIconic(lesson) && !x().isViewable(lesson); }),
         "the window manager does not minimise the lesson");
    press(ScreenId::Test1, "Label6");
    EXPECT_TRUE(waitUntil([&] { return restoredInFront(lesson); }))
        << stateOf(lesson);
}

TEST_F(RealDisplay, MessageBoxesLeaveRoomForTheirWholeTitles)
{
    start();
    const QStringList titles{"Ошибка ввода!", "Целая часть", "Первый этап.", "Ответ.",
                             "Дробная часть", "Ответ", "Выход."};
    const std::vector<int> widths = session->titleWidths(titles);
    std::map<QString, int> least;
    for (qsizetype i = 0; i < titles.size(); ++i)
        least[titles[i]] = (widths[std::size_t(i)] + 110) * scale();
    // The next box has this title and room for it and stands centred on its screen; OK (or
    // the given key) closes it.
    const auto expectBox = [&](const QString &title, const char *key = "Return") {
        const WindowId box = waitMessage();
        need(x().title(box) == title, "the box titled \"" + str(x().title(box))
                                          + "\" opens instead of \"" + str(title) + "\"");
        EXPECT_GE(x().clientGeometry(box).width(), least[title]) << str(title);
        const auto offCentre = [&] {
            const QRect owner = x().frameGeometry(x().transientFor(box));
            return std::abs(x().frameGeometry(box).center().x() - owner.center().x());
        };
        EXPECT_TRUE(waitUntil([&] { return offCentre() <= 4; }, 5s))
            << str(title) << " stands " << offCentre() << " pixels off its screen's centre";
        answer(box, key);
    };

    press(ScreenId::Title, "Label31");
    const WindowId hub = waitShown(ScreenId::Contents);
    press(ScreenId::Contents, "Label35");
    waitShown(ScreenId::DecimalToBase);
    press(ScreenId::DecimalToBase, "Label31");
    expectBox("Ошибка ввода!");

    // Tab leaves the number box for the base box: the base typed next is read, and the run
    // goes through every step of 26.625 in base 16 instead of refusing an empty base.
    press(ScreenId::DecimalToBase, "Text1");
    x().type("26.625");
    x().key("Tab");
    x().type("16");
    press(ScreenId::DecimalToBase, "Label31");
    for (const char *title : {"Целая часть", "Первый этап.", "Ответ.", "Дробная часть", "Ответ."})
        expectBox(QString::fromUtf8(title));
    press(ScreenId::DecimalToBase, "Command1");
    waitShown(ScreenId::Contents);

    press(ScreenId::Contents, "Label34");
    waitShown(ScreenId::Addition);
    press(ScreenId::Addition, "Label31");
    expectBox("Ошибка ввода!");
    for (const auto &[box, text] : {std::pair{"Text3", "1"}, {"Text1", "2"}, {"Text5", "10"}}) {
        press(ScreenId::Addition, box);
        x().type(QString::fromLatin1(text));
    }
    press(ScreenId::Addition, "Label31");
    expectBox("Ответ");
    press(ScreenId::Addition, "Command1");
    waitShown(ScreenId::Contents);

    for (const auto &[entry, lesson, ok] :
         {std::tuple{"Label39", ScreenId::BaseToDecimal, "Label31"},
          {"Label36", ScreenId::BinaryGroups, "Label8"}}) {
        press(ScreenId::Contents, entry);
        waitShown(lesson);
        press(lesson, ok);
        expectBox("Ошибка ввода!");
        press(lesson, "Command1");
        waitShown(ScreenId::Contents);
    }

    // The close question; Escape answers No and the contents stay.
    x().requestClose(hub);
    expectBox("Выход.", "Escape");
    EXPECT_TRUE(isShown(hub));
}

TEST_F(RealDisplay, TheAuthorPagesReturnButtonWorksWithTabAndSpace)
{
    start();
    press(ScreenId::Title, "Label31");
    const WindowId hub = waitShown(ScreenId::Contents);
    press(ScreenId::Contents, "Label37");
    const WindowId author = waitShown(ScreenId::Author);
    need(waitUntil([&] { return x().activeWindow() == author; }), "the author page is not active");
    x().key("Tab");
    x().key("space");
    EXPECT_TRUE(waitUntil([&] { return !x().isViewable(author) && restoredInFront(hub); }));
}

struct DisplayCase {
    const char *name;
    DisplaySetup setup;
};

void PrintTo(const DisplayCase &c, std::ostream *os)
{
    *os << c.name;
}

class Placement : public RealDisplay, public ::testing::WithParamInterface<DisplayCase> {};

// Every screen opened once from the contents and left by its return button.
TEST_P(Placement, EveryScreenOpensWithItsTitleBarOnTheScreenAndComesBackWhereItWasLeft)
{
    start(GetParam().setup);
    EXPECT_EQ(placementError(find(ScreenId::Title)), "") << "the title screen";
    press(ScreenId::Title, "Label31");
    const WindowId hub = waitShown(ScreenId::Contents);
    EXPECT_EQ(placementError(hub), "") << "the contents screen";
    for (const ContentsScreen::Entry &entry : ContentsScreen::entries()) {
        const ScreenId id = entry.opens;
        SCOPED_TRACE(screenName(id));
        const QRect label = placeOf(ScreenId::Contents, entry.label);
        const QRect hubPlace = x().frameGeometry(hub);
        click(label);
        const WindowId w = waitShown(id);
        EXPECT_TRUE(waitUntil([&] { return placementError(w).empty(); }, 5s))
            << placementError(w);
        press(id, returnButton(id));
        waitHidden(id);
        waitShown(ScreenId::Contents);
        EXPECT_EQ(x().frameGeometry(hub), hubPlace) << "the contents come back where they were left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, Placement,
    ::testing::Values(DisplayCase{"Wide", {{1280, 1024}, 1}}, DisplayCase{"Small", {{1024, 600}, 1}},
                      DisplayCase{"DoubleScale", {{1280, 1024}, 2}}),
    [](const ::testing::TestParamInfo<DisplayCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace numsys::desktop
