#pragma once
// One run of the base-p-to-decimal lesson's ok label, worked out without the screen:
// the screen empties, fills and reports exactly what the run describes.
#include "lessons/lesson_rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace numsys::lesson {

// The run's own limits, beyond what the shared checks refuse.
inline constexpr std::u16string_view resultTooLargeMessage =
    u"Слишком большое число: результат не может превышать примерно 3,4·10^38!";
inline constexpr std::u16string_view powerTooLargeMessage =
    u"Слишком длинное число: степень основания не может превышать примерно 1,8·10^308!";

struct BaseToDecimalRun {
    // Emptied before anything else, in this order.
    std::vector<std::u16string_view> emptiedAtStart{u"Text7", u"Text6", u"Text8", u"Text2"};
    std::u16string symbolsRow;    // Text6
    std::u16string valuesRow;     // Text7
    std::u16string expansionLine; // Text2
    std::u16string resultBox;     // Text8
    std::vector<std::u16string> backgroundLines; // in the order written
    // Not ok: the texts above are what the screen shows while the input error message
    // is open (a refused run writes no expansion line, result or background line); after
    // it the boxes named here are emptied in order.
    CheckResult failure;
};

// numberText: the number box Text3 as typed; baseText: the base box Text5.
BaseToDecimalRun runBaseToDecimal(std::u16string_view numberText, std::u16string_view baseText);

} // namespace numsys::lesson
