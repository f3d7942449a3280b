// The main window driven as a user drives it: typing into the input panel, clicking
// letters, pages and buttons, with the real panels and web views on the offscreen
// platform.

#include "app/core/configfile.h"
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
void toggleInput(CZONum &window)
{
    QTest::mouseClick(window.nameButton, Qt::LeftButton);
}

// Key by key, as typed; letters beyond ASCII arrive as the text of their key event.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typePerson(CZONum &window, const QString &full, const QString &shortName, const QDate &birth)
{
    window.personFullName->clear();
    typeText(window.personFullName, full);
    window.personShortName->clear();
    typeText(window.personShortName, shortName);
    window.personBirthDate->setDate(birth);
}

// Accepts every message box that opens while it lives and keeps what each said, for
// the paths that must stay silent as well as those that must speak.
struct MessageLog
{
    QStringList texts;
    QTimer timer;
    MessageLog()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer.start();
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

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
    return {3 + 9 * index + 4, panel->headerHeight() + 2 + 51 * block + 16 + 8};
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }
    void init() { calcOptions() = CalcOptions::defaults(); }

    void startsEmpty()
    {
        Window window;
        QCOMPARE(window->windowTitle(), u"Orlith Numerology 6"_s);
        QCOMPARE(window->minimumSize(), QSize(1015, 570));
        QCOMPARE(window->nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(window->forecastDate->date(), QDate::currentDate());
        QCOMPARE(window->personBirthDate->date(), QDate(2000, 1, 1));
        QCOMPARE(window->personBirthDate->displayFormat(), u"MM/dd/yyyy"_s);
        QCOMPARE(window->personSex->itemText(0), u"Female"_s);
        QCOMPARE(window->personSex->itemText(1), u"Male"_s);
        QCOMPARE(window->chaldeanCheck->text(), u"Use Chaldean calculator"_s);
        QCOMPARE(window->currentPage, int(CZONum::Numer));
        QVERIFY(!window->findChild<QWidget *>(u"startScreen"_s));
        QCOMPARE(window->layoutBox->count(), 12);
        QCOMPARE(window->layoutBox->itemText(11), u"Blank H"_s);
        QStringList menu;
        for (const QAction *action : window->mainMenu->actions())
            menu << (action->isSeparator() ? u"-"_s : action->text());
        QCOMPARE(menu,
                 (QStringList{u"Calculator Settings"_s, u"-"_s, u"About"_s, u"Help"_s, u"Support"_s, u"-"_s, u"Print"_s,
                              u"Print All"_s, u"Save to PDF"_s, u"Save All to PDF"_s, u"Save Report"_s}));
        QCOMPARE(window->printAction->shortcut(), QKeySequence(u"Ctrl+P"_s));
        for (const QPushButton *button : window->recentButtons)
            QVERIFY(button->isHidden());
    }

    void startScreenEndsByItsTimer()
    {
        CZONum window;
        window.useUserFiles = false;
        window.show();
        QVERIFY(window.findChild<QWidget *>(u"startScreen"_s));
        QCOMPARE(window.startTimer->interval(), 2600);
        QSignalSpy finished(&window, &CZONum::startFinished);
        QVERIFY(finished.wait(10000));
        QVERIFY(!window.findChild<QWidget *>(u"startScreen"_s));
    }

    void geometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("reportArea");
        QTest::addColumn<QString>("bottomWidget");
        QTest::addColumn<QPoint>("bottomPos");

        const QSize small(1015, 570), large(1100, 700);
        // x0 = (W - 1024) / 2 + 220, truncated toward zero: 216 at 1015, 258 at 1100.
        QTest::newRow("numerology, smallest")
            << small << int(CZONum::Numer) << QRect(216, 10, 600, 305) << u"namePanel"_s << QPoint(216, 321);
        QTest::newRow("numerology, large")
            << large << int(CZONum::Numer) << QRect(216, 10, 685, 435) << u"planesPanel"_s << QPoint(258, 592);
        QTest::newRow("psycho matrix") << small << int(CZONum::PMatr) << QRect(216, 10, 600, 256) << u"matrixPanel"_s
                                       << QPoint(216, 272);
        QTest::newRow("compatibility") << large << int(CZONum::Comp) << QRect(216, 10, 685, 386) << u"compMatrixPanel"_s
                                       << QPoint(258, 402);
        QTest::newRow("celebrities") << small << int(CZONum::Cel) << QRect(216, 10, 600, 550) << u"namePanel"_s
                                     << QPoint(216, 1321);
        QTest::newRow("pet") << large << int(CZONum::Pet) << QRect(216, 10, 685, 590) << u"petNamePanel"_s
                             << QPoint(258, 605);
        QTest::newRow("chart") << small << int(CZONum::Chart) << QRect(10, 10, 806, 500) << u"calendarPanel"_s
                               << QPoint(216, 1321);
        QTest::newRow("analyzer") << large << int(CZONum::Analize) << QRect(216, 280, 685, 415)
                                  << u"analyzerCalcButton"_s << QPoint(758, 155);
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
        window->resize(size);
        window->switchPage(page);
        QTRY_VERIFY(!slidesRunning(window.w));
        QCOMPARE(window->size(), size);
        QCOMPARE(window->selectorArea->geometry(), QRect(size.width() - 190, 10, 180, size.height() - 160));
        QCOMPARE(window->reportArea->geometry(), reportArea);
        if (QWebEngineView *view = window->viewOfPage(page))
            QCOMPARE(view->geometry(), QRect(QPoint(1, 1), reportArea.size() - QSize(2, 2)));
        QHash<QString, QWidget *> bottoms;
        bottoms.insert(u"namePanel"_s, window->namePanel);
        bottoms.insert(u"planesPanel"_s, window->planesPanel);
        bottoms.insert(u"matrixPanel"_s, window->matrixPanel);
        bottoms.insert(u"compMatrixPanel"_s, window->compMatrixPanel);
        bottoms.insert(u"petNamePanel"_s, window->petNamePanel);
        bottoms.insert(u"calendarPanel"_s, window->calendarPanel);
        bottoms.insert(u"essencePanel"_s, window->essencePanel);
        bottoms.insert(u"analyzerCalcButton"_s, window->analyzerCalcButton);
        QCOMPARE(bottoms.value(bottomWidget)->pos(), bottomPos);
        QCOMPARE(window->nameButton->geometry(), QRect(8, size.height() - 88, 200, 80));
        QCOMPARE(window->menuButton->geometry(), QRect(size.width() - 70, size.height() - 140, 20, 20));
        QCOMPARE(window->todayBox->pos(), QPoint(size.width() - 190, size.height() - 110));
        QCOMPARE(window->forecastDate->geometry(), QRect(30, 70, 135, 28));
        QCOMPARE(window->inputPanel->geometry(), QRect(-size.width(), 0, size.width(), size.height()));
    }

    void resizeMovesPanelsAtOnce()
    {
        Window window;
        window->resize(1100, 700);
        window->switchPage(CZONum::Comp);
        QTRY_VERIFY(!slidesRunning(window.w));
        window->resize(1200, 800);
        QCOMPARE(window->compMatrixPanel->pos(), QPoint(308, 502));
        QCOMPARE(window->reportArea->geometry(), QRect(216, 10, 785, 486));
        QCOMPARE(window->calendarPopout->pos(), QPoint(1200 - 13 - 177, 800 - 107));
    }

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
        QTest::newRow("pet") << int(CZONum::Pet) << u"petView"_s << QStringList{u"pet box"_s, u"Main Features"_s}
                             << 400;
        QTest::newRow("chart") << int(CZONum::Chart) << QString() << QStringList() << 480;
        QTest::newRow("analyzer") << int(CZONum::Analize) << u"analyzerView"_s << QStringList{u"Main Features"_s}
                                  << 560;
        QTest::newRow("forecast") << int(CZONum::Forecast) << u"numerologyView"_s << numerology << 160;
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
        QTest::mouseClick(window->pageButtons[size_t(page)], Qt::LeftButton);
        QCOMPARE(window->currentPage, page);
        QTRY_VERIFY(!slidesRunning(window.w));

        QStringList shownViews;
        for (const QWebEngineView *v : window->webViews())
            if (v->isVisible())
                shownViews << v->objectName();
        QCOMPARE(shownViews, view.isEmpty() ? QStringList() : QStringList{view});
        QCOMPARE(window->chartLabel->isVisible(), page == CZONum::Chart);
        QCOMPARE(window->layoutBox->isVisible(), page == CZONum::Chart);

        QStringList onScreen;
        const QList<QWidget *> left{
            window->mainFeaturesPanel,  window->additionalFeaturesPanel, window->lifeCyclesPanel,  window->bridgesPanel,
            window->compatibilityPanel, window->familyStabilityPanel,    window->compDetailsPanel, window->petBox,
            window->petFeaturesPanel,   window->analyzerFeaturesPanel};
        for (QWidget *panel : left) {
            QVERIFY2(panel->x() == 8 || panel->x() == -300, qPrintable(QString::number(panel->x())));
            if (panel->x() == 8) {
                auto *info = qobject_cast<CInfoWidget *>(panel);
                onScreen << (info ? info->titleLabel->text() : u"pet box"_s);
            }
        }
        QCOMPARE(onScreen, leftShown);
        QCOMPARE(window->selectorHighlight->geometry(), QRect(0, highlightY, 165, 80));
        // The selector is shorter than its buttons; it scrolls to the chosen one.
        const QWidget *viewport = window->selectorArea->viewport();
        const QWidget *button = window->pageButtons[size_t(page)];
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        QVERIFY2(
            shown.top() >= 0 && shown.bottom() < viewport->height(),
            qPrintable(
                u"button at %1..%2 of a %3 pixel view"_s.arg(shown.top()).arg(shown.bottom()).arg(viewport->height())));
    }

    void pageButtonsDoNothingWhileInputIsOpen()
    {
        Window window;
        toggleInput(window.w);
        QVERIFY(window->inputPanelShown);
        QCOMPARE(window->inputPanel->pos(), QPoint(0, 0));
        QCOMPARE(window->nameButton->text(), u"APPLY"_s);
        for (QPushButton *button : window->pageButtons)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->currentPage, int(CZONum::Numer));
        QVERIFY(!slidesRunning(window.w));
        toggleInput(window.w);
        QCOMPARE(window->inputPanel->pos(), QPoint(-window->width(), 0));
        QTest::mouseClick(window->pageButtons[CZONum::Pet], Qt::LeftButton);
        QCOMPARE(window->currentPage, int(CZONum::Pet));
    }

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
        toggleInput(window.w);
        typePerson(window.w, full, shortName, QDate(1990, 11, 29));
        // Every keystroke refreshes the input panel's own grid.
        QCOMPARE(window->personNamePanel->rowLabels.value(1), expectedFull);
        QCOMPARE(window->personNamePanel->rowLabels.value(4), expectedShort);
        QCOMPARE(window->personFeaturesPanel->rowValues.value(0), u"11+11+1=23=5"_s);
        toggleInput(window.w);
        QCOMPARE(window->personEngine->fullNameUpper, expectedFull.toUpper());
        QCOMPARE(window->personEngine->shortNameUpper, expectedShort.toUpper());
        QCOMPARE(window->namePanel->rowLabels.value(4), expectedShort);
        QCOMPARE(window->mainFeaturesPanel->rowValues.value(0), u"11+11+1=23=5"_s);
        QCOMPARE(window->nameButtonCaption, expectedFull + u"\n11/29/1990"_s);
        // The fields keep what was typed.
        QCOMPARE(window->personFullName->text(), full);
    }

    void letterToggles()
    {
        Window window;
        toggleInput(window.w);
        typePerson(window.w, u"Anna Lee"_s, QString(), QDate(1990, 11, 29));
        const QString heart = window->personEngine->heartDesireText;
        QCOMPARE(window->personFullMarks, (LetterMarks{1, 2, 2, 1, 0, 2, 1, 1}));
        CInfoNameWidget *grid = window->personNamePanel;

        // The first A of the full name becomes a consonant, then a vowel again.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 0));
        QCOMPARE(window->personFullMarks.value(0), 2);
        QVERIFY(window->personEngine->heartDesireText != heart);
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 0));
        QCOMPARE(window->personFullMarks.value(0), 1);
        QCOMPARE(window->personEngine->heartDesireText, heart);

        // A space is no letter; the short name has its own marks.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 4));
        QCOMPARE(window->personFullMarks.value(4), 0);
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 1, 5));
        QCOMPARE(window->personShortMarks.value(5), 1);
        QCOMPARE(window->personFullMarks.value(5), 2);

        // Typing drops the toggles.
        QTest::mouseClick(grid, Qt::LeftButton, {}, letterPoint(grid, 0, 0));
        QTest::keyClick(window->personFullName, Qt::Key_End);
        QTest::keyClicks(window->personFullName, u"n"_s);
        QCOMPARE(window->personFullMarks, (LetterMarks{1, 2, 2, 1, 0, 2, 1, 1, 2}));
    }

    void recentPersons()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Window window;
        const auto calculate = [&window](const QString &name, const QDate &birth, const QString &partner) {
            window->personFullName->setText(name);
            window->personBirthDate->setDate(birth);
            window->partnerFullName->setText(partner);
            window->partnerBirthDate->setDate(QDate(1985, 3, 1));
            window->OnCalcNum();
        };
        for (int i = 1; i <= 9; ++i)
            calculate(u"Person %1 Lee"_s.arg(QChar(u'A' + i)), QDate(1980, i, 5), QString());
        QCOMPARE(window->personHistory.size(), 8);
        QCOMPARE(window->personHistory.first().fullName, u"Person J Lee"_s);
        QCOMPARE(window->personHistory.last().fullName, u"Person C Lee"_s); // B was pushed out
        // Month abbreviations are fixed, whatever the locale says.
        QCOMPARE(window->recentButtons[0]->text(), u"Person J Lee\r\nSep 5, 1980"_s);
        QCOMPARE(window->recentButtons[7]->text(), u"Person C Lee\r\nFeb 5, 1980"_s);

        calculate(u"Person F Lee"_s, QDate(1980, 5, 5), QString());
        QCOMPARE(window->personHistory.size(), 8);
        QCOMPARE(window->personHistory.first().fullName, u"Person F Lee"_s);
        QCOMPARE(window->personHistory.at(1).fullName, u"Person J Lee"_s);
        // The same names with a partner are another entry.
        calculate(u"Person F Lee"_s, QDate(1980, 5, 5), u"Sam Stone"_s);
        QCOMPARE(window->personHistory.first().partnerFullName, u"Sam Stone"_s);
        QCOMPARE(window->personHistory.at(1).fullName, u"Person F Lee"_s);
        QCOMPARE(window->recentButtons[0]->text(), u"Person F Lee\r\nMay 5, 1980\r\nSam Stone"_s);

        // A click on a recent button puts that person back, with the letter marks.
        window->personHistory[2].personFullMarks = LetterMarks{2, 1, 2, 2, 1, 2, 0, 1, 0, 2, 1, 1};
        window->OnResData();
        QTest::mouseClick(window->recentButtons[2], Qt::LeftButton);
        QCOMPARE(window->personFullName->text(), u"Person J Lee"_s);
        QCOMPARE(window->personBirthDate->date(), QDate(1980, 9, 5));
        QCOMPARE(window->personFullMarks, window->personHistory.at(2).personFullMarks);

        QTest::mouseClick(window->clearRecentButton, Qt::LeftButton);
        QVERIFY(window->personHistory.isEmpty());
        QVERIFY(window->recentButtons[0]->isHidden());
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
        window->personFullName->setText(u"Anna Lee"_s);
        window->personBirthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        const QList<PersonRecord> recent = window->personHistory;
        QCOMPARE(recent.size(), 1);
        toggleInput(window.w);
        typePerson(window.w, full, shortName, QDate(1990, 11, 29));
        window->partnerFullName->setText(u"Bob Stone"_s);
        MessageSeen seen;
        answerNextMessage(this, seen);
        toggleInput(window.w);
        QCOMPARE(seen.text, u"Error! Incorrect full or short name!"_s);
        QCOMPARE(seen.title, QString());
        QCOMPARE(window->personFullName->text(), QString());
        QCOMPARE(window->personShortName->text(), QString());
        QCOMPARE(window->partnerFullName->text(), QString());
        QCOMPARE(window->personBirthDate->date(), QDate(2000, 1, 1));
        QCOMPARE(window->nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(window->personHistory, recent);
        QVERIFY(!window->chartReady);
        QVERIFY(window->mainFeaturesPanel->rowValues.join(QString()).isEmpty());
    }

    void emptyNameDoesNothing()
    {
        Window window;
        toggleInput(window.w);
        QTest::keyClicks(window->personFullName, u" ,, "_s);
        toggleInput(window.w);
        QCOMPARE(window->nameButton->text(), u"ENTER YOUR NAME"_s);
        QVERIFY(window->personHistory.isEmpty());
        QVERIFY(window->mainFeaturesPanel->rowValues.join(QString()).isEmpty());
    }

    // The person stands; only the compatibility is missing.
    void rejectedPartnerKeepsThePerson()
    {
        Window window;
        window->personFullName->setText(u"Anna Lee"_s);
        window->personBirthDate->setDate(QDate(1990, 11, 29));
        window->partnerFullName->setText(u"1234 5678"_s);
        MessageSeen seen;
        answerNextMessage(this, seen);
        window->OnCalcNum();
        QCOMPARE(seen.text, u"Error! Incorrect full or short name!"_s);
        QCOMPARE(seen.title, QString());
        QCOMPARE(window->personFullName->text(), u"Anna Lee"_s);
        QCOMPARE(window->personHistory.size(), 1);
        QVERIFY(window->chartReady);
        QVERIFY(window->compEngine->reportHtml.isEmpty());
    }

    void petPageRejections_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no letter") << u"?! -"_s << QStringList{u"Error! Incorrect pet name!"_s};
        QTest::newRow("a tab: a blank name") << u"\t"_s << QStringList{u"Error! Incorrect pet name!"_s};
        QTest::newRow("only control and direction marks") << u"\u200F\u0007"_s << QStringList();
    }
    void petPageRejections()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        Window window;
        window->switchPage(CZONum::Pet);
        window->petName->setText(name);
        window->petBirthDate->setDate(QDate(2018, 5, 2));
        MessageLog log;
        window->petCalcButton->click();
        QCOMPARE(log.texts, messages);
        QVERIFY(window->petEngine->reportHtml.isEmpty());
        QCOMPARE(window->petName->text(), name);
    }

    void reportsLoadWithTheirPictures()
    {
        Window window;
        toggleInput(window.w);
        typePerson(window.w, u"Anna Maria Lee"_s, QString(), QDate(1990, 11, 29));
        window->partnerFullName->setText(u"Robert Stone"_s);
        window->partnerBirthDate->setDate(QDate(1987, 3, 25));
        window->petName->setText(u"Rex"_s);
        QSignalSpy numerology(window->numerologyView, &QWebEngineView::loadFinished);
        QSignalSpy celebrities(window->celebView, &QWebEngineView::loadFinished);
        QSignalSpy compatibility(window->compView, &QWebEngineView::loadFinished);
        toggleInput(window.w);
        QCOMPARE(window->nameButton->text(), u"Anna Maria Lee\n11/29/1990"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!numerology.isEmpty() && !celebrities.isEmpty() && !compatibility.isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(window->numerologyView->title(), u"Orlith Numerology Report"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->celebView->title(), u"Orlith Numerology Celebrities Report"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->compView->title(), u"Orlith Numerology 6 Compatibility Report"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->petView->title(), u"Orlith Pet Numerology Report"_s, 10000);
        QVERIFY(!window->familyStabilityPanel->rowValues.join(QString()).isEmpty());
        QVERIFY(!window->petFeaturesPanel->rowValues.join(QString()).isEmpty());

        // The celebrity portraits are local files: each one must have loaded.
        const QString allLoaded =
            u"(function() { const imgs = Array.from(document.images);"
            " return imgs.length > 0 && imgs.every(i => i.complete && i.naturalWidth > 0); })()"_s;
        for (QWebEngineView *view : {window->celebView, window->numerologyView}) {
            QVariant result;
            bool answered = false;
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
        window->forecastDate->setDate(QDate(2013, 1, 15));
        QVERIFY(window->todayBox->rowValues.join(QString()).isEmpty()); // no person yet
        window->personFullName->setText(u"Anna Lee"_s);
        window->personBirthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        // Base 2 + 2 = 4; year 4 + 6 = 1; month 1 + 1 = 2; day 2 + 6 = 8.
        QCOMPARE(window->todayBox->rowValues, (QStringList{u"1 (2013)"_s, u"2 (Jan)"_s, u"8"_s}));
        QCOMPARE(window->calendarPopout->captionLabel->text() + u"<br />"_s, reading(107, 8));
        QCOMPARE(window->calendarPanel->calendar.centre, QDate(2013, 1, 15));
        window->forecastDate->setDate(QDate(2013, 1, 16));
        QCOMPARE(window->todayBox->rowValues.value(2), u"9"_s);
        QCOMPARE(window->calendarPanel->calendar.centre, QDate(2013, 1, 16));
        QTest::mouseClick(window->todayBox, Qt::LeftButton);
        QTRY_VERIFY(window->calendarPopout->width() > 30);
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
        QTest::keyClicks(window->analyzerText, text);
        window->analyzerDate->setDate(QDate(1990, 11, 29));
        MessageSeen seen;
        if (!message.isEmpty())
            answerNextMessage(this, seen);
        QTest::mouseClick(window->analyzerCalcButton, Qt::LeftButton);
        if (!message.isEmpty()) {
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.title, QString());
        }
        QCOMPARE(window->analyzerFeaturesPanel->rowValues.value(0), dateSummary);
    }

    void pet()
    {
        Window window;
        window->switchPage(CZONum::Pet);
        typeText(window->petName, u"Rëx"_s);
        window->petBirthDate->setDate(QDate(2018, 5, 2));
        QSignalSpy loaded(window->petView, &QWebEngineView::loadFinished);
        QTest::mouseClick(window->petCalcButton, Qt::LeftButton);
        QCOMPARE(window->petNamePanel->rowLabels.value(1), u"Rex"_s);
        QCOMPARE(window->petFeaturesPanel->rowValues.value(0), window->petEngine->expressionText);
        QVERIFY(!window->petEngine->reportHtml.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
        window->petName->clear();
        QTest::mouseClick(window->petCalcButton, Qt::LeftButton);
        QVERIFY(window->petEngine->reportHtml.isEmpty());
    }

    void settingsDialogForm()
    {
        CSettingsDlg dialog;
        QCOMPARE(dialog.objectName(), u"CSettingsDlg"_s);
        QCOMPARE(dialog.windowTitle(), u"Settings"_s);
        QCOMPARE(dialog.size(), QSize(400, 251));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        const auto child = [&dialog](const QString &name) { return dialog.findChild<QWidget *>(name); };
        QCOMPARE(child(u"buttonBox"_s)->geometry(), QRect(50, 210, 341, 32));
        QCOMPARE(child(u"checkBoxNameDD"_s)->geometry(), QRect(30, 160, 301, 20));
        QCOMPARE(child(u"label"_s)->geometry(), QRect(20, 20, 241, 16));
        QCOMPARE(qobject_cast<QCheckBox *>(child(u"checkBoxLP2"_s))->text(), u"= DIG(Y +M + D)"_s);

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
        calcOptions().LP3 = 1;
        window->personFullName->setText(u"Maria Teresa Oliveira Santos"_s);
        window->personBirthDate->setDate(QDate(1978, 9, 9));
        window->OnCalcNum();
        const CalcOptions before = calcOptions();
        const QString expression = window->personEngine->expressionText;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<CSettingsDlg *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<CSettingsDlg *>(QApplication::activeModalWidget());
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(box), Qt::LeftButton);
            auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        window->settingsAction->trigger();
        if (ok) {
            QCOMPARE(calcOptions().NameWD, quint8(0));
            QVERIFY(window->personEngine->expressionText != expression);
            QCOMPARE(window->mainFeaturesPanel->rowValues.value(2).section(u' ', 0, 0),
                     window->personEngine->expressionText);
        } else {
            QCOMPARE(calcOptions(), before);
            QCOMPARE(window->personEngine->expressionText, expression);
        }
    }

    void configurationAtStartAndClose()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(folder).removeRecursively();
        ConfigRecord stored;
        stored.options = CalcOptions{0, 1, 1, 0, 1};
        stored.lastUpdateCheck = QDateTime(QDate(2030, 1, 2), QTime(3, 4), Qt::UTC);
        QVERIFY(saveConfig(folder, stored));
        {
            CZONum window;
            window.OnFinishedSU();
            QCOMPARE(calcOptions(), stored.options);
            QCOMPARE(window.lastUpdateCheck, stored.lastUpdateCheck);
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
            window.show();
            window.OnFinishedSU();
            window.personFullName->setText(u"Anna Lee"_s);
            window.personBirthDate->setDate(QDate(1990, 11, 29));
            window.OnCalcNum();
            window.personFullName->setText(u"Sam Stone"_s);
            window.personSex->setCurrentIndex(1);
            window.personBirthDate->setDate(QDate(1980, 1, 5));
            window.personFullMarks[1] = 2; // the A of Sam counted as a consonant
            window.OnCalcNum();
        }
        QVERIFY(QFile::exists(QDir(folder).filePath(u"zonum6.num"_s)));
        QVERIFY(QFile::exists(QDir(folder).filePath(u"zonum6.cfg"_s)));
        CZONum window;
        window.show();
        window.OnFinishedSU();
        QCOMPARE(window.personHistory.size(), 2);
        QCOMPARE(window.personFullName->text(), u"Sam Stone"_s);
        QCOMPARE(window.personSex->currentIndex(), 1);
        QCOMPARE(window.personFullMarks.value(1), 2);
        QCOMPARE(window.nameButtonCaption, u"Sam Stone\n01/05/1980"_s);
        QVERIFY(!window.recentButtons[1]->isHidden());
        QVERIFY(window.recentButtons[2]->isHidden());
        QCOMPARE(window.recentButtons[1]->text(), u"Anna Lee\r\nNov 29, 1990"_s);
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
        QTest::newRow("saved, male, with marks")
            << QByteArray("05.01.1980,Sam Stone,,1,01.01.2000,,,02.02.2019,Rex,01.01.2030,221202212,,,,0")
            << u"Sam Stone"_s << 1 << u"Rex"_s << LetterMarks{2, 2, 1, 2, 0, 2, 2, 1, 2} << QString();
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
        window.useUserFiles = false;
        window.personHistory = {annaLee()};
        window.show();
        window.openPersonFile(path);
        QCOMPARE(window.personFullName->text(), QString());
        MessageSeen seen;
        if (!message.isEmpty())
            answerNextMessage(this, seen);
        window.OnFinishedSU();
        QCOMPARE(seen.text, message);
        if (!message.isEmpty())
            QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(window.personFullName->text(), full);
        QCOMPARE(window.personSex->currentIndex(), sex);
        QCOMPARE(window.petName->text(), pet);
        QCOMPARE(window.personFullMarks, marks);
        QCOMPARE(window.forecastDate->date(), QDate::currentDate());
        if (!full.isEmpty())
            QCOMPARE(window.personEngine->fullNameUpper, full.toUpper());
        // Whatever the file held, the recent persons are still there.
        QCOMPARE(window.personHistory.last(), annaLee());
    }

    void damagedRecentFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("calculate");
        const QByteArray good = "29.11.1990,Anna Lee,Anna Lee,1,,,,,,15.12.2026,,,,,0";
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe,\x01\n\x80", 7) << false << false;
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
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        MessageLog log;
        {
            CZONum window;
            window.show();
            window.OnFinishedSU();
            QVERIFY(window.personHistory.isEmpty());
            QCOMPARE(window.personFullName->text(), QString());
            if (calculate) {
                window.personFullName->setText(u"Sam Stone"_s);
                window.OnCalcNum();
            }
        }
        QCOMPARE(log.texts, QStringList());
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
        answerNextMessage(this, seen);
        window->openPersonFile(u"/nonexistent/folder/person.num"_s);
        QCOMPARE(seen.text, u"Can't open file!"_s);
        QCOMPARE(seen.title, u"Error"_s);
    }

    void chartLayouts()
    {
        Window window;
        window->switchPage(CZONum::Chart);
        QTRY_VERIFY(!slidesRunning(window.w));
        const auto bare = [&window] {
            return window->chartEngine->backgroundImage.convertToFormat(window->chartEngine->chartImage.format());
        };
        QVERIFY(!window->chartEngine->chartImage.isNull());
        QCOMPARE(window->chartEngine->chartImage, bare());

        window->personFullName->setText(u"Anna Lee"_s);
        window->personBirthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        QVERIFY(window->chartReady);
        QVERIFY(window->chartEngine->chartImage != bare());

        // Another layout draws the same person on its own picture.
        window->layoutBox->setCurrentIndex(11);
        QCOMPARE(window->layoutIndex, 11);
        QCOMPARE(window->chartEngine->chartImage.size(), QImage(window->imagesDir + u"numl12.jpg"_s).size());
        QVERIFY(window->chartEngine->chartImage != bare());
        const QPixmap shown = window->chartLabel->pixmap();
        QVERIFY(!shown.isNull());
        const QSize room = window->chartLabel->size();
        const QSize logical = shown.deviceIndependentSize().toSize();
        QVERIFY(logical.width() <= room.width() && logical.height() <= room.height());
        QVERIFY(logical.width() == room.width() || logical.height() == room.height());
        window->slotGChart(12);
        QCOMPARE(window->layoutIndex, 11);

        window->OnResData();
        QCOMPARE(window->chartEngine->chartImage, bare());
        window->layoutBox->setCurrentIndex(3);
        QCOMPARE(window->chartEngine->chartImage, bare());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
