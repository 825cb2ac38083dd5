#pragma once
// How the registry makes each lesson screen.
namespace numsys {
class Screen;
Screen *makeBaseToDecimalScreen();
Screen *makeDecimalToBaseScreen();
Screen *makeAdditionScreen();
Screen *makeBinaryGroupsScreen();
} // namespace numsys
