// The question pictures of "Тест N2" and "Тест N3": the question on its lines, then the four
// options on one line, each option starting above the answer box that stands for it on its
// screen. "Тест N3" shows two of its pictures twice; each of them is drawn once.
#include "knowledge_tests/test2_layout.h"
#include "knowledge_tests/test3_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

namespace {

// The letters x and y and the given numbers in the formula typeface, in questions 1 and 5
// to 10; the hexadecimal digits and x, y are Latin.
const std::array<QuestionText, 10> &test2Questions()
{
    static const std::array<QuestionText, 10> q{{
        {{u"Вычислите сумму чисел `x` и `y`, при `x = A6_16`, `y = 75_8`. Результат представьте в",
          u"двоичной системе счисления."},
         {u"11011011_2", u"11110001_2", u"11100011_2", u"10010011_2"}},
        {{u"Значение выражения 10_16 + 10_8 • 10_2 в двоичной системе счисления равно"},
         {u"1010_2", u"11010_2", u"100000_2", u"110000_2"}},
        {{u"Вычислите сумму двоичных чисел x и y, если x = 1010101_2 и y = 1010011_2"},
         {u"10100010_2", u"10101000_2", u"10100100_2", u"10111000_2"}},
        {{u"Вычислите значение суммы 10_2 + 10_8 +10_16 в двоичной системе счисления."},
         {u"10100010_2", u"11110_2", u"11010_2", u"10100_2"}},
        {{u"Вычислите сумму чисел `x` и `y`, при `x = 271_8`, `y = 11110100_2`. Результат",
          u"представьте в шестнадцатеричной системе счисления."},
         {u"151_16", u"1AD_16", u"412_16", u"10B_16"}},
        {{u"Вычислите сумму чисел `x` и `y`, при `x = A1_16`, `y = 1101_2`. Результат представьте в",
          u"десятичной системе счисления."},
         {u"204", u"152", u"183", u"174"}},
        {{u"Вычислите сумму чисел `x` и `y`, при `x = 56_8`, `y = 1101001_2`. Результат представьте",
          u"в двоичной системе счисления."},
         {u"11110111_2", u"10010111_2", u"1000111_2", u"11001100_2"}},
        {{u"Вычислите сумму чисел `x` и `y`, при `x = 5A_16`, `y = 1010111_2`. Результат",
          u"представьте в восьмеричной системе счисления."},
         {u"151_8", u"261_8", u"433_8", u"702_8"}},
        {{u"Вычислите сумму чисел `x` и `y`, при `x = 127_8`, `y = 10010111_2`. Результат",
          u"представьте в десятичной системе счисления."},
         {u"214", u"238", u"183", u"313"}},
        {{u"Вычислите `A81_16` + `377_16`. Результат представьте в той же системе счисления."},
         {u"21B_16", u"DF8_16", u"C92_16", u"F46_16"}},
    }};
    return q;
}

// Latin letters A to D, K to N, a to e, A to F; Cyrillic А, Б, В, Г in question 6 only.
// The "¬" inside two words of questions 1 and 4 belongs to their text.
const QuestionText kCdab{
    {u"Для кодирования букв A, B, C, D используются трехразрядные последовательные двоич¬ные числа,",
     u"начинающиеся с 1 (от 100 до 111 соответственно). Если таким способом зако¬дировать",
     u"последовательность символов CDAB и записать результат в шестнадцатеричном коде, то получится:"},
    {u"A52_16", u"4C8_16", u"15D_16", u"DE5_16"}};
const QuestionText kKmln{
    {u"Для кодирования букв K, L, M, N используются четырехразрядные последовательные двоичные числа от",
     u"1000 до 1011 соответственно. Если таким способом закодировать последовательность символов KMLN и",
     u"записать результат в восьмеричном коде, то получится:"},
    {u"84613_8", u"105233_8", u"12345_8", u"776325_8"}};
const QuestionText kFiveLetters{
    {u"Для 5 букв латинского алфавита заданы их двоичные коды (для некоторых букв – из двух бит, для",
     u"некоторых – из трех). Эти коды представлены в таблице: a-100, b – 110, c-011, d-01, e - 10",
     u"Определите, какой набор букв закодирован двоичной строкой 1000110110110, если известно, что все",
     u"буквы в последовательности – разные:"},
    {u"cbade", u"acdeb", u"acbed", u"bacde"}};

const std::array<QuestionText, 10> &test3Questions()
{
    static const std::array<QuestionText, 10> q{{
        kCdab,
        kKmln,
        kFiveLetters,
        kCdab,
        {{u"Для 5 букв латинского алфавита заданы их двоичные коды (для некоторых букв - из двух бит, для",
          u"некоторых - из трех). Эти коды представлены в таблице: a-000, b-110, c -01, d -001, e -10",
          u"Определите, какой набор букв закодирован двоичной строкой 1100000100110"},
         {u"baade", u"badde", u"bacde", u"bacdb"}},
        {{u"Для кодирования букв А, Б, В, Г решили использовать двухразрядные последовательные двоичные",
          u"числа (от 00 до 11 соответственно). Если таким способом закодировать последовательность символов",
          u"ГБАВ и записать результат в шестнадцатеричной системе счисления, то получится:"},
         {u"132_16", u"D2_16", u"3102_16", u"2D_16"}},
        kKmln,
        kFiveLetters,
        {{u"Для 6 букв латинского алфавита заданы их двоичные коды (для некоторых букв из двух бит, для",
          u"некоторых – из трех). Эти коды представлены в таблице: A-00, B-100, C- 10, D-011, E-11, F-101",
          u"Определите, какая последовательность из 6 букв закодирована двоичной строкой 011111000101100."},
         {u"DEFBAC", u"ABDEFC", u"DECAFB", u"EFCABD"}},
        {{u"Для кодирования букв A, B, C, D используются четырехразрядные последовательные двоичные числа,",
          u"начинающиеся с 1 (от 1001 до 1100 соответственно). Если таким способом закодировать",
          u"последовательность символов CADB и записать результат в шестнадцатеричном коде, то получится:"},
         {u"AF52_16", u"4CB8_16", u"F15D_16", u"B9CA_16"}},
    }};
    return q;
}

} // namespace

bool drawTest2Questions(const QDir &out)
{
    return drawQuestionPictures(test2::kPictures, &test2::kRows, test2Questions(), QuestionStyle{},
                                out);
}

// The hidden element 0 of "Тест N2": question 6 again, on a smaller picture.
bool drawTest2HiddenPicture(const QDir &out)
{
    QuestionText question = test2Questions()[5];
    question.width = 556;
    question.height = 74;
    const std::array<QuestionPicturePlace, 1> place{test2::kHiddenPicture};
    const std::array<QuestionText, 1> text{question};
    return drawQuestionPictures(place, &test2::kRows, text, QuestionStyle{}, out);
}

bool drawTest3Questions(const QDir &out)
{
    // Up to four lines of question above the options, in the same 80 pixels.
    return drawQuestionPictures(test3::kPictures, &test3::kRows, test3Questions(), QuestionStyle{},
                                out);
}

namespace {
const DrawingRegistration test2{"test 2 questions", drawTest2Questions};
const DrawingRegistration test2Hidden{"test 2 hidden picture", drawTest2HiddenPicture};
const DrawingRegistration test3{"test 3 questions", drawTest3Questions};
} // namespace

} // namespace numsys::tools
