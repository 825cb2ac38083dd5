#include "app/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace numsys::dialogs {

namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

Answer ask(const Message &message, QWidget *parent)
{
    if (responder())
        return responder()(message);
    auto box = makeBox(message, parent);
    box->exec();
    if (message.kind != Kind::ExitConfirmation)
        return Answer::Ok;
    return box->clickedButton() == box->button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

// Qt sizes a box to its text, and the window manager then shortens a title that does not
// fit beside its icon and buttons; the step titles name the stage of the lesson, so every
// box keeps room for its whole title. Qt makes a box as wide as its widest row and centres
// it once it knows that width, so the row of buttons is given the width before Qt sizes
// the box: the box opens at its final size and place, and keeps it when Qt sizes it again.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        keepTitleRoom();
        QMessageBox::showEvent(event);
    }

private:
    void keepTitleRoom()
    {
        auto *buttons = findChild<QDialogButtonBox *>();
        if (!buttons || !layout())
            return;
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // What a title bar takes besides the title: the window's icon and its buttons.
        constexpr int kTitleBarRoom = 110;
        const int least = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom;
        const QMargins margins = layout()->contentsMargins();
        buttons->setMinimumWidth(least - margins.left() - margins.right());
    }
};

} // namespace

void setResponder(Responder r)
{
    responder() = std::move(r);
}

std::unique_ptr<QMessageBox> makeBox(const Message &message, QWidget *parent)
{
    auto box = std::make_unique<MessageBox>(parent);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(message.title);
    box->setText(message.text);
    box->setTextFormat(Qt::PlainText);
    // Nothing else of the program may run while a message waits for its answer.
    box->setWindowModality(Qt::ApplicationModal);
    if (message.kind == Kind::ExitConfirmation) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box->setDefaultButton(QMessageBox::Ok);
    }
    return box;
}

void inputError(QWidget *parent, const QString &text)
{
    ask({Kind::InputError, QStringLiteral("Ошибка ввода!"), text}, parent);
}

void step(QWidget *parent, const QString &text, const QString &title)
{
    ask({Kind::Step, title, text}, parent);
}

bool confirmExit(QWidget *parent)
{
    return ask({Kind::ExitConfirmation, QStringLiteral("Выход."), QStringLiteral("Вы уверены?")},
               parent)
           == Answer::Yes;
}

} // namespace numsys::dialogs
