// "Тест N2" and "Тест N3" on the multiple-choice engine: each screen's answer keys on both
// pages, where its controls stand against "Тест N1", the instruction label that only
// "Тест N3" has, the page flow of continue, finish and return, and the question pictures.
#include <QLineEdit>
#include <QPixmap>
#include <map>
#include <set>
#include <tuple>

#include "app/captions.h"
#include "app/twips.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

// Drives two ten-question test screens through their controls and compares what they show with
// tables written out here. A row of kScreens reaches the behaviour tests as the GetParam() value,
// and testId() hands its screen to the shared fixture, whose helpers then type, press and read on
// that screen. The layout tests open Form6 beside the screen and compare them control by control,
// so a change to Form6 alone can fail them. The last group needs no parameter: it checks absolute
// places and the pixels of the question pictures.
struct ScreenCase {
    const char *name;
    ScreenId id;
    const char *contentsEntry; // its label on the contents screen
    int keys[2][5];            // key box of rows 1 to 5 on pages 1 and 2
    bool instruction;
    QSize client;
};

// Some tests lean on these numbers. Row 1 must have different keys on its two pages (3 and 4, then
// 4 and 2), or the red mark expected after continuing would be green. Row 1 of page 1 must not
// have key 2 either, because the ok test types into option 2 and expects the score to stay put.
const ScreenCase kScreens[] = {
    {"Form7", ScreenId::Form7, "Label33", {{3, 3, 2, 3, 2}, {4, 2, 2, 2, 2}}, false, {700, 593}},
    {"Form8", ScreenId::Form8, "Label38", {{4, 2, 2, 4, 3}, {2, 2, 2, 3, 4}}, true, {685, 582}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScreenCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.name; }

// Builds the object name of a control array's element: "Picture1" and 3 give "Picture1(3)". The
// result is a temporary, so its constData() may be used only within the same full expression, as
// the callers here do.
QByteArray indexed(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index).toUtf8();
}

class TestsTwoAndThree : public TestScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ScreenId testId() const override { return c().id; }
    const ScreenCase &c() const { return GetParam(); }
    // Page and row count from 1 as on the screen, the array from 0: on Form7 key(2, 1) reads
    // keys[1][0], which is 4.
    int key(int page, int row) const { return c().keys[page - 1][row - 1]; }

    // Takes the learner's route, so whatever the contents entry does to the test on the way is
    // part of what gets checked.
    void openFromContents()
    {
        Screen *contents = open(ScreenId::Form10);
        press(child<Label>(contents, c().contentsEntry));
    }

    // What the learner can see of every named control.
    using Look = std::tuple<bool, bool, QString>; // shown, enabled, text
    // Takes a snapshot by object name, to be compared later by changed(). A control that is
    // neither a line edit nor a label gets an empty text, so for those only visibility and
    // enabling count.
    std::map<QString, Look> looks()
    {
        std::map<QString, Look> all;
        for (QWidget *w : test()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QString text;
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                text = edit->text();
            else if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            all[w->objectName()] = {shownOn(w), w->isEnabled(), text};
        }
        return all;
    }
    // Gives the names that are new in the second snapshot or whose look differs there. A control
    // that exists only in the first snapshot is not reported.
    static std::set<QString> changed(const std::map<QString, Look> &before,
                                     const std::map<QString, Look> &after)
    {
        std::set<QString> names;
        for (const auto &[name, look] : after)
            if (!before.count(name) || before.at(name) != look)
                names.insert(name);
        return names;
    }
};

