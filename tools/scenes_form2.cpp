/*
 * Plays the states of the Form2 screen for the screenshot tool: lessonRun opens the screen, types
 * a number and a base, presses a label and returns the screen to be drawn. The last scene then
 * hovers over a second label and presses it. File names are written in full because the group is
 * registered by a string, and registeredScenes puts no prefix before those.
 */
#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

QWidget *lessonRun(ScreenId id, const char *numberBox, const QString &number,
                   const char *baseBox, const QString &base, const char *ok)
{
    Screen *s = Navigator::instance().show(id);
    typeInto(s, numberBox, number);
    // With a null baseBox the base is ignored and only the number is typed.
    if (baseBox)
        typeInto(s, baseBox, base);
    pressLabel(s, ok);
    return s;
}

} // namespace

// The states the tests reach.
std::vector<Scene> form2Scenes()
{
    return {
        {"Form2-run-fraction",
         [] { return lessonRun(ScreenId::Form2, "Text3", "1A,8C", "Text5", "16", "Label31"); }},
        {"Form2-run-letters",
         [] { return lessonRun(ScreenId::Form2, "Text3", "ff", "Text5", "16", "Label31"); }},
        // The correspondence rows of base 32 in a smaller size, every entry in sight.
        {"Form2-run-base-32",
         [] { return lessonRun(ScreenId::Form2, "Text3", "VVVVVV", "Text5", "32", "Label31"); }},
        {"Form2-refused-digit",
         [] { return lessonRun(ScreenId::Form2, "Text3", "102", "Text5", "2", "Label31"); }},
        {"Form2-hovered-then-repeat",
         [] {
             QWidget *s = lessonRun(ScreenId::Form2, "Text3", "101.01", "Text5", "2", "Label31");
             hoverOver(s, "Label3");
             pressLabel(s, "Label3");
             return s;
         }},
    };
}

const SceneRegistration registration{"Form2", form2Scenes};

} // namespace numsys::tools
