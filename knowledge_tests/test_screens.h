#pragma once
// How the registry makes each test screen.
namespace numsys {
class Screen;
Screen *makeTest1Screen();
Screen *makeTest2Screen();
Screen *makeTest3Screen();
Screen *makeTest4Screen();
Screen *makeTest5Screen();
} // namespace numsys
