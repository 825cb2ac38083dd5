/*
 * Turns text into a double and numbers back into text without depending on the C locale. Reading
 * strips blanks, copies the longest numeric start into ASCII and leaves the rounding to
 * std::from_chars. Writing goes the other way: all four public formatters call one routine, which
 * takes correctly rounded digits and an exponent from std::to_chars and lays them out by hand.
 */
#include "app/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace numsys {

namespace {

bool isSkipped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Far beyond any double exponent, yet safe to add text lengths to.
constexpr std::int64_t exponentCap = 1'000'000'000;

} // namespace

double leadingNumberValue(std::u16string_view text)
{
    // Blanks are dropped before parsing, so they may stand inside a number: "1 2.5" reads 12.5.
    std::u16string kept;
    for (char16_t c : text)
        if (!isSkipped(c))
            kept += c;

    std::size_t i = 0;
    bool negative = false;
    if (i < kept.size() && (kept[i] == u'+' || kept[i] == u'-')) {
        negative = kept[i] == u'-';
        ++i;
    }

    // The mantissa as ASCII, and where its first non-zero digit stands, which tells an
    // overflow from an underflow when the conversion is out of range.
    std::string ascii;
    bool point = false;
    bool anyDigit = false;
    std::int64_t integerDigits = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t leadingPower = 0;  // the power of ten of the first non-zero digit
    std::int64_t leadingIndex = -1; // its place among the integer digits, if there
    bool nonZeroSeen = false;
    for (; i < kept.size(); ++i) {
        const char16_t c = kept[i];
        // A second point fails this test and, being no digit, ends the mantissa: "1.2.3" reads
        // 1.2.
        if (c == u'.' && !point) {
            point = true;
            ascii += '.';
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        ascii += static_cast<char>(c);
        if (c != u'0' && !nonZeroSeen) {
            nonZeroSeen = true;
            // In "0.05" one fraction digit precedes the 5, so the power is -2.
            if (point)
                leadingPower = -(fractionDigits + 1);
            else
                leadingIndex = integerDigits;
        }
        ++(point ? fractionDigits : integerDigits);
    }
    // A lone sign or point ends here, before an exponent is looked at.
    if (!anyDigit)
        return 0.0;
    // "0012" has four integer digits and its 1 at index 2, which gives power 1.
    if (leadingIndex >= 0)
        leadingPower = integerDigits - leadingIndex - 1;

    // An exponent counts only with at least one digit: "1e" reads 1.
    std::int64_t exponent = 0;
    if (i < kept.size() && (kept[i] == u'E' || kept[i] == u'e')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < kept.size() && (kept[j] == u'+' || kept[j] == u'-')) {
            exponentNegative = kept[j] == u'-';
            ++j;
        }
        bool exponentDigit = false;
        for (; j < kept.size() && isDigit(kept[j]); ++j) {
            exponentDigit = true;
            // Digits past the cap are read but dropped, so the exponent stays below ten times the
            // cap and cannot overflow.
            if (exponent < exponentCap)
                exponent = exponent * 10 + (kept[j] - u'0');
        }
        if (!exponentDigit)
            exponent = 0;
        else if (exponentNegative)
            exponent = -exponent;
    }
    ascii += 'e';
    ascii += std::to_string(exponent);

    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                              std::chars_format::general);
    (void)end;
    // One error code covers both too large and too small. The true power of the first digit
    // decides: "1e400" gives 0 + 400, so infinity; "0.001e-400" gives -3 - 400, so 0.
    if (error == std::errc::result_out_of_range)
        value = leadingPower + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

namespace {

// printf's %.<significant>G without trailing zeros, drawn from the correctly rounded
// scientific form so that no C locale setting can change the separator.
std::u16string format(double value, int significant, bool leadingBlank, char16_t separator,
                      bool zeroBeforeSeparator)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    // One digit stands before the point, hence significant - 1 after it. Rounding happens here, so
    // the exponent already fits the rounded value: at three digits 999.6 becomes 1.00e+03.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, significant - 1);
    if (error != std::errc())
        return {};

    std::string digits;
    const char *c = buffer;
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.')
            digits += *c;
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so a plus is stepped over.
    if (c != end)
        std::from_chars(*(c + 1) == '+' ? c + 2 : c + 1, end, exponent);
    // One digit is kept, so zero still prints as 0.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::u16string out;
    if (value < 0)
        out += u'-';
    else if (leadingBlank)
        out += u' ';
    auto append = [&out](std::string_view ascii) {
        for (char a : ascii)
            out += static_cast<char16_t>(a);
    };

    // With 7 digits, 1234567 (exponent 6) and 0.0001 (exponent -4) stay plain, while 10000000
    // (exponent 7) takes the exponent form.
    if (exponent < -4 || exponent >= significant) {
        out += static_cast<char16_t>(digits[0]);
        if (digits.size() > 1) {
            out += separator;
            append(std::string_view(digits).substr(1));
        }
        out += u'E';
        out += exponent < 0 ? u'-' : u'+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            out += u'0';
        append(std::to_string(magnitude));
    } else if (exponent >= 0) {
        const std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
        // 1200 has digits "12" and exponent 3: four integer places, so two zeros are added.
        if (digits.size() <= integerLength) {
            append(digits);
            out.append(integerLength - digits.size(), u'0');
        } else {
            append(std::string_view(digits).substr(0, integerLength));
            out += separator;
            append(std::string_view(digits).substr(integerLength));
        }
    } else {
        if (zeroBeforeSeparator)
            out += u'0';
        out += separator;
        // 0.05 has exponent -2, so one zero follows the separator.
        out.append(static_cast<std::size_t>(-exponent - 1), u'0');
        append(digits);
    }
    return out;
}

// A float widened to double shows a tail, 0.1f being about 0.1000000015; rounding to 7 digits
// removes it.
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

} // namespace

std::u16string displayFormat(float value)
{
    return format(value, floatDigits, true, u'.', false);
}

std::u16string displayFormat(double value)
{
    return format(value, doubleDigits, true, u'.', false);
}

std::u16string plainFormat(float value, char16_t separator)
{
    return format(value, floatDigits, false, separator, true);
}

std::u16string plainFormat(double value, char16_t separator)
{
    return format(value, doubleDigits, false, separator, true);
}

} // namespace numsys
