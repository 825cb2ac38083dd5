// The addition lesson on screen: typing into its boxes, pressing its labels and looking at the
// cells while each message is open.
#include <QRegularExpression>
#include <map>
#include <random>

#include "app/fonts.h"
#include "app/twips.h"
#include "lessons/addition_screen.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

using dialogs::Kind;

// What one control showed at one moment. For a Shape the text stays empty, since snapshot() reads
// text from labels only.
struct Seen {
    bool visible;
    QString text;
    bool operator==(const Seen &) const = default;
};
using Snapshot = std::map<QString, Seen>;

// Runs the lesson and records it as it goes: the responder stores each message together with a
// snapshot, so snapshots[i] is the screen as it stood under messages[i]. A plain snapshot() after
// ok() gives the state once the run has ended.
class AdditionScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first and the lesson is opened last. The responder reads the
        // lesson pointer through snapshot(), so it relies on no message arriving before open() has
        // returned.
        ScreenTest::SetUp();
        // Every message also keeps what the lesson shows while it is open.
        dialogs::setResponder([this](const dialogs::Message &m) {
            // Both are stored before an answer goes back, so the snapshot holds what was drawn up
            // to the message and nothing that the lesson writes after it.
            messages.push_back(m);
            snapshots.push_back(snapshot());
            // No test here asks to leave the program, so this question counts as a failure.
            // ADD_FAILURE does not stop the test, and the responder still has to hand back an
            // answer.
            if (m.kind == Kind::ExitConfirmation) {
                ADD_FAILURE() << "unexpected exit confirmation";
                return dialogs::Answer::No;
            }
            return dialogs::Answer::Ok;
        });
        lesson = open(ScreenId::Addition);
    }

    // The boxes are not numbered in reading order: the first addend goes to Text3, the second to
    // Text1 and the base to Text5.
    void enter(const QString &first, const QString &second, const QString &base)
    {
        // Emptied first, because a test may call this again after a run that left its input in
        // place. An empty argument then really means an empty box.
        for (const char *box : {"Text3", "Text1", "Text5"})
            lesson->setTextOf(QString::fromLatin1(box), QString());
        type(child(lesson, "Text3"), first);
        type(child(lesson, "Text1"), second);
        type(child(lesson, "Text5"), base);
    }
    // One run of the lesson. The button is a parameter because the label is expected to answer to
    // the right and middle buttons as well as the left.
    void ok(Qt::MouseButton button = Qt::LeftButton)
    {
        // Cleared before the press, so that messages.size() afterwards counts this run alone and
        // the indexes of the two lists start again at 0 together.
        messages.clear();
        snapshots.clear();
        press(child<Label>(lesson, "Label31"), button);
    }
    QString box(const char *name) const { return lesson->textOf(QString::fromLatin1(name)); }
    int width(const char *shape) { return child<Shape>(lesson, shape)->borderWidth(); }

    // Reads the direct children of the lesson by object name. Text boxes and buttons are skipped,
    // so their contents have to be read with box() or child(). A control that is hidden is still
    // recorded, with visible set to false.
    Snapshot snapshot() const
    {
        Snapshot s;
        for (QWidget *w : lesson->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (auto *label = qobject_cast<QLabel *>(w))
                s[w->objectName()] = {w->isVisible(), label->text()};
            else if (qobject_cast<Shape *>(w))
                s[w->objectName()] = {w->isVisible(), QString()};
        }
        return s;
    }
    using Cells = std::vector<std::string>;
    // Takes its list by value and returns it in order, so that an expected list may be written in
    // whatever order reads best and still compare equal.
    static Cells sorted(Cells list)
    {
        std::sort(list.begin(), list.end());
        return list;
    }
    // The cells and marks of a snapshot that show something, as "name=text", sorted.
    static Cells shownCells(const Snapshot &s)
    {
        // Matches the indexed digit cells and the points, Label8. The plus (Label14), the theory
        // (Label3) and the headings do not match, so they have to be checked by name.
        static const QRegularExpression cell(QStringLiteral("^Label(7|8|9|10|11|12|13)\\("));
        Cells out;
        // A cell counts only if it is both visible and written. A visible blank cell is left out,
        // and so is a hidden one that still has text, so an empty result alone does not prove that
        // the cells are hidden.
        for (const auto &[name, seen] : s)
            if (cell.match(name).hasMatch() && seen.visible && !seen.text.isEmpty())
                out.push_back((name + '=' + seen.text).toStdString());
        return sorted(out);
    }

    // Null until SetUp() has opened the screen. The tests only borrow the pointer and do not
    // delete it.
    Screen *lesson = nullptr;
    // Grows in step with messages and is cleared with it in ok().
    std::vector<Snapshot> snapshots;
};

