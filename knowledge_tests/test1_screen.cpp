// "Тест N1": conversions between bases 2, 8, 10 and 16, comparisons across bases and
// counting the ones of a binary form, on two pages.
#include "app/captions.h"
#include "knowledge_tests/test1_content.h"
#include "knowledge_tests/test1_layout.h"
#include "knowledge_tests/test1_screen.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace test1 {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d{
        .id = ScreenId::Test1,
        .caption = paddedCaption(22),
        .clientWidth = 10920,
        .clientHeight = 8880,
        .rules = kRules,
        .pictures = {kPictures.begin(), kPictures.end()},
        .rows = kRows,
        .markLeft = 120,
        .counter = {9480, 4920, 375, 375},
        .score = {9600, 3480, 555, 555},
        .instruction = {9240, 1080, 1575, 1935},
        .pageLabels = {{2880, 8400, 3015, 255}, {2880, 8400, 3135, 255}, {3000, 8400, 3015, 255}},
        .returnLeft = 120,
        .returnTop = 8280,
        .returnOrder = Screen::ReturnOrder::HideThenShow,
    };
    return d;
}

} // namespace test1

Screen *makeTest1Screen()
{
    return new ChoiceTestScreen(test1::description());
}

} // namespace numsys
