/*
 * Gives the screenshot tool the states of the BinaryGroups screen. Each scene opens the screen,
 * types into the box of one or both sections and presses that section's label, so the result comes
 * from simulated input. Two scenes go on to a refused entry, catch its message through the dialogs
 * responder and return a label holding a composed picture; the others return the screen itself.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <optional>

#include "app/dialogs.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// Both sections run on the same or on their own numbers.
Screen *binaryRun(const QString &octal, const QString &hexadecimal)
{
    Screen *s = Navigator::instance().show(ScreenId::BinaryGroups);
    // Null, not empty, leaves a section out: QString() skips it, while "" would still press its
    // label.
    if (!octal.isNull()) {
        typeInto(s, "Text3", octal);
        pressLabel(s, "Label8");
    }
    if (!hexadecimal.isNull()) {
        typeInto(s, "Text2", hexadecimal);
        pressLabel(s, "Label6");
    }
    return s;
}

dialogs::Answer answerAtOnce(const dialogs::Message &m)
{
    return m.kind == dialogs::Kind::ExitConfirmation ? dialogs::Answer::No : dialogs::Answer::Ok;
}

// The screen once the learner has answered a refusal, with the message it showed, under
// a strip holding its title, drawn over the lower part of the screen so that both
// sections stay in sight.
QWidget *afterRefusal(Screen *s, const char *box, const char *ok, const QString &typed)
{
    std::optional<dialogs::Message> refusal;
    dialogs::setResponder([&refusal](const dialogs::Message &m) {
        // Only the first message is kept; a later one is answered but does not replace it.
        if (!refusal)
            refusal = m;
        return answerAtOnce(m);
    });
    // typeInto sends keys without emptying the box, so the old text has to go first.
    s->setTextOf(QString::fromLatin1(box), QString());
    typeInto(s, box, typed);
    pressLabel(s, ok);
    // The responder above refers to the local refusal, so it must be replaced before this function
    // returns.
    dialogs::setResponder(answerAtOnce);

    QPixmap picture = s->grab();
    if (refusal) {
        auto message = dialogs::makeBox(*refusal, nullptr);
        message->show();
        QApplication::processEvents();
        const QPixmap shown = message->grab();
        message->hide();
        const int strip = 22;
        const QRect frame(QPoint(), QSize(shown.width(), shown.height() + strip));
        // The painter ends with this block, before the picture is handed to the label.
        QPainter painter(&picture);
        // Centred, 40 pixels above the lower edge: a message 100 high makes a frame of 122, whose
        // top in a picture 400 high is at 238.
        painter.translate((picture.width() - frame.width()) / 2,
                          picture.height() - frame.height() - 40);
        painter.fillRect(frame.adjusted(-1, -1, 1, 1), QColor(60, 60, 60));
        painter.fillRect(QRect(0, 0, frame.width(), strip), QColor(40, 70, 140));
        painter.setPen(Qt::white);
        painter.drawText(QRect(8, 0, frame.width() - 8, strip), Qt::AlignVCenter,
                         refusal->title);
        painter.drawPixmap(0, strip, shown);
    }
    auto *view = new QLabel;
    // The label has no parent; it is deleted together with the screen it pictures.
    QObject::connect(s, &QObject::destroyed, [view] { delete view; });
    view->setPixmap(picture);
    view->resize(picture.size());
    return view;
}

} // namespace

// The states the tests reach.
std::vector<Scene> binaryGroupsScenes()
{
    return {
        {"run-fraction", [] { return binaryRun("1011.01", "1011.01"); }},
        {"run-three-integer-groups", [] { return binaryRun("1101011.1101", "1101011.1101"); }},
        {"run-full-rows",
         [] { return binaryRun("111111111111.111111", "111111111111.11111111"); }},
        {"run-leading-point-and-zero", [] { return binaryRun(".1", "0.1"); }},
        {"run-letter-in-fraction", [] { return binaryRun("1.a1", "1.z1"); }},
        {"refused-digit",
         [] {
             QWidget *s = binaryRun("1011.01", QString());
             typeInto(s, "Text3", "12");
             pressLabel(s, "Label8");
             return s;
         }},
        {"refused-letter-before-point",
         [] { return afterRefusal(binaryRun("1011.01", "1011.01"), "Text2", "Label6", "1z1"); }},
        {"refused-blank-before-point",
         [] { return afterRefusal(binaryRun("1011.01", "1.1"), "Text3", "Label8", "1 1"); }},
        {"hovered-then-repeat",
         [] {
             QWidget *s = binaryRun("1011.01", "1011.01");
             hoverOver(s, "Label8");
             hoverOver(s, "Label20");
             pressLabel(s, "Label20");
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::BinaryGroups, binaryGroupsScenes};

} // namespace numsys::tools