// Where a control must lie, in twips, and whether it is visible when the lesson opens. twipsRect()
// turns the four numbers into the pixels that the geometry is compared with.
struct Place {
    const char *name;
    int left, top, width, height;
    bool shown;
};

TEST_F(AdditionScreenTest, OpensWithEveryControlInItsPlace)
{
    // The 22 blanks after the words are part of the title, and the comparison is exact.
    EXPECT_EQ(lesson->windowTitle(), QStringLiteral("учебное пособие") + QString(22, ' '));
    EXPECT_EQ(lesson->size(), QSize(px(10740), px(9030)));
    // Cells are numbered outward from the point. Whole places run left, from 4080 for Label7(1) to
    // 720 for Label7(8), which is 480 a step; fraction places run right, from 4800 for Label11(1)
    // to 6720 for Label11(5), again 480 a step. The rows of the two addends and the sum start at
    // 5400, 6000 and 6600.
    const Place places[] = {
        {"Label4", 1080, 120, 9495, 495, true},      {"Label1", 120, 600, 2655, 375, true},
        {"Text3", 120, 960, 2655, 465, true},        {"Label6", 3000, 600, 2895, 255, true},
        {"Text1", 3000, 960, 2895, 495, true},       {"Label2", 6000, 960, 2295, 255, true},
        {"Text5", 6000, 1365, 975, 330, true},       {"Label31", 8760, 1200, 735, 375, true},
        {"Shape1", 8760, 1200, 735, 375, true},      {"Label32", 9600, 1200, 735, 375, true},
        {"Shape2", 9600, 1200, 735, 375, true},      {"Text6", 0, 1920, 8055, 375, true},
        {"Text7", 0, 2400, 8055, 375, true},         {"Label5", 8280, 1920, 2295, 855, true},
        {"Label3", 120, 3360, 9135, 2295, true},     {"Label14", 240, 5760, 495, 615, false},
        {"Shape3", 480, 6600, 6975, 15, false},      {"Command1", 0, 8280, 495, 435, true},
        {"Label7(1)", 4080, 5400, 495, 615, false},  {"Label7(8)", 720, 5400, 495, 615, false},
        {"Label11(1)", 4800, 5400, 495, 615, false}, {"Label11(5)", 6720, 5400, 495, 615, false},
        {"Label9(3)", 3120, 6000, 495, 615, false},  {"Label12(2)", 5280, 6000, 495, 615, false},
        {"Label10(8)", 720, 6600, 495, 615, false},  {"Label13(5)", 6720, 6600, 495, 615, false},
        {"Label8(1)", 4560, 4680, 255, 1455, false}, {"Label8(2)", 4560, 5280, 255, 1455, false},
        {"Label8(3)", 4560, 5880, 255, 1455, false},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        QWidget *w = child(lesson, p.name);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), twipsRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(w->isVisible(), p.shown);
    }
    // The indexes just outside the rows: they start at 1 and end at 8 for whole places, 5 for
    // fraction places and 3 for the points.
    for (const char *none : {"Label7(0)", "Label7(9)", "Label10(9)", "Label13(6)", "Label8(4)"})
        EXPECT_EQ(lesson->control(QString::fromLatin1(none)), nullptr) << none;

    // Paired by position with the names in the loop below, so an entry added to one list needs its
    // partner at the same place in the other. Runs of blanks inside a text matter too.
    const QStringList texts = {"Сложение чисел в произвольных системах счисления",
                               "Введите первое число",
                               "Введите второе число",
                               "Введите основание",
                               "ok",
                               "повт",
                               "Соотвествие чисел         в различных системах счисления",
                               "+",
                               "."};
    int i = 0;
    for (const char *name : {"Label4", "Label1", "Label6", "Label2", "Label31", "Label32", "Label5",
                             "Label14", "Label8(2)"})
        EXPECT_EQ(child<QLabel>(lesson, name)->text(), texts[i++]) << name;
    // This compares the label with the lesson's own text and would hold for whatever that text
    // says; the next line fixes how it ends, trailing blank and line breaks included.
    EXPECT_EQ(child<QLabel>(lesson, "Label3")->text(), AdditionScreen::theoryText());
    EXPECT_TRUE(AdditionScreen::theoryText().endsWith(QStringLiteral("равен единице. \n\n")));

    // One digit cell and one point are examined closely as samples: the cell is filled and framed,
    // the point is large and see-through.
    Label *cell = child<Label>(lesson, "Label12(4)");
    EXPECT_EQ(cell->backColor(), QColor(255, 255, 128));
    EXPECT_FALSE(cell->isTransparent());
    EXPECT_EQ(cell->frameShape(), QFrame::Box);
    EXPECT_EQ(cell->font().pointSizeF(), 24);
    EXPECT_TRUE(cell->font().bold());
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(cell->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(cell->text().isEmpty());
    Label *point = child<Label>(lesson, "Label8(3)");
    EXPECT_EQ(point->font().pointSizeF(), 72);
    EXPECT_FALSE(point->font().bold());
    EXPECT_TRUE(point->isTransparent());
    EXPECT_EQ(child<Label>(lesson, "Label4")->foreColor(), QColor(0, 0, 128));
    EXPECT_EQ(child<Label>(lesson, "Label31")->foreColor(), QColor(Qt::black));
    EXPECT_EQ(child<Shape>(lesson, "Shape1")->borderColor(), QColor(0, 0, 192));
    EXPECT_EQ(child<Label>(lesson, "Label151(3)")->isVisible(), false);
    EXPECT_EQ(child<Label>(lesson, "Label151(9)")->isVisible(), true);
    EXPECT_FALSE(child(lesson, "Text4(8)")->isVisible());
    EXPECT_FALSE(child(lesson, "Text9(5)")->isVisible());
}