TEST_P(TestsTwoAndThree, OpensFromItsContentsEntryResetOnTheFirstPage)
{
    openFromContents();
    ASSERT_TRUE(shown(c().id));
    EXPECT_FALSE(shown(ScreenId::Form10));
    Screen *s = test();
    EXPECT_EQ(s->windowTitle(), paddedCaption(22));
    EXPECT_EQ(s->size(), c().client);
    expectRowsOpen();
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_TRUE(child(s, "Text6")->isHidden());
    EXPECT_EQ(score(), QStringLiteral("0"));
    expectState(State::A);
    EXPECT_EQ(label("Label32")->text(), QStringLiteral("продолжить тестирование"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("закончить тестирование"));
    // Asked for through control(), which answers null for a name the screen lacks; here the
    // absence is itself an expected result.
    QWidget *instruction = s->control(QStringLiteral("Label7"));
    if (c().instruction) {
        ASSERT_NE(instruction, nullptr);
        EXPECT_TRUE(shownOn(instruction));
        EXPECT_EQ(label("Label7")->text(),
                  QStringLiteral(" Введите любой символ в соотвествующее поле, выбранного вами "
                                 "ответа и нажмите \"ok\"."));
    } else {
        EXPECT_EQ(instruction, nullptr) << "this test has no instruction label";
    }
}

// Puts the same option into all five rows, for four options on two pages, so that each wrong
// option is tried as well as the right one. On page 1 of Form7 option 3 is right in rows 1, 2 and
// 4, giving a score of " 3", while option 1 is right nowhere.
TEST_P(TestsTwoAndThree, JudgesEachOptionAgainstTheKeyOfItsPage)
{
    for (int page = 1; page <= 2; ++page) {
        for (int option = 1; option <= 4; ++option) {
            SCOPED_TRACE(::testing::Message() << "page " << page << ", option " << option);
            test();
            if (page == 2)
                press(label("Label32"));
            int right = 0;
            for (int row = 1; row <= 5; ++row) {
                answer(row, option);
                const bool isKey = key(page, row) == option;
                right += isKey;
                EXPECT_TRUE(shownOn(mark(row)));
                EXPECT_EQ(colour(mark(row)), isKey ? kGreen : kRed) << "row " << row;
            }
            // Page 2 ends at 10 although just five rows were answered in this pass: continuing
            // moves the counter on to 5 by itself.
            EXPECT_EQ(counter(), page == 1 ? QStringLiteral(" 5") : QStringLiteral(" 10"));
            // A score above zero is shown with a leading space, but zero is the bare "0" of the
            // reset screen, so the two need separate texts.
            EXPECT_EQ(score(), right ? QStringLiteral(" %1").arg(right) : QStringLiteral("0"));
            // Score, counter and page would otherwise carry over into the next pass, which expects
            // to start from a fresh first page.
            nav().destroyAll();
        }
    }
}

TEST_P(TestsTwoAndThree, TenRightAnswersScoreTen)
{
    for (int page = 1; page <= 2; ++page) {
        if (page == 2)
            press(label("Label32"));
        for (int row = 1; row <= 5; ++row)
            answer(row, key(page, row));
    }
    EXPECT_EQ(score(), QStringLiteral(" 10"));
    EXPECT_EQ(counter(), QStringLiteral(" 10"));
}

TEST_P(TestsTwoAndThree, RowOnesOkHidesTheInstructionWhereThereIsOneAndNothingElse)
{
    // The expected set is empty for a screen without the label, so the same comparison also proves
    // that its row 1 hides nothing.
    const std::set<QString> instructionOnly =
        c().instruction ? std::set<QString>{QStringLiteral("Label7")} : std::set<QString>{};

    auto before = looks();
    press(ok(2)); // refused: nothing typed
    EXPECT_EQ(changed(before, looks()), std::set<QString>{}) << "row 2 never hides anything";

    before = looks();
    press(ok(1)); // refused as well
    EXPECT_EQ(changed(before, looks()), instructionOnly);

    type(box(1, 2), QStringLiteral("x"));
    // Taken again after typing, so the "x" in the answer box does not count as a change made by
    // ok. The label is already hidden by the refused press and so does not turn up again. Option 2
    // is wrong on both screens, which is why the score is missing from the expected set.
    before = looks();
    press(ok(1)); // accepted: only the row, its mark and the counter change
    const std::set<QString> accepted{QStringLiteral("Label31"), QStringLiteral("Label1(1)"),
                                     QStringLiteral("Text6")};
    EXPECT_EQ(changed(before, looks()), accepted);

    back();
    // The test window is hidden after the return, and Qt's isVisible() is false for every child of
    // a hidden window, hence shownOn().
    if (c().instruction) {
        EXPECT_TRUE(shownOn(label("Label7"))) << "the test reset shows it again";
    }
}

TEST_P(TestsTwoAndThree, ContinueThenReturnLeavesTheFirstPageWithNeitherLabel)
{
    openFromContents();
    answer(1, key(1, 1));
    press(label("Label32"));
    expectState(State::B);
    expectRowsOpen();
    // One answer was given, yet the counter stands at 5: continuing counts the whole first page as
    // passed. The score keeps its 1.
    EXPECT_EQ(counter(), QStringLiteral(" 5"));
    EXPECT_EQ(score(), QStringLiteral(" 1"));
    answer(1, key(1, 1)); // row 1's key differs between the pages on both tests
    EXPECT_EQ(counter(), QStringLiteral(" 6"));
    EXPECT_EQ(colour(mark(1)), kRed);

    back();
    EXPECT_FALSE(test()->isVisible());
    EXPECT_TRUE(shown(ScreenId::Form10));
    openFromContents();
    EXPECT_TRUE(test()->isVisible());
    // A return leads to state D, not to the state A of a first opening, though rows, score and
    // counter are back at their start.
    expectState(State::D);
    expectRowsOpen();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    answer(1, key(1, 1));
    EXPECT_EQ(colour(mark(1)), kGreen) << "judged on the first page's key again";
}

// Finishing and returning both reset the test but leave different states: C after finishing, D
// after a return. The order of steps matters, since the contents entry must first be pressed while
// the test is still open to show that this alone resets nothing.
TEST_P(TestsTwoAndThree, FinishOpensTheFirstLessonInFrontOfTheTest)
{
    press(label("Label32"));
    answer(5, key(2, 5));
    EXPECT_EQ(score(), QStringLiteral(" 1"));
    press(label("Label6"));
    expectState(State::C);
    expectRowsOpen();
    EXPECT_EQ(score(), QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("0"));
    EXPECT_TRUE(test()->isVisible());
    EXPECT_TRUE(shown(ScreenId::Form2));
    EXPECT_FALSE(shown(ScreenId::Form10));

    click(child<QAbstractButton>(screen(ScreenId::Form2), "Command1"));
    EXPECT_TRUE(test()->isVisible()) << "the lesson's return hides only the lesson";
    openFromContents();
    expectState(State::C); // brought to the front, not reset
    back();
    openFromContents();
    expectState(State::D);
}

// Leaves one right answer on this screen, opens the other two tests, which must start at zero, and
// then reads this one again. State shared between the screens would show on either side.
TEST_P(TestsTwoAndThree, EachTestKeepsItsOwnState)
{
    answer(1, key(1, 1));
    EXPECT_EQ(score(), QStringLiteral(" 1"));
    for (ScreenId other : {ScreenId::Form6, ScreenId::Form7, ScreenId::Form8}) {
        if (other == c().id)
            continue;
        Screen *s = open(other);
        EXPECT_EQ(s->textOf(QStringLiteral("Text7")), QStringLiteral("0"));
        EXPECT_EQ(s->textOf(QStringLiteral("Text6")), QStringLiteral("0"));
    }
    EXPECT_EQ(score(), QStringLiteral(" 1"));
}

// The lambda names the runs after the screen instead of numbering them. GoogleTest accepts only
// letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Screens, TestsTwoAndThree, ::testing::ValuesIn(kScreens),
                         [](const auto &info) { return std::string(info.param.name); });

