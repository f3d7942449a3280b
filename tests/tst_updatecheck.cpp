// The update rule, the check against a local update service, and the web addresses
// taken from settings.

#include "documents/updatecheck.h"
#include "documents/weblinks.h"
#include "localservice.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void productVersion()
    {
        QCOMPARE(productVersionCode(), 0x060311);
        QCOMPARE(versionText(productVersionCode()), u"6.3.17"_s);
    }

    void versionRule_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("newer");
        QTest::newRow("same version") << QByteArray("60311") << 0;
        QTest::newRow("same version, leading zero") << QByteArray("060311") << 0;
        QTest::newRow("next build") << QByteArray("060312") << 0x060312;
        QTest::newRow("next major, more fields") << QByteArray("070000,whatever,else") << 0x070000;
        QTest::newRow("line break after the number") << QByteArray("060400\r\n") << 0x060400;
        QTest::newRow("a dot fails the conversion") << QByteArray("6.4") << 0;
        QTest::newRow("7 is older") << QByteArray("7") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("not hexadecimal") << QByteArray("latest") << 0;
        QTest::newRow("empty first field") << QByteArray(",070000") << 0;
        QTest::newRow("beyond 32 bits") << QByteArray("1FFFFFFFF") << 0;
    }
    void versionRule()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, newer);
        QCOMPARE(newerVersionIn(answer), newer);
    }

    void checkDue_data()
    {
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<bool>("due");
        const QDateTime now(QDate(2026, 12, 15), QTime(12, 0));
        QTest::newRow("never checked") << QDateTime() << true;
        QTest::newRow("first start") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << true;
        QTest::newRow("exactly 7 days") << now.addDays(-7) << false;
        QTest::newRow("7 days and a second") << now.addDays(-7).addSecs(-1) << true;
        QTest::newRow("yesterday") << now.addDays(-1) << false;
    }
    void checkDue()
    {
        QFETCH(QDateTime, last);
        QFETCH(bool, due);
        QCOMPARE(updateCheckDue(last, QDateTime(QDate(2026, 12, 15), QTime(12, 0))), due);
    }

    void askTheService_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QByteArray>("declaredLength");
        QTest::newRow("newer version") << QByteArray("200 OK") << QByteArray("060312,notes") << u"6.3.18"_s
                                       << QByteArray();
        QTest::newRow("same version") << QByteArray("200 OK") << QByteArray("60311") << QString() << QByteArray();
        QTest::newRow("unparsable") << QByteArray("200 OK") << QByteArray("6.4") << QString() << QByteArray();
        QTest::newRow("empty answer") << QByteArray("200 OK") << QByteArray() << QString() << QByteArray();
        QTest::newRow("server error") << QByteArray("500 Internal Server Error") << QByteArray("070000") << QString()
                                      << QByteArray();
        QTest::newRow("an HTML page") << QByteArray("200 OK") << QByteArray("<html><body>070000</body></html>")
                                      << QString() << QByteArray();
        QTest::newRow("binary") << QByteArray("200 OK") << QByteArray("\x07\x00\x00,\xff\xfe", 6) << QString()
                                << QByteArray();
        QTest::newRow("far too long") << QByteArray("200 OK")
                                      << QByteArray("070000," + QByteArray(8 * 1024 * 1024, 'x')) << QString()
                                      << QByteArray();
        // Without stopping the download this would wait for the transfer timeout.
        QTest::newRow("announced as a gigabyte")
            << QByteArray("200 OK") << QByteArray("070000,") << QString() << QByteArray("1073741824");
    }
    void askTheService()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, offered);
        QFETCH(QByteArray, declaredLength);
        LocalService service;
        service.status = status;
        service.body = body;
        service.declaredLength = declaredLength;
        QVERIFY(service.listen(QHostAddress::LocalHost));

        QSettings settings(m_dir.filePath(u"links.ini"_s), QSettings::IniFormat);
        settings.setValue(u"links/updateServer"_s, u"http://127.0.0.1:%1"_s.arg(service.serverPort()));
        const WebLinks links = WebLinks::fromSettings(settings);

        CUpdateChecker checker;
        QSignalSpy finished(&checker, &CUpdateChecker::checkFinished);
        QSignalSpy newer(&checker, &CUpdateChecker::newerVersionAvailable);
        checker.checkForUpdates(links.updateService());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), !offered.isEmpty());
        QCOMPARE(newer.size(), offered.isEmpty() ? 0 : 1);
        if (!offered.isEmpty())
            QCOMPARE(newer.first().first().toString(), offered);

        const QByteArray request = service.request.toLower();
        QVERIFY2(request.startsWith("get /zonumupd.php http/1.1\r\n"), service.request.constData());
        QVERIFY(request.contains("\r\nuser-agent: check for updates\r\n"));
        QVERIFY(request.contains("\r\ncontent-type: application/x-www-form-urlencoded\r\n"));
    }

    // A service that sends without end while the program is busy elsewhere (the window
    // calculating as the check runs): the download pauses at the limit and is stopped,
    // instead of piling up what arrives meanwhile.
    void endlessAnswerWhileBusy()
    {
        EndlessService service;
        QVERIFY(service.port());
        CUpdateChecker checker;
        QSignalSpy finished(&checker, &CUpdateChecker::checkFinished);
        checker.checkForUpdates(QUrl(u"http://127.0.0.1:%1/zonumupd.php"_s.arg(service.port())));
        QThread::msleep(1500);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(service.hungUp(), 10000);
        qInfo("%lld KiB sent before the check hung up", service.sent() / 1024);
        QVERIFY2(service.sent() < 16 * 1024 * 1024, qPrintable(QString::number(service.sent())));
    }

    void unreachableServiceIsSilent()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        CUpdateChecker checker;
        QSignalSpy finished(&checker, &CUpdateChecker::checkFinished);
        QSignalSpy newer(&checker, &CUpdateChecker::newerVersionAvailable);
        checker.checkForUpdates(QUrl(u"http://127.0.0.1:%1/zonumupd.php"_s.arg(port)));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(newer.size(), 0);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("mail");
        const QString defaultHelp = u"https://orlith.example/products/hobby/12-numerology/numerology6-help.html"_s;
        const QString defaultMail =
            u"mailto:support@orlith.example?Subject=Support%20request%20for%20Orlith%20Numerology%20for%20Win"_s;
        QTest::newRow("defaults") << QString() << QString() << defaultHelp << defaultMail;
        QTest::newRow("own site and address")
            << u"http://numbers.test:8080/ignored/path?q=1"_s << u"help@numbers.test"_s
            << u"http://numbers.test:8080/products/hobby/12-numerology/numerology6-help.html"_s
            << u"mailto:help@numbers.test?Subject=Support%20request%20for%20Orlith%20Numerology%20for%20Win"_s;
        QTest::newRow("other schemes and extra mail fields refused")
            << u"file:///etc/passwd"_s << u"a@b.test?bcc=someone@else.test"_s << defaultHelp << defaultMail;
        QTest::newRow("user name in the site refused")
            << u"https://user:secret@evil.test"_s << u"not an address"_s << defaultHelp << defaultMail;
    }
    void addresses()
    {
        QFETCH(QString, site);
        QFETCH(QString, support);
        QFETCH(QString, help);
        QFETCH(QString, mail);
        QSettings settings(m_dir.filePath(u"addresses.ini"_s), QSettings::IniFormat);
        settings.clear();
        if (!site.isEmpty())
            settings.setValue(u"links/site"_s, site);
        if (!support.isEmpty())
            settings.setValue(u"links/support"_s, support);
        const WebLinks links = WebLinks::fromSettings(settings);
        QCOMPARE(links.helpPage().toString(), help);
        QCOMPARE(links.supportMail().toString(QUrl::FullyEncoded), mail);
        QCOMPARE(links.homePage().path(), u"/"_s);
        QCOMPARE(links.productPage().path(), u"/products/hobby/12-numerology.html"_s);
        QCOMPARE(links.homePage().host(), links.helpPage().host());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
