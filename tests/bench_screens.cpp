// How long each screen takes to be made and shown for the first time, headless.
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
