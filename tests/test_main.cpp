// One main for every test binary: headless platform, fixed DPI, scale and locale, so no
// result depends on the machine that runs the tests. A binary built with
// NUMSYS_TEST_SCALE=2 sees a display of twice the pixel density.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The headless platform cannot raise windows or pass on size limits and says so each time,
// and a CI shell has no runtime folder; that is noise.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()"))
        || message.contains(QLatin1String("does not support propagateSizeHints()"))
        || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

#ifndef NUMSYS_TEST_SCALE
#define NUMSYS_TEST_SCALE 1
#endif
#define NUMSYS_TEXT(x) #x
#define NUMSYS_STRING(x) NUMSYS_TEXT(x)

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Qt takes the scale once, at start-up: a denser display is a process of its own.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", NUMSYS_TEST_SCALE == 1 ? "0" : "1");
    qputenv("QT_SCALE_FACTOR", NUMSYS_STRING(NUMSYS_TEST_SCALE));
    // The lessons write with the system's decimal separator; the learners' is the comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    standardHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
