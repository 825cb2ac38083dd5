#pragma once
// One instance of every screen for the whole run: made on its first show, afterwards only
// shown and hidden. Screens meet each other only through here.
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

namespace numsys {

class Screen;

enum class ScreenId {
    Title,
    Contents,
    // The lessons and the tests, in the order of the contents screen.
    BaseToDecimal,
    DecimalToBase,
    Addition,
    BinaryGroups,
    Test1,
    Test2,
    Test3,
    Test4,
    Test5,
    Author,
};

// The one place that names each screen: its objectName, by which the tests and the
// screenshot files know it.
const char *screenName(ScreenId id);
const std::vector<ScreenId> &allScreenIds();

class Navigator {
public:
    using Factory = std::function<Screen *()>;

    static Navigator &instance();

    void registerScreen(ScreenId id, Factory factory);

    // Creates the screen on its first show (running its load() before it becomes visible,
    // then placing it), shows it, restores it if it was minimised, brings it to the front
    // and activates it.
    Screen *show(ScreenId id);
    void hide(ScreenId id);

    Screen *existing(ScreenId id) const;
    bool exists(ScreenId id) const { return existing(id) != nullptr; }

    // Closes every screen, hidden ones too, with no further question, then leaves the loop.
    void endProgram();
    bool ending() const { return ending_; }

    // What leaving the event loop means; tests replace it to watch the end of the program.
    void setQuitHandler(std::function<void()> quit);

    // Tests start every case from a program that has shown nothing yet.
    void destroyAll();

private:
    Navigator() = default;
    std::map<ScreenId, Factory> factories_;
    std::map<ScreenId, QPointer<Screen>> screens_;
    std::function<void()> quit_;
    bool ending_ = false;
};

} // namespace numsys
