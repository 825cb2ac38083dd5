// The binary lesson on screen: typing into the two sections and pressing their labels.
#include <algorithm>
#include <random>

#include "app/twips.h"
#include "lessons/binary_groups_screen.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

using dialogs::Kind;

// Background of a cell that no run has coloured yet. The tests compare against it both for a fresh
// screen and for digit cells, which keep it after a run.
const QColor kCellGround{255, 255, 128};

// The controls of one section, by name.
struct SectionNames {
    const char *box;
    const char *ok;
    const char *repeat;
    // The four row names are base names of control arrays. cell() appends the element number, so
    // "Label3" and 12 give "Label3(12)". Element 1 stands next to the point and the numbers grow
    // away from it, on the left and on the right side alike.
    const char *integerBits;
    const char *fractionBits;
    const char *integerDigits;
    const char *fractionDigits;
    const char *bitPoint;
    const char *digitPoint;
    // Also an array base name, with elements 0 and 1: element 0 is shown for a result without
    // fraction, element 1 for one with fraction.
    const char *subscript;
    const char *subscriptText;
};

// Filled by position. Each member is a plain string pointer, so two swapped names would still
// compile and the tests would read the wrong controls.
const SectionNames octal{"Text3", "Label8", "Label21", "Label3", "Label5", "Label9", "Label10",
                         "Label7", "Label11", "Label12", "8"};
const SectionNames hexadecimal{"Text2", "Label6", "Label20", "Label13", "Label14", "Label15",
                               "Label16", "Label17", "Label18", "Label19", "16"};

// The helpers build on each other: enter() fills a box, ok() presses the label, run() does both,
// and reading() turns the visible cells into one string. The tests compare that string, so a
// single expectation covers bits, digits and which cells are hidden.
class BinaryGroupsScreenTest : public ScreenTest {
protected:
    // GoogleTest makes a new fixture object for each test, so the lesson is opened anew here and
    // the tests do not depend on their order.
    void SetUp() override
    {
        ScreenTest::SetUp();
        lesson = open(ScreenId::BinaryGroups);
    }

    // EXPECT_NE records a failure but does not stop, and the null pointer is still returned.
    // ASSERT_NE cannot be used here, because it needs a function that returns void.
    Label *label(const QString &name) const
    {
        Label *l = lesson->control<Label>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }
    Label *cell(const char *array, int element) const
    {
        return label(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(element));
    }

    void enter(const SectionNames &s, const QString &text)
    {
        // Emptied first because typing adds to what the box holds: after "1011.01", typing "1"
        // would otherwise not give the number "1".
        lesson->setTextOf(QString::fromLatin1(s.box), QString());
        type(child(lesson, s.box), text);
    }
    // The octal ok acts when a button goes down, the hexadecimal one on the whole click.
    void ok(const SectionNames &s, Qt::MouseButton button = Qt::LeftButton)
    {
        press(child<Label>(lesson, s.ok), button);
    }
    // Leaves `messages` alone, so a test that counts messages has to clear it beforehand if an
    // earlier run could have added one.
    void run(const SectionNames &s, const QString &text)
    {
        enter(s, text);
        ok(s);
    }
    QString box(const SectionNames &s) const { return lesson->textOf(QString::fromLatin1(s.box)); }

