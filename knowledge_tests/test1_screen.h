#pragma once
// "Тест N1" as the engine reads it; "Тест N3" stands the same way and starts from it.
#include "knowledge_tests/choice_test_screen.h"

namespace numsys::test1 {

const ChoiceTestDescription &description();

} // namespace numsys::test1
