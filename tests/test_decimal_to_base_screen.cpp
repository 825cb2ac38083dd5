// The decimal-to-base-p lesson on screen: typing into its boxes, pressing its labels and
// looking at the screen whenever one of its messages opens.
#include <QFontMetricsF>
#include <map>
#include <random>

#include "app/twips.h"
#include "lessons/decimal_to_base.h"
#include "lessons/decimal_to_base_screen.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

using dialogs::Kind;

// What the learner sees of the tables and the answer at one moment.
struct Seen {
    QString message; // "title: text"; empty for the screen after the run
    QStringList division;       // visible rows as "12|2|0", a hidden cell empty
    QStringList multiplication; // likewise "0,5|2|1|1"
    QString result;             // Text2 with · for blanks, "-" while hidden

    // Compares all four fields, so an expected `Seen` has to state the message, both tables and
    // the answer together.
    bool operator==(const Seen &) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as `Seen`; otherwise failures print raw bytes.
void PrintTo(const Seen &s, std::ostream *os)
{
    *os << "{" << s.message.toStdString() << " | D: " << s.division.join(" ; ").toStdString()
        << " | M: " << s.multiplication.join(" ; ").toStdString()
        << " | R: " << s.result.toStdString() << "}";
}

class DecimalToBaseScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        lessonScreen = open(ScreenId::DecimalToBase);
        // Every message is answered OK, and the screen is looked at while it is open.
        dialogs::setResponder([this](const dialogs::Message &m) {
            // The lesson waits for the answer while this runs, so the snapshot has to be taken
            // before returning Ok; afterwards the run goes on and changes the cells.
            messages.push_back(m);
            seen.push_back(now(m.title + ": " + m.text));
            return dialogs::Answer::Ok;
        });
    }

    // Both boxes are emptied first because typing would otherwise add to what the previous run
    // left in them.
    void enter(const QString &number, const QString &base)
    {
        lessonScreen->setTextOf("Text1", QString());
        lessonScreen->setTextOf("Text4", QString());
        type(child(lessonScreen, "Text1"), number);
        type(child(lessonScreen, "Text4"), base);
    }
    void ok(Qt::MouseButton button = Qt::LeftButton)
    {
        press(child<Label>(lessonScreen, "Label31"), button);
    }
    void repeat(Qt::MouseButton button = Qt::LeftButton)
    {
        press(child<Label>(lessonScreen, "Label16"), button);
    }
    // One run; what was seen at each message, then the screen after it.
    std::vector<Seen> run(const QString &number, const QString &base)
    {
        enter(number, base);
        // Cleared after the typing and before the press, so what is collected belongs to this run
        // alone.
        messages.clear();
        seen.clear();
        ok();
        // The result is one entry longer than `messages`: entry i was taken while message i was
        // open, and the last one, with an empty message, after the run.
        seen.push_back(now(QString()));
        return seen;
    }

    QString box(const char *name) const { return lessonScreen->textOf(QString::fromLatin1(name)); }
    bool visible(const QString &name) const
    {
        // A missing control records a failure and counts as not visible, so callers go on without
        // touching a null pointer. `isHidden` looks at the control's own state, so the answer does
        // not depend on whether the window itself is showing.
        QWidget *w = lessonScreen->control(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w && !w->isHidden();
    }
    int width(const char *shape)
    {
        // An absent property converts to 0, which none of the expected widths (1, 2 and 3) equals.
        return child<Shape>(lessonScreen, shape)->property("BorderWidth").toInt();
    }

    // Counts from row 1; row 0 exists as controls but is not part of the visible table. Rows with
    // no visible cell are left out, so a position in the result equals row - 1 only while no
    // earlier row is hidden.
    QStringList rows(std::span<const std::u16string_view> columns, int count) const
    {
        QStringList out;
        for (int row = 1; row <= count; ++row) {
            QStringList cells;
            bool any = false;
            for (std::u16string_view column : columns) {
                const QString name = QString::fromStdU16String(lesson::cellName(column, row));
                const bool shown = visible(name);
                // Visibility decides whether a row is listed, not its text: a row with two filled
                // cells and two empty ones still appears as "0,5|2||".
                any = any || shown;
                // A hidden cell keeps its old caption, so reading its text here would bring back
                // numbers from an earlier run.
                cells << (shown ? lessonScreen->control<Label>(name)->text() : QString());
            }
            if (any)
                out << cells.join('|');
        }
        return out;
    }
    // Blanks become dots so that a wrong leading or separating blank shows up in a failure
    // message. "-" keeps a hidden answer box apart from one that is shown but empty.
    Seen now(const QString &message) const
    {
        QString result = box("Text2");
        result.replace(' ', QStringLiteral("·"));
        return {message, rows(lesson::divisionColumns, lesson::divisionTableRows),
                rows(lesson::multiplicationColumns, lesson::multiplicationTableRows),
                visible("Text2") ? result : QStringLiteral("-")};
    }
    // Every control that the start state hides.
    QStringList startHidden() const
    {
        // The loops below start at row 0, unlike `rows`, because the row 0 cells exist too and
        // must stay hidden.
        QStringList names{"Label10", "Text6", "Text7", "Label12", "Label13", "Label9", "Text2"};
        for (int row = 0; row <= lesson::divisionTableRows; ++row)
            for (auto column : lesson::divisionColumns)
                names << QString::fromStdU16String(lesson::cellName(column, row));
        for (int row = 0; row <= lesson::multiplicationTableRows; ++row)
            for (auto column : lesson::multiplicationColumns)
                names << QString::fromStdU16String(lesson::cellName(column, row));
        return names;
    }

    Screen *lessonScreen = nullptr;
    // `run` clears this and adds the closing entry; a test that calls `ok` directly gets just the
    // entries added while messages were open, on top of what was there.
    std::vector<Seen> seen;
};

