#pragma once
// The title screen, where the program starts: the chapter's title and a motto over an ok
// label that opens the contents. Closing it before the ok ends the program at once.
#include "app/screen.h"

namespace numsys {

class TitleScreen : public Screen {
    Q_OBJECT
public:
    TitleScreen();

protected:
    bool asksExitConfirmation() const override { return false; }
};

} // namespace numsys
