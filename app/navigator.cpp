/*
 * Keeps at most one live window per ScreenId, made by its registered factory on the first show and
 * reused afterwards. Showing, hiding and ending all go through one map of guarded pointers, so a
 * window destroyed elsewhere reads as absent instead of dangling. The ending_ flag stops further
 * shows and lets windows close without a question.
 */
#include "app/navigator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/screen.h"

namespace numsys {

const char *screenName(ScreenId id)
{
    switch (id) {
    case ScreenId::Title: return "Form1";
    case ScreenId::Contents: return "Form10";
    case ScreenId::BaseToDecimal: return "Form2";
    case ScreenId::DecimalToBase: return "Form3";
    case ScreenId::Addition: return "Form4";
    case ScreenId::BinaryGroups: return "Form5";
    case ScreenId::Test1: return "Form6";
    case ScreenId::Test2: return "Form7";
    case ScreenId::Test3: return "Form8";
    case ScreenId::Test4: return "Form9";
    case ScreenId::Test5: return "Form14";
    case ScreenId::Author: return "Form11";
    }
    return "";
}

const std::vector<ScreenId> &allScreenIds()
{
    static const std::vector<ScreenId> ids{
        ScreenId::Title,
        ScreenId::Contents,
        ScreenId::BaseToDecimal,
        ScreenId::DecimalToBase,
        ScreenId::Addition,
        ScreenId::BinaryGroups,
        ScreenId::Test1,
        ScreenId::Test2,
        ScreenId::Test3,
        ScreenId::Test4,
        ScreenId::Test5,
        ScreenId::Author,
    };
    return ids;
}

Navigator &Navigator::instance()
{
    static Navigator navigator;
    return navigator;
}

void Navigator::registerScreen(ScreenId id, Factory factory)
{
    // Registering an id again replaces its factory, but a screen already made stays in use.
    factories_[id] = std::move(factory);
}

Screen *Navigator::existing(ScreenId id) const
{
    auto it = screens_.find(id);
    // The pointer is null once its screen has been deleted, so show() then makes a new one.
    return it == screens_.end() ? nullptr : it->second.data();
}

Screen *Navigator::show(ScreenId id)
{
    if (ending_)
        return nullptr;
    Screen *screen = existing(id);
    if (!screen) {
        auto factory = factories_.find(id);
        if (factory == factories_.end())
            return nullptr;
        screen = factory->second();
        // Stored before load() runs, so a lookup of this id from there finds this screen and does
        // not make a second.
        screens_[id] = screen;
        screen->load();
        screen->placeOnFirstShow();
    }
    // show(), raise() and activation leave a window that the learner minimised where it is,
    // so the learner would be left with no screen at all; it comes back first, maximised if
    // it was.
    if (screen->windowState() & Qt::WindowMinimized)
        screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

void Navigator::hide(ScreenId id)
{
    if (Screen *screen = existing(id))
        screen->hide();
}

void Navigator::endProgram()
{
    if (ending_)
        return;
    // Set before the loop: each close() reaches Screen::closeEvent(), which now accepts at once
    // and does not call back into here.
    ending_ = true;
    for (auto &[id, screen] : screens_)
        if (screen)
            screen->close();
    if (quit_)
        quit_();
    else
        QCoreApplication::quit();
}

void Navigator::setQuitHandler(std::function<void()> quit)
{
    quit_ = std::move(quit);
}

void Navigator::destroyAll()
{
    for (auto &[id, screen] : screens_)
        delete screen.data();
    screens_.clear();
    // Cleared so that show() works again; the factories and the quit handler are kept.
    ending_ = false;
}

} // namespace numsys
