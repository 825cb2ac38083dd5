#pragma once
// The number rules that every lesson screen shares: the input checks, the digit check
// with number splitting, digit values and digit texts, the correspondence rows and the
// base-p expansion, and how messages and control names write whole numbers. What differs
// between the screens is data (Variant), not code.
#include "lessons/exact.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numsys::lesson {

inline constexpr std::u16string_view enterNumberMessage = u"Введите число!";
inline constexpr std::u16string_view baseBelowTwoMessage = u"Такого основания не может быть!";

// Where a screen reads a number; each has its own texts and boxes.
enum class Entry {
    BaseToDecimal,
    DecimalToBase,
    AdditionFirstAddend,
    AdditionSecondAddend,
    BinaryGroupsOctal,
    BinaryGroupsHexadecimal,
};

struct Variant {
    std::u16string_view numberBox;
    bool baseChecks;                      // base below 2 and above 32
    std::u16string_view baseBox;          // emptied by a failing base check
    std::u16string_view baseAboveMessage; // the base-above-32 text
    bool digitCheck;
    std::u16string_view digitMessage;
    std::span<const std::u16string_view> digitFailureBoxes; // emptied in this order
    // Refuses, like a failing digit check, a character up to "9" that is neither a digit
    // nor a separator ("-", a blank...): a screen that cannot write such a character.
    bool refusesOtherCharacters;
};

const Variant &variant(Entry entry);

// The outcome of a check: go on, or the input error message and the boxes that are
// emptied after it, in order.
struct CheckResult {
    bool ok = true;
    std::u16string message;
    std::vector<std::u16string_view> boxesToEmpty;
};

// A failing check: its message, then these boxes emptied in order. A limit of a lesson
// that is refused like a failing digit check passes the variant's digitFailureBoxes.
CheckResult refusal(std::u16string message, std::span<const std::u16string_view> boxes = {});

// The checks before splitting, in their order: empty number text (exactly ""), then, on
// the screens with base checks, p < 2 and p > 32.
CheckResult checkInput(const Variant &rules, std::u16string_view numberText, double p);

// The parts hold characters, so a character beyond 16 bits is one digit like any other.
struct SplitNumber {
    std::u32string integerPart;
    std::u32string fractionPart;
    bool separator = false; // a "." or "," was met; every one of them is dropped
};

struct SplitResult {
    CheckResult check;         // a failing digit (or character) check
    SplitNumber number;        // on failure: what was read before the refused character
    std::size_t refusedAt = 0; // on failure, how many characters stand before the refused one
};

// The digit check and number splitting in one pass over the text, character by character.
SplitResult splitNumber(const Variant &rules, std::u32string_view characters, double p);
SplitResult splitNumber(const Variant &rules, std::u16string_view text, double p);

// The message that refuses a character of the number that cannot be written.
std::u16string refusedCharacterMessage(char32_t c);

// How a message names one character: in quotes as typed, or in words or by its code where
// it would not show.
std::u16string characterName(char32_t c);

// The characters of a text: a pair of UTF-16 halves is one character, a half without its
// partner stands alone (and, like every character the code page lacks, reads as "?").
std::u32string characters(std::u16string_view text);

// A character's code in the Windows-1251 code page; 63 ("?") for a character that the
// code page lacks, the usual stand-in when a text is converted to a single-byte code page.
int characterCode(char32_t c);
// The character of a Windows-1251 code (0 to 255); none for other codes.
std::optional<char16_t> characterOfCode(int code);
// A character as a cell shows it: the character of its code, so "?" where the code page
// lacks it. What the cell shows is what its digit value counts.
std::u16string cellText(char32_t c);

// "0".."9" are 0..9; a code above that of "9" is the code minus 55; anything else is 0.
std::int16_t digitValue(char32_t c);

// The character written for a digit value of 10 or more: the one with code v + 55 ("A" for
// 10); none where the code page has no character of that code.
std::optional<char16_t> digitLetter(int v);

// The character with code v + 55 when v > 9 and p > 10, else v in the display format.
// A code beyond the code page has no character: such a v is written as a number.
std::u16string digitText(std::int16_t v, double p);

// A whole number in decimal digits, as messages and control names write it.
std::u16string decimalText(std::int64_t n);

// An element of a control array: "Label1" and 3 make "Label1(3)".
std::u16string cellName(std::u16string_view array, int element);

// Appends the symbols row and the values row for n = 0 up to p - 1 (p from 2 to 32).
void appendCorrespondenceRows(double p, std::u16string &symbols, std::u16string &values);

// The remainder works on 32-bit integers: a whole value must stay below this.
inline constexpr std::int64_t wholeValueLimit = 2147483648;
inline constexpr int maxFractionDigits = 5;

// The base as the lessons compute with it: the shortest decimal of p, so a base typed with
// at most 15 significant digits is exactly what was typed (2.5 is 5/2, 2.7 is 27/10).
Rational exactBase(double p);

struct DivisionRow {
    std::int64_t dividend;
    std::int16_t remainder; // the last row: the leading digit, its dividend below p
};

template <typename Fraction>
struct MultiplicationRow {
    Fraction fraction; // the fraction that this row multiplies by p
    Fraction product;
    std::int16_t digit; // the whole part of the product
};

template <typename Fraction>
struct Expansion {
    std::vector<DivisionRow> divisions; // one per integer digit, units first
    std::vector<MultiplicationRow<Fraction>> multiplications; // one per fraction digit, at most 5

    std::vector<std::int16_t> integerDigits() const;  // units first
    std::vector<std::int16_t> fractionDigits() const; // first after the point first
};

// The base-p expansion of a whole value and a fraction (0 or more), worked out exactly with
// the base of exactBase: each quotient is the whole part of the exact one, the remainder
// divides by p rounded to a whole number (a half to the even one). The decimal-to-base-p
// lesson expands decimals, the addition lesson any fraction. None when the whole value is
// 2^31 or more or negative, the fraction negative, p outside 2..32, or a fraction digit
// beyond 16 bits.
std::optional<Expansion<Decimal>> expand(std::int64_t whole, const Decimal &fraction, double p);
std::optional<Expansion<Rational>> expand(std::int64_t whole, const Rational &fraction, double p);

} // namespace numsys::lesson