// How a text must look. For text boxes the last two fields stay empty, since the loop compares
// colour and alignment on a Label only.
struct Style {
    const char *name;
    double points;
    bool bold;
    QColor fore; // invalid: a text box, drawn in the default colours
    Qt::Alignment align;
};

TEST_F(AdditionScreenTest, TextsHaveTheirFontsAndColours)
{
    const QColor navy(0, 0, 128);
    const Style styles[] = {
        {"Label4", 13.5, true, navy, Qt::AlignHCenter},
        {"Label1", 9.75, true, navy, Qt::AlignHCenter},
        {"Label6", 9.75, true, navy, Qt::AlignHCenter},
        {"Label2", 9.75, true, navy, Qt::AlignHCenter},
        {"Label31", 12, true, Qt::black, Qt::AlignHCenter},
        {"Label32", 9.75, true, Qt::black, Qt::AlignHCenter},
        {"Label5", 9.75, true, navy, Qt::AlignLeft},
        {"Label3", 9.75, true, navy, Qt::AlignLeft},
        {"Label14", 24, true, Qt::black, Qt::AlignHCenter},
        {"Label8(1)", 72, false, Qt::black, Qt::AlignHCenter},
        {"Label9(8)", 24, true, Qt::black, Qt::AlignHCenter},
        {"Text3", 13.5, true, {}, {}},
        {"Text1", 13.5, true, {}, {}},
        {"Text5", 9.75, true, {}, {}},
        {"Text6", 9.75, true, {}, {}},
        {"Text7", 9.75, true, {}, {}},
    };
    for (const Style &s : styles) {
        SCOPED_TRACE(s.name);
        QWidget *w = child(lesson, s.name);
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), s.points);
        EXPECT_EQ(w->font().bold(), s.bold);
        // The expected family is asked of sansSerif() at the same size, so the test follows its
        // choice instead of naming a font.
        EXPECT_EQ(w->font().family(), sansSerif(s.points).family());
        if (auto *label = qobject_cast<Label *>(w)) {
            EXPECT_EQ(label->foreColor(), s.fore);
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, s.align);
            // In this table a bracket in the name marks an indexed control, and 72 points marks a
            // point among those. Label9(8) must therefore be filled, while Label8(1) and the plain
            // labels must be transparent.
            EXPECT_EQ(label->isTransparent(), !QString(s.name).contains("(") || s.points == 72)
                << "only the digit cells have a background";
        }
    }
    EXPECT_EQ(child<Shape>(lesson, "Shape2")->borderColor(), QColor(Qt::black));
    EXPECT_EQ(child<Shape>(lesson, "Shape3")->borderColor(), QColor(Qt::black));
}