// Both screens are laid out as "Тест N1" is, but for what each changes.
struct LayoutCase {
    const char *name;
    ScreenId id;
    // In pixels, added to the place the control has on Form6.
    QPoint shift; // of every control not named below
    // Final rectangles: a control listed here is compared with its entry as it stands, without the
    // shift.
    std::map<QString, QRect> ownPlaces;
    std::set<QString> absent;
    std::set<QString> hiddenExtras; // held hidden, touched by no rule
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class TestLayouts : public ScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TestLayouts, StandAsTheFirstTestButForTheirOwnChanges)
{
    const LayoutCase &c = GetParam();
    Screen *first = open(ScreenId::Form6);
    Screen *s = open(c.id);
    // Counts the controls that went through the full comparison, so that the loop cannot pass by
    // finding next to nothing to compare.
    int compared = 0;
    for (QWidget *w : first->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        SCOPED_TRACE(name.toStdString());
        QWidget *own = s->control(name);
        if (c.absent.count(name)) {
            EXPECT_EQ(own, nullptr);
            continue;
        }
        ASSERT_NE(own, nullptr);
        const auto place = c.ownPlaces.find(name);
        EXPECT_EQ(own->geometry(),
                  place != c.ownPlaces.end() ? place->second : w->geometry().translated(c.shift));
        EXPECT_EQ(own->font(), w->font());
        // isHidden() tells whether the control itself was hidden, whatever the state of its
        // window, so the two screens can be compared even if one window is not showing.
        EXPECT_EQ(own->isHidden(), w->isHidden());
        EXPECT_EQ(own->isEnabled(), w->isEnabled());
        // An unset dynamic property reads as an invalid QVariant, and two of those are equal, so
        // controls without a border width or colour pass here too.
        EXPECT_EQ(own->property("BorderWidth"), w->property("BorderWidth"));
        EXPECT_EQ(own->property("ForeColor"), w->property("ForeColor"));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            EXPECT_EQ(static_cast<QLabel *>(own)->alignment(), label->alignment());
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            EXPECT_EQ(static_cast<QLineEdit *>(own)->alignment(), edit->alignment());
        }
        ++compared;
    }
    EXPECT_GE(compared, 50);
    for (const QString &name : c.hiddenExtras) {
        QWidget *extra = s->control(name);
        ASSERT_NE(extra, nullptr) << name.toStdString();
        EXPECT_TRUE(extra->isHidden()) << name.toStdString();
        EXPECT_EQ(first->control(name), nullptr) << name.toStdString();
    }
    // For Form7 this is one control fewer and eight more than Form6, for Form8 the same number.
    // The casts keep the sum signed, since the sets' size() is unsigned.
    EXPECT_EQ(s->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
              first->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()
                  - qsizetype(c.absent.size()) + qsizetype(c.hiddenExtras.size()))
        << "no control of its own beyond the first test's and its hidden extras";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TestLayouts,
    ::testing::Values(
        LayoutCase{"Form7", ScreenId::Form7, {8, 8},
                   {{QStringLiteral("Command1"), twipsRect(120, 8280, 495, 435)}},
                   {QStringLiteral("Label7")},
                   {QStringLiteral("Picture1(0)"), QStringLiteral("Label1(0)"),
                    QStringLiteral("Text1(0)"), QStringLiteral("Text2(0)"), QStringLiteral("Text3(0)"),
                    QStringLiteral("Text4(0)"), QStringLiteral("Text5(0)"), QStringLiteral("Text5(5)")}},
        LayoutCase{"Form8", ScreenId::Form8, {0, 0},
                   {{QStringLiteral("Command1"), twipsRect(0, 8160, 495, 435)},
                    {QStringLiteral("Picture1(2)"), twipsRect(720, 1680, 8535, 1215)},
                    {QStringLiteral("Picture1(3)"), twipsRect(840, 3360, 8415, 1335)},
                    {QStringLiteral("Picture1(8)"), twipsRect(840, 3360, 8415, 1335)}},
                   {},
                   {}}),
    [](const auto &info) { return std::string(info.param.name); });

