/*
 * Runs a private X display for tests: an Xvfb server, an openbox window manager and, on request,
 * the program under test, each a child in its own process group. The Session constructor starts
 * the server first, because the display name it settles on goes into the environment of whatever
 * starts later. Child output goes to log files in one temporary folder, and their ends are quoted
 * in error messages. Failures to start surface as std::runtime_error, while Process handles
 * forking, polling for the end and stopping.
 */
#include "tests/desktop/session.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace numsys::desktop {

namespace {

// Gives the full path because Process starts its child with execve, which does not search PATH.
std::string tool(const char *name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        throw std::runtime_error(std::string(name) + " is not installed (bash tools/deps.sh)");
    return path.toStdString();
}

std::string selfPath()
{
    char buffer[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find the driver's own binary");
    return std::string(buffer, std::size_t(n));
}

// Reads the display number Xvfb writes once it accepts connections.
int readDisplayNumber(int fd, std::chrono::milliseconds timeout)
{
    std::string text;
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The number may arrive in pieces, so reading goes on until the newline; the deadline is fixed
    // once and covers all rounds together.
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("the X server did not start in time");
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll that timed out goes back to the top, where the time left is now used up and the
        // error is thrown.
        if (ready <= 0)
            continue;
        char chunk[32];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        // End of file means that no process holds the write end any more, so a server that dies
        // early is noticed without waiting for the timeout.
        if (n <= 0)
            throw std::runtime_error("the X server ended before it took a display");
        text.append(chunk, std::size_t(n));
    }
    // stoi stops at the newline, so "417\n" gives 417.
    return std::stoi(text);
}

std::string tail(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> all = file.readAll().split('\n');
    QByteArray out;
    // Starts at 0 when the file has fewer lines than asked for. A closing newline makes split give
    // a last empty element, which counts as one line.
    for (qsizetype i = std::max<qsizetype>(0, all.size() - lines); i < all.size(); ++i)
        out += all[i] + '\n';
    return out.toStdString();
}

} // namespace

Process::Process(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                 const std::string &logPath, int keepOpenFd)
{
    // Everything the child needs is made before the fork: after it, only calls that are
    // safe in a child of a threaded process.
    std::vector<char *> args;
    // The arrays only point into the caller's strings; execve takes char pointers without const
    // and needs the null pointer at the end of both lists.
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char *> env;
    for (const std::string &e : environment)
        env.push_back(const_cast<char *>(e.c_str()));
    env.push_back(nullptr);
    // Taken before the fork so that the child can tell whether its parent is still the driver.
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Its own process group, so that stopping it stops whatever it started; and it dies
        // with the driver, however the driver ends.
        setpgid(0, 0);
        // The death signal covers only a parent that ends after this call. If the driver ended
        // between fork and here, the child already has another parent, and the next check makes it
        // leave.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        const int null = open("/dev/null", O_RDONLY);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (null >= 0)
            dup2(null, 0);
        // Both output streams go to the one log, opened for appending, so a later process with the
        // same path adds to what is there.
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        // Clears the close-on-exec flag for this descriptor alone, so it survives execve under the
        // same number, which the server gets on its command line.
        if (keepOpenFd >= 0)
            fcntl(keepOpenFd, F_SETFD, 0);
        execve(args[0], args.data(), env.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers that
        // the child copied from the driver.
        _exit(127);
    }
    // Set on this side as well as in the child: whichever runs first, the group exists before
    // stop() can signal it.
    setpgid(pid_, pid_);
}

Process::~Process()
{
    stop();
}

