// Qt's own texts, which the program does not write itself, are Russian too.
#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include "app/startup.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

class QtTexts : public ScreenTest {};

// The box is looked up by object name; whether it edits one line or several is found out by
// casting in the test.
struct MenuCase {
    ScreenId id;
    const char *box;
};

// A menu entry as the learner reads it: no mnemonic marker, no shortcut after the tab.
QString readAs(const QAction *action)
{
    // The shortcut has to go because its Latin key names would fail the Latin-letter check:
    // "&Undo\tCtrl+Z" is cut to "&Undo", then becomes "Undo".
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

TEST_F(QtTexts, TheTextBoxesContextMenusAreRussian)
{
    // Taken before the set-up call, so that a default locale changed by it shows up in the
    // comparison.
    const QLocale locale;
    prepareApplication();
    EXPECT_EQ(QLocale().name(), locale.name()) << "numbers keep the system's way of writing";
    const MenuCase cases[] = {{ScreenId::BaseToDecimal, "Text3"},
                              {ScreenId::DecimalToBase, "Text1"}};
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(c.box);
        QWidget *box = child(open(c.id), c.box);
        // Qt hands the caller ownership of a standard context menu, so each pass deletes its own.
        std::unique_ptr<QMenu> menu;
        if (auto *line = qobject_cast<QLineEdit *>(box))
            menu.reset(line->createStandardContextMenu());
        else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
            menu.reset(multi->createStandardContextMenu());
        // A box of neither editor type leaves the pointer null and ends the test here.
        ASSERT_NE(menu, nullptr);
        int entries = 0;
        for (const QAction *action : menu->actions()) {
            // Separators normally carry no text and would fail the Cyrillic check.
            if (action->isSeparator())
                continue;
            ++entries;
            EXPECT_FALSE(readAs(action).contains(latin)) << readAs(action).toStdString();
            EXPECT_TRUE(readAs(action).contains(cyrillic)) << readAs(action).toStdString();
        }
        // Without this count an empty menu would pass, as the loop would check nothing.
        EXPECT_GE(entries, 7) << "undo, redo, cut, copy, paste, delete, select all";
    }
}

} // namespace
} // namespace numsys::testing
