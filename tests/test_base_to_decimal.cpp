// Whole runs of the base-p-to-decimal lesson's ok label, from the two typed texts.
#include "lessons/base_to_decimal.h"
#include "tests/utf8.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace numsys::lesson;

using numsys::testing::utf8;

namespace {

// "·" stands for one blank in the expected texts.
std::string blanks(std::u16string_view text)
{
    // The view can't be written to, so the replacement works on a copy. Both the dot and the blank
    // are one UTF-16 unit, so the length and the count of blanks stay as typed in the table.
    std::u16string out(text);
    std::replace(out.begin(), out.end(), u'·', u' ');
    return utf8(out);
}

// An empty list gives an empty list, so a case with {} as background demands that the run shows no
// background lines at all.
std::vector<std::string> blanks(const std::vector<std::u16string> &texts)
{
    std::vector<std::string> out;
    for (const auto &text : texts)
        out.push_back(blanks(text));
    return out;
}

using Boxes = std::vector<std::string>;
// Compared as a list, so the order counts as well as the names. It is expected where a run fails
// after its base was accepted: a digit, a character, or a value too large.
const Boxes digitBoxes{"Text5", "Text3", "Text6", "Text7"};

// One worked run: number and base go in exactly as typed, while the other three fields are written
// with dots and pass through blanks() before the comparison.
struct RunCase {
    std::u16string number;
    std::u16string base;
    std::u16string expansion;
    // The sum shown once for each digit after the point: "101.01" has two such digits, hence two
    // lines of 5, and "1A" has none.
    std::vector<std::u16string> background;
    // Numbers here have at most seven significant digits and no zero before the point, so a third
    // is .3333333.
    std::u16string result;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RunCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RunCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.number) << "\" in base \"" << utf8(c.base) << '"';
}

class WorkedRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(WorkedRuns, ShowExpansionBackgroundAndResult)
{
    const RunCase &c = GetParam();
    const BaseToDecimalRun run = runBaseToDecimal(c.number, c.base);
    // Stops here on a refusal, because a refused run leaves its outputs empty and the comparisons
    // below would only add noise.
    ASSERT_TRUE(run.failure.ok) << utf8(run.failure.message);
    EXPECT_EQ(utf8(run.expansionLine), blanks(c.expansion));
    EXPECT_EQ(utf8(run.backgroundLines), blanks(c.background));
    EXPECT_EQ(utf8(run.resultBox), blanks(c.result));
}

// For "1A,8C" in base 16 the sum is 16 + 10 + 8/16 + 12/256 = 26.546875, shown as 26.54688; comma
// and point both split the number. A small "f" counts 47, not 15, so "ff" gives 47*16 + 47 = 799.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedRuns,
    ::testing::Values(
        RunCase{u"1A", u"16", u"·1*·16+·10*·1", {}, u"=·26"},
        RunCase{u"1A.8", u"16", u"·1*·16+·10*·1+·8*(1/·16)", {u"·26"}, u"=·26.5"},
        RunCase{u"1A,8C", u"16", u"·1*·16+·10*·1+·8*(1/·16)+·12*(1/·256)", {u"·26", u"·26"},
                u"=·26.54688"},
        RunCase{u"101.01", u"2", u"·1*·4+·0*·2+·1*·1+·0*(1/·2)+·1*(1/·4)", {u"·5", u"·5"},
                u"=·5.25"},
        RunCase{u".5", u"10", u"+·5*(1/·10)", {u"·0"}, u"=·.5"},
        RunCase{u"12.", u"10", u"·1*·10+·2*·1+", {}, u"=·12"},
        RunCase{u"89", u"10", u"·8*·10+·9*·1", {}, u"=·89"},
        RunCase{u"ff", u"16", u"·47*·16+·47*·1", {}, u"=·799"},
        RunCase{u"0.1", u"3", u"·0*·1+·1*(1/·3)", {u"·0"}, u"=·.3333333"},
        RunCase{u"21", u"2.5", u"·2*·2.5+·1*·1", {}, u"=·6"}));

