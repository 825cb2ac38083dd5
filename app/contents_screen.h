#pragma once
// The contents screen: one framed entry for each lesson, each test and the author page;
// pressing an entry opens its screen in place of the contents.
#include <vector>

#include "app/screen.h"

namespace numsys {

class ContentsScreen : public Screen {
    Q_OBJECT
public:
    ContentsScreen();

    // An entry: its label with its caption and font, its frame, the frame's width under
    // the pointer and the screen it opens.
    struct Entry {
        const char *label;
        const char *caption;
        const char *family;
        double pointSize;
        int labelLeft, labelTop, labelWidth, labelHeight;
        const char *frame;
        int frameLeft, frameTop, frameWidth, frameHeight;
        int hoverWidth;
        ScreenId opens;
    };
    static const std::vector<Entry> &entries();
};

} // namespace numsys
