#pragma once
namespace numsys {
class Screen;
Screen *makeForm2();
Screen *makeForm3();
Screen *makeForm4();
Screen *makeForm5();
} // namespace numsys
