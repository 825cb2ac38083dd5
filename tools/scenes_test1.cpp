#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// The first page with rows 1 and 2 answered: one right (green), one wrong (red).
QWidget *firstPageAnswered(ScreenId id)
{
    Screen *s = Navigator::instance().show(id);
    typeInto(s, "Text1(3)", "x");
    pressLabel(s, "Label31");
    typeInto(s, "Text2(1)", "x");
    pressLabel(s, "Label2");
    return s;
}

} // namespace

// The states the tests reach.
std::vector<Scene> test1Scenes()
{
    return {
        {"answered", [] { return firstPageAnswered(ScreenId::Test1); }},
        {"second-page",
         [] {
             QWidget *s = firstPageAnswered(ScreenId::Test1);
             pressLabel(s, "Label32");
             typeInto(s, "Text5(1)", "x");
             pressLabel(s, "Label5");
             return s;
         }},
        {"after-finish",
         [] {
             QWidget *s = firstPageAnswered(ScreenId::Test1);
             pressLabel(s, "Label32");
             pressLabel(s, "Label6");
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::Test1, test1Scenes};

} // namespace numsys::tools
