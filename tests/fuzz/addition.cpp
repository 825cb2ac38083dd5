// One run of the addition lesson, against the lesson worked out here again: which check or
// limit refuses the run, that every addend cell shows the one character typed at its place,
// and, for a whole base, the sum's digits against the exact sum of the typed addends.
//
// Input: the first addend's text, a NUL byte, the second addend's text, a NUL byte, the base
// box's text (UTF-8 all).
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"
#include "lessons/addition.h"

#include <algorithm>
#include <cmath>

namespace numsys::fuzz {

namespace {

using lesson::Row;

// Counted names are control arrays, whose cells are numbered from 1, while the names in the first
// list stand for single controls. The run is played against this list, so a control looked up
// further down, such as Text6 or Shape3, has to be named here.
const ControlNames additionScreen{
    {u"Text1", u"Text3", u"Text5", u"Text6", u"Text7", u"Label3", u"Label14", u"Shape3"},
    {{u"Label7", lesson::integerPlaces},
     {u"Label9", lesson::integerPlaces},
     {u"Label10", lesson::integerPlaces},
     {u"Label11", lesson::fractionPlaces},
     {u"Label12", lesson::fractionPlaces},
     {u"Label13", lesson::fractionPlaces},
     {u"Label8", 3}},
    {},
};

// The box lists are compared with ==, so their order counts as well as their contents.
const std::vector<std::u16string_view> firstDigitBoxes{u"Text1", u"Text5", u"Text3", u"Text6",
                                                       u"Text7"};
// The same five boxes as for the first addend, but with Text5 ahead of Text1; swapping the two
// lists would fail every refused digit.
const std::vector<std::u16string_view> secondDigitBoxes{u"Text5", u"Text1", u"Text3", u"Text6",
                                                        u"Text7"};
constexpr std::u16string_view digitMessage =
    u"Не может быть цифр больших основания или равных ему!";

// An addend as its row takes it: the characters before the first refused one.
struct Addend {
    std::vector<std::u16string> integer;
    std::vector<std::u16string> fraction;
    // Set by a separator even when no fraction character follows it. The sum's point mark depends
    // on this flag, the addend's own mark on the fraction characters.
    bool separator = false;
    std::optional<std::u16string> refusal; // the message, when a character is refused
};

// Splits the text at its first separator and stops at the first character the lesson has to
// refuse. What was read before the refusal is kept, because checkRow still compares the fraction
// cells with it. Letters are not refused here; the base limits the decimal digits alone.
Addend readAddend(std::u16string_view text, double p, Row row)
{
    Addend addend;
    for (const std::u16string &c : codePoints(text)) {
        // The comparison is made with the unrounded base, so base 2.5 takes the digit 2 and
        // refuses 3, while base 8 refuses 8. It comes before the room check, so a digit too large
        // for the base gives the digit message even when the row is already full.
        if (c[0] >= u'0' && c[0] <= u'9' && c[0] - u'0' >= p) {
            addend.refusal = std::u16string(digitMessage);
            break;
        }
        // A further separator changes nothing: "1.2.3" gives the integer part 1 and the fraction
        // 2, 3. Separators take no cell, so they pass even when the integer part is full.
        if (c == u"." || c == u",") {
            addend.separator = true;
            continue;
        }
        auto &part = addend.separator ? addend.fraction : addend.integer;
        const int room = addend.separator ? lesson::fractionPlaces : lesson::integerPlaces;
        // Reached by the first character beyond the cells, which is refused and not stored; a part
        // that exactly fills its cells is accepted.
        if (static_cast<int>(part.size()) == room) {
            addend.refusal = lesson::addendTooLongMessage(row, addend.separator);
            break;
        }
        part.push_back(c);
    }
    return addend;
}

// The cells of an addend's row show its characters, the last integer one in the units place.
void checkRow(const Checks &checks, const PlayedRun &run, Row row, const Addend &addend,
              bool complete)
{
    // Cell 1 is the units place, so the typed order is turned round: for "12", k = 1 expects
    // integer[1], the 2, and k = 2 expects integer[0], the 1.
    for (int k = 1; k <= lesson::integerPlaces; ++k) {
        const std::u16string &text = run[lesson::integerCell(row, k)].text;
        const std::size_t n = addend.integer.size();
        // For a refused addend complete is false and every integer cell must be empty, whatever
        // was read before the refusal. The fraction cells below are compared with the characters
        // read in either case.
        if (complete && static_cast<std::size_t>(k) <= n)
            checks.expect(showsTyped(text, addend.integer[n - k]),
                          "an integer cell does not show the character typed at its place", text);
        else
            checks.expect(text.empty(), "an integer cell shows what was not typed there", text);
    }
    for (int k = 1; k <= lesson::fractionPlaces; ++k) {
        const std::u16string &text = run[lesson::fractionCell(row, k)].text;
        if (static_cast<std::size_t>(k) <= addend.fraction.size())
            checks.expect(showsTyped(text, addend.fraction[k - 1]),
                          "a fraction cell does not show the character typed at its place", text);
        else
            checks.expect(text.empty(), "a fraction cell shows what was not typed there", text);
    }
    // "12." must leave the mark hidden, since it has a separator but no fraction character.
    checks.expect(run[lesson::pointMark(row)].visible == !addend.fraction.empty(),
                  "the point mark does not show exactly when fraction characters were typed");
}

// The addend times p^5, exactly, for a whole base.
__int128 scaledValue(const Addend &addend, int p)
{
    // Horner's scheme over the integer digits and then over all fraction places, missing ones
    // counting as 0. Both addends thus get the same scale and can be added as integers. In base 2,
    // "1.1" becomes 1, then 3, then 48 after four zeros, which is 1.5 * 32.
    __int128 value = 0;
    for (const std::u16string &c : addend.integer)
        value = value * p + digitValueOf(c);
    for (int i = 0; i < lesson::fractionPlaces; ++i)
        value = value * p
                + (static_cast<std::size_t>(i) < addend.fraction.size()
                       ? digitValueOf(addend.fraction[static_cast<std::size_t>(i)])
                       : 0);
    return value;
}

// Adding 55 takes 10 to 65, the code of "A", so the digits above 9 go on as capital letters.
std::u16string sumDigit(int v)
{
    return std::u16string(1, static_cast<char16_t>(v < 10 ? u'0' + v : v + 55));
}

} // namespace

// The checks follow the order in which the lesson must refuse: number and base, first addend,
// second addend, then the sum. Each refusal ends the run, so a later stage can rely on the earlier
// ones having passed.
void runOne(Bytes data)
{
    const auto texts = splitTexts(data, 3);
    const Checks checks({{"first", texts[0]}, {"second", texts[1]}, {"base", texts[2]}});
    const PlayedRun run = play(checks, lesson::runAddition(texts[0], texts[1], texts[2]), additionScreen);

    auto expectRefusal = [&](std::u16string_view message,
                             const std::vector<std::u16string_view> &boxes) {
        checks.expect(run.inputError && run.inputError->text == message
                          && run.inputError->boxesToEmpty == boxes,
                      "the run is not refused with \"" + quote(message) + "\"",
                      run.inputError ? run.inputError->text : u"");
    };
    const double p = leadingNumberValue(texts[2]);
    if (const auto refusal = firstChecks(texts[0], p, u"Text5", u"Такое основания не используется!"))
        return expectRefusal(refusal->message, refusal->boxes);
    // Compared before either addend is read, so a run refused for an addend is held to these rows
    // too.
    checkCorrespondenceRows(checks, p, run[u"Text6"].text, run[u"Text7"].text);

    const Addend first = readAddend(texts[0], p, Row::First);
    // The row is checked before the refusal is, so a refused addend must also leave its cells in
    // the expected state.
    checkRow(checks, run, Row::First, first, !first.refusal);
    if (first.refusal)
        return expectRefusal(*first.refusal, firstDigitBoxes);
    // An empty second addend is refused after the first addend's row has been checked, and with no
    // box to empty.
    if (texts[1].empty())
        return expectRefusal(lesson::enterNumberMessage, {});
    const Addend second = readAddend(texts[1], p, Row::Second);
    checkRow(checks, run, Row::Second, second, !second.refusal);
    if (second.refusal)
        return expectRefusal(*second.refusal, secondDigitBoxes);

    const bool wholeBase = p == std::floor(p);
    // Both addends are valid by now, so the sum's two limits are the only reasons left. Which of
    // them applies is settled further down, and for a whole base alone.
    if (run.inputError) {
        const std::u16string &message = run.inputError->text;
        checks.expect(message == lesson::sumTooLargeMessage || message == lesson::sumTooLongMessage,
                      "the sum is refused with another message", message);
        for (std::u16string_view box : run.inputError->boxesToEmpty)
            checks.expect(box != u"Text1" && box != u"Text3" && box != u"Text5",
                          "the sum's refusal empties a box of valid input", box);
    }
    if (!wholeBase) {
        // The remainders divide rounded operands: only the shape of the sum is checked.
        if (run.inputError)
            return;
        // Cells up to the number of steps must each hold one digit and those above must be empty:
        // with 3 steps, cells 1 to 3 are filled. The digits' values are not compared.
        for (int k = 1; k <= lesson::integerPlaces; ++k) {
            const std::u16string &text = run[lesson::integerCell(Row::Sum, k)].text;
            checks.expect(k > run.steps ? text.empty() : digitTextValue(text).has_value(),
                          "a sum cell is not one digit", text);
        }
        return;
    }

    const int base = static_cast<int>(p);
    __int128 scale = 1;
    for (int i = 0; i < lesson::fractionPlaces; ++i)
        scale *= base;
    // Integer arithmetic leaves no rounding in the expected sum. Dividing by the scale separates
    // the whole part from a rest that is still counted in units of 1/scale.
    const __int128 sum = scaledValue(first, base) + scaledValue(second, base);
    const __int128 whole = sum / scale;
    __int128 rest = sum % scale;
    std::vector<int> integerDigits;
    // Digits come out lowest first, so index k - 1 belongs to cell k: 6 in base 2 gives 0, 1, 1.
    // The empty() test makes a whole part of 0 yield one digit 0 instead of none.
    for (__int128 v = whole; integerDigits.empty() || v > 0; v /= base)
        integerDigits.push_back(static_cast<int>(v % base));
    // The whole part must stay below 2^31, a limit apart from the number of cells: a small base
    // runs out of cells first, a large one can reach this limit with digits to spare.
    const bool tooLarge = whole >= (__int128{1} << 31);
    const bool tooLong = integerDigits.size() > static_cast<std::size_t>(lesson::integerPlaces);
    if (tooLarge || tooLong) {
        checks.expect(run.inputError.has_value(), "a sum beyond the cells is not refused");
        // When both limits are passed, either message is accepted; the check above has already
        // ruled out a third one.
        checks.expect(run.inputError->text == (tooLarge ? lesson::sumTooLargeMessage
                                                        : lesson::sumTooLongMessage)
                          || (tooLarge && tooLong),
                      "the sum is refused for the wrong limit", run.inputError->text);
        return;
    }
    checks.expect(!run.inputError, "a sum within the cells is refused",
                  run.inputError ? run.inputError->text : u"");

    // A digit is taken while the remaining fraction is above 1/10000, tested without division as
    // rest * 10000 > scale. In base 10 the scale is 100000, so a sum of 0.0001 has rest 10, 10 *
    // 10000 is not above 100000, and no digit is produced.
    std::vector<int> fractionDigits;
    while (fractionDigits.size() < static_cast<std::size_t>(lesson::fractionPlaces)
           && rest * 10000 > scale) {
        // Multiplying first lifts the next digit above the scale: rest 50000 of 100000 becomes
        // 500000, which gives the digit 5 and leaves 0.
        rest *= base;
        fractionDigits.push_back(static_cast<int>(rest / scale));
        rest %= scale;
    }
    for (int k = 1; k <= lesson::integerPlaces; ++k) {
        const std::u16string &text = run[lesson::integerCell(Row::Sum, k)].text;
        const std::size_t place = static_cast<std::size_t>(k);
        checks.expect(text == (place <= integerDigits.size()
                                   ? sumDigit(integerDigits[place - 1])
                                   : u""),
                      "a sum cell is not the digit of the exact sum at its place", text);
    }
    // The sum keeps zeros as far as the longer typed fraction reaches. In base 10, 0.5 + 0.5
    // produces no fraction digit, yet the first fraction cell must show "0" and the others stay
    // empty.
    const std::size_t zeros = std::max(first.fraction.size(), second.fraction.size());
    for (int k = 1; k <= lesson::fractionPlaces; ++k) {
        const std::u16string &text = run[lesson::fractionCell(Row::Sum, k)].text;
        const std::size_t place = static_cast<std::size_t>(k);
        checks.expect(text == (place <= fractionDigits.size() ? sumDigit(fractionDigits[place - 1])
                               : place <= zeros              ? u"0"
                                                             : u""),
                      "a fraction cell of the sum is not the digit of the exact sum at its place",
                      text);
    }
    // A sum of 0 still counts one step, as it has one integer digit.
    checks.expect(run.steps == static_cast<int>(integerDigits.size()),
                  "not one step message per integer digit of the sum");
    // Unlike in the addends' rows, a bare separator is enough here: "1." plus "1" must show the
    // sum's mark.
    checks.expect(run[lesson::pointMark(Row::Sum)].visible == (first.separator || second.separator),
                  "the sum's point mark does not show exactly when an addend has a separator");
    checks.expect(run[u"Label14"].visible && run[u"Shape3"].visible,
                  "the plus and the sum line are not shown");
}

} // namespace numsys::fuzz
