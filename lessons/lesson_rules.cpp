/*
 * Holds the rules by which lessons accept typed numbers, and the digit arithmetic behind their
 * tables. A Variant chosen by variant tells checkInput and splitNumber which checks to make and
 * which message and boxes a refusal carries. Text is first turned into whole characters, and digit
 * values then follow from Windows-1251 codes. expand divides the integer part and multiplies the
 * fraction exactly, recording each row. One template serves both Decimal and Rational fractions
 * through small overloads, so the two give their rows by the same steps.
 */
#include "lessons/lesson_rules.h"

#include "app/number_format.h"

#include <array>

namespace numsys::lesson {

namespace {

constexpr std::u16string_view baseToDecimalDigitBoxes[] = {u"Text5", u"Text3", u"Text6",
                                                           u"Text7"};
constexpr std::u16string_view additionFirstDigitBoxes[] = {u"Text1", u"Text5", u"Text3", u"Text6",
                                                           u"Text7"};
// These are the boxes of the first addend with the first two exchanged. The order is passed on
// unchanged in the refusal.
constexpr std::u16string_view additionSecondDigitBoxes[] = {u"Text5", u"Text1", u"Text3",
                                                            u"Text6", u"Text7"};
constexpr std::u16string_view binaryOctalDigitBoxes[] = {u"Text3"};
constexpr std::u16string_view binaryHexadecimalDigitBoxes[] = {u"Text2"};

constexpr std::u16string_view aboveFused = u"Такое основания неиспользуется!";
constexpr std::u16string_view aboveSpaced = u"Такое основания не используется!";
constexpr std::u16string_view digitsAbove = u"Не может быть цифр больших основания!";
constexpr std::u16string_view digitsAboveOrEqual =
    u"Не может быть цифр больших основания или равных ему!";

// variant indexes this table with the numeric value of Entry, so the rows must stand in the order
// of the enumerators. The views and spans point to constants of static lifetime and stay valid.
const Variant variants[] = {
    // The base-to-decimal lesson
    {u"Text3", true, u"Text5", aboveFused, true, digitsAbove, baseToDecimalDigitBoxes, true},
    // The decimal-to-base lesson: no digit check, every character is read
    {u"Text1", true, u"Text4", aboveFused, false, {}, {}, false},
    // The addition lesson, first addend: the base is checked once, with it
    {u"Text3", true, u"Text5", aboveSpaced, true, digitsAboveOrEqual, additionFirstDigitBoxes,
     false},
    // The addition lesson, second addend
    {u"Text1", false, {}, {}, true, digitsAboveOrEqual, additionSecondDigitBoxes, false},
    // The binary lesson, octal section: p is 2
    {u"Text3", false, {}, {}, true, digitsAbove, binaryOctalDigitBoxes, false},
    // The binary lesson, hexadecimal section
    {u"Text2", false, {}, {}, true, digitsAbove, binaryHexadecimalDigitBoxes, false},
};

// This catches a missing or surplus row, provided the last enumerator stays last. It cannot notice
// two rows that were exchanged.
static_assert(std::size(variants)
              == static_cast<std::size_t>(Entry::BinaryGroupsHexadecimal) + 1);

// Both signs are accepted whatever the system's own decimal separator is.
bool isSeparator(char32_t c)
{
    return c == U'.' || c == U',';
}

bool isDecimalDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The UTF-16 units of one character: a pair beyond 16 bits, else one.
std::u16string unitsOf(char32_t c)
{
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    // For 0x1F600 the remainder is 0xF600. Its upper bits give 0xD83D and its lower ten bits
    // 0xDE00.
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)),
            static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// Windows-1251 from 0x80 on; 0 marks the one code without a character (0x98).
constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
    // 0xC0 to 0xFF: А to я in alphabetical order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The code of "?", which stands in for every character that Windows-1251 lacks.
constexpr int questionMarkCode = 63;
constexpr int lastDecimalDigitCode = u'9';
constexpr int letterOffset = 55; // "A" (65) stands for 10

using boost::multiprecision::cpp_int;

cpp_int wholeOf(const Rational &x) // x >= 0
{
    // The division of whole numbers drops the remainder, which rounds down only because x is not
    // negative.
    return boost::multiprecision::numerator(x) / boost::multiprecision::denominator(x);
}

// The Decimal counterparts carry the same names as those for Rational, so expandExactly compiles
// unchanged for either type.
std::uint64_t wholeOf(const Decimal &x)
{
    return x.wholePart();
}

Rational withoutWhole(const Rational &x)
{
    return x - Rational(wholeOf(x));
}

Decimal withoutWhole(const Decimal &x)
{
    return x.fractionPart();
}

// To the nearest whole number, a half to its even neighbour.
cpp_int roundHalfEven(const Rational &x)
{
    cpp_int whole = wholeOf(x);
    const Rational rest = x - Rational(whole);
    const Rational half(1, 2);
    // The lowest bit tells whether the whole part is odd. So 2.5 stays at 2, while 3.5 goes up to
    // 4.
    if (rest > half || (rest == half && boost::multiprecision::bit_test(whole, 0)))
        ++whole;
    return whole;
}

// The base and the stop in the kind of number that the fraction is.
void convert(const Decimal &from, Decimal &to)
{
    to = from;
}

void convert(const Decimal &from, Rational &to)
{
    to = from.toRational();
}

// The digits of 0.0001, the remainder at or below which the multiplication ends.
const std::int16_t tenThousandth[] = {0, 0, 0, 1};

// Produces the rows of both calculations. For 10.625 in base 2 the divisions give the remainders
// 0, 1, 0, 1, which are read from last to first as 1010. The multiplications give 1.25, 0.5 and 1,
// so the fraction digits are 1, 0, 1.
template <typename Fraction>
std::optional<Expansion<Fraction>> expandExactly(std::int64_t whole, const Fraction &fraction,
                                                 double p)
{
    // Writing the range test as a negation also rejects a p that is not a number, since every
    // comparison with it is false.
    if (!(p >= 2.0 && p <= 32.0) || whole < 0 || whole >= wholeValueLimit
        || fraction < Fraction())
        return std::nullopt;

    Expansion<Fraction> result;
    const Rational base = exactBase(p);
    // From 2 to 32, as p is.
    const auto divisor = static_cast<std::int64_t>(roundHalfEven(base));
    std::int64_t v = whole;
    // Each quotient is at most half of its dividend, so this ends within 32 rows.
    while (Rational(v) >= base) {
        // The remainder uses the rounded base and the quotient the exact one. They agree for a
        // whole p; for p = 2.5 and v = 10 the row holds 10 % 2 = 0, and the next v is 10 / 2.5 =
        // 4.
        result.divisions.push_back({v, static_cast<std::int16_t>(v % divisor)});
        v = static_cast<std::int64_t>(wholeOf(Rational(v) / base));
    }
    // The value left is below the base and is its own remainder. This row is added in every case,
    // so a whole part of 0 still yields one digit.
    result.divisions.push_back({v, static_cast<std::int16_t>(v)});

    Fraction multiplier;
    convert(Decimal::shortest(p), multiplier);
    Fraction stop;
    convert(Decimal::withPlaces(0, tenThousandth), stop);
    Fraction f = fraction;
    // Many fractions never end in another base, such as 0.1 in base 2, so the number of rows is
    // limited as well.
    while (static_cast<int>(result.multiplications.size()) < maxFractionDigits
           && withoutWhole(f) > stop) {
        Fraction product = multiplier * f;
        const auto digit = wholeOf(product);
        // After the first row f is below 1 and the product below 32. Only a fraction passed in
        // with a large whole part of its own can exceed the 16-bit digit.
        if (!(digit <= INT16_MAX))
            return std::nullopt;
        // The rest must be taken before the row is stored, because storing it moves the product
        // away.
        Fraction left = withoutWhole(product);
        result.multiplications.push_back(
            {std::move(f), std::move(product), static_cast<std::int16_t>(digit)});
        f = std::move(left);
    }
    return result;
}

} // namespace

