#pragma once
// "Тест N4": ten questions answered by typing, on two pages of five rows. Each row has one
// answer box and two hidden boxes with the expected answers of its two questions; a right
// answer shows the expected one. The example label shows and hides a worked solution.
#include "knowledge_tests/test_session_screen.h"

namespace numsys {

class ShortAnswerTestScreen : public TestSessionScreen {
    Q_OBJECT
public:
    ShortAnswerTestScreen();
};

} // namespace numsys
