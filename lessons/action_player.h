#pragma once
// Plays a lesson run's actions onto its screen, one after the other.
#include "lessons/screen_actions.h"

#include <functional>

class QWidget;

namespace numsys {

class Screen;

// written: told of each control right after the player set or added to its text, for a
// screen that fits a control to what it holds.
void playActions(Screen &screen, const lesson::ScreenActions &actions,
                 const std::function<void(QWidget *)> &written = {});

} // namespace numsys
