#pragma once
// Plays a lesson run's actions onto its screen, one after the other.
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

// The rules' texts on screen, unit for unit: a leading U+FEFF is a character of the text,
// not a byte-order mark to drop.
inline QString qt(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// The decimal separator the lessons write with: the system's.
char16_t systemDecimalSeparator();

} // namespace numsys
