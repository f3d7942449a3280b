// Timing of the graphic chart at full size:
//   - renderChart on every layout picture (what a calculation or a layout change runs),
//   - setChartBackground (taking a new layout picture),
//   - the chart page's rescale of the finished chart to a window-sized label, smooth,
//     from the cached full-size image (what every resize step runs), and from a
//     smaller cache.
// Prints the median and 90th percentile; nothing here asserts a time.

#include "chart/chartnumerology.h"
#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "special/psychomatrix.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

template <typename F> void measure(const QString &label, int runs, F &&body)
{
    std::vector<qint64> ns;
    ns.reserve(size_t(runs));
    for (int i = 0; i < 3; ++i) // warm-up: font caches, first allocations
        body(i);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        body(i);
        ns.push_back(timer.nsecsElapsed());
    }
    std::sort(ns.begin(), ns.end());
    std::printf("%-44s median %7.1f ms   p90 %7.1f ms   (%d runs)\n", qPrintable(label),
                double(ns[ns.size() / 2]) / 1e6, double(ns[ns.size() * 9 / 10]) / 1e6, runs);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 25;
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
    for (int layout = 0; layout < chartLayoutCount; ++layout) {
        const QString path = QStringLiteral(ORLITH_BIN_DIR "/images/") + chartLayoutFile(layout);
        const QImage picture(path);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        chart.setChartBackground(picture);
        measure(u"renderChart %1 (%2x%3)"_s.arg(chartLayoutName(layout))
                    .arg(picture.width())
                    .arg(picture.height()),
                runs, [&](int) { chart.renderChart(engine, engine, matrix, matrix, true, layout); });
        if (layout == 0)
            measure(u"setChartBackground %1"_s.arg(chartLayoutName(layout)), runs,
                    [&](int) { chart.setChartBackground(picture); });
    }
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
