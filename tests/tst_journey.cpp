// One user's whole journey through the program, in a real window on a real display
// (run under Xvfb): first start with the agreement, a person with partner and pet typed
// key by key, every page read back, a layout change, a setting, the exports, a saved and
// reopened person, quitting and starting again, and a second copy that steps aside. The
// steps run in order and build on each other, as a user's session does.
//
// The process plays the first running copy itself (the same lock and hand-over socket as
// the program's start-up), with its own home, data, temp and runtime folders, so that
// neither a user's files nor another running copy are touched.

#include "app/core/configfile.h"
#include "app/euladlg.h"
#include "app/forecastpage.h"
#include "app/settingsdlg.h"
#include "app/startup.h"
#include "app/zonum.h"
#include "chart/chartlayout.h"
#include "chart/chartnumerology.h"
#include "documents/personfile.h"
#include "engine/calcoptions.h"
#include "panels/infocalendarwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infomonthwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"
#include "panels/matrixcell.h"
#include "pdftools.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"
#include "studio/namestudio.h"
#include "studio/studioresultsmodel.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStringDecoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The person of the journey. The pet's and partner's names are typed as well; the dates
// are typed digit by digit into the date fields.
const QString fullName = u"Helena Marie Voss"_s;
const QString shortName = u"Lena Voss"_s;
const QDate birth(1985, 7, 14);
const QString partnerFull = u"Daniel James Reed"_s;
const QString partnerShort = u"Dan Reed"_s;
const QDate partnerBirth(1983, 2, 3);
const QString petName = u"Biscuit"_s;
const QDate petBirth(2018, 5, 2);
const QString analyzerText = u"Blue Harbor"_s;

// What is missing of \a marks in \a text (compared without regard to case).
QStringList missing(const QString &text, const QStringList &marks)
{
    QStringList absent;
    for (const QString &mark : marks) {
        if (!text.contains(mark, Qt::CaseInsensitive))
            absent << mark;
    }
    return absent;
}

// What the web view shows as text once it holds all of \a marks, or what it last showed
// when it never did within \a timeoutMs (a report is loaded while the user looks on).
QString viewText(QWebEngineView *view, const QStringList &marks, int timeoutMs = 20000)
{
    QString text;
    QElapsedTimer clock;
    clock.start();
    do {
        bool answered = false;
        view->page()->toPlainText([&text, &answered](const QString &t) {
            text = t;
            answered = true;
        });
        if (QTest::qWaitFor([&answered] { return answered; }, 5000) && missing(text, marks).isEmpty())
            return text;
        QTest::qWait(200);
    } while (clock.elapsed() < timeoutMs);
    return text;
}

// Key by key into the widget that has the keyboard focus, as a keyboard types.
void typeKeys(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
}

// To the next field with the Tab key; true when the focus arrives at \a expected.
bool tabTo(QWidget *expected)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == expected;
}

// A click into the field; true when it then has the keyboard focus.
bool clickInto(QWidget *field)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
    return QApplication::focusWidget() == field;
}

// A date as typed into a date field entered with Tab (which selects its first section):
// month, day and year digits; the field moves on to the next section once one is full.
void typeDate(const QDate &date)
{
    typeKeys(date.toString(u"MMddyyyy"_s));
}

// The first-start agreement, as the program's start-up shows it; the user presses Accept.
int acceptAgreement()
{
    CEulaDlg eula;
    eula.setWindowTitle(u"Orlith Numerology"_s);
    bool shown = false;
    QTimer::singleShot(0, &eula, [&eula, &shown] {
        if (!QTest::qWaitForWindowExposed(&eula, 5000))
            return;
        shown = QApplication::activeModalWidget() == &eula && eula.textView->toPlainText().contains(u"Accept"_s);
        QTest::mouseClick(eula.acceptButton, Qt::LeftButton);
    });
    eula.exec();
    return shown ? eula.result : -1;
}

} // namespace

