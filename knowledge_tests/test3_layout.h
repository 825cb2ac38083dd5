#pragma once
// "Тест N3": its answer boxes stand as on "Тест N1"; three of its picture boxes differ, and
// two pictures of the second page repeat pictures of the first. The screen and the drawing
// of its question pictures both read these, so each option stays above its own box.
#include "knowledge_tests/choice_test_layout.h"
#include "knowledge_tests/test1_layout.h"

namespace numsys::test3 {

inline constexpr const std::array<QuestionRowPlace, kQuestionRows> &kRows = test1::kRows;

// The picture box of row 2 is wider and further left on the first page than on the second,
// where the same picture comes again; row 3 is taller on both pages, white below its picture.
inline constexpr TwipsPlace kSecondRowFirstPage{720, 1680, 8535, 1215};
inline constexpr TwipsPlace kThirdRow{840, 3360, 8415, 1335};

inline constexpr std::array<QuestionPicturePlace, 10> kPictures{{
    {"test3_q01.jpg", test1::pictureBox(1)},
    {"test3_q02.jpg", kSecondRowFirstPage},
    {"test3_q03.jpg", kThirdRow, true},
    {"test3_q04.jpg", test1::pictureBox(4)},
    {"test3_q05.jpg", test1::pictureBox(5)},
    {"test3_q06.jpg", test1::pictureBox(1)},
    {"test3_q02.jpg", test1::pictureBox(2)}, // question 2 again
    {"test3_q03.jpg", kThirdRow, true},      // question 3 again
    {"test3_q09.jpg", test1::pictureBox(4)},
    {"test3_q10.jpg", test1::pictureBox(5)},
}};

} // namespace numsys::test3
