#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// The first page with rows 1 and 2 answered: one right (green, its expected answer shown),
// one wrong (red), and an answer typed but not yet given in row 4.
QWidget *firstPageAnswered()
{
    Screen *s = Navigator::instance().show(ScreenId::Test4);
    typeInto(s, "Text1(1)", QStringLiteral("6, 9, 12, 18, 36"));
    pressLabel(s, "Label31");
    typeInto(s, "Text2(1)", QStringLiteral("25"));
    pressLabel(s, "Label2");
    typeInto(s, "Text4(1)", QStringLiteral("8,17,26"));
    return s;
}

} // namespace

// The states the tests reach.
std::vector<Scene> test4Scenes()
{
    return {
        {"answered", [] { return firstPageAnswered(); }},
        {"second-page",
         [] {
             QWidget *s = firstPageAnswered();
             pressLabel(s, "Label32");
             typeInto(s, "Text3(1)", QStringLiteral("4, 6, 9, 12, 18, 36"));
             pressLabel(s, "Label3");
             typeInto(s, "Text5(1)", QStringLiteral("4"));
             pressLabel(s, "Label5");
             return s;
         }},
        {"example",
         [] {
             QWidget *s = firstPageAnswered();
             pressLabel(s, "Label7");
             return s;
         }},
        {"after-finish",
         [] {
             QWidget *s = firstPageAnswered();
             pressLabel(s, "Label32");
             pressLabel(s, "Label6");
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::Test4, test4Scenes};

} // namespace numsys::tools