// 1A + 7 in base 16 is 21: A + 7 is 17, which writes 1 and carries 1, then 1 + 1 makes 2. Two
// whole places mean two messages.
TEST_F(AdditionScreenTest, TheSumAppearsOneIntegerPlaceAtEachStepMessage)
{
    enter("1A", "7", "16");
    ok(Qt::RightButton);
    ASSERT_EQ(messages.size(), 2u);
    for (const dialogs::Message &m : messages) {
        EXPECT_EQ(m.kind, Kind::Step);
        EXPECT_EQ(m.title, "Ответ");
        EXPECT_EQ(m.text, "Посмотрим!");
    }
    const Cells rows = {"Label7(1)=A", "Label7(2)=1", "Label9(1)=7"};
    // Under the first message only the addends are there. The units digit appears under the second
    // message and the 2 after it, so a digit is written once the message before it has been
    // closed.
    EXPECT_EQ(shownCells(snapshots[0]), sorted(rows));
    EXPECT_EQ(shownCells(snapshots[1]),
              sorted({"Label10(1)=1", "Label7(1)=A", "Label7(2)=1", "Label9(1)=7"}));
    EXPECT_EQ(shownCells(snapshot()), sorted({"Label10(1)=1", "Label10(2)=2", "Label7(1)=A",
                                              "Label7(2)=1", "Label9(1)=7"}));
    // The plus and the sum line replace the theory for the whole run. Label8(3), the point of the
    // sum, stays hidden because neither addend has a fraction.
    for (const Snapshot &s : snapshots) {
        EXPECT_TRUE(s.at("Label14").visible);
        EXPECT_TRUE(s.at("Shape3").visible);
        EXPECT_FALSE(s.at("Label3").visible);
        EXPECT_TRUE(s.at("Label10(8)").visible) << "every cell is shown, written or not";
        EXPECT_FALSE(s.at("Label8(3)").visible);
    }
}

// In base 8, .34 + .6 is 1.14, so the fraction writes 14 and carries 1; then 2 + 5 + 1 is 8, which
// writes 0 and carries 1, and 1 + 1 is 2. The sum is 20.14, and its fraction is already drawn
// under the first message.
TEST_F(AdditionScreenTest, FractionsShowWithTheirPointsBeforeTheFirstMessage)
{
    enter("12.34", "5.6", "8");
    ok(Qt::MiddleButton);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(shownCells(snapshots[0]),
              sorted({"Label11(1)=3", "Label11(2)=4", "Label12(1)=6", "Label13(1)=1",
                      "Label13(2)=4", "Label7(1)=2", "Label7(2)=1", "Label8(1)=.", "Label8(2)=.",
                      "Label8(3)=.", "Label9(1)=5"}));
    EXPECT_EQ(child<QLabel>(lesson, "Label10(2)")->text(), "2");
    EXPECT_EQ(child<QLabel>(lesson, "Label10(1)")->text(), "0");
    // Both rows list the digits of the base, 0 to 7 for base 8, with a blank on either side of
    // each digit.
    EXPECT_EQ(box("Text6"), " 0  1  2  3  4  5  6  7 ");
    EXPECT_EQ(box("Text7"), " 0  1  2  3  4  5  6  7 ");
}

