/*
 * Stateless checks on typed text and counter values passed in by the caller.
 */
#include "knowledge_tests/test4_answers.h"

#include <cmath>

namespace numsys::test4 {

bool isRightAnswer(std::u16string_view answer, std::u16string_view expected)
{
    return answer == expected;
}

int keyPage(double answered)
{
    return answered < 6 ? 1 : 2;
}

bool exampleShown(double toggles)
{
    // An infinite or NaN count makes fmod return NaN, so the result is false.
    return std::fmod(toggles, 2.0) == 0;
}

} // namespace numsys::test4
