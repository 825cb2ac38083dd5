/*
 * Converts a binary number to octal or hexadecimal by grouping bits outwards from the point, and
 * describes the outcome as a list of screen actions. runBinaryGroups checks the text and works out
 * cells, colours and digits; binaryGroupsActions turns that run into hide, write and show steps,
 * using the control names from sectionControls. The two sections share all of this code and differ
 * in group size, limits, rules and names. Cell and group numbers start at 1 next to the point, on
 * both sides of it.
 */
#include "lessons/binary_groups.h"

#include "app/number_format.h"

#include <algorithm>
#include <utility>

namespace numsys::lesson {

namespace {

Entry entryOf(BinarySection section)
{
    return section == BinarySection::Octal ? Entry::BinaryGroupsOctal
                                           : Entry::BinaryGroupsHexadecimal;
}

// The colour formulas are linear and leave the byte range for higher groups, so each component is
// cut to 0..255 here.
int component(int value)
{
    return std::clamp(value, 0, 255);
}

// A cell holds one character that passed the digit check, so this is 0 or 1.
int bitValue(const std::u16string &caption)
{
    return leadingNumberValue(caption) >= 1.0 ? 1 : 0;
}

std::u16string digitOfGroup(BinarySection section, std::int16_t value, char16_t separator)
{
    // Four bits reach 15, so values from 10 up need a letter. Three bits stop at 7, which is why
    // octal goes straight to the number format.
    if (section == BinarySection::Hexadecimal && value >= 10)
        return std::u16string(1, digitLetter(value).value_or(u'?'));
    return plainFormat(static_cast<double>(value), separator);
}

// Rounds up, so a partly filled group still counts: with g = 3, 5 bits give 2 groups, 6 bits give
// 2 and 0 bits give none.
int groupCount(int bits, int g)
{
    return bits % g == 0 ? bits / g : bits / g + 1;
}

// Refused like a failing digit check: only the section's own box is emptied.
CheckResult sectionRefusal(BinarySection section, std::u16string message)
{
    return refusal(std::move(message), variant(entryOf(section)).digitFailureBoxes);
}

// Bits typed into cells 1..n, then grouped: cells up to a whole number of groups are
// shown, coloured, and those left empty are filled with "0".
template <class Weight, class Colour>
void groupBits(BinarySection section, const std::vector<std::u16string> &typed, char16_t separator,
               Weight weight, Colour colour, std::vector<BitCell> &bits,
               std::vector<ResultCell> &digits)
{
    // For octal 1101 the typed cells are 1, 0, 1, 1 counted from the point. Group 1 has the
    // weights 1, 2, 4 and gives 5; group 2 has one bit and two filled zeros and gives 1, so the
    // digits read 15.
    const int g = groupSize(section);
    const int n = static_cast<int>(typed.size());
    for (int t = 1; t <= groupCount(n, g); ++t) {
        std::int16_t value = 0;
        for (int i = 1; i <= g; ++i) {
            const int k = g * (t - 1) + i;
            // Cells past n are padding. They lie on the side away from the point, as leading zeros
            // of the integer part or trailing zeros of the fraction, so they do not change the
            // number.
            std::u16string caption = k <= n ? typed[static_cast<std::size_t>(k - 1)] : u"";
            if (caption.empty())
                caption = u"0";
            value = static_cast<std::int16_t>(value + weight(i, g) * bitValue(caption));
            // The caption is moved away here, so the value above has to be worked out first.
            bits.push_back({k, std::move(caption), colour(t)});
        }
        digits.push_back({t, digitOfGroup(section, value, separator)});
    }
}

// Every cell of the section emptied and hidden, its point marks and subscript hidden. The
// backgrounds stay, so a lone zero later shows in its cell's last colour.
void clearSection(ActionList &out, const SectionControls &names)
{
    const std::pair<std::u16string_view, int> rows[] = {
        {names.integerBits, integerBitCells},
        {names.fractionBits, fractionBitCells},
        {names.integerDigits, integerResultCells},
        {names.fractionDigits, fractionResultCells},
    };
    // Goes through the full length of each row rather than the cells last used, since no record is
    // kept of how long the previous number was.
    for (const auto &[array, count] : rows)
        for (int k = 1; k <= count; ++k) {
            const std::u16string cell = cellName(array, k);
            out.hide(cell);
            out.write(cell, {});
        }
    out.hide(names.bitPoint);
    out.hide(names.digitPoint);
    // Both subscripts are hidden because the previous run may have shown either one.
    out.hide(cellName(names.subscript, 0));
    out.hide(cellName(names.subscript, 1));
}

} // namespace

int groupSize(BinarySection section)
{
    return section == BinarySection::Octal ? 3 : 4;
}

// The whole row may be typed full. Padding then stays inside the row as long as integerBitCells is
// a multiple of both 3 and 4.
int integerLimit(BinarySection)
{
    return integerBitCells;
}

int fractionLimit(BinarySection section)
{
    const int g = groupSize(section);
    // Integer division drops an incomplete last group, so padding cannot run past the row. A row
    // of 10 cells would allow 9 bits in groups of 3 and 8 in groups of 4.
    return fractionBitCells / g * g;
}

Rgb integerGroupColour(int t)
{
    // Group 1 is (250, 250, 0) and group 2 is (200, 230, 80); at group 5 blue comes to 320 and is
    // cut to 255.
    return {component(250 - 50 * (t - 1)), component(250 - 20 * (t - 1)), component(80 * (t - 1))};
}

Rgb fractionGroupColour(int t)
{
    // Group 1 is (90, 170, 180). Group 2 already has blue at 260, cut to 255, and from group 4 on
    // green would be negative and becomes 0.
    return {component(50 + 40 * t), component(250 - 80 * t), component(100 + 80 * t)};
}

std::u16string notABitMessage(char32_t character)
{
    return u"Недопустимый символ " + characterName(character)
           + u" в целой части числа! В ней могут быть только цифры 0 и 1.";
}

std::u16string integerTooLongMessage(BinarySection section)
{
    return u"Целая часть числа может содержать не больше " + decimalText(integerLimit(section))
           + u" цифр!";
}

std::u16string fractionTooLongMessage(BinarySection section)
{
    return u"Дробная часть числа может содержать не больше " + decimalText(fractionLimit(section))
           + u" цифр!";
}

// Checks run in a fixed order: the text as a whole, non-bits before the point, the remaining digit
// check, then the two lengths. The first failure ends the run before any cell is filled, so a
// refused run holds no partial picture.
BinaryGroupsRun runBinaryGroups(BinarySection section, std::u16string_view text,
                                char16_t separator)
{
    BinaryGroupsRun run;
    const Variant &rules = variant(entryOf(section));
    constexpr double p = 2.0;

    run.failure = checkInput(rules, text, p);
    if (!run.failure.ok)
        return run;
    const SplitResult split = splitNumber(rules, text, p);
    // Before the point only bits may stand. The integer part holds every character before
    // the one the digit check refused, so the first refused character of the text wins.
    const std::u32string &integerPart = split.number.integerPart;
    if (const std::size_t other = integerPart.find_first_not_of(U"01");
        other != std::u32string::npos) {
        run.failure = sectionRefusal(section, notABitMessage(integerPart[other]));
        return run;
    }
    if (!split.check.ok) {
        run.failure = split.check;
        return run;
    }
    const std::u32string &fractionPart = split.number.fractionPart;
    if (static_cast<int>(integerPart.size()) > integerLimit(section)) {
        run.failure = sectionRefusal(section, integerTooLongMessage(section));
        return run;
    }
    if (static_cast<int>(fractionPart.size()) > fractionLimit(section)) {
        run.failure = sectionRefusal(section, fractionTooLongMessage(section));
        return run;
    }

    // Just a single zero matches, with or without a fraction after it. A typed 00 takes the other
    // branch and is padded to a full coloured group.
    if (integerPart == U"0") {
        // A lone zero is shown as it is, in whatever colour its cell last had.
        run.integerBits.push_back({1, u"0", std::nullopt});
        run.integerDigits.push_back({1, u"0"});
    } else {
        // Cell 1 holds the bit next to the point, so the row reads as typed.
        std::vector<std::u16string> typed;
        for (auto c = integerPart.rbegin(); c != integerPart.rend(); ++c)
            typed.push_back(cellText(*c));
        // Position 1 of a group is nearest the point and weighs least, so the weights rise 1, 2,
        // 4, 8.
        groupBits(section, typed, separator, [](int i, int) { return 1 << (i - 1); },
                  integerGroupColour, run.integerBits, run.integerDigits);
    }

    if (!fractionPart.empty()) {
        run.pointMarks = true;
        std::vector<std::u16string> typed;
        for (char32_t c : fractionPart)
            typed.push_back(cellText(c));
        // Here position 1 is again nearest the point but weighs most, so the weights fall. A
        // fraction of .1 in octal is padded to 100 and gives 4, and 4/8 equals the original 1/2.
        groupBits(section, typed, separator, [](int i, int g) { return 1 << (g - i); },
                  fractionGroupColour, run.fractionBits, run.fractionDigits);
    }
    // Picks which of the two subscript labels is shown: 0 for a whole number, 1 when there is a
    // fraction.
    run.subscript = fractionPart.empty() ? 0 : 1;
    return run;
}

// The input box name is taken from the section's rules, so checks and actions refer to the same
// box. Both tables are static, so the returned reference stays valid.
const SectionControls &sectionControls(BinarySection section)
{
    static const SectionControls octal{variant(Entry::BinaryGroupsOctal).numberBox,
                                       u"Label3", u"Label5", u"Label9", u"Label10",
                                       u"Label7", u"Label11", u"Label12"};
    static const SectionControls hexadecimal{variant(Entry::BinaryGroupsHexadecimal).numberBox,
                                             u"Label13", u"Label14", u"Label15", u"Label16",
                                             u"Label17", u"Label18", u"Label19"};
    return section == BinarySection::Octal ? octal : hexadecimal;
}

ScreenActions binaryGroupsActions(BinarySection section, std::u16string_view text,
                                  char16_t separator)
{
    const BinaryGroupsRun run = runBinaryGroups(section, text, separator);
    ActionList out;
    // A refused run yields the error action alone, so the cells of the last good number are not
    // cleared by this list.
    if (!run.failure.ok) {
        out.inputError(run.failure.message, run.failure.boxesToEmpty);
        return out.actions;
    }

    const SectionControls &names = sectionControls(section);
    // Clearing comes first because a shorter number would otherwise leave cells of a longer one
    // standing.
    clearSection(out, names);
    auto bits = [&out](std::u16string_view array, const std::vector<BitCell> &cells) {
        for (const BitCell &bit : cells) {
            const std::u16string cell = cellName(array, bit.element);
            out.write(cell, bit.caption);
            // With no colour given, the lone zero adds no colour action.
            if (bit.background)
                out.backColor(cell, *bit.background);
            out.show(cell);
        }
    };
    auto digits = [&out](std::u16string_view array, const std::vector<ResultCell> &cells) {
        for (const ResultCell &digit : cells)
            out.writeAndShow(cellName(array, digit.element), digit.caption);
    };
    bits(names.integerBits, run.integerBits);
    digits(names.integerDigits, run.integerDigits);
    if (run.pointMarks) {
        out.show(names.bitPoint);
        out.show(names.digitPoint);
    }
    bits(names.fractionBits, run.fractionBits);
    digits(names.fractionDigits, run.fractionDigits);
    out.show(cellName(names.subscript, run.subscript));
    return out.actions;
}

// Unlike a new run, this also empties the section's input box. The other section's controls are
// left alone.
ScreenActions repeatBinarySection(BinarySection section)
{
    const SectionControls &names = sectionControls(section);
    ActionList out;
    clearSection(out, names);
    out.write(names.box, {});
    return out.actions;
}

} // namespace numsys::lesson
