// The number rules that the lesson screens share, with each screen's variant.
#include "app/number_format.h"
#include "lessons/lesson_rules.h"
#include "tests/decimal_text.h"
#include "tests/utf8.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace numsys;
using namespace numsys::lesson;

using numsys::testing::decimal;
using numsys::testing::utf8;

namespace {

using Boxes = std::vector<std::string>;

// This wording and the next differ by one blank. The tests compare whole texts, and the addition
// lesson expects the spaced one while the two conversion lessons expect this one, so the two
// constants cannot be merged.
const std::u16string fused = u"Такое основания неиспользуется!";
const std::u16string spaced = u"Такое основания не используется!";
// Expected from the base-to-decimal and binary lessons. The addition lesson refuses the same
// digits with the longer text below.
const std::u16string above = u"Не может быть цифр больших основания!";
const std::u16string aboveOrEqual = u"Не может быть цифр больших основания или равных ему!";

// ---- lesson input checks

struct InputCase {
    // Selects the screen's variant, which decides the wording, the boxes to empty and whether the
    // base is checked at all.
    Entry entry;
    std::u16string number;
    double p;
    std::u16string message; // empty: the checks pass
    Boxes emptied;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// struct. Without it a failing case would be listed as raw bytes.
void PrintTo(const InputCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.number) << "\" with p " << c.p;
}

class InputChecks : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputChecks, StopAtTheFirstFailure)
{
    const InputCase &c = GetParam();
    const CheckResult result = checkInput(variant(c.entry), c.number, c.p);
    // An empty expected message doubles as the expected success, so a case cannot ask for a
    // failure without a text.
    EXPECT_EQ(result.ok, c.message.empty());
    EXPECT_EQ(utf8(result.message), utf8(c.message));
    EXPECT_EQ(utf8(result.boxesToEmpty), c.emptied);
}

// The accepted bases run from 2 to 32 with both ends included, and fractions between them count:
// 1.99 fails, 2 and 2.5 pass, 32 passes, 32.5 fails. A single blank is not an empty number and
// passes here; the digit check is a separate pass with its own cases below.
INSTANTIATE_TEST_SUITE_P(
    Screens, InputChecks,
    ::testing::Values(
        // an empty number comes first and empties nothing, whatever the base
        InputCase{Entry::BaseToDecimal, u"", 40, u"Введите число!", {}},
        InputCase{Entry::BaseToDecimal, u" ", 16, u"", {}},
        InputCase{Entry::BaseToDecimal, u"1", 0, u"Такого основания не может быть!", {"Text5"}},
        InputCase{Entry::BaseToDecimal, u"1", 1.99, u"Такого основания не может быть!", {"Text5"}},
        InputCase{Entry::BaseToDecimal, u"1", 2, u"", {}},
        InputCase{Entry::BaseToDecimal, u"1", 2.5, u"", {}},
        InputCase{Entry::BaseToDecimal, u"1", 32, u"", {}},
        InputCase{Entry::BaseToDecimal, u"1", 32.5, fused, {"Text5"}},
        InputCase{Entry::BaseToDecimal, u"1", std::numeric_limits<double>::infinity(), fused, {"Text5"}},
        InputCase{Entry::DecimalToBase, u"", 40, u"Введите число!", {}},
        InputCase{Entry::DecimalToBase, u"5", 1, u"Такого основания не может быть!", {"Text4"}},
        InputCase{Entry::DecimalToBase, u"5", 33, fused, {"Text4"}},
        InputCase{Entry::AdditionFirstAddend, u"1", 33, spaced, {"Text5"}},
        InputCase{Entry::AdditionFirstAddend, u"1", -1, u"Такого основания не может быть!",
                  {"Text5"}},
        // the second addend and the binary lesson check no base
        InputCase{Entry::AdditionSecondAddend, u"", 8, u"Введите число!", {}},
        InputCase{Entry::AdditionSecondAddend, u"1", 40, u"", {}},
        InputCase{Entry::BinaryGroupsOctal, u"", 2, u"Введите число!", {}},
        InputCase{Entry::BinaryGroupsHexadecimal, u"1", 0, u"", {}}));

// ---- digit check and number splitting

