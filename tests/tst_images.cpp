// The pictures the build draws into bin/images: every file the program loads exists at
// the size its widget shows it, carries a real picture, keeps the tone its overlay text
// needs, and the generator is repeatable and maps celebrity records to the right cards.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What the program paints over a picture decides which tone it must keep.
enum class Tone {
    Any,
    Dark,        ///< light caption text is written over it: the picture must stay dark
    LightCentre, ///< black text boxes sit in the middle: the centre must stay light
    Transparent, ///< shown on a panel colour: the corners must be see-through
    DarkBand,    ///< light upper page for black text, dark lower band for a white heading
};

const QString imagesDir = QStringLiteral(ORLITH_BIN_DIR "/images/");
const QString generator = QStringLiteral(ORLITH_BIN_DIR "/make-images");

double luma(QRgb c)
{
    return (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0;
}

// Mean luma of the opaque pixels of a rectangle (sampled on a grid for big pictures).
double meanLuma(const QImage &img, const QRect &area)
{
    const int step = qMax(1, qMin(area.width(), area.height()) / 150);
    double sum = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        for (int x = area.left(); x <= area.right(); x += step) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 128)
                continue;
            sum += luma(c);
            ++n;
        }
    }
    return n ? sum / n : 0.0;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool runGenerator(const QStringList &args, QString *output)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(generator, args);
    const bool ok = proc.waitForFinished(120000) && proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0;
    *output = QString::fromLocal8Bit(proc.readAll());
    return ok;
}

const char celebrityRecords[] = "name: Ada Lovelace\nabout: mathematician\nborn: 10.12.1815\n"
                                "lifepath: a\nbirthday: b\nexpression: c\n\n"
                                "name: Nikola Tesla\nabout: inventor\nborn: 10.07.1856\n"
                                "lifepath: a\nbirthday: b\nexpression: c\n";

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void sharpIsTheSamePicture_data();
    void sharpIsTheSamePicture();
    void sameInputSameBytes();
    void celebrityCardsFollowRecords();
};

void TestImages::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Tone>("tone");

    for (const char *page :
         {"numer-but", "matr-but", "love-but", "cel-but", "pet-but", "chart-but", "an-but", "fore-but"})
        QTest::newRow(page) << QString::fromLatin1(page) + u".png"_s << 128 << 120 << Tone::Transparent;
    // The window's pictures also exist as name@2x.png at twice the size, for
    // high-density screens; they keep the tone of their plain version.
    const auto withSharp = [](const QString &name, int width, int height, Tone tone) {
        QTest::newRow(qPrintable(name)) << name << width << height << tone;
        QString sharp = name;
        sharp.insert(name.lastIndexOf(u'.'), u"@2x"_s);
        QTest::newRow(qPrintable(sharp)) << sharp << 2 * width << 2 * height << tone;
    };
    const struct
    {
        const char *base;
        int size;
    } buttons[] = {
        {"savebut", 20}, {"printbut", 20}, {"resbut", 20},   {"menubut", 20},
        {"infobut", 20}, {"savebbut", 24}, {"openbbut", 24}, {"newbbut", 24},
    };
    for (const auto &button : buttons) {
        const QString base = QString::fromLatin1(button.base);
        withSharp(base + u".png"_s, button.size, button.size, Tone::Any);
        withSharp(base + u"h.png"_s, button.size, button.size, Tone::Any);
    }
    withSharp(u"pselbut.png"_s, 200, 80, Tone::Dark);
    withSharp(u"pselbuth.png"_s, 200, 80, Tone::Dark);
    withSharp(u"darr.png"_s, 12, 12, Tone::Transparent);
    withSharp(u"darrh.png"_s, 12, 12, Tone::Transparent);
    withSharp(u"cbc.png"_s, 12, 12, Tone::Any);
    withSharp(u"tbar.png"_s, 200, 25, Tone::Dark);
    withSharp(u"tbar2.png"_s, 600, 25, Tone::Dark);
    withSharp(u"agebut.png"_s, 64, 25, Tone::Transparent);
    withSharp(u"agebuth.png"_s, 64, 25, Tone::Transparent);
    withSharp(u"todaywidg.png"_s, 180, 104, Tone::Dark);
    withSharp(u"expandwidget.png"_s, 13, 98, Tone::Any);
    withSharp(u"psq.png"_s, 600, 291, Tone::Dark);
    withSharp(u"logoh.png"_s, 420, 200, Tone::Transparent);
    withSharp(u"logo.png"_s, 340, 60, Tone::Transparent);
    QTest::newRow("orlith") << u"orlith.png"_s << 256 << 256 << Tone::Transparent;
    QTest::newRow("orlith-16") << u"orlith-16.png"_s << 16 << 16 << Tone::Transparent;
    QTest::newRow("orlith-32") << u"orlith-32.png"_s << 32 << 32 << Tone::Transparent;
    QTest::newRow("orlith-48") << u"orlith-48.png"_s << 48 << 48 << Tone::Transparent;
    QTest::newRow("orlith-64") << u"orlith-64.png"_s << 64 << 64 << Tone::Transparent;
    QTest::newRow("orlith-128") << u"orlith-128.png"_s << 128 << 128 << Tone::Transparent;
    // The reports' section pictures and portraits too, for report pages at 200 %.
    for (int i = 1; i <= 37; ++i)
        withSharp(u"doc/res%1.png"_s.arg(i, 2, 10, QLatin1Char('0')), 72, 72, Tone::Transparent);
    for (int i = 0; i < 200; ++i)
        withSharp(u"doc2/%1.jpg"_s.arg(i, 3, 10, QLatin1Char('0')), 96, 120, Tone::Any);
    const struct
    {
        int w, h;
    } layouts[12] = {{2100, 2970}, {2100, 2970}, {2100, 2970}, {2100, 2970}, {3100, 2200}, {3100, 2200},
                     {2100, 2970}, {2100, 2970}, {2800, 2800}, {2800, 2800}, {2400, 3000}, {3200, 2260}};
    for (int i = 0; i < 12; ++i) {
        const QString name = u"numl%1.jpg"_s.arg(i + 1);
        const bool band = i == 8 || i == 9;
        QTest::newRow(qPrintable(name)) << name << layouts[i].w << layouts[i].h
                                        << (band ? Tone::DarkBand : Tone::LightCentre);
    }
}

