#pragma once
// What every test of a test screen reads and does: its rows, marks and pictures, the
// counters, answering a row, the page shown and the states of the page flow.
#include <QLineEdit>
#include <map>
#include <set>
#include <tuple>

#include "tests/screen_fixture.h"

namespace numsys::testing {

inline const char *const kOkLabels[5] = {"Label31", "Label2", "Label3", "Label4", "Label5"};
inline const QColor kRed{250, 0, 0};
inline const QColor kGreen{0, 250, 0};

class TestScreenTest : public ScreenTest {
protected:
    virtual ScreenId testId() const = 0;

    Screen *test() { return screen(testId()) ? screen(testId()) : open(testId()); }
    template <class T = QWidget> T *control(const QString &name)
    {
        return child<T>(test(), name.toUtf8().constData());
    }
    QLineEdit *box(int row, int index)
    {
        return control<QLineEdit>(QStringLiteral("Text%1(%2)").arg(row).arg(index));
    }
    Label *ok(int row) { return control<Label>(QString::fromLatin1(kOkLabels[row - 1])); }
    Label *mark(int row) { return control<Label>(QStringLiteral("Label1(%1)").arg(row)); }
    Label *label(const char *name) { return control<Label>(QString::fromLatin1(name)); }
    QWidget *picture(int i) { return control(QStringLiteral("Picture1(%1)").arg(i)); }
    QString counter() { return test()->textOf(QStringLiteral("Text6")); }
    QString score() { return test()->textOf(QStringLiteral("Text7")); }
    static QColor colour(Label *l) { return l->property("BackColor").value<QColor>(); }
    static bool shownOn(QWidget *w) { return !w->isHidden(); }

    // Types into one box of the row and presses the row's ok label.
    void answer(int row, int index, const QString &text = QStringLiteral("x"))
    {
        type(box(row, index), text);
        press(ok(row));
    }
    void retypeScore(const QString &text)
    {
        QLineEdit *s = control<QLineEdit>(QStringLiteral("Text7"));
        s->clear();
        type(s, text);
    }
    void pressLabel(const char *name) { press(label(name)); }
    void back() { click(control<QAbstractButton>(QStringLiteral("Command1"))); }

    // What the learner can see of every named control but the one left out.
    using Look = std::tuple<bool, bool, QString, QColor>; // shown, enabled, text, colour
    std::map<QString, Look> looks(const QString &except = {})
    {
        std::map<QString, Look> all;
        for (QWidget *w : test()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!except.isEmpty() && w->objectName() == except)
                continue;
            QString text;
            QColor colour;
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                text = edit->text();
            else if (auto *l = qobject_cast<Label *>(w))
                text = l->text(), colour = l->backColor();
            all[w->objectName()] = {shownOn(w), w->isEnabled(), text, colour};
        }
        return all;
    }
    static std::set<QString> changed(const std::map<QString, Look> &before,
                                     const std::map<QString, Look> &after)
    {
        std::set<QString> names;
        for (const auto &[name, look] : after)
            if (!before.count(name) || before.at(name) != look)
                names.insert(name);
        return names;
    }

    // 1 or 2 when exactly that page's five pictures are shown, 0 otherwise.
    int shownPage()
    {
        int page1 = 0, page2 = 0;
        for (int i = 1; i <= 5; ++i) {
            page1 += shownOn(picture(i));
            page2 += shownOn(picture(i + 5));
        }
        return page1 == 5 && page2 == 0 ? 1 : page1 == 0 && page2 == 5 ? 2 : 0;
    }

    // Every row of a multiple-choice page open and empty, no mark shown.
    void expectRowsOpen()
    {
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(ok(r)->isEnabled());
            EXPECT_FALSE(shownOn(mark(r)));
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(box(r, k)->text(), QString());
        }
    }

    // A: first page, continue offered; B: second page; C: first page after finish;
    // D: first page, continue used.
    enum class State { A, B, C, D };
    void expectState(State state)
    {
        SCOPED_TRACE(int(state));
        EXPECT_EQ(shownPage(), state == State::B ? 2 : 1);
        Label *cont = label("Label32");
        Label *fin = label("Label6");
        const bool continueOffered = state == State::A;
        const bool finishOffered = state == State::B || state == State::C;
        EXPECT_EQ(shownOn(cont), continueOffered);
        EXPECT_EQ(cont->isEnabled(), continueOffered);
        EXPECT_EQ(shownOn(fin), finishOffered);
        EXPECT_EQ(fin->isEnabled(), finishOffered);
        EXPECT_TRUE(shownOn(control(QStringLiteral("Shape32"))))
            << "the frame stays, with or without a label";
    }
};

} // namespace numsys::testing
