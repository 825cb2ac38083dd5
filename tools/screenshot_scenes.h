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
};

std::vector<Scene> frameScenes();
std::vector<Scene> lessonScenes();
std::vector<Scene> testScenes();

// The same event helpers the tests use, for scenes to drive controls.
void pressLabel(QWidget *screen, const char *label);
void clickButton(QWidget *screen, const char *button);
void hoverOver(QWidget *screen, const char *control);
void typeInto(QWidget *screen, const char *box, const QString &text);

} // namespace numsys::tools