struct SplitCase {
    Entry entry;
    std::u16string text;
    double p;
    std::u16string integerPart;
    std::u16string fractionPart;
    bool separator;
    std::u16string message; // empty: the pass succeeds
    Boxes emptied;
    // Index of the refused character, counted in whole characters and not in 16-bit units. It is
    // compared only when the check fails, so the passing cases just carry 0.
    std::size_t refusedAt;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.text) << "\" with p " << c.p;
}

class Splitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, OnePassOverTheText)
{
    const SplitCase &c = GetParam();
    // Splitting and digit checking happen in the same call, so the result carries both the parts
    // and the verdict.
    const SplitResult result = splitNumber(variant(c.entry), c.text, c.p);
    // The parts are compared for refused texts too: they must hold what was read before the
    // refused character. For "0.12" in base 2 that is "0" and "1", with the separator already
    // seen.
    EXPECT_EQ(utf8(result.number.integerPart), utf8(c.integerPart));
    EXPECT_EQ(utf8(result.number.fractionPart), utf8(c.fractionPart));
    EXPECT_EQ(result.number.separator, c.separator);
    EXPECT_EQ(result.check.ok, c.message.empty());
    EXPECT_EQ(utf8(result.check.message), utf8(c.message));
    EXPECT_EQ(utf8(result.check.boxesToEmpty), c.emptied);
    if (!result.check.ok) {
        EXPECT_EQ(result.refusedAt, c.refusedAt);
    }
}

// The names are compared element by element, so their order is part of the expectation. The two
// addends of the addition lesson, for example, list the same five boxes in different orders.
const Boxes baseToDecimalBoxes{"Text5", "Text3", "Text6", "Text7"};

// The first point or comma switches to the fraction and later ones are dropped, so "1.2.3" gives
// "1" and "23". A decimal digit is compared with p itself, not with p rounded: in base 2.5 the
// digit 2 passes and 3 is refused. The pass stops at the first refusal, which is why "9-" in base
// 8 complains about the 9 and not about the minus.
INSTANTIATE_TEST_SUITE_P(
    Screens, Splitting,
    ::testing::Values(
        SplitCase{Entry::BaseToDecimal, u"1A.8", 16, u"1A", u"8", true, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"1.2.3", 10, u"1", u"23", true, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"1,2.3", 10, u"1", u"23", true, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"12.", 10, u"12", u"", true, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u".5", 10, u"", u"5", true, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"89", 10, u"89", u"", false, u"", {}, 0},
        // letters pass whatever their value; decimal digits of p or more fail
        SplitCase{Entry::BaseToDecimal, u"1Z", 2, u"1Z", u"", false, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"102", 2, u"10", u"", false, above, baseToDecimalBoxes, 2},
        SplitCase{Entry::BaseToDecimal, u"0.12", 2, u"0", u"1", true, above, baseToDecimalBoxes, 3},
        SplitCase{Entry::BaseToDecimal, u"21", 2.5, u"21", u"", false, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"3", 2.5, u"", u"", false, above, baseToDecimalBoxes, 0},
        SplitCase{Entry::BaseToDecimal, u"9", 10, u"9", u"", false, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"8", 8, u"", u"", false, above, baseToDecimalBoxes, 0},
        // the first lesson cannot write a sign or a blank: refused where it stands
        SplitCase{Entry::BaseToDecimal, u"-5", 10, u"", u"", false,
                  u"Недопустимый символ \"-\" в числе!", baseToDecimalBoxes, 0},
        SplitCase{Entry::BaseToDecimal, u"1 2", 10, u"1", u"", false,
                  u"Недопустимый символ (пробел) в числе!", baseToDecimalBoxes, 1},
        SplitCase{Entry::BaseToDecimal, u"1-9", 8, u"1", u"", false,
                  u"Недопустимый символ \"-\" в числе!", baseToDecimalBoxes, 1},
        SplitCase{Entry::BaseToDecimal, u"9-", 8, u"", u"", false, above, baseToDecimalBoxes, 0},
        SplitCase{Entry::BaseToDecimal, u"яЁ?:", 2, u"яЁ?:", u"", false, u"", {}, 0},
        // a character beyond 16 bits is one character: it passes as "?" would, and the
        // place of a refusal counts characters
        SplitCase{Entry::BaseToDecimal, u"1\U0001F600.\U0001F600", 2, u"1\U0001F600", u"\U0001F600",
                  true, u"", {}, 0},
        SplitCase{Entry::BaseToDecimal, u"\U0001F600\U0001F600-5", 10, u"\U0001F600\U0001F600", u"",
                  false, u"Недопустимый символ \"-\" в числе!", baseToDecimalBoxes, 2},
        SplitCase{Entry::BaseToDecimal, u"\U0001F600\U0001F6009", 8, u"\U0001F600\U0001F600", u"",
                  false, above, baseToDecimalBoxes, 2},
        // the decimal-to-base-p lesson takes every character
        SplitCase{Entry::DecimalToBase, u"-5", 2, u"-5", u"", false, u"", {}, 0},
        SplitCase{Entry::DecimalToBase, u"99", 2, u"99", u"", false, u"", {}, 0},
        SplitCase{Entry::DecimalToBase, u"12\r\n", 10, u"12\r\n", u"", false, u"", {}, 0},
        SplitCase{Entry::DecimalToBase, u"0.Z", 2, u"0", u"Z", true, u"", {}, 0},
        // the addition lesson: a sign takes a place; what was read before a failure stays
        SplitCase{Entry::AdditionFirstAddend, u"-5", 10, u"-5", u"", false, u"", {}, 0},
        SplitCase{Entry::AdditionFirstAddend, u"0.19", 8, u"0", u"1", true, aboveOrEqual,
                  {"Text1", "Text5", "Text3", "Text6", "Text7"}, 3},
        SplitCase{Entry::AdditionSecondAddend, u"9", 8, u"", u"", false, aboveOrEqual,
                  {"Text5", "Text1", "Text3", "Text6", "Text7"}, 0},
        // the binary lesson, p = 2
        SplitCase{Entry::BinaryGroupsOctal, u"1011.01", 2, u"1011", u"01", true, u"", {}, 0},
        SplitCase{Entry::BinaryGroupsOctal, u"12", 2, u"1", u"", false, above, {"Text3"}, 1},
        SplitCase{Entry::BinaryGroupsHexadecimal, u"1.2", 2, u"1", u"", true, above, {"Text2"}, 2},
        SplitCase{Entry::BinaryGroupsOctal, u"1.a1", 2, u"1", u"a1", true, u"", {}, 0}));