// Title and text are joined with ": " exactly as the responder does it. The trailing blank belongs
// to the message text and is compared.
const QString division = QStringLiteral("Целая часть: Эх раз, еще раз! ");
// Expected in place of `division` when the dividend is smaller than the base, so this row is the
// last. For 12 in base 2 that is the row of 1; for 0 it is already the first row.
const QString lastDivision = QStringLiteral("Первый этап.: Еще разок! ");
const QString remainders = QStringLiteral("Ответ.: В ответ остатки, обратно порядку их получения.");
const QString multiplying = QStringLiteral("Дробная часть: Умножаем");
const QString wholeParts =
    QStringLiteral("Ответ.: В ответ целые части, согласно порядку их получения.");

// Positions and sizes are in twips and go through `twipsRect` before they are compared with the
// widget geometry.
struct Placement {
    const char *name;
    int left, top, width, height;
    bool shown;
    double points; // 0: the window's default font
    QColor fore;   // invalid: not a label, or the default colour
    Qt::Alignment align;
};

TEST_F(DecimalToBaseScreenTest, ControlsStandWhereTheScreenPutsThem)
{
    const QColor navy(0, 0, 128);
    // The table cells are samples from different rows and columns, which also pins the row pitch
    // of 480: row 1 of the division table stands at 3360, so row 11 stands at 3360 + 10 * 480 =
    // 8160.
    const Placement controls[] = {
        {"Text1", 720, 720, 3135, 420, true, 12, {}, Qt::AlignHCenter},
        {"Label7", 1560, 480, 1695, 255, true, 9.75, navy, Qt::AlignHCenter},
        {"Text4", 3960, 1080, 615, 300, true, 9.75, {}, Qt::AlignLeft},
        {"Label8", 4080, 720, 2295, 255, true, 9.75, navy, Qt::AlignLeft},
        {"Label31", 7200, 1080, 735, 375, true, 13.5, Qt::white, Qt::AlignHCenter},
        {"Shape31", 7200, 1080, 735, 375, true, 0, {}, {}},
        {"Label16", 8280, 1080, 735, 375, true, 12, navy, Qt::AlignHCenter},
        {"Shape1", 8280, 1080, 735, 375, true, 0, {}, {}},
        {"Label15", 360, 1920, 9855, 6015, true, 12, QColor(0, 0, 255), Qt::AlignLeft},
        {"Text7", 0, 1560, 7695, 375, false, 0, {}, Qt::AlignLeft},
        {"Text6", 0, 2040, 7695, 405, false, 0, {}, Qt::AlignLeft},
        {"Label12", 7920, 1560, 2655, 855, false, 9.75, Qt::black, Qt::AlignLeft},
        {"Label10", 0, 2520, 3735, 735, false, 9.75, navy, Qt::AlignHCenter},
        {"Label1(1)", 0, 3360, 855, 375, false, 9.75, Qt::black, Qt::AlignHCenter},
        {"Label2(1)", 960, 3360, 855, 375, false, 9.75, Qt::black, Qt::AlignHCenter},
        {"Label3(11)", 1920, 8160, 855, 375, false, 9.75, Qt::black, Qt::AlignHCenter},
        {"Label1(0)", 0, 2880, 855, 375, false, 9.75, Qt::black, Qt::AlignHCenter},
        {"Label13", 6840, 2760, 3855, 1335, false, 9.75, navy, Qt::AlignLeft},
        {"Label4(1)", 6840, 4320, 975, 375, false, 9.75, Qt::black, Qt::AlignLeft},
        {"Label5(2)", 7920, 4800, 855, 375, false, 9.75, Qt::black, Qt::AlignHCenter},
        {"Label14(3)", 8880, 5280, 855, 375, false, 9.75, Qt::black, Qt::AlignLeft},
        {"Label6(5)", 9840, 6240, 855, 375, false, 9.75, Qt::black, Qt::AlignHCenter},
        {"Label9", 4560, 6840, 6135, 375, false, 12, navy, Qt::AlignHCenter},
        {"Text2", 4560, 7200, 6135, 495, false, 12, {}, Qt::AlignHCenter},
        {"Command1", 10200, 8160, 495, 435, true, 0, {}, {}},
    };
    EXPECT_EQ(lessonScreen->windowTitle(), "Form3");
    EXPECT_EQ(lessonScreen->size(), QSize(px(10890), px(9090)));
    EXPECT_EQ(lessonScreen->palette().color(QPalette::Window), QColor(255, 192, 128));
    for (const Placement &c : controls) {
        SCOPED_TRACE(c.name);
        QWidget *w = child(lessonScreen, c.name);
        // Ends the test here, because the lines below dereference `w`.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), twipsRect(c.left, c.top, c.width, c.height));
        EXPECT_EQ(!w->isHidden(), c.shown);
        if (c.points > 0) {
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points);
            // A control with a size of its own is also expected to be bold, so the table needs no
            // separate column for it.
            EXPECT_TRUE(w->font().bold());
        } else if (!qobject_cast<Shape *>(w) && !qobject_cast<QAbstractButton *>(w)) {
            EXPECT_EQ(w->font(), lessonScreen->font()) << "the window's default font";
        }
        if (auto *label = qobject_cast<Label *>(w)) {
            EXPECT_EQ(label->foreColor(), c.fore);
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.align);
        } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
            EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, c.align);
        }
    }
    EXPECT_EQ(child<Shape>(lessonScreen, "Shape31")->borderColor(), QColor(0, 0, 192));
    EXPECT_EQ(child<Shape>(lessonScreen, "Shape1")->borderColor(), navy);
    EXPECT_EQ(width("Shape31"), 1);
    EXPECT_EQ(width("Shape1"), 1);
    EXPECT_NE(child<MultiLineTextBox>(lessonScreen, "Text1"), nullptr)
        << "the number box is multi-line";
    for (const QString &name : startHidden()) {
        // The cast drops text boxes such as Text6, and the bracket in the name keeps just the
        // table cells, so captions like Label10 are not held to the cell colours.
        if (auto *cell = qobject_cast<Label *>(lessonScreen->control(name));
            cell && name.contains('(')) {
            EXPECT_FALSE(cell->isTransparent()) << name.toStdString();
            EXPECT_EQ(cell->backColor(), QColor(255, 255, 128)) << name.toStdString();
        }
    }
    // One past the end of each table: the division cells stop at index 11 and the multiplication
    // cells at 5.
    for (const char *beyond : {"Label1(12)", "Label3(12)", "Label4(6)", "Label6(6)"})
        EXPECT_EQ(lessonScreen->control(beyond), nullptr) << beyond;
    EXPECT_EQ(child<Label>(lessonScreen, "Label12")->text(),
              "Соотвествие чисел в различных системах счисления");
    EXPECT_EQ(child<Label>(lessonScreen, "Label9")->text(), " А это ответ!");
}

