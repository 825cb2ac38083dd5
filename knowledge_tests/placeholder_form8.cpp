// Until this screen is built: its window, return button and close question only.
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

Screen *makeForm8()
{
    return new PlaceholderScreen(ScreenId::Form8, paddedCaption(22), 10275, 8730, 0, 8160,
                                 Screen::ReturnOrder::HideThenShow);
}

} // namespace numsys
