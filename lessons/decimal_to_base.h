#pragma once
// The decimal-to-base-p lesson worked out without the screen: its start state and one run
// of its ok label, each as the ordered list of what the screen does. The screen plays the
// list as it stands, so what is visible when a step message opens is decided here.
#include "lessons/lesson_rules.h"
#include "lessons/screen_actions.h"

#include <string>
#include <string_view>
#include <vector>

namespace numsys::lesson {

inline constexpr int divisionTableRows = 11;
inline constexpr int multiplicationTableRows = 5;

// The columns of the two tables: dividend, divisor, remainder; fraction, base, product,
// whole part taken.
inline constexpr std::u16string_view divisionColumns[] = {u"Label1", u"Label2", u"Label3"};
inline constexpr std::u16string_view multiplicationColumns[] = {u"Label4", u"Label5", u"Label14",
                                                                u"Label6"};

// The run's own limits, beyond what the shared checks refuse.
inline constexpr std::u16string_view wholePartTooLargeMessage =
    u"Целая часть числа должна быть меньше 2 147 483 648!";
inline constexpr std::u16string_view tooManyDigitsMessage =
    u"Целая часть числа в новой системе счисления должна иметь не больше 11 цифр!";

// What the screen shows when it is made and after its repeat label.
ScreenActions decimalToBaseStartState();

// How the number of the number box reads: every character is one digit at its decimal
// place, letters worth their digit value and every other character worth its
// leading-number value (0 for a blank, a sign, CR and LF). Exactly: no place is rounded.
struct DecimalNumber {
    std::int64_t whole = 0; // N: the whole part, the fraction sum's whole part added
    Decimal fraction;       // F: the fraction sum, 0 without a separator
    bool tooLarge = false;  // N reached 2^31, where whole is not kept
};
DecimalNumber readDecimalNumber(const SplitNumber &number);

// numberText: the number box Text1 as typed (line breaks as CR LF); baseText: the base box
// Text4; separator: the system decimal separator that the table cells are written with.
ScreenActions runDecimalToBase(std::u16string_view numberText, std::u16string_view baseText,
                               char16_t separator);

} // namespace numsys::lesson
