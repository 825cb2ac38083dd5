#pragma once
// One run of the addition lesson's ok label, and its two screen resets, worked out without
// the screen: an ordered list of actions that the screen plays one after the other, so that
// what shows when a message opens is exactly what the actions before it made.
#include "lessons/lesson_rules.h"
#include "lessons/screen_actions.h"

#include <string>
#include <string_view>
#include <vector>

namespace numsys::lesson {

// The three rows of digit cells: the first addend, the second addend and the sum.
enum class Row { First, Second, Sum };

inline constexpr int integerPlaces = 8;  // cells before the point, per row
inline constexpr int fractionPlaces = 5; // cells after it

// Names of the cells: place 1 of the integer cells is the units, place 1 of the fraction
// cells the first after the point.
std::u16string integerCell(Row row, int place);  // Label7 / Label9 / Label10
std::u16string fractionCell(Row row, int place); // Label11 / Label12 / Label13
std::u16string pointMark(Row row);               // Label8(1) to Label8(3)

inline constexpr std::u16string_view stepText = u"Посмотрим!";
inline constexpr std::u16string_view stepTitle = u"Ответ";

// What the cells and the remainder cannot take.
inline constexpr std::u16string_view sumTooLargeMessage
    = u"Целая часть суммы должна быть меньше 2 147 483 648!";
inline constexpr std::u16string_view sumTooLongMessage
    = u"В целой части суммы может быть не больше 8 цифр!";
// "В целой части первого слагаемого может быть не больше 8 цифр!" and its kin.
std::u16string addendTooLongMessage(Row addend, bool fraction);

// The texts of the addend boxes Text3 (first) and Text1 (second) and of the base box Text5.
ScreenActions runAddition(std::u16string_view firstAddend, std::u16string_view secondAddend,
                          std::u16string_view baseText);

// Open: when the screen is made. Repeat: the repeat label.
enum class AdditionReset { Open, Repeat };
ScreenActions resetAddition(AdditionReset variant);

} // namespace numsys::lesson
