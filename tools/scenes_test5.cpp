/*
 * Plays the states of the Test5 screen for the screenshot tool: as opened, partly answered, with a
 * button clicked after that, and with all five rows answered. A row is answered by typing into one
 * of its boxes and then pressing the row's own label.
 */
#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// Rows 1 and 2 answered: one right (green), one wrong (red); row 3 typed but not sent.
QWidget *answered()
{
    Screen *s = Navigator::instance().show(ScreenId::Test5);
    typeInto(s, "Text1(2)", "x");
    pressLabel(s, "Label31");
    typeInto(s, "Text2(3)", "x");
    pressLabel(s, "Label2");
    typeInto(s, "Text3(1)", "x");
    return s;
}

// The states the tests reach.
std::vector<Scene> test5Scenes()
{
    return {
        {"start", [] { return Navigator::instance().show(ScreenId::Test5); }},
        {"answered", answered},
        {"hint-shown",
         [] {
             QWidget *s = answered();
             clickButton(s, "Command2");
             return s;
         }},
        {"all-right",
         [] {
             Screen *s = Navigator::instance().show(ScreenId::Test5);
             // The two arrays run in step, one entry per row: row 2 types into Text2(1) and
             // presses Label2. Row 1 breaks the pattern with Label31.
             const char *const boxes[] = {"Text1(2)", "Text2(1)", "Text3(1)", "Text4(2)", "Text5(4)"};
             const char *const oks[] = {"Label31", "Label2", "Label3", "Label4", "Label5"};
             for (int r = 0; r < 5; ++r) {
                 typeInto(s, boxes[r], "x");
                 pressLabel(s, oks[r]);
             }
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::Test5, test5Scenes};

} // namespace

} // namespace numsys::tools
