#pragma once
// "Тест N5": which colour a web page gets from a six-digit hexadecimal colour code, one
// page of five questions, with a help button that shows and hides a hint picture.
#include <QString>

#include "knowledge_tests/choice_test.h"

namespace numsys::test5 {

const ChoiceTestDescription &description();

// One press of the help button: the toggle counter's text after it, and whether the hint
// is shown (while the count is odd).
struct HelpPress {
    QString counter;
    bool hintShown;
};
HelpPress pressHelp(const QString &toggleCounter);

} // namespace numsys::test5
