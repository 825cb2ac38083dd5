/*
 * Turns the typed number and base into the ordered list of actions that plays the decimal-to-base
 * lesson. A run first clears the last result, then checks the input, reads the number exactly, has
 * it expanded into division and multiplication rows, and writes those rows out with a message at
 * each step. A refusal at any stage ends the list with an input error. Order is the substance
 * here: what is listed before a step message is on the screen when it opens, and what is listed
 * after it appears later.
 */
#include "lessons/decimal_to_base.h"

#include "app/number_format.h"

namespace numsys::lesson {

namespace {

// Step texts are paired with the title of their message window; both closing steps share the
// answer title.
constexpr std::u16string_view divisionStep = u"Эх раз, еще раз! ";
constexpr std::u16string_view divisionTitle = u"Целая часть";
constexpr std::u16string_view lastDivisionStep = u"Еще разок! ";
constexpr std::u16string_view lastDivisionTitle = u"Первый этап.";
constexpr std::u16string_view remaindersStep = u"В ответ остатки, обратно порядку их получения.";
constexpr std::u16string_view multiplicationStep = u"Умножаем";
constexpr std::u16string_view multiplicationTitle = u"Дробная часть";
constexpr std::u16string_view wholePartsStep =
    u"В ответ целые части, согласно порядку их получения.";
constexpr std::u16string_view answerTitle = u"Ответ.";

// The tables' cells, named by column and row.
struct Script : ActionList {
    // Rows count from 1; the cell is filled and made visible together.
    void cell(std::u16string_view column, int row, std::u16string text)
    {
        writeAndShow(cellName(column, row), std::move(text));
    }