// Visible characters are quoted as they are. Blanks, tabs, line breaks and the quotation mark
// itself would be unreadable between quotes, so they are named in words, and another control
// character is given by its decimal code.
TEST(RefusedCharacter, NamesTheCharacter)
{
    EXPECT_EQ(utf8(refusedCharacterMessage(u'+')), "Недопустимый символ \"+\" в числе!");
    EXPECT_EQ(utf8(refusedCharacterMessage(u' ')), "Недопустимый символ (пробел) в числе!");
    EXPECT_EQ(utf8(refusedCharacterMessage(u'\t')), "Недопустимый символ (табуляция) в числе!");
    EXPECT_EQ(utf8(refusedCharacterMessage(u'\r')),
              "Недопустимый символ (перевод строки) в числе!");
    EXPECT_EQ(utf8(refusedCharacterMessage(u'"')), "Недопустимый символ (кавычка) в числе!");
    EXPECT_EQ(utf8(refusedCharacterMessage(u'\x01')), "Недопустимый символ (код 1) в числе!");
}

// ---- digit values and character codes

struct ValueCase {
    char16_t c;
    // Worth the character's Windows-1251 code less 55, or for '0' to '9' the digit itself; codes
    // below that of '0' count 0.
    std::int16_t value;
};

class DigitValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DigitValues, OfOneCharacter)
{
    // The cast makes the stream print the code as a hexadecimal number; a char16_t cannot be
    // written to a narrow stream in C++20.
    EXPECT_EQ(digitValue(GetParam().c), GetParam().value)
        << "character U+" << std::hex << static_cast<int>(GetParam().c);
}

