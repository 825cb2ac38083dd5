#include <QLabel>
#include <QPixmap>

#include "app/dialogs.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

Screen *addition(const QString &first, const QString &second, const QString &base)
{
    Screen *s = Navigator::instance().show(ScreenId::Addition);
    typeInto(s, "Text3", first);
    typeInto(s, "Text1", second);
    typeInto(s, "Text5", base);
    pressLabel(s, "Label31");
    return s;
}

// The lesson as it is while its first step message is open, drawn then and shown as a
// picture, since the run goes on once the message is answered.
QWidget *atFirstStep(const QString &first, const QString &second, const QString &base)
{
    Screen *s = Navigator::instance().show(ScreenId::Addition);
    auto *picture = new QLabel;
    QObject::connect(s, &QObject::destroyed, [picture] { delete picture; });
    dialogs::setResponder([s, picture](const dialogs::Message &m) {
        if (m.kind == dialogs::Kind::Step && picture->pixmap().isNull())
            picture->setPixmap(s->grab());
        return m.kind == dialogs::Kind::ExitConfirmation ? dialogs::Answer::No
                                                         : dialogs::Answer::Ok;
    });
    addition(first, second, base);
    dialogs::setResponder([](const dialogs::Message &m) {
        return m.kind == dialogs::Kind::ExitConfirmation ? dialogs::Answer::No
                                                         : dialogs::Answer::Ok;
    });
    picture->resize(picture->pixmap().size());
    return picture;
}

} // namespace

// The states the tests reach.
std::vector<Scene> additionScenes()
{
    return {
        {"run-letters", [] { return addition("1A", "7", "16"); }},
        {"run-fraction", [] { return addition("12.34", "5.6", "8"); }},
        {"first-step", [] { return atFirstStep("12.34", "5.6", "8"); }},
        {"run-fractional-base", [] { return addition("11", "1", "2.5"); }},
        {"run-exact-fraction", [] { return addition("DD7.F0", "9", "22"); }},
        {"run-characters",
         [] {
             // as pasted: one cell for a character beyond 16 bits, one for a byte-order mark
             Screen *s = Navigator::instance().show(ScreenId::Addition);
             s->setTextOf("Text3", QStringLiteral("1\U0001F600.\uFEFF"));
             s->setTextOf("Text1", QStringLiteral("\u0401"));
             s->setTextOf("Text5", QStringLiteral("10"));
             pressLabel(s, "Label31");
             return s;
         }},
        {"run-longest", [] { return addition("12345678.5", "87654321.25", "10"); }},
        // The correspondence rows of base 32 in a smaller size, every entry in sight.
        {"run-base-32", [] { return addition("VV", "1", "32"); }},
        {"refused-digit", [] { return addition("0.19", "1", "8"); }},
        {"refused-sum-too-long", [] { return addition("99999999", "1", "10"); }},
        {"hovered-then-repeat",
         [] {
             Screen *s = addition("777", "1", "8");
             hoverOver(s, "Label32");
             pressLabel(s, "Label32");
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::Addition, additionScenes};

} // namespace numsys::tools
