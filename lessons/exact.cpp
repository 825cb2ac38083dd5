/*
 * Does decimal arithmetic on vectors of digits and turns the results into rationals, whole numbers
 * or display text. Operations that can leave surplus zeros finish with normalize, so each value
 * has a single form and the defaulted equality can compare the members directly. withPlaces and
 * shortest bring numbers in, while multiplication, wholePart and fractionPart supply what a
 * digit-by-digit expansion needs. rounded prepares the digits for plainFormat, which passes
 * through a double only for the final layout. Zero is the empty digit vector, which several
 * functions test for first.
 */
#include "lessons/exact.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <limits>

namespace numsys::lesson {

Decimal::Decimal(std::uint64_t whole)
{
    // The digits come out last first, so 305 is collected as 5, 0, 3 and then reversed. For 0 the
    // loop never runs and the vector stays empty, as the class requires.
    for (; whole > 0; whole /= 10)
        digits_.push_back(static_cast<std::uint8_t>(whole % 10));
    std::reverse(digits_.begin(), digits_.end());
}

// Restores the single form that equality and ordering rely on: the digits 0, 5, 0 with scale 2
// become the digit 5 with scale 1.
void Decimal::normalize()
{
    const auto first = std::find_if(digits_.begin(), digits_.end(), [](auto d) { return d != 0; });
    digits_.erase(digits_.begin(), first);
    // Zeros are dropped only while there are places after the point. With scale 0 the zeros of 100
    // carry value and must stay.
    while (scale_ > 0 && !digits_.empty() && digits_.back() == 0) {
        digits_.pop_back();
        --scale_;
    }
    if (digits_.empty())
        scale_ = 0;
}

// With whole 1 and the values 12 and 3, the last place keeps 3, the first place keeps 2 and
// carries 1, and the result is 2.23.
Decimal Decimal::withPlaces(std::uint64_t whole, std::span<const std::int16_t> values)
{
    // Each place passes its tens on to the place before it, from the last place to the point.
    std::vector<std::uint8_t> fraction(values.size());
    std::uint64_t carry = 0;
    for (std::size_t j = values.size(); j-- > 0;) {
        const std::uint64_t total = static_cast<std::uint64_t>(std::max<int>(values[j], 0)) + carry;
        fraction[j] = static_cast<std::uint8_t>(total % 10);
        carry = total / 10;
    }
    Decimal d(whole + carry);
    d.digits_.insert(d.digits_.end(), fraction.begin(), fraction.end());
    d.scale_ = fraction.size();
    d.normalize();
    return d;
}

// For 0.625 the text is 6.25e-01, so the digits are 625, the shift is -1 - 2 = -3 and the scale
// becomes 3. For 1200 it is 1.2e+03, the shift is 3 - 1 = 2, and two zeros are appended.
Decimal Decimal::shortest(double value)
{
    assert(value >= 0.0 && value <= std::numeric_limits<double>::max());
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    assert(error == std::errc());
    (void)error;
    // "d.ddde+XX": the significant digits, then the power of ten of the first.
    Decimal d;
    const char *c = buffer;
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.')
            d.digits_.push_back(static_cast<std::uint8_t>(*c - '0'));
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a plus has to be stepped over first.
    if (c != end)
        std::from_chars(c[1] == '+' ? c + 2 : c + 1, end, exponent);
    const std::int64_t shift = exponent - (static_cast<std::int64_t>(d.digits_.size()) - 1);
    if (shift >= 0)
        d.digits_.insert(d.digits_.end(), static_cast<std::size_t>(shift), 0);
    else
        d.scale_ = static_cast<std::size_t>(-shift);
    d.normalize();
    return d;
}

// Multiplies the digits as whole numbers and adds the scales: 0.25 times 4 gives the digits 100
// with scale 2, which normalize reduces to 1.
Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (a.digits_.empty() || b.digits_.empty())
        return {};
    // Schoolbook, least significant place first. A place sums at most min(n, m) products
    // of two digits, far below the 64-bit range.
    const auto &x = a.digits_;
    const auto &y = b.digits_;
    std::vector<std::uint64_t> places(x.size() + y.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::uint64_t xi = x[x.size() - 1 - i];
        if (xi == 0)
            continue;
        for (std::size_t j = 0; j < y.size(); ++j)
            places[i + j] += xi * y[y.size() - 1 - j];
    }
    Decimal product;
    product.digits_.resize(places.size());
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::uint64_t total = places[k] + carry;
        product.digits_[places.size() - 1 - k] = static_cast<std::uint8_t>(total % 10);
        carry = total / 10;
    }
    // A product of n digits by m digits has at most n + m digits, so the top place takes up the
    // last carry.
    assert(carry == 0);
    product.scale_ = a.scale_ + b.scale_;
    product.normalize();
    return product;
}

