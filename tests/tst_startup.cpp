// Start-up rules: one running copy per user, and the licence agreement only while the
// configuration file is missing.

#include "app/core/configfile.h"
#include "app/euladlg.h"
#include "app/startup.h"
#include "smalldisk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Checks how the program starts: whether the licence agreement is due, which file the command line
// names, how the single-instance lock behaves, and how a second start passes its file to the
// running copy. Some tests call the start-up functions and classes in this process, others start
// the real program through startProgram or a QProcess of their own. Both kinds are kept apart from
// the user's session by environment variables that point to temporary folders. These must be set
// before a lock, a socket or a child process is created, since that is how two copies come to
// share a place or not.
class TestStartup : public QObject
{
    Q_OBJECT

    QString program() const { return QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-numerology"_s; }

    // The program started with a private temp folder (where the lock lives) and data folder.
    QProcess *startProgram(const QTemporaryDir &tmp, const QTemporaryDir &data)
    {
        // The test object owns the process, so the pointer stays valid after the calling test
        // returns. Callers stop the process themselves, as it would otherwise run until the end of
        // all tests.
        auto *process = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Copies started with the same tmp folder meet at the same lock; a different folder keeps
        // them apart.
        env.insert(u"TMPDIR"_s, tmp.path());
        env.insert(u"XDG_RUNTIME_DIR"_s, tmp.path());
        env.insert(u"XDG_DATA_HOME"_s, data.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // Lets Qt WebEngine start where its sandbox cannot be set up, for example when the tests
        // run as root.
        env.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, u"1"_s);
        process->setProcessEnvironment(env);
        process->start(program(), {});
        return process;
    }

private slots:
    // Test mode makes QStandardPaths return separate test folders. It holds for this process only,
    // so child processes get their folders through the environment.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void agreementOnlyWithoutConfiguration()
    {
        const QString folder = dataFolder();
        QVERIFY(QDir(folder).exists());
        // The result is ignored because the file may well be missing already; only its absence
        // matters.
        QFile::remove(QDir(folder).filePath(configFileName()));
        QVERIFY(needsAgreement());

        // Even an empty or damaged file counts as present.
        QFile file(QDir(folder).filePath(configFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!needsAgreement());

        QVERIFY(saveConfig(folder, ConfigRecord{}));
        QVERIFY(!needsAgreement());
        // Removed again so that the configuration does not outlast the test.
        QFile::remove(QDir(folder).filePath(configFileName()));
    }

    void agreementDialog()
    {
        CEulaDlg dialog;
        // Size, minimum and maximum are equal, so the user cannot resize the dialog and the fixed
        // positions below hold.
        QCOMPARE(dialog.size(), QSize(400, 400));
        QCOMPARE(dialog.minimumSize(), QSize(400, 400));
        QCOMPARE(dialog.maximumSize(), QSize(400, 400));
        QCOMPARE(dialog.acceptButton->text(), u"Accept"_s);
        QCOMPARE(dialog.rejectButton->text(), u"Reject"_s);
        // The two buttons are centred with a gap of 20: they cover 110 to 190 and 210 to 290,
        // which leaves 110 on both sides of the 400 wide dialog. The text ends at 10+350=360, 10
        // above them.
        QCOMPARE(dialog.acceptButton->geometry(), QRect(110, 370, 80, 20));
        QCOMPARE(dialog.rejectButton->geometry(), QRect(210, 370, 80, 20));
        QCOMPARE(dialog.textView->geometry(), QRect(10, 10, 380, 350));
        QVERIFY(dialog.textView->isReadOnly());
        QVERIFY(!dialog.textView->toPlainText().isEmpty());
        // The result stands at refusal before the user has done anything, so a dialog closed
        // without a choice never counts as accepted.
        QCOMPARE(dialog.result, -1);
    }

    // Only the Accept button gives 0. Every other way out in the table leaves -1 and ends the
    // dialog as rejected.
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
        // exec() blocks until the dialog closes, so the action has to be queued first. The timer
        // fires once the dialog's own event loop runs.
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
        // With a configuration file in place the agreement is not due, so the copies started below
        // do not stop at that dialog.
        QVERIFY(QDir().mkpath(data.path() + u"/Orlith/Orlith Numerology"_s));
        QVERIFY(saveConfig(data.path() + u"/Orlith/Orlith Numerology"_s, ConfigRecord{}));

        // The first copy runs (and keeps running) ...
        QProcess *first = startProgram(tmp, data);
        // waitForFinished also returns false for a process that never started, so a failed start
        // has to be caught before the next check.
        QVERIFY(first->waitForStarted());
        // Running into the time limit is the success here. The four seconds also give the first
        // copy time to take the lock before the second one starts.
        QVERIFY2(!first->waitForFinished(4000), "the first copy must keep running");
        // ... the second one ends at once with status 0 and writes nothing.
        QProcess *second = startProgram(tmp, data);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(second->readAllStandardOutput().isEmpty());
        first->kill();
        // Waits until the process is really gone, because its temporary folders are deleted when
        // the test returns.
        first->waitForFinished();
    }

    void fileArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // Relative names are expected back as absolute paths below the current folder.
        const QString cwd = QDir::currentPath();
        QTest::newRow("none") << QStringList{u"prog"_s} << QString();
        QTest::newRow("relative path") << QStringList{u"prog"_s, u"anna.num"_s} << cwd + u"/anna.num"_s;
        QTest::newRow("absolute path") << QStringList{u"prog"_s, u"/home/u/anna.num"_s} << u"/home/u/anna.num"_s;
        // The value after -platform and after --style belongs to the option, while -reverse takes
        // none. So offscreen and fusion are passed over and /a/b.num is the first real file.
        QTest::newRow("toolkit option values skipped")
            << QStringList{u"prog"_s,   u"-platform"_s, u"offscreen"_s, u"--style"_s,
                           u"fusion"_s, u"-reverse"_s,  u"/a/b.num"_s}
            << u"/a/b.num"_s;
        // Here xcb is the value of -platform, so no file is left and the answer is an empty
        // string.
        QTest::newRow("only options") << QStringList{u"prog"_s, u"-platform"_s, u"xcb"_s} << QString();
        // After the double dash a name may begin with a dash and is still taken as a file.
        QTest::newRow("after --") << QStringList{u"prog"_s, u"--"_s, u"-odd.num"_s} << cwd + u"/-odd.num"_s;
        // A file URL becomes a local path, with %20 decoded to a blank.
        QTest::newRow("file URL") << QStringList{u"prog"_s, u"file:///home/u/my%20file.num"_s}
                                  << u"/home/u/my file.num"_s;
        QTest::newRow("other URL ignored") << QStringList{u"prog"_s, u"https://example.org/x.num"_s} << QString();
    }
    void fileArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // The leading colons are needed: inside this class the plain name means the test slot,
        // which hides the function under test.
        QCOMPARE(::fileArgument(arguments), file);
    }

    void pathHandOver()
    {
        QTemporaryDir tmp, runtime;
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // Nothing listens in the new runtime folder yet, so sending has to fail and not report a
        // delivery.
        QVERIFY(!sendToRunningInstance(u"/nobody/listens.num"_s, 1000));

        CInstanceServer server;
        QVERIFY(server.listen());
        // The two variables point to different folders, which shows that the socket follows
        // XDG_RUNTIME_DIR and not TMPDIR.
        QVERIFY(instanceSocketPath().startsWith(runtime.path()));
        QSignalSpy requested(&server, &CInstanceServer::openFileRequested);
        // The blank, the comma and the letters outside ASCII must survive the trip through the
        // socket.
        const QString path = u"/home/u/Zoë, ünïcode.num"_s;
        // Stays at -1 while the answer is pending, then becomes 1 for delivered or 0 for failed.
        // It is atomic because the sending thread writes it while this one polls it.
        std::atomic<int> taken = -1;
        // Sending waits for the server's answer, and the server lives in this thread. Called
        // directly, it would block the event loop that has to give that answer.
        std::thread later([&] { taken = sendToRunningInstance(path) ? 1 : 0; });
        QVERIFY(requested.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(taken != -1, 10000); // the answer needs this thread's event loop
        // The thread refers to path and taken on this stack, so it must end before they do.
        later.join();
        QCOMPARE(int(taken), 1);
        QCOMPARE(requested.first().first().toString(), path);

        // A second server (after a crash) replaces the stale socket.
        CInstanceServer again;
        QVERIFY(again.listen());
        // The folders vanish with this test, and later tests and their child processes must not
        // inherit the paths.
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMPDIR");
    }

    void secondStartHandsItsFileOver()
    {
        QTemporaryDir tmp, runtime, work;
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // This test is the running copy: it holds the lock and listens.
        const CInstanceLock held;
        // The lock must really be held here, or the process started below would become the running
        // copy instead of handing its file over.
        QCOMPARE(held.status(), CInstanceLock::Taken);
        CInstanceServer server;
        QVERIFY(server.listen());
        QSignalSpy requested(&server, &CInstanceServer::openFileRequested);

        QProcess second;
        // Read after the qputenv calls, so the child inherits the same runtime folder and finds
        // this test's lock and socket.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        second.setProcessEnvironment(env);
        // The child gets a working folder different from this process's own. A relative name is
        // right only if the second copy resolves it before sending, as the last comparison checks.
        second.setWorkingDirectory(work.path());
        second.start(program(), {u"-platform"_s, u"offscreen"_s, u"person.num"_s});
        // This wait runs the event loop in which the server receives the path. It has to come
        // before waitForFinished, which blocks this thread without serving the socket.
        QVERIFY(requested.wait(10000));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(requested.first().first().toString(), QFileInfo(work.path() + u"/person.num"_s).absoluteFilePath());
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMPDIR");
    }

    // Whatever stands at the lock's place never keeps the user from starting: a lock
    // left by a copy that was killed is free again, anything that is not the user's own
    // lock file is left alone and the program runs without it.
    void lockNeverLocksOut_data()
    {
        // Taken means this process now holds the lock, Running that another one does, and
        // Unavailable that the place cannot be used as a lock. What the file contains makes no
        // difference: empty and garbage both end as Taken.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing yet") << u"none"_s << int(CInstanceLock::Taken);
        QTest::newRow("an empty file") << u"empty"_s << int(CInstanceLock::Taken);
        QTest::newRow("garbage") << u"garbage"_s << int(CInstanceLock::Taken);
        QTest::newRow("left by a copy killed with kill -9") << u"killed"_s << int(CInstanceLock::Taken);
        QTest::newRow("held by a running copy") << u"held"_s << int(CInstanceLock::Running);
        QTest::newRow("a folder") << u"folder"_s << int(CInstanceLock::Unavailable);
        QTest::newRow("a pipe") << u"pipe"_s << int(CInstanceLock::Unavailable);
        QTest::newRow("a link") << u"link"_s << int(CInstanceLock::Unavailable);
        QTest::newRow("another user's file") << u"foreign"_s << int(CInstanceLock::Unavailable);
    }
    void lockNeverLocksOut()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Asked for only after the variable is set, since the path depends on it.
        const QString lock = lockFilePath();
        QCOMPARE(QFileInfo(lock).absolutePath(), runtime.path());
        const QByteArray native = QFile::encodeName(lock);
        QProcess holder;
        // The foreign file starts as an ordinary empty one and gets its other owner further down.
        if (kind == u"empty" || kind == u"garbage" || kind == u"foreign") {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length is given because the first byte is zero and would otherwise end the array
            // at once. The 24 includes the literal's own closing zero.
            if (kind == u"garbage")
                file.write(QByteArray("\x00\xff 99999 not a lock \n\n\x7f", 24));
        } else if (kind == u"killed" || kind == u"held") {
            // Another process holds the lock the way the program does; killed, it is gone.
            holder.start(u"/bin/sh"_s,
                         {u"-c"_s, u"exec 9>>\"$0\"; flock -n 9 && echo locked && exec sleep 60"_s, lock});
            // The shell opens the lock path, passed as $0, on descriptor 9 and prints only after
            // flock succeeded, so from here on the lock is held. The last exec turns the shell
            // into sleep under the same process id, so killing holder ends the process that keeps
            // the descriptor open.
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));
            // The kernel drops the lock when its holder dies, but the file stays. That is the
            // state the row needs.
            if (kind == u"killed") {
                holder.kill();
                QVERIFY(holder.waitForFinished());
            }
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkpath(lock));
        } else if (kind == u"pipe") {
            // Opening a pipe only for writing can wait for a reader without end, so this row also
            // catches a lock that hangs.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == u"link") {
            // The target does not exist. A lock that followed the link would create it, which is
            // checked at the end.
            QVERIFY(QFile::link(runtime.filePath(u"elsewhere"_s), lock));
        }
        if (kind == u"foreign") {
            // Changing a file's owner needs root, so the row is skipped for ordinary users.
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }
        {
            // The inner block limits the life of this lock, so it is released before the checks on
            // what was left in the folder.
            const CInstanceLock taken;
            QCOMPARE(int(taken.status()), status);
            // Only one holder at a time.
            if (status == CInstanceLock::Taken)
                QCOMPARE(CInstanceLock().status(), CInstanceLock::Running);
        }
        // What was there is still there.
        if (kind == u"folder")
            QVERIFY(QFileInfo(lock).isDir());
        if (kind == u"link")
            QVERIFY(QFileInfo(lock).isSymLink() && !QFileInfo::exists(runtime.filePath(u"elsewhere"_s)));
        if (kind == u"held") {
            holder.kill();
            holder.waitForFinished();
        }
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // The program itself, started as the user would: it runs beside what stands at the
    // lock's place, and beside another user's running copy (another runtime folder).
    void startsDespiteTheLock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder at the lock's place") << u"folder"_s;
        QTest::newRow("left by a copy killed with kill -9") << u"killed"_s;
        QTest::newRow("another user's copy runs") << u"other user"_s;
    }
    void startsDespiteTheLock()
    {
        QFETCH(QString, kind);
        QTemporaryDir tmp, data, otherRuntime;
        QVERIFY(QDir().mkpath(data.path() + u"/Orlith/Orlith Numerology"_s));
        QVERIFY(saveConfig(data.path() + u"/Orlith/Orlith Numerology"_s, ConfigRecord{}));
        // startProgram points the runtime folder to tmp, so this folder stands exactly where the
        // program wants its lock file.
        if (kind == u"folder")
            QVERIFY(QDir().mkpath(tmp.filePath(singleInstanceName() + u".lock"_s)));
        if (kind == u"killed") {
            QProcess *first = startProgram(tmp, data);
            QVERIFY2(!first->waitForFinished(4000), "the first copy must keep running");
            first->kill();
            QVERIFY(first->waitForFinished());
            // Confirms that the killed copy left its lock file behind; without it the row would
            // only repeat a first start.
            QVERIFY(QFile::exists(tmp.filePath(singleInstanceName() + u".lock"_s)));
        }
        QProcess *other = nullptr;
        if (kind == u"other user") {
            // Both copies share the data folder and differ only in the runtime folder, so it is
            // the latter that must keep their locks apart.
            other = startProgram(otherRuntime, data);
            QVERIFY2(!other->waitForFinished(4000), "the other user's copy must keep running");
        }
        QProcess *started = startProgram(tmp, data);
        // An early end fails the test, with the program's error output as the message.
        QVERIFY2(!started->waitForFinished(4000), started->readAllStandardError().constData());
        started->kill();
        started->waitForFinished();
        if (other) {
            other->kill();
            other->waitForFinished();
        }
    }

    // A full disk is no reason not to start: the OpenGL driver maps the index of its
    // shader cache (in the cache folder) into memory, and on a disk without room its
    // first drawing once ended the program with SIGBUS before the window showed. The
    // program runs on a display of its own, as drawing on the offscreen platform never
    // reaches the driver.
    void startsWithAFullCacheDisk()
    {
        const QString xvfb = QStandardPaths::findExecutable(u"xvfb-run"_s);
        const QString timeout = QStandardPaths::findExecutable(u"timeout"_s);
        if (xvfb.isEmpty() || timeout.isEmpty())
            QSKIP("needs xvfb-run and timeout to draw on a display of its own");
        // Mounting may not be possible on this machine; the row is then skipped with the reason
        // the helper gives.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        QTemporaryDir runtime, data;
        QVERIFY(QDir().mkpath(data.path() + u"/Orlith/Orlith Numerology"_s));
        QVERIFY(saveConfig(data.path() + u"/Orlith/Orlith Numerology"_s, ConfigRecord{}));
        // Filled before the program starts, so that the shader cache finds no room from its first
        // write on.
        QVERIFY(disk.fill());

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Either variable, if set in the tester's session, would switch the cache off or move it
        // away from the full disk, and the test would pass without trying anything.
        env.remove(u"MESA_SHADER_CACHE_DISABLE"_s);
        env.remove(u"MESA_SHADER_CACHE_DIR"_s);
        env.insert(u"XDG_CACHE_HOME"_s, disk.path());
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        env.insert(u"XDG_DATA_HOME"_s, data.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, u"1"_s);
        process.setProcessEnvironment(env);
        // Still running when stopped after 20 s is status 124; a crash is the program's own.
        process.start(timeout, {u"20"_s, xvfb, u"-a"_s, u"-s"_s, u"-screen 0 1280x800x24"_s, program()});
        // The limit lies far above the 20 seconds after which timeout stops the program, which
        // leaves room for starting and closing the display.
        QVERIFY(process.waitForFinished(90000));
        QVERIFY2(process.exitCode() == 124,
                 qPrintable(u"status %1: %2"_s.arg(process.exitCode())
                                .arg(QString::fromLocal8Bit(process.readAllStandardError()))));
    }
};

// The dialog tests create widgets in this process, so a full QApplication is needed.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
