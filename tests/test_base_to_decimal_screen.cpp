// The first lesson on screen: typing into its boxes and pressing its labels.
#include <QPainter>
#include <random>

#include "app/fonts.h"
#include "lessons/base_to_decimal_screen.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

using dialogs::Kind;

// Drives the lesson as a user would: enter() types a number into Text3 and a base into Text5, ok()
// presses Label31, and box() reads back what the run left, such as the expansion in Text2 and the
// result in Text8. Input errors gather in messages, so a test that makes several runs clears it
// between them, or an earlier error would be counted again.
class BaseToDecimalScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        lesson = open(ScreenId::BaseToDecimal);
    }
    void enter(const QString &number, const QString &base)
    {
        // Both boxes are emptied first, because a run leaves its input standing and typing would
        // add to it.
        lesson->setTextOf("Text3", QString());
        lesson->setTextOf("Text5", QString());
        type(child(lesson, "Text3"), number);
        type(child(lesson, "Text5"), base);
    }
    void ok(Qt::MouseButton button = Qt::LeftButton) { press(child<Label>(lesson, "Label31"), button); }
    QString box(const char *name) const { return lesson->textOf(QString::fromLatin1(name)); }
    // A shape without the property reads as 0, which matches none of the widths the tests expect.
    int width(const char *shape) { return child<Shape>(lesson, shape)->property("BorderWidth").toInt(); }

    Screen *lesson = nullptr;
};

struct WorkedCase {
    const char *number;
    const char *base;
    // Null leaves Text2 unchecked; the two cases that use it are about how a large result is
    // written.
    const char *expansion;
    // What this run alone adds to the background: in the cases below, one line for each fraction
    // digit, holding the value of the integer part.
    std::vector<const char *> lines;
    const char *result;
};

TEST_F(BaseToDecimalScreenTest, WorkedResultsEndToEnd)
{
    // Letters count as their character code less 55, so A is 10, Z is 35 and f is 47, which makes
    // "ff" 47*16+47 = 799. The base is used unrounded: "21" in base 2.5 is 2*2.5+1 = 6. Results
    // keep seven significant digits and no zero before the point, so 26.546875 reads 26.54688 and
    // a third reads .3333333. An eighth integer digit brings in an exponent: VVVVVV in base 32 is
    // 1073741823 and reads 1.073742E+09.
    const WorkedCase cases[] = {
        {"1A", "16", " 1* 16+ 10* 1", {}, "= 26"},
        {"1A.8", "16", " 1* 16+ 10* 1+ 8*(1/ 16)", {" 26"}, "= 26.5"},
        {"1A,8C", "16", " 1* 16+ 10* 1+ 8*(1/ 16)+ 12*(1/ 256)", {" 26", " 26"}, "= 26.54688"},
        {"101.01", "2", " 1* 4+ 0* 2+ 1* 1+ 0*(1/ 2)+ 1*(1/ 4)", {" 5", " 5"}, "= 5.25"},
        {".5", "10", "+ 5*(1/ 10)", {" 0"}, "= .5"},
        {"12.", "10", " 1* 10+ 2* 1+", {}, "= 12"},
        {"89", "10", " 8* 10+ 9* 1", {}, "= 89"},
        {"ff", "16", " 47* 16+ 47* 1", {}, "= 799"},
        {"0.1", "3", " 0* 1+ 1*(1/ 3)", {" 0"}, "= .3333333"},
        {"21", "2.5", " 2* 2.5+ 1* 1", {}, "= 6"},
        {"1Z", "2", " 1* 2+ 35* 1", {}, "= 37"},
        {"VVVVVV", "32", nullptr, {}, "= 1.073742E+09"},
        {"10000000", "10", nullptr, {}, "= 1E+07"},
    };
    for (const WorkedCase &c : cases) {
        SCOPED_TRACE(c.number);
        // Background lines pile up from case to case, so only those after this count belong to the
        // present run.
        const int before = lesson->printedLines().size();
        enter(QString::fromUtf8(c.number), QString::fromUtf8(c.base));
        ok();
        EXPECT_TRUE(messages.empty());
        if (c.expansion) {
            EXPECT_EQ(box("Text2"), QString::fromUtf8(c.expansion));
        }
        EXPECT_EQ(box("Text8"), QString::fromUtf8(c.result));
        QStringList lines = lesson->printedLines().mid(before);
        QStringList expected;
        for (const char *line : c.lines)
            expected << QString::fromUtf8(line);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(box("Text3"), QString::fromUtf8(c.number)) << "typed input stays";
        EXPECT_EQ(box("Text5"), QString::fromUtf8(c.base));
        messages.clear();
    }
}

