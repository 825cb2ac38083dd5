#pragma once
// "Тест N4": the answers it expects and how it judges what the learner typed. Plain C++ on
// UTF-16 code units, so a screen can hand over a box's characters one to one.
#include <array>
#include <string_view>

#include "knowledge_tests/test4_layout.h"

namespace numsys::test4 {

// The expected answer of each row's question, page 1 then page 2, exactly as it must be
// typed: the list questions in ascending order with a comma and one blank between numbers.
inline constexpr std::array<std::array<std::u16string_view, kQuestionRows>, kPages> kExpectedAnswers{{
    {u"6, 9, 12, 18, 36", u"5", u"4, 6, 8, 12, 24", u"8, 17, 26", u"13, 29"},
    {u"6, 9, 18", u"3", u"4, 6, 9, 12, 18, 36", u"6, 8, 12, 24", u"5"},
}};

// Right only as the very text expected: no blank trimmed, case kept, nothing read as a
// number, so the right numbers in another spacing or order are wrong.
bool isRightAnswer(std::u16string_view answer, std::u16string_view expected);

// The page whose expected answers judge the answer that brought the answered counter to
// this value: 1 up to the fifth answer, 2 from the sixth on.
int keyPage(double answered);

// Whether the example picture shows once the toggle counter holds this value: on an even
// count, so the first press after a test reset (which writes 1) shows it.
bool exampleShown(double toggles);

} // namespace numsys::test4
