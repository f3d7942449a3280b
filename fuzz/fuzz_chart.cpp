// The graphic chart painted for arbitrary names and dates on every layout: the numbers
// as the window computes them while typing, the psychomatrix, and the renderer's boxes,
// painted by a renderer that painted every earlier input and by a fresh one.
//
// Input, one field per line: full name, short name, birth date, forecast date,
// switches ("11011c": the five options, then c Chaldean), layout number, the marks of
// the two names (a digit per character).

#include "app/core/calculationflow.h"
#include "chart/chartnumerology.h"
#include "fuzzinput.h"
#include "special/psychomatrix.h"

#include <QGuiApplication>

namespace {

enum Field { Full, Short, Birth, Forecast, Switches, Layout, FullMarks, ShortMarks };

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::silenceQtWarnings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept alive until the process ends: a static application object would be destroyed
    // after Qt's own per-thread font caches, and it unregisters the program's fonts then.
    static auto *app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Fields f(data, size);
    const QByteArray switches = f.bytes(Switches);
    const CalcOptions options = f.options(Switches);
    const QDate birth = f.date(Birth, QDate(1990, 11, 29));
    // Out-of-range numbers are part of the input: the renderer must refuse them itself.
    const int layout = f.bytes(Layout).toInt();

    static CNumerology engine;
    static CNumerologyPMatrix matrix;
    static CChartNumerology chart;
    static const QImage background = [] {
        // A quarter of a real layout picture's area keeps the runs quick; the boxes past
        // its edges are painted and clipped.
        QImage image(1050, 1485, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    preCalculate(engine, f.text(Full), f.text(Short), f.marks(FullMarks), f.marks(ShortMarks), switches.contains('c'),
                 birth, f.date(Forecast, QDate(2026, 12, 15)), options);
    matrix.calculateMatrix(engine.fullNameUpper, birth);
    chart.setChartBackground(background);
    chart.renderChart(engine, engine, matrix, matrix, true, layout);
    if (chart.chartImage.size() != background.size())
        fuzz::fail("the chart is not the size of its layout picture");
    // The window paints every person with the same renderer: nothing of the charts
    // before may show.
    CChartNumerology fresh;
    fresh.setChartBackground(background);
    fresh.renderChart(engine, engine, matrix, matrix, true, layout);
    if (fresh.chartImage != chart.chartImage)
        fuzz::fail("a chart shows something of the one before it");
    return 0;
}