    // The visible cells of a row as read on screen, left to right; a hidden cell must be
    // empty.
    QString row(const char *array, int count, bool integer) const
    {
        QString text;
        // Counts outwards from the point. Integer cells are put in front of the text, fraction
        // cells behind it. For 1011 cells 1 to 4 hold 1, 1, 0, 1, and the text grows as "1", "11",
        // "011", "1011".
        for (int k = 1; k <= count; ++k) {
            Label *c = cell(array, k);
            // isVisibleTo() asks whether the cell would show if the lesson were shown, so the
            // answer does not depend on the lesson being on screen itself.
            if (!c->isVisibleTo(lesson)) {
                // Text left in a hidden cell fails the test here, although it never enters the
                // returned string. That way a run that hides cells without emptying them is
                // noticed.
                EXPECT_TRUE(c->text().isEmpty()) << array << k;
                continue;
            }
            text = integer ? c->text() + text : text + c->text();
        }
        return text;
    }
    QString reading(const SectionNames &s) const
    {
        // The counts are the full lengths of the arrays. If one is raised past the last element,
        // cell() finds no control. With nothing shown the result is " = ".
        QString text = row(s.integerBits, 12, true) + " = " + row(s.integerDigits, 6, true);
        const QString bits = row(s.fractionBits, 8, false);
        const QString digits = row(s.fractionDigits, 5, false);
        // The fraction part is added as soon as either row shows something, so digits without
        // bits, or bits without digits, cannot go unseen. An empty integer part leaves two blanks:
        // ".1" in octal reads " =  . 100 = 4".
        if (!bits.isEmpty() || !digits.isEmpty())
            text += " . " + bits + " = " + digits;
        return text;
    }
    bool visible(const QString &name) const { return label(name)->isVisibleTo(lesson); }
    bool pointMarks(const SectionNames &s) const
    {
        const bool bit = visible(QString::fromLatin1(s.bitPoint));
        // The marks in the bit row and the digit row must agree, so returning one of them is
        // enough for the caller.
        EXPECT_EQ(bit, visible(QString::fromLatin1(s.digitPoint)));
        return bit;
    }
    // The element of the subscript shown, -1 for none, -2 for both.
    int subscript(const SectionNames &s) const
    {
        const bool zero = visible(QStringLiteral("%1(0)").arg(QLatin1String(s.subscript)));
        const bool one = visible(QStringLiteral("%1(1)").arg(QLatin1String(s.subscript)));
        // Both visible is tested first, since either of the later conditions would also hold then
        // and would hide the mistake behind an ordinary element number.
        return zero && one ? -2 : one ? 1 : zero ? 0 : -1;
    }
    int width(const char *shape) const
    {
        // Read by property name. A name the shape does not have gives an invalid value, which
        // toInt() turns into 0, so a misspelling shows up as a wrong width.
        return child<Shape>(lesson, shape)->property("BorderWidth").toInt();
    }

    Screen *lesson = nullptr;
};

TEST_F(BinaryGroupsScreenTest, OpensWithBothSectionsEmpty)
{
    for (const SectionNames *s : {&octal, &hexadecimal}) {
        EXPECT_EQ(box(*s), QString());
        EXPECT_EQ(reading(*s), " = ");
        EXPECT_FALSE(pointMarks(*s));
        EXPECT_EQ(subscript(*s), -1);
        // Element 1 is the cell a run reaches first, so a colour left from anything earlier would
        // show there.
        for (const char *array : {s->integerBits, s->fractionBits, s->integerDigits})
            EXPECT_EQ(cell(array, 1)->backColor(), kCellGround) << array;
    }
    for (const char *frame : {"Shape1", "Shape3", "Shape5", "Shape6"})
        EXPECT_EQ(width(frame), 2) << frame;
}

// Places in twips of controls that the behaviour leans on: the cells grow out from the
// point column, and the subscripts stand under the point or after the fraction digits.
TEST_F(BinaryGroupsScreenTest, CellsStandOutwardsFromThePointColumn)
{
    // Neighbouring cells are 240 twips apart but 255 wide, so they overlap by 15. Label3 runs from
    // 7800 for element 1 to 5160 for element 12, which is 11 steps of 240.
    const struct {
        const char *name;
        int left, top, width, height;
    } places[] = {
        {"Label3(1)", 7800, 1680, 255, 375},  {"Label3(12)", 5160, 1680, 255, 375},
        {"Label5(1)", 8280, 1680, 255, 375},  {"Label5(8)", 9960, 1680, 255, 375},
        {"Label9(6)", 6600, 2280, 255, 375},  {"Label10(5)", 9240, 2280, 255, 375},
        {"Label13(12)", 5160, 3480, 255, 375}, {"Label14(8)", 9960, 3480, 255, 375},
        {"Label15(1)", 7800, 4080, 255, 375}, {"Label16(1)", 8280, 4080, 255, 375},
        {"Label7", 8040, 1080, 255, 1095},    {"Label18", 8040, 3600, 255, 855},
        {"Label12(0)", 8040, 2520, 255, 255}, {"Label12(1)", 9240, 2520, 255, 255},
        {"Label19(0)", 8040, 4320, 375, 255}, {"Label19(1)", 9120, 4320, 375, 255},
        {"Label8", 4200, 1920, 735, 375},     {"Label6", 4200, 3720, 735, 375},
        {"Text3", 480, 1920, 3615, 465},      {"Text2", 600, 3720, 3375, 495},
        {"Command1", 720, 7800, 495, 435},    {"Label22(47)", 9720, 6600, 495, 495},
    };
    for (const auto &p : places)
        EXPECT_EQ(child(lesson, p.name)->geometry(), twipsRect(p.left, p.top, p.width, p.height))
            << p.name;
    // One past the last element must not exist. This fixes the array lengths that reading() counts
    // up to.
    EXPECT_EQ(lesson->control(QStringLiteral("Label3(13)")), nullptr);
    EXPECT_EQ(lesson->control(QStringLiteral("Label14(9)")), nullptr);
}

