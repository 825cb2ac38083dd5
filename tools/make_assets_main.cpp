// Draws the program's pictures into the folder named on the command line.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/drawings.h"

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is built, so this must come first; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !out.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // A failed drawing does not stop the later ones, but it still turns the exit code to 1.
    for (const auto &drawing : numsys::tools::drawings())
        ok = drawing.draw(out) && ok;
    return ok ? 0 : 1;
}