// Worked through: 'A' is 65 - 55 = 10, 'a' is 97 - 55 = 42, ':' is 58 - 55 = 3 and 'я' is 255 - 55
// = 200. A character outside the code page takes the value of '?', 63 - 55 = 8, and so does half
// of a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Characters, DigitValues,
    ::testing::Values(ValueCase{u'0', 0}, ValueCase{u'8', 8}, ValueCase{u'9', 9},
                      ValueCase{u'A', 10}, ValueCase{u'F', 15}, ValueCase{u'V', 31},
                      ValueCase{u'Z', 35}, ValueCase{u'a', 42}, ValueCase{u'f', 47},
                      ValueCase{u':', 3}, ValueCase{u'?', 8}, ValueCase{u' ', 0},
                      ValueCase{u'-', 0}, ValueCase{u'+', 0}, ValueCase{u'.', 0},
                      ValueCase{u'\r', 0}, ValueCase{u'\n', 0},
                      // Windows-1251 codes: А 0xC0, я 0xFF, Ё 0xA8, ё 0xB8, € 0x88, NBSP 0xA0
                      ValueCase{u'А', 137}, ValueCase{u'я', 200}, ValueCase{u'Ё', 113},
                      ValueCase{u'ё', 129}, ValueCase{u'€', 81}, ValueCase{u'\u00A0', 105},
                      // no place in the code page: read as "?"
                      ValueCase{u'é', 8}, ValueCase{u'中', 8}, ValueCase{u'\u0098', 8},
                      ValueCase{u'\xD83D', 8}));

// Going from code to character and back must return the same code, which also proves that no two
// codes share a character.
TEST(CharacterCodes, CodePageRoundTrips)
{
    int characters = 0;
    for (int code = 0; code <= 0xFF; ++code) {
        const auto c = characterOfCode(code);
        if (!c)
            continue;
        // Counted because the loop skips codes without a character: a table with more gaps would
        // otherwise pass unnoticed.
        ++characters;
        EXPECT_EQ(characterCode(*c), code) << "code " << code;
    }
    EXPECT_EQ(characters, 255); // all but 0x98
    EXPECT_FALSE(characterOfCode(0x98));
    // Codes outside 0 to 255 give no character instead of wrapping round to a valid one.
    EXPECT_FALSE(characterOfCode(256));
    EXPECT_FALSE(characterOfCode(-1));
    EXPECT_EQ(characterOfCode(0xC0), u'А');
    EXPECT_EQ(characterOfCode(0xFF), u'я');
    EXPECT_EQ(characterOfCode(0xA8), u'Ё');
    EXPECT_EQ(characterOfCode(0xB8), u'ё');
}

TEST(Characters, APairOfHalvesIsOneCharacterShownAsTheCodePageHasIt)
{
    // Some literals are written in two pieces, as in "\xD83D" u"1", because a hexadecimal escape
    // takes every hexadecimal digit after it and would swallow the 1.
    const struct {
        std::u16string text;
        std::u32string characters;
        std::string cells; // what each character shows in its cell
    } cases[] = {
        {u"1\U0001F600", U"1\U0001F600", "1?"},
        {u"\uFEFF5", U"\uFEFF5", "?5"},
        {u"e\u0301", U"e\u0301", "e?"},
        {u"\u0401\u0451\u00A0", U"\u0401\u0451\u00A0", "\u0401\u0451\u00A0"},
        {u"\u0098\u00E9", U"\u0098\u00E9", "??"},
        // a half without its partner stands alone
        {u"\xD83D" u"1", U"\xD83D" U"1", "?1"},
        {u"1\xDE00\xD83D", U"1\xDE00\xD83D", "1??"},
        {u"\xDE00\xD83D", U"\xDE00\xD83D", "??"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cells);
        // A high half followed by a low half joins into one character: "1" and an emoji are three
        // 16-bit units but two characters. Halves in the reverse order do not join and stay two
        // characters.
        EXPECT_EQ(characters(c.text), c.characters);
        // Cells are collected one character at a time, so the joined text has one sign per
        // character, with "?" for each one the code page lacks.
        std::u16string cells;
        for (char32_t character : characters(c.text))
            cells += cellText(character);
        EXPECT_EQ(utf8(cells), c.cells);
        // what a cell shows is what its value counts
        for (char32_t character : characters(c.text))
            EXPECT_EQ(digitValue(character), digitValue(cellText(character)[0]));
    }
}