TEST_F(BaseToDecimalScreenTest, CorrespondenceRowsAreRefilledOnEveryRun)
{
    // The second run meets boxes that are already filled; a row that was added to instead of
    // rebuilt would come out doubled.
    for (int run = 0; run < 2; ++run) {
        enter("1A", "12");
        ok(Qt::RightButton);
        EXPECT_EQ(box("Text7"), " 0  1  2  3  4  5  6  7  8  9  10  11 ");
        EXPECT_EQ(box("Text6"), " 0  1  2  3  4  5  6  7  8  9  A    B   ");
        EXPECT_EQ(box("Text2"), " 1* 12+ 10* 1") << "no term of the first run remains";
    }
}

struct RefusalCase {
    const char *number;
    const char *base;
    const char *message;
    std::vector<const char *> emptied; // of the two input boxes
};

TEST_F(BaseToDecimalScreenTest, RefusedInputShowsItsMessageAndEmptiesItsBoxes)
{
    // The number is looked at before the base: an empty number with base 40 reports the number,
    // not the base. The limits apply to the base as typed, so 1.99 is too small although it would
    // round to 2, and 32.5 is too large while 32 is accepted. Only a digit that does not fit the
    // base empties both boxes.
    const RefusalCase cases[] = {
        {"", "40", "Введите число!", {}},
        {"12", "", "Такого основания не может быть!", {"Text5"}},
        {"12", " ", "Такого основания не может быть!", {"Text5"}},
        {"12", "1.99", "Такого основания не может быть!", {"Text5"}},
        {"12", "32.5", "Такое основания неиспользуется!", {"Text5"}},
        {"102", "2", "Не может быть цифр больших основания!", {"Text5", "Text3"}},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.number + std::string(" / ") + c.base);
        enter("1", "10");
        ok(); // a finished run first: the refusal must leave no part of it
        messages.clear();
        enter(QString::fromUtf8(c.number), QString::fromUtf8(c.base));
        ok();
        // Stops the test when no message came, since messages[0] is read next.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Kind::InputError);
        EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка ввода!"));
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        for (const char *output : {"Text6", "Text7", "Text2", "Text8"})
            EXPECT_EQ(box(output), QString()) << output;
        for (const char *input : {"Text3", "Text5"}) {
            // Compared as strings, because equal names held as char pointers need not share an
            // address.
            const bool emptied = std::find_if(c.emptied.begin(), c.emptied.end(), [&](const char *e) {
                                     return std::string(e) == input;
                                 }) != c.emptied.end();
            const QString typed = QString::fromUtf8(std::string(input) == "Text3" ? c.number : c.base);
            EXPECT_EQ(box(input), emptied ? QString() : typed) << input;
        }
        messages.clear();
    }
}

TEST_F(BaseToDecimalScreenTest, RepeatEmptiesAllSixBoxesAndKeepsTheBackgroundLines)
{
    enter("1A.8", "16");
    ok();
    // One fraction digit gives one line; without it the last check would have nothing to find.
    ASSERT_EQ(lesson->printedLines().size(), 1);
    press(child<Label>(lesson, "Label3"), Qt::MiddleButton);
    for (const char *name : {"Text3", "Text5", "Text6", "Text7", "Text2", "Text8"})
        EXPECT_EQ(box(name), QString()) << name;
    EXPECT_EQ(lesson->printedLines().size(), 1);
}

