// The real-display tests' driver. It runs headless itself (the layouts it reads come from
// the program's own screens, built offscreen here) and drives the real program on displays
// of its own. Run with "--title-widths TITLE..." on such a display, it is the helper that
// measures titles in the program's bold application font there.
#include <QApplication>
#include <QFontMetrics>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

int measureTitles(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int i = 2; i < argc; ++i)
        std::printf("width %d\n", metrics.horizontalAdvance(QString::fromUtf8(argv[i])));
    return 0;
}

// Ending the driver by a signal also ends everything it started: each child dies with it.
void endNow(int signal)
{
    _exit(128 + signal);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--title-widths") == 0)
        return measureTitles(argc, argv);

    for (int s : {SIGINT, SIGTERM, SIGHUP})
        std::signal(s, endNow);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
