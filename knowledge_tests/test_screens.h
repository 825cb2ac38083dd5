#pragma once
namespace numsys {
class Screen;
Screen *makeTest1Screen();
Screen *makeTest2Screen();
Screen *makeTest3Screen();
Screen *makeTest4Screen();
Screen *makeTest5Screen();
} // namespace numsys