class TestsTwoAndThreeLook : public ScreenTest {};

// The places as the screens' own tables give them, so a fault shared with the first test
// still shows.
TEST_F(TestsTwoAndThreeLook, ControlsStandAtTheirOwnPlaces)
{
    // The QRect merely carries four numbers in twips; they become pixels in the comparison below.
    struct Place {
        ScreenId id;
        const char *control;
        QRect twips;
    };
    const Place places[] = {
        {ScreenId::Form7, "Picture1(1)", {960, 120, 8415, 1215}},
        {ScreenId::Form7, "Picture1(10)", {960, 6840, 8415, 1215}},
        {ScreenId::Form7, "Text1(1)", {1800, 1440, 345, 300}},
        {ScreenId::Form7, "Text2(4)", {7440, 3120, 300, 270}},
        {ScreenId::Form7, "Text5(2)", {3480, 8160, 345, 285}},
        {ScreenId::Form7, "Label2", {8520, 3120, 255, 255}},
        {ScreenId::Form7, "Shape3", {8400, 6480, 255, 255}},
        {ScreenId::Form7, "Label1(3)", {240, 3840, 495, 615}},
        {ScreenId::Form7, "Text6", {9600, 5040, 375, 375}},
        {ScreenId::Form7, "Text7", {9720, 3600, 555, 555}},
        {ScreenId::Form7, "Label32", {3000, 8520, 3015, 255}},
        {ScreenId::Form7, "Shape32", {3000, 8520, 3135, 255}},
        {ScreenId::Form7, "Label6", {3120, 8520, 3015, 255}},
        {ScreenId::Form8, "Picture1(7)", {840, 1680, 8415, 1215}},
        {ScreenId::Form8, "Text4(2)", {3360, 6360, 300, 285}},
        {ScreenId::Form8, "Label7", {9240, 1080, 1575, 1935}},
        {ScreenId::Form8, "Text7", {9600, 3480, 555, 555}},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.control);
        Screen *s = open(p.id);
        const QRect &t = p.twips;
        // At 15 twips to the pixel, {960, 120, 8415, 1215} stands for x 64, y 8, width 561 and
        // height 81.
        EXPECT_EQ(child(s, p.control)->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
    }
    // Beyond the smaller window's right edge until the learner widens it.
    Screen *third = open(ScreenId::Form8);
    // The label spans 9240 to 10815 twips, about pixels 616 to 721, in a window 685 wide.
    EXPECT_GT(child(third, "Label7")->geometry().right(), third->width());
    // These two boxes are 1335 twips high, about 89 pixels, while the pictures have 80 rows. The
    // strip left below shows the box's own background, which has to be white like the picture.
    for (const char *tall : {"Picture1(3)", "Picture1(8)"}) {
        QWidget *w = child(third, tall);
        EXPECT_TRUE(w->autoFillBackground()) << tall;
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255)) << tall;
    }
}

