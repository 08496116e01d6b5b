// ravelle-bench's entry point. With the printing timings built in, the application object lives
// on main's stack, so Qt is torn down before the program's static objects are.
#include <benchmark/benchmark.h>

#ifdef RAVELLE_BENCH_WITH_QT
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef RAVELLE_BENCH_WITH_QT
    // The printing timings need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