TEST_F(DecimalToBaseScreenTest, TheoryTextIsShownUntilTheFirstRunEvenARefusedOne)
{
    const QString theory = child<Label>(lessonScreen, "Label15")->text();
    EXPECT_EQ(theory.count(QStringLiteral("\r\n")), 8);
    EXPECT_TRUE(theory.endsWith("Введи числа, нажми Ok и сам все увидишь.\r\n"));
    EXPECT_TRUE(theory.startsWith("     Для перевода целых чисел из десятичной системы счисления в "
                                  "систему счисления с основанием р:\r\n   1.Последовательно"));
    EXPECT_TRUE(theory.contains(QStringLiteral("\r\n\r\n     Впрочем это можно и не читать.  ")));
    EXPECT_TRUE(visible("Label15"));
    // An empty number is refused, yet the theory text must be gone afterwards: hiding it comes
    // before the input is checked.
    run(QString(), "10");
    EXPECT_FALSE(visible("Label15"));
    repeat();
    EXPECT_FALSE(visible("Label15")) << "nothing shows it again";
}

TEST_F(DecimalToBaseScreenTest, EachRowIsCompletedOnlyAfterItsMessage)
{
    // Each snapshot has an empty remainder in its newest row, because the remainder is written
    // once that row's message is answered. 12 / 2 = 6 rest 0, 6 / 2 = 3 rest 0, 3 / 2 = 1 rest 1,
    // 1 / 2 = 0 rest 1; read backwards the remainders give 1100.
    const std::vector<Seen> twelve{
        {division, {"12|2|"}, {}, "-"},
        {division, {"12|2|0", "6|2|"}, {}, "-"},
        {division, {"12|2|0", "6|2|0", "3|2|"}, {}, "-"},
        {lastDivision, {"12|2|0", "6|2|0", "3|2|1", "1|2|"}, {}, "-"},
        {remainders, {"12|2|0", "6|2|0", "3|2|1", "1|2|1"}, {}, "-"},
        {"", {"12|2|0", "6|2|0", "3|2|1", "1|2|1"}, {}, "·1·1·0·0"},
    };
    EXPECT_EQ(run("12", "2"), twelve);
    EXPECT_TRUE(visible("Label10"));
    EXPECT_FALSE(visible("Label13"));
    for (const dialogs::Message &m : messages)
        EXPECT_EQ(m.kind, Kind::Step);

    // the answer box of the run before stays shown, emptied
    const std::vector<Seen> half{
        {lastDivision, {"0|2|"}, {}, ""},
        {remainders, {"0|2|0"}, {}, ""},
        {multiplying, {"0|2|0"}, {"0,5|2||"}, "·0"},
        {wholeParts, {"0|2|0"}, {"0,5|2|1|1"}, "·0"},
        {"", {"0|2|0"}, {"0,5|2|1|1"}, "·0,·1"},
    };
    // 0 / 2 leaves remainder 0, so "0" is already in the answer when the multiplication starts.
    // Then 0,5 * 2 = 1 fills the product and its whole part after the message, and the fraction
    // digit 1 is added after the last one. The typed point appears as a comma in the cells.
    EXPECT_EQ(run("0.5", "2"), half) << "the rows of the run before are hidden first";
    EXPECT_TRUE(visible("Label13"));
    EXPECT_EQ(box("Text1"), "0.5") << "the typed input stays";
    EXPECT_EQ(box("Text4"), "2");
}