struct WorkedCase {
    const char *input;
    const char *octal;       // the reading of the octal section
    const char *hexadecimal; // and of the hexadecimal one
};

TEST_F(BinaryGroupsScreenTest, WorkedRunsEndToEnd)
{
    // Integer bits are padded with zeros on the left and fraction bits on the right, to groups of
    // three or four. So 1011.01 becomes 001 011 . 010 in octal, read as 1, 3 and 2. A comma works
    // as a point, a second point is dropped, and a letter after the point stays in its cell but
    // counts as 0: a10 reads 2. A lone 0 is not padded, while 00 is.
    const WorkedCase cases[] = {
        {"1011.01", "001011 = 13 . 010 = 2", "1011 = B . 0100 = 4"},
        {"111111111111", "111111111111 = 7777", "111111111111 = FFF"},
        {"1101011.1101", "001101011 = 153 . 110100 = 64", "01101011 = 6B . 1101 = D"},
        {"1.", "001 = 1", "0001 = 1"},
        {"1,1", "001 = 1 . 100 = 4", "0001 = 1 . 1000 = 8"},
        {"1.0.1", "001 = 1 . 010 = 2", "0001 = 1 . 0100 = 4"},
        {".1", " =  . 100 = 4", " =  . 1000 = 8"},
        {".", " = ", " = "},
        {"0.1", "0 = 0 . 100 = 4", "0 = 0 . 1000 = 8"},
        {"00", "000 = 0", "0000 = 0"},
        {"1.a1", "001 = 1 . a10 = 2", "0001 = 1 . a100 = 4"},
        {"111111.111111", "111111 = 77 . 111111 = 77", "00111111 = 3F . 11111100 = FC"},
    };
    for (const WorkedCase &c : cases) {
        SCOPED_TRACE(c.input);
        for (auto [s, expected] : {std::pair{&octal, c.octal}, std::pair{&hexadecimal, c.hexadecimal}}) {
            run(*s, QString::fromUtf8(c.input));
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(reading(*s), QString::fromUtf8(expected)) << s->box;
            // Taken from the expected text, so the table needs no extra column. "1." has a point
            // but no fraction bits, and therefore counts as having no fraction.
            const bool fraction = QString::fromUtf8(expected).contains(" . ");
            EXPECT_EQ(pointMarks(*s), fraction);
            EXPECT_EQ(subscript(*s), fraction ? 1 : 0);
            EXPECT_EQ(box(*s), QString::fromUtf8(c.input)) << "the typed number stays";
        }
    }
}

TEST_F(BinaryGroupsScreenTest, BitGroupsAreColouredFromThePointOutwards)
{
    // Padded to 001 101 011 . 110 100, which fills nine integer cells and six fraction cells,
    // enough for three colours on one side and two on the other.
    run(octal, "1101011.1101");
    const QColor integer[] = {{250, 250, 0}, {200, 230, 80}, {150, 210, 160}};
    // (k - 1) / 3 gives the group: cells 1 to 3 take colour 0, cells 4 to 6 colour 1, cells 7 to 9
    // colour 2.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(cell("Label3", k)->backColor(), integer[(k - 1) / 3]) << k;
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(cell("Label5", k)->backColor(), k <= 3 ? QColor(90, 170, 180) : QColor(130, 90, 255))
            << k;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(cell("Label9", k)->backColor(), kCellGround) << "result cells are never coloured";

    // Twelve bits are needed to reach the fourth octal group, cells 10 to 12.
    run(octal, "111111111111");
    EXPECT_EQ(cell("Label3", 12)->backColor(), QColor(100, 190, 240));
    // In groups of four, cell 12 lies in the third group (11 / 4 = 2) and has the colour of the
    // third octal group. Fraction cell 8 lies in the second group.
    run(hexadecimal, "111111111111.11111111");
    EXPECT_EQ(cell("Label13", 12)->backColor(), QColor(150, 210, 160));
    EXPECT_EQ(cell("Label14", 8)->backColor(), QColor(130, 90, 255));
}

