// Until this screen is built: its window, return button and close question only.
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "lessons/lesson_screens.h"

namespace numsys {

Screen *makeForm4()
{
    return new PlaceholderScreen(ScreenId::Form4, paddedCaption(22), 10740, 9030, 0, 8280,
                                 Screen::ReturnOrder::HideThenShow);
}

} // namespace numsys