// ---- digit text

struct TextCase {
    std::int16_t v;
    // The base decides between letter and number only for values of 10 or more.
    double p;
    std::u16string text;
};

class DigitTexts : public ::testing::TestWithParam<TextCase> {};

// Compares the text of a digit value: a blank and the number, or a single letter without a blank.
TEST_P(DigitTexts, LetterOrNumber)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(utf8(digitText(c.v, c.p)), utf8(c.text)) << c.v << " in base " << c.p;
}

// Above base 10 a value v from 10 up becomes the character with code v + 55: 10 gives 65, "A", and
// 73 gives 128, "Ђ". The value 97 lands on 152, which is 0x98, and 201 lands on 256, so both fall
// back to the number. In base 10 or 2 the values 10 and 12 stay numbers, while base 10.5 already
// writes "A".
INSTANTIATE_TEST_SUITE_P(
    Values, DigitTexts,
    ::testing::Values(TextCase{0, 2, u" 0"}, TextCase{9, 16, u" 9"}, TextCase{10, 16, u"A"},
                      TextCase{15, 16, u"F"}, TextCase{31, 32, u"V"},
                      TextCase{10, 10.5, u"A"}, TextCase{10, 10, u" 10"},
                      TextCase{7, 2, u" 7"}, TextCase{12, 2, u" 12"},
                      // codes past "Z" go on through the code page, to я (255)
                      TextCase{73, 32, u"Ђ"}, TextCase{200, 32, u"я"},
                      // code 0x98 and codes past 255 have no character
                      TextCase{97, 32, u" 97"}, TextCase{201, 32, u" 201"},
                      TextCase{711, 32, u" 711"}));

// ---- correspondence rows

std::u16string blanks(std::u16string text)
{
    // The expected rows are written with a visible dot for each blank, so that their widths can be
    // counted in the source. Only the expected texts pass through here; the produced rows are
    // compared as they are.
    for (char16_t &c : text)
        if (c == u'·')
            c = u' ';
    return text;
}

struct RowsCase {
    double p;
    std::u16string symbols;
    std::u16string values;
};

class CorrespondenceRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(CorrespondenceRows, ForEveryDigitOfTheBase)
{
    const RowsCase &c = GetParam();
    std::u16string symbols;
    std::u16string values;
    // Both strings start empty, so the appended text is the whole row.
    appendCorrespondenceRows(c.p, symbols, values);
    EXPECT_EQ(utf8(symbols), utf8(blanks(c.symbols))) << "base " << c.p;
    EXPECT_EQ(utf8(values), utf8(blanks(c.values))) << "base " << c.p;
}

// Entries cover the digits below the whole part of the base: 2.5 gives 0 and 1, 10.5 gives 0 to 9.
// Digits below 10 take three characters in both rows; from 10 on a symbol takes five and a value
// four. Base 12 therefore gives 30 + 2 * 5 = 40 symbol characters and 30 + 2 * 4 = 38 value
// characters.
INSTANTIATE_TEST_SUITE_P(
    Bases, CorrespondenceRows,
    ::testing::Values(
        RowsCase{2, u"·0··1·", u"·0··1·"}, RowsCase{2.5, u"·0··1·", u"·0··1·"},
        RowsCase{10.5, u"·0··1··2··3··4··5··6··7··8··9·", u"·0··1··2··3··4··5··6··7··8··9·"},
        RowsCase{12, u"·0··1··2··3··4··5··6··7··8··9··A····B···",
                 u"·0··1··2··3··4··5··6··7··8··9··10··11·"},
        RowsCase{16, u"·0··1··2··3··4··5··6··7··8··9··A····B····C····D····E····F···",
                 u"·0··1··2··3··4··5··6··7··8··9··10··11··12··13··14··15·"}));

