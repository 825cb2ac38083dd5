/*
 * Turns raw input bytes into typed texts, plays a lesson's actions onto a model of its screen, and
 * reads the shown texts back into numbers to compare. Decoding and splitting come first; the texts
 * then go both to the lesson and into a Checks object, which play uses while it folds the actions
 * into a PlayedRun. A failed check leaves by exception, so code after an expect may rely on its
 * condition. The texts kept in Checks also decide whether odd output, such as U+FFFD or "nan",
 * came from the learner.
 */
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"
#include "lessons/lesson_rules.h"

#include <algorithm>
#include <cmath>

namespace numsys::fuzz {

namespace {

// Written by decodeUtf8 for malformed bytes and looked for again by Checks::shown, so both must
// use the same character.
constexpr char16_t replacement = 0xFFFD;

bool isHigh(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLow(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A code point above 0xFFFF becomes a surrogate pair. U+1F600 less 0x10000 is 0xF600: its upper
// ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
void appendCodePoint(std::u16string &out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

void appendHex(std::string &out, unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[value % 16]);
        value /= 16;
    } while (value);
    out += "\\u{" + hex + "}";
}

// Three bytes are enough here: quote passes single UTF-16 units and sends surrogates, paired or
// alone, to appendHex instead.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Folds A to Z and leaves other letters alone, so a search ignores case only when both sides have
// passed through here.
std::u16string lowerAscii(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t &c : out)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

} // namespace

std::u16string decodeUtf8(Bytes bytes)
{
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        std::uint8_t low = 0x80; // the range of the second byte
        std::uint8_t high = 0xBF;
        // The lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no branch, so length stays 0 and the
        // byte becomes one U+FFFD.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            // The narrowed second byte refuses overlong forms: E0 80 80 would otherwise decode to
            // NUL. The limits for F0 and F4 likewise keep four-byte results within 0x10000 to
            // 0x10FFFF.
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED) // no surrogates
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        }
        // The lead byte is consumed before the others are tested, so each pass moves forward. A
        // byte that breaks a sequence is not consumed and is read again as a lead: E2 82 41 gives
        // one U+FFFD and then "A".
        ++i;
        bool whole = length > 0;
        for (int k = 1; whole && k < length; ++k) {
            const std::uint8_t lo = k == 1 ? low : 0x80;
            const std::uint8_t hi = k == 1 ? high : 0xBF;
            if (i >= bytes.size() || bytes[i] < lo || bytes[i] > hi) {
                whole = false;
                break;
            }
            cp = (cp << 6) | (bytes[i] & 0x3F);
            ++i;
        }
        if (whole)
            appendCodePoint(out, cp);
        else
            out += replacement;
    }
    return out;
}

std::vector<std::u16string> splitTexts(Bytes bytes, std::size_t count)
{
    std::vector<std::u16string> texts;
    std::size_t start = 0;
    // Cutting stops once count - 1 texts are stored, which leaves later NULs in the last one. With
    // count 2, the bytes a, NUL, b, NUL, c give "a" and "b", NUL, "c".
    for (std::size_t i = 0; texts.size() + 1 < count && i < bytes.size(); ++i)
        if (bytes[i] == 0) {
            texts.push_back(decodeUtf8(bytes.subspan(start, i - start)));
            start = i + 1;
        }
    texts.push_back(decodeUtf8(bytes.subspan(std::min(start, bytes.size()))));
    // Pads with empty texts when the input held too few NULs, so callers may index up to count - 1
    // without a test.
    texts.resize(count);
    return texts;
}

std::string quote(std::u16string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isHigh(c) && i + 1 < text.size() && isLow(text[i + 1])) {
            // Undoes the split in appendCodePoint: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
            // 0x200, which is 0x1F600.
            appendHex(out, 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (c < 0x20 || c == 0x7F || c == 0xFEFF || c == replacement || isHigh(c)
                   || isLow(c)) {
            appendHex(out, c);
        } else if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            appendUtf8(out, c);
        }
    }
    return out + "\"";
}

std::vector<std::u16string> codePoints(std::u16string_view text)
{
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
            out.emplace_back(text.substr(i, 2));
            ++i;
        } else {
            out.emplace_back(1, text[i]);
        }
    }
    return out;
}

bool inCodePage(std::u16string_view codePoint)
{
    // The lookup's "?" also stands for a character the page lacks, so a real "?" has to be
    // recognised before the lookup. A surrogate pair has two units and is never in the page.
    return codePoint.size() == 1
           && (codePoint[0] == u'?' || lesson::characterCode(codePoint[0]) != u'?');
}

int codeOf(std::u16string_view codePoint)
{
    return codePoint.size() == 1 ? lesson::characterCode(codePoint[0]) : u'?';
}

int digitValueOf(std::u16string_view codePoint)
{
    // "A" has code 65 and gives 10. A character the page lacks is read as "?", code 63, and so
    // gives 8, not 0; one below "0", such as "-", gives 0.
    const int code = codeOf(codePoint);
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    return code > u'9' ? code - 55 : 0;
}

