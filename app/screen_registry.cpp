/*
 * Ties each ScreenId to the code that makes its window, by handing the Navigator one factory per
 * id. No window is made at this point: a factory runs inside Navigator::show(), which returns null
 * for an id without one, so registration has to come before the first show.
 */
#include "app/screen_registry.h"

#include "app/author_screen.h"
#include "app/contents_screen.h"
#include "app/navigator.h"
#include "app/title_screen.h"
#include "knowledge_tests/test_screens.h"
#include "lessons/lesson_screens.h"

namespace numsys {

void registerScreens(Navigator &navigator)
{
    // Each call makes a new parentless window, which Navigator::destroyAll() can delete.
    navigator.registerScreen(ScreenId::Title, [] { return new TitleScreen; });
    navigator.registerScreen(ScreenId::Contents, [] { return new ContentsScreen; });
    navigator.registerScreen(ScreenId::Author, [] { return new AuthorScreen; });
    navigator.registerScreen(ScreenId::BaseToDecimal, makeBaseToDecimalScreen);
    navigator.registerScreen(ScreenId::DecimalToBase, makeDecimalToBaseScreen);
    navigator.registerScreen(ScreenId::Addition, makeAdditionScreen);
    navigator.registerScreen(ScreenId::BinaryGroups, makeBinaryGroupsScreen);
    navigator.registerScreen(ScreenId::Test1, makeTest1Screen);
    navigator.registerScreen(ScreenId::Test2, makeTest2Screen);
    navigator.registerScreen(ScreenId::Test3, makeTest3Screen);
    navigator.registerScreen(ScreenId::Test4, makeTest4Screen);
    navigator.registerScreen(ScreenId::Test5, makeTest5Screen);
}

} // namespace numsys
