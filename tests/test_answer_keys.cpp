// Every answer key worked out again from its question: the numbers of each task are solved
// here by arithmetic of this test's own, the task is checked against the question's text,
// and the keyed option must be the one option that answers it. Each option is written as its
// question asks (the base asked for, digits of that base) and differs from the other three.
#include <QChar>
#include <algorithm>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "knowledge_tests/test1_content.h"
#include "knowledge_tests/test2_content.h"
#include "knowledge_tests/test3_content.h"
#include "knowledge_tests/test4_content.h"
#include "knowledge_tests/test5_content.h"
#include "tests/utf8.h"

namespace numsys::testing {
namespace {

using Text = std::u16string_view;

// A value together with the base it was written in, so that equal values in different bases can
// still be told apart.
struct Number {
    std::uint64_t value;
    int base;
};

// Values run from 0 to 35, with A as 10 and Z as 35. Lower-case letters give -1, so they are not
// digits here.
int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return -1;
}

// Reads from the left, multiplying by the base at each digit: "A87" in base 16 goes 10, 168, 2695.
// An empty text or a digit not below the base gives nothing. The value has to fit in 64 bits.
std::optional<std::uint64_t> valueIn(Text digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : digits) {
        const int d = digitValue(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * std::uint64_t(base) + std::uint64_t(d);
    }
    return value;
}

// The base a text writes a number in: its subscript, or 10 without one.
std::optional<int> writtenBase(Text written)
{
    const size_t bar = written.find(u'_');
    if (bar == Text::npos)
        return 10;
    const std::optional<std::uint64_t> b = valueIn(written.substr(bar + 1), 10);
    // 36 is the largest base that digitValue() has digits for. A bar with nothing after it gives
    // no value and ends here as well.
    if (!b || *b < 2 || *b > 36)
        return std::nullopt;
    return int(*b);
}

// A number as the texts write it: "A87_16", "567_8", or decimal without a subscript.
// Nothing where a digit is not one of its base.
std::optional<Number> number(Text written)
{
    const std::optional<int> base = writtenBase(written);
    if (!base)
        return std::nullopt;
    // Without a bar, find() returns npos and substr() takes the whole text, so plain decimals need
    // no case of their own.
    const std::optional<std::uint64_t> value = valueIn(written.substr(0, written.find(u'_')), *base);
    if (!value)
        return std::nullopt;
    return Number{*value, *base};
}

// Returns a shorter view of the same characters and copies nothing. Only the plain blank is cut,
// and a text of blanks becomes empty.
Text trimmed(Text t)
{
    while (!t.empty() && t.front() == u' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == u' ')
        t.remove_suffix(1);
    return t;
}

// The parts are views into the text, which must outlive them. At least one part comes back, so
// front() and back() are valid on the result; two separators in a row give an empty part.
std::vector<Text> split(Text t, char16_t at)
{
    std::vector<Text> parts;
    for (size_t start = 0;;) {
        const size_t end = t.find(at, start);
        // For the last part end is npos; the length is then larger than what is left, and substr()
        // stops at the end of the text.
        parts.push_back(trimmed(t.substr(start, end - start)));
        if (end == Text::npos)
            return parts;
        start = end + 1;
    }
}

// A sum of products, the products first.
std::optional<std::uint64_t> evaluated(Text expression)
{
    // Splitting at the plus first and at the dot inside each term gives products their precedence
    // without a parser. One factor that is not a number makes the whole result nothing.
    std::uint64_t sum = 0;
    for (Text term : split(expression, u'+')) {
        std::uint64_t product = 1;
        for (Text factor : split(term, u'•')) {
            const std::optional<Number> n = number(factor);
            if (!n)
                return std::nullopt;
            product *= n->value;
        }
        sum += product;
    }
    return sum;
}

// The width is a minimum: 5 at width 4 gives "0101", while a longer number is not cut. Zero
// produces no digits in the loop and consists of the padding alone.
std::u16string binary(std::uint64_t value, size_t width)
{
    std::u16string bits;
    for (; value; value /= 2)
        bits.insert(bits.begin(), char16_t(u'0' + value % 2));
    if (bits.size() < width)
        bits.insert(0, width - bits.size(), u'0');
    return bits;
}

// The underscore counts as part of a word, so "10" is not found inside "10_2": a number with a
// subscript is another number.
bool wordChar(char16_t c) { return QChar(c).isLetterOrNumber() || c == u'_'; }

// The text names the token on its own: not as part of a longer word or number.
bool mentions(Text text, Text token)
{
    // A hit inside a longer word does not end the search. Looking for "10" in "100, 10" passes
    // over the first hit and accepts the second.
    for (size_t at = text.find(token); at != Text::npos; at = text.find(token, at + 1)) {
        const size_t end = at + token.size();
        if ((at == 0 || !wordChar(text[at - 1])) && (end == text.size() || !wordChar(text[end])))
            return true;
    }
    return false;
}

// A plain search with no regard for word edges, which is what stems and fixed phrases need.
bool contains(Text text, Text part) { return text.find(part) != Text::npos; }

// The text names the base by its word: "в двоичной системе", "в восьмеричном коде".
bool namesBase(Text text, int base)
{
    struct Name {
        int base;
        Text stem;
    };
    // Stems without their endings, so that the inflected forms match. A base that is not listed
    // here gives false, and a task using it would fail its check until its stem is added.
    const Name names[] = {{2, u"двоичн"}, {3, u"троичн"}, {4, u"четверичн"}, {8, u"восьмеричн"},
                          {10, u"десятичн"}, {16, u"шестнадцатеричн"}};
    for (const Name &n : names)
        if (n.base == base)
            return contains(text, n.stem);
    return false;
}

// The codes of a decoding task: "a=100 b=01".
struct Code {
    // Views into text that is kept elsewhere, either the task's own table or the storage given to
    // consecutiveCodes().
    Text letter, bits;
};
// "a=100 b=01" gives a with 100 and b with 01. Entries are parted by exactly one blank, since a
// second one would add an empty entry.
std::vector<Code> codes(Text table)
{
    std::vector<Code> all;
    for (Text entry : split(table, u' ')) {
        const std::vector<Text> parts = split(entry, u'=');
        all.push_back({parts.front(), parts.back()});
    }
    return all;
}

// The letter stands in the text with its code after a dash, blanks either side or none.
bool mentionsCode(Text text, const Code &code)
{
    for (size_t at = text.find(code.letter); at != Text::npos; at = text.find(code.letter, at + 1)) {
        // The letter is the end of a longer word here, so the search goes on to the next place.
        if (at > 0 && wordChar(text[at - 1]))
            continue;
        size_t i = at + code.letter.size();
        while (i < text.size() && text[i] == u' ')
            ++i;
        // Either a hyphen or an en dash will do. Without one the letter is just part of the
        // sentence.
        if (i == text.size() || (text[i] != u'-' && text[i] != u'–'))
            continue;
        ++i;
        while (i < text.size() && text[i] == u' ')
            ++i;
        const size_t end = i + code.bits.size();
        // The code must also end here, or "b – 011" would pass for the code 01.
        if (text.substr(i, code.bits.size()) == code.bits && (end == text.size() || !wordChar(text[end])))
            return true;
    }
    return false;
}

// Joins the codes of the letters in order, so "ab" with a=1 and b=01 gives "101". A letter without
// a code gives nothing, which answers() reports as an option not written as asked.
std::optional<std::u16string> encoded(Text word, const std::vector<Code> &table)
{
    std::u16string bits;
    for (char16_t letter : word) {
        const auto code = std::find_if(table.begin(), table.end(),
                                       [&](const Code &c) { return c.letter == Text(&letter, 1); });
        if (code == table.end())
            return std::nullopt;
        bits += code->bits;
    }
    return bits;
}

// Letters coded one after another from the first code on, in as many digits as it has.
std::vector<Code> consecutiveCodes(const Task &task, std::vector<std::u16string> &storage)
{
    // From "100" on, three letters get 100, 101 and 110. The table holds views into storage, so
    // the caller must keep storage alive and unchanged for as long as the table is used.
    const std::vector<Text> letters = split(task.first, u',');
    const std::uint64_t first = *valueIn(task.second, 2);
    storage.clear();
    for (size_t i = 0; i < letters.size(); ++i)
        storage.push_back(binary(first + i, task.second.size()));
    std::vector<Code> table;
    // A second loop on purpose: storage has to stop growing before views are taken. Short strings
    // keep their characters inside the object, so a reallocation would leave earlier views
    // pointing at freed memory.
    for (size_t i = 0; i < letters.size(); ++i)
        table.push_back({letters[i], storage[i]});
    return table;
}

// Reads two hexadecimal digits each for red, green and blue. Three equal parts give black at 0,
// white at 255 and grey in between, so 808080 is grey. Otherwise only the exact colours in the
// table have a name.
std::optional<Text> colourName(Text code)
{
    const auto r = valueIn(code.substr(0, 2), 16), g = valueIn(code.substr(2, 2), 16),
               b = valueIn(code.substr(4, 2), 16);
    if (code.size() != 6 || !r || !g || !b)
        return std::nullopt;
    if (*r == *g && *g == *b)
        return *r == 0 ? u"черный" : *r == 255 ? u"белый" : u"серый";
    struct Named {
        std::uint64_t r, g, b;
        Text name;
    };
    const Named named[] = {{255, 0, 0, u"красный"}, {0, 255, 0, u"зеленый"}, {0, 0, 255, u"синий"},
                           {255, 255, 0, u"желтый"}};
    for (const Named &n : named)
        if (n.r == *r && n.g == *g && n.b == *b)
            return n.name;
    return std::nullopt;
}

// An option of the colour test: its own number, ")", the word.
std::optional<Text> colourOption(Text option, int k)
{
    // The number printed in the option must be its own position, so the second option has to begin
    // with "2)".
    const std::u16string number = QString::number(k).toStdU16String() + u")";
    if (option.substr(0, number.size()) != number)
        return std::nullopt;
    return trimmed(option.substr(number.size()));
}

// What the question's text must show of its task.
bool taskInText(Text text, const Task &task)
{
    // Guards against a task that was changed without its question, or the other way round: the key
    // is worked out from the task, so it proves something only if the text asks the same thing.
    switch (task.kind) {
    case TaskKind::Convert:
        return mentions(text, task.first) && namesBase(text, task.base);
    case TaskKind::Between:
        return mentions(text, task.first) && mentions(text, task.second) && namesBase(text, task.base)
            && contains(text, u"неравенству a < c < b");
    case TaskKind::CountOnes:
        return mentions(text, task.first) && contains(text, u"единиц в двоичной записи");
    case TaskKind::Evaluate: {
        bool all = true, inBase = true;
        for (Text term : split(task.first, u'+'))
            for (Text factor : split(term, u'•')) {
                // Each factor must stand in the text with its subscript, and inBase stays true
                // only while the factors are written in the base the answer is asked in.
                all = all && mentions(text, factor);
                inBase = inBase && number(factor) && number(factor)->base == task.base;
            }
        // A product has to appear exactly as the task writes it. For a sum the word or a plus sign
        // is enough, since the text may name the addends apart from each other.
        const bool operation = contains(task.first, u"•") ? contains(text, task.first)
                                                          : contains(text, u"сумм") || contains(text, u" + ");
        // "The same system" names no base, so it is accepted only if the factors themselves are in
        // the base asked for.
        const bool base = namesBase(text, task.base) || (inBase && contains(text, u"той же системе"));
        return all && operation && base;
    }
    case TaskKind::Encode: {
        std::vector<std::u16string> storage;
        const std::vector<Code> table = consecutiveCodes(task, storage);
        // Only the first and the last code are looked for, as the codes between them follow by
        // counting.
        return mentions(text, task.first) && mentions(text, table.front().bits)
            && mentions(text, table.back().bits) && mentions(text, task.third)
            && namesBase(text, task.base);
    }
    case TaskKind::Decode: {
        // If the task wants distinct letters, the text has to say so, because that condition can
        // rule out an option.
        bool all = mentions(text, task.second) && (!task.distinct || contains(text, u"разные"));
        for (const Code &c : codes(task.first))
            all = all && mentionsCode(text, c);
        return all;
    }
    case TaskKind::Colour:
        return contains(text, u"=\"#" + std::u16string(task.first) + u"\">");
    case TaskKind::BasesEndingIn:
    case TaskKind::BaseWriting:
        return mentions(text, task.first) && mentions(text, task.second) && contains(text, u"основани");
    case TaskKind::NumbersEndingIn:
        return mentions(text, task.first) && mentions(text, task.second) && namesBase(text, task.base);
    }
    return false;
}

// Whether option k of the question answers its task; nothing where the option is not written
// as the question asks.
std::optional<bool> answers(const ChoiceQuestion &q, int k)
{
    const Task &t = q.task;
    // Options are numbered from 1, as the keys are, while the array starts at 0.
    const Text option = q.options[size_t(k - 1)];
    // Words are dealt with before numbers, since the options of these two kinds would fail the
    // reading as a number further down.
    if (t.kind == TaskKind::Decode) {
        const std::optional<std::u16string> bits = encoded(option, codes(t.first));
        if (!bits)
            return std::nullopt;
        // The set drops repeated letters, so the sizes agree only if the letters of the option are
        // all different.
        const std::set<char16_t> letters(option.begin(), option.end());
        return *bits == t.second && (!t.distinct || letters.size() == option.size());
    }
    if (t.kind == TaskKind::Colour) {
        const std::optional<Text> word = colourOption(option, k);
        if (!word || word->empty())
            return std::nullopt;
        return *word == *colourName(t.first);
    }

    // A number, in the base asked for. A digit its base lacks makes a number that answers
    // nothing: "84613_8" is offered as such a trap.
    if (writtenBase(option) != t.base)
        return std::nullopt;
    // The subscript has been accepted by now, so a failure here comes from the digits. That makes
    // the option wrong and not badly written.
    const std::optional<Number> n = number(option);
    if (!n)
        return false;
    const std::uint64_t v = n->value;
    switch (t.kind) {
    case TaskKind::Convert:
        return v == number(t.first)->value;
    case TaskKind::Between:
        // Strict on both sides: an option equal to either bound does not answer.
        return number(t.first)->value < v && v < number(t.second)->value;
    case TaskKind::CountOnes: {
        std::uint64_t ones = 0;
        // Counts on the value, so the base the number was written in does not matter: 7 gives
        // three ones, and so does 111_2.
        for (std::uint64_t m = number(t.first)->value; m; m /= 2)
            ones += m % 2;
        return v == ones;
    }
    case TaskKind::Evaluate:
        return v == *evaluated(t.first);
    case TaskKind::Encode: {
        std::vector<std::u16string> storage;
        // The word is turned into bits and the bits are read as one binary number. Comparing
        // values lets the option be in another base and makes leading zeros irrelevant.
        return v == *valueIn(*encoded(t.third, consecutiveCodes(t, storage)), 2);
    }
    // The remaining kinds have typed answers and no options to judge.
    default:
        return std::nullopt;
    }
}

// A question's lines as one text, a line break between two.
std::u16string textOf(const QuestionLines &lines)
{
    // Empty lines are dropped. The break counts as a word edge for mentions(), but a phrase that
    // contains() looks for must stand within one line.
    std::u16string text;
    for (Text line : lines)
        if (!line.empty())
            text += (text.empty() ? u"" : u"\n") + std::u16string(line);
    return text;
}

// The span only refers to the questions and copies none. The name is for the trace of a failure.
struct ChoiceTest {
    const char *name;
    std::span<const ChoiceQuestion> questions;
};

TEST(AnswerKeys, EachKeyIsTheOneOptionThatAnswersItsQuestion)
{
    // Test 4 is not in the list because its answers are typed; it has its own check further down.
    const ChoiceTest tests[] = {
        {"Тест N1", test1::kQuestions},
        {"Тест N2", test2::kQuestions},
        {"Тест N3", test3::kQuestions},
        {"Тест N5", test5::kQuestions},
    };
    for (const ChoiceTest &test : tests) {
        for (size_t i = 0; i < test.questions.size(); ++i) {
            const ChoiceQuestion &q = test.questions[i];
            SCOPED_TRACE(::testing::Message() << test.name << ", question " << i + 1);
            const std::u16string text = textOf(q.lines);
            EXPECT_TRUE(taskInText(text, q.task)) << "the task is not the question's: " << utf8(text);
            std::vector<int> right;
            std::set<std::u16string> written;
            for (int k = 1; k <= kOptions; ++k) {
                const std::optional<bool> a = answers(q, k);
                EXPECT_TRUE(a.has_value()) << "option " << k << " \"" << utf8(q.options[size_t(k - 1)])
                                           << "\" is not written as the question asks";
                if (a.value_or(false))
                    right.push_back(k);
                // Numbers are compared by value, so "1010_2" and "10" would count as the same
                // option. Options that are not numbers are compared as written.
                const std::optional<Number> n = number(q.options[size_t(k - 1)]);
                written.insert(n ? QString::number(n->value).toStdU16String()
                                 : std::u16string(q.options[size_t(k - 1)]));
            }
            // Comparing the whole list catches a wrong key, a question without a right option and
            // a second right option in one go.
            EXPECT_EQ(right, std::vector<int>{q.key}) << "the options that answer the question";
            EXPECT_EQ(written.size(), size_t(kOptions)) << "two options say the same";
        }
    }
}

std::u16string joined(const std::vector<std::uint64_t> &numbers)
{
    std::u16string text;
    for (std::uint64_t n : numbers) {
        if (!text.empty())
            text += u", ";
        text += QString::number(n).toStdU16String();
    }
    return text;
}

// The expected answer of a typed question, as it must be typed: ascending, comma and blank.
std::u16string solved(const Task &t)
{
    const std::uint64_t n = *valueIn(t.first, 10);
    std::vector<std::uint64_t> found;
    switch (t.kind) {
    case TaskKind::BasesEndingIn: {
        const std::uint64_t digit = *valueIn(t.second, 10);
        // The last digit of n in base b is n % b. For 23 ending in 2 the base must divide 21 and
        // be above 2, which leaves 3, 7 and 21.
        for (std::uint64_t b = 2; b <= n; ++b)
            if (n % b == digit)
                found.push_back(b);
        break;
    }
    case TaskKind::BaseWriting:
        // Tries each base up to n. A base too small for one of the digits gives no value, which
        // does not equal n, so it drops out by itself.
        for (int b = 2; std::uint64_t(b) <= n; ++b)
            if (valueIn(t.second, b) == n)
                found.push_back(std::uint64_t(b));
        break;
    case TaskKind::NumbersEndingIn: {
        // A number ends in these digits if its remainder by the base to the power of their count
        // equals their value. "12" in base 3 is 5 and the modulus is 9, so up to 20 the answers
        // are 5 and 14. Zeros in front of the ending count towards the power.
        const std::uint64_t ending = *valueIn(t.second, t.base);
        std::uint64_t modulus = 1;
        for (size_t i = 0; i < t.second.size(); ++i)
            modulus *= std::uint64_t(t.base);
        // Both 0 and n itself belong to the range.
        for (std::uint64_t m = 0; m <= n; ++m)
            if (m % modulus == ending)
                found.push_back(m);
        break;
    }
    default:
        break;
    }
    return joined(found);
}

TEST(AnswerKeys, EachExpectedAnswerIsWhatItsQuestionAsksFor)
{
    for (size_t i = 0; i < test4::kQuestions.size(); ++i) {
        const TypedQuestion &q = test4::kQuestions[i];
        SCOPED_TRACE(::testing::Message() << "Тест N4, question " << i + 1);
        const std::u16string text = textOf(q.lines);
        EXPECT_TRUE(taskInText(text, q.task)) << "the task is not the question's: " << utf8(text);
        // Compared as text, so the order and the separators of the expected answer matter as much
        // as the numbers.
        EXPECT_EQ(utf8(q.expected), utf8(solved(q.task)));
    }
}

// The solver itself, on tasks whose answers are known: a solver that agreed with anything
// would prove nothing.
TEST(AnswerKeys, TheSolverTellsRightFromWrong)
{
    // The four options bring out the possible verdicts: right, wrong, written in another base, and
    // a digit its base lacks.
    const ChoiceQuestion conversion{{u"Как представлено число 10 в двоичной системе счисления?"},
                                    {u"1010_2", u"1011_2", u"12_8", u"2_2"}, 1, convert(u"10", 2)};
    EXPECT_EQ(answers(conversion, 1), true);
    EXPECT_EQ(answers(conversion, 2), false);
    EXPECT_EQ(answers(conversion, 3), std::nullopt) << "written in another base";
    EXPECT_EQ(answers(conversion, 4), false) << "a digit its base lacks: no number of that base";
    // Three near misses that must be refused: another number, another base, and the number as the
    // beginning of a longer one.
    EXPECT_FALSE(taskInText(u"Как представлено число 11 в двоичной системе?", conversion.task));
    EXPECT_FALSE(taskInText(u"Как представлено число 10 в восьмеричной системе?", conversion.task));
    EXPECT_FALSE(taskInText(u"Как представлено число 100 в двоичной системе?", conversion.task));

    // 16 + 8 * 2 is 32; working from left to right would give 48.
    EXPECT_EQ(evaluated(u"10_16 + 10_8 • 10_2"), 32u) << "the product first";
    const std::vector<Code> table = codes(u"a=1 b=01");
    EXPECT_EQ(encoded(u"ab", table), u"101");
    EXPECT_TRUE(mentionsCode(u"коды: a - 1, b– 01", table[1]));
    EXPECT_FALSE(mentionsCode(u"коды: a - 1, b– 011", table[1]));
    EXPECT_EQ(colourName(u"808080"), Text(u"серый"));
    EXPECT_EQ(colourName(u"FF00FF"), std::nullopt);
    EXPECT_EQ(solved(basesEndingIn(u"23", u"2")), u"3, 7, 21") << "the worked example's answer";
    EXPECT_EQ(solved(numbersEndingIn(u"20", 3, u"12")), u"5, 14");
    EXPECT_EQ(solved(baseWriting(u"9", u"100")), u"3");
}

} // namespace
} // namespace numsys::testing
