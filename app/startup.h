#pragma once
// What happens between the application object and the first screen.

namespace numsys {

// Qt's own texts (the text boxes' context menus and the like) in Russian whatever the
// system language, as the program speaks only Russian; the program's icon. Safe to call
// again. Number formats keep following the system locale.
void prepareApplication();

// prepareApplication(), then the title screen alone, centred.
void startProgram();

} // namespace numsys