TEST_F(BinaryGroupsScreenTest, ALoneZeroKeepsTheColourItsCellLastHad)
{
    for (const SectionNames *s : {&octal, &hexadecimal}) {
        // Must come first in this test: no run has touched the cell yet, so the check below sees
        // the ground colour.
        run(*s, "0");
        EXPECT_EQ(reading(*s), "0 = 0");
        EXPECT_EQ(subscript(*s), 0);
        EXPECT_EQ(cell(s->integerBits, 1)->backColor(), kCellGround);
        // A 1 is padded to a full group and coloured, unlike the lone 0. Its colour is what the
        // next steps expect to find again.
        run(*s, "1");
        press(child<Label>(lesson, s->repeat));
        EXPECT_EQ(cell(s->integerBits, 1)->backColor(), QColor(250, 250, 0))
            << "clearing leaves backgrounds";
        run(*s, "0");
        EXPECT_EQ(cell(s->integerBits, 1)->backColor(), QColor(250, 250, 0));
    }
}

TEST_F(BinaryGroupsScreenTest, ANewRunReplacesTheLastOne)
{
    for (const SectionNames *s : {&octal, &hexadecimal}) {
        // Fills more cells than the next run needs and shows a fraction. Whatever the second run
        // failed to empty or hide would appear in reading(), or fail inside row().
        run(*s, "1111111.11");
        run(*s, "1");
        EXPECT_EQ(reading(*s), s == &octal ? "001 = 1" : "0001 = 1");
        EXPECT_FALSE(pointMarks(*s));
        EXPECT_EQ(subscript(*s), 0) << "only one subscript at a time";
    }
}

struct RefusalCase {
    const char *input;
    const char *message;
    // False just for the empty input. The other refused inputs are removed from the box so that
    // the learner starts over.
    bool emptiesBox;
};

TEST_F(BinaryGroupsScreenTest, RefusalsLeaveBothSectionsAsTheyWere)
{
    // A decimal digit too big for the base has its own message on both sides of the point, while
    // other foreign characters are refused in the integer part. The last input lies outside the
    // basic plane and takes two QChars, yet the message must name it whole.
    const RefusalCase cases[] = {
        {"", "Введите число!", false},
        {"12", "Не может быть цифр больших основания!", true},
        {"1.2", "Не может быть цифр больших основания!", true},
        {"1111111111111", "Целая часть числа может содержать не больше 12 цифр!", true},
        // Only bits before the point; the character is named.
        {"1z1", "Недопустимый символ \"z\" в целой части числа! В ней могут быть только "
                "цифры 0 и 1.", true},
        {"1 1", "Недопустимый символ (пробел) в целой части числа! В ней могут быть только "
                "цифры 0 и 1.", true},
        {"-1.1", "Недопустимый символ \"-\" в целой части числа! В ней могут быть только "
                 "цифры 0 и 1.", true},
        {"1Ж", "Недопустимый символ \"Ж\" в целой части числа! В ней могут быть только "
               "цифры 0 и 1.", true},
        {"1\U0001F600", "Недопустимый символ \"\U0001F600\" в целой части числа! В ней могут "
                        "быть только цифры 0 и 1.", true},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.input);
        for (const SectionNames *s : {&octal, &hexadecimal}) {
            const SectionNames *other = s == &octal ? &hexadecimal : &octal;
            // Both sections first show a result with a fraction, so there are digits, point marks
            // and a subscript that a refusal could damage.
            run(*s, "1011.01");
            run(*other, "1.1");
            const QString before = reading(*s);
            const QString otherBefore = reading(*other);
            // Cleared after the two valid runs, so the one message counted below belongs to the
            // refused input.
            messages.clear();
            const QString input = QString::fromUtf8(c.input);
            // Key clicks reach the box for the characters of a Latin keyboard only.
            const bool latin = std::all_of(input.begin(), input.end(),
                                           [](QChar ch) { return ch.unicode() < 0x80; });
            if (latin)
                enter(*s, input);
            else
                lesson->setTextOf(QString::fromLatin1(s->box), input);
            ok(*s);
            // ASSERT rather than EXPECT, because messages[0] is read next and would be out of
            // range on an empty list.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, Kind::InputError);
            EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка ввода!"));
            EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(box(*s), c.emptiesBox ? QString() : QString::fromUtf8(c.input));
            EXPECT_EQ(reading(*s), before);
            EXPECT_TRUE(pointMarks(*s));
            EXPECT_EQ(subscript(*s), 1);
            EXPECT_EQ(box(*other), "1.1");
            EXPECT_EQ(reading(*other), otherBefore);
            messages.clear();
        }
    }
}

