#pragma once
// A desktop of its own for one test: an X server on a display number nobody uses, a window
// manager on it, and the program; every process started here is stopped when the session
// ends, whichever way the test ends, and dies with the driver if the driver is killed.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

#include "tests/desktop/x_display.h"

namespace numsys::desktop {

// Polls until the condition holds; false when it still does not after the timeout. What a
// test waits for is always a state of the window system, never a span of time.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

class Process {
public:
    // argv[0] is an absolute path; environment entries are NAME=value.
    Process(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
            const std::string &logPath, int keepOpenFd = -1);
    ~Process();
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Asks it to end, then forces it after a grace period; waits for it in both cases.
    void stop();
    // Waits for it to end by itself; its exit status, or -1 after the timeout.
    int wait(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

struct DisplaySetup {
    QSize size{1280, 1024};
    int scale = 1; // QT_SCALE_FACTOR of the program
};

class Session {
public:
    explicit Session(const DisplaySetup &setup);
    ~Session();

    const DisplaySetup &setup() const { return setup_; }
    XDisplay &x() { return *x_; }

    void startProgram();
    // The width in pixels of the display of each title as the program's toolkit draws it in
    // the bold application font, measured by a helper on this display.
    std::vector<int> titleWidths(const QStringList &titles);
    // The last lines of every log, for a failure message.
    std::string logs();

private:
    void startServer();
    std::vector<std::string> environment(bool forQt) const;
    std::string windowManagerConfig() const;

    DisplaySetup setup_;
    QTemporaryDir dir_;
    QString display_;
    std::unique_ptr<Process> server_;
    std::unique_ptr<XDisplay> x_;
    std::unique_ptr<Process> windowManager_;
    std::unique_ptr<Process> program_;
};

} // namespace numsys::desktop
