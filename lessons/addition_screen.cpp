/*
 * Builds the addition lesson's screen from controls at fixed positions and connects its ok and
 * repeat labels to the lesson logic. The constructor creates the digit cells, point marks, plus
 * sign and sum line hidden, because they only mean something once a sum is being shown. A press on
 * ok passes the three typed texts to runAddition, and playActions applies the outcome to this
 * screen; opening and repeating take the same path through resetAddition. No arithmetic happens
 * here. The cell and point names come from the lesson functions, so the layout and the logic agree
 * on them.
 */
#include "lessons/addition_screen.h"

#include "app/captions.h"
#include "app/fonts.h"
#include "lessons/action_player.h"
#include "lessons/lesson_screens.h"

#include <utility>

namespace numsys {

namespace {

const QColor kNavy{0, 0, 128};
const QColor kCellYellow{255, 255, 128};

// Cells are 15 units wider than their pitch, so neighbours overlap by a border's width and a row
// looks like one ruled strip. The units cell ends at 4080 + 495 = 4575 and the first fraction cell
// starts at 4800, which leaves a gap of 225 for the point.
constexpr int cellWidth = 495;
constexpr int cellHeight = 615;
constexpr int cellPitch = 480;
constexpr int unitsLeft = 4080;
constexpr int firstFractionLeft = 4800;

// Rows lie 600 apart while cells are 615 high, so borders overlap vertically as they do sideways.
// The Sum case leaves the switch and takes the final return, which gives the function a value on
// every path.
int rowTop(lesson::Row row)
{
    switch (row) {
    case lesson::Row::First:
        return 5400;
    case lesson::Row::Second:
        return 6000;
    case lesson::Row::Sum:
        break;
    }
    return 6600;
}

} // namespace

// The text teaches the carry rule: work from the lowest digit, and carry one whenever two digits
// plus the incoming carry reach the base. In base 8, 7 + 5 = 12 reaches 8, so one is carried and 4
// is left.
QString AdditionScreen::theoryText()
{
    return QStringLiteral(
        "  В вычислительной технике наиболее часто выполняется операция сложения.         "
        "Вычисления выполняются по следующим правилам:\n"
        "операция сложения выполняется поразрядно, начиная с младших разрядов в слагаемых; \n"
        "в каждом одноименном разряде слагаемых суммируются соответствующие цифры и перенос из "
        "предыдущего разряда суммы; \n"
        "если сумма цифр одноименных разрядов слагаемых и переноса меньше основания системы "
        "счисления, то перенос в следующий разряд равен нулю, если равна или больше - то равен "
        "единице. \n\n");
}

AdditionScreen::AdditionScreen()
    : Screen(ScreenId::Addition, paddedCaption(22), kLightOrange, 10740, 9030)
{
    styled(addLabel("Label4", "Сложение чисел в произвольных системах счисления", 1080, 120, 9495,
                  495),
         13.5, kNavy, Qt::AlignHCenter);
    styled(addLabel("Label1", "Введите первое число", 120, 600, 2655, 375), 9.75, kNavy,
         Qt::AlignHCenter);
    // The box names do not follow the reading order: Text3 holds the first number and Text1 the
    // second. The ok handler depends on this when it passes them on.
    addTextBox("Text3", 120, 960, 2655, 465)->setFont(sansSerif(13.5));
    styled(addLabel("Label6", "Введите второе число", 3000, 600, 2895, 255), 9.75, kNavy,
         Qt::AlignHCenter);
    addTextBox("Text1", 3000, 960, 2895, 495)->setFont(sansSerif(13.5));
    styled(addLabel("Label2", "Введите основание", 6000, 960, 2295, 255), 9.75, kNavy,
         Qt::AlignHCenter);
    addTextBox("Text5", 6000, 1365, 975, 330)->setFont(sansSerif(9.75));

    Shape *okFrame = addShape("Shape1", 8760, 1200, 735, 375, QColor(0, 0, 192), 1);
    Label *ok
        = styled(addLabel("Label31", "ok", 8760, 1200, 735, 375), 12, Qt::black, Qt::AlignHCenter);
    Shape *repeatFrame = addShape("Shape2", 9600, 1200, 735, 375, Qt::black, 1);
    Label *again = styled(addLabel("Label32", "повт", 9600, 1200, 735, 375), 9.75, Qt::black,
                        Qt::AlignHCenter);
    addHoverFrame(ok, okFrame, 3);
    addHoverFrame(again, repeatFrame, 3);
    setRestingWidth(1);

    // In the largest bases the correspondence rows are wider than their boxes.
    for (auto [name, top] : {std::pair{"Text6", 1920}, std::pair{"Text7", 2400}}) {
        TextBox *row = addTextBox(name, 0, top, 8055, 375);
        row->setFont(sansSerif(9.75));
        row->fitTextToWidth();
    }
    styled(addLabel("Label5", "Соотвествие чисел         в различных системах счисления", 8280, 1920,
                  2295, 855),
         9.75, kNavy, Qt::AlignLeft);
    styled(addLabel("Label3", theoryText(), 120, 3360, 9135, 2295), 9.75, kNavy, Qt::AlignLeft);

    Label *plus = addLabel("Label14", "+", 240, 5760, 495, 615);
    plus->setFont(sansSerif(24));
    plus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    plus->hide();

    // Adds one hidden, empty digit cell. All three rows go through here, so they share size, font
    // and colour, and digits line up in columns.
    auto cell = [this](const std::u16string &name, int left, lesson::Row row) {
        Label *label = addLabel(qt(name), QString(), left, rowTop(row), cellWidth, cellHeight);
        label->setBackColor(kCellYellow);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setFont(sansSerif(24));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->hide();
    };
    for (lesson::Row row : {lesson::Row::First, lesson::Row::Second, lesson::Row::Sum}) {
        // Places count outwards from the point, starting at 1. Integer cells step left (k = 1 at
        // 4080, k = 2 at 3600) and fraction cells step right (k = 1 at 4800, k = 2 at 5280), so
        // equal k means equal weight in every row.
        for (int k = 1; k <= lesson::integerPlaces; ++k)
            cell(lesson::integerCell(row, k), unitsLeft - cellPitch * (k - 1), row);
        for (int k = 1; k <= lesson::fractionPlaces; ++k)
            cell(lesson::fractionCell(row, k), firstFractionLeft + cellPitch * (k - 1), row);
    }
    // Drawn over the cells, so the dot between the units and the first fraction place shows.
    for (lesson::Row row : {lesson::Row::First, lesson::Row::Second, lesson::Row::Sum}) {
        // The label starts 720 above its row because a 72-point dot sits near the bottom of its
        // line; for the first row it spans 4680 to 6135, while the cells span 5400 to 6015.
        Label *point
            = addLabel(qt(lesson::pointMark(row)), ".", 4560, rowTop(row) - 720, 255, 1455);
        point->setFont(sansSerif(72, false));
        point->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        point->hide();
    }
    // The sum line lies at 6600, the top of the Sum row, and stays hidden like the cells until it
    // is needed.
    addShape("Shape3", 480, 6600, 6975, 15, Qt::black, 1)->hide();

    // Empty labels and hidden cell boxes that nothing touches: they show nothing, and are
    // here so that the screen has every control its layout names.
    for (int element = 3; element <= 9; ++element) {
        Label *blank = addLabel(QStringLiteral("Label151(%1)").arg(element), QString(), 0, 0, 0, 0);
        blank->setVisible(element != 3);
    }
    for (const auto &[array, count] :
         {std::pair{"Text4", lesson::integerPlaces}, std::pair{"Text9", lesson::fractionPlaces}}) {
        for (int k = 1; k <= count; ++k) {
            TextBox *box = addTextBox(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(k), 0,
                                      0, cellWidth, cellHeight);
            box->setBackColor(kCellYellow);
            box->setFont(sansSerif(24));
            box->hide();
        }
    }

    PictureButton *back = addReturnButton(0, 8280);
    connect(back, &QAbstractButton::clicked, this,
            [this] { returnToContents(ReturnOrder::HideThenShow); });
    // The boxes are read at the moment of the press, so edits made since the last run count. The
    // order of the arguments is first number, second number, base.
    connect(ok, &Label::mouseDown, this, [this] {
        playActions(*this,
                    lesson::runAddition(textOf(QStringLiteral("Text3")).toStdU16String(),
                                        textOf(QStringLiteral("Text1")).toStdU16String(),
                                        textOf(QStringLiteral("Text5")).toStdU16String()));
    });
    connect(again, &Label::mouseDown, this,
            [this] { playActions(*this, lesson::resetAddition(lesson::AdditionReset::Repeat)); });
}

// Opening uses its own reset kind, Open, while the repeat label uses Repeat, so the two can differ
// without any change to this class.
void AdditionScreen::load()
{
    playActions(*this, lesson::resetAddition(lesson::AdditionReset::Open));
}

Screen *makeAdditionScreen()
{
    return new AdditionScreen;
}

} // namespace numsys
