// Reading numbers from texts and the two ways of writing them back.
#include "app/number_format.h"
#include "tests/utf8.h"

#include <QString>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

using namespace numsys;

using numsys::testing::utf8;

namespace {

// Expected wherever a text names a number too large for a double.
constexpr double inf = std::numeric_limits<double>::infinity();

struct ReadCase {
    std::u16string text;
    double value;
};

// The text is cut to 40 characters because some cases hold hundreds of zeros.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.text.substr(0, 40)) << '"';
}

class LeadingNumberValue : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberValue, ReadsTheNumberAtTheStart)
{
    const ReadCase &c = GetParam();
    const double value = leadingNumberValue(c.text);
    EXPECT_FALSE(std::isnan(value));
    // Compared without tolerance, so the result must be the double nearest to the text. Zeros of
    // either sign compare equal.
    EXPECT_EQ(value, c.value) << "text \"" << utf8(c.text) << "\"";
}

// Reading stops at the first character that cannot continue the number: "2,5" gives 2 because a
// comma is no decimal point here, and "1e+" gives 1 because its exponent has no digit. A 1 with
// 400 zeros and e-400 is 1, so the exponent has to be combined with the digits before anything is
// judged too large.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberValue,
    ::testing::Values(
        // what the base boxes hold
        ReadCase{u"", 0}, ReadCase{u"16", 16}, ReadCase{u"16abc", 16}, ReadCase{u"2,5", 2},
        ReadCase{u"2.5", 2.5}, ReadCase{u"32.5", 32.5}, ReadCase{u"1.99", 1.99},
        ReadCase{u"abc", 0}, ReadCase{u".", 0}, ReadCase{u"-", 0}, ReadCase{u"e5", 0},
        ReadCase{u"+-1", 0}, ReadCase{u"-.5", -0.5}, ReadCase{u"+7", 7}, ReadCase{u".5", 0.5},
        ReadCase{u"5.", 5}, ReadCase{u"1.2.3", 1.2}, ReadCase{u"0.1", 0.1},
        // blanks, tabs and line feeds anywhere are skipped; a carriage return is not
        ReadCase{u" ", 0}, ReadCase{u" 1 6 ", 16}, ReadCase{u"\t3\n2", 32},
        ReadCase{u"- 5", -5}, ReadCase{u"1 e 5", 1e5}, ReadCase{u"\r5", 0},
        ReadCase{u"5\r", 5}, ReadCase{u"1\r\n2", 1},
        // exponents count only with a digit
        ReadCase{u"1e", 1}, ReadCase{u"1e+", 1}, ReadCase{u"1E3", 1000},
        ReadCase{u"1.5e-3", 1.5e-3}, ReadCase{u"2E+1x", 20}, ReadCase{u"1e5.5", 1e5},
        // correctly rounded, also from long texts
        ReadCase{u"123456789012345678901234567890", 123456789012345678901234567890.0},
        ReadCase{u"000000.00001e5", 1},
        ReadCase{u"1" + std::u16string(400, u'0') + u"e-400", 1},
        ReadCase{u"0." + std::u16string(400, u'0') + u"1e401", 1},
        // beyond the double range: infinity or zero, never NaN
        ReadCase{u"1e400", inf}, ReadCase{u"-1e400", -inf}, ReadCase{u"1e-400", 0},
        ReadCase{u"1e99999999999999999999", inf}, ReadCase{u"0e99999999999999999999", 0},
        ReadCase{u"1" + std::u16string(400, u'0'), inf}, ReadCase{u"nan", 0},
        ReadCase{u"inf", 0}));

// Without blanks, the C library reads the same prefix of such texts; it is the oracle for
// the rounding.
TEST(LeadingNumberValueRandom, AgreesWithTheCLibrary)
{
    // A locale of its own for strtod_l, so that the decimal separator is a point whatever locale
    // the process runs in.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    ASSERT_NE(c, locale_t(0));
    // The fixed seed yields the same texts in every run, so a failure can be repeated.
    std::mt19937 random(11);
    // Forty digits against six other characters make long numbers likely. There is no n, i or x,
    // so the C library cannot read "nan", "inf" or a hexadecimal number, which
    // leadingNumberValue() does not accept.
    const std::string alphabet = "0123456789012345678901234567890123456789..eE+-";
    for (int i = 0; i < 20000; ++i) {
        std::string ascii;
        const int length = std::uniform_int_distribution<int>(0, 30)(random);
        for (int k = 0; k < length; ++k)
            ascii += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(
                random)];
        std::u16string text;
        for (char a : ascii) {
            text += static_cast<char16_t>(a);
            // Blanks go only into the text under test, after about one character in five. The C
            // library would stop at them, so its copy stays without.
            if (random() % 5 == 0)
                text += u' ';
        }
        const double expected = strtod_l(ascii.c_str(), nullptr, c);
        ASSERT_EQ(leadingNumberValue(text), expected) << ascii;
    }
    freelocale(c);
}