TEST(CorrespondenceRowsAppend, KeepWhatTheBoxesHeldAndReachV)
{
    // The strings start with different letters, so a call that clears its arguments or swaps them
    // is noticed.
    std::u16string symbols = u"x";
    std::u16string values = u"y";
    appendCorrespondenceRows(32, symbols, values);
    EXPECT_EQ(utf8(symbols.substr(0, 3)), "x 0");
    EXPECT_EQ(utf8(values.substr(0, 3)), "y 0");
    // Base 32 ends with the digit 31, shown as V, and the blanks after the last entry are part of
    // the row.
    EXPECT_TRUE(symbols.ends_with(u" U    V   "));
    EXPECT_TRUE(values.ends_with(u" 30  31 "));
}

// ---- base-p expansion

struct ExpansionCase {
    std::int64_t whole;
    // Kept as text because a double cannot hold a value such as 0.1 exactly, and the cases near
    // the 0.0001 limit depend on the exact value.
    std::string fraction;
    double p;
    std::vector<std::int16_t> integerDigits; // units first
    // In reading order, the digit next to the point first, unlike the integer digits.
    std::vector<std::int16_t> fractionDigits;
};

void PrintTo(const ExpansionCase &c, std::ostream *os)
{
    *os << c.whole << " + " << c.fraction << " in base " << c.p;
}

class Expansions : public ::testing::TestWithParam<ExpansionCase> {};

// Runs each case through both overloads of expand(), one with a Decimal and one with the same
// value as a Rational, and expects the same digits from both.
TEST_P(Expansions, SameDigitsForADecimalAndAFraction)
{
    const ExpansionCase &c = GetParam();
    const Decimal fraction = decimal(c.fraction);
    const auto asDecimal = expand(c.whole, fraction, c.p);
    const auto asFraction = expand(c.whole, fraction.toRational(), c.p);
    // A refused expansion comes back empty, so the test has to stop here before the results are
    // dereferenced.
    ASSERT_TRUE(asDecimal);
    ASSERT_TRUE(asFraction);
    EXPECT_EQ(asDecimal->integerDigits(), c.integerDigits);
    EXPECT_EQ(asDecimal->fractionDigits(), c.fractionDigits);
    EXPECT_EQ(asFraction->integerDigits(), c.integerDigits);
    EXPECT_EQ(asFraction->fractionDigits(), c.fractionDigits);
}

using D = std::vector<std::int16_t>;

// Integer digits come from repeated division: 26 in base 16 leaves 10, and the quotient 1, being
// below the base, is the last digit. Fraction digits come from repeated multiplication, for at
// most five rows: 0.1 in base 2 gives 0.2, 0.4, 0.8, 1.6 and 1.2, so 0, 0, 0, 1, 1. In base 2.7,
// 27 / 2.7 has to come out as 10, not 9, or the later digits change. D(11, 1) with round brackets
// means eleven ones.
INSTANTIATE_TEST_SUITE_P(
    Values, Expansions,
    ::testing::Values(ExpansionCase{26, "0", 16, D{10, 1}, D{}},
                      ExpansionCase{12, "0", 2, D{0, 0, 1, 1}, D{}},
                      ExpansionCase{0, "0", 2, D{0}, D{}}, ExpansionCase{1, "0", 2, D{1}, D{}},
                      ExpansionCase{0, "0.625", 2, D{0}, D{1, 0, 1}},
                      ExpansionCase{0, "0.1", 2, D{0}, D{0, 0, 0, 1, 1}},
                      ExpansionCase{0, "0.5", 2, D{0}, D{1}},
                      ExpansionCase{0, "0.75", 16, D{0}, D{12}},
                      // a fractional base: the remainder divides by 2, the quotient by 2.5
                      ExpansionCase{3, "0", 2.5, D{1, 1}, D{}},
                      ExpansionCase{2047, "0", 2, D(11, 1), D{}},
                      ExpansionCase{255, "0", 16, D{15, 15}, D{}},
                      ExpansionCase{31, "0", 32, D{31}, D{}},
                      ExpansionCase{32, "0", 32, D{0, 1}, D{}},
                      // a fraction sum of 1 or more is multiplied itself first
                      ExpansionCase{3, "3.5", 2, D{1, 1}, D{7}},
                      // sums of the addition lesson: 12.34 + 5.6 in base 8, 11 + 1 in
                      // base 2.5, 0.9 + 0.9 and 0.7 + 0 in base 10
                      ExpansionCase{16, "0.1875", 8, D{0, 2}, D{1, 4}},
                      ExpansionCase{4, "0.5", 2.5, D{0, 1}, D{1, 0, 1, 1, 1}},
                      ExpansionCase{1, "0.8", 10, D{1}, D{8}},
                      ExpansionCase{0, "0.7", 10, D{0}, D{7}},
                      // what is left stops the rows only once it is 0.0001 or less
                      ExpansionCase{0, "0.0001", 10, D{0}, D{}},
                      ExpansionCase{0, "0.00010000000000000000001", 10, D{0}, D{0, 0, 0, 1}},
                      ExpansionCase{0, "0.10001", 10, D{0}, D{1}},
                      ExpansionCase{0, "0.9999", 10, D{0}, D{9, 9, 9, 9}},
                      // the quotients divide by 2.7, the remainders by 3
                      ExpansionCase{27, "0", 2.7, D{0, 1, 0, 1}, D{}}));

