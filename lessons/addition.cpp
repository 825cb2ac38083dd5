#include "lessons/addition.h"

#include "app/number_format.h"

namespace numsys::lesson {

namespace {

int rowIndex(Row row)
{
    return static_cast<int>(row) + 1;
}

constexpr std::u16string_view integerArrays[] = {u"Label7", u"Label9", u"Label10"};
constexpr std::u16string_view fractionArrays[] = {u"Label11", u"Label12", u"Label13"};
constexpr Row allRows[] = {Row::First, Row::Second, Row::Sum};

static_assert(maxFractionDigits <= fractionPlaces, "every fraction digit of the sum has a cell");

// The digit cells and point marks of the three rows.
struct Actions : ActionList {
    void refuse(const CheckResult &failure) { inputError(failure.message, failure.boxesToEmpty); }

    // Every digit cell, the integer arrays first.
    template <class Each> void everyCell(Each each)
    {
        for (Row row : allRows)
            for (int k = 1; k <= integerPlaces; ++k)
                each(integerCell(row, k));
        for (Row row : allRows)
            for (int k = 1; k <= fractionPlaces; ++k)
                each(fractionCell(row, k));
    }
    void hidePointMarks()
    {
        for (Row row : allRows)
            hide(pointMark(row));
    }
};

bool fitsCells(const SplitNumber &n)
{
    return n.integerPart.size() <= static_cast<std::size_t>(integerPlaces)
           && n.fractionPart.size() <= static_cast<std::size_t>(fractionPlaces);
}

// Number splitting with the digit check, and a part that outgrows its cells refused like a
// failing digit check, at the character that would need the missing cell. Splitting reads
// prefix by prefix the same way, so the shortest prefix that no longer fits ends at that
// character.
SplitResult readIntoCells(const Variant &rules, Row addend, std::u16string_view text, double p)
{
    const std::u32string typed = characters(text);
    SplitResult result = splitNumber(rules, typed, p);
    if (fitsCells(result.number))
        return result;

    auto prefix = [&](std::size_t length) {
        return splitNumber(rules, std::u32string_view(typed).substr(0, length), p).number;
    };
    std::size_t fitting = 0; // a prefix of this length fits
    std::size_t beyond = result.check.ok ? typed.size() : result.refusedAt; // this one not
    while (beyond - fitting > 1) {
        const std::size_t middle = fitting + (beyond - fitting) / 2;
        (fitsCells(prefix(middle)) ? fitting : beyond) = middle;
    }
    const bool fraction =
        prefix(beyond).fractionPart.size() > static_cast<std::size_t>(fractionPlaces);
    result.number = prefix(fitting);
    result.refusedAt = fitting;
    result.check = refusal(addendTooLongMessage(addend, fraction), rules.digitFailureBoxes);
    return result;
}

struct Addend {
    Rational value;
    bool separator = false;
};

// Reads one addend into its row and works out its value exactly; false after a refusal.
bool readAddend(Actions &out, Row row, Entry entry, std::u16string_view text, double p,
                Addend &addend)
{
    const Variant &rules = variant(entry);
    const SplitResult read = readIntoCells(rules, row, text, p);
    const std::u32string &integerPart = read.number.integerPart;
    const std::u32string &fractionPart = read.number.fractionPart;

    // The fraction characters are drawn while the text is read, so those before a refused
    // character stay drawn.
    for (std::size_t k = 1; k <= fractionPart.size(); ++k) {
        out.show(pointMark(row));
        out.writeAndShow(fractionCell(row, static_cast<int>(k)), cellText(fractionPart[k - 1]));
    }
    if (!read.check.ok) {
        out.refuse(read.check);
        return false;
    }

    // The sum has at least as many fraction places as the longer addend fraction.
    if (read.number.separator)
        for (std::size_t k = 1; k <= fractionPart.size(); ++k)
            out.write(fractionCell(Row::Sum, static_cast<int>(k)), u"0");

    const Rational base = exactBase(p);
    const std::size_t length = integerPart.size();
    for (std::size_t i = 1; i <= length; ++i) {
        const char32_t c = integerPart[i - 1];
        out.writeAndShow(integerCell(row, static_cast<int>(length - i + 1)), cellText(c));
        addend.value = addend.value * base + digitValue(c);
    }

    // The places after the point, from the last one in: each is worth 1/p of the one before.
    Rational fractionSum = 0;
    for (auto c = fractionPart.rbegin(); c != fractionPart.rend(); ++c)
        fractionSum = (fractionSum + digitValue(*c)) / base;
    addend.value += fractionSum;
    addend.separator = read.number.separator;
    return true;
}

// Each digit of the sum is one character: its digit text's last character.
std::u16string sumDigit(std::int16_t v, double p)
{
    const std::u16string text = digitText(v, p);
    return text.empty() ? std::u16string() : text.substr(text.size() - 1);
}

// Both addends and the base are valid, and the learner changes one of them: nothing is
// emptied, and the cells stay as the run drew them.
CheckResult sumRefusal(std::u16string_view message)
{
    return refusal(std::u16string(message));
}

} // namespace

std::u16string integerCell(Row row, int place)
{
    return cellName(integerArrays[rowIndex(row) - 1], place);
}

std::u16string fractionCell(Row row, int place)
{
    return cellName(fractionArrays[rowIndex(row) - 1], place);
}

std::u16string pointMark(Row row)
{
    return cellName(u"Label8", rowIndex(row));
}

std::u16string addendTooLongMessage(Row addend, bool fraction)
{
    return std::u16string(fraction ? u"В дробной части " : u"В целой части ")
           + (addend == Row::First ? u"первого" : u"второго") + u" слагаемого может быть не больше "
           + decimalText(fraction ? fractionPlaces : integerPlaces) + u" цифр!";
}

ScreenActions runAddition(std::u16string_view firstAddend, std::u16string_view secondAddend,
                          std::u16string_view baseText)
{
    Actions out;
    out.hide(u"Label3");
    out.everyCell([&out](const std::u16string &cell) { out.writeAndShow(cell, {}); });
    out.hidePointMarks();

    const double p = leadingNumberValue(baseText);
    out.write(u"Text7", {});
    out.write(u"Text6", {});
    if (const CheckResult check = checkInput(variant(Entry::AdditionFirstAddend), firstAddend, p);
        !check.ok) {
        out.refuse(check);
        return out.actions;
    }
    std::u16string symbols;
    std::u16string values;
    appendCorrespondenceRows(p, symbols, values);
    out.write(u"Text6", symbols);
    out.write(u"Text7", values);

    Addend first;
    if (!readAddend(out, Row::First, Entry::AdditionFirstAddend, firstAddend, p, first))
        return out.actions;
    if (const CheckResult check = checkInput(variant(Entry::AdditionSecondAddend), secondAddend, p);
        !check.ok) {
        out.refuse(check);
        return out.actions;
    }
    Addend second;
    if (!readAddend(out, Row::Second, Entry::AdditionSecondAddend, secondAddend, p, second))
        return out.actions;

    const Rational sum = first.value + second.value;
    const boost::multiprecision::cpp_int whole = boost::multiprecision::numerator(sum)
                                                 / boost::multiprecision::denominator(sum);
    if (!(whole < wholeValueLimit)) {
        out.refuse(sumRefusal(sumTooLargeMessage));
        return out.actions;
    }
    const std::optional<Expansion<Rational>> expansion =
        expand(static_cast<std::int64_t>(whole), sum - Rational(whole), p);
    if (!expansion) {
        out.refuse(sumRefusal(sumTooLargeMessage));
        return out.actions;
    }
    const std::vector<std::int16_t> integerDigits = expansion->integerDigits();
    if (integerDigits.size() > static_cast<std::size_t>(integerPlaces)) {
        out.refuse(sumRefusal(sumTooLongMessage));
        return out.actions;
    }

    const std::vector<std::int16_t> fractionDigits = expansion->fractionDigits();
    for (std::size_t k = 1; k <= fractionDigits.size(); ++k)
        out.writeAndShow(fractionCell(Row::Sum, static_cast<int>(k)),
                         sumDigit(fractionDigits[k - 1], p));
    if (first.separator || second.separator)
        out.show(pointMark(Row::Sum));
    out.show(u"Label14");
    out.show(u"Shape3");

    for (std::size_t k = 1; k <= integerDigits.size(); ++k) {
        out.step(stepText, stepTitle);
        out.writeAndShow(integerCell(Row::Sum, static_cast<int>(k)),
                         sumDigit(integerDigits[k - 1], p));
    }
    return out.actions;
}

ScreenActions resetAddition(AdditionReset variant)
{
    Actions out;
    out.write(u"Text1", {});
    out.write(u"Text3", {});
    out.hide(u"Label14");
    for (const char16_t *box : {u"Text5", u"Text6", u"Text7"})
        out.write(box, {});
    out.everyCell([&out](const std::u16string &cell) { out.write(cell, {}); });
    out.hidePointMarks();
    out.hide(variant == AdditionReset::Open ? u"Shape3" : u"Label3");
    return out.actions;
}

} // namespace numsys::lesson