bool showsTyped(std::u16string_view cell, std::u16string_view typed)
{
    return cell == typed || (cell == u"?" && !inCodePage(typed));
}

Checks::Checks(std::vector<std::pair<std::string, std::u16string>> inputs)
    : inputs_(std::move(inputs))
{
}

void Checks::expect(bool ok, std::string_view what) const
{
    if (!ok)
        fail(what);
}

void Checks::expect(bool ok, std::string_view what, std::u16string_view shown) const
{
    if (!ok)
        fail(std::string(what) + ": " + quote(shown));
}

void Checks::fail(std::string_view what) const
{
    // Throwing ends the run at its first failed check, and the message carries the inputs needed
    // to repeat it.
    throw Failure(std::string(what) + "\n  with " + describe());
}

std::string Checks::describe() const
{
    std::string out;
    for (const auto &[name, text] : inputs_) {
        if (!out.empty())
            out += ", ";
        out += name + " " + quote(text);
    }
    return out;
}

bool Checks::typed(std::u16string_view needle) const
{
    const std::u16string lower = lowerAscii(needle);
    // Each input is searched on its own, so a word that only appears when two inputs are joined
    // does not count as typed.
    for (const auto &input : inputs_)
        if (lowerAscii(input.second).find(lower) != std::u16string::npos)
            return true;
    return false;
}

void Checks::shown(std::u16string_view text, std::string_view where, bool digits) const
{
    const std::string place(where);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A complete pair is stepped over as one character; any surrogate that reaches the check
        // below has no partner.
        if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
            ++i;
            continue;
        }
        expect(!isHigh(text[i]) && !isLow(text[i]), place + " shows half a character", text);
    }
    // U+FFFD can be legitimate, because decodeUtf8 puts it into the input for malformed bytes and
    // a lesson may echo that text.
    expect(text.find(replacement) == std::u16string_view::npos || typed(u"\uFFFD"),
           place + " shows a replacement character that was not typed", text);
    if (digits)
        return;
    const std::u16string lower = lowerAscii(text);
    for (std::u16string_view word : {u"inf", u"nan"})
        expect(lower.find(word) == std::u16string::npos || typed(word),
               place + " shows \"inf\" or \"nan\" that was not typed", text);
}

std::optional<double> readBack(std::u16string_view text, char16_t separator)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && text[i] == u'-')
        ++i;
    // Digits on both sides of the separator count together, so "5," and ",5" pass with a comma
    // separator while a lone "," does not.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == separator) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < text.size() && text[i] == u'E') {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    // Leftover characters refuse the text. With a comma as separator, "1.5" stops at the point and
    // is no number, which catches a cell written with the wrong separator.
    if (i != text.size())
        return std::nullopt;
    // The value is read from a copy with the separator turned into a point, once the form of the
    // whole text has been accepted.
    std::u16string pointed(text);
    for (char16_t &c : pointed)
        if (c == separator)
            c = u'.';
    const double value = leadingNumberValue(pointed);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> digitTextValue(std::u16string_view text, char16_t separator)
{
    if (const auto value = readBack(text, separator)) {
        // The size limit keeps the cast to int within range, and a value with a fraction is no
        // digit.
        if (*value != std::floor(*value) || std::fabs(*value) > 1e6)
            return std::nullopt;
        return static_cast<int>(*value);
    }
    // Reached when the text is not a number: "A", code 65, gives 10.
    if (text.size() == 1 && lesson::characterCode(text[0]) > u'9')
        return lesson::characterCode(text[0]) - 55;
    return std::nullopt;
}

std::optional<Refusal> firstChecks(std::u16string_view number, double p,
                                   std::u16string_view baseBox, std::u16string_view aboveMessage)
{
    // The order matters: an empty number with base 1 gets the number message and empties no box,
    // though the base is wrong too.
    if (number.empty())
        return Refusal{std::u16string(lesson::enterNumberMessage), {}};
    if (p < 2.0)
        return Refusal{std::u16string(lesson::baseBelowTwoMessage), {baseBox}};
    if (p > 32.0)
        return Refusal{std::u16string(aboveMessage), {baseBox}};
    return std::nullopt;
}

