// "Тест N3": letters coded by binary codes of fixed length (a word's code read in base 8 or
// 16) and of two and three digits (which word a string of 0s and 1s codes), on two pages.
// It stands as "Тест N1" does, in a smaller window.
#include "app/captions.h"
#include "knowledge_tests/choice_test.h"
#include "knowledge_tests/test3_layout.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace test3 {

namespace {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d{
        .id = ScreenId::Form8,
        .caption = paddedCaption(22),
        .clientWidth = 10275,
        .clientHeight = 8730,
        .pictures = {kPictures.begin(), kPictures.end()},
        .rows = kRows,
        .keys = {{4, 2, 2, 4, 3}, {2, 2, 2, 3, 4}},
        .markLeft = 120,
        .counter = {9480, 4920, 375, 375},
        .score = {9600, 3480, 555, 555},
        // Its right part lies beyond the window's right edge until the window is widened.
        .instruction = TwipsPlace{9240, 1080, 1575, 1935},
        .pageLabels = ChoiceTestDescription::PageLabels{{2880, 8400, 3015, 255},
                                                        {2880, 8400, 3135, 255},
                                                        {3000, 8400, 3015, 255}},
        .returnLeft = 0,
        .returnTop = 8160,
        .returnOrder = Screen::ReturnOrder::HideThenShow,
    };
    return d;
}

} // namespace

} // namespace test3

Screen *makeForm8()
{
    return new ChoiceTestScreen(test3::description());
}

} // namespace numsys
