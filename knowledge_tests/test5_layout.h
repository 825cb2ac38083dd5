#pragma once
// "Тест N5": where its question pictures, answer boxes, hint picture and help button stand.
// The screen and the drawing of its pictures both read these, so each option stays above
// its own box and every picture fits the box that shows it.
#include "knowledge_tests/choice_test_layout.h"

namespace numsys::test5 {

inline constexpr std::array<QuestionRowPlace, kQuestionRows> kRows{{
    {1440, {{{1560, 345, 300, true}, {3360, 345, 285, true}, {5040, 345, 285, true}, {7080, 255, 285, false}}}, 8280, 600},
    {3120, {{{1560, 300, 285, false}, {3360, 300, 285, false}, {4920, 300, 285, false}, {7200, 300, 270, false}}}, 8280, 2160},
    {4800, {{{1680, 300, 285, false}, {3360, 315, 285, false}, {4920, 300, 285, false}, {7080, 300, 285, false}}}, 8160, 3840},
    {6480, {{{1680, 300, 285, false}, {3240, 300, 285, false}, {4920, 300, 285, false}, {7080, 300, 285, false}}}, 8160, 5520},
    {8400, {{{1560, 375, 285, true}, {3240, 345, 285, true}, {4920, 345, 285, true}, {6960, 345, 285, true}}}, 8160, 7080},
}};

inline constexpr std::array<QuestionPicturePlace, kQuestionRows> kPictures{{
    {"test5_q01.jpg", {720, 120, 8895, 1215}, true},
    {"test5_q02.jpg", {720, 1800, 8895, 1215}, true},
    {"test5_q03.jpg", {720, 3480, 8895, 1215}, true},
    {"test5_q04.jpg", {720, 5160, 8775, 1215}, true},
    {"test5_q05.jpg", {720, 6840, 8775, 1335}, true},
}};

// Pixel sizes of the question pictures, questions 1 to 5.
inline constexpr std::array<int, kQuestionRows> kPictureWidths{537, 550, 535, 532, 570};
inline constexpr int kPictureHeight = 80;

// Picture2: the hint on reading colour codes, over the first question when shown.
inline constexpr const char *kHintAsset = "test5_hint.jpg";
inline constexpr TwipsPlace kHintBox{240, 0, 9855, 1695};
inline constexpr int kHintWidth = 609, kHintHeight = 92;

// Command2: the help button with the word "справка".
inline constexpr const char *kHelpAsset = "test5_help.jpg";
inline constexpr TwipsPlace kHelpButton{8760, 8280, 1215, 375};
inline constexpr int kHelpWidth = 73, kHelpHeight = 26;

} // namespace numsys::test5
