#pragma once
namespace numsys {
class Screen;
Screen *makeForm6();
Screen *makeForm7();
Screen *makeForm8();
Screen *makeForm9();
Screen *makeForm14();
} // namespace numsys
