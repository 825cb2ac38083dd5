#pragma once
// Exact decimals written as the tests read them.
#include "lessons/exact.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace numsys::testing {

// "12.625": decimal digits, at most one point, a whole part below 2^64.
inline lesson::Decimal decimal(std::string_view text)
{
    const std::size_t point = std::min(text.find('.'), text.size());
    std::uint64_t whole = 0;
    for (char c : text.substr(0, point))
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    std::vector<std::int16_t> places;
    for (char c : text.substr(std::min(point + 1, text.size())))
        places.push_back(static_cast<std::int16_t>(c - '0'));
    return lesson::Decimal::withPlaces(whole, places);
}

} // namespace numsys::testing
