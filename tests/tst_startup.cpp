// Start-up rules: one running copy per machine, and the licence agreement only while
// the configuration file is missing.

#include "app/core/configfile.h"
#include "app/euladlg.h"
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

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
        env.insert(u"XDG_RUNTIME_DIR"_s, tmp.path());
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

    void fileArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString cwd = QDir::currentPath();
        QTest::newRow("none") << QStringList{u"prog"_s} << QString();
        QTest::newRow("relative path") << QStringList{u"prog"_s, u"anna.num"_s} << cwd + u"/anna.num"_s;
        QTest::newRow("absolute path") << QStringList{u"prog"_s, u"/home/u/anna.num"_s} << u"/home/u/anna.num"_s;
        QTest::newRow("toolkit option values skipped")
            << QStringList{u"prog"_s,   u"-platform"_s, u"offscreen"_s, u"--style"_s,
                           u"fusion"_s, u"-reverse"_s,  u"/a/b.num"_s}
            << u"/a/b.num"_s;
        QTest::newRow("only options") << QStringList{u"prog"_s, u"-platform"_s, u"xcb"_s} << QString();
        QTest::newRow("after --") << QStringList{u"prog"_s, u"--"_s, u"-odd.num"_s} << cwd + u"/-odd.num"_s;
        QTest::newRow("file URL") << QStringList{u"prog"_s, u"file:///home/u/my%20file.num"_s}
                                  << u"/home/u/my file.num"_s;
        QTest::newRow("other URL ignored") << QStringList{u"prog"_s, u"https://example.org/x.num"_s} << QString();
    }
    void fileArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(::fileArgument(arguments), file);
    }

    void pathHandOver()
    {
        QTemporaryDir tmp, runtime;
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QVERIFY(!sendToRunningInstance(u"/nobody/listens.num"_s, 1000));

        CInstanceServer server;
        QVERIFY(server.listen());
        QVERIFY(instanceSocketPath().startsWith(runtime.path()));
        QSignalSpy requested(&server, &CInstanceServer::openFileRequested);
        const QString path = u"/home/u/Zoë, ünïcode.num"_s;
        std::atomic<int> taken = -1;
        std::thread later([&] { taken = sendToRunningInstance(path) ? 1 : 0; });
        QVERIFY(requested.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(taken != -1, 10000); // the answer needs this thread's event loop
        later.join();
        QCOMPARE(int(taken), 1);
        QCOMPARE(requested.first().first().toString(), path);

        // A second server (after a crash) replaces the stale socket.
        CInstanceServer again;
        QVERIFY(again.listen());
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMPDIR");
    }

    void secondStartHandsItsFileOver()
    {
        QTemporaryDir tmp, runtime, work;
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // This test is the running copy: it holds the lock and listens.
        const auto held = acquireSingleInstance();
        QVERIFY(held);
        CInstanceServer server;
        QVERIFY(server.listen());
        QSignalSpy requested(&server, &CInstanceServer::openFileRequested);

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(work.path());
        second.start(program(), {u"-platform"_s, u"offscreen"_s, u"person.num"_s});
        QVERIFY(requested.wait(10000));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(requested.first().first().toString(), QFileInfo(work.path() + u"/person.num"_s).absoluteFilePath());
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMPDIR");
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