const Variant &variant(Entry entry)
{
    return variants[static_cast<int>(entry)];
}

// Copies the box names into the result, so the caller may pass a span over a short-lived or single
// view.
CheckResult refusal(std::u16string message, std::span<const std::u16string_view> boxes)
{
    return {false, std::move(message), {boxes.begin(), boxes.end()}};
}

// Tests the empty text first, so a missing number is reported ahead of a bad base. The bounds 2
// and 32 themselves pass. An entry without base checks ignores p here.
CheckResult checkInput(const Variant &rules, std::u16string_view numberText, double p)
{
    if (numberText.empty())
        return refusal(std::u16string(enterNumberMessage), {});
    if (rules.baseChecks) {
        const std::span<const std::u16string_view> baseBox(&rules.baseBox, 1);
        if (p < 2.0)
            return refusal(std::u16string(baseBelowTwoMessage), baseBox);
        if (p > 32.0)
            return refusal(std::u16string(rules.baseAboveMessage), baseBox);
    }
    return {};
}

// Reads the characters from left to right and stops at the first one refused, recording its index.
// The parts read up to that point remain in the result.
SplitResult splitNumber(const Variant &rules, std::u32string_view characters, double p)
{
    SplitResult result;
    SplitNumber &number = result.number;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // A digit must be below the base: with p = 8 a 7 passes and a 9 is refused. This check
        // comes first, so its message wins when both checks would apply.
        if (rules.digitCheck && leadingNumberValue(unitsOf(c)) >= p) {
            result.check = refusal(std::u16string(rules.digitMessage), rules.digitFailureBoxes);
            result.refusedAt = i;
            return result;
        }
        // Only codes up to that of "9" are refused here, such as a minus sign or a space. Letters
        // have higher codes and pass, since they can be digits.
        if (rules.refusesOtherCharacters && characterCode(c) <= lastDecimalDigitCode
            && !isDecimalDigit(c) && !isSeparator(c)) {
            result.check = refusal(refusedCharacterMessage(c), rules.digitFailureBoxes);
            result.refusedAt = i;
            return result;
        }
        // A separator is not stored itself; it only directs the characters that follow into the
        // fraction part.
        if (isSeparator(c))
            number.separator = true;
        else
            (number.separator ? number.fractionPart : number.integerPart) += c;
    }
    return result;
}

