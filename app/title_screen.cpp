/*
 * Lays out the title screen in twips and wires its ok label, whose press leads on to the contents.
 * The constructor does all the work; nothing is kept in members.
 */
#include "app/title_screen.h"

#include "app/captions.h"
#include "app/fonts.h"

namespace numsys {

namespace {

const QColor kWhite{255, 255, 255};

} // namespace

TitleScreen::TitleScreen() : Screen(ScreenId::Title, authorCaption(), kBlue, 10950, 8580)
{
    styled(addLabel("Label1(0)", "Системы счисления", 360, 1200, 8775, 2055),
           makeFont("Arial", 48), QColor(0, 255, 0), Qt::AlignHCenter);
    styled(addLabel("Label1(3)", " При изучении наук примеры полезнее, чем правила.", 240, 3360,
                    9015, 1095),
           makeFont("Arial Black", 15.75, false, true), QColor(255, 128, 0), Qt::AlignHCenter);
    styled(addLabel("Label1(2)", "Исаак Ньютон", 5760, 3720, 3375, 615),
           makeFont("Arial Black", 15.75, false, true), QColor(192, 192, 192), Qt::AlignHCenter);
    styled(addLabel("Label1(1)", "(глава из книги)", 3000, 4440, 3375, 495), makeFont("Arial", 18),
           QColor(255, 255, 0), Qt::AlignHCenter);

    // The frame takes the label's own rectangle, 1215 by 495 twips or 81 by 33 pixels, and is made
    // first so that it lies under the caption.
    Shape *frame = addShape("Shape31", 4560, 6600, 1215, 495, kWhite, 1);
    Label *ok = styled(addLabel("Label31", "ok", 4560, 6600, 1215, 495),
                       makeFont("MS Sans Serif", 13.5, true), kWhite, Qt::AlignHCenter);
    addHoverFrame(ok, frame, 3);
    setRestingWidth(1);
    connect(ok, &Label::mouseDown, this, [] {
        // The contents are asked for before the title is hidden, so the switch never requests a
        // state with neither screen showing.
        Navigator::instance().show(ScreenId::Contents);
        Navigator::instance().hide(ScreenId::Title);
    });
}

} // namespace numsys