void TestImages::files()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Tone, tone);

    const QString path = imagesDir + name;
    QVERIFY2(QFile::exists(path), qPrintable(path + u" is missing"_s));
    QImageReader reader(path);
    QCOMPARE(reader.size(), QSize(width, height));
    const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    if (name.endsWith(u".jpg"_s))
        QVERIFY2(QFileInfo(path).size() < 1536 * 1024, "chart backgrounds and cards must stay small");

    // A real picture: many colours and no single colour covering (almost) everything.
    const int step = qMax(1, qMin(width, height) / 200);
    QHash<QRgb, int> counts;
    int samples = 0;
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            ++counts[img.pixel(x, y)];
            ++samples;
        }
    }
    const int commonest = *std::max_element(counts.cbegin(), counts.cend());
    QVERIFY2(counts.size() >= 12, qPrintable(u"only %1 distinct colours"_s.arg(counts.size())));
    QVERIFY2(commonest < samples * 0.9,
             qPrintable(u"one colour covers %1 of %2 samples"_s.arg(commonest).arg(samples)));

    switch (tone) {
    case Tone::Any: break;
    case Tone::Dark:
        QVERIFY2(meanLuma(img, img.rect()) < 0.3,
                 qPrintable(u"too light for light text: %1"_s.arg(meanLuma(img, img.rect()))));
        break;
    case Tone::LightCentre: {
        const QRect centre(width / 4, height / 4, width / 2, height / 2);
        QVERIFY2(meanLuma(img, centre) > 0.8,
                 qPrintable(u"centre too dark for black text: %1"_s.arg(meanLuma(img, centre))));
        break;
    }
    case Tone::DarkBand: {
        // The chart's boxes fill the page above y = 1800; its white heading goes at
        // (200, 1900, 1600 x 300).
        const QRect upper(width / 4, 300, width / 2, 1300);
        const QRect heading(200, 1900, 1600, 300);
        QVERIFY2(meanLuma(img, upper) > 0.8, qPrintable(u"upper page too dark: %1"_s.arg(meanLuma(img, upper))));
        QVERIFY2(meanLuma(img, heading) < 0.25,
                 qPrintable(u"heading band too light: %1"_s.arg(meanLuma(img, heading))));
        break;
    }
    case Tone::Transparent:
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)})
            QVERIFY2(qAlpha(img.pixel(corner)) == 0,
                     qPrintable(u"corner %1,%2 is not transparent"_s.arg(corner.x()).arg(corner.y())));
        break;
    }
}

