#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "lessons/lesson_screens.h"

namespace numsys {

using Order = Screen::ReturnOrder;

Screen *makeForm3()
{
    return new PlaceholderScreen(ScreenId::Form3, QStringLiteral("Form3"), 10890, 9090, 10200,
                                 8160, Order::HideThenShow);
}

Screen *makeForm4()
{
    return new PlaceholderScreen(ScreenId::Form4, paddedCaption(22), 10740, 9030, 0, 8280,
                                 Order::HideThenShow);
}

Screen *makeForm5()
{
    return new PlaceholderScreen(ScreenId::Form5, paddedCaption(22), 10875, 8655, 720, 7800,
                                 Order::HideThenShow);
}

} // namespace numsys
