#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

QWidget *run(const QString &number, const QString &base)
{
    Screen *s = Navigator::instance().show(ScreenId::BaseToDecimal);
    typeInto(s, "Text3", number);
    typeInto(s, "Text5", base);
    pressLabel(s, "Label31");
    return s;
}

} // namespace

// The states the tests reach.
std::vector<Scene> baseToDecimalScenes()
{
    return {
        {"run-fraction", [] { return run("1A,8C", "16"); }},
        {"run-letters", [] { return run("ff", "16"); }},
        // The correspondence rows of base 32 in a smaller size, every entry in sight.
        {"run-base-32", [] { return run("VVVVVV", "32"); }},
        {"refused-digit", [] { return run("102", "2"); }},
        {"hovered-then-repeat",
         [] {
             QWidget *s = run("101.01", "2");
             hoverOver(s, "Label3");
             pressLabel(s, "Label3");
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::BaseToDecimal, baseToDecimalScenes};

} // namespace numsys::tools
