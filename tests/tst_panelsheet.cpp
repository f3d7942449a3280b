// panel-sheet as its user runs it: a sheet for a person (at two pixel densities), a
// couple, and clear refusals of bad input with the tool's exit statuses.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// ORLITH_BIN_DIR has to be a string literal macro from the build: it is joined to the rest at
// compile time, so the tests run the binary in that folder and do not search PATH.
const QString tool = QStringLiteral(ORLITH_BIN_DIR "/panel-sheet");

struct Run
{
    // Stays -1 if the tool does not start, crashes or runs past the time limit. No row expects -1,
    // so each of these fails the test.
    int status = -1;
    QString output;
};

Run runTool(const QStringList &args)
{
    QProcess proc;
    // Both streams land in one buffer, so a message is found whether the tool writes it to stdout
    // or stderr.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(tool, args);
    Run run;
    // exitCode() means something only after a normal exit, hence the second check. The wait is at
    // most 60 seconds.
    if (proc.waitForFinished(60000) && proc.exitStatus() == QProcess::NormalExit)
        run.status = proc.exitCode();
    run.output = QString::fromLocal8Bit(proc.readAll());
    return run;
}

const QColor window(0x1e, 0x19, 0x17);

} // namespace

class TestPanelSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheet_data();
    void sheet();
    void refusals_data();
    void refusals();

private:
    // Shared by all rows of both tests and deleted with the test object, so file names must not
    // clash between rows.
    QTemporaryDir dir;
};

void TestPanelSheet::sheet_data()
{
    QTest::addColumn<QStringList>("person");
    QTest::addColumn<bool>("couple");
    const QStringList fixed = {u"--forecast"_s, u"2026-12-15"_s};
    QTest::newRow("short name") << QStringList{u"--full"_s, u"Jo Kim"_s, u"--birth"_s, u"1975-11-29"_s} + fixed
                                << false;
    // + binds tighter than <<, so the two lists are joined first and the row still gets exactly
    // two values, the arguments and the couple flag.
    QTest::newRow("three words with K and V")
        << QStringList{u"--full"_s, u"Anna Viktoria Kovac"_s, u"--birth"_s, u"1990-11-29"_s, u"--options"_s, u"11010"_s}
               + fixed
        << false;
    QTest::newRow("master life path, Chaldean")
        << QStringList{u"--full"_s, u"Lee Ann Wu"_s, u"--birth"_s, u"1979-03-29"_s, u"--chaldean"_s} + fixed << false;
    QTest::newRow("couple") << QStringList{u"--full"_s,          u"Anna Viktoria Kovac"_s, u"--birth"_s,
                                           u"1990-11-29"_s,      u"--partner-full"_s,      u"Mark Lee"_s,
                                           u"--partner-birth"_s, u"1988-03-02"_s}
                                   + fixed
                            << true;
}

void TestPanelSheet::sheet()
{
    QFETCH(QStringList, person);
    QFETCH(bool, couple);
    QVERIFY(dir.isValid());
    // The row's tag becomes the file name, so tags must be unique and must not contain a slash.
    const QString plain = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".png"_s);
    const QString sharp = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u"@2x.png"_s);
    Run run = runTool(QStringList{u"--out"_s, plain} + person);
    QVERIFY2(run.status == 0, qPrintable(run.output));
    run = runTool(QStringList{u"--out"_s, sharp, u"--scale"_s, u"2"_s} + person);
    QVERIFY2(run.status == 0, qPrintable(run.output));

    const QImage image(plain);
    const QImage dense(sharp);
    QVERIFY(!image.isNull() && !dense.isNull());
    // Every panel is on it: the name, planes, essence and calendar column beside the
    // list panels (848 wide), the compatibility square and panels for a couple.
    QCOMPARE(image.width(), couple ? 1464 : 848);
    QVERIFY2(image.height() > 1100, qPrintable(QString::number(image.height())));
    // QImage::size() counts real pixels, so at --scale 2 a sheet 848 wide must come out 1696 wide.
    QCOMPARE(dense.size(), image.size() * 2);
    QCOMPARE(image.pixelColor(0, 0), window);
    QCOMPARE(dense.pixelColor(1, 1), window);
    // The psychomatrix square: its digits are written in the cell colour.
    int green = 0;
    // Looks at every second pixel both ways, a quarter of the sheet. Only the exact colour counts,
    // so blended edges of the digits add nothing.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            green += image.pixelColor(x, y) == QColor(156, 182, 45);
    QVERIFY2(green > 20, qPrintable(QString::number(green)));
}