TEST_F(BaseToDecimalScreenTest, BackgroundLinesGoDownAndVanishWhenTheWindowIsShownAgain)
{
    enter("1A,8C", "16");
    ok();
    const int position = lesson->printPosition();
    EXPECT_GT(position, 0);
    EXPECT_EQ(lesson->printedLines().size(), 2);
    lesson->hide();
    lesson->show();
    EXPECT_TRUE(lesson->printedLines().isEmpty());
    // The boxes kept their input while the window was hidden, so nothing is typed again. The two
    // new lines are written below where the old ones ended, hence twice the first position with
    // only two lines listed.
    ok();
    EXPECT_EQ(lesson->printedLines().size(), 2);
    EXPECT_EQ(lesson->printPosition(), 2 * position) << "the writing position never goes back";
}

TEST_F(BaseToDecimalScreenTest, ALongExpansionLineIsShownWhole)
{
    // Its only non-zero terms are the last of each part, beyond the typing limit of a box.
    const QString number = QString(1023, '0') + "1." + QString(1022, '0') + "1";
    // Set directly instead of typed, as the text has 2048 characters. With 1024 integer digits the
    // highest weight is 2 to the power 1023, about 8.99E+307, the largest power of two a double
    // can hold.
    lesson->setTextOf("Text3", number);
    lesson->setTextOf("Text5", "2");
    ok();
    ASSERT_TRUE(messages.empty());
    const QString line = box("Text2");
    EXPECT_EQ(line.size(), 55219);
    EXPECT_TRUE(line.startsWith(" 0* 8.98846567431158E+307+")) << line.left(40).toStdString();
    EXPECT_TRUE(line.contains("+ 1* 1+ 0*(1/ 2)+")) << "the last integer term";
    EXPECT_TRUE(line.endsWith("+ 1*(1/ 8.98846567431158E+307)")) << line.right(40).toStdString();
    EXPECT_EQ(box("Text8"), "= 1");
}

TEST_F(BaseToDecimalScreenTest, BackgroundLinesOfManyRunsKeepOnlyWhatTheWindowCanShow)
{
    const int lineHeight = QFontMetrics(lesson->font()).height();
    // Rounds up so that a partly visible line counts: a height of 405 with lines of 20 gives
    // (405+19)/20 = 21.
    const int fitting = (lesson->height() + lineHeight - 1) / lineHeight; // the last one cut
    // A thousand fraction digits write a thousand lines in one run, each holding the integer part,
    // " 1".
    enter("1." + QString(1000, '1'), "2");
    for (int run = 1; run <= 50; ++run)
        ok();
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(lesson->printedLines(), QStringList(fitting, " 1"));
    EXPECT_EQ(lesson->printPosition(), 50 * 1000 * lineHeight) << "every line moves it down";
}

// A bare window whose last line is half in it: every line ever written, drawn where it
// stands, must look the same as what the window keeps.
TEST(BackgroundLines, TheWindowShowsEveryLineThatReachesIntoIt)
{
    const int lineHeight = QFontMetrics(defaultWindowFont()).height();
    Screen window(ScreenId::BaseToDecimal, QString(), kLightOrange, 10830,
                  (40 * lineHeight + lineHeight / 2) * 15);
    window.show();
    const int written = 5000;
    for (int k = 0; k < written; ++k)
        window.printLine(QString::number(k));
    // Forty whole lines and the half one make 41, however many are written.
    EXPECT_LE(window.printedLines().size(), window.height() / lineHeight + 1);

    QPixmap expected(window.size());
    expected.fill(kLightOrange);
    {
        QPainter painter(&expected);
        painter.setFont(window.font());
        painter.setPen(Qt::black);
        // The reference draws all the lines and lets the pixmap cut off those below its edge.
        // drawText() takes a baseline, so the ascent is added to the top of each line.
        for (int k = 0; k < written; ++k)
            painter.drawText(0, k * lineHeight + QFontMetrics(window.font()).ascent(),
                             QString::number(k));
    }
    EXPECT_EQ(window.grab().toImage(), expected.toImage());
}

