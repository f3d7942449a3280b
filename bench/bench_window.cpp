// Timing of the main window as the user meets it (offscreen platform):
//   - one keystroke in a name field until both of that person's input panels have
//     repainted (the live numbers must keep up with typing: one frame is 16 ms),
//   - the full calculation when the input panel closes, until the reports start
//     loading (the window must not freeze for more than 100 ms),
//   - for information, until every report view has finished loading.
// Prints the median, 90th percentile and maximum; asserts nothing.

#include "app/zonum.h"
#include "panels/infonamewidget.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void report(const char *label, std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    std::printf("%-58s median %8.2f ms   p90 %8.2f ms   max %8.2f ms   (%zu runs)\n", label,
                double(ns[ns.size() / 2]) / 1e6, double(ns[ns.size() * 9 / 10]) / 1e6, double(ns.back()) / 1e6,
                ns.size());
}

bool reportsLoading(const CZONum &window)
{
    const QList<QWebEngineView *> views = window.webViews();
    return std::any_of(views.cbegin(), views.cend(), [](QWebEngineView *v) { return v->page()->isLoading(); });
}

std::vector<qint64> keystrokes(CZONum &window, QLineEdit *field, CInfoWidget *features, CInfoNameWidget *names,
                               const QString &text, int rounds)
{
    std::vector<qint64> ns;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        field->clear();
        for (const QChar c : text) {
            timer.start();
            QTest::keyClick(field, char(c.unicode()));
            features->repaint();
            names->repaint();
            ns.push_back(timer.nsecsElapsed());
        }
        QApplication::processEvents();
    }
    Q_UNUSED(window);
    return ns;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);

    CZONum window;
    window.useUserFiles = false;
    window.show();
    window.OnFinishedSU();
    window.OnNameSel();

    const QString person = u"Alexandra Maria Theodora Whitfield Lee"_s;
    window.personBirthDate->setDate(QDate(1990, 11, 29));
    window.partnerBirthDate->setDate(QDate(1987, 3, 25));
    report("keystroke in the person's full name, with repaint",
           keystrokes(window, window.personFullName, window.personFeaturesPanel, window.personNamePanel, person, 10));
    report("keystroke in the partner's full name, with repaint",
           keystrokes(window, window.partnerFullName, window.partnerFeaturesPanel, window.partnerNamePanel,
                      u"Robert James Alexander Stone"_s, 10));

    window.petName->setText(u"Biscuit"_s);
    std::vector<qint64> blocking, loaded;
    QElapsedTimer timer;
    for (int round = 0; round < 15; ++round) {
        // A different birth day each round, so that no round repeats the last one.
        window.personBirthDate->setDate(QDate(1990, 11, 1 + round));
        timer.start();
        window.OnCalcNum();
        blocking.push_back(timer.nsecsElapsed());
        QApplication::processEvents();
        while (reportsLoading(window))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        loaded.push_back(timer.nsecsElapsed());
    }
    report("full calculation until the reports start loading", blocking);
    report("full calculation until every report has loaded", loaded);
    return 0;
}
