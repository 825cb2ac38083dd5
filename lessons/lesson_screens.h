#pragma once
namespace numsys {
class Screen;
Screen *makeBaseToDecimalScreen();
Screen *makeDecimalToBaseScreen();
Screen *makeAdditionScreen();
Screen *makeBinaryGroupsScreen();
} // namespace numsys
