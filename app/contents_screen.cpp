/*
 * Builds the contents screen from one table: each row gives a label, the frame around it and the
 * screen it leads to. The constructor walks the rows once, creates both controls, ties the frame's
 * hover width to the label and connects the label's press to the Navigator. A new entry therefore
 * needs only a new row, as long as its ScreenId is one the Navigator can show.
 */
#include "app/contents_screen.h"

#include "app/captions.h"
#include "app/fonts.h"

namespace numsys {

namespace {

const QColor kWhite{255, 255, 255};

} // namespace

const std::vector<ContentsScreen::Entry> &ContentsScreen::entries()
{
    // Rows are filled by position, so their order must follow Entry; two swapped integers would
    // still compile. Label and frame are placed separately: Label40 starts at 4560 in a frame
    // starting at 4440, which lowers its top-aligned text by 120, and both end at 4935.
    static const std::vector<Entry> list{
        {"Label39", "Перевод чисел из произвольной системы счисления в десятичную", "MS Sans Serif",
         13.5, 840, 360, 7335, 735, "Shape39", 720, 360, 7455, 735, 3, ScreenId::BaseToDecimal},
        {"Label35", "Перевод десятичного числа в число с произвольным основанием.", "Arial", 14.25,
         720, 1320, 7455, 735, "Shape35", 720, 1320, 7455, 735, 3, ScreenId::DecimalToBase},
        {"Label34", "Сложение чисел в произвольных системах счисления", "Arial", 14.25, 720, 2400,
         7455, 735, "Shape34", 720, 2400, 7455, 735, 3, ScreenId::Addition},
        {"Label36", "Перевод чисел из двоичной системы счисления в восьмеричную и шестнадцатеричную",
         "MS Sans Serif", 13.5, 720, 3360, 7335, 735, "Shape36", 720, 3360, 7455, 855, 3,
         ScreenId::BinaryGroups},
        {"Label40", "Тест N1 ( по материалам ЕГЭ - задания А3, А4)", "Arial", 14.25, 720, 4560,
         7335, 375, "Shape40", 720, 4440, 7455, 495, 3, ScreenId::Test1},
        {"Label33", "Тест N2 ( по материалам ЕГЭ - задания А3, А4)", "Arial", 14.25, 720, 5280,
         7335, 495, "Shape33", 720, 5280, 7455, 495, 4, ScreenId::Test2},
        {"Label38", "Тест N3", "MS Sans Serif", 13.5, 720, 6000, 7215, 375, "Shape38", 720, 6000,
         7455, 495, 3, ScreenId::Test3},
        {"Label21", "Тест N4 ( по материалам ЕГЭ - задания части B)", "Arial", 14.25, 720, 6840,
         7455, 375, "Shape21", 720, 6720, 7455, 495, 3, ScreenId::Test4},
        {"Label31", "Тест N5", "Arial Unicode MS", 14.25, 1080, 7440, 6975, 375, "Shape31", 720,
         7440, 7455, 495, 3, ScreenId::Test5},
        {"Label37", "От автора", "Arial", 21.75, 720, 8160, 7575, 495, "Shape37", 720, 8160, 7575,
         495, 3, ScreenId::Author},
    };
    return list;
}

ContentsScreen::ContentsScreen() : Screen(ScreenId::Contents, paddedCaption(44), kBlue, 10755, 9210)
{
    for (const Entry &e : entries()) {
        Shape *frame = addShape(e.frame, e.frameLeft, e.frameTop, e.frameWidth, e.frameHeight,
                                kWhite, 1);
        Label *label = styled(addLabel(e.label, e.caption, e.labelLeft, e.labelTop, e.labelWidth,
                                       e.labelHeight),
                              makeFont(e.family, e.pointSize, true), kWhite, Qt::AlignHCenter);
        addHoverFrame(label, frame, e.hoverWidth);
        const ScreenId opens = e.opens;
        // The handler ignores which button went down, so any of them opens the entry. It holds its
        // own copy of the target, independent of the loop variable.
        connect(label, &Label::mouseDown, this, [opens] {
            Navigator::instance().show(opens);
            Navigator::instance().hide(ScreenId::Contents);
        });
    }
    // Matches the width of 1 passed to addShape above; change the two together.
    setRestingWidth(1);
}

} // namespace numsys
