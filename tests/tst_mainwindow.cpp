// The main window's person input: closing the input shows the person's report, a
// rejected name shows the engine's message and clears the form.

#include "app/zonum.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startsEmpty()
    {
        CZONum window;
        QCOMPARE(window.windowTitle(), u"Orlith Numerology 6"_s);
        QCOMPARE(window.minimumSize(), QSize(1015, 570));
        QCOMPARE(window.nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(window.forecastDate->date(), QDate::currentDate());
        QCOMPARE(window.personSex->count(), 2);
        QCOMPARE(window.personBirthDate->displayFormat(), u"MM/dd/yyyy"_s);
        QCOMPARE(window.chaldeanCheck->text(), u"Use Chaldean calculator"_s);
    }

    void closingTheInputShowsTheReport()
    {
        CZONum window;
        window.show();
        QTest::mouseClick(window.nameButton, Qt::LeftButton);
        QVERIFY(window.inputPanel->isVisible());
        QTest::keyClicks(window.personFullName, u"  Anna   Maria, Lee "_s);
        window.personBirthDate->setDate(QDate(1990, 11, 29));
        window.forecastDate->setDate(QDate(2026, 12, 15));

        QSignalSpy loaded(window.numerologyView, &QWebEngineView::loadFinished);
        QTest::mouseClick(window.nameButton, Qt::LeftButton);
        QVERIFY(!window.inputPanel->isVisible());
        QCOMPARE(window.nameButton->text(), u"Anna Maria Lee\n11/29/1990"_s);
        QCOMPARE(window.personEngine->shortNameUpper, u"ANNA LEE"_s);
        QCOMPARE(window.personEngine->lifePathText, u"11+11+1=23=5"_s);
        QVERIFY(window.personEngine->reportHtml.contains(u"align=\"left\" />Life Path Number "_s));
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(window.numerologyView->title(), u"Orlith Numerology Report"_s, 10000);
    }

    void rejectedNameShowsMessageAndClears()
    {
        CZONum window;
        window.show();
        QTest::mouseClick(window.nameButton, Qt::LeftButton);
        window.personFullName->setText(u"1234 5678"_s);
        QString title = u"unset"_s, text;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QTest::mouseClick(window.nameButton, Qt::LeftButton);
        QCOMPARE(text, u"Error! Incorrect full or short name!"_s);
        QCOMPARE(title, QString());
        QCOMPARE(window.personFullName->text(), QString());
        QCOMPARE(window.nameButton->text(), u"ENTER YOUR NAME"_s);
        QVERIFY(window.personEngine->reportHtml.isEmpty());
    }

    void emptyNameDoesNothing()
    {
        CZONum window;
        QTest::mouseClick(window.nameButton, Qt::LeftButton);
        window.personFullName->setText(u" ,, "_s);
        QTest::mouseClick(window.nameButton, Qt::LeftButton);
        QCOMPARE(window.nameButton->text(), u"ENTER YOUR NAME"_s);
        QCOMPARE(window.personEngine->lifePath, -1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
