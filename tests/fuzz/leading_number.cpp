// The leading-number value, against a reading of the same rule of its own: the number at
// the start is cut out here by the rule's grammar and handed to the C library's strtod,
// whose rounding is correct to the last bit.
//
// Input: the whole input is the text, UTF-8.
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace numsys::fuzz {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

double strtodReading(std::u16string_view text)
{
    std::u16string kept;
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            kept += c;

    std::string number;
    std::size_t i = 0;
    if (i < kept.size() && (kept[i] == u'+' || kept[i] == u'-'))
        number += static_cast<char>(kept[i++]);
    bool point = false;
    bool digit = false;
    for (; i < kept.size(); ++i) {
        if (kept[i] == u'.' && !point)
            point = true;
        else if (isDigit(kept[i]))
            digit = true;
        else
            break;
        number += static_cast<char>(kept[i]);
    }
    if (!digit)
        return 0.0;
    if (i < kept.size() && (kept[i] == u'e' || kept[i] == u'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < kept.size() && (kept[j] == u'+' || kept[j] == u'-'))
            exponent += static_cast<char>(kept[j++]);
        const std::size_t digitsAt = j;
        for (; j < kept.size() && isDigit(kept[j]); ++j)
            exponent += static_cast<char>(kept[j]);
        if (j > digitsAt)
            number += exponent;
    }
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(number.c_str(), nullptr, c);
}

std::string hex(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

} // namespace

void runOne(Bytes data)
{
    const std::u16string text = decodeUtf8(data);
    const Checks checks({{"text", text}});
    const double value = leadingNumberValue(text);
    const double expected = strtodReading(text);
    checks.expect(!std::isnan(value), "the text reads as NaN");
    checks.expect(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(expected),
                  "the text reads " + hex(value) + ", strtod reads " + hex(expected));
}

} // namespace numsys::fuzz