// Runs a helper that checks as it goes, and ends the step when one of its checks failed.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestJourney : public QObject
{
    Q_OBJECT

    std::optional<CInstanceLock> m_instance;
    std::unique_ptr<CInstanceServer> m_server;
    std::unique_ptr<CZONum> m_window;
    QTemporaryDir m_files;
    QString m_artefacts;
    QStringList m_askedCaptions;
    QStringList m_answers;

    WindowProbe w() { return WindowProbe(*m_window); }

    // The window as the program's start-up makes it; its start screen ends by its timer.
    void startWindow()
    {
        m_window = std::make_unique<CZONum>();
        // Nothing leaves the machine: the update check finds no service.
        w()->links.updateServer = QUrl(u"http://127.0.0.1:9"_s);
        w()->fileNameProvider = [this](const CZONum::FileRequest &request) {
            m_askedCaptions << request.caption;
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        };
        connect(m_server.get(), &CInstanceServer::openFileRequested, m_window.get(),
                [this](const QString &path) { w()->openHandedOver(path); });
        QSignalSpy started(m_window.get(), &CZONum::startFinished);
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Under load the start screen may already have ended while the window came up.
        QVERIFY(!started.isEmpty() || started.wait(15000));
        QVERIFY(QTest::qWaitFor([this] { return !fixture::slidesRunning(*m_window); }, 5000));
    }

    // The page selector shows only some of its buttons at a time: the user turns the
    // mouse wheel over it until the wanted button is in view, then clicks it.
    void clickPage(int page)
    {
        // Under a window manager the click itself would make the window active again
        // after a dialog closed; the bare X server of the test leaves that to us.
        if (!w()->isActiveWindow()) {
            w()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w().w));
        }
        QPushButton *button = w().selector.buttons[size_t(page)];
        QWidget *viewport = w().selector.area->viewport();
        for (int turn = 0; turn < 20; ++turn) {
            const QRect shown = button->visibleRegion().boundingRect();
            if (shown.contains(button->rect().center()))
                break;
            const bool down = button->mapTo(viewport, QPoint(0, 0)).y() > 0;
            const QPoint at = viewport->rect().center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(w().currentPage, page);
        QVERIFY(QTest::qWaitFor([this] { return !fixture::slidesRunning(*m_window); }, 5000));
    }

    // Opens or closes the input panel with the name button; the click returns once the
    // panel has slid.
    void toggleInput() { QTest::mouseClick(w().input.nameButton, Qt::LeftButton); }

    // The heading of each page's report and the figures of this journey's people in it.
    QStringList reportMarks(int page)
    {
        const CNumerology &person = *w().personEngine;
        switch (page) {
        case CZONum::Numer:
        case CZONum::Forecast:
            return {u"Numerology Chart for"_s, fullName, u"Life path number "_s + person.lifePathText,
                    u"Expression number "_s + person.expressionText};
        case CZONum::PMatr: return {u"Numerology Psychomatrix Chart for"_s, fullName};
        case CZONum::Comp: return {u"Numerology Compatibility Report"_s, fullName, partnerFull};
        case CZONum::Cel: return {u"Celebrities Report for"_s, fullName, u"Name Number "_s + person.expressionText};
        case CZONum::Pet: return {u"Pet Numerology Chart"_s, u"Pet number "_s + w().petEngine->expressionText};
        case CZONum::Analize: return {u"Numerology chart for"_s, analyzerText};
        default: return {};
        }
    }

    // Checks that the page's web view comes to show its report with this journey's figures.
    void checkReport(int page)
    {
        const QStringList marks = reportMarks(page);
        const QString text = viewText(w()->viewOfPage(page), marks);
        QVERIFY2(missing(text, marks).isEmpty(), qPrintable(u"page %1 lacks %2 in:\n%3"_s.arg(page).arg(
                                                     missing(text, marks).join(u", "_s), text.left(1500))));
    }

    // The window as the screen shows it, for a look by eye, once the last frames are drawn.
    void saveScreenshot(const QString &name)
    {
        QTest::qWait(500);
        const QImage shot = w()->screen()->grabWindow(w()->winId()).toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QDir(m_artefacts).filePath(name)));
    }

    // The journey's person and partner are in the input fields, and the pet when \a withPet.
    void checkInputs(bool withPet)
    {
        QCOMPARE(w().person.fullName->text(), fullName);
        QCOMPARE(w().person.shortName->text(), shortName);
        QCOMPARE(w().person.birthDate->date(), birth);
        QCOMPARE(w().partner.fullName->text(), partnerFull);
        QCOMPARE(w().partner.shortName->text(), partnerShort);
        QCOMPARE(w().partner.birthDate->date(), partnerBirth);
        if (withPet) {
            QCOMPARE(w().pet.text->text(), petName);
            QCOMPARE(w().pet.date->date(), petBirth);
        }
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_files.isValid());
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        m_artefacts = QStringLiteral(ORLITH_ARTEFACTS_DIR);
        QDir(m_artefacts).removeRecursively();
        QVERIFY(QDir().mkpath(m_artefacts));
        // This process is the running copy: it holds the lock and takes later starts' files.
        m_instance.emplace();
        QCOMPARE(m_instance->status(), CInstanceLock::Taken);
        m_server = std::make_unique<CInstanceServer>();
        QVERIFY(m_server->listen());
    }

    // Every step after the first works on the window the steps before it left.
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "firstStartShowsTheAgreement") != 0)
            QVERIFY2(m_window, "no window: an earlier step failed");
    }

    void firstStartShowsTheAgreement()
    {
        QVERIFY(!QFileInfo::exists(dataFolder()) || QDir(dataFolder()).isEmpty());
        QVERIFY(needsAgreement());
        QCOMPARE(acceptAgreement(), 0);
        STEP(startWindow());
        QCOMPARE(w().currentPage, int(CZONum::Numer));
        QCOMPARE(w().input.nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(calcOptions(), CalcOptions::defaults());
    }

    // Before anything is calculated a page shows a hint instead of a blank report, and
    // an export says what is missing and writes nothing.
    void emptyPagesHintAndExportsRefuse()
    {
        STEP(clickPage(CZONum::Comp));
        const QString hint = u"Enter a partner on the input panel to see your compatibility"_s;
        const QString shown = viewText(w()->viewOfPage(CZONum::Comp), {hint});
        QVERIFY2(shown.contains(hint), qPrintable(shown));
        STEP(saveScreenshot(u"empty-compatibility.png"_s));
        const QString pdf = m_files.filePath(u"empty.pdf"_s);
        m_answers = {pdf};
        const qsizetype asked = m_askedCaptions.size();
        fixture::MessageSeen seen;
        fixture::answerNextMessage(this, seen, QMessageBox::Ok, 15000);
        w().tools.pdfAction->trigger();
        QCOMPARE(seen.text, u"Enter your data before calculation!"_s);
        QCOMPARE(m_askedCaptions.size(), asked);
        QVERIFY(!QFileInfo::exists(pdf));
        m_answers.clear();
        STEP(clickPage(CZONum::Numer));
    }

    void typingAPersonWithPartnerAndPet()
    {
        // The pet is named on its own page.
        STEP(clickPage(CZONum::Pet));
        QVERIFY(w().pet.text->isVisible());
        QVERIFY(clickInto(w().pet.text));
        typeKeys(petName);
        QVERIFY(tabTo(w().pet.date));
        typeDate(petBirth);
        QCOMPARE(w().pet.text->text(), petName);
        QCOMPARE(w().pet.date->date(), petBirth);
        STEP(clickPage(CZONum::Numer));

        toggleInput();
        QVERIFY(w().inputPanelShown);
        QVERIFY(w().person.fullName->isVisible());
        QCOMPARE(w().input.nameButton->text(), u"APPLY"_s);

        // Each keystroke recalculates the small panels beside the fields.
        QVERIFY(clickInto(w().person.fullName));
        QStringList seen;
        for (const QChar c : fullName) {
            typeKeys(c);
            const QString values = w().person.features->rowValues.join(u'|');
            if (seen.isEmpty() || seen.constLast() != values)
                seen << values;
        }
        QCOMPARE(w().person.fullName->text(), fullName);
        QVERIFY2(seen.size() >= 5, qPrintable(seen.join(u'\n')));
        QCOMPARE(w().person.names->rowLabels.value(1), fullName);
        QVERIFY(tabTo(w().person.shortName));
        typeKeys(shortName);
        QCOMPARE(w().person.shortName->text(), shortName);
        const QString beforeDate = w().person.features->rowValues.join(u'|');
        QVERIFY(tabTo(w().person.birthDate));
        typeDate(birth);
        QCOMPARE(w().person.birthDate->date(), birth);
        QVERIFY(w().person.features->rowValues.join(u'|') != beforeDate);
        QCOMPARE(w().person.features->rowValues.value(0), w().personEngine->lifePathText);

        const QString partnerBefore = w().partner.features->rowValues.join(u'|');
        QVERIFY(clickInto(w().partner.fullName));
        typeKeys(partnerFull);
        QVERIFY(tabTo(w().partner.shortName));
        typeKeys(partnerShort);
        QVERIFY(tabTo(w().partner.birthDate));
        typeDate(partnerBirth);
        QCOMPARE(w().partner.fullName->text(), partnerFull);
        QCOMPARE(w().partner.shortName->text(), partnerShort);
        QCOMPARE(w().partner.birthDate->date(), partnerBirth);
        QVERIFY(w().partner.features->rowValues.join(u'|') != partnerBefore);
        QCOMPARE(w().partner.names->rowLabels.value(1), partnerFull);

        STEP(saveScreenshot(u"input.png"_s));
    }

    void closingTheInputPanelCalculates()
    {
        toggleInput();
        QVERIFY(!w().inputPanelShown);
        QVERIFY(w().chartReady);
        QCOMPARE(w().input.nameButton->text(), fullName + u"\n07/14/1985"_s);
        QCOMPARE(w().personEngine->fullNameUpper, fullName.toUpper());
        QVERIFY(!w().compEngine->reportHtml.isEmpty());
        QVERIFY(!w().petEngine->reportHtml.isEmpty());
        QCOMPARE(w().personHistory.size(), 1);
    }

    // With the input panel shut the keyboard reaches only what shows: Tab walks the visible
    // widgets in screen order and never into the panel, Tab + Space changes no input, and
    // the pages switch with Ctrl and a digit or Ctrl+PgDown.
    void keyboardReachesOnlyWhatShows()
    {
        QVERIFY(!w().inputPanelShown);
        w().input.nameButton->setFocus(Qt::TabFocusReason);
        QStringList walked;
        // Backwards, so that the walk passes the right-hand column and the page buttons
        // before it meets a report view (where Tab moves through the page's own links).
        for (int press = 0; press < 24; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(!w().input.panel->isAncestorOf(focus), qPrintable(focus->objectName()));
            QVERIFY2(focus->isVisible(), focus->metaObject()->className());
            walked << QString::fromLatin1(focus->metaObject()->className());
            // Space on what Tab reached, as in the report of lost names; never a button
            // that would open a dialog and end the walk.
            if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QDateEdit *>(focus))
                QTest::keyClick(focus, Qt::Key_Space);
        }
        STEP(checkInputs(true));
        walked.removeDuplicates();
        qInfo("Tab reached: %s", qPrintable(walked.join(u", "_s)));
        QVERIFY(walked.contains(u"QPushButton"_s) && walked.contains(u"CDateField"_s));

        QVERIFY(w().selector.buttons[size_t(CZONum::PMatr)]->toolTip().contains(u"Ctrl+2"_s));
        QTest::keyClick(w().input.nameButton, Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(w().currentPage, int(CZONum::PMatr));
        QTest::keyClick(w().input.nameButton, Qt::Key_PageDown, Qt::ControlModifier);
        QTRY_COMPARE(w().currentPage, int(CZONum::Forecast));
        QTest::keyClick(w().input.nameButton, Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(w().currentPage, int(CZONum::Numer));
        QVERIFY(QTest::qWaitFor([this] { return !fixture::slidesRunning(*m_window); }, 5000));
    }

    void everyPageShowsItsReport()
    {
        // The analyzer's text is typed on its page and calculated by its button.
        STEP(clickPage(CZONum::Analize));
        QVERIFY(clickInto(w().analyzer.text));
        typeKeys(analyzerText);
        QTest::mouseClick(w().analyzer.calculate, Qt::LeftButton);

        const CNumerology &person = *w().personEngine;
        for (int page = 0; page < CZONum::PageCount; ++page) {
            STEP(clickPage(page));
            if (QWebEngineView *view = w()->viewOfPage(page)) {
                QVERIFY(view->isVisible());
                STEP(checkReport(page));
            } else if (page == CZONum::Forecast) {
                // The month of the forecast date, with the person's days.
                const CInfoMonthWidget *month = w().report.forecast->monthView();
                QVERIFY(month->isVisible());
                QCOMPARE(month->selectedDate(), w().today.forecastDate->date());
                QCOMPARE(month->grid().yearBase, person.personalYearBase);
            } else if (page == CZONum::Chart) {
                QVERIFY(w().report.chartLabel->isVisible());
                QVERIFY(!w().report.chartLabel->pixmap().isNull());
            }
            STEP(saveScreenshot(u"page-%1.png"_s.arg(page)));
        }

        // The panels beside the reports hold the same figures.
        QCOMPARE(w().panels.mainFeatures->rowValues.value(0), person.lifePathText);
        QCOMPARE(w().panels.mainFeatures->rowValues.value(2).section(u' ', 0, 0), person.expressionText);
        QCOMPARE(w().panels.names->rowLabels.value(1), fullName);
        QCOMPARE(w().panels.matrix->matrixCells, matrixCellsFromCounts(w().personMatrix->matrixCounts));
        QVERIFY(w().panels.matrix->matrixCells != MatrixCells{});
        QVERIFY(!w().panels.compatibility->rowValues.join(QString()).isEmpty());
        QVERIFY(!w().panels.petFeatures->rowValues.join(QString()).isEmpty());
        QCOMPARE(w().panels.petNames->rowLabels.value(1), petName);
    }

    // The month of personal days on the Forecast page, by mouse and keyboard, and its
    // days exported into a calendar file.
    void forecastMonthByClicksAndKeys()
    {
        STEP(clickPage(CZONum::Forecast));
        CForecastPage *page = w().report.forecast;
        CInfoMonthWidget *month = page->monthView();
        const auto *reading = page->findChild<QTextBrowser *>(u"dayReading"_s);
        QVERIFY(reading);
        const QDate started = w().today.forecastDate->date();
        const int base = w().personEngine->personalYearBase;

        // A click on a day: its reading beside the grid, and it is the forecast date everywhere.
        const QDate clicked(started.year(), started.month(), started.day() == 10 ? 11 : 10);
        QTest::mouseClick(month, Qt::LeftButton, {}, month->cellRect(month->grid().cellOf(clicked)).center());
        QCOMPARE(w().today.forecastDate->date(), clicked);
        QCOMPARE(w().panels.calendar->calendar.centre, clicked);
        const PersonalNumbers day = personalNumbersOf(base, clicked);
        QVERIFY2(reading->toPlainText().contains(u"Personal day "_s + personalNumberText(day.day, day.dayMaster)),
                 qPrintable(reading->toPlainText()));
        QVERIFY(!w().today.box->rowValues.isEmpty());

        // Keys: a day to the right, a month on; Enter makes it the forecast date.
        QTRY_VERIFY(month->hasFocus());
        QTest::keyClick(month, Qt::Key_Right);
        QTest::keyClick(month, Qt::Key_PageDown);
        const QDate moved = clicked.addDays(1).addMonths(1);
        QCOMPARE(month->selectedDate(), moved);
        QCOMPARE(month->grid().month, moved.month());
        QCOMPARE(w().today.forecastDate->date(), clicked);
        QTest::keyClick(month, Qt::Key_Return);
        QCOMPARE(w().today.forecastDate->date(), moved);
        QCOMPARE(w().panels.calendar->calendar.centre, moved);

        // The buttons: a month back, then today.
        QTest::mouseClick(page->findChild<QPushButton *>(u"previousMonth"_s), Qt::LeftButton);
        QCOMPARE(month->grid().month, clicked.month());
        QTest::mouseClick(page->findChild<QPushButton *>(u"todayButton"_s), Qt::LeftButton);
        QCOMPARE(w().today.forecastDate->date(), QDate::currentDate());
        QCOMPARE(month->selectedDate(), QDate::currentDate());
        STEP(saveScreenshot(u"forecast-month.png"_s));

        // A year of days from the shown month into a calendar file.
        const QString ics = m_files.filePath(u"days.ics"_s);
        m_answers = {m_files.filePath(u"days"_s)};
        QTest::mouseClick(page->findChild<QPushButton *>(u"exportCalendar"_s), Qt::LeftButton);
        QCOMPARE(m_askedCaptions.constLast(), u"Export to calendar"_s);
        QFile file(ics);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray calendar = file.readAll();
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        QCOMPARE(calendar.count("BEGIN:VEVENT"), first.daysTo(first.addYears(1)) + 1);

        // Back to the journey's forecast date.
        w()->setForecastDate(started);
        QCOMPARE(month->selectedDate(), started);
    }

    void layoutChangeRedrawsTheChart()
    {
        STEP(clickPage(CZONum::Chart));
        const QImage before = w().report.chartLabel->pixmap().toImage();
        QVERIFY(!before.isNull());
        QTest::keyClick(w().report.layoutBox, Qt::Key_Down);
        QCOMPARE(w().layoutIndex, 1);
        const QImage after = w().report.chartLabel->pixmap().toImage();
        QVERIFY(!after.isNull());
        QVERIFY(after != before);
        QCOMPARE(w().chartEngine->chartImage.size(), QImage(w().imagesDir + u"numl2.jpg"_s).size());
    }

    void settingChangesANumber()
    {
        STEP(clickPage(CZONum::Numer));
        const QString expression = w().personEngine->expressionText;
        const QString shownBefore = w().panels.mainFeatures->rowValues.value(2);
        // Through the menu button and its menu, then the dialog's check box and OK.
        QTimer::singleShot(0, this, [this] {
            QMenu *menu = nullptr;
            if (!QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); },
                                 5000)) {
                // Whatever opened instead must not keep the step waiting.
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                return;
            }
            QTimer::singleShot(0, this, [] {
                CSettingsDlg *dialog = nullptr;
                if (!QTest::qWaitFor(
                        [&dialog] {
                            return (dialog = qobject_cast<CSettingsDlg *>(QApplication::activeModalWidget()));
                        },
                        5000)) {
                    if (QWidget *modal = QApplication::activeModalWidget())
                        modal->close();
                    return;
                }
                QTest::mouseClick(dialog->findChild<QCheckBox *>(u"checkBoxNameWD"_s), Qt::LeftButton);
                auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w().tools.settingsAction).center());
        });
        QTest::mouseClick(w().tools.menuButton, Qt::LeftButton);
        QTRY_COMPARE(calcOptions().NameWD, quint8(0));
        QVERIFY(w().personEngine->expressionText != expression);
        QVERIFY(w().panels.mainFeatures->rowValues.value(2) != shownBefore);
        QCOMPARE(w().panels.mainFeatures->rowValues.value(2).section(u' ', 0, 0), w().personEngine->expressionText);
        STEP(checkReport(CZONum::Numer));
    }

    // A forecast date typed into the today box recalculates the person's forecast numbers
    // in the panels, the report and the chart.
    void forecastDateChangeRecalculates()
    {
        STEP(clickPage(CZONum::Forecast));
        const QImage chartBefore = w().chartEngine->chartImage;
        const QDate forecast(2031, 9, 17);
        // Digits from the first click on, into the month where the click landed: the
        // mouse meets the field's text, as a pointer over it does.
        auto *text = w().today.forecastDate->findChild<QLineEdit *>();
        QVERIFY(text);
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), w().today.forecastDate);
        typeDate(forecast);
        QCOMPARE(w().today.forecastDate->date(), forecast);
        QCOMPARE(w().personEngine->forecastDate, forecast);
        QCOMPARE(w().panels.calendar->calendar.centre, forecast);
        QVERIFY(w().chartEngine->chartImage != chartBefore);
        QCOMPARE(w().input.nameButton->text(), fullName + u"\n07/14/1985"_s);
        // The Forecast page's month turns to the new date with the person's days.
        const CInfoMonthWidget *month = w().report.forecast->monthView();
        QCOMPARE(month->selectedDate(), forecast);
        QCOMPARE(month->grid().yearBase, w().personEngine->personalYearBase);
        STEP(saveScreenshot(u"forecast-changed.png"_s));
    }

    void exportsAreWrittenAndValid()
    {
        STEP(clickPage(CZONum::Numer));
        // Save to PDF from the menu.
        const QString pdf = m_files.filePath(u"report.pdf"_s);
        m_answers = {m_files.filePath(u"report"_s)};
        w().tools.pdfAction->trigger();
        QCOMPARE(m_askedCaptions.constLast(), u"Export to PDF"_s);
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(pdftools::pageCount(pdf) >= 1);
        const QString pdfText = pdftools::pageText(pdf, 1);
        QVERIFY2(pdfText.contains(u"Numerology Chart for"_s), qPrintable(pdfText.left(500)));
        QVERIFY(pdfText.toUpper().contains(fullName.toUpper()));

        // The report as a self-contained HTML file, through the save button.
        const QString html = m_files.filePath(u"report.html"_s);
        m_answers = {html};
        QTest::mouseClick(w().tools.saveReport, Qt::LeftButton);
        QCOMPARE(m_askedCaptions.constLast(), u"Save to HTML"_s);
        QFile htmlFile(html);
        QVERIFY(htmlFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = htmlFile.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(decoded.contains(u"charset=utf-8"_s, Qt::CaseInsensitive));
        QVERIFY(decoded.contains(u"Numerology Chart for"_s));
        QVERIFY(decoded.toUpper().contains(fullName.toUpper()));
        QVERIFY(decoded.contains(u"</html>"_s, Qt::CaseInsensitive));
        // Self-contained: every picture travels inside the file.
        const QRegularExpression source(u"src=\"([^\"]*)\""_s);
        int pictures = 0;
        for (auto match = source.globalMatch(decoded); match.hasNext(); ++pictures) {
            const QString picture = match.next().captured(1);
            QVERIFY2(picture.startsWith(u"data:image/"_s), qPrintable(picture.left(80)));
        }
        QVERIFY(pictures > 0);

        // Every report and the chart in one PDF, in print order.
        const QString all = m_files.filePath(u"all.pdf"_s);
        m_answers = {all};
        w().tools.pdfAllAction->trigger();
        int previous = 0;
        for (const QString &heading :
             {u"Numerology Chart for"_s, u"Numerology Psychomatrix Chart for"_s, u"Numerology Compatibility Report"_s,
              u"Celebrities Report for"_s, u"Pet Numerology Chart"_s, u"Numerology chart for"_s}) {
            const int page = pdftools::pageOf(all, heading);
            QVERIFY2(page > previous, qPrintable(heading));
            previous = page;
        }
        QVERIFY(pdftools::pageCount(all) > previous);

        // The chart as a PNG, through the same button on the chart page.
        STEP(clickPage(CZONum::Chart));
        const QString png = m_files.filePath(u"chart.png"_s);
        m_answers = {png};
        QTest::mouseClick(w().tools.saveReport, Qt::LeftButton);
        QCOMPARE(m_askedCaptions.constLast(), u"Save to PNG"_s);
        const QImage chart(png);
        QVERIFY(!chart.isNull());
        QCOMPARE(chart.size(), w().chartEngine->chartImage.size());
        QCOMPARE(chart.size(), QImage(w().imagesDir + u"numl2.jpg"_s).size());
    }

    void personIsSavedAndOpenedAgain()
    {
        STEP(clickPage(CZONum::Numer));
        toggleInput();
        const QString saved = m_files.filePath(u"helena.num"_s);
        m_answers = {m_files.filePath(u"helena"_s)};
        QTest::mouseClick(w().input.saveButton, Qt::LeftButton);
        QCOMPARE(m_askedCaptions.constLast(), u"Save"_s);
        QVERIFY(QFileInfo::exists(saved));

        QTest::mouseClick(w().input.newButton, Qt::LeftButton);
        QVERIFY(w().person.fullName->text().isEmpty());
        QVERIFY(w().partner.fullName->text().isEmpty());
        QVERIFY(w().pet.text->text().isEmpty());

        m_answers = {saved};
        QTest::mouseClick(w().input.openButton, Qt::LeftButton);
        QCOMPARE(m_askedCaptions.constLast(), u"Open file"_s);
        STEP(checkInputs(true));
        toggleInput();
        QVERIFY(w().chartReady);
        STEP(checkReport(CZONum::Numer));
    }

    void quitAndStartAgain()
    {
        const QString expression = w().personEngine->expressionText;
        // The user closes the window; the program then ends and its window is destroyed.
        QVERIFY(w()->close());
        m_window.reset();
        QVERIFY(QFileInfo::exists(QDir(dataFolder()).filePath(PersonFile::automaticFileName())));
        QVERIFY(QFileInfo::exists(QDir(dataFolder()).filePath(configFileName())));
        QVERIFY(!needsAgreement());

        // What the first run changed must not be what the second start finds by chance.
        calcOptions() = CalcOptions::defaults();
        STEP(startWindow());
        QCOMPARE(calcOptions().NameWD, quint8(0));
        QCOMPARE(w().personHistory.size(), 1);
        QVERIFY(!w().input.recentButtons[0]->isHidden());
        QVERIFY(w().input.recentButtons[0]->text().contains(fullName)
                || w().input.recentButtons[0]->toolTip().contains(fullName));
        QVERIFY(w().input.recentButtons[1]->isHidden());
        // The recent persons keep no pet.
        STEP(checkInputs(false));
        QVERIFY(w().chartReady);
        QCOMPARE(w().personEngine->expressionText, expression);
        STEP(checkReport(CZONum::Numer));
        STEP(checkReport(CZONum::Comp));

        // The recent person's button brings the person back into a cleared form.
        toggleInput();
        QTest::mouseClick(w().input.newButton, Qt::LeftButton);
        QVERIFY(w().person.fullName->text().isEmpty());
        QTest::mouseClick(w().input.recentButtons[0], Qt::LeftButton);
        STEP(checkInputs(false));
        toggleInput();
        QVERIFY(w().chartReady);
        STEP(checkReport(CZONum::Numer));
    }

    // A target set with the keyboard, the results sorted by a click on a heading, a name
    // double-clicked: it goes into the short-name field and the report follows. The
    // journey's own short name is typed back afterwards. It comes after the restart, whose
    // recent persons would otherwise hold the tried name too.
    void nameStudioPutsTheChosenNameIn()
    {
        STEP(clickPage(CZONum::Studio));
        const auto &studio = w().studio;
        QVERIFY(studio.table->isVisible());
        QTRY_VERIFY(studio.model->rowCount() > 0);
        for (int press = 0; press < 8; ++press)
            QTest::keyClick(studio.expression, Qt::Key_Down);
        QCOMPARE(studio.expression->currentText(), u"8"_s);
        // The table follows the target at once: the best names now bring an 8 (or a 44).
        QTRY_VERIFY(studio.model->results().value(0).expressionMet);
        QVERIFY(CNameStudio::meets(studio.model->results().value(0).expression, 8));

        // Sorted by name with a click on its heading.
        QHeaderView *header = studio.table->horizontalHeader();
        const int nameX = header->sectionViewportPosition(StudioResultsModel::Name) + 10;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(nameX, header->height() / 2));
        QStringList shownNames;
        for (int row = 0; row < studio.sorted->rowCount(); ++row)
            shownNames << studio.sorted->index(row, StudioResultsModel::Name).data().toString();
        QVERIFY(shownNames.size() > 1);
        for (qsizetype i = 1; i < shownNames.size(); ++i)
            QVERIFY2(shownNames.at(i - 1).compare(shownNames.at(i), Qt::CaseInsensitive) <= 0,
                     qPrintable(shownNames.mid(i - 1, 2).join(u" > "_s)));

        // The second row shown is double-clicked.
        const QModelIndex second = studio.sorted->index(1, StudioResultsModel::Name);
        const StudioResult chosen = studio.model->results().value(studio.sorted->mapToSource(second).row());
        QVERIFY(chosen.expressionMet);
        const QRect cell = studio.table->visualRect(second);
        QTest::mouseClick(studio.table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(studio.table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(w().currentPage, int(CZONum::Numer));
        QCOMPARE(w().person.shortName->text(), chosen.shortName);
        QCOMPARE(w().personEngine->minorExpressionText, chosen.expressionText);
        const QStringList marks{u"("_s + chosen.shortName.toUpper() + u")"_s,
                                u"Minor Expression number "_s + chosen.expressionText};
        const QString text = viewText(w()->viewOfPage(CZONum::Numer), marks);
        QVERIFY2(missing(text, marks).isEmpty(), qPrintable(text.left(1500)));

        // The input panel shows the name; the journey's short name is typed back.
        toggleInput();
        QVERIFY(w().inputPanelShown);
        QVERIFY(w().person.shortName->isVisible());
        QCOMPARE(w().person.shortName->text(), chosen.shortName);
        QVERIFY(clickInto(w().person.shortName));
        QTest::keyClick(w().person.shortName, Qt::Key_A, Qt::ControlModifier);
        typeKeys(shortName);
        QCOMPARE(w().person.shortName->text(), shortName);
        toggleInput();
        QVERIFY(!w().inputPanelShown);
        QCOMPARE(w().personEngine->shortNameUpper, shortName.toUpper());
    }

    void secondStartStepsAside_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("plain") << false;
        QTest::newRow("with a person file") << true;
    }
    void secondStartStepsAside()
    {
        QFETCH(bool, withFile);
        // A different person, so that the hand-over shows.
        const QString other = m_files.filePath(u"other.num"_s);
        PersonRecord record;
        record.fullName = u"Ivo Brandt"_s;
        record.shortName = u"Ivo"_s;
        record.birthDate = QDate(1971, 3, 30);
        QCOMPARE(PersonFile::writeSaved(other, record, QDate(2026, 1, 1)), QString());

        QProcess second;
        QElapsedTimer clock;
        clock.start();
        second.start(QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-numerology"_s,
                     withFile ? QStringList{other} : QStringList{});
        QVERIFY(second.waitForStarted(5000));
        // The copy ends by itself; the window answers its hand-over meanwhile.
        QVERIFY(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        qInfo("the second start ended after %lld ms", qint64(clock.elapsed()));
        if (withFile) {
            // As on a cold start with the file: calculated, the panel shut, the person on
            // the button and in the report.
            QTRY_COMPARE(w().person.fullName->text(), record.fullName);
            QTRY_VERIFY(w().chartReady);
            QVERIFY(!w().inputPanelShown);
            QCOMPARE(w().input.nameButton->text(), record.fullName + u"\n03/30/1971"_s);
            QCOMPARE(w().personEngine->fullNameUpper, record.fullName.toUpper());
            QCOMPARE(w().personHistory.value(0).fullName, record.fullName);
            const QString text = viewText(w()->viewOfPage(CZONum::Numer), {record.fullName});
            QVERIFY2(text.contains(record.fullName, Qt::CaseInsensitive), qPrintable(text.left(500)));
            STEP(saveScreenshot(u"handed-over.png"_s));
        } else {
            QCOMPARE(w().person.fullName->text(), fullName);
        }
        QVERIFY(w()->isVisible());
    }

    // A long full name on every chart layout: what it changes on the chart stays inside the
    // boxes and the heading, so no word sum runs over the picture or off the page. The
    // long name shares the birth date of the person shown, so only the name's own numbers
    // differ between the two charts.
    void longNameStaysOnEveryChartLayout()
    {
        STEP(clickPage(CZONum::Chart));
        QComboBox *layouts = w().report.layoutBox;
        const auto everyLayout = [this, layouts] {
            QList<QImage> charts;
            QTest::keyClick(layouts, Qt::Key_Home);
            for (int i = 0; i < chartLayoutCount; ++i) {
                if (i > 0)
                    QTest::keyClick(layouts, Qt::Key_Down);
                charts << w().chartEngine->chartImage.convertToFormat(QImage::Format_RGB32);
            }
            return charts;
        };
        const QList<QImage> shortCharts = everyLayout();
        QCOMPARE(w().layoutIndex, chartLayoutCount - 1);

        toggleInput();
        QVERIFY(clickInto(w().person.fullName));
        QTest::keyClick(w().person.fullName, Qt::Key_A, Qt::ControlModifier);
        const QString longName = u"Maximiliana Alexandra Theodora von Hohenstein Westphalen"_s;
        typeKeys(longName);
        QCOMPARE(w().person.fullName->text(), longName);
        toggleInput();
        QVERIFY(w().chartReady);
        QCOMPARE(w().personEngine->fullNameUpper, longName.toUpper());
        const QList<QImage> longCharts = everyLayout();

        for (int i = 0; i < chartLayoutCount; ++i) {
            const QImage &a = shortCharts.at(i), &b = longCharts.at(i);
            QCOMPARE(a.size(), b.size());
            const ChartLayout &layout = chartLayout(i);
            QRegion allowed(layout.headingRect.adjusted(-4, -4, 4, 4));
            for (int box = 0; box < chartBoxCount; ++box)
                allowed += layout.boxArea(ChartBox(box)).toAlignedRect().adjusted(-2, -2, 2, 2);
            int outside = 0;
            QPoint first;
            for (int y = 0; y < a.height(); ++y) {
                const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
                const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
                for (int x = 0; x < a.width(); ++x) {
                    if (ra[x] != rb[x] && !allowed.contains(QPoint(x, y)) && outside++ == 0)
                        first = QPoint(x, y);
                }
            }
            QVERIFY2(outside == 0, qPrintable(u"%1: %2 pixels changed outside the boxes, the first at %3,%4"_s.arg(
                                       chartLayoutName(i)).arg(outside).arg(first.x()).arg(first.y())));
        }
        STEP(saveScreenshot(u"long-name-chart.png"_s));
    }

    void cleanupTestCase()
    {
        // The last window closes as the user's would, leaving the data folder complete.
        if (m_window) {
            m_window->close();
            m_window.reset();
        }
        m_server.reset();
        m_instance.reset();
    }
};

// The folders the program reads and writes are this run's own: the first start must find
// an empty data folder, and the lock and hand-over socket must not meet a real copy.
int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    const QDir base(root.path());
    for (const char *name : {"home", "data", "config", "cache", "runtime", "tmp"})
        base.mkpath(QString::fromLatin1(name));
    QFile::setPermissions(base.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(base.filePath(u"home"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base.filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base.filePath(u"config"_s)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base.filePath(u"cache"_s)));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base.filePath(u"runtime"_s)));
    qputenv("TMPDIR", QFile::encodeName(base.filePath(u"tmp"_s)));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Orlith"_s);
    QApplication::setApplicationName(u"Orlith Numerology"_s);
    TestJourney test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey.moc"
