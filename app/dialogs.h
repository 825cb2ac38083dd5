#pragma once
// Every modal message of the program goes through here, so that tests can answer them
// without a real modal loop and see what was asked.
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace numsys::dialogs {

enum class Kind { InputError, Step, ExitConfirmation };
enum class Answer { Ok, Yes, No };

struct Message {
    Kind kind;
    QString title;
    QString text;
};

// Answers messages instead of showing them; an empty responder restores the real boxes.
using Responder = std::function<Answer(const Message &)>;
void setResponder(Responder responder);

// The box as it would be shown: no icon, Russian buttons, Yes the default of Yes/No, and
// once shown at least as wide as its title in the bold application font plus 110 pixels.
std::unique_ptr<QMessageBox> makeBox(const Message &message, QWidget *parent);

// Title "Ошибка ввода!", OK only.
void inputError(QWidget *parent, const QString &text);
// A pause between two steps of a lesson: OK only.
void step(QWidget *parent, const QString &text, const QString &title);
// "Вы уверены?" titled "Выход."; true when the learner answers Yes.
bool confirmExit(QWidget *parent);

} // namespace numsys::dialogs
