// "Тест N3": letters coded by binary codes of fixed length (a word's code read in base 8 or
// 16) and of two and three digits (which word a string of 0s and 1s codes), on two pages.
// It stands as "Тест N1" does, in a smaller window.
#include "knowledge_tests/test1_screen.h"
#include "knowledge_tests/test3_content.h"
#include "knowledge_tests/test3_layout.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace test3 {

namespace {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d = [] {
        ChoiceTestDescription own = test1::description();
        own.id = ScreenId::Test3;
        // Narrower: the instruction label, where the first test has it, reaches beyond the
        // window's right edge until the learner widens the window.
        own.clientWidth = 10275;
        own.clientHeight = 8730;
        own.pictures = {kPictures.begin(), kPictures.end()};
        own.rules = kRules;
        own.returnLeft = 0;
        own.returnTop = 8160;
        return own;
    }();
    return d;
}

} // namespace

} // namespace test3

Screen *makeTest3Screen()
{
    return new ChoiceTestScreen(test3::description());
}

} // namespace numsys
