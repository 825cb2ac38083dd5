#pragma once
// "Тест N1": conversions between bases 2, 8, 10 and 16, a comparison across bases and the
// ones of a binary form; questions 1 to 5 on the first page, 6 to 10 on the second. Latin
// letters: a, b, c and the hexadecimal digits; all other letters are Cyrillic.
#include "knowledge_tests/test_content.h"

namespace numsys::test1 {

inline constexpr std::array<ChoiceQuestion, 10> kQuestions{{
    {{u"Как представлено число 263 в восьмеричной системе счисления?"},
     {u"301_8", u"650_8", u"407_8", u"777_8"}, 3, convert(u"263", 8)},
    {{u"Как записывается число 567_8 в двоичной системе счисления?"},
     {u"1011101_2", u"100110111_2", u"101110111_2", u"11110111_2"}, 3, convert(u"567_8", 2)},
    {{u"Как записывается число A87_16 в восьмеричной системе счисления?"},
     {u"435_8", u"1577_8", u"5207_8", u"6400_8"}, 3, convert(u"A87_16", 8)},
    {{u"Как записывается число 754_8 в шестнадцатеричной системе счисления?"},
     {u"738_16", u"1A4_16", u"1EC_16", u"A56_16"}, 3, convert(u"754_8", 16)},
    {{u"*Дано:* `a = D7_16` и `b = 331_8`. *Какое из чисел c*, записанных в двоичной системе",
      u"счисления, удовлетворяет *неравенству a < c < b?*"},
     {u"11011001_2", u"11011100_2", u"11010111_2", u"11011000_2"}, 4, between(u"D7_16", u"331_8", 2)},
    {{u"Как представлено число 83_10 в двоичной системе счисления?"},
     {u"1001011_2", u"1100101_2", u"1010011_2", u"101001_2"}, 3, convert(u"83_10", 2)},
    {{u"Сколько единиц в двоичной записи числа 195?"}, {u"5", u"2", u"3", u"4"}, 4, countOnes(u"195")},
    {{u"Сколько единиц в двоичной записи числа 173?"}, {u"7", u"5", u"6", u"4"}, 2, countOnes(u"173")},
    {{u"Как представлено число 25 в двоичной системе счисления?"},
     {u"1001_2", u"11001_2", u"10011_2", u"11010_2"}, 2, convert(u"25", 2)},
    {{u"Как представлено число 82 в двоичной системе счисления?"},
     {u"1010010_2", u"1010011_2", u"100101_2", u"1000100_2"}, 1, convert(u"82", 2)},
}};

// Only this test and "Тест N3" tell the learner how to answer.
inline constexpr TestRules kRules = choiceRules(kQuestions, true);

} // namespace numsys::test1
