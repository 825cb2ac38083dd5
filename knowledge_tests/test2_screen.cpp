// "Тест N2": sums, and one expression, of numbers written in bases 2, 8, 10 and 16, the
// result asked for in a named base, on two pages. It has no instruction label.
#include "app/captions.h"
#include "knowledge_tests/choice_test.h"
#include "knowledge_tests/test2_layout.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace test2 {

namespace {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d{
        .id = ScreenId::Form7,
        .caption = paddedCaption(22),
        .clientWidth = 10500,
        .clientHeight = 8895,
        .pictures = {kPictures.begin(), kPictures.end()},
        .rows = kRows,
        .keys = {{3, 3, 2, 3, 2}, {4, 2, 2, 2, 2}},
        .markLeft = 240,
        .counter = {9600, 5040, 375, 375},
        .score = {9720, 3600, 555, 555},
        .instruction = std::nullopt,
        .pageLabels = ChoiceTestDescription::PageLabels{{3000, 8520, 3015, 255},
                                                        {3000, 8520, 3135, 255},
                                                        {3120, 8520, 3015, 255}},
        .returnLeft = 120,
        .returnTop = 8280,
        .returnOrder = Screen::ReturnOrder::HideThenShow,
    };
    return d;
}

} // namespace

} // namespace test2

Screen *makeForm7()
{
    return new ChoiceTestScreen(test2::description());
}

} // namespace numsys