TEST_F(DecimalToBaseScreenTest, AnyMouseButtonRunsTheLesson)
{
    // The left button is the default of `ok` and is covered by the other tests.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        enter("26", "16");
        ok(button);
        EXPECT_EQ(box("Text2"), " 1A");
    }
}

TEST_F(DecimalToBaseScreenTest, CorrespondenceRowsAppearAboveTenAndStayShown)
{
    // Two divisions, 26 / 16 = 1 rest 10 and 1 / 16 = 0 rest 1, then the closing message and the
    // final screen make four entries.
    const std::vector<Seen> seen26 = run("26", "16");
    ASSERT_EQ(seen26.size(), 4u);
    EXPECT_EQ(seen26[0], (Seen{division, {"26|16|"}, {}, "-"}));
    // Digits 0 to 9 carry a blank in front and letters do not, so remainder 1 gives " 1" and
    // remainder 10 gives "A" directly after it.
    EXPECT_EQ(seen26.back().result, "·1A");
    for (const char *name : {"Text6", "Text7", "Label12"})
        EXPECT_TRUE(visible(name)) << name;
    EXPECT_EQ(box("Text7"), " 0  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15 ");
    EXPECT_EQ(box("Text6"), " 0  1  2  3  4  5  6  7  8  9  A    B    C    D    E    F   ");

    // Base 2 would not bring these rows up by itself. They stay visible from the base 16 run, but
    // their contents are rewritten for the new base.
    run("5", "2");
    for (const char *name : {"Text6", "Text7", "Label12"})
        EXPECT_TRUE(visible(name)) << name;
    EXPECT_EQ(box("Text7"), " 0  1 ");
    EXPECT_EQ(box("Text6"), " 0  1 ");
}

