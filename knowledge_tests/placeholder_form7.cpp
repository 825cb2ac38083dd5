// Until this screen is built: its window, return button and close question only.
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

Screen *makeForm7()
{
    return new PlaceholderScreen(ScreenId::Form7, paddedCaption(22), 10500, 8895, 120, 8280,
                                 Screen::ReturnOrder::HideThenShow);
}

} // namespace numsys
