// One run of the decimal-to-base-p lesson, against the conversion worked out here again on
// the typed digits exactly: every dividend, divisor, remainder, fraction, product and digit
// a cell shows, the number of rows, the answer and the limits.
//
// Input: the first byte chooses the system's decimal separator (odd: the point, even: the
// comma); the rest is the number box's text, a NUL byte, the base box's text (UTF-8 both).
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"
#include "lessons/decimal_to_base.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace numsys::fuzz {

namespace {

using lesson::divisionColumns;
using lesson::multiplicationColumns;

const ControlNames decimalToBaseScreen{
    {u"Text1", u"Text2", u"Text4", u"Text6", u"Text7", u"Label9", u"Label10", u"Label12",
     u"Label13", u"Label15"},
    {{u"Label1", lesson::divisionTableRows},
     {u"Label2", lesson::divisionTableRows},
     {u"Label3", lesson::divisionTableRows},
     {u"Label4", lesson::multiplicationTableRows},
     {u"Label5", lesson::multiplicationTableRows},
     {u"Label14", lesson::multiplicationTableRows},
     {u"Label6", lesson::multiplicationTableRows}},
    {u"Text2"}, // the answer, checked digit by digit
};

constexpr std::int64_t wholeLimit = std::int64_t{1} << 31;

// A value with a whole part and the exact decimal digits after the point.
struct Decimal {
    std::int64_t whole = 0;
    std::vector<int> digits;

    std::string text() const
    {
        std::string out = std::to_string(whole) + ".";
        for (int d : digits)
            out += static_cast<char>('0' + d);
        return out;
    }

    long double value() const { return std::strtold(text().c_str(), nullptr); }

    // The fraction times a whole base: the whole part of the product, and the product.
    Decimal times(int base) const
    {
        Decimal product;
        product.digits.resize(digits.size());
        int carry = 0;
        for (std::size_t i = digits.size(); i-- > 0;) {
            const int t = digits[i] * base + carry;
            product.digits[i] = t % 10;
            carry = t / 10;
        }
        product.whole = whole * base + carry;
        return product;
    }

    // Whether the part after the point is above 0.0001.
    bool fractionAboveStop() const
    {
        int first = 0;
        for (std::size_t i = 0; i < 4; ++i)
            first = first * 10 + (i < digits.size() ? digits[i] : 0);
        if (first != 1)
            return first > 1;
        for (std::size_t i = 4; i < digits.size(); ++i)
            if (digits[i] != 0)
                return true;
        return false;
    }
};

// The number as the lesson reads it: each character a digit at its decimal place.
struct TypedNumber {
    std::int64_t whole = 0; // N, below the limit unless tooLarge
    Decimal fraction;       // F, the fraction sum
    bool separator = false;
    bool tooLarge = false;
};

TypedNumber readTyped(std::u16string_view text)
{
    TypedNumber number;
    std::vector<int> integer;
    std::vector<int> fraction;
    for (const std::u16string &c : codePoints(text)) {
        if (c == u"." || c == u",")
            number.separator = true;
        else
            (number.separator ? fraction : integer).push_back(digitValueOf(c));
    }
    __int128 whole = 0;
    for (std::size_t j = 0; j < integer.size() && !number.tooLarge; ++j) {
        const std::size_t place = integer.size() - 1 - j;
        if (integer[j] == 0)
            continue;
        if (place > 10) {
            number.tooLarge = true;
            break;
        }
        __int128 power = 1;
        for (std::size_t k = 0; k < place; ++k)
            power *= 10;
        whole += power * integer[j];
        number.tooLarge = whole >= wholeLimit;
    }
    // The digits' sum carried into decimal digits: exact, however long.
    int carry = 0;
    number.fraction.digits.resize(fraction.size());
    for (std::size_t j = fraction.size(); j-- > 0;) {
        const int t = fraction[j] + carry;
        number.fraction.digits[j] = t % 10;
        carry = t / 10;
    }
    number.fraction.whole = carry;
    whole += carry;
    number.tooLarge = number.tooLarge || whole >= wholeLimit;
    number.whole = number.tooLarge ? 0 : static_cast<std::int64_t>(whole);
    return number;
}

// A cell shows its value in 15 significant digits, correctly rounded.
bool showsValue(double shown, long double exact)
{
    if (exact == 0)
        return shown == 0;
    const long double unit =
        std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - 14);
    return std::fabs(shown - exact) <= unit / 2 * (1 + 1e-9L) + std::fabs(exact) * 0x1p-52L;
}

