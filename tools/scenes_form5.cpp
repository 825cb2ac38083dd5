/*
 * Plays the states of the Form5 screen for the screenshot tool. binaryRun opens the screen and
 * fills either section or both, and two scenes send further input to the screen it returns. The
 * scenes carry full file names, since their group is registered by a string and gets no prefix.
 */
#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// Both sections run on the same or on their own numbers.
QWidget *binaryRun(const QString &octal, const QString &hexadecimal)
{
    Screen *s = Navigator::instance().show(ScreenId::Form5);
    // A null string skips the section; an empty one would still press its label.
    if (!octal.isNull()) {
        typeInto(s, "Text3", octal);
        pressLabel(s, "Label8");
    }
    if (!hexadecimal.isNull()) {
        typeInto(s, "Text2", hexadecimal);
        pressLabel(s, "Label6");
    }
    return s;
}

} // namespace

// The states the tests reach.
std::vector<Scene> form5Scenes()
{
    return {
        {"Form5-run-fraction", [] { return binaryRun("1011.01", "1011.01"); }},
        {"Form5-run-three-integer-groups", [] { return binaryRun("1101011.1101", "1101011.1101"); }},
        {"Form5-run-full-rows",
         [] { return binaryRun("111111111111.111111", "111111111111.11111111"); }},
        {"Form5-run-leading-point-and-zero", [] { return binaryRun(".1", "0.1"); }},
        {"Form5-run-letter-in-fraction", [] { return binaryRun("1.a1", "1z1"); }},
        {"Form5-refused-digit",
         [] {
             QWidget *s = binaryRun("1011.01", QString());
             typeInto(s, "Text3", "12");
             pressLabel(s, "Label8");
             return s;
         }},
        {"Form5-hovered-then-repeat",
         [] {
             QWidget *s = binaryRun("1011.01", "1011.01");
             hoverOver(s, "Label8");
             hoverOver(s, "Label20");
             pressLabel(s, "Label20");
             return s;
         }},
    };
}

// Built before main runs. A const at namespace scope is local to its file, so other scene files
// can use the same name.
const SceneRegistration registration{"Form5", form5Scenes};

} // namespace numsys::tools
