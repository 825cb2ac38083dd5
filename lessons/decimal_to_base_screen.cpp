/*
 * Builds the decimal-to-base screen and plays on it the action lists that the lesson rules work
 * out. The constructor creates the input boxes, the theory text, both calculation tables and the
 * answer box under the names those lists use, and hides whatever waits for a run. Pressing ok
 * passes the two inputs and the system separator to the rules; the repeat label and loading play
 * the start state instead. No arithmetic or checking of input happens here.
 */
#include "lessons/decimal_to_base_screen.h"

#include "app/fonts.h"
#include "lessons/action_player.h"
#include "lessons/decimal_to_base.h"
#include "lessons/lesson_screens.h"

#include <tuple>

namespace numsys {

namespace {

const QColor kNavy{0, 0, 128};
const QColor kOkFrame{0, 0, 192};
const QColor kCell{255, 255, 128};

} // namespace

// Paragraph indents are leading blanks and the line breaks are part of the string, so both must be
// kept when the wording is edited.
QString DecimalToBaseScreen::theoryText()
{
    return QStringLiteral(
        "     Для перевода целых чисел из десятичной системы счисления в систему счисления с "
        "основанием р:\r\n"
        "   1.Последовательно делить заданное число и получаемые целые части на новое основание "
        "счисления (р) до тех пор, пока целая часть не станет меньше нового основания "
        "счисления. \r\n"
        "   2. Полученные остатки от деления, представленные цифрами из нового счисления, "
        "записать в виде числа, начиная с последней целой части.\r\n"
        "      Для перевода правильной десятичной дроби, например, в двоичную следует:\r\n"
        "   1.Последовательно выполнить умножение исходной десятичной дроби и получаемых дробных "
        "частей произведений на основание системы до тех пор, пока не получится нулевая дробная "
        "часть или не будет достигнута необходимая точность вычислений.\r\n"
        "    2.Записать полученные целые части произведений в прямой последовательности. \r\n"
        "\r\n"
        "     Впрочем это можно и не читать.  Введи числа, нажми Ok и сам все увидишь.\r\n");
}

// Its caption is its own name, unlike every other screen's.
DecimalToBaseScreen::DecimalToBaseScreen()
    : Screen(ScreenId::DecimalToBase, QString::fromLatin1(screenName(ScreenId::DecimalToBase)),
             kLightOrange, 10890, 9090)
{
    // This box can hold several lines, so its text may reach the run with line breaks in it; the
    // number reader counts those characters as digits worth 0.
    MultiLineTextBox *number = addMultiLineTextBox("Text1", 720, 720, 3135, 420);
    number->setFont(sansSerif(12));
    number->setAlignment(Qt::AlignHCenter);
    styled(addLabel("Label7", "Введите число", 1560, 480, 1695, 255), 9.75, kNavy, Qt::AlignHCenter);
    addTextBox("Text4", 3960, 1080, 615, 300)->setFont(sansSerif(9.75));
    styled(addLabel("Label8", "Введите основание", 4080, 720, 2295, 255), 9.75, kNavy,
         Qt::AlignLeft);

    // The frame has the same rectangle as the label made after it, which lies on top.
    Shape *okFrame = addShape("Shape31", 7200, 1080, 735, 375, kOkFrame, 1);
    Label *ok = styled(addLabel("Label31", "ok", 7200, 1080, 735, 375), 13.5, Qt::white,
                     Qt::AlignHCenter);
    Shape *repeatFrame = addShape("Shape1", 8280, 1080, 735, 375, kNavy, 1);
    Label *again = styled(addLabel("Label16", "повт", 8280, 1080, 735, 375), 12, kNavy,
                        Qt::AlignHCenter);
    addHoverFrame(ok, okFrame, 3);
    addRestingFrame(repeatFrame); // the repeat label has no hover of its own
    setRestingWidth(2);

    styled(addLabel("Label15", theoryText(), 360, 1920, 9855, 6015), 12, kBlue, Qt::AlignLeft);

    // Hidden until a run shows them.
    std::vector<QWidget *> hidden;
    // In the largest bases the rows are wider than their boxes at the window's font.
    for (auto [name, top, height] :
         {std::tuple{"Text7", 1560, 375}, std::tuple{"Text6", 2040, 405}}) {
        // The run appends the digit values to Text7 and the symbols to Text6, so the values stand
        // above the symbols.
        TextBox *row = addTextBox(name, 0, top, 7695, height);
        row->fitTextToWidth();
        hidden.push_back(row);
    }
    hidden.push_back(styled(addLabel("Label12", "Соотвествие чисел в различных системах счисления",
                                   7920, 1560, 2655, 855),
                          9.75, Qt::black, Qt::AlignLeft));
    hidden.push_back(styled(addLabel("Label10",
                                   "Делим нацело, пока частное больше основания. Остаток "
                                   "записываем-это самое главное!",
                                   0, 2520, 3735, 735),
                          9.75, kNavy, Qt::AlignHCenter));
    auto cell = [&](std::u16string_view column, int row, int left, int top, int width,
                    Qt::Alignment align) {
        // Cells use the fitting kind of label, as the length of a number varies while the column
        // width is fixed. The name is built by the same function that the run uses, so column and
        // row must agree with it.
        Label *label = styled(addFittingLabel(qt(lesson::cellName(column, row)), QString(), left,
                                            top, width, 375),
                            9.75, Qt::black, align);
        label->setBackColor(kCell);
        // Joins the list that is hidden in one go once the screen is complete.
        hidden.push_back(label);
    };
    // Element 0 of each column stands above row 1 and is never shown.
    for (int row = 0; row <= lesson::divisionTableRows; ++row)
        for (int column = 0; column < 3; ++column)
            cell(lesson::divisionColumns[column], row, 960 * column, 2880 + 480 * row, 855,
                 Qt::AlignHCenter);
    hidden.push_back(styled(addLabel("Label13",
                                   "Умножаем число , пока не получится нулевая дробная часть или "
                                   "не будет достигнута требуемая точность  вычисления. "
                                   "Записываем целую часть.",
                                   6840, 2760, 3855, 1335),
                          9.75, kNavy, Qt::AlignLeft));
    struct Column {
        int left;
        int width;
        Qt::Alignment align;
    };
    // Listed in the order of multiplicationColumns, since one index picks both the name and the
    // place. The first column is the widest and holds the fraction to be multiplied.
    const Column multiplication[] = {{6840, 975, Qt::AlignLeft},
                                     {7920, 855, Qt::AlignHCenter},
                                     {8880, 855, Qt::AlignLeft},
                                     {9840, 855, Qt::AlignHCenter}};
    // Row 1 is at 3840 + 480 = 4320, below the explanation that ends at 4095; row 0 would lie
    // across it. Row 5 ends at 6615, above the answer heading at 6840, so another row would run
    // into that heading.
    for (int row = 0; row <= lesson::multiplicationTableRows; ++row)
        for (int column = 0; column < 4; ++column)
            cell(lesson::multiplicationColumns[column], row, multiplication[column].left,
                 3840 + 480 * row, multiplication[column].width, multiplication[column].align);
    // The heading and the result box beneath it have the same left edge and width, and a run shows
    // them together after the division steps.
    hidden.push_back(styled(addLabel("Label9", " А это ответ!", 4560, 6840, 6135, 375), 12, kNavy,
                          Qt::AlignHCenter));
    TextBox *result = addTextBox("Text2", 4560, 7200, 6135, 495);
    result->setFont(sansSerif(12));
    result->setAlignment(Qt::AlignCenter);
    hidden.push_back(result);
    // Hiding comes last, when the list is complete; a control added to the list after this loop
    // would stay visible.
    for (QWidget *w : hidden)
        w->setVisible(false);

    PictureButton *back = addReturnButton(10200, 8160);
    connect(back, &QAbstractButton::clicked, this,
            [this] { returnToContents(ReturnOrder::HideThenShow); });
    // The run starts as the mouse button goes down, without waiting for its release.
    connect(ok, &Label::mouseDown, this, &DecimalToBaseScreen::runLesson);
    connect(again, &Label::mouseDown, this,
            [this] { play(lesson::decimalToBaseStartState()); });
}

// Plays the same list as the repeat label, so both input boxes come up empty.
void DecimalToBaseScreen::load()
{
    play(lesson::decimalToBaseStartState());
}

// Both boxes are read at the moment of the press. The converted strings are temporaries that last
// until the whole statement ends, which keeps the views passed to the run valid while it works. A
// refused input needs no branch here, because the refusal is itself part of the returned list.
void DecimalToBaseScreen::runLesson()
{
    play(lesson::runDecimalToBase(textOf(QStringLiteral("Text1")).toStdU16String(),
                                  textOf(QStringLiteral("Text4")).toStdU16String(),
                                  systemDecimalSeparator()));
}

// Common way in for the start state and the runs; the list is carried out on this screen's own
// controls.
void DecimalToBaseScreen::play(const lesson::ScreenActions &actions)
{
    playActions(*this, actions);
}

// Hands out a new screen without a parent and keeps no pointer to it, so the caller decides how
// long it lives.
Screen *makeDecimalToBaseScreen()
{
    return new DecimalToBaseScreen;
}

} // namespace numsys
