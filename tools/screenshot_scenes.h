#pragma once
// The states the screenshot tool draws: each scene starts from a program that has shown
// nothing, drives it the way the tests do, and names the window to draw.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace numsys::tools {

struct Scene {
    QString file;                    // PNG file name without folder
    std::function<QWidget *()> play; // returns the window to draw
    int scale = 1;                   // device pixels to a pixel of the layout
};

// Each scenes_*.cpp registers the scenes of its screen at namespace scope; the tool draws
// them grouped by screen, in the order of the group names.
struct SceneRegistration {
    SceneRegistration(const char *group, std::function<std::vector<Scene>()> scenes);
};
std::vector<Scene> registeredScenes();

// The same event helpers the tests use, for scenes to drive controls.
void pressLabel(QWidget *screen, const char *label);
void clickButton(QWidget *screen, const char *button);
void hoverOver(QWidget *screen, const char *control);
void typeInto(QWidget *screen, const char *box, const QString &text);

} // namespace numsys::tools