// A minus before zero, or before a value too small for a double, must still compare equal to 0.
TEST(LeadingNumberValueSign, MinusZeroIsZero)
{
    EXPECT_EQ(leadingNumberValue(u"-0"), 0.0);
    EXPECT_EQ(leadingNumberValue(u"-1e-400"), 0.0);
}

struct FloatCase {
    float value;
    std::u16string display;
    std::u16string plain; // with a comma
};

void PrintTo(const FloatCase &c, std::ostream *os)
{
    *os << c.value;
}

class FloatFormats : public ::testing::TestWithParam<FloatCase> {};

// The float overloads are chosen by the type of c.value; passing it as a double would ask for
// fifteen digits.
TEST_P(FloatFormats, SevenSignificantDigits)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(utf8(displayFormat(c.value)), utf8(c.display)) << "value " << c.value;
    EXPECT_EQ(utf8(plainFormat(c.value, u',')), utf8(c.plain)) << "value " << c.value;
}

// The display form starts with a blank or a minus, drops the zero before the point and always uses
// a point; the plain form has no blank, keeps the zero and takes the given separator. Exponents
// appear from 1E+07 up and below 0.0001: 9999999 is written out, 1e7 is not.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatFormats,
    ::testing::Values(FloatCase{0.0f, u" 0", u"0"}, FloatCase{-0.0f, u" 0", u"0"},
                      FloatCase{26.0f, u" 26", u"26"}, FloatCase{26.5f, u" 26.5", u"26,5"},
                      FloatCase{26.546875f, u" 26.54688", u"26,54688"},
                      FloatCase{5.25f, u" 5.25", u"5,25"}, FloatCase{0.5f, u" .5", u"0,5"},
                      FloatCase{-0.5f, u"-.5", u"-0,5"},
                      FloatCase{1.0f / 3.0f, u" .3333333", u"0,3333333"},
                      FloatCase{0.1f, u" .1", u"0,1"}, FloatCase{0.0001f, u" .0001", u"0,0001"},
                      FloatCase{1e-5f, u" 1E-05", u"1E-05"},
                      FloatCase{1.5e-5f, u" 1.5E-05", u"1,5E-05"},
                      FloatCase{-1234.5f, u"-1234.5", u"-1234,5"},
                      FloatCase{9999999.0f, u" 9999999", u"9999999"},
                      FloatCase{1e7f, u" 1E+07", u"1E+07"},
                      FloatCase{16777216.0f, u" 1.677722E+07", u"1,677722E+07"},
                      FloatCase{1073741824.0f, u" 1.073742E+09", u"1,073742E+09"},
                      FloatCase{-1073741824.0f, u"-1.073742E+09", u"-1,073742E+09"},
                      FloatCase{std::numeric_limits<float>::max(), u" 3.402823E+38",
                                u"3,402823E+38"},
                      FloatCase{std::numeric_limits<float>::denorm_min(), u" 1.401298E-45",
                                u"1,401298E-45"}));

struct DoubleCase {
    double value;
    std::u16string display;
    std::u16string plain;
};

void PrintTo(const DoubleCase &c, std::ostream *os)
{
    *os << c.value;
}

class DoubleFormats : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFormats, FifteenSignificantDigits)
{
    const DoubleCase &c = GetParam();
    EXPECT_EQ(utf8(displayFormat(c.value)), utf8(c.display)) << "value " << c.value;
    EXPECT_EQ(utf8(plainFormat(c.value, u',')), utf8(c.plain)) << "value " << c.value;
}