TEST_F(DecimalToBaseScreenTest, ALineBreakTypedIntoTheNumberIsTwoZeroDigits)
{
    enter("12", "10");
    // Uses `enter` and `ok` instead of `run`, because the key has to arrive between the typing and
    // the press.
    QTest::keyClick(child(lessonScreen, "Text1"), Qt::Key_Return);
    ASSERT_EQ(box("Text1"), "12\r\n");
    ok();
    // The carriage return and the line feed each count as a digit 0, so "12" followed by a break
    // is read as 1200.
    EXPECT_EQ(now(QString()).division,
              QStringList({"1200|10|0", "120|10|0", "12|10|2", "1|10|1"}));
    EXPECT_EQ(box("Text2"), " 1 2 0 0");
}

TEST_F(DecimalToBaseScreenTest, TabFromTheNumberBoxTypesTheBaseIntoTheBaseBox)
{
    // Keyboard focus moves only in an active window, so without this wait the Tab below could do
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(lessonScreen));
    QWidget *number = child(lessonScreen, "Text1");
    type(number, "26.625");
    QTest::keyClick(number, Qt::Key_Tab);
    // The keys go to whichever widget has the focus, not to Text4 by name; that is what proves
    // that Tab moved on instead of being typed into the multi-line number box.
    QTest::keyClicks(QApplication::focusWidget(), "16");
    EXPECT_EQ(box("Text1"), "26.625");
    EXPECT_EQ(box("Text4"), "16");
    ok();
    // 26 gives 1 and A, and 0,625 * 16 = 10 gives the A after the comma.
    EXPECT_EQ(box("Text2"), " 1A,A");
}

// What the rules write into each cell in one run: the texts the cells must keep.
std::map<QString, QString> cellTexts(const QString &number, const QString &base)
{
    // Runs the rules without a screen. Assigning into the map keeps the last text written to a
    // control, which is the one it should hold after the run; the bracket test limits it to table
    // cells.
    std::map<QString, QString> texts;
    for (const lesson::ScreenAction &a :
         lesson::runDecimalToBase(number.toStdU16String(), base.toStdU16String(), u','))
        if (a.kind == lesson::ScreenAction::Kind::Write
            && a.control.find(u'(') != std::u16string::npos)
            texts[QString::fromStdU16String(a.control)] = QString::fromStdU16String(a.text);
    return texts;
}

TEST_F(DecimalToBaseScreenTest, EveryCellShowsItsWholeNumberInASizeThatFits)
{
    // The widest numbers each table holds: eleven rows, ten-digit dividends, the exponent
    // form of a dividend, fractions, products and bases of 15 digits.
    const std::pair<const char *, const char *> runs[] = {
        {"2047", "2"},
        {"2147483520", "8"},
        {"2147483520", "10"},
        {"16777217", "10"},
        {"0.123456789012345", "32"},
        {"0.000100000000001", "2"},
        {"9.999999999999999", "2.12345678901234"},
        {"1A.ZZZZZZZZZZZZZZZ", "31.5"},
    };
    // These counters keep the test from passing emptily: if no number were shrunk or cut, the
    // checks on fitted text would prove nothing.
    int smaller = 0;
    int cut = 0;
    for (const auto &[number, base] : runs) {
        SCOPED_TRACE(std::string(number) + " / " + base);
        run(number, base);
        // A refused run would leave cells that are not worth comparing, so such an input pair
        // stops the test.
        ASSERT_TRUE(messages.empty() || messages.back().kind == Kind::Step);
        const std::map<QString, QString> written = cellTexts(number, base);
        ASSERT_FALSE(written.empty());
        for (const auto &[name, text] : written) {
            SCOPED_TRACE(name.toStdString());
            auto *cell = child<FittingLabel>(lessonScreen, name.toUtf8().constData());
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(visible(name));
            EXPECT_EQ(cell->text(), text) << "the rules read the whole number back";
            // The label's own font stays at 9.75; the fitted size is reported by `shown` and does
            // not replace the font.
            EXPECT_DOUBLE_EQ(cell->font().pointSizeF(), 9.75);
            const Qt::Alignment own = name.startsWith("Label4(") || name.startsWith("Label14(")
                                          ? Qt::AlignLeft
                                          : Qt::AlignHCenter;
            EXPECT_EQ(cell->alignment() & Qt::AlignHorizontal_Mask, own);

            const FittedText shown = cell->shown();
            EXPECT_GE(shown.points, kSmallestFittedPoints);
            // Measured in the cell's own bold font at the fitted size, since another face or
            // weight would give a different width.
            QFont drawn = cell->font();
            drawn.setPointSizeF(shown.points);
            EXPECT_LE(QFontMetricsF(drawn).horizontalAdvance(shown.text), cell->width());
            smaller += shown.points < 9.75;
            if (shown.text == text)
                continue;
            ++cut;
            EXPECT_EQ(shown.points, kSmallestFittedPoints) << "cut only at the smallest size";
            // A cut may drop digits from the end of the mantissa but has to keep the exponent, or
            // the magnitude would be lost. For example, "1,234567E+09" may become "1,23E+09": the
            // exponent "E+09" is intact and "1,23" is a prefix of the full text. Without an E the
            // exponent is empty and the whole shown text has to be a prefix.
            const qsizetype e = text.indexOf('E');
            const QString exponent = e < 0 ? QString() : text.mid(e);
            EXPECT_TRUE(shown.text.endsWith(exponent)) << shown.text.toStdString();
            EXPECT_TRUE(text.startsWith(shown.text.chopped(exponent.size())))
                << shown.text.toStdString();
        }
    }
    EXPECT_GT(smaller, 20) << "the table has numbers too wide for their cells";
    EXPECT_GT(cut, 0) << "and some too wide even at the smallest size";
}

