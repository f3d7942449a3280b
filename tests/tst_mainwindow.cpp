// The main window driven as a user drives it: typing into the input panel, clicking
// letters, pages and buttons, with the real panels and web views on the offscreen
// platform.

#include "app/core/configfile.h"
#include "app/chartview.h"
#include "app/datefield.h"
#include "app/forecastpage.h"
#include "app/settingsdlg.h"
#include "app/zonum.h"
#include "chart/chartnumerology.h"
#include "documents/personfile.h"
#include "engine/calcoptions.h"
#include "panels/expandwidget.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"
#include "pdftools.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"
#include "windowfixture.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWheelEvent>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace Qt::StringLiterals;
using namespace fixture;

namespace {

// Presses the name button; the press returns once the panel has slid.
void toggleInput(const WindowProbe &window)
{
    // The same button opens the panel and applies it. The first press slides the panel in and
    // captions the button APPLY, the second reads the fields, calculates and slides it out, so
    // tests call this in pairs around their typing.
    QTest::mouseClick(window.input.nameButton, Qt::LeftButton);
}

// Key by key, as typed; letters beyond ASCII arrive as the text of their key event.
void typeText(QWidget *widget, const QString &text)
{
    // The char overload of keyClick covers ASCII alone. The ë of "Rëx" is code 235, so it takes
    // the second branch and reaches the field as event text, with no key code of its own. An empty
    // string sends nothing.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Each clear matters, as typing adds to what the field holds. The names go in key by key, so that
// the panel's reaction to each keystroke runs, while the date is set directly; dateFieldTyping
// covers typed dates. An empty short name leaves its field blank.
void typePerson(const WindowProbe &window, const QString &full, const QString &shortName, const QDate &birth)
{
    window.person.fullName->clear();
    typeText(window.person.fullName, full);
    window.person.shortName->clear();
    typeText(window.person.shortName, shortName);
    window.person.birthDate->setDate(birth);
}

// Accepts every message box that opens while it lives and keeps what each said, for
// the paths that must stay silent as well as those that must speak.
struct MessageLog
{
    // Filled in the order the boxes open. A test compares the whole list, so a box too many fails
    // it just as a missing one does.
    QStringList texts;
    QTimer timer;
    MessageLog()
    {
        // A modal box runs its own event loop, and the code that opened it does not return until
        // the box closes. The timer keeps firing inside that loop, which is how a box gets
        // answered while the test itself is held up.
        timer.setInterval(20);
        // The timer is also the context object and a member, so the connection ends with the
        // struct and the captured this cannot outlive it.
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            // With no modal widget, or one that is not a message box, the cast gives null and the
            // tick does nothing. The text is read before accept() lets the box's caller carry on.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer.start();
    }
};

// The marker text keeps a file that cannot be opened apart from an empty one; both would otherwise
// compare equal to an empty content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Fields not set here keep their defaults. openingPersonFiles puts this record into the history
// and later compares a fresh one with it, so two calls must give equal records.
PersonRecord annaLee()
{
    PersonRecord r;
    r.fullName = u"Anna Lee"_s;
    r.shortName = u"Anna Lee"_s;
    r.birthDate = QDate(1990, 11, 29);
    return r;
}

// Centre of a letter of an input-panel name grid: block 0 is the full name, 1 the short one.
QPoint letterPoint(const CInfoNameWidget *panel, int block, int index)
{
    // Letters are 9 pixels wide from x 3, and the + 4 lands in the middle of one. Each name block
    // is 51 pixels high. For block 1, index 5, the L of a short "Anna Lee", x is 3 + 45 + 4 = 52
    // and y is the header height + 2 + 51 + 16 + 8, that is the header height + 77.
    return {3 + 9 * index + 4, panel->headerHeight() + 2 + 51 * block + 16 + 8};
}

} // namespace

// The tests build their own windows but share the process: the options behind calcOptions(), the
// default locale and the application data folder. init() puts the options back, while a test that
// changes the locale or fills the folder tidies up itself. Most tests work on a Window whose start
// is over; those about the start itself build a CZONum and call show(), OnFinishedSU() or both by
// hand.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before anything touches the data folder. Several tests delete AppDataLocation
        // recursively, and test mode turns that path away from the folder of the user who runs the
        // tests.
        QStandardPaths::setTestModeEnabled(true);
        // Keeps texts built with the default locale the same on every machine. recentPersons
        // switches to German for a while and returns to this one.
        QLocale::setDefault(QLocale::c());
    }
    // Qt Test runs this before each test and each data row. The options are global and some tests
    // change them, so without the reset a result would depend on which test ran before.
    void init() { calcOptions() = CalcOptions::defaults(); }

    void startsEmpty()
    {
        Window window;
        QCOMPARE(window->windowTitle(), u"Orlith Numerology 6"_s);
        QCOMPARE(window->minimumSize(), QSize(1015, 570));
        QCOMPARE(window.input.nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(window.today.forecastDate->date(), QDate::currentDate());
        QCOMPARE(window.person.birthDate->date(), QDate(2000, 1, 1));
        QCOMPARE(window.person.birthDate->displayFormat(), u"MM/dd/yyyy"_s);
        QCOMPARE(window.input.sex->itemText(0), u"Female"_s);
        QCOMPARE(window.input.sex->itemText(1), u"Male"_s);
        QCOMPARE(window.input.chaldean->text(), u"Use Chaldean calculator"_s);
        QCOMPARE(window.currentPage, int(CZONum::Numer));
        // The start screen is a child widget found by its object name, so a null result means that
        // it has been removed, not just hidden.
        QVERIFY(!window->findChild<QWidget *>(u"startScreen"_s));
        QCOMPARE(window.report.layoutBox->count(), 12);
        QCOMPARE(window.report.layoutBox->itemText(11), u"Blank H"_s);
        QStringList menu;
        // Separators become "-", so one list comparison checks the texts, their order and their
        // grouping together.
        for (const QAction *action : window.tools.menu->actions())
            menu << (action->isSeparator() ? u"-"_s : action->text());
        QCOMPARE(menu,
                 (QStringList{u"Calculator Settings"_s, u"-"_s, u"About"_s, u"Help"_s, u"Support"_s, u"-"_s, u"Print"_s,
                              u"Print All"_s, u"Save to PDF"_s, u"Save All to PDF"_s, u"Save Report"_s}));
        QCOMPARE(window.tools.printAction->shortcut(), QKeySequence(u"Ctrl+P"_s));
        // isHidden() reads the button's own flag, so the check holds whether or not the panel
        // around the button can be seen.
        for (const QPushButton *button : window.input.recentButtons)
            QVERIFY(button->isHidden());
    }

    void startScreenEndsByItsTimer()
    {
        // Built directly, as the start screen has to be there still. The test lets the timer end
        // it, where others call OnFinishedSU().
        CZONum window;
        WindowProbe ui(window);
        // Set before the window is shown. Left at its default, the window reads its settings and
        // recent persons from the data folder and writes them back at the end, as
        // configurationAtStartAndClose relies on.
        window.useUserFiles = false;
        window.show();
        QVERIFY(window.findChild<QWidget *>(u"startScreen"_s));
        QCOMPARE(ui.startTimer->interval(), 2600);
        QSignalSpy finished(&window, &CZONum::startFinished);
        // wait() runs the event loop, without which the timer could not fire. Ten seconds leave
        // ample room over the 2.6 second interval on a slow machine.
        QVERIFY(finished.wait(10000));
        QVERIFY(!window.findChild<QWidget *>(u"startScreen"_s));
    }

    // Positions are given in the window's coordinates. The bottom widget is passed by name,
    // because rows are built before any window exists; geometry() turns the name into a widget.
    void geometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("reportArea");
        QTest::addColumn<QString>("bottomWidget");
        QTest::addColumn<QPoint>("bottomPos");

        // The report's width follows the window's: apart from the chart page it is the window's
        // width less 415, so 1015 gives 600, 1100 gives 685 and 1600 gives 1185. The small size is
        // also the minimum size that startsEmpty checks.
        const QSize small(1015, 570), large(1100, 700), wide(1600, 900);
        // The bottom panels keep to the report's left edge, x 216, at every width.
        QTest::newRow("numerology, smallest")
            << small << int(CZONum::Numer) << QRect(216, 10, 600, 305) << u"namePanel"_s << QPoint(216, 321);
        // On the numerology page the report is 265 lower than the window, 700 - 265 = 435, and the
        // name panel begins 249 above the lower edge: 570 - 249 = 321 and, in the wide row, 900 -
        // 249 = 651.
        QTest::newRow("numerology, large")
            << large << int(CZONum::Numer) << QRect(216, 10, 685, 435) << u"planesPanel"_s << QPoint(216, 592);
        QTest::newRow("numerology, wide")
            << wide << int(CZONum::Numer) << QRect(216, 10, 1185, 635) << u"namePanel"_s << QPoint(216, 651);
        QTest::newRow("psycho matrix") << small << int(CZONum::PMatr) << QRect(216, 10, 600, 256) << u"matrixPanel"_s
                                       << QPoint(216, 272);
        QTest::newRow("compatibility") << large << int(CZONum::Comp) << QRect(216, 10, 685, 386) << u"compMatrixPanel"_s
                                       << QPoint(216, 402);
        // A y of 1321 is 751 below the lower edge of a window 570 high. The name panel is parked
        // out of sight there, which leaves the report nearly the full height, 570 - 20 = 550.
        QTest::newRow("celebrities") << small << int(CZONum::Cel) << QRect(216, 10, 600, 550) << u"namePanel"_s
                                     << QPoint(216, 1321);
        QTest::newRow("pet") << large << int(CZONum::Pet) << QRect(216, 10, 685, 590) << u"petNamePanel"_s
                             << QPoint(216, 605);
        // The chart page has no left-hand panels, so its area begins at x 10 instead of 216 and is
        // 806 wide. The calendar panel is parked below the window, as the name panel is on the
        // celebrities page.
        QTest::newRow("chart") << small << int(CZONum::Chart) << QRect(10, 10, 806, 500) << u"calendarPanel"_s
                               << QPoint(216, 1321);
        QTest::newRow("analyzer") << large << int(CZONum::Analize) << QRect(216, 280, 685, 415)
                                  << u"analyzerCalcButton"_s << QPoint(716, 155);
        QTest::newRow("forecast") << small << int(CZONum::Forecast) << QRect(216, 10, 600, 305) << u"essencePanel"_s
                                  << QPoint(216, 415);
    }
    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(int, page);
        QFETCH(QRect, reportArea);
        QFETCH(QString, bottomWidget);
        QFETCH(QPoint, bottomPos);
        Window window;
        // Sized before the page is switched, so the slides that follow head for the places that
        // belong to this size.
        window->resize(size);
        window->switchPage(page);
        // Panels reach their places by animation, and a position read earlier would be somewhere
        // on the way.
        QTRY_VERIFY(!slidesRunning(window.w));
        QCOMPARE(window->size(), size);
        // The selector, the menu button, the today box and the input panel are placed by the
        // window's size alone, so they are checked with the same formulas for every row.
        QCOMPARE(window.selector.area->geometry(), QRect(size.width() - 190, 10, 180, size.height() - 160));
        QCOMPARE(window.report.area->geometry(), reportArea);
        // Null for a page without a web view, which is then skipped. The view leaves one pixel on
        // each side for the area's frame: in an area of 600 x 305 it is 598 x 303 at (1, 1).
        if (QWebEngineView *view = window->viewOfPage(page))
            QCOMPARE(view->geometry(), QRect(QPoint(1, 1), reportArea.size() - QSize(2, 2)));
        if (page == CZONum::Forecast)
            QCOMPARE(window.report.forecast->geometry(), QRect(QPoint(1, 1), reportArea.size() - QSize(2, 2)));
        // A name used in geometry_data must be entered here too. value() returns a null pointer
        // for an unknown name, and the pos() call below would then crash instead of failing the
        // check.
        QHash<QString, QWidget *> bottoms;
        bottoms.insert(u"namePanel"_s, window.panels.names);
        bottoms.insert(u"planesPanel"_s, window.panels.planes);
        bottoms.insert(u"matrixPanel"_s, window.panels.matrix);
        bottoms.insert(u"compMatrixPanel"_s, window.panels.compMatrix);
        bottoms.insert(u"petNamePanel"_s, window.panels.petNames);
        bottoms.insert(u"calendarPanel"_s, window.panels.calendar);
        bottoms.insert(u"essencePanel"_s, window.panels.essence);
        bottoms.insert(u"analyzerCalcButton"_s, window.analyzer.calculate);
        QCOMPARE(bottoms.value(bottomWidget)->pos(), bottomPos);
        QCOMPARE(window.input.nameButton->geometry(), QRect(8, size.height() - 88, 200, 80));
        QCOMPARE(window.tools.menuButton->geometry(), QRect(size.width() - 70, size.height() - 140, 20, 20));
        QCOMPARE(window.today.box->pos(), QPoint(size.width() - 190, size.height() - 110));
        QCOMPARE(window.today.forecastDate->geometry(), QRect(30, 70, 135, 28));
        // Closed, the input panel waits one full window width to the left, so it has to be moved
        // whenever the window's width changes.
        QCOMPARE(window.input.panel->geometry(), QRect(-size.width(), 0, size.width(), size.height()));
        // The input boxes' frame is the window's edge: nothing of it crosses the panel.
        QCOMPARE(window.input.content->geometry(), QRect(0, 0, size.width() + 1, size.height()));
    }

    void resizeMovesPanelsAtOnce()
    {
        Window window;
        window->resize(1100, 700);
        window->switchPage(CZONum::Comp);
        QTRY_VERIFY(!slidesRunning(window.w));
        window->resize(1200, 800);
        // Checked with no wait after the resize: a new size puts the panels in place directly,
        // without a slide. The y is 800 - 298 = 502, the same distance from the lower edge as the
        // compatibility row of geometry_data, 700 - 298 = 402.
        QCOMPARE(window.panels.compMatrix->pos(), QPoint(216, 502));
        QCOMPARE(window.report.area->geometry(), QRect(216, 10, 785, 486));
        // The closed strip is a tab 13 wide that ends where the today box's part begins, 177 from
        // the right edge: 1200 - 177 - 13 = 1010.
        QCOMPARE(window.today.popout->geometry(), QRect(1200 - 13 - 177, 800 - 107, 13, 98));

        // Open, the reading's strip keeps its tab beside the today box (not where the
        // open width would put it, over the bottom panels) and still closes onto it.
        CExpandWidget *popout = window.today.popout;
        QTest::mouseClick(popout->expandButton, Qt::LeftButton);
        QTRY_VERIFY(!slidesRunning(window.w));
        window->resize(1015, 570);
        // Opening adds 600 to the width and takes 600 from x, so the right edge stays. Here x is
        // 1015 - 13 - 177 - 600 = 225, and 225 + 613 = 838 = 1015 - 177.
        QCOMPARE(popout->geometry(), QRect(1015 - 13 - 177 - 600, 570 - 107, 613, 98));
        window->resize(1600, 900);
        QCOMPARE(popout->geometry(), QRect(1600 - 13 - 177 - 600, 900 - 107, 613, 98));
        QTest::mouseClick(popout->expandButton, Qt::LeftButton);
        QTRY_VERIFY(!slidesRunning(window.w));
        QCOMPARE(popout->geometry(), QRect(1600 - 13 - 177, 900 - 107, 13, 98));
    }

    // An empty view name means that no web view may be visible. The left-hand titles must stand in
    // the order in which the test walks its panels, and highlightY is the place of the page's
    // button in the selector, in steps of 80.
    void pagesShowTheirViewsAndPanels_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("leftShown");
        QTest::addColumn<int>("highlightY");

        const QStringList numerology{u"Main Features"_s, u"Additional Features"_s, u"Life Cycles"_s, u"Bridges"_s};
        QTest::newRow("numerology") << int(CZONum::Numer) << u"numerologyView"_s << numerology << 0;
        QTest::newRow("psycho matrix") << int(CZONum::PMatr) << u"matrixView"_s << QStringList() << 80;
        QTest::newRow("compatibility") << int(CZONum::Comp) << u"compView"_s
                                       << QStringList{u"Compatibility"_s, u"Family stability"_s,
                                                      u"Compatibility details"_s}
                                       << 240;
        QTest::newRow("celebrities keep the numerology panels")
            << int(CZONum::Cel) << u"celebView"_s << numerology << 320;
        // The pet box comes first because the person's own feature panel stands before it in the
        // test's list. "Main Features" after the box therefore belongs to a later panel and not to
        // the person's.
        QTest::newRow("pet") << int(CZONum::Pet) << u"petView"_s << QStringList{u"pet box"_s, u"Main Features"_s}
                             << 400;
        QTest::newRow("chart") << int(CZONum::Chart) << QString() << QStringList() << 480;
        QTest::newRow("analyzer") << int(CZONum::Analize) << u"analyzerView"_s << QStringList{u"Main Features"_s}
                                  << 560;
        QTest::newRow("forecast shows the month") << int(CZONum::Forecast) << QString() << numerology << 160;
        QTest::newRow("name studio") << int(CZONum::Studio) << QString() << QStringList() << 640;
    }
    void pagesShowTheirViewsAndPanels()
    {
        QFETCH(int, page);
        QFETCH(QString, view);
        QFETCH(QStringList, leftShown);
        QFETCH(int, highlightY);
        Window window;
        // Start from another page so that every panel of the tested page has to move.
        window->switchPage(page == CZONum::Chart ? CZONum::Pet : CZONum::Chart);
        QTRY_VERIFY(!slidesRunning(window.w));
        // The click goes through the button as a user's would, whereas the step before called
        // switchPage directly just to set the scene.
        QTest::mouseClick(window.selector.buttons[size_t(page)], Qt::LeftButton);
        QCOMPARE(window.currentPage, page);
        QTRY_VERIFY(!slidesRunning(window.w));

        // Gathers whatever is visible instead of asking for the expected view, so a view left
        // showing from the page before fails the comparison too.
        QStringList shownViews;
        for (const QWebEngineView *v : window->webViews())
            if (v->isVisible())
                shownViews << v->objectName();
        QCOMPARE(shownViews, view.isEmpty() ? QStringList() : QStringList{view});
        QCOMPARE(window.report.chartLabel->isVisible(), page == CZONum::Chart);
        QCOMPARE(window.report.layoutBox->isVisible(), page == CZONum::Chart);
        QCOMPARE(window.report.forecast->isVisible(), page == CZONum::Forecast);

        QStringList onScreen;
        const QList<QWidget *> left{window.panels.mainFeatures,  window.panels.additionalFeatures,
                                    window.panels.lifeCycles,    window.panels.bridges,
                                    window.panels.compatibility, window.panels.familyStability,
                                    window.panels.compDetails,   window.pet.box,
                                    window.panels.petFeatures,   window.panels.analyzerFeatures};
        for (QWidget *panel : left) {
            // A panel rests at one of two places, x 8 on screen or x -300 off the left side.
            // Another value means that a slide stopped halfway or was never started.
            QVERIFY2(panel->x() == 8 || panel->x() == -300, qPrintable(QString::number(panel->x())));
            if (panel->x() == 8) {
                // The pet box is not a CInfoWidget, so the cast gives null and a fixed text stands
                // in for the title.
                auto *info = qobject_cast<CInfoWidget *>(panel);
                onScreen << (info ? info->titleLabel->text() : u"pet box"_s);
            }
        }
        QCOMPARE(onScreen, leftShown);
        QCOMPARE(window.selector.highlight->geometry(), QRect(0, highlightY, 165, 80));
        // The selector is shorter than its buttons; it scrolls to the chosen one.
        const QWidget *viewport = window.selector.area->viewport();
        const QWidget *button = window.selector.buttons[size_t(page)];
        // The button's rectangle is mapped into the viewport's coordinates, where 0 up to the
        // viewport's height is what shows. A button scrolled out above would have a negative top.
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        QVERIFY2(
            shown.top() >= 0 && shown.bottom() < viewport->height(),
            qPrintable(
                u"button at %1..%2 of a %3 pixel view"_s.arg(shown.top()).arg(shown.bottom()).arg(viewport->height())));
    }

    void pageButtonsDoNothingWhileInputIsOpen()
    {
        Window window;
        toggleInput(window);
        QVERIFY(window.inputPanelShown);
        // Read right after the press, without a wait, as the press returns when the slide is done.
        QCOMPARE(window.input.panel->pos(), QPoint(0, 0));
        QCOMPARE(window.input.nameButton->text(), u"APPLY"_s);
        // Qt Test delivers the click to the button itself, so it arrives even where the open panel
        // lies over the selector. The page has to stay because the window refuses the switch, not
        // because the click was lost.
        for (QPushButton *button : window.selector.buttons)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.currentPage, int(CZONum::Numer));
        QVERIFY(!slidesRunning(window.w));
        // With no name typed, the second press just closes the panel, and from then on the
        // selector answers again.
        toggleInput(window);
        QCOMPARE(window.input.panel->pos(), QPoint(-window->width(), 0));
        QTest::mouseClick(window.selector.buttons[CZONum::Pet], Qt::LeftButton);
        QCOMPARE(window.currentPage, int(CZONum::Pet));
    }

    // The expected names are what the grids and engines work with. Where no short name is typed it
    // is made of the first and last word: "Anna Maria Lee" gives "Anna Lee".
    void typedNamesAreNormalised_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("expectedFull");
        QTest::addColumn<QString>("expectedShort");
        QTest::newRow("three words, extra spaces, no short name")
            << u"  Anna   Maria    Lee  "_s << QString() << u"Anna Maria Lee"_s << u"Anna Lee"_s;
        QTest::newRow("two words keep the full name") << u"Anna Lee"_s << QString() << u"Anna Lee"_s << u"Anna Lee"_s;
        QTest::newRow("accents and commas dropped")
            << u"Zoë, Renée Müller"_s << u" Zoë,, "_s << u"Zoe Renee Muller"_s << u"Zoe"_s;
        // "Ab " 110 times is 330 characters. The first 300 are exactly 100 repeats, and without
        // the trailing space 299 remain.
        QTest::newRow("cut at 300 characters")
            << QString(u"Ab "_s).repeated(110) << u"Ab"_s << QString(u"Ab "_s).repeated(100).trimmed() << u"Ab"_s;
    }
    void typedNamesAreNormalised()
    {
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        QFETCH(QString, expectedFull);
        QFETCH(QString, expectedShort);
        Window window;
        toggleInput(window);
        typePerson(window, full, shortName, QDate(1990, 11, 29));
        // Every keystroke refreshes the input panel's own grid.
        QCOMPARE(window.person.names->rowLabels.value(1), expectedFull);
        // Rows 1 and 4 of the grid are labelled with the full and the short name. value() gives an
        // empty text for a row that does not exist, so a grid left unfilled fails the comparison
        // instead of crashing.
        QCOMPARE(window.person.names->rowLabels.value(4), expectedShort);
        // For 11/29/1990: the month 11 is kept, the day 29 gives 2 + 9 = 11, and the year gives 1
        // + 9 + 9 + 0 = 19, then 10, then 1. The sum 11 + 11 + 1 = 23 comes down to 5.
        QCOMPARE(window.person.features->rowValues.value(0), u"11+11+1=23=5"_s);
        toggleInput(window);
        // Until this press the checks were on the input panel's own preview. From here on they
        // look at the engine and the main window's panels, which have to show the same normalised
        // names.
        QCOMPARE(window.personEngine->fullNameUpper, expectedFull.toUpper());
        QCOMPARE(window.personEngine->shortNameUpper, expectedShort.toUpper());
        QCOMPARE(window.panels.names->rowLabels.value(4), expectedShort);
        QCOMPARE(window.panels.mainFeatures->rowValues.value(0), u"11+11+1=23=5"_s);
        QCOMPARE(window.nameButtonCaption, expectedFull + u"\n11/29/1990"_s);
        // The fields keep what was typed.
        QCOMPARE(window.person.fullName->text(), full);
    }

    void letterToggles()
    {
        Window window;
        toggleInput(window);
        typePerson(window, u"Anna Lee"_s, QString(), QDate(1990, 11, 29));
        const QString heart = window.personEngine->heartDesireText;
        // One mark for each character: 1 is a vowel, 2 a consonant, 0 no letter. "Anna Lee" reads
        // A1 n2 n2 a1, 0 for the space, L2 e1 e1.
        QCOMPARE(window.person.fullMarks, (LetterMarks{1, 2, 2, 1, 0, 2, 1, 1}));
        CInfoNameWidget *grid = window.person.names;

        // The first A of the full name becomes a consonant, then a vowel again.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 0));
        QCOMPARE(window.person.fullMarks.value(0), 2);
        // A toggle recalculates at once, without the name button. Turned back, the mark must bring
        // the old text again, so nothing may be left over from the first click.
        QVERIFY(window.personEngine->heartDesireText != heart);
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 0));
        QCOMPARE(window.person.fullMarks.value(0), 1);
        QCOMPARE(window.personEngine->heartDesireText, heart);

        // A space is no letter; the short name has its own marks.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 4));
        QCOMPARE(window.person.fullMarks.value(4), 0);
        // Index 5 of the short name is the L, which turns from consonant to vowel. The full name's
        // L at the same index keeps its 2.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 1, 5));
        QCOMPARE(window.person.shortMarks.value(5), 1);
        QCOMPARE(window.person.fullMarks.value(5), 2);

        // Typing drops the toggles.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 0));
        // Moves the cursor to the end, so that the n is appended. The nine marks that follow show
        // the first A back at 1, since typing works the marks out again from the letters.
        QTest::keyClick(window.person.fullName, Qt::Key_End);
        QTest::keyClicks(window.person.fullName, u"n"_s);
        QCOMPARE(window.person.fullMarks, (LetterMarks{1, 2, 2, 1, 0, 2, 1, 1, 2}));
    }

    void recentPersons()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Window window;
        // Fills the form and calculates without the input panel. OnCalcNum() is the step that
        // enters the person into the history and refreshes the recent buttons.
        const auto calculate = [&window](const QString &name, const QDate &birth, const QString &partner) {
            window.person.fullName->setText(name);
            window.person.birthDate->setDate(birth);
            window.partner.fullName->setText(partner);
            window.partner.birthDate->setDate(QDate(1985, 3, 1));
            window->OnCalcNum();
        };
        // i from 1 to 9 gives the letters B to J and the months January to September. Nine persons
        // go into a list that holds eight, newest first, so J leads and C is last.
        for (int i = 1; i <= 9; ++i)
            calculate(u"Person %1 Lee"_s.arg(QChar(u'A' + i)), QDate(1980, i, 5), QString());
        QCOMPARE(window.personHistory.size(), 8);
        QCOMPARE(window.personHistory.first().fullName, u"Person J Lee"_s);
        QCOMPARE(window.personHistory.last().fullName, u"Person C Lee"_s); // B was pushed out
        // Month abbreviations are fixed, whatever the locale says.
        QCOMPARE(window.input.recentButtons[0]->text(), u"Person J Lee\r\nSep 5, 1980"_s);
        QCOMPARE(window.input.recentButtons[7]->text(), u"Person C Lee\r\nFeb 5, 1980"_s);

        // F was entered in May, the fifth month, with the same name, date and no partner. It
        // therefore moves to the front instead of being added, and the size stays at 8.
        calculate(u"Person F Lee"_s, QDate(1980, 5, 5), QString());
        QCOMPARE(window.personHistory.size(), 8);
        QCOMPARE(window.personHistory.first().fullName, u"Person F Lee"_s);
        QCOMPARE(window.personHistory.at(1).fullName, u"Person J Lee"_s);
        // The same names with a partner are another entry.
        calculate(u"Person F Lee"_s, QDate(1980, 5, 5), u"Sam Stone"_s);
        QCOMPARE(window.personHistory.first().partnerFullName, u"Sam Stone"_s);
        QCOMPARE(window.personHistory.at(1).fullName, u"Person F Lee"_s);
        QCOMPARE(window.input.recentButtons[0]->text(), u"Person F Lee\r\nMay 5, 1980\r\nSam Stone"_s);

        // A click on a recent button puts that person back, with the letter marks.
        window.personHistory[2].personFullMarks = LetterMarks{2, 1, 2, 2, 1, 2, 0, 1, 0, 2, 1, 1};
        // Refreshes the buttons after the direct change of the history and empties the form, so
        // what the click restores cannot be left over from before. Entry 2 is J, behind the two
        // entries of F, and its J is marked 1 where the letter alone would give 2, which shows
        // that stored marks are used.
        window->OnResData();
        QTest::mouseClick(window.input.recentButtons[2], Qt::LeftButton);
        QCOMPARE(window.person.fullName->text(), u"Person J Lee"_s);
        QCOMPARE(window.person.birthDate->date(), QDate(1980, 9, 5));
        QCOMPARE(window.person.fullMarks, window.personHistory.at(2).personFullMarks);

        QTest::mouseClick(window.input.clearRecent, Qt::LeftButton);
        QVERIFY(window.personHistory.isEmpty());
        QVERIFY(window.input.recentButtons[0]->isHidden());
        QLocale::setDefault(QLocale::c());
    }

    void rejectedNameShowsMessageAndClears_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("invalid short name") << u"Anna Lee"_s << u"1234"_s;
        QTest::newRow("invalid full name") << u"1234 5678"_s << QString();
    }
    void rejectedNameShowsMessageAndClears()
    {
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        Window window;
        // A good calculation first: the rejection has to clear results that exist, and the recent
        // list has to hold something that could be lost.
        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        const QList<PersonRecord> recent = window.personHistory;
        QCOMPARE(recent.size(), 1);
        toggleInput(window);
        typePerson(window, full, shortName, QDate(1990, 11, 29));
        window.partner.fullName->setText(u"Bob Stone"_s);
        MessageSeen seen;
        // Prepared before the press, because the press does not return until the box is closed.
        // answerNextMessage also notes the title and text for the checks after it.
        answerNextMessage(this, seen);
        toggleInput(window);
        QCOMPARE(seen.text, u"Error! Incorrect full or short name!"_s);
        QCOMPARE(seen.title, QString());
        // One bad name of the person empties the whole form, the partner included, and puts the
        // date back to its starting value. The person calculated before stays in the recent list.
        QCOMPARE(window.person.fullName->text(), QString());
        QCOMPARE(window.person.shortName->text(), QString());
        QCOMPARE(window.partner.fullName->text(), QString());
        QCOMPARE(window.person.birthDate->date(), QDate(2000, 1, 1));
        QCOMPARE(window.input.nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(window.personHistory, recent);
        QVERIFY(!window.chartReady);
        // The joined text is empty when each row is blank, however many rows the panel has.
        QVERIFY(window.panels.mainFeatures->rowValues.join(QString()).isEmpty());
    }

    void emptyNameDoesNothing()
    {
        Window window;
        toggleInput(window);
        // Spaces and commas alone leave nothing after normalising, which counts as no name and not
        // as a wrong one: no message, no entry, no results. The digits in
        // rejectedNameShowsMessageAndClears do bring the message.
        QTest::keyClicks(window.person.fullName, u" ,, "_s);
        toggleInput(window);
        QCOMPARE(window.input.nameButton->text(), u"ENTER YOUR NAME"_s);
        QVERIFY(window.personHistory.isEmpty());
        QVERIFY(window.panels.mainFeatures->rowValues.join(QString()).isEmpty());
    }

    // The person stands; only the compatibility is missing.
    void rejectedPartnerKeepsThePerson()
    {
        Window window;
        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window.partner.fullName->setText(u"1234 5678"_s);
        MessageSeen seen;
        answerNextMessage(this, seen);
        window->OnCalcNum();
        QCOMPARE(seen.text, u"Error! Incorrect full or short name!"_s);
        QCOMPARE(seen.title, QString());
        QCOMPARE(window.person.fullName->text(), u"Anna Lee"_s);
        // The person is calculated and entered in the history although the partner was refused.
        // Only the partner's result stays empty, unlike a bad name of the person, which clears the
        // form.
        QCOMPARE(window.personHistory.size(), 1);
        QVERIFY(window.chartReady);
        QVERIFY(window.compEngine->reportHtml.isEmpty());
    }

    void petPageRejections_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no letter") << u"?! -"_s << QStringList{u"Error! Incorrect pet name!"_s};
        QTest::newRow("a tab: a blank name") << u"\t"_s << QStringList{u"Error! Incorrect pet name!"_s};
        // These characters leave no name at all, so the page keeps silent as it does for an empty
        // field. A tab, in contrast, counts as a blank name and is refused with a message.
        QTest::newRow("only control and direction marks") << u"\u200F\u0007"_s << QStringList();
    }
    void petPageRejections()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        Window window;
        window->switchPage(CZONum::Pet);
        window.pet.text->setText(name);
        window.pet.date->setDate(QDate(2018, 5, 2));
        // Made before the click, so that a box is answered and noted, and so that a box in the
        // silent row fails the comparison instead of stopping the test.
        MessageLog log;
        window.pet.calculate->click();
        QCOMPARE(log.texts, messages);
        QVERIFY(window.petEngine->reportHtml.isEmpty());
        // The refused name stays in its field for correction, where a refused person has the
        // fields emptied.
        QCOMPARE(window.pet.text->text(), name);
    }

    // The report views get their pages once the window has shown, and the chart its
    // picture after them. Whatever is asked of them before that turn of the event loop
    // (a calculation, a page switch, Save All) must not find them missing.
    void pageRightAfterStartShowsItsReport_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("numerology") << int(CZONum::Numer) << u"Orlith Numerology Report"_s;
        QTest::newRow("psycho matrix") << int(CZONum::PMatr) << u"Orlith Numerology Report"_s;
        QTest::newRow("compatibility") << int(CZONum::Comp) << u"Orlith Numerology 6 Compatibility Report"_s;
        QTest::newRow("celebrities") << int(CZONum::Cel) << u"Orlith Numerology Celebrities Report"_s;
        QTest::newRow("pet") << int(CZONum::Pet) << u"Orlith Pet Numerology Report"_s;
    }

    void pageRightAfterStartShowsItsReport()
    {
        QFETCH(int, page);
        QFETCH(QString, title);
        QTemporaryDir folder;
        // Built by hand to catch the window before the event loop has turned. From show() to the
        // page switch nothing here may wait, or the views would be filled in the meantime and the
        // test would prove nothing.
        CZONum window;
        WindowProbe probe(window);
        window.useUserFiles = false;
        window.show();
        // Confirms the starting point: five places for views, each still null. The calculation and
        // the export below have to create what they need.
        QCOMPARE(std::count(probe.report.views.cbegin(), probe.report.views.cend(), nullptr), qsizetype(5));
        window.OnFinishedSU();
        probe.person.fullName->setText(u"Anna Maria Lee"_s);
        probe.person.birthDate->setDate(QDate(1990, 11, 29));
        probe.partner.fullName->setText(u"Robert Stone"_s);
        probe.partner.birthDate->setDate(QDate(1987, 3, 25));
        probe.pet.text->setText(u"Rex"_s);
        window.OnCalcNum();

        // The chart is drawn on its layout's picture, which was not read before.
        QVERIFY(probe.chartReady);
        // The first layout draws on numl1.jpg. Equal sizes show that the picture was read for this
        // calculation.
        QCOMPARE(probe.chartEngine->chartImage.size(), QImage(probe.imagesDir + u"numl1.jpg"_s).size());
        const QString pdf = folder.filePath(u"all.pdf"_s);
        // Stands in for the file dialog, which would otherwise wait for a user. Save All asks it
        // for the target path.
        window.fileNameProvider = [&pdf](const CZONum::FileRequest &) { return pdf; };
        window.OnExportPDFAll();
        // Looks in the written PDF for an image of the chart's size, which shows that the chart
        // got into the file as well as the reports.
        QVERIFY(pdftools::hasImage(pdftools::images(pdf), probe.chartEngine->chartImage.size()));

        window.switchPage(page);
        // The place may hold null for views that were not needed yet, so that is tested before
        // isVisible().
        const auto shown = std::find_if(probe.report.views.cbegin(), probe.report.views.cend(),
                                        [](const QWebEngineView *view) { return view && view->isVisible(); });
        QVERIFY(shown != probe.report.views.cend());
        QCOMPARE(*shown, window.viewOfPage(page));
        // A web view loads in its own time and the title arrives with the page. The wait checks
        // that the report reaches the view even though it was calculated before the view was
        // ready.
        QTRY_COMPARE_WITH_TIMEOUT((*shown)->title(), title, 20000);
    }

    void reportsLoadWithTheirPictures()
    {
        Window window;
        toggleInput(window);
        typePerson(window, u"Anna Maria Lee"_s, QString(), QDate(1990, 11, 29));
        window.partner.fullName->setText(u"Robert Stone"_s);
        window.partner.birthDate->setDate(QDate(1987, 3, 25));
        window.pet.text->setText(u"Rex"_s);
        // The spies must exist before the press that calculates, or a load that ends early would
        // go unnoticed and the wait below would run out.
        QSignalSpy numerology(window->viewOfPage(CZONum::Numer), &QWebEngineView::loadFinished);
        QSignalSpy celebrities(window->viewOfPage(CZONum::Cel), &QWebEngineView::loadFinished);
        QSignalSpy compatibility(window->viewOfPage(CZONum::Comp), &QWebEngineView::loadFinished);
        toggleInput(window);
        QCOMPARE(window.input.nameButton->text(), u"Anna Maria Lee\n11/29/1990"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!numerology.isEmpty() && !celebrities.isEmpty() && !compatibility.isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(window->viewOfPage(CZONum::Numer)->title(), u"Orlith Numerology Report"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->viewOfPage(CZONum::Cel)->title(), u"Orlith Numerology Celebrities Report"_s,
                                  10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->viewOfPage(CZONum::Comp)->title(),
                                  u"Orlith Numerology 6 Compatibility Report"_s, 10000);
        // The pet page was never opened. Its name and report are calculated together with the
        // person's, because the field held a name.
        QTRY_COMPARE_WITH_TIMEOUT(window->viewOfPage(CZONum::Pet)->title(), u"Orlith Pet Numerology Report"_s, 10000);
        QVERIFY(!window.panels.familyStability->rowValues.join(QString()).isEmpty());
        QVERIFY(!window.panels.petFeatures->rowValues.join(QString()).isEmpty());

        // The celebrity portraits are local files: each one must have loaded.
        const QString allLoaded =
            u"(function() { const imgs = Array.from(document.images);"
            " return imgs.length > 0 && imgs.every(i => i.complete && i.naturalWidth > 0); })()"_s;
        // The script asks for at least one picture, for a page without any would otherwise pass. A
        // picture that failed to load can still count as complete, but its natural width is 0.
        for (QWebEngineView *view : {window->viewOfPage(CZONum::Cel), window->viewOfPage(CZONum::Numer)}) {
            QVariant result;
            bool answered = false;
            // The answer comes later, through the event loop, and is written into locals captured
            // by reference. The wait on answered keeps them alive until then; without it the
            // result would also be read too early.
            view->page()->runJavaScript(allLoaded, [&](const QVariant &v) {
                result = v;
                answered = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
            QVERIFY2(result.toBool(), qPrintable(view->objectName()));
        }
    }

    void forecastDay()
    {
        Window window;
        window.today.forecastDate->setDate(QDate(2013, 1, 15));
        // The date can change before anyone is calculated, and the box then stays blank.
        QVERIFY(window.today.box->rowValues.join(QString()).isEmpty()); // no person yet
        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        // Base 2 + 2 = 4; year 4 + 6 = 1; month 1 + 1 = 2; day 2 + 6 = 8.
        QCOMPARE(window.today.box->rowValues, (QStringList{u"1 (2013)"_s, u"2 (Jan)"_s, u"8"_s}));
        // The strip's caption is the reading for day number 8 without the line break that the
        // stored text ends with, so the break is added for the comparison.
        QCOMPARE(window.today.popout->captionLabel->text() + u"<br />"_s, reading(107, 8));
        QCOMPARE(window.panels.calendar->calendar.centre, QDate(2013, 1, 15));
        window.today.forecastDate->setDate(QDate(2013, 1, 16));
        // One day on, 16 gives 7 instead of 6, and 2 + 7 = 9. The year and the month numbers do
        // not change.
        QCOMPARE(window.today.box->rowValues.value(2), u"9"_s);
        QCOMPARE(window.panels.calendar->calendar.centre, QDate(2013, 1, 16));
        QTest::mouseClick(window.today.box, Qt::LeftButton);
        // The closed strip is 13 wide and the open one 613, so a width over 30 shows that the
        // click has set it sliding, without waiting for the end.
        QTRY_VERIFY(window.today.popout->width() > 30);
    }

    // A new forecast date recalculates every forecast number on screen, as a calculation
    // made on that date from the start shows them.
    void forecastDateRecalculatesEverything()
    {
        Window window;
        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window.today.forecastDate->setDate(QDate(2013, 1, 15));
        window->OnCalcNum();
        // Copies of the old results. QImage shares its data until one side changes, so the kept
        // picture stays as it was when the engine draws a new one.
        const QStringList cyclesBefore = window.panels.lifeCycles->rowValues;
        const QImage chartBefore = window.chartEngine->chartImage;
        const QString caption = window.input.nameButton->text();

        // Setting the date is enough; no calculation is called for. The checks that follow read
        // the new values straight away.
        window.today.forecastDate->setDate(QDate(2016, 6, 20));
        QCOMPARE(window.personEngine->forecastDate, QDate(2016, 6, 20));
        QVERIFY(window.panels.lifeCycles->rowValues != cyclesBefore);
        QVERIFY(window.chartEngine->chartImage != chartBefore);
        QCOMPARE(window.panels.calendar->calendar.centre, QDate(2016, 6, 20));
        // Not a new calculation of the user's: the button and the recent list stay.
        QCOMPARE(window.input.nameButton->text(), caption);
        QCOMPARE(window.personHistory.size(), 1);

        // The second window gets the same date before its calculation, so it never saw the earlier
        // one. Equal panels, report and chart picture show that nothing of the old date was
        // carried along.
        Window fresh;
        fresh.person.fullName->setText(u"Anna Lee"_s);
        fresh.person.birthDate->setDate(QDate(1990, 11, 29));
        fresh.today.forecastDate->setDate(QDate(2016, 6, 20));
        fresh->OnCalcNum();
        QCOMPARE(window.panels.lifeCycles->rowValues, fresh.panels.lifeCycles->rowValues);
        QCOMPARE(window.today.box->rowValues, fresh.today.box->rowValues);
        QCOMPARE(window.personEngine->reportHtml, fresh.personEngine->reportHtml);
        QCOMPARE(window.chartEngine->chartImage, fresh.chartEngine->chartImage);
    }

    // Digits typed into a date field after a click into one of its sections, whole dates
    // and single sections that make a date that does not exist. The field is left at the
    // end, as a user moves on to the next field.
    void dateFieldTyping_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("markedBeforeLeaving");
        const QDate jan1(2000, 1, 1);
        QTest::newRow("whole date") << jan1 << 0 << u"07141985"_s << QDate(1985, 7, 14) << QString() << false;
        QTest::newRow("click after the year, a new year") << jan1 << 2 << u"1985"_s << QDate(1985, 1, 1) << QString() << false;
        QTest::newRow("29 February of a leap year") << jan1 << 0 << u"02292000"_s << QDate(2000, 2, 29) << QString() << false;
        QTest::newRow("30 February") << jan1 << 0 << u"02301990"_s << jan1 << u"02/30/1990"_s << true;
        QTest::newRow("29 February 1990") << jan1 << 0 << u"02291990"_s << jan1 << u"02/29/1990"_s << true;
        QTest::newRow("month 13") << jan1 << 0 << u"13011990"_s << jan1 << u"13/01/1990"_s << true;
        // No month begins with a 4 and a second digit, so the 4 stands as April at once and the
        // next digits, 15, go to the day.
        QTest::newRow("month 4 needs no second digit") << jan1 << 0 << u"4151990"_s << QDate(1990, 4, 15) << QString() << false;
        // After 02 the field stands at 02/31, which does not exist, but the day may still follow.
        // It becomes 28, so nothing is refused. The row that types 02 and stops has the same start
        // and is refused on leaving.
        QTest::newRow("month 02 then its day, over day 31")
            << QDate(1990, 1, 31) << 0 << u"0228"_s << QDate(1990, 2, 28) << QString() << false;
        QTest::newRow("a day left at one digit") << QDate(1990, 2, 10) << 1 << u"3"_s << QDate(1990, 2, 3) << QString() << false;
        // No year has a 30 February, so the day can be marked at once. A 29 typed in 1991, as in a
        // later row, has to wait, for the year 1992 makes it a date.
        QTest::newRow("day 30 while the month is 02")
            << QDate(1990, 2, 15) << 1 << u"30"_s << QDate(1990, 2, 15) << u"02/30/1990"_s << true;
        QTest::newRow("day 31 in April, the year typed on")
            << QDate(1990, 4, 10) << 1 << u"311991"_s << QDate(1990, 4, 10) << u"04/31/1991"_s << true;
        QTest::newRow("month 02 while the day is 31")
            << QDate(1990, 1, 31) << 0 << u"02"_s << QDate(1990, 1, 31) << u"02/31/1990"_s << false;
        QTest::newRow("day 29 then a leap year") << QDate(1991, 2, 10) << 1 << u"291992"_s << QDate(1992, 2, 29) << QString() << false;
        // The year is the last section, so with its fourth digit nothing can follow that would
        // save the date, and it is marked before the field is left.
        QTest::newRow("29 February, a year not leap typed last")
            << QDate(2000, 2, 29) << 2 << u"1990"_s << QDate(2000, 2, 29) << u"02/29/1990"_s << true;
        // The year 800 divides by 400 and would have a 29 February, so the refusal comes from the
        // range of the field and not from the day.
        QTest::newRow("year before the calendar the field takes")
            << QDate(2000, 2, 29) << 2 << u"0800"_s << QDate(2000, 2, 29) << u"02/29/0800"_s << true;
    }
    void dateFieldTyping()
    {
        QFETCH(QDate, start);
        QFETCH(int, section);
        QFETCH(QString, digits);
        QFETCH(QDate, expected);
        QFETCH(QString, refused);
        QFETCH(bool, markedBeforeLeaving);
        Window window;
        toggleInput(window);
        QVERIFY(window.inputPanelShown);
        // The form holds the field under a more general type, and refusedText() needs the
        // CDateField. The check after it stops the test should another kind of widget be there.
        auto *field = qobject_cast<CDateField *>(window.person.birthDate);
        QVERIFY(field);
        field->setDate(start);
        QLineEdit *text = field->findChild<QLineEdit *>();
        QVERIFY(text);
        // Focused already: the click itself places the cursor, inside the section's digits.
        field->setFocus();
        // The search finds the first place with these digits. A start date must therefore not show
        // the wanted section's digits earlier: 01/01/2000 serves here for the month and the year,
        // not for the day.
        const int sectionStart = int(text->text().indexOf(field->sectionText(field->sectionAt(section))));
        // The text up to and including the section's first digit is measured, plus 4 for the
        // edit's margin, so the click lands behind that digit whatever the font.
        const int x = 4 + text->fontMetrics().horizontalAdvance(text->text().left(sectionStart + 1));
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
        // Lets anything the click has queued run first, as it could move the cursor or the section
        // after the digits have begun.
        QTest::qWait(50);
        QCOMPARE(field->currentSectionIndex(), section);
        typeText(field, digits);
        // Marked while typing when no digit still to come can make the date exist.
        QCOMPARE(!field->refusedText().isEmpty(), markedBeforeLeaving);
        // A marked field must still hold its start date. In the other rows the date is compared
        // with itself, which passes, because its value between two keys is not laid down.
        QCOMPARE(field->date(), markedBeforeLeaving ? start : field->date());
        // Leaving the field settles what is still open: the lone day 3 becomes 02/03, and 02/31,
        // unmarked until now, is refused.
        window.person.fullName->setFocus();
        QTRY_VERIFY(!field->hasFocus());
        QCOMPARE(field->date(), expected);
        QCOMPARE(field->refusedText(), refused);
        // An empty text is contained in any other, so this says something just for the refused
        // rows, where the tooltip has to name what was typed.
        QCOMPARE(field->toolTip().contains(refused), true);
        QCOMPARE(field->styleSheet().contains(u"#e04a2a"_s), !refused.isEmpty());
        // What the field shows is the date it keeps, never a date nobody typed.
        QCOMPARE(field->text(), expected.toString(u"MM/dd/yyyy"_s));
    }

    void analyzer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("dateSummary");
        QTest::newRow("only spaces") << u"   "_s << u"Enter your data before calculation!"_s << QString();
        QTest::newRow("only commas") << u", ,,"_s << u"Enter your data before calculation!"_s << QString();
        QTest::newRow("a title") << u"ABC"_s << QString() << u"11+11+1=23=5"_s;
    }
    void analyzer()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, dateSummary);
        Window window;
        window->switchPage(CZONum::Analize);
        QTest::keyClicks(window.analyzer.text, text);
        window.analyzer.date->setDate(QDate(1990, 11, 29));
        MessageSeen seen;
        // Prepared just for the rows that expect a box; the title row must get through without
        // one.
        if (!message.isEmpty())
            answerNextMessage(this, seen);
        QTest::mouseClick(window.analyzer.calculate, Qt::LeftButton);
        if (!message.isEmpty()) {
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.title, QString());
        }
        // Empty for the refused rows, so it also checks that a refusal leaves no numbers in the
        // panel.
        QCOMPARE(window.panels.analyzerFeatures->rowValues.value(0), dateSummary);
    }

    void pet()
    {
        Window window;
        window->switchPage(CZONum::Pet);
        // Typed, so that the accent passes through the key events; the panel has to show the plain
        // "Rex".
        typeText(window.pet.text, u"Rëx"_s);
        window.pet.date->setDate(QDate(2018, 5, 2));
        QSignalSpy loaded(window->viewOfPage(CZONum::Pet), &QWebEngineView::loadFinished);
        QTest::mouseClick(window.pet.calculate, Qt::LeftButton);
        QCOMPARE(window.panels.petNames->rowLabels.value(1), u"Rex"_s);
        QCOMPARE(window.panels.petFeatures->rowValues.value(0), window.petEngine->expressionText);
        QVERIFY(!window.petEngine->reportHtml.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
        // An empty name is no error here. The click removes the previous pet's report and shows no
        // message.
        window.pet.text->clear();
        QTest::mouseClick(window.pet.calculate, Qt::LeftButton);
        QVERIFY(window.petEngine->reportHtml.isEmpty());
    }

    void settingsDialogForm()
    {
        CSettingsDlg dialog;
        QCOMPARE(dialog.objectName(), u"CSettingsDlg"_s);
        QCOMPARE(dialog.windowTitle(), u"Settings"_s);
        QCOMPARE(dialog.size(), QSize(400, 251));
        // Equal smallest and largest sizes mean that the user cannot resize the dialog, which
        // suits the fixed places checked below.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        // Finds a control by the object name given in the form. A renamed control gives null, and
        // the geometry() call on it would crash.
        const auto child = [&dialog](const QString &name) { return dialog.findChild<QWidget *>(name); };
        QCOMPARE(child(u"buttonBox"_s)->geometry(), QRect(50, 210, 341, 32));
        QCOMPARE(child(u"checkBoxNameDD"_s)->geometry(), QRect(30, 160, 301, 20));
        QCOMPARE(child(u"label"_s)->geometry(), QRect(20, 20, 241, 16));
        QCOMPARE(qobject_cast<QCheckBox *>(child(u"checkBoxLP2"_s))->text(), u"= DIG(Y +M + D)"_s);

        // Sets a mixed pattern and reads it back, so an option tied to the wrong box would show.
        // The button press afterwards has to replace it by the defaults.
        dialog.setOptions(CalcOptions{0, 0, 1, 0, 0});
        QCOMPARE(dialog.options(), (CalcOptions{0, 0, 1, 0, 0}));
        QTest::mouseClick(child(u"defaultSettingsBut"_s), Qt::LeftButton);
        QCOMPARE(dialog.options(), CalcOptions::defaults());
    }

    void settingsChangeTheNumbers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("ok");
        QTest::newRow("word reduction off, OK") << u"checkBoxNameWD"_s << true;
        QTest::newRow("defaults then Cancel") << u"defaultSettingsBut"_s << false;
    }
    void settingsChangeTheNumbers()
    {
        QFETCH(QString, box);
        QFETCH(bool, ok);
        Window window;
        // Set before the calculation and before the copy in before, so that the Cancel row
        // compares with options that include this change.
        calcOptions().LP3 = 1;
        window.person.fullName->setText(u"Maria Teresa Oliveira Santos"_s);
        window.person.birthDate->setDate(QDate(1978, 9, 9));
        window->OnCalcNum();
        const CalcOptions before = calcOptions();
        const QString expression = window.personEngine->expressionText;
        // Queued before the action is triggered, since trigger() does not return until the dialog
        // closes. The dialog's own event loop runs this, and the inner wait allows for the dialog
        // not being active yet.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<CSettingsDlg *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<CSettingsDlg *>(QApplication::activeModalWidget());
            // The row may name a check box or a push button, and QAbstractButton is the base of
            // both.
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(box), Qt::LeftButton);
            auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        window.tools.settingsAction->trigger();
        if (ok) {
            // The box was ticked by default, and one click has taken it to 0. The numbers on
            // screen must follow on OK without another press of the name button.
            QCOMPARE(calcOptions().NameWD, quint8(0));
            QVERIFY(window.personEngine->expressionText != expression);
            // The row holds more text after the number, so its first word is compared with the
            // engine's value.
            QCOMPARE(window.panels.mainFeatures->rowValues.value(2).section(u' ', 0, 0),
                     window.personEngine->expressionText);
        } else {
            QCOMPARE(calcOptions(), before);
            QCOMPARE(window.personEngine->expressionText, expression);
        }
    }

    void configurationAtStartAndClose()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Starts from an empty folder, so that the file written next is the one the window finds.
        QDir(folder).removeRecursively();
        ConfigRecord stored;
        stored.options = CalcOptions{0, 1, 1, 0, 1};
        stored.lastUpdateCheck = QDateTime(QDate(2030, 1, 2), QTime(3, 4), Qt::UTC);
        QVERIFY(saveConfig(folder, stored));
        {
            // useUserFiles keeps its default here, which makes the window read the stored file at
            // its start and write it when it is destroyed at the end of the block.
            CZONum window;
            WindowProbe ui(window);
            window.OnFinishedSU();
            QCOMPARE(calcOptions(), stored.options);
            QCOMPARE(ui.lastUpdateCheck, stored.lastUpdateCheck);
            // Changed directly and not through the dialog: what gets written at the end are the
            // options in force then. LP3 is the third value, so {0, 1, 1, 0, 1} becomes {0, 1, 0,
            // 0, 1}.
            calcOptions().LP3 = 0;
        }
        const ConfigRecord written = loadConfig(folder);
        QCOMPARE(written.options, (CalcOptions{0, 1, 0, 0, 1}));
        QCOMPARE(written.lastUpdateCheck, stored.lastUpdateCheck);
        QDir(folder).removeRecursively();
    }

    void recentPersonsSurviveARestart()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(folder).removeRecursively();
        {
            CZONum window;
            WindowProbe ui(window);
            window.show();
            window.OnFinishedSU();
            ui.person.fullName->setText(u"Anna Lee"_s);
            ui.person.birthDate->setDate(QDate(1990, 11, 29));
            window.OnCalcNum();
            ui.person.fullName->setText(u"Sam Stone"_s);
            ui.input.sex->setCurrentIndex(1);
            ui.person.birthDate->setDate(QDate(1980, 1, 5));
            // Has to follow the name, as a change of the name works the marks out anew and would
            // undo it. Index 1 is the a, which would be 1 as a vowel.
            ui.person.fullMarks[1] = 2; // the A of Sam counted as a consonant
            window.OnCalcNum();
        }
        QVERIFY(QFile::exists(QDir(folder).filePath(u"zonum6.num"_s)));
        QVERIFY(QFile::exists(QDir(folder).filePath(u"zonum6.cfg"_s)));
        CZONum window;
        WindowProbe ui(window);
        window.show();
        window.OnFinishedSU();
        QCOMPARE(ui.personHistory.size(), 2);
        // The newest person also returns to the form, with sex and letter marks, and is
        // calculated, as the button's caption shows. The older one is there as the second recent
        // button.
        QCOMPARE(ui.person.fullName->text(), u"Sam Stone"_s);
        QCOMPARE(ui.input.sex->currentIndex(), 1);
        QCOMPARE(ui.person.fullMarks.value(1), 2);
        QCOMPARE(ui.nameButtonCaption, u"Sam Stone\n01/05/1980"_s);
        QVERIFY(!ui.input.recentButtons[1]->isHidden());
        QVERIFY(ui.input.recentButtons[2]->isHidden());
        QCOMPARE(ui.input.recentButtons[1]->text(), u"Anna Lee\r\nNov 29, 1990"_s);
        QDir(folder).removeRecursively();
    }

    void openingPersonFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("full");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<LetterMarks>("marks");
        QTest::addColumn<QString>("message");
        // A record is one line of 15 fields with dates as day.month.year. The marks, one digit for
        // each character, are taken as they stand: 221202212 differs from the 212022121 that the
        // letters of "Sam Stone" would give.
        QTest::newRow("saved, male, with marks")
            << QByteArray("05.01.1980,Sam Stone,,1,01.01.2000,,,02.02.2019,Rex,01.01.2030,221202212,,,,0")
            << u"Sam Stone"_s << 1 << u"Rex"_s << LetterMarks{2, 2, 1, 2, 0, 2, 2, 1, 2} << QString();
        // This line has 10 fields and none for marks, so they come from the letters: S2 a1 m2, 0
        // for the space, S2 t2 o1 n2 e1.
        QTest::newRow("previous version")
            << QByteArray("05.01.1980,Sam Stone,Sam,0,01.01.2000,Eve,,02.02.2019,Rex,x") << u"Sam Stone"_s << 0
            << u"Rex"_s << LetterMarks{2, 1, 2, 0, 2, 2, 1, 2, 1} << QString();
        QTest::newRow("wrong format") << QByteArray("a,b,c") << QString() << 0 << QString() << LetterMarks()
                                      << u"Wrong file format!"_s;
    }
    void openingPersonFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, full);
        QFETCH(int, sex);
        QFETCH(QString, pet);
        QFETCH(LetterMarks, marks);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"person.num"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        // Handed over while the start screen shows: opened once the start is over.
        CZONum window;
        WindowProbe ui(window);
        window.useUserFiles = false;
        // Put in before the file is opened, to see that opening one adds to the recent persons and
        // does not replace them.
        ui.personHistory = {annaLee()};
        window.show();
        window.openPersonFile(path);
        // Nothing may be read yet. The window keeps the path until the start is over, which here
        // is the call of OnFinishedSU() below.
        QCOMPARE(ui.person.fullName->text(), QString());
        MessageSeen seen;
        if (!message.isEmpty())
            answerNextMessage(this, seen);
        window.OnFinishedSU();
        // seen.text stays empty if no box was answered, which is also the expected message for the
        // good files.
        QCOMPARE(seen.text, message);
        if (!message.isEmpty())
            QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(ui.person.fullName->text(), full);
        QCOMPARE(ui.input.sex->currentIndex(), sex);
        QCOMPARE(ui.pet.text->text(), pet);
        QCOMPARE(ui.person.fullMarks, marks);
        // The dates in a file do not move the forecast date. The first row carries 01.01.2030, yet
        // the field shows today.
        QCOMPARE(ui.today.forecastDate->date(), QDate::currentDate());
        if (!full.isEmpty())
            QCOMPARE(ui.personEngine->fullNameUpper, full.toUpper());
        // Whatever the file held, the recent persons are still there.
        QCOMPARE(ui.personHistory.last(), annaLee());
    }

    void damagedRecentFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("calculate");
        // A correct record of 15 fields. The rows put a bad line before it or a field after it, so
        // that one thing at a time is wrong.
        const QByteArray good = "29.11.1990,Anna Lee,Anna Lee,1,,,,,,15.12.2026,,,,,0";
        QTest::newRow("empty") << QByteArray() << false << false;
        // The length is given because the first byte is zero, and a plain C string would end there
        // and leave the array empty.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe,\x01\n\x80", 7) << false << false;
        // The second line is correct, but the 14 fields of the first spoil the whole file: the
        // history must stay empty and not hold the good line alone.
        QTest::newRow("first line of 14 fields")
            << "29.11.1990,Bad,Line,1,,,,,,15.12.2026,,,,\n" + good << false << false;
        QTest::newRow("a later version's 16 fields") << good + ",extra" << false << false;
        QTest::newRow("a folder in its place") << QByteArray() << true << false;
        QTest::newRow("damaged, then a person calculated") << QByteArray("a,b,c") << false << true;
    }
    // A recent-persons file that cannot be read is passed over in silence at the start
    // and stays as it was unless someone new was calculated.
    void damagedRecentFileIsKept()
    {
        // folder puts a directory where the file belongs, and calculate enters a new person before
        // the window closes, the one case in which the file may be replaced.
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(bool, calculate);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(data).removeRecursively();
        QVERIFY(QDir().mkpath(data));
        const QString file = QDir(data).filePath(u"zonum6.num"_s);
        if (folder) {
            QVERIFY(QDir().mkpath(file));
        } else {
            // The file object ends with this block, which writes and closes the file before the
            // window comes to read it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        // Made before the window and read after its end, so it also catches a message that comes
        // while the window saves on closing.
        MessageLog log;
        {
            // The block makes the window close before the file is looked at, for the close is when
            // the recent persons would be written over it.
            CZONum window;
            WindowProbe ui(window);
            window.show();
            window.OnFinishedSU();
            QVERIFY(ui.personHistory.isEmpty());
            QCOMPARE(ui.person.fullName->text(), QString());
            if (calculate) {
                ui.person.fullName->setText(u"Sam Stone"_s);
                window.OnCalcNum();
            }
        }
        QCOMPARE(log.texts, QStringList());
        // After a calculation the file must be readable again and begin with the new person.
        // Otherwise the directory is still a directory, or the bytes are the same as before.
        if (calculate)
            QCOMPARE(PersonFile::read(file, PersonFile::Kind::Automatic).records.value(0).fullName, u"Sam Stone"_s);
        else if (folder)
            QVERIFY(QFileInfo(file).isDir());
        else
            QCOMPARE(fileBytes(file), content);
        QDir(data).removeRecursively();
    }

    void missingFileSaysSo()
    {
        Window window;
        MessageSeen seen;
        // The start is over in this window, so the file is opened within the call, and the box has
        // to have its answer prepared beforehand.
        answerNextMessage(this, seen);
        window->openPersonFile(u"/nonexistent/folder/person.num"_s);
        QCOMPARE(seen.text, u"Can't open file!"_s);
        QCOMPARE(seen.title, u"Error"_s);
    }

    // The chart page shows the whole chart, its text a few pixels high; the user brings it
    // to its full size and back by clicks and the wheel, and moves it around when large.
    void chartZoom_data()
    {
        QTest::addColumn<QStringList>("gestures");
        QTest::addColumn<bool>("full");
        QTest::newRow("a click: full size at the pointer") << QStringList{u"click"_s} << true;
        QTest::newRow("a second click: the whole chart") << QStringList{u"click"_s, u"click"_s} << false;
        QTest::newRow("wheel forward") << QStringList{u"wheel forward"_s} << true;
        QTest::newRow("wheel back on the whole chart") << QStringList{u"wheel back"_s} << false;
        QTest::newRow("at full size the wheel scrolls") << QStringList{u"wheel forward"_s, u"wheel back"_s} << true;
        QTest::newRow("Ctrl and the wheel back") << QStringList{u"wheel forward"_s, u"ctrl wheel back"_s} << false;
        QTest::newRow("a drag moves it") << QStringList{u"click"_s, u"drag"_s} << true;
    }
    void chartZoom()
    {
        QFETCH(QStringList, gestures);
        QFETCH(bool, full);
        Window window;
        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        window->switchPage(CZONum::Chart);
        QTRY_VERIFY(!slidesRunning(window.w));
        CChartView *view = window.report.chartView;
        QWidget *port = view->viewport();
        const QImage &chart = window.chartEngine->chartImage;
        // The size is in logical pixels, so that one picture pixel falls on one screen pixel. At a
        // ratio of 2, a chart 2000 wide takes up 1000.
        const QSizeF chartSize = QSizeF(chart.size()) / view->devicePixelRatioF();
        // Away from the middle on purpose: a zoom that simply went to the chart's centre would put
        // another point under the pointer and fail.
        const QPoint at(port->width() / 3, port->height() / 4);
        const auto scroll = [view] {
            return QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        };
        // A turn of 120 is one notch of a common mouse wheel, positive for forward. The event goes
        // to the viewport, where a real wheel turn over the chart would arrive.
        const auto wheel = [port, at](int turn, Qt::KeyboardModifiers modifiers) {
            QWheelEvent event(at, port->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(port, &event);
        };
        for (const QString &gesture : gestures) {
            const bool wasFull = view->isFullSize();
            // Where the pointer's point of the chart will be at full size, seen from the fitted picture.
            const QSizeF fitted = chartSize.scaled(port->size(), Qt::KeepAspectRatio);
            const QPointF topLeft((port->width() - fitted.width()) / 2, (port->height() - fitted.height()) / 2);
            // Takes off the margin around the fitted picture and scales up to full size. With a
            // chart 1600 wide shown 400 wide behind a margin of 50, a pointer at 150 is at (150 -
            // 50) * 4 = 400 on the chart, so the view has to scroll to 400 - 150 = 250.
            const QPointF onChart = (QPointF(at) - topLeft) * (chartSize.width() / fitted.width());
            const QPoint before = scroll();
            if (gesture == u"click")
                QTest::mouseClick(port, Qt::LeftButton, {}, at);
            else if (gesture == u"wheel forward")
                wheel(120, Qt::NoModifier);
            else if (gesture == u"wheel back")
                wheel(-120, Qt::NoModifier);
            else if (gesture == u"ctrl wheel back")
                wheel(-120, Qt::ControlModifier);
            else if (gesture == u"drag") {
                // The chart follows the pointer: 60 to the left and 80 up scrolls by +60 and +80.
                // The release after a drag must not count as a click, or it would bring back the
                // whole chart.
                QTest::mousePress(port, Qt::LeftButton, {}, at);
                QTest::mouseMove(port, at + QPoint(-60, -80));
                QTest::mouseRelease(port, Qt::LeftButton, {}, at + QPoint(-60, -80));
            }
            if (!wasFull && view->isFullSize()) {
                // The point under the pointer stays under it.
                QVERIFY(qAbs(scroll().x() - (onChart.x() - at.x())) <= 1);
                QVERIFY(qAbs(scroll().y() - (onChart.y() - at.y())) <= 1);
            }
            if (wasFull && view->isFullSize() && gesture == u"drag")
                QCOMPARE(scroll() - before, QPoint(60, 80));
            // At full size a turn back without Ctrl scrolls further down, as in any page, and
            // leaves the size alone.
            if (wasFull && view->isFullSize() && gesture == u"wheel back")
                QVERIFY(scroll().y() > before.y());
        }
        QCOMPARE(view->isFullSize(), full);
        const QPixmap shown = window.report.chartLabel->pixmap();
        const QSizeF logical = shown.deviceIndependentSize();
        if (full) {
            // One picture pixel to one screen pixel: the text is as large as the chart draws it.
            QCOMPARE(logical, chartSize);
            QVERIFY(view->verticalScrollBar()->maximum() > 0);
        } else {
            // Fitted, the label fills the viewport exactly and there is nothing to scroll, so the
            // position returns to the origin even after a zoom.
            QCOMPARE(window.report.chartLabel->size(), port->size());
            QVERIFY(logical.width() <= port->width() && logical.height() <= port->height());
            QCOMPARE(scroll(), QPoint(0, 0));
        }
    }

    void chartLayouts()
    {
        Window window;
        window->switchPage(CZONum::Chart);
        QTRY_VERIFY(!slidesRunning(window.w));
        // The layout's picture with nothing drawn on it, converted because images of different
        // formats do not compare equal. It is made anew at each call, since another layout brings
        // another picture.
        const auto bare = [&window] {
            return window.chartEngine->backgroundImage.convertToFormat(window.chartEngine->chartImage.format());
        };
        QVERIFY(!window.chartEngine->chartImage.isNull());
        // Without a person the chart is the bare picture, and it is there already, before any
        // calculation.
        QCOMPARE(window.chartEngine->chartImage, bare());

        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        QVERIFY(window.chartReady);
        QVERIFY(window.chartEngine->chartImage != bare());

        // Another layout draws the same person on its own picture.
        window.report.layoutBox->setCurrentIndex(11);
        QCOMPARE(window.layoutIndex, 11);
        // Index 11 uses numl12.jpg, as the pictures count from 1 and the layouts from 0.
        QCOMPARE(window.chartEngine->chartImage.size(), QImage(window.imagesDir + u"numl12.jpg"_s).size());
        QVERIFY(window.chartEngine->chartImage != bare());
        const QPixmap shown = window.report.chartLabel->pixmap();
        QVERIFY(!shown.isNull());
        const QSize room = window.report.chartLabel->size();
        const QSize logical = shown.deviceIndependentSize().toSize();
        QVERIFY(logical.width() <= room.width() && logical.height() <= room.height());
        // Within the room on both sides and touching it on one: the picture is as large as its
        // proportions allow.
        QVERIFY(logical.width() == room.width() || logical.height() == room.height());
        // There are twelve layouts, 0 to 11. An index past the end is ignored and the chosen
        // layout stays.
        window->slotGChart(12);
        QCOMPARE(window.layoutIndex, 11);

        // Clearing the data takes the person off the chart too. A layout chosen afterwards must
        // show its bare picture and not draw the former person again.
        window->OnResData();
        QCOMPARE(window.chartEngine->chartImage, bare());
        window.report.layoutBox->setCurrentIndex(3);
        QCOMPARE(window.chartEngine->chartImage, bare());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
