#pragma once
// "Тест N4": which bases make a number end in a given digit, which numbers up to a bound end
// in given digits in base 3 or 4, which base writes a number as a given digit string;
// questions 1 to 5 on the first page, 6 to 10 on the second. Every number in them is decimal.
// The expected answers are exactly what must be typed: the lists ascending, a comma and one
// blank between numbers.
#include "knowledge_tests/test_content.h"

namespace numsys::test4 {

inline constexpr std::u16string_view kBasesOf = u"Укажите через запятую в порядке возрастания все основания систем";
inline constexpr std::u16string_view kNumbersUpTo = u"Укажите через запятую в порядке возрастания все десятичные числа,";

inline constexpr std::array<TypedQuestion, 10> kQuestions{{
    {{kBasesOf, u"счисления, в которых запись числа 40 оканчивается на 4."},
     u"6, 9, 12, 18, 36", basesEndingIn(u"40", u"4")},
    {{u"В системе счисления с некоторым основанием число десятичное 25",
      u"записывается как 100. Найдите это основание."},
     u"5", baseWriting(u"25", u"100")},
    {{kBasesOf, u"счисления, в которых запись числа 27 оканчивается на 3."},
     u"4, 6, 8, 12, 24", basesEndingIn(u"27", u"3")},
    {{kNumbersUpTo, u"не превосходящие 26, запись которых в троичной системе счисления",
      u"оканчивается на 22?"},
     u"8, 17, 26", numbersEndingIn(u"26", 3, u"22")},
    {{kNumbersUpTo, u"не превосходящие 30, запись которых в четверичной системе",
      u"счисления оканчивается на 31?"},
     u"13, 29", numbersEndingIn(u"30", 4, u"31")},
    {{kBasesOf, u"счисления, в которых запись числа 22 оканчивается на 4."},
     u"6, 9, 18", basesEndingIn(u"22", u"4")},
    {{u"В системе счисления с некоторым основанием число 12 записывается в",
      u"виде 110. Укажите это основание."},
     u"3", baseWriting(u"12", u"110")},
    {{kBasesOf, u"счисления, в которых запись числа 39 оканчивается на 3."},
     u"4, 6, 9, 12, 18, 36", basesEndingIn(u"39", u"3")},
    {{kBasesOf, u"счисления, в которых запись числа 29 оканчивается на 5."},
     u"6, 8, 12, 24", basesEndingIn(u"29", u"5")},
    {{u"В системе счисления с некоторым основанием десятичное число 129",
      u"записывается как 1004. Укажите это основание."},
     u"5", baseWriting(u"129", u"1004")},
}};

// The example label's counter starts at 1, so its first press shows the worked example.
inline constexpr TestRules kRules = typedRules(kQuestions, Toggle{u"1", 0});

} // namespace numsys::test4