TEST_F(BinaryGroupsScreenTest, FractionLimitsDifferBySection)
{
    // Seven fraction bits lie between the two limits: octal refuses them at 6, while hexadecimal
    // takes up to 8 and pads them to 1111 1110, which reads FE.
    run(octal, "1.1111111");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Дробная часть числа может содержать не больше 6 цифр!");
    EXPECT_EQ(box(octal), QString());
    // Without this the octal refusal would still be listed when the hexadecimal run is expected to
    // give no message.
    messages.clear();
    run(hexadecimal, "1.1111111");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(reading(hexadecimal), "0001 = 1 . 11111110 = FE");
    run(hexadecimal, "1.111111111");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Дробная часть числа может содержать не больше 8 цифр!");
}

TEST_F(BinaryGroupsScreenTest, OctalOkActsOnAnyButtonGoingDownHexadecimalOnAWholeClick)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Clears the result of the previous button. Otherwise "001 = 1" would already be on screen
        // and the check would pass without the press doing anything.
        press(child<Label>(lesson, octal.repeat), button);
        enter(octal, "1");
        QTest::mousePress(child<Label>(lesson, octal.ok), button);
        // Checked between press and release, which shows that going down alone is enough.
        EXPECT_EQ(reading(octal), "001 = 1");
        QTest::mouseRelease(child<Label>(lesson, octal.ok), button);
    }

    Label *hexOk = child<Label>(lesson, hexadecimal.ok);
    enter(hexadecimal, "1");
    QTest::mousePress(hexOk, Qt::LeftButton, Qt::NoModifier, hexOk->rect().center());
    EXPECT_EQ(reading(hexadecimal), " = ") << "nothing while the button is down";
    // The point lies outside the label's rectangle, so the press is not completed as a click.
    QTest::mouseRelease(hexOk, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_EQ(reading(hexadecimal), " = ") << "released off the label: no click";
    QTest::mouseClick(hexOk, Qt::LeftButton);
    EXPECT_EQ(reading(hexadecimal), "0001 = 1");
}

TEST_F(BinaryGroupsScreenTest, RepeatClearsItsSectionAndBoxOnly)
{
    run(octal, "1011.01");
    run(hexadecimal, "1011.01");
    // Right button here and middle button below, so the repeat labels are shown to react to more
    // than the left one.
    press(child<Label>(lesson, hexadecimal.repeat), Qt::RightButton);
    EXPECT_EQ(box(hexadecimal), QString());
    EXPECT_EQ(reading(hexadecimal), " = ");
    EXPECT_FALSE(pointMarks(hexadecimal));
    EXPECT_EQ(subscript(hexadecimal), -1);
    // The octal section held the same number, so a clearing that reached too far would show here.
    EXPECT_EQ(reading(octal), "001011 = 13 . 010 = 2");
    EXPECT_EQ(box(octal), "1011.01");
    press(child<Label>(lesson, octal.repeat), Qt::MiddleButton);
    EXPECT_EQ(box(octal), QString());
    EXPECT_EQ(reading(octal), " = ");
    EXPECT_EQ(subscript(octal), -1);
}

TEST_F(BinaryGroupsScreenTest, HoverFramesThickenTheirOwnFrameAndRestAtTwo)
{
    const std::pair<const char *, const char *> framed[] = {
        {"Label8", "Shape1"}, {"Label21", "Shape6"}, {"Label6", "Shape5"}, {"Label20", "Shape3"}};
    for (auto [name, frame] : framed) {
        moveOver(child<Label>(lesson, name));
        // After each move the four frames are checked together: the one belonging to the label is
        // 3 wide and the others are back at 2. Wrapping one name in std::string compares the
        // characters, not the pointers.
        for (auto [otherName, otherFrame] : framed)
            EXPECT_EQ(width(otherFrame), std::string(otherFrame) == frame ? 3 : 2) << name;
        moveOver(child(lesson, "Text3"));
        EXPECT_EQ(width(frame), 3) << "a text box is not the background";
        // A point on the lesson's own background. Unlike the move onto the text box, this one has
        // to bring the frame back to its resting width.
        moveTo(lesson, 10500, 8400);
        EXPECT_EQ(width(frame), 2);
    }
    EXPECT_EQ(width("Shape2"), 1) << "the section frames do not hover";
}

