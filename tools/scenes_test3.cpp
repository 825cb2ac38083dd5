#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// Rows 2 and 3 answered, right and wrong; the instruction is still shown, as only row 1's
// ok label hides it.
QWidget *answered()
{
    Screen *s = Navigator::instance().show(ScreenId::Test3);
    typeInto(s, "Text2(2)", "x");
    pressLabel(s, "Label2");
    typeInto(s, "Text3(4)", "x");
    pressLabel(s, "Label3");
    return s;
}

QWidget *secondPage()
{
    QWidget *s = answered();
    pressLabel(s, "Label31"); // refused, but the instruction goes
    pressLabel(s, "Label32");
    typeInto(s, "Text1(2)", "x");
    pressLabel(s, "Label31");
    typeInto(s, "Text4(1)", "x");
    pressLabel(s, "Label4");
    return s;
}

// The states the tests reach.
std::vector<Scene> test3Scenes()
{
    std::vector<Scene> scenes{
        {"answered", answered},
        // The instruction label shows whole once the window is wider than it opens.
        {"widened",
         [] {
             QWidget *s = answered();
             s->resize(s->width() + 60, s->height());
             return s;
         }},
        {"second-page", secondPage},
    };
    for (Scene &scene : leavingTheSecondPage(ScreenId::Test3, secondPage))
        scenes.push_back(std::move(scene));
    return scenes;
}

const SceneRegistration registration{ScreenId::Test3, test3Scenes};

} // namespace

} // namespace numsys::tools
