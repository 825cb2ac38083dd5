#pragma once
// A screen whose content is still to come: its window, its return button and its close
// question are already the real ones, so navigation works end to end.
#include "app/screen.h"

namespace numsys {

class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    PlaceholderScreen(ScreenId id, const QString &caption, int clientWidthTwips,
                      int clientHeightTwips, int returnLeft, int returnTop, ReturnOrder order)
        : Screen(id, caption, kLightOrange, clientWidthTwips, clientHeightTwips)
    {
        PictureButton *back = addReturnButton(returnLeft, returnTop);
        connect(back, &QAbstractButton::clicked, this, [this, order] { returnToContents(order); });
    }
};

} // namespace numsys
