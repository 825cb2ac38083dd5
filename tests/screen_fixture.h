#pragma once
// A fresh program for every test: no screen made yet, every message answered here and
// kept for the test to read, the end of the program recorded instead of leaving a loop.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

#include "app/controls.h"
#include "app/dialogs.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/screen_registry.h"

namespace numsys::testing {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerScreens(nav());
        nav().setQuitHandler([this] { ++quits; });
        dialogs::setResponder([this](const dialogs::Message &m) {
            messages.push_back(m);
            if (m.kind != dialogs::Kind::ExitConfirmation)
                return dialogs::Answer::Ok;
            if (exitAnswers.empty()) {
                ADD_FAILURE() << "unexpected exit confirmation";
                return dialogs::Answer::No;
            }
            const dialogs::Answer a = exitAnswers.front();
            exitAnswers.pop_front();
            return a;
        });
    }

    void TearDown() override
    {
        dialogs::setResponder({});
        nav().destroyAll();
        nav().setQuitHandler({});
    }

    static Navigator &nav() { return Navigator::instance(); }

    Screen *open(ScreenId id) { return nav().show(id); }
    Screen *screen(ScreenId id) const { return nav().existing(id); }
    bool shown(ScreenId id) const { return screen(id) && screen(id)->isVisible(); }

    template <class T = QWidget> static T *child(Screen *s, const char *name)
    {
        T *w = s ? s->control<T>(QString::fromUtf8(name)) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }

    // A press of the given button in the middle of a control, through the window system.
    static void press(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w, button, Qt::NoModifier, w->rect().center());
        QTest::mouseRelease(w, button, Qt::NoModifier, w->rect().center());
    }
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The pointer moved to a point of the screen, in twips. Moves go through the window
    // system, so the control under the pointer is found as the learner's pointer finds it.
    static void moveTo(Screen *s, int leftTwips, int topTwips)
    {
        QTest::mouseMove(s->windowHandle(), QPoint(leftTwips / 15, topTwips / 15));
    }
    static void moveOver(QWidget *w)
    {
        QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), w->rect().center()));
    }

    // Types text into a box as the learner would.
    static void type(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    std::vector<dialogs::Message> messages;
    std::deque<dialogs::Answer> exitAnswers;
    int quits = 0;
};

} // namespace numsys::testing
