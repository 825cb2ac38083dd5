// Exact decimals: built from digit values, multiplied, compared, split at the point and
// written in the plain number format, checked against exact fractions.
#include "lessons/exact.h"
#include "tests/decimal_text.h"
#include "tests/utf8.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace numsys::lesson;

using numsys::testing::decimal;
using numsys::testing::utf8;

namespace numsys::lesson {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Decimal.
// A failed comparison then prints both sides as exact fractions, with no rounding to hide a small
// difference.
void PrintTo(const Decimal &d, std::ostream *os)
{
    *os << d.toRational().str();
}
} // namespace numsys::lesson

namespace {

// "12.625" as an exact fraction, read another way than decimal() reads it.
Rational rational(std::string_view text)
{
    // Without a point find() gives npos, which is clamped to the length, so all of "27" counts as
    // whole digits. The start of the fraction is clamped as well, because substr throws when it
    // begins past the end.
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string digits(text.substr(0, point));
    std::string fraction(text.substr(std::min(point + 1, text.size())));
    // "12.625" becomes the digits 12625 over 10 to the power 3, the length of the fraction.
    digits += fraction;
    // no leading zero: a cpp_int text with one reads as octal
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Texts such as "0" or "." have no digits left here and read as 0. With no fraction the
    // denominator is 10 to the power 0, which is 1.
    return {boost::multiprecision::cpp_int(digits.empty() ? "0" : digits),
            boost::multiprecision::pow(boost::multiprecision::cpp_int(10),
                                       static_cast<unsigned>(fraction.size()))};
}

std::string plain(const Decimal &d)
{
    return utf8(plainFormat(d, u','));
}

TEST(Decimal, PlacesCarryIntoThePlacesBeforeThem)
{
    // A digit value may be larger than 9, since each entry is simply weighted by its place: 35
    // tenths plus 35 hundredths.
    const std::int16_t letters[] = {35, 35}; // "ZZ": 3.5 + 0.35
    EXPECT_EQ(plain(Decimal::withPlaces(0, letters)), "3,85");
    // The carry has to run through all three places and on into the whole part: 4 + 0.9 + 0.09 +
    // 0.010 = 5.
    const std::int16_t nines[] = {9, 9, 10}; // 0.99 + 0.010 = 1
    EXPECT_EQ(Decimal::withPlaces(4, nines), Decimal(5));
    const std::int16_t zeros[] = {0, 0, 0, 0};
    EXPECT_EQ(Decimal::withPlaces(0, zeros), Decimal());
    // A negative digit value counts as zero but keeps its place, so the 2 still stands for
    // hundredths. Taken as a number, -5 would give -0.5 + 0.02 = -0.48.
    const std::int16_t negative[] = {-5, 2};
    EXPECT_EQ(Decimal::withPlaces(0, negative), decimal("0.02"));
    EXPECT_EQ(decimal("0.500"), decimal("0.5")) << "trailing zeros are no digits";
    EXPECT_EQ(decimal("007.25"), decimal("7.25"));
}

TEST(Decimal, ShortestFormOfADouble)
{
    // 2.0000000000000004 is the next double after 2 and needs all 17 digits to be told from it.
    // 0.0001 and 1e18 have to come out as plain digits for small and large exponents.
    const struct {
        double value;
        const char *text;
    } cases[] = {{2.5, "2.5"},   {2.7, "2.7"},   {31.9, "31.9"}, {32, "32"}, {10, "10"},
                 {0, "0"},       {0.0001, "0.0001"}, {1e18, "1000000000000000000"},
                 {2.0000000000000004, "2.0000000000000004"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decimal::shortest(c.value), decimal(c.text));
        // Compared a second time through rational(), so a mistake in decimal() can't hide the same
        // mistake in shortest().
        EXPECT_EQ(Decimal::shortest(c.value).toRational(), rational(c.text));
    }
}

TEST(Decimal, WholeAndFractionParts)
{
    const Decimal d = decimal("12.0625");
    EXPECT_EQ(d.wholePart(), 12u);
    EXPECT_EQ(d.fractionPart(), decimal("0.0625"));
    EXPECT_EQ(decimal("0.5").wholePart(), 0u);
    EXPECT_EQ(decimal("7").fractionPart(), Decimal());
    // This is 2 to the power 64 minus 1, the largest whole part that fits. Anything larger gives
    // the same result instead of wrapping, so UINT64_MAX alone doesn't tell whether the value was
    // exact.
    EXPECT_EQ(decimal("18446744073709551615").wholePart(), UINT64_MAX);
    EXPECT_EQ(decimal("123456789012345678901.5").wholePart(), UINT64_MAX) << "held to the range";
}

TEST(Decimal, RoundedToSignificantDigitsHalfToEven)
{
    // A rounded value is its significant digits without trailing zeros, and the power of ten of
    // the first digit. 0.784 is 7.84 times 10 to the -1, so {"784", -1}; 1000 is {"1", 3}. In
    // 9.9999999999999999 the carry passes every digit and raises the power, giving {"1", 1}.
    const struct {
        const char *value;
        int significant;
        Decimal::Rounded rounded;
    } cases[] = {
        {"0", 15, {"0", 0}},
        {"0.784", 15, {"784", -1}},
        {"16777217", 15, {"16777217", 7}},
        {"1000", 15, {"1", 3}},
        {"0.00012", 15, {"12", -4}},
        {"0.1234567890123456", 15, {"123456789012346", -1}},
        {"0.1234567890123445", 15, {"123456789012344", -1}},   // a half: to the even 4
        {"0.12345678901234450001", 15, {"123456789012345", -1}}, // above a half
        {"0.1234567890123455", 15, {"123456789012346", -1}},   // a half: to the even 6
        {"9.9999999999999999", 15, {"1", 1}},
        {"2.5", 1, {"2", 0}},
        {"3.5", 1, {"4", 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(decimal(c.value).rounded(c.significant), c.rounded);
    }
}

TEST(Decimal, PlainFormatOfTheExactValue)
{
    // The format keeps 15 significant digits. A 16-digit whole number switches to the exponent
    // form, and so does 0.00001, while 0.0001 is still written out. The exponent has a sign and at
    // least two digits.
    const struct {
        const char *value;
        const char *text;
    } cases[] = {
        {"0.784", "0,784"},
        {"6.784", "6,784"},
        {"27", "27"},
        {"16777217", "16777217"},
        {"2147483647", "2147483647"},
        {"0.1234567890123456789", "0,123456789012346"},
        {"123456789012345.5", "123456789012346"}, // 15 digits, so no fraction is left
        {"1234567890123456", "1,23456789012346E+15"},
        {"0.00001", "1E-05"},
        {"0.0001", "0,0001"},
        {"0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(plain(decimal(c.value)), c.text);
    }
}

// Random decimals multiplied and compared digit by digit, against exact fractions.
TEST(Decimal, ArithmeticAgreesWithExactFractions)
{
    // A fixed seed makes a failing round come up again when the test is rerun with the same
    // standard library.
    std::mt19937 random(20261226);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Either side of the point may be empty, so ".", "5." and ".25" turn up, as do leading and
    // trailing zeros.
    auto text = [&] {
        std::string t;
        for (int k = pick(0, 6); k > 0; --k)
            t += static_cast<char>('0' + pick(0, 9));
        t += '.';
        for (int k = pick(0, 30); k > 0; --k)
            t += static_cast<char>('0' + pick(0, 9));
        return t;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string x = text(), y = text();
        SCOPED_TRACE(x + " and " + y);
        const Decimal a = decimal(x), b = decimal(y);
        const Rational ra = rational(x), rb = rational(y);
        // The reading is checked before the arithmetic, since a wrong operand would make the later
        // results meaningless. ASSERT stops at the first bad round rather than reporting
        // thousands.
        ASSERT_EQ(a.toRational(), ra);
        ASSERT_EQ((a * b).toRational(), ra * rb);
        ASSERT_EQ(a <=> b, ra < rb ? std::strong_ordering::less
                           : ra > rb ? std::strong_ordering::greater
                                     : std::strong_ordering::equal);
        // The whole part has at most six digits here, so the limit at UINT64_MAX never disturbs
        // this sum.
        ASSERT_EQ(a.fractionPart().toRational() + Rational(a.wholePart()), ra);
    }
}

TEST(Decimal, LongNumbersStayExact)
{
    // A fraction of 100000 digits times a base of 17 significant digits.
    std::vector<std::int16_t> places(100000, 3);
    // A last digit unlike the others shows up if the end of the number is lost.
    places.back() = 7;
    const Decimal f = Decimal::withPlaces(0, places);
    // This literal reads as the same double as 31.9, so its shortest form has just three digits.
    const Decimal p = Decimal::shortest(31.899999999999999);
    const Decimal product = p * f;
    EXPECT_EQ(product.wholePart(), 10u); // 31.9 * 0.333...37
    EXPECT_EQ(plain(product), "10,6333333333333");
    EXPECT_GT(f, decimal("0.3333"));
    EXPECT_LT(f, decimal("0.3334"));
}

} // namespace