SplitResult splitNumber(const Variant &rules, std::u16string_view text, double p)
{
    // Converting first makes refusedAt count whole characters, so a surrogate pair is one
    // position.
    return splitNumber(rules, characters(text), p);
}

std::u16string refusedCharacterMessage(char32_t c)
{
    return u"Недопустимый символ " + characterName(c) + u" в числе!";
}

namespace {

// Characters that draw nothing, or nothing a learner could tell from a blank.
bool showsNothing(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x034F || c == 0x061C
           || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E
           || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F)
           || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || c == 0xFEFF
           || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xD800 && c <= 0xDFFF)
           || (c >= 0xE0000 && c <= 0xE0FFF);
}

} // namespace

// Gives a character a form that can be read inside a message. Common blanks are named, other
// invisible ones appear by number, and the rest stand in quotation marks.
std::u16string characterName(char32_t c)
{
    switch (c) {
    case U' ':
        return u"(пробел)";
    case U'\t':
        return u"(табуляция)";
    case U'\r':
    case U'\n':
        return u"(перевод строки)";
    case U'"':
        return u"(кавычка)";
    case 0xA0:
        return u"(неразрывный пробел)";
    default:
        break;
    }
    // A zero-width space, 0x200B, is shown as its decimal code 8203.
    if (showsNothing(c))
        return u"(код " + decimalText(c) + u")";
    return u"\"" + unitsOf(c) + u"\"";
}

