#pragma once
// How every screen reads a number from a text and writes one back. Plain C++ on UTF-16
// code units, so that a screen can hand over a QString's characters one to one.
#include <string>
#include <string_view>

namespace numsys {

// The number at the start of the text, blanks, tabs and line feeds anywhere skipped: an
// optional sign, decimal digits with at most one point, an optional exponent (E or e,
// optional sign, digits). A text that does not begin with a number reads 0. A value
// beyond the double range reads as +-infinity, which every caller refuses; never NaN.
double leadingNumberValue(std::u16string_view text);

// The number display format: one blank before a value of 0 or more (and -0), "-" before
// a negative one; the point as separator and no zero before it (" .5"); at most 7 (float)
// or 15 (double) significant digits, trailing zeros dropped, in exponent form
// (" 1.073742E+09", " 1E-05") exactly where printf's %G would use it.
// Non-finite values have no text: the result is empty.
std::u16string displayFormat(float value);
std::u16string displayFormat(double value);

// The plain number format: the same digits without the leading blank, with the given
// separator, keeping the zero before it ("0,6", "1,677722E+07"). Non-finite: empty.
std::u16string plainFormat(float value, char16_t separator);
std::u16string plainFormat(double value, char16_t separator);

} // namespace numsys
