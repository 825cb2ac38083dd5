/*
 * Builds a screen with two sections that turn a typed binary number into octal or hexadecimal
 * digits, and a fixed table of the values 0 to 15 below them. The constructor creates every
 * control once and files the changing ones in a Section, so that run, repeat and clear serve both
 * halves with the same code. Pressing ok passes the text of the box to lesson::runBinaryGroups,
 * and run copies the returned cells into labels that were created hidden. The grouping itself is
 * decided there, not here. The build functions must finish before run is called, since they set
 * the section's kind, box name and rows.
 */
#include "lessons/form5_screen.h"

#include "app/captions.h"
#include "app/fonts.h"
#include "lessons/action_player.h"
#include "lessons/lesson_screens.h"

namespace numsys {

namespace {

const QColor kDarkBlue{0, 0, 192};
const QColor kCellGround{255, 255, 128};

// The rows of digit cells grow outwards from the point column at 8040.
constexpr int kIntegerCellLeft = 7800;
// The gap from 7800 to 8280 is two pitches, which leaves exactly one cell width free for the point
// at 8040.
constexpr int kFractionCellLeft = 8280;
constexpr int kCellPitch = 240;

// Gives the name of one control of an array, so "Label3" and 2 become "Label3(2)".
QString element(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// The cell of a row's element, if the row has one.
Label *cell(const std::vector<Label *> &row, int element)
{
    // Elements count from 1 while the vector counts from 0. An element outside the row gives null,
    // and the callers then skip it, so a result longer than the row shows only the cells that
    // exist.
    if (element < 1 || element > static_cast<int>(row.size()))
        return nullptr;
    return row[static_cast<std::size_t>(element - 1)];
}

} // namespace

BinaryLessonScreen::BinaryLessonScreen()
    : Screen(ScreenId::Form5, paddedCaption(22), kLightOrange, 10875, 8655)
{
    // Section frames first, so that everything of a section lies over its frame.
    addShape("Shape2", 360, 1200, 9975, 1815, kBlue, 1);
    addShape("Shape4", 0, 3120, 10335, 1695, kBlue, 1);

    styled(addLabel("Label4",
                  "Перевод чисел из двоичной системы счисления в восьмеричную и "
                  "шестнадцатеричную",
                  720, 0, 9495, 855),
         sansSerif(13.5), kBlue, Qt::AlignHCenter);

    // These calls also fill octal_ and hexadecimal_, which the click handlers and load use later.
    buildOctalSection();
    buildHexadecimalSection();
    setRestingWidth(2);
    buildNumberTable();

    // Caption-less labels of the design; they show nothing and take no room.
    for (int i = 0; i < 7; ++i)
        addLabel(QStringLiteral("Label151(%1)").arg(i), QString(), 0, 0, 0, 0);

    PictureButton *back = addReturnButton(720, 7800);
    connect(back, &QAbstractButton::clicked, this,
            [this] { returnToContents(ReturnOrder::HideThenShow); });
}

// Creates the cells of one row, all empty and hidden. Element 1 is the one next to the point:
// integer cells run left from it at 7800, 7560 and so on, fraction cells run right at 8280, 8520
// and so on. The returned vector holds element k at index k - 1, which is what cell expects.
std::vector<Label *> BinaryLessonScreen::addDigitRow(const char *array, int count, int top,
                                                     bool integer, double points,
                                                     Qt::Alignment align)
{
    std::vector<Label *> row;
    for (int k = 1; k <= count; ++k) {
        const int left = integer ? kIntegerCellLeft - kCellPitch * (k - 1)
                                 : kFractionCellLeft + kCellPitch * (k - 1);
        Label *label = styled(addLabel(element(array, k), QString(), left, top, 255, 375),
                            sansSerif(points), Qt::black, align);
        label->setBackColor(kCellGround);
        // A cell appears only when run has a caption for it, so an untouched section shows empty
        // ground instead of blank boxes.
        label->hide();
        row.push_back(label);
    }
    return row;
}

// Builds the upper section and fills octal_. The bit rows lie at 1680 and the digit rows at 2280,
// so each result digit stands below the bits it comes from.
void BinaryLessonScreen::buildOctalSection()
{
    using namespace lesson;
    styled(addLabel("Label1", "Введите двоичное число", 480, 1560, 3615, 375), sansSerif(9.75), kBlue,
         Qt::AlignHCenter);
    addTextBox("Text3", 480, 1920, 3615, 465)->setFont(sansSerif(13.5));

    Shape *okFrame = addShape("Shape1", 4200, 1920, 735, 375, kBlue, 2);
    Label *ok = styled(addLabel("Label8", "ok", 4200, 1920, 735, 375), sansSerif(13.5), Qt::black,
                     Qt::AlignHCenter);
    Shape *repeatFrame = addShape("Shape6", 4200, 2520, 735, 375, kBlue, 2);
    Label *again = styled(addLabel("Label21", "повт", 4200, 2520, 735, 375), sansSerif(12), Qt::black,
                        Qt::AlignHCenter);
    addHoverFrame(ok, okFrame, 3);
    addHoverFrame(again, repeatFrame, 3);

    // run hands the kind to the conversion and reads the number from the box of this name, so both
    // must match the controls made above.
    octal_.kind = BinarySection::Octal;
    octal_.box = QStringLiteral("Text3");
    octal_.integerBits = addDigitRow("Label3", integerBitCells, 1680, true, 18, Qt::AlignHCenter);
    octal_.fractionBits = addDigitRow("Label5", fractionBitCells, 1680, false, 18, Qt::AlignLeft);
    octal_.integerDigits =
        addDigitRow("Label9", integerResultCells, 2280, true, 18, Qt::AlignHCenter);
    octal_.fractionDigits =
        addDigitRow("Label10", fractionResultCells, 2280, false, 18, Qt::AlignHCenter);

    Label *bitPoint = styled(addLabel("Label7", ".", 8040, 1080, 255, 1095), sansSerif(48.75, false),
                           Qt::black, Qt::AlignHCenter);
    Label *digitPoint = styled(addLabel("Label11", ".", 8040, 1800, 255, 855), sansSerif(39), Qt::black,
                             Qt::AlignHCenter);
    // Both marks are kept in one list because they are shown and hidden together, one for the bits
    // and one for the digits.
    octal_.pointMarks = {bitPoint, digitPoint};
    // There are two places for the base mark, one in the point's column and one further right.
    // They are added in the order of their index, because run picks one of them by its number.
    for (auto [index, left] : {std::pair{0, 8040}, std::pair{1, 9240}}) {
        Label *subscript = styled(addLabel(element("Label12", index), "8", left, 2520, 255, 255),
                                sansSerif(12), Qt::black, Qt::AlignHCenter);
        subscript->setBackColor(kCellGround);
        octal_.subscripts.push_back(subscript);
    }
    for (Label *mark : octal_.pointMarks)
        mark->hide();
    for (Label *subscript : octal_.subscripts)
        subscript->hide();

    // The handlers refer to the member section, not to a copy, so they work on the rows stored
    // above. With this as the context object, Qt drops the connections when the screen is
    // destroyed.
    connect(ok, &Label::mouseDown, this, [this] { run(octal_); });
    connect(again, &Label::mouseDown, this, [this] { repeat(octal_); });
}

// Builds the lower section in the same way as the octal one and fills hexadecimal_. Its sizes,
// alignments and subscript positions differ, so the two are written out separately.
void BinaryLessonScreen::buildHexadecimalSection()
{
    using namespace lesson;
    styled(addLabel("Label2", " Введите двоичное число", 600, 3360, 3375, 375), sansSerif(9.75),
         kDarkBlue, Qt::AlignHCenter);
    TextBox *box = addTextBox("Text2", 600, 3720, 3375, 495);
    box->setFont(sansSerif(13.5));
    box->setAlignment(Qt::AlignCenter);

    Shape *okFrame = addShape("Shape5", 4200, 3720, 735, 375, kBlue, 2);
    Label *ok = styled(addLabel("Label6", "ok", 4200, 3720, 735, 375), sansSerif(13.5), Qt::black,
                     Qt::AlignHCenter);
    Shape *repeatFrame = addShape("Shape3", 4200, 4320, 735, 375, kDarkBlue, 2);
    Label *again = styled(addLabel("Label20", "повт", 4200, 4320, 735, 375), sansSerif(12), Qt::black,
                        Qt::AlignHCenter);
    addHoverFrame(ok, okFrame, 3);
    addHoverFrame(again, repeatFrame, 3);

    hexadecimal_.kind = BinarySection::Hexadecimal;
    hexadecimal_.box = QStringLiteral("Text2");
    hexadecimal_.integerBits =
        addDigitRow("Label13", integerBitCells, 3480, true, 18, Qt::AlignHCenter);
    hexadecimal_.fractionBits =
        addDigitRow("Label14", fractionBitCells, 3480, false, 18, Qt::AlignHCenter);
    // Only this row uses the smaller 13.5 size; the other cell rows of both sections use 18.
    hexadecimal_.integerDigits =
        addDigitRow("Label15", integerResultCells, 4080, true, 13.5, Qt::AlignHCenter);
    hexadecimal_.fractionDigits =
        addDigitRow("Label16", fractionResultCells, 4080, false, 18, Qt::AlignHCenter);

    Label *bitPoint = styled(addLabel("Label17", ".", 8040, 3120, 255, 855), sansSerif(39), Qt::black,
                           Qt::AlignLeft);
    Label *digitPoint = styled(addLabel("Label18", ".", 8040, 3600, 255, 855), sansSerif(39), Qt::black,
                             Qt::AlignHCenter);
    hexadecimal_.pointMarks = {bitPoint, digitPoint};
    // As in the octal section, the position in the vector has to equal the index that run selects
    // by.
    for (auto [index, left] : {std::pair{0, 8040}, std::pair{1, 9120}}) {
        Label *subscript = styled(addLabel(element("Label19", index), "16", left, 4320, 375, 255),
                                sansSerif(9.75), Qt::black, Qt::AlignHCenter);
        subscript->setBackColor(kCellGround);
        hexadecimal_.subscripts.push_back(subscript);
    }
    for (Label *mark : hexadecimal_.pointMarks)
        mark->hide();
    for (Label *subscript : hexadecimal_.subscripts)
        subscript->hide();

    // This ok alone waits for the whole click, not just the button going down.
    connect(ok, &Label::clicked, this, [this] { run(hexadecimal_); });
    connect(again, &Label::mouseDown, this, [this] { repeat(hexadecimal_); });
}

// Lays out three rows of a header and sixteen values. The contents are computed here once and no
// other method changes them.
void BinaryLessonScreen::buildNumberTable()
{
    styled(addLabel("Label23", "Соотвествие чисел в различных ситемах  счисления", 1200, 5160, 8175,
                  375),
         sansSerif(13.5), kDarkBlue, Qt::AlignHCenter);

    struct Row {
        int top;
        int header;
        const char *headerText;
        double headerPoints;
        int firstValue; // elements of the values 0 to 14
        int lastValue;  // element of the value 15
        double points;
    };
    // The values 0 to 14 of a row have consecutive element numbers, but the value 15 and the
    // headers were numbered after all of them. The decimal row therefore uses 0 to 14 and 45, the
    // binary row 15 to 29 and 46, the hexadecimal row 30 to 44 and 47.
    const Row rows[] = {
        {5640, 48, "десятичная", 9.75, 0, 45, 12},
        {6120, 49, "двоичная", 9.75, 15, 46, 8.25},
        {6600, 50, "шестнадцатиричная", 8.25, 30, 47, 12},
    };
    auto tableCell = [this](int index, const QString &text, int left, int top, int width,
                            double points) {
        Label *label = styled(addLabel(element("Label22", index), text, left, top, width, 495),
                            sansSerif(points), Qt::black, Qt::AlignHCenter);
        label->setBackColor(kCellGround);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    };
    for (const Row &row : rows) {
        tableCell(row.header, QString::fromUtf8(row.headerText), 480, row.top, 2055,
                  row.headerPoints);
        for (int j = 0; j <= 15; ++j) {
            QString text;
            // The first element number also tells the rows apart: 0 is decimal, 15 is binary and
            // the remaining one is hexadecimal. Renumbering the elements would change what the
            // cells say.
            if (row.firstValue == 0)
                text = QString::number(j);
            else if (row.firstValue == 15)
                text = j == 0 ? QStringLiteral("0")
                              : QStringLiteral("%1").arg(j, 4, 2, QLatin1Char('0'));
            else
                text = QString::number(j, 16).toUpper();
            // Columns are 480 apart but 495 wide, so neighbouring cells overlap slightly and their
            // borders meet without a gap.
            tableCell(j < 15 ? row.firstValue + j : row.lastValue, text, 2520 + 480 * j, row.top,
                      495, row.points);
        }
    }
}

// Brings both sections back to their empty state, so no number or result of an earlier visit is
// left.
void BinaryLessonScreen::load()
{
    clear(octal_);
    setTextOf(octal_.box, QString());
    clear(hexadecimal_);
    setTextOf(hexadecimal_.box, QString());
}

// Every cell, point mark and subscript of the section goes; backgrounds stay.
void BinaryLessonScreen::clear(Section &section)
{
    for (auto *row : {&section.integerBits, &section.fractionBits, &section.integerDigits,
                      &section.fractionDigits})
        for (Label *label : *row) {
            // The text is emptied as well as hidden, so no old caption can return with a cell that
            // is shown again.
            label->hide();
            label->setText(QString());
        }
    for (Label *mark : section.pointMarks)
        mark->hide();
    for (Label *subscript : section.subscripts)
        subscript->hide();
}

// Unlike clear alone, this also empties the input box. run calls only clear, so the typed number
// stays visible beside its result.
void BinaryLessonScreen::repeat(Section &section)
{
    clear(section);
    setTextOf(section.box, QString());
}

void BinaryLessonScreen::run(Section &section)
{
    const lesson::BinaryGroupsRun result = lesson::runBinaryGroups(
        section.kind, textOf(section.box).toStdU16String(), systemDecimalSeparator());
    // A refused input returns before anything is cleared, so the previous result stays on the
    // screen.
    if (!result.failure.ok) {
        refuse(*this, result.failure.message, result.failure.boxesToEmpty);
        return;
    }

    // The new number may need fewer cells than the last one, and the surplus cells would otherwise
    // keep showing old digits.
    clear(section);
    auto showBits = [](const std::vector<Label *> &row, const std::vector<lesson::BitCell> &bits) {
        for (const lesson::BitCell &bit : bits)
            if (Label *label = cell(row, bit.element)) {
                label->setText(qt(bit.caption));
                // The colour is optional. A cell that is given none keeps the one it had, because
                // clear does not touch backgrounds.
                if (bit.background)
                    label->setBackColor(
                        QColor(bit.background->red, bit.background->green, bit.background->blue));
                label->show();
            }
    };
    auto showDigits = [](const std::vector<Label *> &row,
                         const std::vector<lesson::ResultCell> &digits) {
        for (const lesson::ResultCell &digit : digits)
            if (Label *label = cell(row, digit.element)) {
                label->setText(qt(digit.caption));
                label->show();
            }
    };
    // The integer part is filled first, then the point marks if the result asks for them, then the
    // fraction.
    showBits(section.integerBits, result.integerBits);
    showDigits(section.integerDigits, result.integerDigits);
    if (result.pointMarks)
        for (Label *mark : section.pointMarks)
            mark->show();
    showBits(section.fractionBits, result.fractionBits);
    showDigits(section.fractionDigits, result.fractionDigits);
    // The subscript is numbered from 0 and cell counts from 1, hence the addition. A number other
    // than 0 or 1 finds no label, and no base mark is shown.
    if (Label *subscript = cell(section.subscripts, result.subscript + 1))
        subscript->show();
}

Screen *makeForm5()
{
    return new BinaryLessonScreen;
}

} // namespace numsys