// Limits of reading and printing. "VVVVVV" is 32^6 - 1 = 1073741823, which needs the exponent form
// at seven digits, though its powers are written out in full. "1Z" in base 2 passes with Z worth
// 35, and "16abc" is read as 16.
INSTANTIATE_TEST_SUITE_P(
    Edges, WorkedRuns,
    ::testing::Values(
        RunCase{u"1Z", u"2", u"·1*·2+·35*·1", {}, u"=·37"},
        RunCase{u"VVVVVV", u"32",
                u"·31*·33554432+·31*·1048576+·31*·32768+·31*·1024+·31*·32+·31*·1", {},
                u"=·1.073742E+09"},
        RunCase{u"10000000", u"10",
                u"·1*·10000000+·0*·1000000+·0*·100000+·0*·10000+·0*·1000+·0*·100+·0*·10+·0*·1",
                {}, u"=·1E+07"},
        RunCase{u"1.1", u"2.5", u"·1*·1+·1*(1/·2.5)", {u"·1"}, u"=·1.4"},
        RunCase{u"0.A", u"16", u"·0*·1+·10*(1/·16)", {u"·0"}, u"=·.625"},
        RunCase{u"я", u"32", u"·200*·1", {}, u"=·200"},
        RunCase{u"1A", u"16abc", u"·1*·16+·10*·1", {}, u"=·26"},
        RunCase{u"00", u"2", u"·0*·2+·0*·1", {}, u"=·0"}));

// A character beyond 16 bits is one digit, worth what "?" is worth (8), as the code page
// lacks it.
INSTANTIATE_TEST_SUITE_P(
    Characters, WorkedRuns,
    ::testing::Values(
        RunCase{u"1\U0001F600", u"16", u"·1*·16+·8*·1", {}, u"=·24"},
        RunCase{u"\U0001F600.\U0001F600", u"10", u"·8*·1+·8*(1/·10)", {u"·8"}, u"=·8.8"},
        RunCase{u"\U0001F600\U0001F600\U0001F600", u"32", u"·8*·1024+·8*·32+·8*·1", {},
                u"=·8456"}));

// The second call has no number and is refused, yet must report the same boxes, so the emptying
// can't depend on the input being good.
TEST(BaseToDecimal, EveryRunEmptiesTheFourOutputsFirst)
{
    const Boxes first{"Text7", "Text6", "Text8", "Text2"};
    EXPECT_EQ(utf8(runBaseToDecimal(u"1A", u"16").emptiedAtStart), first);
    EXPECT_EQ(utf8(runBaseToDecimal(u"", u"16").emptiedAtStart), first);
}

TEST(BaseToDecimal, CorrespondenceRowsOfTheBase)
{
    const BaseToDecimalRun run = runBaseToDecimal(u"1A", u"16");
    // The blanks are part of the expectation: a letter is followed by four, or three at the end of
    // the row, while a two-digit value is followed by two, or one at the end.
    EXPECT_EQ(blanks(run.symbolsRow),
              blanks(u"·0··1··2··3··4··5··6··7··8··9··A····B····C····D····E····F···"));
    EXPECT_EQ(blanks(run.valuesRow),
              blanks(u"·0··1··2··3··4··5··6··7··8··9··10··11··12··13··14··15·"));
}

TEST(BaseToDecimal, LargestValuesThatStillFit)
{
    // 32^25 = 2^125 is a float; 32^26 is beyond the float range.
    const BaseToDecimalRun run = runBaseToDecimal(u"1" + std::u16string(25, u'0'), u"32");
    ASSERT_TRUE(run.failure.ok);
    // 2^125 is about 4.2535296E+37; seven digits make it 4.253530, and the last zero is dropped.
    EXPECT_EQ(utf8(run.resultBox), "= 4.25353E+37");
    // 32^204 = 2^1020 is still a double power in the expansion line.
    const BaseToDecimalRun longFraction =
        runBaseToDecimal(u"1." + std::u16string(204, u'0'), u"32");
    ASSERT_TRUE(longFraction.failure.ok);
    EXPECT_EQ(utf8(longFraction.resultBox), "= 1");
    EXPECT_EQ(longFraction.backgroundLines.size(), 204u);
    // The line has 205 terms, so only its end is compared. The power is printed with fifteen
    // digits, although the digit 0 makes the term worth nothing.
    EXPECT_TRUE(longFraction.expansionLine.ends_with(u"+ 0*(1/ 1.12355820928895E+307)"));
}