TEST_F(BinaryGroupsScreenTest, ReturnHidesTheLessonAndKeepsWhatItShows)
{
    run(octal, "1011.01");
    click(child<QAbstractButton>(lesson, "Command1"));
    EXPECT_FALSE(lesson->isVisible());
    EXPECT_TRUE(shown(ScreenId::Contents));
    // The same lesson pointer is read afterwards, so the return button must hide the screen and
    // not destroy it.
    nav().show(ScreenId::BinaryGroups);
    EXPECT_EQ(reading(octal), "001011 = 13 . 010 = 2");
    EXPECT_EQ(box(octal), "1011.01");
}

TEST_F(BinaryGroupsScreenTest, NumberTableHoldsZeroToFifteen)
{
    auto text = [this](int element) { return cell("Label22", element)->text(); };
    EXPECT_EQ(text(48), "десятичная");
    EXPECT_EQ(text(49), "двоичная");
    EXPECT_EQ(text(50), "шестнадцатиричная");
    const char *binary[] = {"0",    "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                            "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    // For 0 to 14 the three columns are elements j, 15 + j and 30 + j; the row for 15 was placed
    // after them as 45, 46 and 47. So 3 is found in elements 3, 18 and 33. The headings follow as
    // 48 to 50.
    for (int j = 0; j <= 15; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(text(j < 15 ? j : 45), QString::number(j));
        EXPECT_EQ(text(j < 15 ? 15 + j : 46), binary[j]);
        EXPECT_EQ(text(j < 15 ? 30 + j : 47), QString::number(j, 16).toUpper());
    }
    EXPECT_EQ(lesson->control(QStringLiteral("Label22(51)")), nullptr);
    EXPECT_EQ(child<Label>(lesson, "Label23")->text(),
              "Соотвествие чисел в различных ситемах  счисления");
}

TEST_F(BinaryGroupsScreenTest, EveryRandomInputEndsInAResultOrAnInputErrorMessage)
{
    // Ten of the seventeen characters are bits, so valid numbers turn up among the refused ones.
    const QString alphabet = QStringLiteral("0101010101.,2a -Ж");
    // A fixed seed makes a failure repeatable with the same standard library. The distribution's
    // exact output is left to the implementation, so another library may draw other numbers.
    std::mt19937 random(20261221);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < 1500; ++i) {
        QString number;
        // Lengths run from 0 to 23, which covers the empty box and integer parts longer than 12
        // digits.
        for (int k = pick(24); k > 0; --k)
            number += alphabet[pick(alphabet.size())];
        for (const SectionNames *s : {&octal, &hexadecimal}) {
            SCOPED_TRACE(number.toStdString());
            // Set directly, as the alphabet holds a Cyrillic letter that key clicks would not
            // deliver.
            lesson->setTextOf(QString::fromLatin1(s->box), number);
            messages.clear();
            // Holds whatever the previous number left, since nothing is cleared between rounds. A
            // refusal has to keep exactly this.
            const QString before = reading(*s);
            ok(*s);
            const QString after = reading(*s);
            if (messages.empty()) {
                ASSERT_TRUE(after.contains(" = ")) << after.toStdString();
                // Accepted input shows a subscript even when the cells stay empty, as "." does.
                ASSERT_NE(subscript(*s), -1);
            } else {
                ASSERT_EQ(messages.size(), 1u);
                ASSERT_EQ(messages[0].kind, Kind::InputError);
                ASSERT_EQ(after, before);
            }
            ASSERT_NE(subscript(*s), -2);
            // Guards against a digit computed from a broken number: such a value printed as text
            // would read "inf" or "nan" in some letter case.
            const QString t = after.toLower();
            ASSERT_FALSE(t.contains("inf") || t.contains("nan")) << t.toStdString();
        }
    }
}

} // namespace
} // namespace numsys::testing