void TestImages::sharpIsTheSamePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    for (const char *name : {"savebut", "openbbuth", "pselbut", "darr", "cbc", "tbar", "tbar2", "agebut", "todaywidg",
                             "expandwidget", "psq", "logoh", "logo", "doc/res01", "doc/res32"})
        QTest::newRow(name) << QString::fromLatin1(name) << u".png"_s;
    // A portrait of a record and a neutral card, in JPEG.
    QTest::newRow("doc2/002") << u"doc2/002"_s << u".jpg"_s;
    QTest::newRow("doc2/199") << u"doc2/199"_s << u".jpg"_s;
}

// The @2x picture is the plain one drawn with more pixels: halved, it matches the plain
// picture closely (a picture drawn at the wrong scale or place would not).
void TestImages::sharpIsTheSamePicture()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    const QImage plain = QImage(imagesDir + name + suffix).convertToFormat(QImage::Format_ARGB32);
    const QImage sharp = QImage(imagesDir + name + u"@2x"_s + suffix).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!plain.isNull() && !sharp.isNull());
    QCOMPARE(sharp.size(), plain.size() * 2);
    const QImage halved = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))
                   + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    const double mean = sum / (4.0 * plain.width() * plain.height());
    QVERIFY2(mean < 6.0, qPrintable(u"mean channel difference %1"_s.arg(mean)));
}

void TestImages::sameInputSameBytes()
{
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    const QString celebrities = QStringLiteral(ORLITH_SOURCE_DIR "/data/celebrities/celebrities-1.txt");
    const QStringList picks = {u"--only"_s, u"doc/res32.png"_s, u"--only"_s,        u"doc2/005.jpg"_s,
                               u"--only"_s, u"logo.png"_s,      u"--celebrities"_s, celebrities};
    QString log;
    QVERIFY2(runGenerator(QStringList{u"--out"_s, first.path()} + picks, &log), qPrintable(log));
    QVERIFY2(runGenerator(QStringList{u"--out"_s, second.path()} + picks, &log), qPrintable(log));
    for (const QString &name : {u"doc/res32.png"_s, u"doc2/005.jpg"_s, u"logo.png"_s}) {
        const QByteArray a = fileBytes(first.filePath(name));
        QVERIFY2(!a.isEmpty(), qPrintable(name));
        QCOMPARE(QCryptographicHash::hash(fileBytes(second.filePath(name)), QCryptographicHash::Sha256),
                 QCryptographicHash::hash(a, QCryptographicHash::Sha256));
    }
}

void TestImages::celebrityCardsFollowRecords()
{
    // Two blocks of two records; the first file is missing, so its block gets neutral
    // cards and the second file's records must still land on cards 002 and 003.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile source(dir.filePath(u"second.txt"_s));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(celebrityRecords);
    source.close();
    const QString out = dir.filePath(u"out"_s);
    QString log;
    QVERIFY2(runGenerator({u"--out"_s, out, u"--records-per-file"_s, u"2"_s, u"--only"_s, u"doc2/00[0-5].jpg"_s,
                           u"--celebrities"_s, dir.filePath(u"missing.txt"_s), source.fileName()},
                          &log),
             qPrintable(log));
    QVERIFY2(log.contains(u"missing"_s), "a missing source file must be reported");
    QHash<QString, QByteArray> cards;
    for (int i = 0; i < 6; ++i) {
        const QString name = u"doc2/%1.jpg"_s.arg(i, 3, 10, QLatin1Char('0'));
        cards[name] = fileBytes(out + u'/' + name);
        QVERIFY2(!cards[name].isEmpty(), qPrintable(name));
    }
    const QByteArray neutral = cards[u"doc2/000.jpg"_s];
    QCOMPARE(cards[u"doc2/001.jpg"_s], neutral);
    QVERIFY(cards[u"doc2/002.jpg"_s] != neutral);
    QVERIFY(cards[u"doc2/003.jpg"_s] != neutral);
    QVERIFY(cards[u"doc2/002.jpg"_s] != cards[u"doc2/003.jpg"_s]);
    // Records past the end of the list get the neutral card too.
    QCOMPARE(cards[u"doc2/004.jpg"_s], neutral);
    QCOMPARE(cards[u"doc2/005.jpg"_s], neutral);
}

QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"
