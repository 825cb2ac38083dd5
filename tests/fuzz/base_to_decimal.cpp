// One run of the base-p-to-decimal lesson: its outcome against the rules worked out here
// again (the checks in order, the limits of the result), the expansion line term by term,
// the result and the background lines against the value of the typed number.
//
// Input: the number box's text, a NUL byte, the base box's text (UTF-8 both).
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"
#include "lessons/base_to_decimal.h"

#include <cmath>
#include <limits>

namespace numsys::fuzz {

namespace {

using lesson::BaseToDecimalRun;

// Expected for a refused digit, a refused character and both limits alike; the comparison with ==
// makes the order part of the rule.
const std::vector<std::u16string_view> digitFailureBoxes{u"Text5", u"Text3", u"Text6", u"Text7"};

// The display-format number that starts at pos: its value, pos moved past it.
std::optional<double> takeNumber(std::u16string_view text, std::size_t &pos)
{
    // One leading space or minus sign is taken as part of the number, followed by digits and
    // points and, if present, an exponent.
    std::size_t end = pos;
    if (end < text.size() && (text[end] == u' ' || text[end] == u'-'))
        ++end;
    while (end < text.size()
           && ((text[end] >= u'0' && text[end] <= u'9') || text[end] == u'.'))
        ++end;
    if (end < text.size() && text[end] == u'E') {
        // Steps over the "E" and the character after it without looking at that character, so end
        // can pass the end of a line that stops at "E".
        end += 2; // the sign
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
    }
    // Without this, pos could end up beyond the line, and the next substr from there would throw
    // instead of letting the check report the line.
    end = std::min(end, text.size());
    const auto value = readBack(text.substr(pos, end - pos), u'.');
    // The position moves on even when the piece cannot be read as a number; the callers test the
    // returned value.
    pos = end;
    return value;
}

// The allowed error grows with the expected value, plus the smallest positive float. That addition
// matters for tiny values: an expected 1e-46 becomes 0 as a float, which a purely relative bound
// would reject.
bool near(double value, long double expected, double relative)
{
    return std::fabs(static_cast<long double>(value) - expected)
           <= relative * std::fabs(expected) + std::numeric_limits<float>::denorm_min();
}

// Reads the line from left to right with one position shared by both lambdas, so terms and signs
// must be asked for in the order they are written. For "10.1" in base 2 the terms are 1*2, 0*1 and
// 1*(1/2), joined by plus signs.
void checkExpansionLine(const Checks &checks, const BaseToDecimalRun &run, double p,
                        const std::vector<std::u16string> &integer,
                        const std::vector<std::u16string> &fraction, bool separator)
{
    const std::u16string &line = run.expansionLine;
    std::size_t pos = 0;
    auto expectText = [&](std::u16string_view expected) {
        checks.expect(line.substr(pos, expected.size()) == expected,
                      "the expansion line lacks \"" + quote(expected) + "\" at "
                          + std::to_string(pos),
                      line);
        pos += expected.size();
    };
    // An inverse term is written as a division, so its power is passed as a positive exponent: the
    // second fraction digit in base 2 is compared with 4, not with 0.25. The digit's value must
    // match exactly, the power within a relative 1e-14.
    auto term = [&](const std::u16string &digit, double power, bool inverse) {
        const auto v = takeNumber(line, pos);
        checks.expect(v && *v == digitValueOf(digit),
                      "a term of the expansion line has not the value of its digit " + quote(digit),
                      line);
        expectText(inverse ? u"*(1/" : u"*");
        const auto w = takeNumber(line, pos);
        checks.expect(w && near(*w, std::pow(static_cast<long double>(p), power), 1e-14),
                      "a term of the expansion line has a wrong power", line);
        if (inverse)
            expectText(u")");
    };
    const std::size_t n = integer.size();
    // The first digit has the power n - 1 and the last the power 0. The plus sign goes between
    // terms and not after the last one.
    for (std::size_t i = 1; i <= n; ++i) {
        term(integer[i - 1], static_cast<double>(n - i), false);
        if (i < n)
            expectText(u"+");
    }
    // The separator alone brings a plus sign, even with nothing on one side of it: "1." must end
    // in "+", and ".1" must begin with it.
    if (separator) {
        expectText(u"+");
        for (std::size_t i = 1; i <= fraction.size(); ++i) {
            term(fraction[i - 1], static_cast<double>(i), true);
            if (i < fraction.size())
                expectText(u"+");
        }
    }
    // The checks above compare what they expect at the position they have reached, so extra text
    // at the end would show up nowhere else.
    checks.expect(pos == line.size(), "the expansion line goes on after its last term", line);
}

} // namespace

void runOne(Bytes data)
{
    const auto texts = splitTexts(data, 2);
    const std::u16string &number = texts[0];
    const std::u16string &base = texts[1];
    const Checks checks({{"number", number}, {"base", base}});
    const BaseToDecimalRun run = lesson::runBaseToDecimal(number, base);

    // These texts go through checks.shown ahead of the first return, so refused runs are covered
    // as well as accepted ones.
    checks.shown(run.symbolsRow, "Text6");
    checks.shown(run.valuesRow, "Text7");
    checks.shown(run.expansionLine, "Text2");
    checks.shown(run.resultBox, "Text8");
    for (const std::u16string &line : run.backgroundLines)
        checks.shown(line, "a background line");
    checks.shown(run.failure.message, "the input error message");

    // Message and box list must both match exactly. Callers return its result to end the run,
    // since nothing later applies to a refused number.
    auto expectRefusal = [&](std::u16string_view message,
                             const std::vector<std::u16string_view> &boxes) {
        checks.expect(!run.failure.ok && run.failure.message == message
                          && run.failure.boxesToEmpty == boxes,
                      "the run is not refused with \"" + quote(message) + "\"",
                      run.failure.message);
    };
    const double p = leadingNumberValue(base);
    if (const auto refusal = firstChecks(number, p, u"Text5", u"Такое основания неиспользуется!"))
        return expectRefusal(refusal->message, refusal->boxes);

    std::vector<std::u16string> integer;
    std::vector<std::u16string> fraction;
    bool separator = false;
    // The first offending character decides the message, so the refusals return from inside the
    // loop.
    for (const std::u16string &c : codePoints(number)) {
        const char16_t unit = c[0];
        // The base is compared unrounded: 2.5 allows the digit 2 and refuses 3.
        if (unit >= u'0' && unit <= u'9' && unit - u'0' >= p)
            return expectRefusal(u"Не может быть цифр больших основания!", digitFailureBoxes);
        // Catches characters sorted before "0", such as a space, a plus or a minus sign; letters
        // lie above the digits and go on to be stored.
        if (c.size() == 1 && unit < u'0' && unit != u'.' && unit != u',')
            return expectRefusal(lesson::refusedCharacterMessage(unit), digitFailureBoxes);
        if (c == u"." || c == u",")
            separator = true;
        else
            (separator ? fraction : integer).push_back(c);
    }

    // The typed number's value, and whether a power of the base or the result leaves the
    // ranges the line and the result box are written in.
    long double integerValue = 0;
    // The first digit gets the power size() - 1. For an empty integer part that subtraction would
    // wrap round, but the loop body is then not entered and the value stays 0.
    for (std::size_t i = 0; i < integer.size(); ++i)
        integerValue += std::pow(static_cast<long double>(p),
                                 static_cast<long double>(integer.size() - 1 - i))
                        * digitValueOf(integer[i]);
    // Kept apart from integerValue, which the background lines are compared with later.
    long double value = integerValue;
    for (std::size_t i = 0; i < fraction.size(); ++i)
        value += std::pow(static_cast<long double>(p), -static_cast<long double>(i + 1))
                 * digitValueOf(fraction[i]);
    // The highest power is n - 1 on the integer side and the number of digits on the fraction
    // side. For "101.1111" this is max(3, 5) - 1 = 4, so 16 in base 2. Adding 1 before the maximum
    // also keeps the unsigned subtraction from going below 0.
    const long double maxPower =
        std::pow(static_cast<long double>(p),
                 static_cast<long double>(std::max(integer.size(), fraction.size() + 1) - 1));
    // Every partial sum is rounded to a float, then the result shows 7 digits; next to a
    // limit either outcome is sound.
    const double rounding = static_cast<double>(integer.size() + fraction.size() + 2)
                                * std::ldexp(1.0, -23)
                            + 5e-7;
    // The powers are held to the range of a double, the result to the much smaller range of a
    // float. Each limit gets two flags: beyond the upper edge of the margin a refusal is required,
    // above the lower edge it is allowed, and in between both outcomes pass.
    const long double doubleMax = std::numeric_limits<double>::max();
    const long double floatMax = std::numeric_limits<float>::max();
    const bool powerTooLarge = maxPower > doubleMax * (1 + 1e-12L);
    const bool powerNearLimit = maxPower > doubleMax * (1 - 1e-12L);
    const bool resultTooLarge = value > floatMax * (1 + rounding);
    const bool resultNearLimit = value > floatMax * (1 - rounding);
    if (!run.failure.ok) {
        const bool power = run.failure.message == lesson::powerTooLargeMessage;
        const bool result = run.failure.message == lesson::resultTooLargeMessage;
        // A refusal has to name the limit the number is really near; the other limit's message
        // fails even if some refusal was due.
        checks.expect((power && powerNearLimit) || (result && resultNearLimit),
                      "a number within the limits is refused", run.failure.message);
        checks.expect(run.failure.boxesToEmpty == digitFailureBoxes,
                      "a limit empties other boxes than a failing digit check");
        checks.expect(run.expansionLine.empty() && run.resultBox.empty()
                          && run.backgroundLines.empty(),
                      "a refused run writes its expansion line, result or background lines");
        return;
    }
    checks.expect(!powerTooLarge && !resultTooLarge, "a number beyond the limits is not refused",
                  run.resultBox);

    // Reached by accepted runs alone, so nothing is asked here of the rows of a refused one.
    checkCorrespondenceRows(checks, p, run.symbolsRow, run.valuesRow);
    checkExpansionLine(checks, run, p, integer, fraction, separator);

    checks.expect(run.resultBox.starts_with(u"="), "the result box lacks its \"=\"",
                  run.resultBox);
    // The "=" checked just above is cut off, and the rest is read back as a number. For four
    // digits the allowed relative error is 6 * 2^-23 + 5e-7, about 1.2e-6.
    const auto result = readBack(std::u16string_view(run.resultBox).substr(1), u'.');
    checks.expect(result && near(*result, value, rounding),
                  "the result box does not show the typed number's value", run.resultBox);
    // A separator with no digit after it, as in "1.", must give no background line.
    checks.expect(run.backgroundLines.size() == (separator ? fraction.size() : 0),
                  "not one background line per fraction digit");
    // All of these lines show the same value, the integer part, and not a growing sum: "101.11" in
    // base 2 must give two lines that both read 5.
    for (const std::u16string &line : run.backgroundLines) {
        const auto shown = readBack(line, u'.');
        checks.expect(shown && near(*shown, integerValue, rounding),
                      "a background line does not show the integer part's value", line);
    }
}

} // namespace numsys::fuzz