TEST_F(DecimalToBaseScreenTest, ATenDigitDividendIsShownWholeInASmallerSize)
{
    // 2147483647 is 2^31 - 1, the largest signed 32-bit integer, and is still accepted as a whole
    // part.
    run("2147483647", "10");
    auto *first = child<FittingLabel>(lessonScreen, "Label1(1)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "2147483647");
    const FittedText shown = first->shown();
    EXPECT_EQ(shown.text, first->text()) << "not cut: it fits in a smaller size";
    EXPECT_LT(shown.points, 9.75);
    EXPECT_EQ(first->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
        << "centred as every cell of its column";
    // The same cell is used again, so this shows that the fitted size follows the current text and
    // does not stick from the wide number.
    run("26", "10");
    EXPECT_DOUBLE_EQ(first->shown().points, 9.75) << "a number that fits has the cell's own size";
}

TEST_F(DecimalToBaseScreenTest, CellsAndAnswerHoldTheExactValues)
{
    // 1443 = 90 * 16 + 3, 90 = 5 * 16 + 10 and 5 = 0 * 16 + 5 give 5A3. The fraction 0,214 * 16 =
    // 3,424 gives 3, then 0,424 goes on, and so forth for 3, 6, C, 8, B. The products must show no
    // binary rounding tails.
    const std::vector<Seen> fraction = run("1443.214", "16");
    EXPECT_EQ(fraction.back(),
              (Seen{QString(),
                    {"1443|16|3", "90|16|10", "5|16|5"},
                    {"0,214|16|3,424|3", "0,424|16|6,784|6", "0,784|16|12,544|12",
                     "0,544|16|8,704|8", "0,704|16|11,264|11"},
                    "·5A·3,·3·6C·8B"}));
    // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold; rounded to
    // 16777216, the first remainder would be 6 instead of 7.
    const std::vector<Seen> whole = run("16777217", "10");
    EXPECT_EQ(whole.back().division.front(), "16777217|10|7");
    EXPECT_EQ(whole.back().result, "·1·6·7·7·7·2·1·7");
}

TEST_F(DecimalToBaseScreenTest, ALaterRunHidesWhatTheEarlierOneShowed)
{
    run("12", "2");
    EXPECT_TRUE(visible("Label3(4)"));
    const std::vector<Seen> second = run("5", "2");
    // 12 needs four rows in base 2 and 5 needs three, so row 4 is the one that has to disappear.
    EXPECT_EQ(second.back(), (Seen{"", {"5|2|1", "2|2|0", "1|2|1"}, {}, "·1·0·1"}));
    EXPECT_FALSE(visible("Label1(4)"));
    EXPECT_EQ(child<Label>(lessonScreen, "Label1(4)")->text(), "1")
        << "a hidden cell keeps its caption";

    // 0,1 never ends in base 2, so it fills all five multiplication rows.
    run("0.1", "2");
    ASSERT_EQ(now(QString()).multiplication.size(), 5);
    run("7", "2");
    EXPECT_TRUE(visible("Label13")) << "the multiplication hint stays over hidden rows";
    EXPECT_TRUE(now(QString()).multiplication.isEmpty());

    // 2047 = 2^11 - 1 needs eleven divisions by 2 and reaches the last row; hiding that stopped
    // short of the end would leave it visible.
    run("2047", "2");
    EXPECT_TRUE(visible("Label3(11)"));
    run("1", "2");
    EXPECT_FALSE(visible("Label1(11)"));
    // Fills the last row again so that the repeat label has something to hide.
    run("2047", "2");
    repeat(Qt::RightButton);
    EXPECT_FALSE(visible("Label1(11)"));
}

TEST_F(DecimalToBaseScreenTest, RepeatPutsBackTheStartStateButNotTheTheoryText)
{
    run("0,75", "16");
    EXPECT_EQ(box("Text2"), " 0,C");
    // Taken after the run, because the fixture's list still holds that run's messages; pressing
    // repeat must not add to it.
    const std::size_t before = messages.size();
    repeat();
    EXPECT_EQ(messages.size(), before) << "no message of its own";
    for (const char *name : {"Text1", "Text4", "Text2", "Text6", "Text7"})
        EXPECT_EQ(box(name), QString()) << name;
    for (const QString &name : startHidden())
        EXPECT_FALSE(visible(name)) << name.toStdString();
    EXPECT_FALSE(visible("Label15"));
    for (const char *name : {"Text1", "Text4", "Label31", "Label16", "Label7", "Label8"})
        EXPECT_TRUE(visible(name)) << name;
}

// The two flags say which box the refusal empties; the other box has to keep what was typed.
struct Refusal {
    const char *number;
    const char *base;
    QString message;
    bool emptiesNumber;
    bool emptiesBase;
};

TEST_F(DecimalToBaseScreenTest, RefusedInputShowsOneMessageAndEmptiesItsBox)
{
    const QString limit = QString::fromStdU16String(std::u16string(lesson::wholePartTooLargeMessage));
    const QString digits = QString::fromStdU16String(std::u16string(lesson::tooManyDigitsMessage));
    // The order of the checks shows in the cases. An empty number is reported although base 40 is
    // bad too, and 3000000000 in base 2 gets the size message although it would also need too many
    // digits. 2048 = 2^11 needs twelve binary digits, one more than the table has rows. 4294967295
    // needs just eight digits in base 16, so it is refused for its size alone.
    const Refusal cases[] = {
        {"", "40", "Введите число!", false, false},
        {"12", "1", "Такого основания не может быть!", false, true},
        {"12", "", "Такого основания не может быть!", false, true},
        {"12", "33", "Такое основания неиспользуется!", false, true},
        {"2048", "2", digits, true, false},
        {"3000000000", "2", limit, true, false},
        {"4294967295", "16", limit, true, false},
        {"9999999999", "32", limit, true, false},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(std::string(c.number) + " / " + c.base);
        // Base 16 brings up the correspondence rows and the fraction brings up Label13, so the
        // checks below can tell what a refused run leaves standing.
        run("1A,8", "16"); // a finished run first
        // This local hides the fixture's `seen`. Entry 0 is the screen while the refusal is open.
        const std::vector<Seen> seen = run(QString::fromUtf8(c.number), QString::fromUtf8(c.base));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Kind::InputError);
        EXPECT_EQ(messages[0].title, "Ошибка ввода!");
        EXPECT_EQ(messages[0].text, c.message);
        // what the start of the run hid and emptied, while the message is open
        EXPECT_TRUE(seen[0].division.isEmpty());
        EXPECT_TRUE(seen[0].multiplication.isEmpty());
        EXPECT_EQ(seen[0].result, "") << "emptied, and still shown from the run before";
        EXPECT_FALSE(visible("Label10"));
        EXPECT_TRUE(visible("Label13"));
        EXPECT_EQ(box("Text1"), c.emptiesNumber ? QString() : QString::fromUtf8(c.number));
        EXPECT_EQ(box("Text4"), c.emptiesBase ? QString() : QString::fromUtf8(c.base));
        const bool checked = c.emptiesNumber; // the base passed: the rows were filled
        // Text7 is filled once the base has passed, and the whole part is checked after that. A
        // refused base or an empty number therefore leaves it empty.
        EXPECT_EQ(box("Text7").isEmpty(), !checked);
        EXPECT_TRUE(visible("Text7")) << "shown by the base-16 run before";
    }
}

TEST_F(DecimalToBaseScreenTest, ALimitRefusalLeavesTheCorrespondenceRowsOfItsBase)
{
    // No run came before on this screen, so Text6 can be visible only because the refused run
    // itself showed it.
    run("99999999999", "32");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdU16String(), lesson::wholePartTooLargeMessage);
    EXPECT_TRUE(visible("Text6"));
    // V stands for 31, the highest digit of base 32.
    EXPECT_TRUE(box("Text6").endsWith(" V   "));
    EXPECT_EQ(box("Text1"), QString());
    EXPECT_EQ(box("Text4"), "32");
    EXPECT_FALSE(visible("Label10"));
    EXPECT_FALSE(visible("Label9"));
}