struct FailureCase {
    std::u16string number;
    std::u16string base;
    std::u16string message;
    // Grows with how far the run came: nothing for a missing number, Text5 for a bad base,
    // digitBoxes once the base is accepted.
    Boxes emptied;
    std::u16string symbols; // what the rows show while the message is open
    std::u16string values;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << '"' << utf8(c.number) << "\" in base \"" << utf8(c.base) << '"';
}

class RefusedRuns : public ::testing::TestWithParam<FailureCase> {};

// The two rows may be filled even though the run failed, but expansion, background and result must
// stay empty, so no partial answer appears beside the message.
TEST_P(RefusedRuns, ShowTheMessageAndNoResult)
{
    const FailureCase &c = GetParam();
    const BaseToDecimalRun run = runBaseToDecimal(c.number, c.base);
    EXPECT_FALSE(run.failure.ok);
    EXPECT_EQ(utf8(run.failure.message), utf8(c.message));
    EXPECT_EQ(utf8(run.failure.boxesToEmpty), c.emptied);
    EXPECT_EQ(blanks(run.symbolsRow), blanks(c.symbols));
    EXPECT_EQ(blanks(run.valuesRow), blanks(c.values));
    EXPECT_EQ(utf8(run.expansionLine), "");
    EXPECT_EQ(utf8(run.resultBox), "");
    EXPECT_TRUE(run.backgroundLines.empty());
}

const std::u16string fused = u"Такое основания неиспользуется!";
const std::u16string digitMessage = u"Не может быть цифр больших основания!";
// Base 32 uses the digits and A to V, worth 10 to 31.
const std::u16string symbols32 =
    u"·0··1··2··3··4··5··6··7··8··9··A····B····C····D····E····F····G····H····I····J····K····"
    u"L····M····N····O····P····Q····R····S····T····U····V···";
const std::u16string values32 =
    u"·0··1··2··3··4··5··6··7··8··9··10··11··12··13··14··15··16··17··18··19··20··21··22··23··"
    u"24··25··26··27··28··29··30··31·";

// The cases also fix the order of the checks: an empty number with base 40 reports the number, not
// the base. Sixty V need powers up to 32^59 = 2^295, which a double holds, so the result is what
// is too large. With 300 zeros before the 1, the first power is 32^300 = 2^1500, beyond a double.
// So is 32^205 = 2^1025 in the last case.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedRuns,
    ::testing::Values(
        FailureCase{u"", u"40", u"Введите число!", {}, u"", u""},
        FailureCase{u"1", u" ", u"Такого основания не может быть!", {"Text5"}, u"", u""},
        FailureCase{u"1", u"", u"Такого основания не может быть!", {"Text5"}, u"", u""},
        FailureCase{u"1", u"1.99", u"Такого основания не может быть!", {"Text5"}, u"", u""},
        FailureCase{u"1", u"32.5", fused, {"Text5"}, u"", u""},
        FailureCase{u"1", u"1e400", fused, {"Text5"}, u"", u""},
        FailureCase{u"102", u"2", digitMessage, digitBoxes, u"·0··1·", u"·0··1·"},
        // "2,5" reads 2, so the digit 2 is too large
        FailureCase{u"21", u"2,5", digitMessage, digitBoxes, u"·0··1·", u"·0··1·"},
        FailureCase{u"-5", u"10", u"Недопустимый символ \"-\" в числе!", digitBoxes,
                    u"·0··1··2··3··4··5··6··7··8··9·", u"·0··1··2··3··4··5··6··7··8··9·"},
        FailureCase{u" ", u"2", u"Недопустимый символ (пробел) в числе!", digitBoxes,
                    u"·0··1·", u"·0··1·"},
        FailureCase{u"1" + std::u16string(26, u'0'), u"32", std::u16string(resultTooLargeMessage),
                    digitBoxes, symbols32, values32},
        FailureCase{u"V" + std::u16string(59, u'V'), u"32", std::u16string(resultTooLargeMessage),
                    digitBoxes, symbols32, values32},
        // a power of the base that no double holds, although the value is small
        FailureCase{std::u16string(300, u'0') + u"1", u"32", std::u16string(powerTooLargeMessage),
                    digitBoxes, symbols32, values32},
        FailureCase{u"1." + std::u16string(205, u'0'), u"32", std::u16string(powerTooLargeMessage),
                    digitBoxes, symbols32, values32}));