TEST_F(BaseToDecimalScreenTest, HoverFramesRestAtTwoAfterTheFirstMoveOverTheBackground)
{
    // A frame is 1 wide only until the mouse first crosses the background; after that it is 3
    // under the mouse and 2 at rest.
    EXPECT_EQ(width("Shape31"), 1);
    EXPECT_EQ(width("Shape1"), 1);
    moveOver(child<Label>(lesson, "Label31"));
    EXPECT_EQ(width("Shape31"), 3);
    EXPECT_EQ(width("Shape1"), 1);
    moveOver(child(lesson, "Text3"));
    EXPECT_EQ(width("Shape31"), 3) << "a move onto a text box is not a move over the background";
    // This point has to lie on bare background. The move sets both frames, so Shape1 goes from 1
    // to 2 without having been hovered.
    moveTo(lesson, 9000, 8700);
    EXPECT_EQ(width("Shape31"), 2);
    EXPECT_EQ(width("Shape1"), 2);
    moveOver(child<Label>(lesson, "Label3"));
    EXPECT_EQ(width("Shape1"), 3);
}

TEST_F(BaseToDecimalScreenTest, ReturnKeepsTheLastRun)
{
    enter("89", "10");
    ok();
    click(child<QAbstractButton>(lesson, "Command1"));
    EXPECT_FALSE(lesson->isVisible());
    EXPECT_TRUE(shown(ScreenId::Contents));
    // The window was hidden, not destroyed, so lesson still points at it and its boxes can be
    // read.
    nav().show(ScreenId::BaseToDecimal);
    EXPECT_EQ(box("Text8"), "= 89");
    EXPECT_EQ(box("Text2"), " 8* 10+ 9* 1");
}

TEST_F(BaseToDecimalScreenTest, FormulasAreBuiltFromTheirPieces)
{
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(lesson->control(QStringLiteral("Label7(%1)").arg(i)), nullptr) << i;
    for (int i = 0; i < 24; ++i)
        EXPECT_NE(lesson->control(QStringLiteral("Label8(%1)").arg(i)), nullptr) << i;
    // The first index past each array must be unknown, which fixes the sizes at exactly 50 and 24.
    EXPECT_EQ(lesson->control(QStringLiteral("Label7(50)")), nullptr);
    EXPECT_EQ(lesson->control(QStringLiteral("Label8(24)")), nullptr);
    EXPECT_TRUE(child<Label>(lesson, "Label6")->text().startsWith("    Система счисления - способ"));
}

TEST_F(BaseToDecimalScreenTest, EveryRandomInputEndsInAResultOrAnInputErrorMessage)
{
    const QString alphabet = QStringLiteral("0123456789.,ABCDEFVZaz:?-+ \tЖё");
    // A fixed seed makes a failing input come up again on the next run.
    std::mt19937 random(20261221);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < 2000; ++i) {
        QString number;
        for (int k = pick(40); k > 0; --k)
            number += alphabet[pick(alphabet.size())];
        // Bases run from 0 to 35, a quarter of them with a half added, so both limits are crossed
        // as well as the range between them.
        const QString base = QString::number(pick(36)) + (pick(4) == 0 ? QStringLiteral(".5") : QString());
        lesson->setTextOf("Text3", number);
        lesson->setTextOf("Text5", base);
        messages.clear();
        ok();
        const QString result = box("Text8");
        SCOPED_TRACE((number + " / " + base).toStdString());
        if (messages.empty()) {
            ASSERT_TRUE(result.startsWith('=')) << result.toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            ASSERT_EQ(messages[0].kind, Kind::InputError);
            ASSERT_TRUE(result.isEmpty());
        }
        for (const char *name : {"Text2", "Text6", "Text7", "Text8"}) {
            const QString t = box(name).toLower();
            ASSERT_FALSE(t.contains("inf") || t.contains("nan")) << name << t.toStdString();
        }
    }
}

} // namespace
} // namespace numsys::testing
