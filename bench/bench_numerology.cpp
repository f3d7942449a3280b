// Timing of the engine's hot paths, without a window:
//   - calculateChart with computeOnly, and preCalculate around it (normalising the typed
//     texts first): what every keystroke in a name field runs,
//   - calculateChart building the whole numerology report over the shipped readings,
//   - the full calculation of closing the input panel (calculateAll: person, celebrities,
//     psychomatrix, pet, partner and compatibility, every report's HTML built),
//   - orlith-cli numbers --batch throughput (run separately: bench/cli-batch.sh).
// The machine is shared, so compare figures taken at the same load, or count
// instructions with
//   valgrind --tool=callgrind --toggle-collect='*keystroke*' bench_numerology --keystroke-only
//
//   bench_numerology [--keystroke-only] [--raw]

#include "benchfigures.h"

#include "app/core/calculationflow.h"
#include "engine/numerology.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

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
    const QStringList arguments = bench::takeRawFlag(app.arguments());
    const bool keystrokeOnly = arguments.contains(u"--keystroke-only"_s);
    loadReadingsFrom(QStringLiteral(ORLITH_BIN_DIR "/eng.dat"));
    if (celebrityRecord(0).firstText.isEmpty()) {
        std::fprintf(stderr, "cannot read %s/eng.dat\n", ORLITH_BIN_DIR);
        return 1;
    }

    // The program's calculators, with the picture folders the window gives them.
    CCalculatorSet window(QStringLiteral(ORLITH_BIN_DIR "/images/"));
    CNumerology &engine = window.personEngine;
    const int runs = keystrokeOnly ? 2000 : 20000;
    bench::print("keystroke_chart", "calculateChart computeOnly=true",
                 bench::sample(runs, 50, [&](int i) { keystrokeChart(engine, i); }), "us", 1e3);
    bench::print("keystroke_precalc", "preCalculate (normalise + computeOnly)",
                 bench::sample(runs, 50, [&](int i) { keystrokePreCalculate(engine, i); }), "us", 1e3);
    if (keystrokeOnly)
        return 0;

    const auto wholeReport = [&](int i) {
        engine.calculateChart(full, shortName, {}, {}, false, birth.addDays(i % 1000), forecast, false,
                              CalcOptions::defaults());
    };
    bench::print("report_html", "calculateChart computeOnly=false (whole report)", bench::sample(1000, 20, wholeReport),
                 "ms", 1e6);
    if (!bench::rawOutput())
        std::printf("numerology report: %lld characters\n", static_cast<long long>(engine.reportHtml.size()));

    PersonRecord person;
    person.fullName = u"Alexandra Maria Theodora Whitfield Lee"_s;
    person.shortName = u"Alexandra"_s;
    person.birthDate = birth;
    person.partnerFullName = u"Robert James Alexander Stone"_s;
    person.partnerBirthDate = QDate(1987, 3, 25);
    person.petName = u"Biscuit"_s;
    person.petBirthDate = QDate(2018, 5, 2);
    bool allOk = true;
    const auto fullCalculation = [&](int i) {
        person.birthDate = birth.addDays(i % 1000);
        const CalculationResult result = calculateAll(window, person, forecast, CalcOptions::defaults());
        allOk = allOk && result.nameOk && result.matrixOk && result.petOk && result.compOk;
    };
    bench::print("full_calculation", "full calculation, every report (person, partner, pet)",
                 bench::sample(300, 5, fullCalculation), "ms", 1e6);
    if (!allOk) {
        std::fprintf(stderr, "a full calculation was rejected\n");
        return 1;
    }
    if (!bench::rawOutput())
        std::printf("reports: numerology %lld, celebrities %lld, psychomatrix %lld, pet %lld, compatibility %lld "
                    "characters\n",
                    static_cast<long long>(window.personEngine.reportHtml.size()),
                    static_cast<long long>(window.celebEngine.reportHtml.size()),
                    static_cast<long long>(window.personMatrix.reportHtml.size()),
                    static_cast<long long>(window.petEngine.reportHtml.size()),
                    static_cast<long long>(window.compEngine.reportHtml.size()));
    return 0;
}