TEST_F(AdditionScreenTest, SumsAreExactAndEachCharacterTakesOneCell)
{
    // 3.3 has no exact binary fraction, so a sum kept in floating point could leave extra digits
    // after the 3. The expected list has Label13(1) alone in the fraction of the sum.
    enter("3.3", "1", "10");
    ok();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(shownCells(snapshot()),
              sorted({"Label10(1)=4", "Label11(1)=3", "Label13(1)=3", "Label7(1)=3", "Label8(1)=.",
                      "Label8(3)=.", "Label9(1)=1"}));

    // Set as pasted: a character beyond 16 bits and a byte-order mark, each one cell of "?"
    // (worth 8), and a letter of the code page as itself (Ё is worth 113).
    lesson->setTextOf("Text3", QStringLiteral("1\U0001F600.\uFEFF"));
    lesson->setTextOf("Text1", QStringLiteral("\u0401"));
    lesson->setTextOf("Text5", QStringLiteral("10"));
    // With "?" worth 8, the first addend is 1 * 10 + 8 = 18 and .8; adding 113 gives 131.8. The
    // run is expected to finish although 113 is more than the base.
    ok();
    // One message for each whole place of 131.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(shownCells(snapshot()),
              sorted({"Label7(1)=?", "Label7(2)=1", "Label11(1)=?", "Label8(1)=.", "Label9(1)=\u0401",
                      "Label10(1)=1", "Label10(2)=3", "Label10(3)=1", "Label13(1)=8",
                      "Label8(3)=."}));
}

// One input that the lesson must refuse, with the single message it gives, the cells already drawn
// at that point and the boxes that are empty afterwards.
struct Refusal {
    const char *first;
    const char *second;
    const char *base;
    const char *message;
    std::vector<const char *> emptied; // of Text1, Text3, Text5
    std::vector<std::string> shown;    // the cells shown while the message is open
    // Whether the digit rows Text6 and Text7 were filled before the refusal. This is so where the
    // base itself was accepted.
    bool rowsFilled;
};

// The limits are tried just past their edge: 99999999 + 1 needs a ninth digit, and 7FFFFFFF + 1 is
// exactly 2 147 483 648 while still fitting in eight.
TEST_F(AdditionScreenTest, RefusedInputShowsItsMessageOverWhatWasDrawn)
{
    const char *digits = "Не может быть цифр больших основания или равных ему!";
    const std::vector<const char *> all{"Text1", "Text3", "Text5"};
    // The cases also fix the order of the checks. A missing first number is reported even with
    // base 40, so it comes before the base. "1A" is drawn before the missing second number is
    // noticed. In 1.1 + 1.23, base 3, the first fraction place is already summed (1 + 2 writes 0
    // and carries) when the digit 3 is refused.
    const Refusal cases[] = {
        {"", "1", "40", "Введите число!", {}, {}, false},
        {"1", "1", "1.99", "Такого основания не может быть!", {"Text5"}, {}, false},
        {"1", "1", "32.5", "Такое основания не используется!", {"Text5"}, {}, false},
        {"0.19", "1", "8", digits, all, {"Label11(1)=1", "Label8(1)=."}, true},
        {"1A", "", "16", "Введите число!", {}, {"Label7(1)=A", "Label7(2)=1"}, true},
        {"1.1",
         "1.23",
         "3",
         digits,
         all,
         {"Label11(1)=1", "Label12(1)=2", "Label13(1)=0", "Label7(1)=1", "Label8(1)=.",
          "Label8(2)=."},
         true},
        {"123456789",
         "1",
         "10",
         "В целой части первого слагаемого может быть не больше 8 цифр!",
         all,
         {},
         true},
        {"1",
         "0.123456",
         "10",
         "В дробной части второго слагаемого может быть не больше 5 цифр!",
         all,
         {"Label12(1)=1", "Label12(2)=2", "Label12(3)=3", "Label12(4)=4", "Label12(5)=5",
          "Label7(1)=1", "Label8(2)=."},
         true},
        {"99999999",
         "1",
         "10",
         "В целой части суммы может быть не больше 8 цифр!",
         {}, // both addends and the base stay as typed
         {"Label7(1)=9", "Label7(2)=9", "Label7(3)=9", "Label7(4)=9", "Label7(5)=9", "Label7(6)=9",
          "Label7(7)=9", "Label7(8)=9", "Label9(1)=1"},
         true},
        {"7FFFFFFF",
         "1",
         "16",
         "Целая часть суммы должна быть меньше 2 147 483 648!",
         {},
         {"Label7(1)=F", "Label7(2)=F", "Label7(3)=F", "Label7(4)=F", "Label7(5)=F", "Label7(6)=F",
          "Label7(7)=F", "Label7(8)=7", "Label9(1)=1"},
         true},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second + " / " + c.base);
        // This run ends in 3.5 and so leaves digits and a point in the cells, which would show up
        // in the comparison below if the next run did not wipe them.
        enter("1.5", "2", "10");
        ok(); // a finished run first: the refusal must leave nothing of it
        enter(QString::fromUtf8(c.first), QString::fromUtf8(c.second), QString::fromUtf8(c.base));
        ok();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Kind::InputError);
        EXPECT_EQ(messages[0].title, "Ошибка ввода!");
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        const Snapshot &s = snapshots[0];
        EXPECT_EQ(shownCells(s), sorted(c.shown));
        EXPECT_TRUE(s.at("Label14").visible) << "a run does not hide the plus of the one before";
        EXPECT_FALSE(s.at("Label3").visible);
        EXPECT_TRUE(s.at("Label13(5)").visible);
        // Read after the message has closed. The rows are expected to keep their digits only if
        // they were filled and the refusal emptied no input; a refusal that empties boxes leaves
        // these rows empty too.
        EXPECT_EQ(!box("Text6").isEmpty(), c.rowsFilled && c.emptied.empty());
        for (const char *input : {"Text1", "Text3", "Text5"}) {
            // Compared through std::string, since == on two char pointers would compare addresses
            // and not the names.
            const bool emptied
                = std::find_if(c.emptied.begin(), c.emptied.end(),
                               [&](const char *e) { return std::string(e) == input; })
                  != c.emptied.end();
            // The same mapping as in enter(): Text3 holds the first addend, Text1 the second and
            // Text5 the base.
            const char *typed = std::string(input) == "Text3"   ? c.first
                                : std::string(input) == "Text1" ? c.second
                                                                : c.base;
            EXPECT_EQ(box(input), emptied ? QString() : QString::fromUtf8(typed)) << input;
        }
        EXPECT_EQ(shownCells(snapshot()), sorted(c.shown)) << "the cells stay as they were";
    }
}

