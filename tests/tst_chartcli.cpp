// orlith-cli chart, run as a process: what it writes, what it prints, and how it fails.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "clirun.h"

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Folder given by the build as a string macro; writesChart takes the layout pictures from its
// images subfolder to compare sizes.
const QString binDir = QStringLiteral(ORLITH_BIN_DIR);

// Puts the command name in front of the arguments and passes no input and no output file. The
// environment defaults to this process's own; writesChart passes a trimmed copy.
Run runCli(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    return runTool(QStringList{u"chart"_s} + args, {}, {}, env);
}

// Exactly one JSON object on one line.
QJsonObject onlyObject(const QByteArray &out)
{
    // Trimming drops the final line end, so one line splits into one element. Extra lines give an
    // empty object, and the callers' key checks then fail.
    const QList<QByteArray> lines = out.trimmed().split('\n');
    if (lines.size() != 1)
        return {};
    return QJsonDocument::fromJson(lines.first()).object();
}

// Arguments of an accepted person. There is no --out among them, so the "no output" row can use
// the list as it is and other tests append their own.
const QStringList person{u"--full"_s,  u"Viktor Kovalenko"_s, u"--short"_s,    u"Vik"_s,
                         u"--birth"_s, u"1990-11-29"_s,       u"--forecast"_s, u"2026-01-10"_s};

// stat follows links, and a failed call counts as no device, so a regular file put in the place of
// /dev/full is noticed.
bool isCharDevice(const char *path)
{
    // The struct keyword is needed because the function stat hides the type of the same name.
    struct stat st
    {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

// Qt Test calls the private slots in declared order and runs a slot once for each row of its _data
// partner. The tests share m_dir but write to file names of their own.
class TestChartCli : public QObject
{
    Q_OBJECT

private slots:
    void writesChart_data();
    void writesChart();
    void rejectsBadInput_data();
    void rejectsBadInput();
    void rejectedNameWritesNothing();
    void writeFailures_data();
    void writeFailures();

private:
    QTemporaryDir m_dir;
};

void TestChartCli::writesChart_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("default layout") << QStringList{} << u"first.png"_s << 0 << u"Layout 1"_s << QByteArray("png");
    QTest::newRow("Blank H") << QStringList{u"--layout"_s, u"11"_s} << u"blank-h.png"_s << 11 << u"Blank H"_s
                             << QByteArray("png");
    // The suffix is in capitals here, and the flag is joined to its value by an equals sign.
    QTest::newRow("jpg suffix writes JPEG")
        << QStringList{u"--layout=8"_s} << u"nine.JPG"_s << 8 << u"Layout 9"_s << QByteArray("jpeg");
    QTest::newRow("Chaldean and options")
        << QStringList{u"--layout"_s, u"4"_s, u"--chaldean"_s, u"--options"_s, u"11010"_s} << u"five.png"_s << 4
        << u"Layout 5"_s << QByteArray("png");
}

void TestChartCli::writesChart()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, fileName);
    QFETCH(int, layout);
    QFETCH(QString, layoutName);
    QFETCH(QByteArray, format);
    const QString out = m_dir.filePath(fileName);
    // No platform chosen and no display: the tool must manage on its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    const Run run = runCli(person + extra + QStringList{u"--out"_s, out}, env);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject o = onlyObject(run.out);
    QCOMPARE(o.value(u"valid"_s).toBool(), true);
    // A missing key reads as -1; with the usual default of 0 it would pass for layout 0.
    QCOMPARE(o.value(u"layout"_s).toInt(-1), layout);
    QCOMPARE(o.value(u"layoutName"_s).toString(), layoutName);
    QCOMPARE(o.value(u"out"_s).toString(), out);

    QImageReader reader(out);
    QCOMPARE(reader.format(), format);
    const QImage chart = reader.read();
    QVERIFY(!chart.isNull());
    // Layouts count from 0 and picture files from 1, so layout 11 is compared with numl12.jpg.
    const QImage picture(binDir + u"/images/numl"_s + QString::number(layout + 1) + u".jpg"_s);
    QVERIFY(!picture.isNull());
    QCOMPARE(chart.size(), picture.size());
    QCOMPARE(o.value(u"width"_s).toInt(), chart.width());
    QCOMPARE(o.value(u"height"_s).toInt(), chart.height());
    // The chart is opaque: whatever the picture leaves transparent is white.
    const QImage argb = chart.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        // ARGB32 holds one QRgb per pixel, so the conversion above is what makes this cast valid.
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            QVERIFY(qAlpha(line[x]) == 255);
    }
}

