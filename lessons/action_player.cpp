/*
 * Carries out a lesson run's recorded actions on the real controls, strictly in list order, so a
 * dialog opens over just what the earlier actions drew. Controls are found by name through the
 * screen, and refused input goes through the same refuse function that other callers can use.
 */
#include "lessons/action_player.h"

#include <QLabel>
#include <QLocale>

#include "app/dialogs.h"
#include "app/screen.h"

namespace numsys {

void playActions(Screen &screen, const lesson::ScreenActions &actions)
{
    using Kind = lesson::ScreenAction::Kind;
    for (const lesson::ScreenAction &action : actions) {
        // Steps and input errors open dialogs and name no control to look up.
        const bool onControl = action.kind != Kind::Step && action.kind != Kind::InputError;
        QWidget *target = onControl ? screen.control(qt(action.control)) : nullptr;
        // The runs name only controls their screen has.
        Q_ASSERT(!onControl || target);
        // Where Q_ASSERT is compiled out, an unknown name skips its action instead of
        // dereferencing null.
        if (onControl && !target)
            continue;
        const QString text = qt(action.text);
        switch (action.kind) {
        case Kind::Show:
        case Kind::Hide:
            target->setVisible(action.kind == Kind::Show);
            break;
        case Kind::Write:
            if (auto *label = qobject_cast<QLabel *>(target))
                label->setText(text);
            else
                setBoxText(target, text);
            break;
        case Kind::Append:
            // Reads the text at play time, so it extends whatever earlier actions left there.
            setBoxText(target, boxText(target) + text);
            break;
        case Kind::BackColor:
            if (auto *label = qobject_cast<Label *>(target))
                label->setBackColor(QColor(action.colour.red, action.colour.green,
                                           action.colour.blue));
            break;
        case Kind::Step:
            dialogs::step(&screen, text, qt(action.title));
            break;
        case Kind::InputError:
            refuse(screen, action.text, action.boxesToEmpty);
            break;
        }
    }
}

void refuse(Screen &screen, std::u16string_view message,
            std::span<const std::u16string_view> boxes)
{
    dialogs::inputError(&screen, qt(message));
    for (std::u16string_view box : boxes)
        screen.setTextOf(qt(box), QString());
}

char16_t systemDecimalSeparator()
{
    // Only the first UTF-16 unit is kept; a locale with a decimal comma gives u','.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u'.' : point.at(0).unicode();
}

} // namespace numsys