bool Process::running()
{
    if (pid_ <= 0)
        return false;
    // WNOHANG makes this a poll: 0 means still running. Once the child is collected, status_ holds
    // how it ended and pid_ becomes -1, so a number the system may give to another process is
    // never signalled.
    const pid_t r = waitpid(pid_, &status_, WNOHANG);
    if (r == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

int Process::wait(std::chrono::milliseconds timeout)
{
    // Returns -1 on timeout and leaves the process running. Otherwise running() has filled
    // status_: exit code 3 gives 3, an end by SIGKILL (9) gives 128 + 9 = 137.
    if (!waitUntil([this] { return !running(); }, timeout))
        return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

void Process::stop()
{
    if (!running())
        return;
    // A negative number addresses the whole process group. It gets five seconds to end by itself
    // before SIGKILL, which cannot be caught.
    kill(-pid_, SIGTERM);
    if (waitUntil([this] { return !running(); }, std::chrono::seconds(5)))
        return;
    kill(-pid_, SIGKILL);
    waitUntil([this] { return !running(); }, std::chrono::seconds(5));
}

Session::Session(const DisplaySetup &setup) : setup_(setup)
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    // The folder also serves as XDG_RUNTIME_DIR, which by convention is open to its owner only.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);

    // Has to come first: it sets display_, which both the connection and the window manager's
    // environment use.
    startServer();
    x_ = std::make_unique<XDisplay>(display_);

    windowManager_ = std::make_unique<Process>(
        std::vector<std::string>{tool("openbox"), "--sm-disable", "--config-file",
                                 windowManagerConfig()},
        environment(false), dir_.filePath(QStringLiteral("openbox.log")).toStdString());
    // Waits until the window manager shows up on the display, so that no window is opened before
    // it is managed.
    if (!waitUntil([this] { return x_->windowManagerRunning(); }))
        throw std::runtime_error("the window manager did not start\n" + logs());
}

void Session::startServer()
{
    // A display number of our own choice that no lock or socket claims. Left to pick one
    // itself, the server tries the numbers in use one by one and, racing with servers that
    // start at the same time, can leave another one without its socket file. A number
    // taken meanwhile makes the server end at once, and another number is tried.
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> numbers(300, 999);
    const std::string screen = std::to_string(setup_.size.width()) + "x"
                               + std::to_string(setup_.size.height()) + "x24";
    // A number that is already claimed uses up one of the 30 attempts too.
    for (int attempt = 0; attempt < 30; ++attempt) {
        const int number = numbers(random);
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        // The server writes its number to the pipe once it takes connections.
        int pipeFds[2];
        // Close-on-exec on both ends keeps the pipe out of the started programs; Process lifts it
        // for the write end only.
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        try {
            server_ = std::make_unique<Process>(
                std::vector<std::string>{tool("Xvfb"), ":" + std::to_string(number), "-displayfd",
                                         std::to_string(pipeFds[1]), "-screen", "0", screen,
                                         "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                environment(false), dir_.filePath(QStringLiteral("xvfb.log")).toStdString(),
                pipeFds[1]);
        } catch (...) {
            // Starting can throw, for instance when Xvfb is not installed, and the plain
            // descriptors have no owner that would close them.
            close(pipeFds[0]);
            close(pipeFds[1]);
            throw;
        }
        // The driver must give up its own write end; while it stayed open, a server that ended
        // would never show as end of file and the read would last the full 30 seconds.
        close(pipeFds[1]);
        int ready = -1;
        try {
            ready = readDisplayNumber(pipeFds[0], std::chrono::seconds(30));
        } catch (const std::exception &) {
            // A failed start is not an error yet: -1 matches no number from 300 to 999, so the
            // loop goes on to another one.
            ready = -1;
        }
        close(pipeFds[0]);
        if (ready == number) {
            display_ = QStringLiteral(":%1").arg(number);
            return;
        }
        // Stops and collects the failed server before the next one is started.
        server_.reset();
    }
    throw std::runtime_error("no X server could start on a free display\n" + logs());
}

Session::~Session()
{
    // The program first, the server last: nothing may lose its display while it runs.
    program_.reset();
    windowManager_.reset();
    x_.reset();
    server_.reset();
}

std::string Session::windowManagerConfig() const
{
    // The system's own configuration without the animation of minimising and restoring,
    // during which a window is at no place of its own.
    QFile system(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    if (!system.open(QIODevice::ReadOnly))
        throw std::runtime_error("openbox has no configuration in /etc/xdg/openbox");
    QByteArray config = system.readAll();
    // Where the setting is not written exactly like this, the configuration is copied unchanged.
    config.replace("<animateIconify>yes</animateIconify>", "<animateIconify>no</animateIconify>");
    const QString path = dir_.filePath(QStringLiteral("openbox-rc.xml"));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(config) != config.size())
        throw std::runtime_error("cannot write the window manager's configuration");
    return path.toStdString();
}

std::vector<std::string> Session::environment(bool forQt) const
{
    std::vector<std::string> env;
    // Matches entries by name including "=", so "DISPLAY=:0" is dropped while a longer name that
    // merely begins with DISPLAY stays. Dropped names come back below only where the session sets
    // them.
    const auto replaced = [](const std::string &entry) {
        for (const char *name : {"DISPLAY=", "QT_QPA_PLATFORM=", "QT_SCALE_FACTOR=",
                                 "QT_FONT_DPI=", "QT_ENABLE_HIGHDPI_SCALING=", "WAYLAND_DISPLAY=",
                                 "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "ASAN_OPTIONS="})
            if (entry.rfind(name, 0) == 0)
                return true;
        return false;
    };
    std::string asan;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = entry.substr(13);
        // ASAN_OPTIONS is dropped here but its value, the text after the 13 characters of
        // "ASAN_OPTIONS=", is kept: "a=1" becomes "a=1:detect_leaks=0" at the end.
        if (!replaced(entry))
            env.push_back(entry);
    }
    // Still empty while the server itself is being started, which then gets no DISPLAY at all.
    if (!display_.isEmpty())
        env.push_back("DISPLAY=" + display_.toStdString());
    // No settings of the machine's own desktop reach the window manager or the program.
    env.push_back("XDG_RUNTIME_DIR=" + dir_.path().toStdString());
    env.push_back("XDG_CONFIG_HOME=" + dir_.filePath(QStringLiteral("config")).toStdString());
    if (forQt) {
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("QT_SCALE_FACTOR=" + std::to_string(setup_.scale));
    }
    // The program is stopped, not ended, so only the helper would report leaks, and those
    // of the libraries under it are no concern here.
    env.push_back("ASAN_OPTIONS=" + (asan.empty() ? std::string() : asan + ":")
                  + "detect_leaks=0");
    return env;
}

void Session::startProgram()
{
    // On a repeated call the new process is started before the assignment destroys, and so stops,
    // the previous one.
    program_ = std::make_unique<Process>(std::vector<std::string>{NUMSYS_BINARY}, environment(true),
                                         dir_.filePath(QStringLiteral("numsys.log")).toStdString());
}

std::vector<int> Session::titleWidths(const QStringList &titles)
{
    // Runs this same binary again as the helper, on the session's display and at its scale,
    // because the driver's own Qt is offscreen and would measure with other settings.
    std::vector<std::string> argv{selfPath(), "--title-widths"};
    for (const QString &t : titles)
        argv.push_back(t.toStdString());
    const QString out = dir_.filePath(QStringLiteral("widths.txt"));
    // Process appends to its log, so widths left by an earlier call would be counted again.
    QFile::remove(out);
    Process helper(argv, environment(true), out.toStdString());
    // A timeout gives -1 and counts as failure too; the helper's destructor then stops it.
    if (helper.wait(std::chrono::seconds(60)) != 0)
        throw std::runtime_error("the title measuring helper failed\n" + tail(out, 20));
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the title measuring helper wrote nothing");
    std::vector<int> widths;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The file also holds the error stream, so only marked lines count: "width 42" gives 42.
        // They come in the order of the titles.
        if (line.startsWith("width "))
            widths.push_back(line.mid(6).toInt());
    }
    if (widths.size() != std::size_t(titles.size()))
        throw std::runtime_error("the title measuring helper gave no width for every title\n"
                                 + tail(out, 20));
    return widths;
}

std::string Session::logs()
{
    // Also called from a constructor that failed halfway, so processes not yet made are null and
    // read as "has ended"; a log that cannot be opened adds nothing below its heading.
    std::string out = "display " + display_.toStdString() + "; the X server "
                      + (server_ && server_->running() ? "runs" : "has ended") + ", the window manager "
                      + (windowManager_ && windowManager_->running() ? "runs" : "has ended")
                      + ", the program " + (program_ && program_->running() ? "runs" : "has ended")
                      + "\n";
    for (const char *name : {"xvfb.log", "openbox.log", "numsys.log"})
        out += std::string("--- ") + name + "\n" + tail(dir_.filePath(QString::fromLatin1(name)), 60);
    return out;
}

} // namespace numsys::desktop
