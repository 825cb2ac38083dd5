#pragma once
// The first lesson: a number in base p written as a sum of digit times power of p, and
// its decimal value.
#include "app/screen.h"

namespace numsys {

class BaseToDecimalScreen : public Screen {
    Q_OBJECT
public:
    BaseToDecimalScreen();

    static QString theoryText();

private:
    void runLesson();
    void repeat();
};

} // namespace numsys