void checkCorrespondenceRows(const Checks &checks, double p, std::u16string_view symbols,
                             std::u16string_view values)
{
    auto tokens = [](std::u16string_view row) {
        std::vector<std::u16string> out;
        std::u16string token;
        for (char16_t c : row) {
            // Runs of blanks make no empty tokens, so the spacing of a row does not affect the
            // count.
            if (c == u' ') {
                if (!token.empty())
                    out.push_back(token);
                token.clear();
            } else {
                token += c;
            }
        }
        if (!token.empty())
            out.push_back(token);
        return out;
    };
    // Finds the largest whole number not above p - 1: base 16 gives 15, and base 2.5 gives 1,
    // since 2 is above 1.5. It counts up one at a time, so p should already have passed
    // firstChecks, which refuses anything above 32.
    int last = 0;
    while (last + 1 <= p - 1.0)
        ++last;
    const auto valueTokens = tokens(values);
    const auto symbolTokens = tokens(symbols);
    // Equal sizes are established here, before the loop below indexes both lists up to last.
    checks.expect(valueTokens.size() == static_cast<std::size_t>(last) + 1
                      && symbolTokens.size() == valueTokens.size(),
                  "the correspondence rows do not hold 0 to the last digit of the base",
                  std::u16string(symbols) + u" / " + std::u16string(values));
    for (int n = 0; n <= last; ++n) {
        const auto value = readBack(valueTokens[static_cast<std::size_t>(n)], u'.');
        checks.expect(value && *value == n, "a value of the correspondence rows is wrong",
                      values);
        const std::u16string &symbol = symbolTokens[static_cast<std::size_t>(n)];
        const bool letter = n > 9 && p > 10.0;
        // The one-character test is needed because digitTextValue also accepts numbers: without it
        // "10" would pass as the symbol for 10 in place of "A".
        checks.expect(letter ? symbol.size() == 1 && digitTextValue(symbol) == n
                             : readBack(symbol, u'.') == static_cast<double>(n),
                      "a symbol of the correspondence rows is wrong", symbols);
    }
}

bool ControlNames::has(std::u16string_view name) const
{
    for (std::u16string_view one : single)
        if (name == one)
            return true;
    for (const auto &[array, last] : arrays) {
        // The character right after the array's name must be "(", so "Label12(3)" is not taken for
        // an element of "Label1". The three extra characters are the two brackets and at least one
        // digit.
        if (!name.starts_with(array) || name.size() < array.size() + 3
            || name[array.size()] != u'(' || name.back() != u')')
            continue;
        const std::u16string_view index = name.substr(array.size() + 1,
                                                      name.size() - array.size() - 2);
        int k = 0;
        for (char16_t c : index) {
            // The bound on k stops a long run of digits before it can overflow an int.
            if (c < u'0' || c > u'9' || k > 1000)
                return false;
            k = k * 10 + (c - u'0');
        }
        // A leading zero is refused, so "Label1(05)" is not a second name for "Label1(5)".
        return index[0] != u'0' && k >= 1 && k <= last;
    }
    return false;
}

const PlayedControl &PlayedRun::operator[](std::u16string_view name) const
{
    // A control the run never touched reads as empty, hidden and unwritten. The object is static
    // because a reference to it is returned, and the const map gains no entry.
    static const PlayedControl untouched;
    const auto it = controls.find(std::u16string(name));
    return it == controls.end() ? untouched : it->second;
}

PlayedRun play(const Checks &checks, const lesson::ScreenActions &actions,
               const ControlNames &names)
{
    using Kind = lesson::ScreenAction::Kind;
    PlayedRun run;
    for (const lesson::ScreenAction &action : actions) {
        // Tested at the start of each action, so anything that follows an input error fails, a
        // second error included.
        checks.expect(!run.inputError, "the run goes on after its input error message",
                      run.inputError ? run.inputError->text : u"");
        if (action.kind == Kind::Step || action.kind == Kind::InputError) {
            checks.shown(action.text, "a message");
            checks.shown(action.title, "a message title");
            checks.expect(!action.text.empty(), "a message without a text");
            if (action.kind == Kind::Step)
                ++run.steps;
            else
                run.inputError = action;
            continue;
        }
        checks.expect(names.has(action.control), "the run names a control its screen lacks",
                      action.control);
        // The first mention creates the control, empty and hidden. Text from before the run is not
        // modelled, so an Append with no Write before it starts from nothing.
        PlayedControl &control = run.controls[action.control];
        const std::string where = "control " + quote(action.control);
        switch (action.kind) {
        case Kind::Show:
        case Kind::Hide:
            control.visible = action.kind == Kind::Show;
            break;
        case Kind::Write:
            control.text = action.text;
            control.written = true;
            break;
        case Kind::Append:
            control.text += action.text;
            control.written = true;
            break;
        default:
            break;
        }
        // The whole text so far is checked after each action, not just the new piece, so "i"
        // followed by an appended "nf" is caught. Rows of digits are spared the word test, as
        // letter digits may spell such a word.
        checks.shown(control.text, where,
                     std::find(names.digitRows.begin(), names.digitRows.end(), action.control)
                         != names.digitRows.end());
    }
    if (run.inputError)
        for (std::u16string_view box : run.inputError->boxesToEmpty)
            checks.expect(names.has(box), "the input error empties a box its screen lacks", box);
    return run;
}

std::u16string widen(std::string_view ascii)
{
    // Each char is converted on its own, with no decoding, so text outside ASCII would come out
    // wrong.
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace numsys::fuzz
