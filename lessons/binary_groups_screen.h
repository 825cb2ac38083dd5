#pragma once
// The binary lesson: a binary number's bits grouped by three into octal digits (upper
// section) and by four into hexadecimal digits (lower section), over a table of 0 to 15.
#include "app/screen.h"

#include <string_view>

namespace numsys {

class BinaryGroupsScreen : public Screen {
    Q_OBJECT
public:
    BinaryGroupsScreen();

    void load() override;

    struct SectionLayout;

private:
    void buildSection(const SectionLayout &layout);
    void buildNumberTable();
    void addDigitRow(std::u16string_view array, int count, int top, bool integer, double points,
                     Qt::Alignment align);
};

} // namespace numsys
