#pragma once
// The decimal-to-base-p lesson: the integer part divided by p row by row, the fraction
// multiplied by p row by row, each step held back by a step message.
#include "app/screen.h"
#include "lessons/screen_actions.h"

namespace numsys {

class DecimalToBaseScreen : public Screen {
    Q_OBJECT
public:
    DecimalToBaseScreen();

    void load() override;

    static QString theoryText();

private:
    void play(const lesson::ScreenActions &actions);
    void runLesson();
};

} // namespace numsys
