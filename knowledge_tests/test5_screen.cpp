// "Тест N5": the multiple-choice engine with one page and no page labels, plus the help
// button, its hidden toggle counter and the hint picture it switches.
#include "app/captions.h"
#include "knowledge_tests/choice_test_screen.h"
#include "knowledge_tests/test5_content.h"
#include "knowledge_tests/test5_layout.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace test5 {

namespace {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d{
        .id = ScreenId::Test5,
        .caption = authorCaption(),
        .clientWidth = 10845,
        .clientHeight = 8805,
        .rules = kRules,
        .pictures = {kPictures.begin(), kPictures.end()},
        .rows = kRows,
        .markLeft = 120,
        .counter = {9600, 6600, 375, 375},
        .score = {0, 3120, 435, 555},
        .help = {.counter = {9600, 5880, 375, 375},
                 .picture = {kHintAsset, kHintBox, true},
                 .button = kHelpButton,
                 .buttonAsset = kHelpAsset},
        .returnLeft = 0,
        .returnTop = 8280,
        .returnOrder = Screen::ReturnOrder::ShowThenHide,
    };
    return d;
}

} // namespace

} // namespace test5

Screen *makeTest5Screen()
{
    return new ChoiceTestScreen(test5::description());
}

} // namespace numsys