TEST(Expansion, FractionsWithoutADecimalForm)
{
    // 0.1 + 0.1 in base 3 is 2/3; 1/3 + 1/3 + ... in base 3 ends after one digit.
    const auto twoThirds = expand(0, Rational(2, 3), 3);
    ASSERT_TRUE(twoThirds);
    // 2/3 times 3 is exactly 2, which leaves nothing. A value cut off slightly below 2/3 would
    // give the digit 1 and go on.
    EXPECT_EQ(twoThirds->fractionDigits(), D{2});
    const auto seventh = expand(0, Rational(1, 7), 7);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->fractionDigits(), D{1});
    // 10/27 is 0.1 in base 2.7
    const auto base27Tenths = expand(0, Rational(10, 27), 2.7);
    ASSERT_TRUE(base27Tenths);
    EXPECT_EQ(base27Tenths->fractionDigits(), D{1});
    // 1/3 in base 10 runs the five rows: no digit is a 2 from a value just below a third.
    const auto third = expand(0, Rational(1, 3), 10);
    ASSERT_TRUE(third);
    // Five threes: 1/3 times 10 leaves 1/3 again, so only the limit on rows ends the work.
    EXPECT_EQ(third->fractionDigits(), D(5, 3));
    // The fifth row still starts from exactly 1/3, so no rounding has built up over the rows.
    EXPECT_EQ(third->multiplications.back().fraction, Rational(1, 3));
}

TEST(Expansion, RowsForTheStepTables)
{
    const auto e = expand(12, Decimal(), 2);
    ASSERT_TRUE(e);
    std::vector<std::int64_t> dividends;
    for (const auto &row : e->divisions)
        dividends.push_back(row.dividend);
    // The last row is the first dividend below the base, here 1; there is no row for a quotient of
    // 0.
    EXPECT_EQ(dividends, (std::vector<std::int64_t>{12, 6, 3, 1}));

    // The plain texts of the cells of 0.1 in base 2, with a comma.
    const auto f = expand(0, decimal("0.1"), 2);
    ASSERT_TRUE(f);
    std::vector<std::string> fractions;
    std::vector<std::string> products;
    for (const auto &row : f->multiplications) {
        fractions.push_back(utf8(plainFormat(row.fraction, u',')));
        products.push_back(utf8(plainFormat(row.product, u',')));
    }
    // Each fraction is the product of the row before less its whole part: 1.6 gives the digit 1
    // and leaves 0.6 for the fifth row.
    EXPECT_EQ(fractions, (std::vector<std::string>{"0,1", "0,2", "0,4", "0,8", "0,6"}));
    EXPECT_EQ(products, (std::vector<std::string>{"0,2", "0,4", "0,8", "1,6", "1,2"}));

    // The value is 3.5, and its whole part is not split off before the first multiplication: 3.5 *
    // 2 = 7 is taken as the single digit 7 and leaves nothing.
    const auto g = expand(0, Rational(7, 2), 2);
    ASSERT_TRUE(g);
    // Asserted, not just expected, because the lines below index the first row.
    ASSERT_EQ(g->multiplications.size(), 1u);
    EXPECT_EQ(g->multiplications[0].fraction, Rational(7, 2));
    EXPECT_EQ(g->multiplications[0].product, Rational(7));
    EXPECT_EQ(g->multiplications[0].digit, 7);
}