// Zero has no digits and is settled first, below every other value. The rest depends on both
// operands being normalized.
std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    if (a.digits_.empty() || b.digits_.empty())
        return !a.digits_.empty() <=> !b.digits_.empty();
    // Without leading zeros, the number of places before the point orders them first.
    const auto places = [](const Decimal &d) {
        // This is 2 for 12.5, 0 for 0.5 and -1 for 0.05, hence the signed arithmetic.
        return static_cast<std::int64_t>(d.digits_.size()) - static_cast<std::int64_t>(d.scale_);
    };
    if (const auto order = places(a) <=> places(b); order != 0)
        return order;
    const std::size_t n = std::max(a.digits_.size(), b.digits_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The first digits now have equal weight, so the shorter number is read as if zeros
        // followed: 1.2 against 1.25 compares 0 with 5.
        const int da = i < a.digits_.size() ? a.digits_[i] : 0;
        const int db = i < b.digits_.size() ? b.digits_[i] : 0;
        if (da != db)
            return da <=> db;
    }
    return std::strong_ordering::equal;
}

std::uint64_t Decimal::wholePart() const
{
    if (digits_.size() <= scale_)
        return 0;
    const std::size_t places = digits_.size() - scale_;
    // Any number of 19 digits fits into 64 bits, so the loop below cannot overflow.
    if (places > std::numeric_limits<std::uint64_t>::digits10)
        return std::numeric_limits<std::uint64_t>::max();
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < places; ++i)
        whole = whole * 10 + digits_[i];
    return whole;
}

Decimal Decimal::fractionPart() const
{
    Decimal d;
    // A small fraction stores fewer digits than its scale, as 0.05 is the digit 5 with scale 2.
    // Keeping the full scale preserves the zeros after the point that are not stored.
    const std::size_t kept = std::min(scale_, digits_.size());
    d.digits_.assign(digits_.end() - static_cast<std::ptrdiff_t>(kept), digits_.end());
    d.scale_ = scale_;
    d.normalize();
    return d;
}

Decimal::Rounded Decimal::rounded(int significant) const
{
    if (digits_.empty())
        return {"0", 0};
    assert(significant >= 1);
    const auto n = static_cast<std::size_t>(significant);
    std::int64_t exponent =
        static_cast<std::int64_t>(digits_.size()) - static_cast<std::int64_t>(scale_) - 1;
    std::string kept;
    for (std::size_t i = 0; i < std::min(n, digits_.size()); ++i)
        kept += static_cast<char>('0' + digits_[i]);
    if (digits_.size() > n) {
        const int next = digits_[n];
        const bool restNonZero =
            std::any_of(digits_.begin() + static_cast<std::ptrdiff_t>(n) + 1, digits_.end(),
                        [](auto d) { return d != 0; });
        const bool odd = (kept.back() - '0') % 2 != 0;
        // Rounding 0.0625 to two digits keeps 62, because the 5 is an exact half and 2 is even.
        // Any nonzero digit after the 5 would round it up.
        if (next > 5 || (next == 5 && (restNonZero || odd))) {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9')
                kept[--i] = '0';
            // Every kept digit was a 9, so the number grows by one place: 9.96 to two digits turns
            // 99 into 10 and raises the exponent from 0 to 1.
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                kept.pop_back();
                ++exponent;
            } else {
                ++kept[i - 1];
            }
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    return {kept, exponent};
}

// Reads all digits as one whole number over a power of ten, so 0.625 is 625/1000, held reduced as
// 5/8.
Rational Decimal::toRational() const
{
    boost::multiprecision::cpp_int numerator = 0;
    for (std::uint8_t d : digits_)
        numerator = numerator * 10 + d;
    return {numerator, boost::multiprecision::pow(boost::multiprecision::cpp_int(10),
                                                  static_cast<unsigned>(scale_))};
}

std::u16string plainFormat(const Decimal &value, char16_t separator)
{
    // At most 15 significant digits read as a double and are written back as the same
    // digits, so the double's own format lays them out (exponent form, separator).
    const Decimal::Rounded r = value.rounded(15);
    assert(r.exponent >= -300 && r.exponent <= 300);
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1)
        text += "." + r.digits.substr(1);
    // The text always uses a point and an exponent, such as 6.25e-1, because from_chars ignores
    // the locale. The separator asked for enters only in the last call.
    text += "e" + std::to_string(r.exponent);
    double nearest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    return numsys::plainFormat(nearest, separator);
}

} // namespace numsys::lesson
