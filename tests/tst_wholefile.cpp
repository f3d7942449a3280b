// The one writer and reader of whole files under everything that writes or reads one:
// a disk that is full or fills up part-way, links, devices, pipes, folders, missing
// folders, huge files and names that are not UTF-8.

#include "reports/wholefile.h"
#include "smalldisk.h"
#include "specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace specialfiles;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry of a folder but the small disk's filler: temporaries must not stay.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
    names.removeAll(u".filler"_s);
    return names;
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The old file survives byte for byte and the reason is the system's, not "Unknown
    // error", whether nothing fits or the disk fills up after the first pages.
    void fullDisk_data()
    {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("size");
        QTest::newRow("full, a small file") << qint64(0) << qint64(300);
        QTest::newRow("full, a large file") << qint64(0) << qint64(200 * 1024);
        QTest::newRow("fills up part-way") << qint64(8192) << qint64(40 * 1024);
    }
    void fullDisk()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, size);
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        const QByteArray old = "the earlier content\n";
        QVERIFY(disk.put(u"target.dat"_s, old));
        QVERIFY(disk.fill(left));

        QString error;
        QVERIFY(!writeWholeFile(disk.filePath(u"target.dat"_s), QByteArray(size, 'n'), &error));
        QCOMPARE(error, u"cannot write %1: No space left on device"_s.arg(disk.filePath(u"target.dat"_s)));
        QCOMPARE(readBytes(disk.filePath(u"target.dat"_s)), old);
        QCOMPARE(entries(disk.path()), QStringList{u"target.dat"_s});
        // A new file is not left behind empty either.
        QVERIFY(!writeWholeFile(disk.filePath(u"new.dat"_s), QByteArray(size, 'n'), &error));
        QCOMPARE(entries(disk.path()), QStringList{u"target.dat"_s});
    }

    void refusedTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a device") << u"/dev/full"_s << u"it is not a regular file"_s;
        QTest::newRow("a link to a device") << u"link-to-device"_s << u"it is not a regular file"_s;
        QTest::newRow("a pipe") << u"pipe"_s << u"it is not a regular file"_s;
        QTest::newRow("a folder") << u"folder"_s << u"it is a folder"_s;
        QTest::newRow("a missing folder") << u"no/such/folder/file.dat"_s << u"does not exist"_s;
        QTest::newRow("a file where a folder should be") << u"plain/file.dat"_s << u"Not a directory"_s;
    }
    void refusedTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        if (!QFileInfo(path(u"link-to-device"_s)).isSymLink())
            QVERIFY(QFile::link(u"/dev/full"_s, path(u"link-to-device"_s)));
        if (!isFifo(path(u"pipe"_s)))
            QVERIFY(makeFifo(path(u"pipe"_s)));
        QVERIFY(QDir().mkpath(path(u"folder"_s)));
        writeBytes(path(u"plain"_s), "plain");
        const QStringList before = entries(m_dir.path());

        const QString file = target.startsWith(u'/') ? target : path(target);
        QString error;
        bool written = true;
        QVERIFY(returnsWithin(
            5000, [&] { written = writeWholeFile(file, "data", &error); }, path(u"pipe"_s)));
        QVERIFY(!written);
        QVERIFY2(error.startsWith(u"cannot write "_s + file + u": "_s), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Nothing was replaced or made: the device is a device, the link a link.
        QVERIFY(isCharDevice("/dev/full"));
        QCOMPARE(QFileInfo(path(u"link-to-device"_s)).symLinkTarget(), u"/dev/full"_s);
        QVERIFY(isFifo(path(u"pipe"_s)));
        QVERIFY(QFileInfo(path(u"folder"_s)).isDir());
        QCOMPARE(entries(m_dir.path()), before);
    }

    // A link to a regular file: the file it points to is replaced, the link stays, and
    // the file keeps its permissions.
    void linksAreFollowed()
    {
        QVERIFY(QDir().mkpath(path(u"real"_s)));
        const QString real = path(u"real/person.num"_s);
        writeBytes(real, "old");
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(u"real/person.num"_s, path(u"relative-link.num"_s)));
        QVERIFY(QFile::link(path(u"relative-link.num"_s), path(u"chained-link.num"_s)));

        QString error;
        QVERIFY2(writeWholeFile(path(u"chained-link.num"_s), "new", &error), qPrintable(error));
        QCOMPARE(readBytes(real), QByteArray("new"));
        QVERIFY(QFileInfo(path(u"relative-link.num"_s)).isSymLink());
        QVERIFY(QFileInfo(path(u"chained-link.num"_s)).isSymLink());
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0640u);
        QCOMPARE(entries(path(u"real"_s)), QStringList{u"person.num"_s});
    }

    void readingSpecialFiles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe nobody writes to")
            << u"pipe"_s << int(WholeFile::Unreadable) << u"it is not a regular file"_s;
        QTest::newRow("a link to a pipe")
            << u"link-to-pipe"_s << int(WholeFile::Unreadable) << u"it is not a regular file"_s;
        QTest::newRow("an endless device")
            << u"/dev/zero"_s << int(WholeFile::Unreadable) << u"it is not a regular file"_s;
        QTest::newRow("a link to an endless device")
            << u"link-to-zero"_s << int(WholeFile::Unreadable) << u"it is not a regular file"_s;
        QTest::newRow("a folder") << u"folder"_s << int(WholeFile::Unreadable) << u"it is a folder"_s;
        QTest::newRow("missing") << u"missing"_s << int(WholeFile::Unreadable) << u"No such file or directory"_s;
        QTest::newRow("larger than the limit")
            << u"sparse"_s << int(WholeFile::TooLarge) << u"it is larger than 1 MiB"_s;
        QTest::newRow("exactly the limit") << u"limit"_s << int(WholeFile::Read) << QString();
    }
    void readingSpecialFiles()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(QString, reason);
        constexpr qint64 limit = 1024 * 1024;
        if (!isFifo(path(u"pipe"_s)))
            QVERIFY(makeFifo(path(u"pipe"_s)));
        if (!QFileInfo(path(u"link-to-pipe"_s)).isSymLink())
            QVERIFY(QFile::link(path(u"pipe"_s), path(u"link-to-pipe"_s)));
        if (!QFileInfo(path(u"link-to-zero"_s)).isSymLink())
            QVERIFY(QFile::link(u"/dev/zero"_s, path(u"link-to-zero"_s)));
        QVERIFY(QDir().mkpath(path(u"folder"_s)));
        QVERIFY(makeSparseFile(path(u"sparse"_s), qint64(1) << 30));
        writeBytes(path(u"limit"_s), QByteArray(limit, 'x'));

        const QString file = source.startsWith(u'/') ? source : path(source);
        WholeFile read;
        QVERIFY(returnsWithin(
            5000, [&] { read = readWholeFile(file, limit); }, path(u"pipe"_s)));
        QCOMPARE(int(read.status), status);
        if (status == WholeFile::Read) {
            QCOMPARE(read.bytes.size(), limit);
            QVERIFY(read.error.isEmpty());
            return;
        }
        QVERIFY(read.bytes.isEmpty());
        QVERIFY2(read.error.startsWith(u"cannot read "_s + file + u": "_s), qPrintable(read.error));
        QVERIFY2(read.error.endsWith(reason), qPrintable(read.error));
        // The streaming readers' open follows the same rules, without the size limit.
        QString error;
        int fd = -1;
        QVERIFY(returnsWithin(
            5000, [&] { fd = openRegularFile(file, &error); }, path(u"pipe"_s)));
        QCOMPARE(fd >= 0, status == WholeFile::TooLarge);
        if (fd >= 0)
            ::close(fd);
        else
            QCOMPARE(error, read.error);
    }

    // Names that are not UTF-8 reach the file they name, for reading and writing alike.
    void namesAreBytes()
    {
        const QByteArray native = QFile::encodeName(m_dir.path()) + "/bad-\xff\xfe-name-\xc3\x28.dat";
        const QString name = fileNameFromBytes(native);
        QCOMPARE(fileNameBytes(name), native);
        QCOMPARE(fileNameFromBytes("Zo\xc3\xab.num"), u"Zoë.num"_s);
        QCOMPARE(fileNameBytes(u"Zoë \U0001F600.num"_s), QByteArray("Zo\xc3\xab \xf0\x9f\x98\x80.num"));

        QString error;
        QVERIFY2(writeWholeFile(name, "bytes", &error), qPrintable(error));
        struct stat info;
        QCOMPARE(::stat(native.constData(), &info), 0);
        QCOMPARE(readWholeFile(name, 100).bytes, QByteArray("bytes"));
        // The temporary folder's clean-up cannot name it either.
        QCOMPARE(::unlink(native.constData()), 0);
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
