#pragma once
// "Тест N2": where its question pictures and answer boxes stand. The screen and the drawing
// of its question pictures both read these, so each option stays above its own box.
#include "knowledge_tests/choice_test_layout.h"

namespace numsys::test2 {

inline constexpr std::array<QuestionRowPlace, kQuestionRows> kRows{{
    {1440, {{{1800, 345, 300, true}, {3600, 345, 285, true}, {5280, 345, 285, true}, {7320, 255, 285, false}}}, 8520, 600},
    {3120, {{{1800, 300, 285, false}, {3600, 300, 285, false}, {5160, 300, 285, false}, {7440, 300, 270, false}}}, 8520, 2160},
    {4800, {{{1920, 300, 285, false}, {3600, 315, 285, false}, {5160, 300, 285, false}, {7320, 300, 285, false}}}, 8400, 3840},
    {6480, {{{1920, 300, 285, false}, {3480, 300, 285, false}, {5160, 300, 285, false}, {7320, 300, 285, false}}}, 8400, 5520},
    {8160, {{{1800, 375, 285, true}, {3480, 345, 285, true}, {5160, 345, 285, true}, {7200, 345, 285, true}}}, 8400, 7080},
}};

// Row R shows question R on the first page and question R + 5 on the second, in one place.
constexpr TwipsPlace pictureBox(int row) { return {960, 120 + 1680 * (row - 1), 8415, 1215}; }

inline constexpr std::array<QuestionPicturePlace, 10> kPictures{{
    {"test2_q01.jpg", pictureBox(1)},
    {"test2_q02.jpg", pictureBox(2)},
    {"test2_q03.jpg", pictureBox(3)},
    {"test2_q04.jpg", pictureBox(4)},
    {"test2_q05.jpg", pictureBox(5)},
    {"test2_q06.jpg", pictureBox(1)},
    {"test2_q07.jpg", pictureBox(2)},
    {"test2_q08.jpg", pictureBox(3)},
    {"test2_q09.jpg", pictureBox(4)},
    {"test2_q10.jpg", pictureBox(5)},
}};

// A smaller picture of question 6 that the screen holds hidden and never shows.
inline constexpr QuestionPicturePlace kHiddenPicture{"test2_q00.jpg", pictureBox(1)};

} // namespace numsys::test2
