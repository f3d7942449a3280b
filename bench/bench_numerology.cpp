// Timing of the engine's hot paths:
//   - calculateChart with computeOnly, and preCalculate around it (normalising the typed
//     texts first): what every keystroke in a name field runs,
//   - calculateChart building the full report over the shipped readings,
//   - orlith-cli numbers --batch throughput (run separately: bench/cli-batch.sh).
// Prints the median and 90th percentile over many runs. The machine is shared, so
// compare figures taken at the same load, or count instructions with
//   valgrind --tool=callgrind --toggle-collect='*keystroke*' bench_numerology --keystroke-only

#include "engine/numerology.h"
#include "reports/readings.h"
#include "special/calculationflow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

template <typename F> void measure(const char *label, int runs, F &&body)
{
    std::vector<qint64> ns;
    ns.reserve(size_t(runs));
    for (int i = 0; i < 50; ++i) // warm-up
        body(i);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        body(i);
        ns.push_back(timer.nsecsElapsed());
    }
    std::sort(ns.begin(), ns.end());
    std::printf("%-48s median %8.2f us   p90 %8.2f us   (%d runs)\n", label, double(ns[ns.size() / 2]) / 1000.0,
                double(ns[ns.size() * 9 / 10]) / 1000.0, runs);
}

const QString full = u"Anna Maria Lee"_s, shortName = u"Anna Lee"_s;
const QDate birth(1990, 11, 29), forecast(2026, 12, 15);

[[gnu::noinline]] void keystrokeChart(CNumerology &engine, int i)
{
    engine.calculateChart(full, shortName, {}, {}, false, birth.addDays(i % 1000), forecast, true,
                          CalcOptions::defaults());
}

[[gnu::noinline]] void keystrokePreCalculate(CNumerology &engine, int i)
{
    preCalculate(engine, full, QString(), {}, {}, false, birth.addDays(i % 1000), forecast, CalcOptions::defaults());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool keystrokeOnly = app.arguments().contains(u"--keystroke-only"_s);
    loadReadingsFrom(QStringLiteral(ORLITH_BIN_DIR "/eng.dat"));

    CNumerology engine;
    engine.imagesBase = u"/opt/orlith/images/doc/"_s;
    const int runs = keystrokeOnly ? 2000 : 20000;
    measure("calculateChart computeOnly=true", runs, [&](int i) { keystrokeChart(engine, i); });
    measure("preCalculate (normalise + computeOnly)", runs, [&](int i) { keystrokePreCalculate(engine, i); });
    if (keystrokeOnly)
        return 0;
    measure("calculateChart computeOnly=false (full report)", 3000, [&](int i) {
        engine.calculateChart(full, shortName, {}, {}, false, birth.addDays(i % 1000), forecast, false,
                              CalcOptions::defaults());
    });
    std::printf("report size: %lld characters\n", static_cast<long long>(engine.reportHtml.size()));
    return 0;
}
