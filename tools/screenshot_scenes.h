#pragma once
// The states the screenshot tool draws: each scene starts from a program that has shown
// nothing, drives it the way the tests do, and names the window to draw.
#include <QString>
#include <functional>
#include <vector>

#include "app/navigator.h"

class QWidget;

namespace numsys::tools {

struct Scene {
    QString file;                    // PNG file name without folder
    std::function<QWidget *()> play; // returns the window to draw
    int scale = 1;                   // device pixels to a pixel of the layout
};

// The file of a screen's scene: the screen's objectName, then the state, "Form6-answered";
// without a state, the objectName alone.
QString sceneFile(ScreenId screen, const char *state = nullptr);

// Each scenes_*.cpp registers the scenes of its screen at namespace scope, each named by
// its state alone ("answered"), and they are drawn to sceneFile(screen, state). The tool
// draws them grouped, in the order of the group names; a screen's group is its objectName.
struct SceneRegistration {
    SceneRegistration(ScreenId screen, std::function<std::vector<Scene>()> scenes);
    // A group of scenes of several screens, whose files are named in full.
    SceneRegistration(const char *group, std::function<std::vector<Scene>()> scenes);
};
std::vector<Scene> registeredScenes();

// The last states of a two-page test, from its second page: finished there, and left by the
// return button and opened again.
std::vector<Scene> leavingTheSecondPage(ScreenId test, std::function<QWidget *()> secondPage);

// The same event helpers the tests use, for scenes to drive controls.
void pressLabel(QWidget *screen, const char *label);
void clickButton(QWidget *screen, const char *button);
void hoverOver(QWidget *screen, const char *control);
void typeInto(QWidget *screen, const char *box, const QString &text);

} // namespace numsys::tools