TEST_F(DecimalToBaseScreenTest, OnlyTheOkLabelHovers)
{
    moveOver(child<Label>(lessonScreen, "Label16"));
    EXPECT_EQ(width("Shape1"), 1) << "the repeat label has no hover";
    moveOver(child<Label>(lessonScreen, "Label31"));
    EXPECT_EQ(width("Shape31"), 3);
    EXPECT_EQ(width("Shape1"), 1);
    // Moving onto the bare form sets both borders to 2, not back to the 1 they start with; that
    // first width is not seen again in this test.
    moveTo(lessonScreen, 10700, 300);
    EXPECT_EQ(width("Shape31"), 2);
    EXPECT_EQ(width("Shape1"), 2);
    moveOver(child<Label>(lessonScreen, "Label16"));
    EXPECT_EQ(width("Shape1"), 2);
    EXPECT_EQ(width("Shape31"), 2);
}

TEST_F(DecimalToBaseScreenTest, ReturnKeepsTheLastRun)
{
    run("26", "16");
    click(child<QAbstractButton>(lessonScreen, "Command1"));
    EXPECT_FALSE(lessonScreen->isVisible());
    EXPECT_TRUE(shown(ScreenId::Contents));
    // Leaving hides the screen and keeps its state, so the same `lessonScreen` pointer is read
    // again after coming back.
    nav().show(ScreenId::DecimalToBase);
    EXPECT_EQ(box("Text2"), " 1A");
    EXPECT_TRUE(visible("Label3(2)"));
    EXPECT_TRUE(visible("Text6"));
    EXPECT_FALSE(visible("Label15"));
}