// Question pictures: each a 580 x 80 JPEG whose options stand above their answer boxes and
// whose text stays inside the part of the picture that its box shows.
TEST_F(TestsTwoAndThreeLook, QuestionPicturesStandTheirOptionsAboveTheirBoxes)
{
    // The limit of 110 on the grey scale of 0 to 255 keeps the faint noise that JPEG leaves around
    // letters from counting as ink.
    auto dark = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 110; };
    for (ScreenId id : {ScreenId::Form7, ScreenId::Form8}) {
        Screen *s = open(id);
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE(::testing::Message() << screenName(id) << " picture " << i);
            auto *box = child<PictureBox>(s, indexed("Picture1", i).constData());
            const QImage image = box->picture().toImage();
            ASSERT_EQ(image.size(), QSize(580, 80));

            int lowest = -1, rightmost = -1; // the options line is the lowest line of text
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (dark(image, x, y)) {
                        lowest = y;
                        rightmost = std::max(rightmost, x);
                    }
            // The box is narrower than the picture: of the 580 columns a box 561 wide shows about
            // 559 inside its border.
            EXPECT_LT(rightmost, box->width() - 2) << "text beyond what the box shows";
            // Stops at a blank picture, where lowest is still -1, and keeps the twelve rows above
            // the lowest line within the image for inkAt().
            ASSERT_GT(lowest, 40);
            // Both pages use the same five rows of answer boxes: picture 7 belongs to row 2,
            // picture 10 to row 5.
            const int row = (i - 1) % 5 + 1;
            // Looks at one column of the options line only, a band of 13 rows, so the question
            // text higher up does not count. Columns left of the picture are blank, which lets the
            // search below look back past the edge.
            auto inkAt = [&](int x) {
                for (int y = lowest - 12; y <= lowest; ++y)
                    if (x >= 0 && dark(image, x, y))
                        return true;
                return false;
            };
            // Where an option's number begins: ink after a blank of four columns or more.
            auto optionStartsNear = [&](int left) {
                for (int x = left - 6; x <= left + 6; ++x)
                    if (inkAt(x) && !inkAt(x - 1) && !inkAt(x - 2) && !inkAt(x - 3) && !inkAt(x - 4))
                        return true;
                return false;
            };
            for (int k = 1; k <= 4; ++k) {
                const QWidget *answerBox =
                    child(s, QStringLiteral("Text%1(%2)").arg(row).arg(k).toUtf8().constData());
                // Turns the answer box's place into a picture column. For row 1, option 1 of Form7
                // that is 120 - 64 - 1 = 55, so the number may begin anywhere from column 49 to
                // 61, and columns 0 to 48 must be empty.
                const int left = answerBox->x() - box->x() - 1; // inside the box's border
                EXPECT_TRUE(optionStartsNear(left)) << "option " << k;
                if (k == 1) {
                    for (int x = 0; x < left - 6; ++x)
                        EXPECT_FALSE(inkAt(x)) << "nothing before option 1, column " << x;
                }
            }
        }
    }
    // The repeated questions of "Тест N3" show the very same pictures.
    Screen *third = open(ScreenId::Form8);
    auto image = [&](int i) {
        return child<PictureBox>(third, indexed("Picture1", i).constData())->picture().toImage();
    };
    // Pictures 2 and 7 belong to row 2 of the two pages, 3 and 8 to row 3, and in kScreens both
    // rows have the same key on either page. A changed question needs its key checked along with
    // its picture.
    EXPECT_EQ(image(7), image(2));
    EXPECT_EQ(image(8), image(3));
    EXPECT_NE(image(4), image(1)) << "its own picture, its options over row 4's boxes";
}

} // namespace
} // namespace numsys::testing
