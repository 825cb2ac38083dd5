#pragma once
// Exact numbers for the lessons' arithmetic: the digits a lesson shows are those of the
// number that was typed, with no rounding error of a binary fraction truncated into them.
#include "app/number_format.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace numsys::lesson {

// Addends and sums in base p: a place worth 1/3 has no decimal form. The cells bound the
// addends, so these stay a few hundred digits long at most.
using Rational = boost::multiprecision::cpp_rational;

// A decimal number of 0 or more, held exactly, digit by digit. All the decimal-to-base-p
// lesson works on is decimal (the typed number, the typed base, their products), and plain
// digits keep every step linear in the length of what was typed, however long that is.
class Decimal {
public:
    Decimal() = default; // 0
    explicit Decimal(std::uint64_t whole);

    // whole + values[0] / 10 + values[1] / 100 + ...: a digit value at each place after the
    // point, which may be above 9 (a letter's); a negative value counts as 0.
    static Decimal withPlaces(std::uint64_t whole, std::span<const std::int16_t> values);
    // The shortest decimal that reads back as this double (finite, 0 or more). A number typed
    // with at most 15 significant digits gives back exactly what was typed.
    static Decimal shortest(double value);

    friend Decimal operator*(const Decimal &a, const Decimal &b);
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);
    friend bool operator==(const Decimal &a, const Decimal &b) = default;

    std::uint64_t wholePart() const; // the largest 64-bit value for a whole part beyond it
    Decimal fractionPart() const;

    // At most `significant` significant digits, correctly rounded (a half to the even
    // neighbour), without trailing zeros, and the power of ten of the first; 0 is {"0", 0}.
    struct Rounded {
        std::string digits;
        std::int64_t exponent;
        bool operator==(const Rounded &) const = default;
    };
    Rounded rounded(int significant) const;

    Rational toRational() const;

private:
    void normalize();

    // The value times 10^scale_, most significant digit first, without leading zeros; empty
    // for 0. The last of the scale_ digits after the point is never 0.
    std::vector<std::uint8_t> digits_;
    std::size_t scale_ = 0;
};

using numsys::plainFormat; // the float and double forms beside the exact one

// The plain number format of an 8-byte value, given the exact value: its exact decimal when
// it has at most 15 significant digits, else that correctly rounded to 15. For values from
// 1E-300 to 1E+300 (the lessons' cells hold far less).
std::u16string plainFormat(const Decimal &value, char16_t separator);

} // namespace numsys::lesson