TEST_F(DecimalToBaseScreenTest, EveryRandomInputEndsInAResultOrAnInputErrorMessage)
{
    // The digits appear twice, 20 of the 35 characters, so that many inputs are numbers while
    // separators, letters and line breaks still mix in.
    const QString alphabet = QStringLiteral("01234567890123456789.,AZazV:?- \r\nЖё");
    // The fixed seed repeats the same inputs on each run with a given standard library; the
    // distribution's mapping may differ between libraries.
    std::mt19937 random(20261223);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int results = 0;
    for (int i = 0; i < 2000; ++i) {
        QString number;
        // Every tenth number may have up to 39 characters and the others up to 11; a length of 0
        // gives an empty number.
        for (int k = pick(i % 10 ? 12 : 40); k > 0; --k)
            number += alphabet[pick(alphabet.size())];
        // Bases run from 0 to 35, so they fall on both sides of the accepted range, and about a
        // quarter get a fraction.
        const QString base =
            QString::number(pick(36)) + (pick(4) == 0 ? QStringLiteral(".5") : QString());
        // The texts are set directly, not typed key by key as `run` would do.
        lessonScreen->setTextOf("Text1", number);
        lessonScreen->setTextOf("Text4", base);
        messages.clear();
        seen.clear();
        ok();
        SCOPED_TRACE((number + " / " + base).toStdString());
        const QString result = box("Text2");
        ASSERT_FALSE(messages.empty());
        if (messages.back().kind == Kind::InputError) {
            ASSERT_EQ(messages.back().title, "Ошибка ввода!");
            ASSERT_TRUE(result.isEmpty());
            // A refusal may follow steps that were already shown, but there can be no second error
            // before it.
            for (std::size_t m = 0; m + 1 < messages.size(); ++m)
                ASSERT_EQ(messages[m].kind, Kind::Step);
        } else {
            ++results;
            ASSERT_EQ(messages.back().title, "Ответ.");
            ASSERT_FALSE(result.isEmpty());
            ASSERT_TRUE(visible("Text2"));
        }
        const Seen after = now(QString());
        ASSERT_LE(after.division.size(), lesson::divisionTableRows);
        // The answer may spell "INF" in base 32; the cells and rows hold only numbers.
        QStringList texts{box("Text6"), box("Text7")};
        texts << after.division << after.multiplication;
        for (const QString &t : texts)
            ASSERT_FALSE(t.toLower().contains("inf") || t.toLower().contains("nan"))
                << t.toStdString();
    }
    // More than half of the inputs must reach an answer; otherwise the test could pass on refusals
    // alone.
    EXPECT_GT(results, 1000);
}

} // namespace
} // namespace numsys::testing
