#pragma once
// Plays a lesson run's actions onto its screen, one after the other.
#include "app/qt_text.h"
#include "lessons/screen_actions.h"

#include <QString>
#include <span>
#include <string_view>

class QWidget;

namespace numsys {

class Screen;

void playActions(Screen &screen, const lesson::ScreenActions &actions);

// The input error message, then the boxes it names emptied in order.
void refuse(Screen &screen, std::u16string_view message,
            std::span<const std::u16string_view> boxes);

// The decimal separator the lessons write with: the system's.
char16_t systemDecimalSeparator();

} // namespace numsys
