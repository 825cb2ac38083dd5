#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// Rows 1 and 2 of the first page answered: one right (green), one wrong (red); nothing
// else changes, as this test has no instruction to hide.
QWidget *answered()
{
    Screen *s = Navigator::instance().show(ScreenId::Test2);
    typeInto(s, "Text1(3)", "x");
    pressLabel(s, "Label31");
    typeInto(s, "Text2(1)", "x");
    pressLabel(s, "Label2");
    return s;
}

QWidget *secondPage()
{
    QWidget *s = answered();
    pressLabel(s, "Label32");
    typeInto(s, "Text1(4)", "x");
    pressLabel(s, "Label31");
    typeInto(s, "Text5(3)", "x");
    pressLabel(s, "Label5");
    return s;
}

// The states the tests reach.
std::vector<Scene> test2Scenes()
{
    std::vector<Scene> scenes{
        {"answered", answered},
        {"second-page", secondPage},
    };
    for (Scene &scene : leavingTheSecondPage(ScreenId::Test2, secondPage))
        scenes.push_back(std::move(scene));
    return scenes;
}

const SceneRegistration registration{ScreenId::Test2, test2Scenes};

} // namespace

} // namespace numsys::tools
