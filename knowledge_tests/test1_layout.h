#pragma once
// "Тест N1": where its question pictures and answer boxes stand. The screen and the drawing
// of its question pictures both read these, so each option stays above its own box.
#include "knowledge_tests/choice_test_layout.h"

namespace numsys::test1 {

inline constexpr std::array<QuestionRowPlace, kQuestionRows> kRows{{
    {1320, {{{1680, 345, 300, true}, {3480, 345, 285, true}, {5160, 345, 285, true}, {7200, 255, 285, false}}}, 8400, 480},
    {3000, {{{1680, 300, 285, false}, {3480, 300, 285, false}, {5040, 300, 285, false}, {7320, 300, 270, false}}}, 8400, 2040},
    {4680, {{{1800, 300, 285, false}, {3480, 315, 285, false}, {5040, 300, 285, false}, {7200, 300, 285, false}}}, 8280, 3720},
    {6360, {{{1800, 300, 285, false}, {3360, 300, 285, false}, {5040, 300, 285, false}, {7200, 300, 285, false}}}, 8280, 5400},
    {8040, {{{1680, 375, 285, true}, {3360, 345, 285, true}, {5040, 345, 285, true}, {7080, 345, 285, true}}}, 8280, 6960},
}};

// Row R shows question R on the first page and question R + 5 on the second, in one place.
constexpr TwipsPlace pictureBox(int row) { return {840, 1680 * (row - 1), 8415, 1215}; }

inline constexpr std::array<QuestionPicturePlace, 10> kPictures{{
    {"test1_q01.jpg", pictureBox(1)},
    {"test1_q02.jpg", pictureBox(2)},
    {"test1_q03.jpg", pictureBox(3)},
    {"test1_q04.jpg", pictureBox(4)},
    {"test1_q05.jpg", pictureBox(5)},
    {"test1_q06.jpg", pictureBox(1)},
    {"test1_q07.jpg", pictureBox(2)},
    {"test1_q08.jpg", pictureBox(3)},
    {"test1_q09.jpg", pictureBox(4)},
    {"test1_q10.jpg", pictureBox(5)},
}};

} // namespace numsys::test1