// floor(n / p) for a base that need not be whole, exactly: a double is a whole number times
// a power of two.
std::int64_t quotient(std::int64_t n, double p)
{
    int exponent = 0;
    const double mantissa = std::frexp(p, &exponent);
    const auto scaled = static_cast<__int128>(std::ldexp(mantissa, 53));
    const __int128 numerator = static_cast<__int128>(n) << (53 - exponent);
    return static_cast<std::int64_t>(numerator / scaled);
}

bool atLeast(std::int64_t n, double p)
{
    return static_cast<long double>(n) >= static_cast<long double>(p);
}

std::u16string digitText(int v, double p)
{
    if (v > 9 && p > 10.0)
        if (const auto c = lesson::characterOfCode(v + 55))
            return std::u16string(1, *c);
    return u" " + widen(std::to_string(v));
}

} // namespace

void runOne(Bytes data)
{
    const char16_t separator = !data.empty() && data[0] % 2 ? u'.' : u',';
    const auto texts = splitTexts(data.empty() ? data : data.subspan(1), 2);
    const std::u16string &number = texts[0];
    const std::u16string &base = texts[1];
    const Checks checks({{"number", number},
                         {"base", base},
                         {"separator", std::u16string(1, separator)}});
    const PlayedRun run = play(checks, lesson::runDecimalToBase(number, base, separator), decimalToBaseScreen);

    auto expectRefusal = [&](std::u16string_view message,
                             const std::vector<std::u16string_view> &boxes) {
        checks.expect(run.inputError && run.inputError->text == message
                          && run.inputError->boxesToEmpty == boxes,
                      "the run is not refused with \"" + quote(message) + "\"",
                      run.inputError ? run.inputError->text : u"");
    };
    const double p = leadingNumberValue(base);
    if (const auto refusal = firstChecks(number, p, u"Text4", u"Такое основания неиспользуется!"))
        return expectRefusal(refusal->message, refusal->boxes);
    checkCorrespondenceRows(checks, p, run[u"Text6"].text, run[u"Text7"].text);

    const TypedNumber typed = readTyped(number);
    const bool wholeBase = p == std::floor(p);
    const int divisor = static_cast<int>(std::nearbyint(p)); // a half to its even neighbour
    if (typed.tooLarge)
        return expectRefusal(lesson::wholePartTooLargeMessage, {u"Text1"});

    // The division rows that the table needs, and whether it has them.
    int rowsNeeded = 1;
    for (std::int64_t n = typed.whole; atLeast(n, p); n = quotient(n, p))
        ++rowsNeeded;
    if (run.inputError) {
        // A base that is not whole may differ from the exact quotients only next to a whole
        // number; the limit then is about p to the 11th.
        const bool beyond = rowsNeeded > lesson::divisionTableRows
                            || (!wholeBase
                                && typed.whole >= std::pow(p, lesson::divisionTableRows) * (1 - 1e-9));
        checks.expect(beyond && run.inputError->text == lesson::tooManyDigitsMessage,
                      "a number within the limits is refused", run.inputError->text);
        checks.expect(run.inputError->boxesToEmpty == std::vector<std::u16string_view>{u"Text1"},
                      "a limit empties more than the number box");
        return;
    }
    checks.expect(rowsNeeded <= lesson::divisionTableRows || !wholeBase,
                  "a number beyond the limits is not refused");

    auto cell = [&](std::u16string_view column, int row) -> const PlayedControl & {
        return run[lesson::cellName(column, row)];
    };
    auto read = [&](std::u16string_view column, int row) {
        const PlayedControl &c = cell(column, row);
        checks.expect(c.visible && c.written, "a cell of a row in use is not shown",
                      lesson::cellName(column, row));
        const auto value = readBack(c.text, separator);
        checks.expect(value.has_value(), "a cell does not read back as a number", c.text);
        return *value;
    };

    // Division rows: each dividend the whole part of the one before over p.
    std::u16string answer;
    std::int64_t expected = typed.whole;
    int rows = 0;
    for (int row = 1; row <= lesson::divisionTableRows && cell(divisionColumns[0], row).visible;
         ++row) {
        rows = row;
        const double dividend = read(divisionColumns[0], row);
        checks.expect(dividend == static_cast<double>(expected),
                      "a dividend is not " + std::to_string(expected),
                      cell(divisionColumns[0], row).text);
        checks.expect(showsValue(read(divisionColumns[1], row), p), "a divisor is not the base",
                      cell(divisionColumns[1], row).text);
        const double remainder = read(divisionColumns[2], row);
        const bool last = !atLeast(expected, p);
        const std::int64_t r = last ? expected : expected % divisor;
        checks.expect(remainder == static_cast<double>(r),
                      "a remainder is not " + std::to_string(r), cell(divisionColumns[2], row).text);
        answer.insert(0, digitText(static_cast<int>(r), p));
        if (last)
            break;
        // Next to a whole quotient, a base that is not whole may take either side.
        const std::int64_t next = quotient(expected, p);
        const double shownNext = row < lesson::divisionTableRows
                                     ? readBack(cell(divisionColumns[0], row + 1).text, separator)
                                           .value_or(-1)
                                     : -1;
        const long double exactQuotient = static_cast<long double>(expected) / p;
        const bool edge = !wholeBase
                          && std::fabs(exactQuotient - std::nearbyint(exactQuotient)) < 1e-9L;
        expected = edge && std::fabs(shownNext - static_cast<double>(next)) == 1
                       ? static_cast<std::int64_t>(shownNext)
                       : next;
    }
    checks.expect(rows >= 1 && !atLeast(expected, p),
                  "the division rows end before the dividend is below the base");
    if (wholeBase)
        checks.expect(rows == rowsNeeded, "not one division row per digit");
    checks.expect(rows == lesson::divisionTableRows
                      || !cell(divisionColumns[0], rows + 1).visible,
                  "a division row beyond the number's digits is shown");

    int multiplications = 0;
    if (typed.separator) {
        answer += u",";
        // Multiplication rows: exact for a whole base, to the rounding of the cells else. A
        // cell shows its exact value to 15 significant digits, so a fraction or product that
        // shows as a whole number may be just below it.
        Decimal f = typed.fraction;
        double shownFraction = 0;
        int row = 0;
        while (row < lesson::multiplicationTableRows
               && (wholeBase ? f.fractionAboveStop() : true)) {
            if (!wholeBase && !cell(multiplicationColumns[0], row + 1).visible)
                break;
            ++row;
            const double fraction = read(multiplicationColumns[0], row);
            const double product = read(multiplicationColumns[2], row);
            const double digit = read(multiplicationColumns[3], row);
            checks.expect(showsValue(read(multiplicationColumns[1], row), p),
                          "a base cell is not the base", cell(multiplicationColumns[1], row).text);
            if (wholeBase) {
                const Decimal exact = f.times(static_cast<int>(p));
                checks.expect(showsValue(fraction, f.value()),
                              "a fraction is not " + f.text(),
                              cell(multiplicationColumns[0], row).text);
                checks.expect(showsValue(product, exact.value()),
                              "a product is not " + exact.text(),
                              cell(multiplicationColumns[2], row).text);
                checks.expect(digit == static_cast<double>(exact.whole),
                              "a whole part taken is not " + std::to_string(exact.whole),
                              cell(multiplicationColumns[3], row).text);
                f = exact;
                f.whole = 0;
            } else {
                // Every fraction after the first is below 1, so one shown as 1 is just below.
                checks.expect(row == 1 ? typed.fraction.fractionAboveStop()
                                       : fraction > 1e-4 - 1e-9 && fraction <= 1,
                              "a multiplication row follows a fraction at the stop",
                              cell(multiplicationColumns[0], row).text);
                if (row == 1)
                    checks.expect(showsValue(fraction, typed.fraction.value()),
                                  "the first fraction is not the typed one",
                                  cell(multiplicationColumns[0], row).text);
                else
                    checks.expect(std::fabs(fraction - shownFraction) <= 1e-12,
                                  "a fraction is not what the row before left",
                                  cell(multiplicationColumns[0], row).text);
                checks.expect(std::fabs(product - fraction * p) <= 1e-12 * (1 + product),
                              "a product is not the fraction times the base",
                              cell(multiplicationColumns[2], row).text);
                const double nearest = std::nearbyint(product);
                checks.expect(digit == std::floor(product)
                                  || (std::fabs(product - nearest) < 1e-9
                                      && (digit == nearest || digit == nearest - 1)),
                              "a whole part taken is not that of the product",
                              cell(multiplicationColumns[3], row).text);
                shownFraction = product - digit;
            }
            answer += digitText(static_cast<int>(digit), p);
        }
        checks.expect(row == lesson::multiplicationTableRows
                          || !cell(multiplicationColumns[0], row + 1).visible,
                      "a multiplication row beyond the stop is shown");
        if (!wholeBase && row < lesson::multiplicationTableRows)
            checks.expect(row == 0 ? !typed.fraction.fractionAboveStop()
                                   : shownFraction <= 1e-4 + 1e-9,
                          "the multiplication rows stop early");
        multiplications = row;
    }
    checks.expect(run.steps == rows + 1 + (typed.separator ? multiplications + 1 : 0),
                  "not one step message per row and one before each part of the answer");

    checks.expect(run[u"Text2"].visible, "the answer is not shown");
    checks.expect(run[u"Text2"].text == answer, "the answer is not " + quote(answer),
                  run[u"Text2"].text);
}

} // namespace numsys::fuzz
