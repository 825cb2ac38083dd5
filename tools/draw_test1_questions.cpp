// The question pictures of "Тест N1": the question on the top line (two lines for
// question 5), the four options on the line below, each option starting right above the
// answer box that stands for it on the screen.
#include "knowledge_tests/test1_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

namespace {

// Latin letters: a, b, c and the hexadecimal digits; all other letters are Cyrillic.
const std::array<QuestionText, 10> &questions()
{
    static const std::array<QuestionText, 10> q{{
        {{u"Как представлено число 263 в восьмеричной системе счисления?"},
         {u"301_8", u"650_8", u"407_8", u"777_8"}},
        {{u"Как записывается число 567_8 в двоичной системе счисления?"},
         {u"1011101_2", u"100110111_2", u"101110111_2", u"11110111_2"}},
        {{u"Как записывается число A87_16 в восьмеричной системе счисления?"},
         {u"435_8", u"1577_8", u"5207_8", u"6400_8"}},
        {{u"Как записывается число 754_8 в шестнадцатеричной системе счисления?"},
         {u"738_16", u"1A4_16", u"1EC_16", u"A56_16"}},
        {{u"*Дано:* `a = D7_16` и `b = 331_8`. *Какое из чисел c*, записанных в двоичной системе",
          u"счисления, удовлетворяет *неравенству a < c < b?*"},
         {u"11011001_2", u"11011100_2", u"11010111_2", u"11011000_2"}},
        {{u"Как представлено число 83_10 в двоичной системе счисления?"},
         {u"1001011_2", u"1100101_2", u"1010011_2", u"101001_2"}},
        {{u"Сколько единиц в двоичной записи числа 195?"}, {u"5", u"2", u"3", u"4"}},
        {{u"Сколько единиц в двоичной записи числа 173?"}, {u"7", u"5", u"6", u"4"}},
        {{u"Как представлено число 25 в двоичной системе счисления?"},
         {u"1001_2", u"11001_2", u"10011_2", u"11010_2"},
         90},
        {{u"Как представлено число 82 в двоичной системе счисления?"},
         {u"1010010_2", u"1010011_2", u"100101_2", u"1000100_2"}},
    }};
    return q;
}

} // namespace

bool drawTest1Questions(const QDir &out)
{
    return drawQuestionPictures(test1::kPictures, &test1::kRows, questions(), QuestionStyle{}, out);
}

namespace {
const DrawingRegistration registration{"test 1 questions", drawTest1Questions};
} // namespace

} // namespace numsys::tools
