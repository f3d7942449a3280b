// Timing of the graphic chart at full size:
//   - renderChart on every layout picture (what a calculation or a layout change runs),
//   - setChartBackground (taking a new layout picture),
//   - the chart page's rescale of the finished chart to a window-sized label, smooth,
//     from the cached full-size image (what every resize step runs), and from a
//     smaller cache.
// Prints the median, 90th percentile and maximum; nothing here asserts a time. With
// --raw only the rendering on every layout, pooled, as bench/run reads it.
//
//   bench_chart [RUNS] [--raw]

#include "benchfigures.h"

#include "chart/chartnumerology.h"
#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "special/psychomatrix.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

// Prints the figure of one step; \a runs of \a body after three unmeasured ones (font
// caches, first allocations).
template <typename F> std::vector<double> measure(const QString &label, int runs, F &&body)
{
    std::vector<double> ns = bench::sample(runs, 3, body);
    if (!bench::rawOutput())
        bench::print("", qPrintable(label), ns, "ms", 1e6);
    return ns;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = bench::takeRawFlag(app.arguments());
    const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 25;
    calcOptions() = CalcOptions::defaults();

    CNumerology engine;
    engine.reportWanted = false;
    CNumerologyPMatrix matrix;
    if (!engine.calculateChart(u"ANNA MARIA KOVALENKO"_s, u"ANNA"_s, {}, {}, false, QDate(1990, 11, 29),
                               QDate(2026, 1, 10), false)) {
        std::fprintf(stderr, "calculation failed\n");
        return 1;
    }
    matrix.calculateMatrix(u"ANNA MARIA KOVALENKO"_s, QDate(1990, 11, 29));

    CChartNumerology chart;
    std::vector<double> everyLayout;
    for (int layout = 0; layout < chartLayoutCount; ++layout) {
        const QString path = QStringLiteral(ORLITH_BIN_DIR "/images/") + chartLayoutFile(layout);
        const QImage picture(path);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        chart.setChartBackground(picture);
        const std::vector<double> ns = measure(
            u"renderChart %1 (%2x%3)"_s.arg(chartLayoutName(layout)).arg(picture.width()).arg(picture.height()), runs,
            [&](int) { chart.renderChart(engine, engine, matrix, matrix, true, layout); });
        everyLayout.insert(everyLayout.end(), ns.begin(), ns.end());
        if (layout == 0)
            measure(u"setChartBackground %1"_s.arg(chartLayoutName(layout)), runs,
                    [&](int) { chart.setChartBackground(picture); });
    }
    bench::print("chart_render", "renderChart, every layout", everyLayout, "ms", 1e6);
    if (bench::rawOutput())
        return 0;
    // The label is about the window's size; a resize scales the cached chart again.
    const QImage full = chart.chartImage;
    measure(u"rescale to 1100x700 label (smooth)"_s, runs, [&](int i) {
        const QSize label(1100 - i % 7, 700 - i % 5);
        const QImage shown = full.scaled(label, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Q_UNUSED(shown);
    });
    // A window-sized cache (scaled once per rendering, twice the label's size) keeps
    // each resize step to a quarter of the pixels or less.
    const QImage cache = full.scaled(QSize(2200, 1400), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    measure(u"rescale from a 2200x1400 cache (smooth)"_s, runs, [&](int i) {
        const QSize label(1100 - i % 7, 700 - i % 5);
        const QImage shown = cache.scaled(label, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Q_UNUSED(shown);
    });
    return 0;
}
