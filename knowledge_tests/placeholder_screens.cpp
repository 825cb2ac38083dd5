/*
 * Makes plain placeholder windows for four forms, each with its own caption, size, button place
 * and return order. Every call creates a new screen and keeps no pointer to it.
 */
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

using Order = Screen::ReturnOrder;

Screen *makeForm7()
{
    return new PlaceholderScreen(ScreenId::Form7, paddedCaption(22), 10500, 8895, 120, 8280,
                                 Order::HideThenShow);
}

Screen *makeForm8()
{
    return new PlaceholderScreen(ScreenId::Form8, paddedCaption(22), 10275, 8730, 0, 8160,
                                 Order::HideThenShow);
}

Screen *makeForm9()
{
    return new PlaceholderScreen(ScreenId::Form9, paddedCaption(22), 11070, 8955, 120, 8280,
                                 Order::HideThenShow);
}

// Unlike the three above, this one takes the author caption and returns with ShowThenHide.
Screen *makeForm14()
{
    return new PlaceholderScreen(ScreenId::Form14, authorCaption(), 10845, 8805, 0, 8280,
                                 Order::ShowThenHide);
}

} // namespace numsys
