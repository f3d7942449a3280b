// Start-up rules: one running copy per machine, and the licence agreement only while
// the configuration file is missing.

#include "app/euladlg.h"
#include "app/startup.h"
#include "engine/configfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT

    QString program() const { return QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-numerology"_s; }

    // The program started with a private temp folder (where the lock lives) and data folder.
    QProcess *startProgram(const QTemporaryDir &tmp, const QTemporaryDir &data)
    {
        auto *process = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TMPDIR"_s, tmp.path());
        env.insert(u"XDG_DATA_HOME"_s, data.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, u"1"_s);
        process->setProcessEnvironment(env);
        process->start(program(), {});
        return process;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void agreementOnlyWithoutConfiguration()
    {
        const QString folder = dataFolder();
        QVERIFY(QDir(folder).exists());
        QFile::remove(QDir(folder).filePath(configFileName()));
        QVERIFY(needsAgreement());

        // Even an empty or damaged file counts as present.
        QFile file(QDir(folder).filePath(configFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!needsAgreement());

        QVERIFY(saveConfig(folder, ConfigRecord{}));
        QVERIFY(!needsAgreement());
        QFile::remove(QDir(folder).filePath(configFileName()));
    }

    void agreementDialog()
    {
        CEulaDlg dialog;
        QCOMPARE(dialog.size(), QSize(400, 400));
        QCOMPARE(dialog.minimumSize(), QSize(400, 400));
        QCOMPARE(dialog.maximumSize(), QSize(400, 400));
        QCOMPARE(dialog.acceptButton->text(), u"Accept"_s);
        QCOMPARE(dialog.rejectButton->text(), u"Reject"_s);
        QCOMPARE(dialog.acceptButton->geometry(), QRect(110, 370, 80, 20));
        QCOMPARE(dialog.rejectButton->geometry(), QRect(210, 370, 80, 20));
        QCOMPARE(dialog.textView->geometry(), QRect(10, 10, 380, 350));
        QVERIFY(dialog.textView->isReadOnly());
        QVERIFY(!dialog.textView->toPlainText().isEmpty());
        QCOMPARE(dialog.result, -1);
    }

    void agreementOutcomes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("outcome");
        QTest::newRow("accept") << u"accept"_s << 0 << int(QDialog::Accepted);
        QTest::newRow("reject") << u"reject"_s << -1 << int(QDialog::Rejected);
        QTest::newRow("escape") << u"escape"_s << -1 << int(QDialog::Rejected);
        QTest::newRow("close box") << u"close"_s << -1 << int(QDialog::Rejected);
    }
    void agreementOutcomes()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        QFETCH(int, outcome);
        CEulaDlg dialog;
        QTimer::singleShot(0, &dialog, [&] {
            if (action == u"accept"_s)
                QTest::mouseClick(dialog.acceptButton, Qt::LeftButton);
            else if (action == u"reject"_s)
                QTest::mouseClick(dialog.rejectButton, Qt::LeftButton);
            else if (action == u"escape"_s)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(dialog.exec(), outcome);
        QCOMPARE(dialog.result, result);
    }

    void secondInstanceExitsSilently()
    {
        QTemporaryDir tmp, data;
        QVERIFY(QDir().mkpath(data.path() + u"/Orlith/Orlith Numerology"_s));
        QVERIFY(saveConfig(data.path() + u"/Orlith/Orlith Numerology"_s, ConfigRecord{}));

        // The first copy runs (and keeps running) ...
        QProcess *first = startProgram(tmp, data);
        QVERIFY(first->waitForStarted());
        QVERIFY2(!first->waitForFinished(4000), "the first copy must keep running");
        // ... the second one ends at once with status 0 and writes nothing.
        QProcess *second = startProgram(tmp, data);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(second->readAllStandardOutput().isEmpty());
        first->kill();
        first->waitForFinished();
    }

    void lockOfACrashedCopyIsTakenOver()
    {
        QTemporaryDir tmp;
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        {
            const auto held = acquireSingleInstance();
            QVERIFY(held);
            QVERIFY(QFile::exists(tmp.path() + u"/TSKR_NUM_start_once_v6.lock"_s));
        }
        // A lock file naming a process that no longer runs.
        QProcess gone;
        gone.start(u"true"_s, {});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile lock(tmp.path() + u"/TSKR_NUM_start_once_v6.lock"_s);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\norlith-numerology\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        const auto taken = acquireSingleInstance();
        QVERIFY(taken);
        QVERIFY(taken->isLocked());
        qunsetenv("TMPDIR");
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
