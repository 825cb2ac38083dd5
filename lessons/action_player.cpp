#include "lessons/action_player.h"

#include <QLabel>

#include "app/dialogs.h"
#include "app/screen.h"

namespace numsys {

namespace {

QString qt(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

void playActions(Screen &screen, const lesson::ScreenActions &actions,
                 const std::function<void(QWidget *)> &written)
{
    using Kind = lesson::ScreenAction::Kind;
    auto wrote = [&written](QWidget *control) {
        if (written)
            written(control);
    };
    for (const lesson::ScreenAction &action : actions) {
        const bool onControl = action.kind != Kind::Step && action.kind != Kind::InputError;
        QWidget *target = onControl ? screen.control(qt(action.control)) : nullptr;
        // The runs name only controls their screen has.
        Q_ASSERT(!onControl || target);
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
            wrote(target);
            break;
        case Kind::Append:
            setBoxText(target, boxText(target) + text);
            wrote(target);
            break;
        case Kind::Step:
            dialogs::step(&screen, text, qt(action.title));
            break;
        case Kind::InputError:
            dialogs::inputError(&screen, text);
            for (std::u16string_view box : action.boxesToEmpty) {
                const QString name = qt(box);
                screen.setTextOf(name, QString());
                wrote(screen.control(name));
            }
            break;
        }
    }
}

} // namespace numsys