TEST_F(AdditionScreenTest, RepeatEmptiesEverythingButKeepsTheCellsAndTheSumLineShown)
{
    enter("12.34", "5.6", "8");
    ok();
    // Drops the messages of the run above, so that the last check speaks of the repeat label
    // alone.
    messages.clear();
    press(child<Label>(lesson, "Label32"), Qt::RightButton);
    const Snapshot s = snapshot();
    // Empty because the texts are gone, not because the cells are hidden: the next lines check
    // that they are still visible.
    EXPECT_TRUE(shownCells(s).empty());
    EXPECT_TRUE(s.at("Label7(8)").visible);
    EXPECT_TRUE(s.at("Label13(5)").visible);
    EXPECT_TRUE(s.at("Shape3").visible);
    EXPECT_FALSE(s.at("Label14").visible);
    EXPECT_FALSE(s.at("Label3").visible);
    for (const char *name : {"Text1", "Text3", "Text5", "Text6", "Text7"})
        EXPECT_EQ(box(name), QString()) << name;
    EXPECT_TRUE(messages.empty());
}

// The counterpart of the test above: the repeat label leaves visible cells visible, but does not
// bring them up itself. Only the theory goes.
TEST_F(AdditionScreenTest, RepeatOnAFreshScreenHidesTheTheoryAndShowsNoCell)
{
    press(child<Label>(lesson, "Label32"));
    const Snapshot s = snapshot();
    EXPECT_FALSE(s.at("Label3").visible);
    EXPECT_FALSE(s.at("Label7(1)").visible);
    EXPECT_FALSE(s.at("Shape3").visible);
}