void TestChartCli::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // A relative name, which rejectsBadInput then looks for in the current folder.
    const QString out = u"--out=unused.png"_s;
    // Layouts run from 0 to 11, so 12 is the first number too high.
    QTest::newRow("layout above 11") << person + QStringList{u"--layout"_s, u"12"_s, out} << u"--layout"_s;
    QTest::newRow("negative layout") << person + QStringList{u"--layout=-1"_s, out} << u"--layout"_s;
    QTest::newRow("layout not a number") << person + QStringList{u"--layout"_s, u"two"_s, out} << u"--layout"_s;
    QTest::newRow("no output") << person << u"--out"_s;
    QTest::newRow("no image suffix") << person + QStringList{u"--out"_s, u"chart.txt"_s} << u"no suffix of a format"_s;
    QTest::newRow("no suffix at all") << person + QStringList{u"--out"_s, u"chart"_s} << u"no suffix of a format"_s;
    QTest::newRow("no name") << QStringList{u"--birth"_s, u"1990-11-29"_s, out} << u"--full"_s;
    // The date is well formed, but February has no 30th day.
    QTest::newRow("bad date") << QStringList{u"--full"_s, u"Ann"_s, u"--birth"_s, u"1990-02-30"_s, out}
                              << u"not a date"_s;
    QTest::newRow("no pictures") << person + QStringList{u"--images"_s, u"/nonexistent"_s, out} << u"layout picture"_s;
}

void TestChartCli::rejectsBadInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = runCli(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(!QFile::exists(u"unused.png"_s));
}

// A name of digits is a rejected name, not bad usage: status 1 and an object on standard output.
// The file already standing at --out must survive.
void TestChartCli::rejectedNameWritesNothing()
{
    const QString out = m_dir.filePath(u"kept.png"_s);
    QFile existing(out);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("an earlier chart");
    existing.close();
    const Run run = runCli({u"--full"_s, u"1234"_s, u"--birth"_s, u"1990-11-29"_s, u"--out"_s, out});
    QCOMPARE(run.exitCode, 1);
    const QJsonObject o = onlyObject(run.out);
    // The default is true, so an object without the key fails too.
    QCOMPARE(o.value(u"valid"_s).toBool(true), false);
    QCOMPARE(o.value(u"error"_s).toString(), u"Error! Incorrect full or short name!"_s);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("an earlier chart"));
}

void TestChartCli::writeFailures_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("message");
    // The format comes from the suffix, so the full disk is reached through a link.
    QTest::newRow("full disk") << m_dir.filePath(u"full.png"_s) << u"cannot write"_s;
    QTest::newRow("device without suffix") << u"/dev/full"_s << u"no suffix of a format"_s;
    QTest::newRow("missing folder") << m_dir.filePath(u"no/such/folder/chart.png"_s) << u"cannot write"_s;
    QTest::newRow("a folder") << m_dir.filePath(u"folder.png"_s) << u"cannot write"_s;
}

void TestChartCli::writeFailures()
{
    QFETCH(QString, out);
    QFETCH(QString, message);
    QVERIFY2(isCharDevice("/dev/full"), "this machine's /dev/full is not a device");
    const QString link = m_dir.filePath(u"full.png"_s);
    // The rows share m_dir. QFile::link fails on a name that exists, so the first row makes the
    // link and later rows find it.
    QVERIFY(QFileInfo(link).isSymLink() || QFile::link(u"/dev/full"_s, link));
    QVERIFY(QDir().mkpath(m_dir.filePath(u"folder.png"_s)));

    const Run run = runCli(person + QStringList{u"--layout"_s, u"10"_s, u"--out"_s, out});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    // Written in place: a rename over the link or the device would have replaced them.
    QVERIFY(isCharDevice("/dev/full"));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(m_dir.filePath(u"folder.png"_s)).isDir());
    // The tool must not create the missing folders of the path.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"no"_s)));
    // No temporary file is left beside the targets.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : left)
        QVERIFY2(!name.contains(u".png."_s), qPrintable(name));
}

// The macro supplies main with an application object. The moc file has to be included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestChartCli)
#include "tst_chartcli.moc"