std::u32string characters(std::u16string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Only a high surrogate directly followed by a low one is joined. A lone surrogate passes
        // through as it is, and showsNothing later makes characterName print its code.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            out += static_cast<char32_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Codes below 0x80 equal the character itself; the others are found by their position in the
// table, so the Cyrillic capital at index 64 has the code 0xC0. The zero entry cannot match,
// because 0 has already returned.
int characterCode(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    for (std::size_t i = 0; i < upperHalf.size(); ++i)
        if (upperHalf[i] == c)
            return static_cast<int>(0x80 + i);
    return questionMarkCode;
}

// The reverse of characterCode, giving nothing for codes outside one byte and for 0x98.
std::optional<char16_t> characterOfCode(int code)
{
    if (code < 0 || code > 0xFF)
        return std::nullopt;
    if (code < 0x80)
        return static_cast<char16_t>(code);
    const char16_t c = upperHalf[static_cast<std::size_t>(code - 0x80)];
    if (c == 0)
        return std::nullopt;
    return c;
}

std::u16string cellText(char32_t c)
{
    // characterCode gives only codes that have a character.
    return std::u16string(1, characterOfCode(characterCode(c)).value_or(u'?'));
}

// Decimal digits give their own value, and characters with higher codes count from "A" as 10, so
// "F" with code 70 gives 15. Characters at or below the code of "9" that are not digits count as
// 0.
std::int16_t digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<std::int16_t>(c - U'0');
    const int code = characterCode(c);
    if (code > lastDecimalDigitCode)
        return static_cast<std::int16_t>(code - letterOffset);
    return 0;
}

// The reverse of the letter rule in digitValue: 31, the largest digit in base 32, gives code 86,
// which is "V".
std::optional<char16_t> digitLetter(int v)
{
    return characterOfCode(v + letterOffset);
}

std::u16string digitText(std::int16_t v, double p)
{
    // A letter is used only above base 10, so 15 is "F" in base 16 but "15" in base 10. A value
    // without a character also falls back to the number.
    if (v > 9 && p > 10.0)
        if (const auto c = digitLetter(v))
            return std::u16string(1, *c);
    return displayFormat(static_cast<double>(v));
}

std::u16string decimalText(std::int64_t n)
{
    std::u16string text;
    for (char digit : std::to_string(n))
        text += static_cast<char16_t>(digit);
    return text;
}

std::u16string cellName(std::u16string_view array, int element)
{
    return std::u16string(array) + u"(" + decimalText(element) + u")";
}

// Appends to both strings without clearing them. For p = 12 the values run from 0 to 11, and the
// symbols end with A and B.
void appendCorrespondenceRows(double p, std::u16string &symbols, std::u16string &values)
{
    // The bound of 31 only keeps an unchecked p from running away.
    for (int n = 0; n <= 31 && n <= p - 1.0; ++n) {
        const std::u16string number = displayFormat(static_cast<double>(n));
        values += number + u" ";
        if (n < 10 || p < 11.0)
            symbols += number + u" ";
        else
            symbols += u" " + std::u16string(1, digitLetter(n).value_or(u'?')) + u"   ";
    }
}

// Goes through the shortest decimal, so a typed 2.1 is exactly 21/10 and not the binary fraction
// nearest to it.
Rational exactBase(double p)
{
    return Decimal::shortest(p).toRational();
}

// The digits follow the order of the rows, least significant first, so writing the number means
// reading them backwards.
template <typename Fraction>
std::vector<std::int16_t> Expansion<Fraction>::integerDigits() const
{
    std::vector<std::int16_t> digits;
    for (const auto &row : divisions)
        digits.push_back(row.remainder);
    return digits;
}

// These digits come most significant first and are already in the order of writing.
template <typename Fraction>
std::vector<std::int16_t> Expansion<Fraction>::fractionDigits() const
{
    std::vector<std::int16_t> digits;
    for (const auto &row : multiplications)
        digits.push_back(row.digit);
    return digits;
}

// The member functions are defined only in this source file, so other files can link to them only
// because both forms are instantiated here.
template struct Expansion<Decimal>;
template struct Expansion<Rational>;

std::optional<Expansion<Decimal>> expand(std::int64_t whole, const Decimal &fraction, double p)
{
    return expandExactly(whole, fraction, p);
}

std::optional<Expansion<Rational>> expand(std::int64_t whole, const Rational &fraction, double p)
{
    return expandExactly(whole, fraction, p);
}

} // namespace numsys::lesson