// Rounding to fifteen digits comes before the choice of form: 999999999999999.9 rounds up to
// 1E+15, while 999999999999999 is still written out.
INSTANTIATE_TEST_SUITE_P(
    Values, DoubleFormats,
    ::testing::Values(DoubleCase{0.0, u" 0", u"0"}, DoubleCase{-0.0, u" 0", u"0"},
                      DoubleCase{256.0, u" 256", u"256"}, DoubleCase{2.5, u" 2.5", u"2,5"},
                      DoubleCase{-2.5, u"-2.5", u"-2,5"}, DoubleCase{0.1, u" .1", u"0,1"},
                      DoubleCase{1.0 / 3.0, u" .333333333333333", u"0,333333333333333"},
                      // the fraction that the product 1.6 leaves, slightly above 0.6
                      DoubleCase{1.6 - 1.0, u" .6", u"0,6"},
                      DoubleCase{1073741823.0, u" 1073741823", u"1073741823"},
                      DoubleCase{999999999999999.0, u" 999999999999999", u"999999999999999"},
                      DoubleCase{999999999999999.9, u" 1E+15", u"1E+15"},
                      DoubleCase{1e15, u" 1E+15", u"1E+15"},
                      DoubleCase{1267650600228229401496703205376.0, u" 1.26765060022823E+30",
                                 u"1,26765060022823E+30"},
                      DoubleCase{1e-5, u" 1E-05", u"1E-05"},
                      DoubleCase{0.00012345, u" .00012345", u"0,00012345"},
                      DoubleCase{1.5e300, u" 1.5E+300", u"1,5E+300"},
                      DoubleCase{-1.5e-300, u"-1.5E-300", u"-1,5E-300"}));

TEST(NumberFormats, PlainFormatTakesTheGivenSeparator)
{
    EXPECT_EQ(utf8(plainFormat(0.5, u'.')), "0.5");
    EXPECT_EQ(utf8(plainFormat(2.5f, u'.')), "2.5");
    EXPECT_EQ(utf8(plainFormat(16777216.0f, u'.')), "1.677722E+07");
}

// printf's %G in the C locale, with the blank or minus in front and no zero before the
// point, over random bit patterns of both widths.
std::string fromPrintf(double value, int significant)
{
    char buffer[64];
    // The sign is taken off here and put back at the end, so that a leading "0." can be recognised
    // for negative values too.
    std::snprintf(buffer, sizeof buffer, "%.*G", significant, std::fabs(value));
    std::string text = buffer;
    // Turns "0.5" into ".5"; a plain "0" has no point and stays.
    if (text.starts_with("0."))
        text.erase(0, 1);
    // Minus zero is not below zero and so gets the blank.
    return (value < 0 ? "-" : " ") + text;
}

TEST(NumberFormats, DisplayFormatAgreesWithPrintf)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    ASSERT_NE(c, locale_t(0));
    // snprintf takes no locale argument, so the thread's own locale is switched for the loop and
    // the old one kept for restoring.
    const locale_t previous = uselocale(c);
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // One draw serves both widths: the lower 32 bits form the float, all 64 the double.
        // Patterns that are infinite or NaN are skipped, as they have no text to compare.
        const std::uint64_t bits = random();
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const double d = std::bit_cast<double>(bits);
        if (std::isfinite(f)) {
            ASSERT_EQ(utf8(displayFormat(f)), fromPrintf(f, 7)) << f;
        }
        if (std::isfinite(d)) {
            ASSERT_EQ(utf8(displayFormat(d)), fromPrintf(d, 15)) << d;
        }
        // values of the sizes that the lessons show
        const double near = std::ldexp(static_cast<double>(bits >> 11), -53)
                            * std::pow(10.0, static_cast<int>(bits % 24) - 8);
        // The upper 53 bits scaled by 2^-53 give a value from 0 up to but not including 1, and the
        // power of ten runs from -8 to 15, so both plain and exponent forms occur.
        ASSERT_EQ(utf8(displayFormat(static_cast<float>(near))),
                  fromPrintf(static_cast<float>(near), 7));
        ASSERT_EQ(utf8(displayFormat(near)), fromPrintf(near, 15)) << near;
    }
    // The old locale goes back first, because a locale still in use must not be freed.
    uselocale(previous);
    freelocale(c);
}

TEST(NumberFormats, NonFiniteValuesHaveNoText)
{
    // Infinities and NaN keep their nature when cast to float, so the same three values serve all
    // four overloads.
    for (double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(displayFormat(value), u"");
        EXPECT_EQ(displayFormat(static_cast<float>(value)), u"");
        EXPECT_EQ(plainFormat(value, u','), u"");
        EXPECT_EQ(plainFormat(static_cast<float>(value), u','), u"");
    }
}

} // namespace
