// The score box of every test screen at the edge of the 8-byte range: which scores a right
// answer raises, which it refuses, and that a refusal leaves the screen as it was.
#include <QLineEdit>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "knowledge_tests/test_session.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

const QString kLimitMessage =
    QStringLiteral("В поле счёта должно быть число, не превышающее по модулю примерно 1,8·10^308.");

struct ScoreCase {
    const char *typed;
    const char *written; // nullptr: refused
};

const ScoreCase kScores[] = {
    {"1.75E308", " 1.75E+308"},
    {"1.79769313486231E308", " 1.79769313486231E+308"},
    {"-1.79769313486231E308", "-1.79769313486231E+308"},
    {"1.7976931348623158E308", nullptr}, // reads as the largest value, written rounded up
    {"1.7976931348623157E308", nullptr},
    {"-1.7976931348623157E308", nullptr},
    {"1.79769313486232E+308", nullptr},
    {"1.8E308", nullptr},
    {"1E400", nullptr},
    {"-2e999", nullptr},
};

TEST(NextScore, RaisesEveryScoreWhoseWrittenTextReadsBackAsANumber)
{
    std::vector<ScoreCase> cases{{"", " 1"}, {"abc", " 1"}, {"7", " 8"}, {"-3", "-2"}, {"1E15", " 1E+15"}};
    cases.insert(cases.end(), std::begin(kScores), std::end(kScores));
    for (const ScoreCase &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::u16string> written =
            nextScore(QString::fromUtf8(c.typed).toStdU16String());
        if (c.written)
            EXPECT_EQ(written, QString::fromUtf8(c.written).toStdU16String());
        else
            EXPECT_EQ(written, std::nullopt);
    }
}

// A right answer of page 1 in rows 2 and 3: the box it goes into and its text.
struct ScreenCase {
    const char *name;
    ScreenId id;
    int box2;
    const char *answer2;
    int box3;
    const char *answer3;
};

const ScreenCase kScreens[] = {
    {"Test1", ScreenId::Test1, 3, "x", 3, "x"},
    {"Test2", ScreenId::Test2, 3, "x", 2, "x"},
    {"Test3", ScreenId::Test3, 2, "x", 2, "x"},
    {"Test4", ScreenId::Test4, 1, "5", 1, "4, 6, 8, 12, 24"},
    {"Test5", ScreenId::Test5, 1, "x", 1, "x"},
};

void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.name; }

class ScoreBox : public TestScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ScreenId testId() const override { return GetParam().id; }
};

TEST_P(ScoreBox, ARightAnswerRaisesTheScoreOrIsRefusedLeavingEverythingAsItWas)
{
    for (const ScoreCase &c : kScores) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        retypeScore(QString::fromUtf8(c.typed));
        type(box(2, GetParam().box2), QString::fromUtf8(GetParam().answer2));
        const auto before = looks(QStringLiteral("Text7"));
        press(ok(2));
        if (c.written) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(score(), QString::fromUtf8(c.written));
            EXPECT_EQ(colour(mark(2)), kGreen);
            // What the program wrote is a score that the next right answer can read.
            answer(3, GetParam().box3, QString::fromUtf8(GetParam().answer3));
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(score(), QString::fromUtf8(c.written)) << "too large for 1 to show";
            EXPECT_EQ(colour(mark(3)), kGreen);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, dialogs::Kind::InputError);
            EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка ввода!"));
            EXPECT_EQ(messages[0].text, kLimitMessage);
            EXPECT_EQ(score(), QString::fromUtf8(c.typed)) << "left for the learner to correct";
            EXPECT_EQ(looks(QStringLiteral("Text7")), before) << "the row stays open with its answer, nothing else moves";

            // Corrected, the same answer counts with one more press.
            retypeScore(QStringLiteral("4"));
            press(ok(2));
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_EQ(score(), QStringLiteral(" 5"));
            EXPECT_EQ(colour(mark(2)), kGreen);
        }
        nav().destroyAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScoreBox, ::testing::ValuesIn(kScreens),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace numsys::testing
