// The fuzz targets' own footing: how input bytes become a learner's text, and how a shown
// number is read back. A lax decoder would hand the lessons lone surrogates that no box can
// hold; a lax reading would pass a cell that shows no number.
#include "tests/fuzz/fuzz.h"
#include "tests/utf8.h"

#include <gtest/gtest.h>

using namespace numsys::fuzz;

using numsys::testing::utf8;

namespace {

TEST(FuzzInput, DecodesUtf8StrictlyWithOneReplacementPerBadSequence)
{
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    // The count of U+FFFD follows how far a sequence stays valid. C0 can never start one, ED
    // cannot be followed by A0, nor F4 by 90, so there each byte is replaced alone. E2 82 is a
    // valid beginning, so its two bytes give one. The last literal is split because \x would take
    // the 2 as another hex digit.
    const Case cases[] = {
        {"12.5", u"12.5"},
        {"\xD0\x96", u"Ж"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xEF\xBB\xBF", u"\uFEFF"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},         // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xE2\x82", u"\uFFFD"},               // cut short
        {"1\x80" "2", u"1\uFFFD2"},
    };
    for (const Case &c : cases) {
        const auto *data = reinterpret_cast<const std::uint8_t *>(c.bytes.data());
        EXPECT_EQ(utf8(decodeUtf8(Bytes(data, c.bytes.size()))), utf8(c.text)) << quote(c.text);
    }
}

TEST(FuzzInput, SplitsAtTheFirstNulBytes)
{
    // The length is given because the constructor would otherwise stop at the first NUL: 3 + 2 + 3
    // + 1 = 9 bytes. The pieces stay apart so that \0 does not join the next digit into an octal
    // escape.
    const std::string bytes("1A\0" "7\0" "16\0" "x", 9);
    const auto texts =
        splitTexts(Bytes(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), 3);
    // An assertion, since the indexing below needs three texts. The last text takes all that
    // remains, so its NUL stays inside it.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], u"1A");
    EXPECT_EQ(texts[1], u"7");
    EXPECT_EQ(texts[2], std::u16string(u"16\0x", 4));
    EXPECT_EQ(splitTexts(Bytes(), 2), (std::vector<std::u16string>{u"", u""}));
}

TEST(FuzzChecks, ReadsBackOnlyAWholeFiniteNumber)
{
    struct Case {
        std::u16string text;
        char16_t separator;
        std::optional<double> value;
    };
    // An empty value means the text must be refused. 1,677722E+07 is 1.677722 times 10^7, so
    // 16777220; the last text lies above the largest double and would overflow to infinity.
    const Case cases[] = {
        {u" 26.5", u'.', 26.5},     {u"-.5", u'.', -0.5},         {u"0,6", u',', 0.6},
        {u"1,677722E+07", u',', 16777220}, {u" 1E-05", u'.', 1e-5}, {u"7", u',', 7},
        {u"", u'.', {}},            {u" ", u'.', {}},             {u"1.5", u',', {}},
        {u"5 ", u'.', {}},          {u"1E", u'.', {}},            {u"1,2,3", u',', {}},
        {u"A", u'.', {}},           {u" 1.79769313486232E+308", u'.', {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readBack(c.text, c.separator), c.value) << quote(c.text);
}

TEST(FuzzChecks, ACellShowsTheCharacterTypedOrAQuestionMarkForOneTheCodePageLacks)
{
    // The cell comes first, the typed character second. U+D83D is only the first half of the pair
    // for U+1F600, so it does not count as showing it.
    EXPECT_TRUE(showsTyped(u"Ж", u"Ж"));
    EXPECT_FALSE(showsTyped(u"?", u"Ж"));
    EXPECT_TRUE(showsTyped(u"?", u"\U0001F600"));
    EXPECT_TRUE(showsTyped(u"\U0001F600", u"\U0001F600"));
    EXPECT_FALSE(showsTyped(u"\xD83D", u"\U0001F600"));
    EXPECT_TRUE(showsTyped(u"?", u"\uFEFF"));
    EXPECT_EQ(codePoints(u"1\U0001F600."), (std::vector<std::u16string>{u"1", u"\U0001F600", u"."}));
}

TEST(FuzzChecks, ShownTextsHoldNoMadeUpReplacementOrNonFiniteWord)
{
    // The typed Inf excuses inf in another case, but not NaN.
    const Checks typedInf({{"number", u"Inf"}});
    EXPECT_NO_THROW(typedInf.shown(u"inf", "a cell"));
    EXPECT_THROW(typedInf.shown(u"NaN", "a cell"), Failure);
    EXPECT_THROW(typedInf.shown(u"\uFFFD", "a cell"), Failure);
    EXPECT_THROW(typedInf.shown(u"\xDE00", "a cell"), Failure);
    EXPECT_NO_THROW(typedInf.shown(u"NAN", "the answer", true));
    EXPECT_NO_THROW(Checks({{"number", u"\uFFFD"}}).shown(u"\uFFFD", "a cell"));
}

} // namespace
