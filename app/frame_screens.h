/*
 * Declares three top-level windows that take their placing, closing and return handling from
 * Screen. The contents window also gives out its entries, each with a ScreenId, as a table.
 */
#pragma once
// The screens of the frame: title, contents and author page.
#include "app/screen.h"

namespace numsys {

class TitleScreen : public Screen {
    Q_OBJECT
public:
    TitleScreen();

protected:
    // Screen::closeEvent() asks this; false takes a close straight to Navigator::endProgram().
    bool asksExitConfirmation() const override { return false; }
};

class ContentsScreen : public Screen {
    Q_OBJECT
public:
    ContentsScreen();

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

class AuthorScreen : public Screen {
    Q_OBJECT
public:
    AuthorScreen();
    static QString foreword();
};

} // namespace numsys
