#pragma once
// The addition lesson: two numbers of one base written into rows of digit cells, aligned at
// the point, and their sum written digit by digit under them.
#include "app/screen.h"
#include "lessons/addition.h"

namespace numsys {

class AdditionScreen : public Screen {
    Q_OBJECT
public:
    AdditionScreen();

    void load() override;

    static QString theoryText();
};

} // namespace numsys