TEST(Expansion, QuotientsAreExact)
{
    // 1073742080 / 3 = 357914026.67, which a 4-byte float holds as 357914016.
    const auto e = expand(1073742080, Decimal(), 3);
    ASSERT_TRUE(e);
    // Row 0 holds the number itself, so row 1 holds the first quotient.
    EXPECT_EQ(e->divisions.at(1).dividend, 357914026);
    // 16777217 has no 4-byte float: it is divided as it is.
    const auto f = expand(16777217, Decimal(), 10);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->divisions.at(0).dividend, 16777217);
    // Units first, so the digits of 16777217 appear in reverse.
    EXPECT_EQ(f->integerDigits(), (D{7, 1, 2, 7, 7, 7, 6, 1}));
    // 10 / 2.5 is 4, and 4 / 2.5 is 1.6 taken as 1
    const auto g = expand(10, Decimal(), 2.5);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->divisions.at(1).dividend, 4);
    EXPECT_EQ(g->divisions.at(2).dividend, 1);
}

TEST(Expansion, RemainderDividesByTheBaseRoundedHalfToEven)
{
    struct Case {
        std::int64_t whole;
        double p;
        D digits;
    };
    // 2.5 rounds to 2 and 3.5 to 4; 2.6 rounds to 3
    const Case cases[] = {{5, 2.5, D{1, 2}}, {7, 3.5, D{3, 2}}, {7, 2.6, D{1, 2}}};
    // For 5 in base 2.5 the remainder is 5 mod 2 = 1, the quotient is 5 / 2.5 = 2, and 2 is below
    // 2.5 and so the last digit. Rounding 2.5 up to 3 would give 5 mod 3 = 2 instead.
    for (const Case &c : cases) {
        const auto e = expand(c.whole, Decimal(), c.p);
        ASSERT_TRUE(e) << c.p;
        EXPECT_EQ(e->integerDigits(), c.digits) << c.whole << " in base " << c.p;
    }
}

TEST(Expansion, RefusesWhatTheRemainderCannotTake)
{
    // 2147483648 is one more than a signed 32-bit integer holds; the largest accepted whole part
    // is tested further down.
    EXPECT_FALSE(expand(2147483648, Decimal(), 2));
    EXPECT_FALSE(expand(std::numeric_limits<std::int64_t>::max(), Decimal(), 32));
    EXPECT_FALSE(expand(-1, Decimal(), 10));
    // The sign of the fraction is checked on its own, even beside a positive whole part.
    EXPECT_FALSE(expand(1, Rational(-1, 2), 10));
    EXPECT_FALSE(expand(1, Decimal(), 1.99));
    EXPECT_FALSE(expand(1, Decimal(), 32.5));
    EXPECT_FALSE(expand(1, Decimal(), std::numeric_limits<double>::infinity()));
    // NaN compares false with everything, so a range check that only looks for p < 2 or p > 32
    // would let it through.
    EXPECT_FALSE(expand(1, Decimal(), std::numeric_limits<double>::quiet_NaN()));
    // Fraction digits are 16-bit values with a maximum of 32767. A sum of 1 or more is multiplied
    // whole, so its first digit can pass that limit.
    EXPECT_FALSE(expand(0, decimal("1024.5"), 32)); // a fraction digit of 32784
    EXPECT_TRUE(expand(0, decimal("1000.5"), 32));  // 32016 still fits
    const auto largest = expand(2147483647, Rational(1, 2), 2);
    ASSERT_TRUE(largest);
    // 2147483647 is 2^31 - 1, hence 31 ones.
    EXPECT_EQ(largest->integerDigits(), D(31, 1));
    const auto belowLargest = expand(2147483520, Decimal(), 2);
    ASSERT_TRUE(belowLargest);
    // 2147483520 is 2^31 - 128: units first, seven zeros and then 24 ones.
    D digits(7, 0);
    digits.insert(digits.end(), 24, 1);
    EXPECT_EQ(belowLargest->integerDigits(), digits);
}

} // namespace
