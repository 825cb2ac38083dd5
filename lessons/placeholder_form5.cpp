// Until this screen is built: its window, return button and close question only.
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "lessons/lesson_screens.h"

namespace numsys {

Screen *makeForm5()
{
    return new PlaceholderScreen(ScreenId::Form5, paddedCaption(22), 10875, 8655, 720, 7800,
                                 Screen::ReturnOrder::HideThenShow);
}

} // namespace numsys
