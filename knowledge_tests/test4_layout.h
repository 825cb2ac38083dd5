#pragma once
// "Тест N4": where its controls stand, as plain data. The screen builds its controls from
// it and the picture generator fits each question into the part of its box that shows.
#include <array>

#include "knowledge_tests/choice_test_layout.h"

namespace numsys::test4 {

// The boxes of a row, by index: 1 the answer box, 2 and 3 the expected answers of the
// question the row asks on page 1 and on page 2.
inline constexpr int kBoxesPerRow = 3;

struct RowPlace {
    int top; // of the row's boxes and of its ok label
    std::array<AnswerBoxPlace, kBoxesPerRow> boxes;
    int okLeft;
    int markTop;
};

inline constexpr std::array<RowPlace, kQuestionRows> kRows{{
    {1440, {{{960, 2265, 300, true}, {3600, 2145, 285, true}, {6240, 2265, 285, true}}}, 8640, 600},
    {3120, {{{960, 2460, 285, false}, {3720, 2100, 285, false}, {6240, 2220, 285, false}}}, 8640, 2160},
    {4800, {{{960, 2460, 285, false}, {3840, 2235, 285, false}, {6480, 1980, 285, false}}}, 8640, 3840},
    {6480, {{{960, 2340, 285, false}, {3720, 2460, 285, false}, {6480, 2025, 285, false}}}, 8640, 5520},
    {8160, {{{960, 2415, 285, true}, {3840, 2505, 285, true}, {6480, 2145, 285, true}}}, 8760, 7080},
}};

// Row R shows question R on the first page and question R + 5 on the second, in one place.
constexpr TwipsPlace pictureBox(int row) { return {960, 120 + 1680 * (row - 1), 8415, 1215}; }

inline constexpr std::array<QuestionPicturePlace, 10> kPictures{{
    {"test4_q01.jpg", pictureBox(1)},
    {"test4_q02.jpg", pictureBox(2)},
    {"test4_q03.jpg", pictureBox(3)},
    {"test4_q04.jpg", pictureBox(4)},
    {"test4_q05.jpg", pictureBox(5)},
    {"test4_q06.jpg", pictureBox(1)},
    {"test4_q07.jpg", pictureBox(2)},
    {"test4_q08.jpg", pictureBox(3)},
    {"test4_q09.jpg", pictureBox(4)},
    {"test4_q10.jpg", pictureBox(5)},
}};

// The worked solution of a like task, over the question rows while it is shown.
inline constexpr QuestionPicturePlace kExample{"test4_example.jpg", {840, 360, 9135, 7935}, true};

inline constexpr int kClientWidth = 11070, kClientHeight = 8955;
inline constexpr int kMarkLeft = 240, kMarkWidth = 495, kMarkHeight = 615;
inline constexpr TwipsPlace kScore{9720, 3600, 555, 555};
inline constexpr TwipsPlace kCounter{9600, 5040, 375, 375};
inline constexpr TwipsPlace kToggleCounter{9600, 5760, 255, 285};
inline constexpr TwipsPlace kExampleLabel{9600, 7920, 735, 255};
inline constexpr TwipsPlace kContinueLabel{3000, 8520, 3015, 255};
inline constexpr TwipsPlace kFinishLabel{3120, 8520, 3015, 255};
inline constexpr TwipsPlace kPageLabelFrame{3000, 8520, 3135, 255};
inline constexpr int kReturnLeft = 120, kReturnTop = 8280;

} // namespace numsys::test4