// Random texts through whole runs: every run ends in a result or an input error message,
// and no text shows anything but a number.
TEST(BaseToDecimalFuzz, EveryRunEndsSoundly)
{
    // A fixed seed repeats the same texts on each run with one standard library; another library
    // may draw differently, as the distributions are not fixed by the standard.
    std::mt19937 random(20261221);
    const std::u16string safe = u"0123456789AZafVvzЯяЁё:?é.,";
    // Adds characters such as the minus and the blank, which RefusedRuns expects to be refused, so
    // both outcomes come up often.
    const std::u16string full = safe + u" \t-+\r\n!/";
    const std::vector<std::u16string> bases{u"2",  u"2.5", u"3",   u"8",    u"10",  u"10.5",
                                            u"16", u"32",  u"31.9", u"33",  u"",    u" ",
                                            u"1",  u"abc", u"1e400", u"-5", u"2,5", u"16abc"};
    // The message for a bad character is not listed, since it quotes the character; it is matched
    // by its beginning further down.
    const std::vector<std::u16string> knownMessages{
        u"Введите число!",
        u"Такого основания не может быть!",
        fused,
        digitMessage,
        std::u16string(resultTooLargeMessage),
        std::u16string(powerTooLargeMessage)};

    int results = 0;
    int refusals = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::u16string &alphabet = round % 2 ? safe : full;
        // Length 0 is included, to reach the empty number. Each tenth round may go up to 60
        // characters, and as those rounds are even they draw from the full alphabet.
        const auto length = std::uniform_int_distribution<int>(0, round % 10 ? 12 : 60)(random);
        std::u16string number;
        for (int i = 0; i < length; ++i)
            number += alphabet[std::uniform_int_distribution<std::size_t>(
                0, alphabet.size() - 1)(random)];
        std::u16string base = bases[std::uniform_int_distribution<std::size_t>(
            0, bases.size() - 1)(random)];
        // Replaces the listed base in each third round by one between 0 and 40, which reaches
        // fractions as well as bases below 2 and above 32.
        if (round % 3 == 0)
            base = QString::number(std::uniform_real_distribution<double>(0, 40)(random))
                       .toStdU16String();

        const BaseToDecimalRun run = runBaseToDecimal(number, base);
        const std::string context = "number \"" + utf8(number) + "\" base \"" + utf8(base) + "\"";
        std::vector<std::u16string> texts{run.symbolsRow, run.valuesRow, run.expansionLine,
                                          run.resultBox};
        texts.insert(texts.end(), run.backgroundLines.begin(), run.backgroundLines.end());
        // The symbols row may contain I, N, F and A, but blanks stand between them, so it can't
        // match by accident.
        for (const auto &text : texts) {
            const QString lower = QString::fromStdU16String(text).toLower();
            EXPECT_FALSE(lower.contains(QLatin1String("inf")) || lower.contains(QLatin1String("nan")))
                << context;
        }
        if (run.failure.ok) {
            ++results;
            EXPECT_TRUE(run.resultBox.starts_with(u"= ")) << context;
            EXPECT_GT(run.resultBox.size(), 2u) << context;
            // E, plus and minus are needed for the exponent form, as in 1.073742E+09.
            const std::u16string numberCharacters = u" 0123456789.E+-";
            EXPECT_EQ(run.expansionLine.find_first_not_of(numberCharacters + u"*(/)"),
                      std::u16string::npos)
                << context;
            for (const auto &line : run.backgroundLines)
                EXPECT_EQ(line.find_first_not_of(numberCharacters), std::u16string::npos)
                    << context;
        } else {
            ++refusals;
            const bool known =
                std::find(knownMessages.begin(), knownMessages.end(), run.failure.message)
                    != knownMessages.end()
                || run.failure.message.starts_with(u"Недопустимый символ ");
            EXPECT_TRUE(known) << context << ": " << utf8(run.failure.message);
            EXPECT_TRUE(run.resultBox.empty()) << context;
            EXPECT_TRUE(run.expansionLine.empty()) << context;
            EXPECT_TRUE(run.backgroundLines.empty()) << context;
        }
    }
    // Guards the test itself: if nearly all texts fell on one side, the checks of the other branch
    // would hardly run and the loop would still pass.
    EXPECT_GT(results, 1000);
    EXPECT_GT(refusals, 1000);
}

} // namespace
