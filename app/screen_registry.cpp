#include "app/screen_registry.h"

#include "app/frame_screens.h"
#include "app/navigator.h"
#include "knowledge_tests/test_screens.h"
#include "lessons/lesson_screens.h"

namespace numsys {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(ScreenId::Form1, [] { return new TitleScreen; });
    navigator.registerScreen(ScreenId::Form10, [] { return new ContentsScreen; });
    navigator.registerScreen(ScreenId::Form11, [] { return new AuthorScreen; });
    navigator.registerScreen(ScreenId::Form2, makeForm2);
    navigator.registerScreen(ScreenId::Form3, makeForm3);
    navigator.registerScreen(ScreenId::Form4, makeForm4);
    navigator.registerScreen(ScreenId::Form5, makeForm5);
    navigator.registerScreen(ScreenId::Form6, makeForm6);
    navigator.registerScreen(ScreenId::Form7, makeForm7);
    navigator.registerScreen(ScreenId::Form8, makeForm8);
    navigator.registerScreen(ScreenId::Form9, makeForm9);
    navigator.registerScreen(ScreenId::Form14, makeForm14);
}

} // namespace numsys
