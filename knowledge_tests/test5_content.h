#pragma once
// "Тест N5": which colour a web page gets from a six-digit hexadecimal colour code, one page
// of five questions. Questions 2 to 5 share their lines but for the code; question 1 has its
// own first line and writes the attribute with the digit one in it. Latin letters: bgcolor,
// body, RGB, web and the codes. The second line continues "где в" of the first and has no
// quotation marks; only the first and third lines carry quotation marks of their own. Each
// option is written with its own number, blanks as the picture shows them.
#include "knowledge_tests/test_content.h"

namespace numsys::test5 {

inline constexpr std::u16string_view kWeb =
    u"Для кодирования цвета фона web-страницы используется атрибут bgco1or=\"#XXXXXX\", где в";
inline constexpr std::u16string_view kInternet =
    u"Для кодирования цвета фона страницы Интернет используется атрибут bgcolor=\"#XXXXXX\", где в";
inline constexpr std::u16string_view kComponents =
    u"кавычках задаются шестнадцатеричные значения интенсивности цветовых компонент в 24-битной";

inline constexpr std::array<ChoiceQuestion, kQuestionRows> kQuestions{{
    {{kWeb, kComponents, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgco1or=\"#00FF00\">?"},
     {u"1) белый", u"2) зеленый", u"3) красный", u"4) синий"}, 2, colour(u"00FF00")},
    {{kInternet, kComponents, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#FFFFFF\">?"},
     {u"1) белый", u"2) зеленый", u"3)красный", u"4) синий"}, 1, colour(u"FFFFFF")},
    {{kInternet, kComponents, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#555555\">?"},
     {u"1) серый", u"2) зеленый", u"3)красный", u"4) синий"}, 1, colour(u"555555")},
    {{kInternet, kComponents, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#FFFF00\">?"},
     {u"1) серый", u"2)желтый", u"3)красный", u"4) синий"}, 2, colour(u"FFFF00")},
    {{kInternet, kComponents, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#000000\">?"},
     {u"1) серый", u"2)желтый", u"3) б", u"4) черный"}, 4, colour(u"000000")},
}};

// One page, no instruction; the help button's counter starts at 0, so its first press shows
// the hint.
inline constexpr TestRules kRules = choiceRules(kQuestions, false, Toggle{u"0", 1});

} // namespace numsys::test5
