// How long each screen takes to be made and shown for the first time, and how long the
// background lines cost a repaint once many have been written (as 50 runs of a 1000-digit
// fraction write them on the first lesson), headless.
#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include "app/dialogs.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/screen_registry.h"

namespace {

void firstShow(benchmark::State &state, numsys::ScreenId id)
{
    numsys::Navigator &nav = numsys::Navigator::instance();
    for (auto _ : state) {
        numsys::Screen *screen = nav.show(id);
        QApplication::processEvents();
        benchmark::DoNotOptimize(screen);
        state.PauseTiming();
        nav.destroyAll();
        state.ResumeTiming();
    }
}

void repaintAfterManyBackgroundLines(benchmark::State &state)
{
    numsys::Screen window(numsys::ScreenId::BaseToDecimal, QString(), numsys::kLightOrange, 10830,
                          9195);
    window.show();
    QApplication::processEvents();
    for (int line = 0; line < 50'000; ++line)
        window.printLine(QStringLiteral(" 1"));
    for (auto _ : state)
        window.repaint();
    state.counters["kept lines"] = double(window.printedLines().size());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    numsys::Navigator &nav = numsys::Navigator::instance();
    numsys::registerScreens(nav);
    nav.setQuitHandler([] {});
    numsys::dialogs::setResponder([](const numsys::dialogs::Message &) {
        return numsys::dialogs::Answer::Ok;
    });
    for (numsys::ScreenId id : numsys::allScreenIds())
        benchmark::RegisterBenchmark(numsys::screenName(id), firstShow, id)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("repaint after 50000 background lines",
                                 repaintAfterManyBackgroundLines)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
