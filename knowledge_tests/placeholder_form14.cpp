// Until this screen is built: its window, return button and close question only.
#include "app/captions.h"
#include "app/placeholder_screen.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

Screen *makeForm14()
{
    return new PlaceholderScreen(ScreenId::Form14, authorCaption(), 10845, 8805, 0, 8280,
                                 Screen::ReturnOrder::ShowThenHide);
}

} // namespace numsys