void TestPanelSheet::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QStringList person = {u"--full"_s, u"Jo Kim"_s, u"--birth"_s, u"1975-11-29"_s};
    // A placeholder that refusals() swaps for a path in the temporary folder.
    const QStringList out = {u"--out"_s, u"unused.png"_s};
    QTest::newRow("no --out") << person << 2 << u"missing --out"_s;
    QTest::newRow("no name") << out + QStringList{u"--birth"_s, u"1975-11-29"_s} << 2 << u"missing --full"_s;
    QTest::newRow("bad date") << out + QStringList{u"--full"_s, u"Jo Kim"_s, u"--birth"_s, u"1975-13-29"_s} << 2
                              << u"is not a date"_s;
    QTest::newRow("dotted date") << out + QStringList{u"--full"_s, u"Jo Kim"_s, u"--birth"_s, u"1990.11.29"_s} << 2
                                 << u"--birth: '1990.11.29' is not a date"_s;
    // The flag after --full must not be taken as the name, or the tool would go on with
    // "--chaldean" as a person.
    QTest::newRow("a forgotten name") << out + QStringList{u"--birth"_s, u"1975-11-29"_s, u"--full"_s, u"--chaldean"_s}
                                      << 2 << u"--full needs a value"_s;
    QTest::newRow("bad marks") << out + person + QStringList{u"--marks-full"_s, u"0139"_s} << 2 << u"0/1/2"_s;
    QTest::newRow("bad options") << out + person + QStringList{u"--options"_s, u"11"_s} << 2 << u"five 0/1"_s;
    QTest::newRow("unknown flag") << out + person + QStringList{u"--colour"_s} << 2 << u"colour"_s;
    QTest::newRow("scale too large") << out + person + QStringList{u"--scale"_s, u"9"_s} << 2 << u"--scale"_s;
    QTest::newRow("partner without birth")
        << out + person + QStringList{u"--partner-full"_s, u"Mark Lee"_s} << 2 << u"missing --partner-birth"_s;
    QTest::newRow("both sexes") << out + person + QStringList{u"--female"_s, u"--male"_s} << 2 << u"exclude"_s;
    // Status 1 from here on: the arguments are well formed, but the name or the output file cannot
    // be used. The rows above expect 2 for a faulty command line.
    QTest::newRow("name without letters") << out + QStringList{u"--full"_s, u"1234"_s, u"--birth"_s, u"1975-11-29"_s}
                                          << 1 << u"Error! Incorrect full or short name!"_s;
    // /dev/full opens normally and fails on writing, so this covers an error after the open; the
    // next row's path cannot be opened at all.
    QTest::newRow("full disk") << QStringList{u"--out"_s, u"/dev/full"_s} + person << 1 << u"cannot write /dev/full"_s;
    QTest::newRow("missing folder") << QStringList{u"--out"_s, u"/nonexistent/dir/s.png"_s} + person << 1
                                    << u"cannot write"_s;
}

void TestPanelSheet::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QVERIFY(dir.isValid());
    // Stopping one short of the end keeps args.at(i + 1) in range, also for an empty list. Rows
    // with another --out path, or none, pass through unchanged.
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == u"--out" && args.at(i + 1) == u"unused.png")
            args[i + 1] = dir.filePath(u"unused.png"_s);
    }
    const Run run = runTool(args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
    // A refused run must not leave even an empty or partial image behind.
    QVERIFY(!QFile::exists(dir.filePath(u"unused.png"_s)));
}

QTEST_GUILESS_MAIN(TestPanelSheet)
#include "tst_panelsheet.moc"