TEST_F(AdditionScreenTest, HoverFramesRestAtOne)
{
    EXPECT_EQ(width("Shape1"), 1);
    EXPECT_EQ(width("Shape2"), 1);
    moveOver(child<Label>(lesson, "Label31"));
    EXPECT_EQ(width("Shape1"), 3);
    EXPECT_EQ(width("Shape2"), 1);
    moveOver(child<Label>(lesson, "Label32"));
    EXPECT_EQ(width("Shape2"), 3);
    EXPECT_EQ(width("Shape1"), 3) << "only a move over the background rests the frames";
    // A move over the lesson itself, not over a label, brings both frames back to width 1.
    moveTo(lesson, 9000, 8700);
    EXPECT_EQ(width("Shape1"), 1);
    EXPECT_EQ(width("Shape2"), 1);
}

TEST_F(AdditionScreenTest, ReturnKeepsTheLastRun)
{
    // 777 + 1 in base 8 is 1000, which fills four whole places, so both its first and last digit
    // can be looked for after the return.
    enter("777", "1", "8");
    ok();
    click(child<QAbstractButton>(lesson, "Command1"));
    EXPECT_FALSE(lesson->isVisible());
    EXPECT_TRUE(shown(ScreenId::Contents));
    // The old lesson pointer is still used after this, so showing the screen again must bring back
    // the same object with its texts.
    nav().show(ScreenId::Addition);
    EXPECT_EQ(child<QLabel>(lesson, "Label10(4)")->text(), "1");
    EXPECT_EQ(child<QLabel>(lesson, "Label10(1)")->text(), "0");
    EXPECT_EQ(box("Text3"), "777");
    EXPECT_FALSE(child(lesson, "Label3")->isVisible());
}

// Random inputs through the ok label: every run ends in its step messages, one per written
// integer place of the sum, or in one input error message; nothing shows inf or NaN.
TEST_F(AdditionScreenTest, EveryRandomInputEndsInASumOrAnInputErrorMessage)
{
    // Digits 0 to 5 occur twice and so come up more often. The rest brings in both separators,
    // letters beyond base 16, lower case, signs, a blank and Cyrillic.
    const QString alphabet = QStringLiteral("0123456789012345.,ABFGVZafz -+:Жё");
    // Good bases mixed with fractional, too large and empty ones; 1e400 is beyond what a double
    // can hold.
    const QStringList bases = {"2", "2.5", "3", "8", "10", "10.5", "16", "32", "33", "", "1e400"};
    // A fixed seed repeats the same inputs on each run with a given standard library; the
    // distribution may map them differently in another one.
    std::mt19937 random(20261222);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto text = [&] {
        QString t;
        // One text in four has up to 15 characters, the others up to 10. Length 0 is possible, so
        // missing numbers are tried too.
        for (int k = pick(pick(4) == 0 ? 16 : 11); k > 0; --k)
            t += alphabet[pick(alphabet.size())];
        return t;
    };
    int sums = 0;
    for (int i = 0; i < 2000; ++i) {
        const QString first = text(), second = text(), base = bases[pick(bases.size())];
        SCOPED_TRACE((first + " + " + second + " / " + base).toStdString());
        lesson->setTextOf("Text3", first);
        lesson->setTextOf("Text1", second);
        lesson->setTextOf("Text5", base);
        ok();
        ASSERT_FALSE(messages.empty());
        int written = 0;
        for (int k = 1; k <= 8; ++k)
            written
                += !lesson->control<QLabel>(QStringLiteral("Label10(%1)").arg(k))->text().isEmpty();
        // An error must be the only message, with no whole place of the sum written: a run may not
        // start on its steps and then refuse.
        if (messages.back().kind == Kind::InputError) {
            ASSERT_EQ(messages.size(), 1u);
            ASSERT_EQ(written, 0);
        } else {
            ++sums;
            for (const dialogs::Message &m : messages)
                ASSERT_EQ(m.kind, Kind::Step);
            // One step message for each whole place, the rule of the worked sums above, here
            // checked for whatever length came up.
            ASSERT_EQ(written, static_cast<int>(messages.size()));
        }
        for (const auto &[name, seen] : snapshot()) {
            const QString t = seen.text.toLower();
            ASSERT_FALSE(t.contains("inf") || t.contains("nan")) << name.toStdString();
        }
    }
    // Without this the loop would also pass if the lesson refused everything. More than 200 of the
    // 2000 inputs must reach a sum.
    EXPECT_GT(sums, 200);
}

} // namespace
} // namespace numsys::testing
