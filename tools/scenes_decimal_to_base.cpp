#include "app/navigator.h"
#include "app/screen.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

QWidget *run(const QString &number, const QString &base)
{
    Screen *s = Navigator::instance().show(ScreenId::DecimalToBase);
    typeInto(s, "Text1", number);
    typeInto(s, "Text4", base);
    pressLabel(s, "Label31");
    return s;
}

} // namespace

// The states the tests reach.
std::vector<Scene> decimalToBaseScenes()
{
    return {
        {"run-twelve-base-2", [] { return run("12", "2"); }},
        {"run-letters-base-16", [] { return run("26", "16"); }},
        {"run-fraction-five-rows", [] { return run("0.1", "2"); }},
        {"run-fraction-letter", [] { return run("0.Z", "2"); }},
        {"run-eleven-rows", [] { return run("2047", "2"); }},
        {"run-whole-dividend", [] { return run("16777217", "10"); }},
        {"run-exact-fractions", [] { return run("1443.214", "16"); }},
        {"run-long-fraction-base-32", [] { return run("1000000.99", "32"); }},
        // Ten-digit dividends in eleven rows, fractions and products of 15 digits.
        {"run-widest-numbers", [] { return run("2147483520.123456789012345", "8"); }},
        // A base of 15 digits is too wide even at the smallest size: its tail is cut.
        {"run-widest-base", [] { return run("1999.999999999999", "2.12345678901234"); }},
        {"refused-too-many-digits", [] { return run("2048", "2"); }},
        {"hovered-then-repeat",
         [] {
             QWidget *s = run("0,75", "16");
             hoverOver(s, "Label31");
             pressLabel(s, "Label16");
             return s;
         }},
    };
}

const SceneRegistration registration{ScreenId::DecimalToBase, decimalToBaseScenes};

} // namespace numsys::tools
