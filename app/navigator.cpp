#include "app/navigator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/screen.h"

namespace numsys {

const char *screenName(ScreenId id)
{
    switch (id) {
    case ScreenId::Form1: return "Form1";
    case ScreenId::Form10: return "Form10";
    case ScreenId::Form2: return "Form2";
    case ScreenId::Form3: return "Form3";
    case ScreenId::Form4: return "Form4";
    case ScreenId::Form5: return "Form5";
    case ScreenId::Form6: return "Form6";
    case ScreenId::Form7: return "Form7";
    case ScreenId::Form8: return "Form8";
    case ScreenId::Form9: return "Form9";
    case ScreenId::Form14: return "Form14";
    case ScreenId::Form11: return "Form11";
    }
    return "";
}

const std::vector<ScreenId> &allScreenIds()
{
    static const std::vector<ScreenId> ids{
        ScreenId::Form1, ScreenId::Form10, ScreenId::Form2, ScreenId::Form3,
        ScreenId::Form4, ScreenId::Form5,  ScreenId::Form6, ScreenId::Form7,
        ScreenId::Form8, ScreenId::Form9,  ScreenId::Form14, ScreenId::Form11};
    return ids;
}

Navigator &Navigator::instance()
{
    static Navigator navigator;
    return navigator;
}

void Navigator::registerScreen(ScreenId id, Factory factory)
{
    factories_[id] = std::move(factory);
}

Screen *Navigator::existing(ScreenId id) const
{
    auto it = screens_.find(id);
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
    ending_ = false;
}

} // namespace numsys