    // Hides every row of both tables, however many the last run used, so a short result after a
    // long one leaves no old rows behind.
    void hideTables()
    {
        for (int row = 1; row <= divisionTableRows; ++row)
            for (std::u16string_view column : divisionColumns)
                hide(cellName(column, row));
        for (int row = 1; row <= multiplicationTableRows; ++row)
            for (std::u16string_view column : multiplicationColumns)
                hide(cellName(column, row));
    }
};

} // namespace

// Besides hiding the results this empties the two input boxes, which a run does not do at its
// start.
ScreenActions decimalToBaseStartState()
{
    Script s;
    s.write(u"Text4", {});
    s.write(u"Text1", {});
    s.write(u"Text2", {});
    s.hideTables();
    s.hide(u"Label10");
    s.write(u"Text6", {});
    s.write(u"Text7", {});
    s.hide(u"Text6");
    s.hide(u"Text7");
    for (std::u16string_view control : {u"Label12", u"Label13", u"Label9", u"Text2"})
        s.hide(control);
    return s.actions;
}

// Sums the digits in 64-bit integers and stops as soon as the limit is reached. With at most nine
// zeros in a weight and the running sum below the limit, a 16-bit digit value cannot overflow the
// sum.
DecimalNumber readDecimalNumber(const SplitNumber &number)
{
    DecimalNumber result;
    std::int64_t n = 0;
    const std::u32string &integerPart = number.integerPart;
    const std::size_t length = integerPart.size();
    for (std::size_t j = 1; j <= length; ++j) {
        const std::int16_t value = digitValue(integerPart[j - 1]);
        // A digit worth 0 adds nothing, however far up its place: leading zeros, blanks
        // and line breaks never make a number too large.
        if (value == 0)
            continue;
        // Digit values are never negative, so the sum only grows: a digit at the place of
        // 10^10 or above is already beyond the limit.
        const std::size_t place = length - j;
        // The place is counted from the right, starting at 0: the first digit of 347 has place 2
        // and weight 100.
        if (place >= 10) {
            result.tooLarge = true;
            return result;
        }
        std::int64_t weight = 1;
        for (std::size_t k = 0; k < place; ++k)
            weight *= 10;
        n += value * weight;
        if (n >= wholeValueLimit) {
            result.tooLarge = true;
            return result;
        }
    }

    // Digits may be worth more than 9, so the fraction sum can reach 1 or more: a digit worth 10
    // in the first place after the separator makes a whole 1. That part is added to n, and the
    // limit has to be checked again.
    if (number.separator) {
        std::vector<std::int16_t> places;
        places.reserve(number.fractionPart.size());
        for (char32_t c : number.fractionPart)
            places.push_back(digitValue(c));
        result.fraction = Decimal::withPlaces(0, places);
        n += static_cast<std::int64_t>(result.fraction.wholePart());
        if (n >= wholeValueLimit) {
            result.tooLarge = true;
            return result;
        }
    }
    // Set on success alone; the early returns leave whole at 0.
    result.whole = n;
    return result;
}

ScreenActions runDecimalToBase(std::u16string_view numberText, std::u16string_view baseText,
                               char16_t separator)
{
    Script s;
    const Variant &rules = variant(Entry::DecimalToBase);

    // The boxes must be emptied here because the run later appends to them.
    s.hideTables();
    s.hide(u"Label10");
    s.hide(u"Label15");
    s.write(u"Text2", {});
    s.write(u"Text6", {});
    s.write(u"Text7", {});

    const double p = leadingNumberValue(baseText);
    const CheckResult check = checkInput(rules, numberText, p);
    if (!check.ok) {
        s.inputError(check.message, check.boxesToEmpty);
        return s.actions;
    }

    // Bases above 10 need digits beyond 9, so the two correspondence rows and their heading are
    // shown for them; base 10 itself does not count.
    if (p > 10.0) {
        s.show(u"Text7");
        s.show(u"Text6");
        s.show(u"Label12");
    }
    std::u16string symbols;
    std::u16string values;
    appendCorrespondenceRows(p, symbols, values);
    s.append(u"Text7", values);
    s.append(u"Text6", symbols);

    // This lesson has no digit check: splitting never refuses.
    const SplitNumber number = splitNumber(rules, numberText, p).number;
    const DecimalNumber read = readDecimalNumber(number);
    // The error goes on the end of what is already listed, so the clearing and the correspondence
    // rows still take place. The number box is emptied and the base is kept.
    auto refuse = [&](std::u16string_view message) {
        s.inputError(message, {rules.numberBox});
        return s.actions;
    };
    if (read.tooLarge)
        return refuse(wholePartTooLargeMessage);
    // Below 2^31 with p from 2 to 32 and a fraction sum far below 2^15 / 32, the
    // expansion always exists; refusing keeps an unforeseen case off the screen all the same.
    const auto expansion = expand(read.whole, read.fraction, p);
    if (!expansion)
        return refuse(wholePartTooLargeMessage);
    // There is one division row per digit of the result. In base 2, 2047 fills exactly 11 rows,
    // while 2048 needs 12 and is refused.
    if (expansion->divisions.size() > static_cast<std::size_t>(divisionTableRows))
        return refuse(tooManyDigitsMessage);

    const std::u16string base = plainFormat(Decimal::shortest(p), separator);
    auto whole = [separator](std::int16_t v) {
        return plainFormat(static_cast<double>(v), separator);
    };

    s.show(u"Label10");
    const auto &divisions = expansion->divisions;
    // Dividend and base are shown before the message, the remainder after it. For 13 in base 2 the
    // dividends are 13, 6, 3, 1 and the remainders 1, 0, 1, 1.
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const bool last = i + 1 == divisions.size();
        s.cell(divisionColumns[0], row,
               plainFormat(static_cast<double>(divisions[i].dividend), separator));
        s.cell(divisionColumns[1], row, base);
        if (last)
            s.step(lastDivisionStep, lastDivisionTitle);
        else
            s.step(divisionStep, divisionTitle);
        s.cell(divisionColumns[2], row, whole(divisions[i].remainder));
    }

    s.step(remaindersStep, answerTitle);
    s.show(u"Label9");
    s.show(u"Text2");
    // The last remainder is the leading digit, so the rows are read backwards: 13 gives 1101.
    for (auto it = divisions.rbegin(); it != divisions.rend(); ++it)
        s.append(u"Text2", digitText(it->remainder, p));

    // The separator decides whether there is a second part, not the digits after it.
    if (!number.separator)
        return s.actions;

    s.show(u"Label13");
    const auto &multiplications = expansion->multiplications;
    // The product and its whole part appear after the message. In base 2, 0.375 gives 0.75, 1.5
    // and 1, so the digits taken are 0, 1, 1.
    for (std::size_t i = 0; i < multiplications.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const MultiplicationRow<Decimal> &m = multiplications[i];
        s.cell(multiplicationColumns[0], row, plainFormat(m.fraction, separator));
        s.cell(multiplicationColumns[1], row, base);
        s.step(multiplicationStep, multiplicationTitle);
        s.cell(multiplicationColumns[2], row, plainFormat(m.product, separator));
        s.cell(multiplicationColumns[3], row, whole(m.digit));
    }

    s.step(wholePartsStep, answerTitle);
    // The answer has a fixed comma, unlike the table cells, which use the system separator. The
    // digits then follow in the order they were obtained.
    s.append(u"Text2", u",");
    for (const MultiplicationRow<Decimal> &m : multiplications)
        s.append(u"Text2", digitText(m.digit, p));
    return s.actions;
}

} // namespace numsys::lesson
