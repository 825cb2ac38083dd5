#pragma once
namespace numsys {
class Navigator;
// Tells the navigator how to make each screen; the program and the tests both call it.
void registerScreens(Navigator &navigator);
} // namespace numsys
