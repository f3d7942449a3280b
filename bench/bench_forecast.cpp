// Timing of the forecast planner with the shipped readings:
//   - a calendar file of two years of personal days, built and written to disk (what
//     "Export to calendar..." does for its longest range),
//   - a repaint of the month view at the size of the report area of a 1100 × 700 window
//     (one frame at 60 Hz is the budget).
// Prints the median, 90th percentile and maximum; asserts nothing.
//
//   bench_forecast [--raw] [--keep FILE]   (--keep also writes one calendar file there)

#include "benchfigures.h"

#include "documents/icalendar.h"
#include "engine/monthgrid.h"
#include "panels/infomonthwidget.h"
#include "panels/panelpicture.h"
#include "reports/readings.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = bench::takeRawFlag(QApplication::arguments());
    loadReadingsFrom(QStringLiteral(ORLITH_BIN_DIR "/eng.dat"));
    if (reading(PersonalMonthDayReadings, 1).isEmpty()) {
        std::fprintf(stderr, "bench_forecast: no readings in %s\n", ORLITH_BIN_DIR "/eng.dat");
        return 1;
    }

    const QDate birth(1990, 11, 29);
    const PersonalDaysRequest request{u"Anna Maria Lee"_s, birth, QDate(2026, 12, 15),
                                      QDate(2026, 12, 15).addYears(2).addDays(-1),
                                      QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC)};
    if (const int keep = int(args.indexOf(u"--keep"_s)); keep >= 0 && keep + 1 < args.size()) {
        QString error;
        if (!ICalendar::writePersonalDays(args.at(keep + 1), request, &error)) {
            std::fprintf(stderr, "bench_forecast: %s\n", qPrintable(error));
            return 1;
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(u"two-years.ics"_s);
    bool written = true;
    bench::print("ics_two_years", "calendar file of two years, built and written",
                 bench::sample(30, 3,
                               [&](int) {
                                   QString error;
                                   written = ICalendar::writePersonalDays(path, request, &error) && written;
                               }),
                 "ms", 1e6);
    if (!written) {
        std::fprintf(stderr, "bench_forecast: the calendar file could not be written\n");
        return 1;
    }

    CInfoMonthWidget view(loadPanelPicture(QStringLiteral(ORLITH_BIN_DIR "/images/tbar2.png"), 1.0));
    view.resize(685, 435);
    view.setToday(QDate(2026, 12, 15));
    view.setGrid(personalMonthGrid(personalYearBaseOf(birth), 2026, 12, Qt::Monday));
    view.setSelectedDate(QDate(2026, 12, 15));
    view.show();
    QApplication::processEvents();
    bench::print("month_repaint", "month view repaint (685 x 435)",
                 bench::sample(200, 10, [&](int) { view.repaint(); }), "ms", 1e6);
    return 0;
}
