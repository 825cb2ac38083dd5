/*
 * Lays out and wires the binary lesson. The constructor builds two sections with the same code
 * from two filled-in layouts, then a fixed table of the values 0 to 15. Controls that a run
 * changes are created under the names the lesson rules supply, and that shared naming joins the
 * two sides: a press on ok reads the box, the rules turn its text into a list of actions, and the
 * player carries the list out on this screen. Digit cells, point marks and subscripts are built
 * hidden and wait for a run to show them.
 */
#include "lessons/binary_groups_screen.h"

#include "app/captions.h"
#include "app/fonts.h"
#include "lessons/action_player.h"
#include "lessons/binary_groups.h"
#include "lessons/lesson_screens.h"

#include <utility>

namespace numsys {

namespace {

const QColor kDarkBlue{0, 0, 192};
const QColor kCellGround{255, 255, 128};

// The rows of digit cells grow outwards from the point column at 8040.
constexpr int kIntegerCellLeft = 7800;
// One pitch to the right of the point column (8040 + 240), as the first integer cell is one pitch
// to the left of it.
constexpr int kFractionCellLeft = 8280;
// Cells are 255 wide, so neighbours overlap by 15 and leave no gap between them.
constexpr int kCellPitch = 240;

// The ok and repeat labels of both sections stand in one column.
constexpr int kButtonLeft = 4200;
constexpr int kButtonWidth = 735;
constexpr int kButtonHeight = 375;

struct Place {
    int left, top, width, height;
};

// A decimal point drawn as a label of its own; the bit row and the digit row of a section have one
// each.
struct Mark {
    Place place;
    double points;
    bool bold;
    Qt::Alignment align;
};

} // namespace

// Where the two sections differ; the names the runs change come from the rules.
struct BinaryGroupsScreen::SectionLayout {
    lesson::BinarySection section;
    const char *caption;
    const char *captionText;
    Place captionPlace;
    QColor captionColour;
    Place box;
    bool centredBox;
    const char *okFrame;
    const char *ok;
    // The ok and repeat labels differ between sections in their tops alone; left edge and size are
    // the shared button constants.
    int okTop;
    bool okOnClick; // else on any button going down
    const char *repeatFrame;
    const char *repeat;
    int repeatTop;
    QColor repeatFrameColour;
    int bitTop;
    int digitTop;
    Qt::Alignment fractionBitAlign;
    // Applies to the integer digits; fraction digits are 18 points in both sections.
    double integerDigitPoints;
    Mark bitPoint;
    Mark digitPoint;
    const char *subscriptText;
    // Element 0 stands in the point column, right beside the first integer digit, for a number
    // without a fraction. Element 1 stands further right, leaving room for the fraction digits.
    int subscriptLefts[2]; // elements 0 and 1
    int subscriptTop;
    int subscriptWidth;
    double subscriptPoints;
};

BinaryGroupsScreen::BinaryGroupsScreen()
    : Screen(ScreenId::BinaryGroups, paddedCaption(22), kLightOrange, 10875, 8655)
{
    // Section frames first, so that everything of a section lies over its frame.
    addShape("Shape2", 360, 1200, 9975, 1815, kBlue, 1);
    // Starts at 3120, just under the first frame, which ends at 1200 + 1815 = 3015.
    addShape("Shape4", 0, 3120, 10335, 1695, kBlue, 1);

    styled(addLabel("Label4",
                  "Перевод чисел из двоичной системы счисления в восьмеричную и "
                  "шестнадцатеричную",
                  720, 0, 9495, 855),
         sansSerif(13.5), kBlue, Qt::AlignHCenter);

    // Designated initializers must follow the order in which SectionLayout declares its fields, so
    // moving a field there means moving it in both calls. The layout is a temporary that is gone
    // after the call; nothing built from it may keep a reference to it.
    buildSection({.section = lesson::BinarySection::Octal,
                  .caption = "Label1",
                  .captionText = "Введите двоичное число",
                  .captionPlace = {480, 1560, 3615, 375},
                  .captionColour = kBlue,
                  .box = {480, 1920, 3615, 465},
                  .centredBox = false,
                  .okFrame = "Shape1",
                  .ok = "Label8",
                  .okTop = 1920,
                  .okOnClick = false,
                  .repeatFrame = "Shape6",
                  .repeat = "Label21",
                  .repeatTop = 2520,
                  .repeatFrameColour = kBlue,
                  .bitTop = 1680,
                  .digitTop = 2280,
                  .fractionBitAlign = Qt::AlignLeft,
                  .integerDigitPoints = 18,
                  .bitPoint = {{8040, 1080, 255, 1095}, 48.75, false, Qt::AlignHCenter},
                  .digitPoint = {{8040, 1800, 255, 855}, 39, true, Qt::AlignHCenter},
                  .subscriptText = "8",
                  .subscriptLefts = {8040, 9240},
                  .subscriptTop = 2520,
                  .subscriptWidth = 255,
                  .subscriptPoints = 12});
    buildSection({.section = lesson::BinarySection::Hexadecimal,
                  .caption = "Label2",
                  .captionText = " Введите двоичное число",
                  .captionPlace = {600, 3360, 3375, 375},
                  .captionColour = kDarkBlue,
                  .box = {600, 3720, 3375, 495},
                  .centredBox = true,
                  .okFrame = "Shape5",
                  .ok = "Label6",
                  .okTop = 3720,
                  // This ok alone waits for the whole click, not just the button going down.
                  .okOnClick = true,
                  .repeatFrame = "Shape3",
                  .repeat = "Label20",
                  .repeatTop = 4320,
                  .repeatFrameColour = kDarkBlue,
                  .bitTop = 3480,
                  .digitTop = 4080,
                  .fractionBitAlign = Qt::AlignHCenter,
                  .integerDigitPoints = 13.5,
                  .bitPoint = {{8040, 3120, 255, 855}, 39, true, Qt::AlignLeft},
                  .digitPoint = {{8040, 3600, 255, 855}, 39, true, Qt::AlignHCenter},
                  .subscriptText = "16",
                  .subscriptLefts = {8040, 9120},
                  .subscriptTop = 4320,
                  .subscriptWidth = 375,
                  .subscriptPoints = 9.75});
    setRestingWidth(2);
    buildNumberTable();

    // Empty labels without a handler: they show nothing and take no room, and are here so
    // that the screen has every control its layout names.
    for (int i = 0; i < 7; ++i)
        addLabel(QStringLiteral("Label151(%1)").arg(i), QString(), 0, 0, 0, 0);

    PictureButton *back = addReturnButton(720, 7800);
    connect(back, &QAbstractButton::clicked, this,
            [this] { returnToContents(ReturnOrder::HideThenShow); });
}

// Creates elements 1 to count of one cell array, hidden and without text. With integer set the row
// runs leftwards from the point, otherwise rightwards, so element 1 is next to the point either
// way, as the runs number their cells.
void BinaryGroupsScreen::addDigitRow(std::u16string_view array, int count, int top, bool integer,
                                     double points, Qt::Alignment align)
{
    for (int k = 1; k <= count; ++k) {
        // Element 3 lands at 7800 - 480 = 7320 before the point and at 8280 + 480 = 8760 after it.
        // The twelfth integer bit is at 5160, still clear of the buttons, which end at 4935; the
        // eighth fraction bit ends at 10215, inside the section frame's edge at 10335.
        const int left = integer ? kIntegerCellLeft - kCellPitch * (k - 1)
                                 : kFractionCellLeft + kCellPitch * (k - 1);
        Label *label =
            styled(addLabel(qt(lesson::cellName(array, k)), QString(), left, top, 255, 375),
                   sansSerif(points), Qt::black, align);
        label->setBackColor(kCellGround);
        label->hide();
    }
}

// Builds one section and connects its two labels. The handlers outlive the layout, so they capture
// copies of the section and of the box name.
void BinaryGroupsScreen::buildSection(const SectionLayout &layout)
{
    using namespace lesson;
    const BinarySection section = layout.section;
    // The same name table serves the action lists, so a control created under another name would
    // not be the one that the actions address.
    const SectionControls &names = sectionControls(section);
    const Place &caption = layout.captionPlace;
    styled(addLabel(layout.caption, layout.captionText, caption.left, caption.top, caption.width,
                    caption.height),
           sansSerif(9.75), layout.captionColour, Qt::AlignHCenter);
    const Place &place = layout.box;
    TextBox *box = addTextBox(qt(names.box), place.left, place.top, place.width, place.height);
    box->setFont(sansSerif(13.5));
    if (layout.centredBox)
        box->setAlignment(Qt::AlignCenter);

    // Frame and label share one rectangle; the frame is made first so that the label lies over it.
    Shape *okFrame =
        addShape(layout.okFrame, kButtonLeft, layout.okTop, kButtonWidth, kButtonHeight, kBlue, 2);
    Label *ok = styled(addLabel(layout.ok, "ok", kButtonLeft, layout.okTop, kButtonWidth,
                                kButtonHeight),
                       sansSerif(13.5), Qt::black, Qt::AlignHCenter);
    Shape *repeatFrame = addShape(layout.repeatFrame, kButtonLeft, layout.repeatTop, kButtonWidth,
                                  kButtonHeight, layout.repeatFrameColour, 2);
    Label *again = styled(addLabel(layout.repeat, "повт", kButtonLeft, layout.repeatTop,
                                   kButtonWidth, kButtonHeight),
                          sansSerif(12), Qt::black, Qt::AlignHCenter);
    addHoverFrame(ok, okFrame, 3);
    addHoverFrame(again, repeatFrame, 3);

    // The row lengths are the rules' own limits. A shorter row here would leave a run naming cells
    // that do not exist.
    addDigitRow(names.integerBits, integerBitCells, layout.bitTop, true, 18, Qt::AlignHCenter);
    addDigitRow(names.fractionBits, fractionBitCells, layout.bitTop, false, 18,
                layout.fractionBitAlign);
    addDigitRow(names.integerDigits, integerResultCells, layout.digitTop, true,
                layout.integerDigitPoints, Qt::AlignHCenter);
    addDigitRow(names.fractionDigits, fractionResultCells, layout.digitTop, false, 18,
                Qt::AlignHCenter);

    // The marks' text is fixed, so a run has just to show or hide them.
    for (const auto &[name, mark] : {std::pair{names.bitPoint, layout.bitPoint},
                                     std::pair{names.digitPoint, layout.digitPoint}})
        styled(addLabel(qt(name), ".", mark.place.left, mark.place.top, mark.place.width,
                        mark.place.height),
               sansSerif(mark.points, mark.bold), Qt::black, mark.align)
            ->hide();
    // Both subscripts carry the same text and differ in place; a run picks one of them by its
    // element number.
    for (int element : {0, 1}) {
        Label *subscript = styled(addLabel(qt(cellName(names.subscript, element)),
                                           layout.subscriptText, layout.subscriptLefts[element],
                                           layout.subscriptTop, layout.subscriptWidth, 255),
                                  sansSerif(layout.subscriptPoints), Qt::black, Qt::AlignHCenter);
        subscript->setBackColor(kCellGround);
        subscript->hide();
    }

    // The box is read when the label is pressed, not when the section is built, and the system
    // separator is asked for again on each run.
    auto run = [this, section, box = qt(names.box)] {
        playActions(*this, binaryGroupsActions(section, textOf(box).toStdU16String(),
                                               systemDecimalSeparator()));
    };
    // The same handler serves both signals. With clicked, the run waits for the full click; with
    // mouseDown it starts as the button goes down.
    if (layout.okOnClick)
        connect(ok, &Label::clicked, this, run);
    else
        connect(ok, &Label::mouseDown, this, run);
    // Clears this section alone; the other one keeps its input and result.
    connect(again, &Label::mouseDown, this,
            [this, section] { playActions(*this, repeatBinarySection(section)); });
}

// Builds three rows, decimal, binary and hexadecimal, with a header and 16 value cells each. All
// are elements of the one array Label22, whose numbering does not follow the columns: 0 to 44 hold
// the values 0 to 14 row by row, 45 to 47 the value 15 of each row, and 48 to 50 the headers.
void BinaryGroupsScreen::buildNumberTable()
{
    styled(addLabel("Label23", "Соотвествие чисел в различных ситемах  счисления", 1200, 5160, 8175,
                  375),
         sansSerif(13.5), kDarkBlue, Qt::AlignHCenter);

    struct Row {
        int top;
        int header;
        const char *headerText;
        double headerPoints;
        // Also selects the notation of the row when the cells are filled.
        int firstValue; // elements of the values 0 to 14
        int lastValue;  // element of the value 15
        double points;
    };
    const Row rows[] = {
        {5640, 48, "десятичная", 9.75, 0, 45, 12},
        {6120, 49, "двоичная", 9.75, 15, 46, 8.25},
        {6600, 50, "шестнадцатиричная", 8.25, 30, 47, 12},
    };
    auto tableCell = [this](int index, const QString &text, int left, int top, int width,
                            double points) {
        Label *label = styled(addLabel(qt(lesson::cellName(u"Label22", index)), text, left, top,
                                       width, 495),
                            sansSerif(points), Qt::black, Qt::AlignHCenter);
        label->setBackColor(kCellGround);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    };
    for (const Row &row : rows) {
        // The header ends at 480 + 2055 = 2535, overlapping the first value cell at 2520 by 15, so
        // their borders meet.
        tableCell(row.header, QString::fromUtf8(row.headerText), 480, row.top, 2055,
                  row.headerPoints);
        for (int j = 0; j <= 15; ++j) {
            QString text;
            // The first element number decides the notation: 0 gives decimal, 15 binary and
            // anything else hexadecimal. Renumbering the rows therefore changes what they print.
            // Binary values are padded to four digits, 5 becoming 0101, except zero, which stays a
            // single 0; in the hexadecimal row 11 becomes B.
            if (row.firstValue == 0)
                text = QString::number(j);
            else if (row.firstValue == 15)
                text = j == 0 ? QStringLiteral("0")
                              : QStringLiteral("%1").arg(j, 4, 2, QLatin1Char('0'));
            else
                text = QString::number(j, 16).toUpper();
            // In the binary row the value 7 is element 15 + 7 = 22 at left 2520 + 3360 = 5880,
            // while 15 jumps to element 46. Cells are 495 wide at a pitch of 480, so adjoining
            // borders overlap.
            tableCell(j < 15 ? row.firstValue + j : row.lastValue, text, 2520 + 480 * j, row.top,
                      495, row.points);
        }
    }
}

// Brings both sections to their start state with the same actions as their repeat labels, which
// also empties the two input boxes.
void BinaryGroupsScreen::load()
{
    playActions(*this, lesson::repeatBinarySection(lesson::BinarySection::Octal));
    playActions(*this, lesson::repeatBinarySection(lesson::BinarySection::Hexadecimal));
}

// The screen is created without a parent and no pointer is kept here, so its lifetime is up to the
// caller.
Screen *makeBinaryGroupsScreen()
{
    return new BinaryGroupsScreen;
}

} // namespace numsys
