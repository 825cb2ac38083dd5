#pragma once
// The author page: a foreword on white and a return button.
#include "app/screen.h"

namespace numsys {

class AuthorScreen : public Screen {
    Q_OBJECT
public:
    AuthorScreen();
    static QString foreword();
};

} // namespace numsys
