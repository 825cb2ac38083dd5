/*
 * Turns a number typed in base p into its written-out sum of powers and its decimal value, without
 * touching any control. The input passes a first check, then fills the correspondence rows, is
 * split into integer and fraction digits, and is summed digit by digit. Everything travels in one
 * BaseToDecimalRun, so a caller has to look at failure.ok before using the expansion or the
 * result.
 */
#include "lessons/base_to_decimal.h"

#include "app/number_format.h"

#include <cmath>
#include <limits>

namespace numsys::lesson {

namespace {

// A double sum that a float can hold; NaN and infinity never pass.
bool fitsFloat(double value)
{
    // The test is made on the double because converting a value beyond float's range to float is
    // undefined in C++.
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

} // namespace

BaseToDecimalRun runBaseToDecimal(std::u16string_view numberText, std::u16string_view baseText)
{
    BaseToDecimalRun run;
    const Variant &rules = variant(Entry::BaseToDecimal);
    const double p = leadingNumberValue(baseText);

    run.failure = checkInput(rules, numberText, p);
    if (!run.failure.ok)
        return run;
    // Filled before the number is split, so a run refused from here on still carries both rows.
    appendCorrespondenceRows(p, run.symbolsRow, run.valuesRow);

    const SplitResult split = splitNumber(rules, numberText, p);
    if (!split.check.ok) {
        run.failure = split.check;
        return run;
    }

    // Like a failing digit check: nothing of the expansion is shown.
    auto refuse = [&run, &rules](std::u16string_view message) {
        run.expansionLine.clear();
        run.backgroundLines.clear();
        run.failure = refusal(std::u16string(message), rules.digitFailureBoxes);
        return run;
    };

    // The running value is rounded to float after each integer digit, so long numbers lose low
    // digits: binary 2^24 + 1 ends as 16777216.
    float result = 0.0f;
    double fractionSum = 0.0;
    const std::u32string &integerPart = split.number.integerPart;
    const std::size_t n = integerPart.size();
    for (std::size_t i = 1; i <= n; ++i) {
        const std::int16_t v = digitValue(integerPart[i - 1]);
        // The first digit gets the highest power: 101 in base 2 uses the weights 4, 2 and 1.
        const double w = std::pow(p, static_cast<double>(n - i));
        // Checked before multiplying, since infinity times a zero digit is NaN and would be
        // reported as a result that is too large.
        if (!std::isfinite(w))
            return refuse(powerTooLargeMessage);
        const double sum = static_cast<double>(result) + w * v;
        if (!fitsFloat(sum))
            return refuse(resultTooLargeMessage);
        result = static_cast<float>(sum);
        run.expansionLine += displayFormat(static_cast<double>(v)) + u"*" + displayFormat(w);
        if (i < n)
            run.expansionLine += u"+";
    }

    if (split.number.separator) {
        run.expansionLine += u"+";
        const std::u32string &fractionPart = split.number.fractionPart;
        const std::size_t m = fractionPart.size();
        for (std::size_t i = 1; i <= m; ++i) {
            const std::int16_t v = digitValue(fractionPart[i - 1]);
            const double power = std::pow(p, static_cast<double>(i));
            if (!std::isfinite(power))
                return refuse(powerTooLargeMessage);
            fractionSum += std::pow(p, -static_cast<double>(i)) * v;
            run.backgroundLines.push_back(displayFormat(result));
            run.expansionLine += displayFormat(static_cast<double>(v)) + u"*(1/"
                                 + displayFormat(power) + u")";
            if (i < m)
                run.expansionLine += u"+";
        }
        // Fraction terms are gathered in double and added once, so they are rounded to float a
        // single time.
        const double sum = static_cast<double>(result) + fractionSum;
        if (!fitsFloat(sum))
            return refuse(resultTooLargeMessage);
        result = static_cast<float>(sum);
    }

    run.resultBox = u"=" + displayFormat(result);
    return run;
}

} // namespace numsys::lesson
