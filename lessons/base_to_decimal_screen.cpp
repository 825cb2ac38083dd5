/*
 * Shows the lesson that converts a number from base p to decimal: theory text, two formulas built
 * from single labels, two input boxes and the boxes for the answer. The constructor places
 * everything once and connects the labels that act as buttons. A press on ok goes to runLesson,
 * which lets runBaseToDecimal work out the whole run and then copies it into the boxes in a fixed
 * order. The repeat label empties the inputs and outputs for a new attempt.
 */
#include "lessons/base_to_decimal_screen.h"

#include "app/captions.h"
#include "app/fonts.h"
#include "lessons/action_player.h"
#include "lessons/base_to_decimal.h"
#include "lessons/base_to_decimal_layout.h"
#include "lessons/lesson_screens.h"

#include <utility>

namespace numsys {

namespace {

const QColor kTitleBlue{0, 0, 192};
const QColor kTheoryBlue{0, 0, 128};

} // namespace

// The last sentence ends in a colon and leads into the integer formula drawn beneath it. That
// formula has a fixed top of 7080 and the label ends at 7095, so a longer text has no room to
// grow.
QString BaseToDecimalScreen::theoryText()
{
    return QStringLiteral(
        "    Система счисления - способ записи чисел с помощью заданного набора специальных "
        "символов (цифр) и сопоставления этим записям реальных значений.\n"
        "        В вычислительной технике применяются позиционные системы счисления. Позиционных "
        "систем счисления существует множество и отличаются они друг от друга алфавитом - "
        "множеством используемых цифр. Размер алфавита (число цифр в нем) называется основанием "
        "системы счисления. Последовательная запись символов алфавита (цифр) изображает число. "
        "Позиция символа в изображении числа называется разрядом. Разряду с номером 0 "
        "соответствует младший разряд целой части числа. Каждому символу соответствует "
        "определенное число, которое меньше основания системы счисления. В зависимости от "
        "позиции (разряда) числа значение символа умножается на степень основания, показатель "
        "которой равен номеру разряда.\n"
        "        Таким образом, целое положительное число А в позиционной системе счисления можно "
        "представить выражением:\n");
}

BaseToDecimalScreen::BaseToDecimalScreen()
    : Screen(ScreenId::BaseToDecimal, paddedCaption(48), kLightOrange, 10830, 9195)
{
    styled(addLabel("Label4", "Перевод чисел из произвольной системы счисления в десятичную.", 240,
                  0, 10575, 495),
         13.5, kTitleBlue, Qt::AlignHCenter);
    styled(addLabel("Label1", "Введите число", 1320, 600, 2535, 375), 9.75, kTitleBlue,
         Qt::AlignHCenter);
    addTextBox("Text3", 1440, 960, 2775, 465)->setFont(sansSerif(13.5));
    styled(addLabel("Label2", "Введите основание", 4440, 960, 2295, 255), 9.75, kTitleBlue,
         Qt::AlignHCenter);
    addTextBox("Text5", 4320, 1320, 855, 345)->setFont(sansSerif(9.75));

    // The frame and its label share one rectangle, so the frame outlines the word; addHoverFrame
    // then ties the two together. Move or resize both at once.
    Shape *okFrame = addShape("Shape31", 6720, 1320, 735, 375, QColor(0, 0, 255), 1);
    Label *ok = styled(addLabel("Label31", "ok", 6720, 1320, 735, 375), 12, Qt::black,
                     Qt::AlignHCenter);
    Shape *repeatFrame = addShape("Shape1", 7800, 1320, 735, 375, kTitleBlue, 1);
    Label *again = styled(addLabel("Label3", "повт", 7800, 1320, 735, 375), 12, Qt::black,
                        Qt::AlignHCenter);
    addHoverFrame(ok, okFrame, 3);
    addHoverFrame(again, repeatFrame, 3);
    setRestingWidth(2);

    // In the largest bases the correspondence rows are wider than their boxes.
    for (auto [name, top] : {std::pair{"Text6", 1800}, std::pair{"Text7", 2280}}) {
        TextBox *row = addTextBox(name, 120, top, 8295, 375);
        row->setFont(sansSerif(9.75));
        row->fitTextToWidth();
    }
    styled(addLabel("Label5", "Соотвествие чисел         в различных системах счисления", 8520,
                  1800, 2295, 975),
         9.75, kTitleBlue, Qt::AlignLeft);
    // Text2 ends where Text8 begins, and the result text starts with "=", so the two boxes read as
    // one equation.
    TextBox *expansion = addTextBox("Text2", 120, 2880, 8415, 495);
    expansion->setFont(sansSerif(12));
    expansion->setAlignment(Qt::AlignCenter);
    addTextBox("Text8", 8520, 2880, 2055, 495)->setFont(sansSerif(12));

    styled(addLabel("Label6", theoryText(), 0, 3840, 10695, 3255), 9.75, kTheoryBlue, Qt::AlignLeft);
    // Introduces the fraction formula, as the end of the theory text does for the integer one.
    styled(addLabel("Label9", "дробное можно представить:", 0, 7680, 4455, 375), 9.75, kTheoryBlue,
         Qt::AlignLeft);

    // Symbols are the Label7 array, indices the Label8 array, integer formula first.
    int symbol = 0;
    // Both counters live outside the formula loop, so numbering runs on instead of starting again
    // and repeating names. The integer formula takes Label7(0) to Label7(23) and Label8(0) to
    // Label8(11); the fraction formula goes on from 24 and 12.
    int index = 0;
    for (const lesson::Formula *formula : {&lesson::integerFormula(), &lesson::fractionFormula()}) {
        for (const lesson::FormulaPiece &piece : formula->pieces) {
            using lesson::Piece;
            const QString text = QString::fromUtf8(piece.text);
            Label *label = nullptr;
            switch (piece.kind) {
            case Piece::Symbol:
                label = addLabel(QStringLiteral("Label7(%1)").arg(symbol++), text, piece.left,
                                 formula->top, 255, 495);
                // A "0" of this kind occurs in the fraction formula alone; the zeros of the
                // integer formula are indices and go through the last case.
                styled(label, 18, kTheoryBlue, text == "0" ? Qt::AlignHCenter : Qt::AlignLeft);
                break;
            case Piece::Point:
                // Points share the Label7 numbering. They are raised by 120 twips, which is 6
                // points, the difference between their 24-point type and the 18-point symbols, so
                // that they stay near the same baseline.
                label = addLabel(QStringLiteral("Label7(%1)").arg(symbol++), text, piece.left,
                                 formula->top - 120, 255, 495);
                styled(label, 24, kTheoryBlue, Qt::AlignLeft);
                break;
            case Piece::Subscript:
            case Piece::Exponent:
                // Subscripts drop 240 twips below the symbol's top and exponents stay level with
                // it. In the integer formula that means 7320 and 7080.
                label = addLabel(QStringLiteral("Label8(%1)").arg(index++), text, piece.left,
                                 formula->top + (piece.kind == Piece::Subscript ? 240 : 0), 255,
                                 255);
                styled(label, 8.25, kTheoryBlue, Qt::AlignHCenter);
                break;
            }
        }
    }

    // Empty labels without a handler, one of them hidden: they show nothing and take no
    // room, and are here so that the screen has every control its layout names.
    for (int element : {0, 3, 4, 5, 6, 7, 8, 9}) {
        Label *blank = addLabel(QStringLiteral("Label151(%1)").arg(element), QString(), 0, 0, 0, 0);
        blank->setVisible(element != 3);
    }

    PictureButton *back = addReturnButton(240, 8520);
    connect(back, &QAbstractButton::clicked, this,
            [this] { returnToContents(ReturnOrder::HideThenShow); });
    connect(ok, &Label::mouseDown, this, &BaseToDecimalScreen::runLesson);
    connect(again, &Label::mouseDown, this, &BaseToDecimalScreen::repeat);
}

// Clears the two inputs, Text3 and Text5, along with the four output boxes. Nothing is calculated,
// so it works in any state, including after a refused run.
void BaseToDecimalScreen::repeat()
{
    for (const char *box : {"Text5", "Text8", "Text2", "Text3", "Text6", "Text7"})
        setTextOf(QString::fromLatin1(box), QString());
}

// The run is complete before the first box changes, and the typed number and base are not among
// the boxes emptied at the start, so pressing ok again repeats the same calculation.
void BaseToDecimalScreen::runLesson()
{
    const lesson::BaseToDecimalRun run = lesson::runBaseToDecimal(
        textOf(QStringLiteral("Text3")).toStdU16String(),
        textOf(QStringLiteral("Text5")).toStdU16String());
    // Old answers go first, so a refused run cannot leave the previous expansion or result beside
    // its error message.
    for (std::u16string_view box : run.emptiedAtStart)
        setTextOf(qt(box), QString());
    // Written before the failure test because a run can be refused after its rows were filled. If
    // the very first check failed, both rows are empty strings and the boxes stay blank.
    setTextOf(QStringLiteral("Text6"), qt(run.symbolsRow));
    setTextOf(QStringLiteral("Text7"), qt(run.valuesRow));
    if (!run.failure.ok) {
        refuse(*this, run.failure.message, run.failure.boxesToEmpty);
        // Leaving here keeps the expansion and result boxes empty.
        return;
    }
    // Lines exist only for fraction digits, so a whole number prints none.
    for (const std::u16string &line : run.backgroundLines)
        printLine(qt(line));
    setTextOf(QStringLiteral("Text2"), qt(run.expansionLine));
    setTextOf(QStringLiteral("Text8"), qt(run.resultBox));
}

Screen *makeBaseToDecimalScreen()
{
    return new BaseToDecimalScreen;
}

} // namespace numsys
