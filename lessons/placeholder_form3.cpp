// Until this screen is built: its window, return button and close question only.
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "lessons/lesson_screens.h"

namespace numsys {

Screen *makeForm3()
{
    return new PlaceholderScreen(ScreenId::Form3, QStringLiteral("Form3"), 10890, 9090, 10200, 8160,
                                 Screen::ReturnOrder::HideThenShow);
}

} // namespace numsys
