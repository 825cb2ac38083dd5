// The display and plain number formats of floats and doubles, against printf's %.7G and
// %.15G in the C locale; and every text written reads back as a finite number next to its
// value, which the counters and scores rely on: they are read from the boxes they are
// written into.
//
// Input: the first 8 bytes (zeros when shorter) are the double's bits, the first 4 the
// float's; an odd ninth byte writes the plain format with the point, else with the comma.
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace numsys::fuzz {

namespace {

// printf's digits, as both formats write them: the minus only before a value below 0, and
// no zero before the point in the display format.
std::u16string printfFormat(double value, int significant, bool display, char16_t separator)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*G", significant, std::fabs(value));
    std::u16string digits = widen(buffer);
    if (display && digits.starts_with(u"0."))
        digits.erase(0, 1);
    for (char16_t &c : digits)
        if (c == u'.')
            c = separator;
    if (value < 0)
        return u"-" + digits;
    return display ? u" " + digits : digits;
}

std::string number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17G (%a)", value, value);
    return buffer;
}

// The largest double that 15 significant digits write within the double range.
constexpr double largestReadBack = 1.79769313486231E308;

template <typename Value>
void checkFormats(const Checks &checks, Value value, int significant, char16_t separator)
{
    const std::u16string display = displayFormat(value);
    const std::u16string plain = plainFormat(value, separator);
    const std::string of = " of " + number(value);
    if (!std::isfinite(value)) {
        checks.expect(display.empty() && plain.empty(), "a non-finite value has a text" + of,
                      display + plain);
        return;
    }
    checks.expect(display == printfFormat(value, significant, true, u'.'),
                  "the display format differs from printf" + of, display);
    checks.expect(plain == printfFormat(value, significant, false, separator),
                  "the plain format differs from printf" + of, plain);

    if (std::fabs(static_cast<double>(value)) > largestReadBack)
        return;
    // Half a unit of the last digit written, and the reading's own rounding.
    const double tolerance = 5.5 * std::pow(10.0, -significant) * std::fabs(value)
                             + std::numeric_limits<Value>::denorm_min();
    for (const auto &[text, sep] : {std::pair{display, u'.'}, std::pair{plain, separator}}) {
        const auto read = readBack(text, sep);
        checks.expect(read.has_value(), "the text does not read back as a number" + of, text);
        checks.expect(std::fabs(*read - value) <= tolerance,
                      "the text reads back as " + number(*read) + of, text);
    }
}

} // namespace

void runOne(Bytes data)
{
    unsigned char bits[8] = {};
    std::memcpy(bits, data.data(), std::min<std::size_t>(data.size(), 8));
    double d;
    std::memcpy(&d, bits, sizeof d);
    float f;
    std::memcpy(&f, bits, sizeof f);
    const char16_t separator = data.size() > 8 && data[8] % 2 ? u'.' : u',';
    const Checks checks({{"bits", widen(number(d))}});
    checkFormats(checks, f, 7, separator);
    checkFormats(checks, d, 15, separator);
}

} // namespace numsys::fuzz
