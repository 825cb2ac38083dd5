#pragma once
// The binary lesson: a binary number's bits grouped by three into octal digits (upper
// section) and by four into hexadecimal digits (lower section), over a table of 0 to 15.
#include "app/screen.h"
#include "lessons/binary_groups.h"

#include <vector>

namespace numsys {

class BinaryLessonScreen : public Screen {
    Q_OBJECT
public:
    BinaryLessonScreen();

    void load() override;

private:
    // The controls of one section; rows hold elements 1 up, subscripts elements 0 and 1.
    struct Section {
        lesson::BinarySection kind;
        QString box;
        std::vector<Label *> integerBits;
        std::vector<Label *> fractionBits;
        std::vector<Label *> integerDigits;
        std::vector<Label *> fractionDigits;
        std::vector<Label *> pointMarks;
        std::vector<Label *> subscripts;
    };

    void buildOctalSection();
    void buildHexadecimalSection();
    void buildNumberTable();
    std::vector<Label *> addDigitRow(const char *array, int count, int top, bool integer,
                                     double points, Qt::Alignment align);

    void clear(Section &section);
    void run(Section &section);
    void repeat(Section &section);

    Section octal_;
    Section hexadecimal_;
};

} // namespace numsys
