// Every panel painted for the fixed person and compared with its reference picture in
// tests/data/panels/ (name@2x.png when the test runs at a device pixel ratio of 2).
// A few pixels may differ a little, so that another machine's font rasteriser does not
// fail it; a moved row, a wrong colour or a missing text does.
//
// After an intended change of the panels' look, regenerate the references with
//   ORLITH_REGENERATE_PANELS=1 build/tests/tst_panelimages
//   ORLITH_REGENERATE_PANELS=1 QT_SCALE_FACTOR=2 build/tests/tst_panelimages
// and look at them before committing.

#include "panelfixture.h"

#include "chart/typefaces.h"
#include "engine/calcoptions.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infomonthwidget.h"
#include "panels/infotodaywidget.h"
#include "panels/panelstyle.h"
#include "panels/matrixcell.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString referenceDir = QStringLiteral(ORLITH_TEST_DATA "/panels/");

// Per channel, a pixel may be off by this much without counting as different ...
constexpr int channelTolerance = 24;
// ... and this share of the pixels (at least 24) may differ by more.
constexpr double differingShare = 0.002;

qreal ratio()
{
    return qApp->devicePixelRatio();
}

// A stand-in picture: two flat tones with a sparse grid of single device pixels, so a
// picture drawn from fewer pixels than the screen has shows up as a difference.
QImage picture(int width, int height, const QColor &top, const QColor &bottom)
{
    const qreal dpr = ratio();
    QImage image(QSize(width, height) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(bottom);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, width, qMin(height, 12)), top);
    painter.end();
    for (int y = 1; y < image.height(); y += 8)
        for (int x = (y / 8) % 2 * 4; x < image.width(); x += 16)
            image.setPixelColor(x, y, QColor(120, 100, 60));
    return image;
}

QImage bar(int width)
{
    return picture(width, 25, QColor(66, 53, 45), QColor(41, 33, 29));
}

template <typename Panel> std::unique_ptr<Panel> captioned(const QImage &image, const QString &caption)
{
    auto panel = std::make_unique<Panel>(image);
    panel->titleLabel->setText(caption);
    return panel;
}

std::unique_ptr<QWidget> makePanel(const QString &name)
{
    if (name == u"info" || name == u"info-plain") {
        auto panel = captioned<CInfoWidget>(bar(200), u"Main Features"_s);
        panel->rowLabels = {u"Life Path"_s, u"Birthday"_s, u"Expression (M)"_s, u"Pinnacles"_s, u"Karmic Debts"_s};
        // The last value has 13 characters: the smaller font, 3 pixels lower.
        panel->rowValues = {u"11+11+1=23=5"_s, u"29 (11)"_s, u"7/16 (1/10)"_s, u"22, 3, 7, 3"_s, u"13, 14, 16, 1"_s};
        panel->plainValues = name == u"info-plain";
        panel->resize(200, 120);
        return panel;
    }
    if (name == u"today") {
        auto panel = std::make_unique<CInfoTodayWidget>(picture(180, 104, QColor(60, 48, 40), QColor(34, 28, 25)));
        panel->rowValues = {u"5 (2026)"_s, u"8 (Dec)"_s, u"5"_s};
        return panel;
    }
    if (name.startsWith(u"name")) {
        auto panel = captioned<CInfoNameWidget>(bar(600), u"Name calculation"_s);
        fixture::fillNames(*panel);
        panel->pythagoreanMarks = name != u"name-chaldean";
        if (name == u"name-hover") {
            panel->interactive = true;
            QMouseEvent move(QEvent::MouseMove, QPointF(3 + 9 * 4 + 4, 98), QPointF(), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(panel.get(), &move);
        }
        return panel;
    }
    if (name.startsWith(u"calendar")) {
        auto panel = captioned<CInfoCalendarWidget>(bar(600), u"Personal numbers calendar"_s);
        panel->rowLabels = {u"Years "_s, u"Months"_s, u"Days"_s};
        panel->calendar = personalCalendar(name == u"calendar" ? 4 : 0, QDate(2026, 12, 15));
        return panel;
    }
    if (name.startsWith(u"month")) {
        // December 2026 of the fixed person (base 4): master days on the 3rd, 12th, 21st and 30th,
        // the 15th selected, today outlined.
        auto panel = captioned<CInfoMonthWidget>(bar(600), u"Personal days"_s);
        panel->setToday(QDate(2026, 12, 15));
        panel->setGrid(personalMonthGrid(name == u"month" ? 4 : 0, 2026, 12, Qt::Monday));
        panel->setSelectedDate(QDate(2026, 12, 15));
        return panel;
    }
    if (name.startsWith(u"essence")) {
        auto panel = captioned<CInfoEssenceWidget>(bar(600), u"Essence and Transit"_s);
        fixture::fillEssence(*panel);
        panel->renderEssenceStrip();
        if (name == u"essence-page3") {
            panel->OnSwitchAge();
            panel->OnSwitchAge();
        }
        return panel;
    }
    if (name == u"planes") {
        auto panel = captioned<CInfoExprPlanWidget>(bar(600), u"Planes of Expression"_s);
        panel->rowLabels = {QString(), u"Creative"_s, u"Dual"_s, u"Grounded"_s};
        panel->rowValues = {u"A4=4, 4"_s,    QString(), u"I2O2R1=3/39, 5"_s, u"K2=4, 2"_s,    u"11, 11"_s,
                            u"N2=1/10, 2"_s, QString(), u"T1=2, 1"_s,        QString(),       u"3, 3"_s,
                            QString(),       QString(), QString(),           u"C1V2=11, 3"_s, u"11, 3"_s,
                            u"5, 6"_s,       u"0, 0"_s, u"5, 6"_s,           u"6/15, 5"_s,    QString()};
        return panel;
    }
    const QImage grid = picture(600, 291, QColor(48, 39, 34), QColor(36, 30, 27));
    const std::array<int, 18> person = {2, 4, 3, 1, 0, 1, 0, 0, 1, 3, 8, 1, 4, 4, 5, 4, 8, 2};
    const std::array<int, 18> partner = {1, 2, 1, 0, 0, 0, 0, 3, 2, 0, 3, 0, 5, 3, 2, 0, 2, 0};
    if (name == u"matrix") {
        auto panel = captioned<CInfoMatrWidget>(grid, u"Psycho Matrix"_s);
        panel->matrixCells = matrixCellsFromCounts(person);
        return panel;
    }
    if (name == u"compmatrix") {
        auto panel = captioned<CInfoCompMatrWidget>(grid, u"Psycho Matrix"_s);
        panel->matrixCells = {matrixCellsFromCounts(person), matrixCellsFromCounts(partner)};
        return panel;
    }
    return nullptr;
}

QImage render(QWidget &widget)
{
    const qreal dpr = ratio();
    QImage image(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(0x1e, 0x19, 0x17));
    widget.render(&image);
    return image;
}

QString referencePath(const QString &name)
{
    return referenceDir + name + (ratio() > 1 ? u"@%1x.png"_s.arg(qRound(ratio())) : u".png"_s);
}

// Pixels whose largest channel difference exceeds the tolerance.
int differingPixels(const QImage &a, const QImage &b, QImage *marked)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    *marked = x;
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const int diff = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (diff > channelTolerance) {
                ++count;
                marked->setPixel(col, row, qRgb(255, 0, 255));
            }
        }
    }
    return count;
}

} // namespace

class TestPanelImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panels_data();
    void panels();
    void headerPixelsAreThePicture();
};

void TestPanelImages::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    calcOptions() = CalcOptions::defaults();
    // The references were painted with these families; the panels must get them whatever
    // the system ranks first for the artwork's names (other "Courier" fonts come with
    // printer drivers and office suites).
    QCOMPARE(typefaces::missingFontFiles(), QStringList());
    const struct
    {
        const char *requested;
        const char *expected;
    } fonts[] = {{"Arial", "Liberation Sans"}, {"Courier", "Liberation Mono"}, {"Tahoma", "DejaVu Sans"}};
    for (const auto &font : fonts) {
        for (const bool bold : {false, true}) {
            const QString family = QFontInfo(panelFont(QString::fromLatin1(font.requested), 10, bold)).family();
            QVERIFY2(family == QString::fromLatin1(font.expected),
                     qPrintable(u"%1 is drawn with %2, the references with %3"_s.arg(
                         QString::fromLatin1(font.requested), family, QString::fromLatin1(font.expected))));
        }
    }
}

void TestPanelImages::panels_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"info", "info-plain", "today", "name", "name-unreduced", "name-hover", "calendar", "calendar-empty", "month",
          "month-empty", "essence", "essence-page3", "planes", "matrix", "compmatrix"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPanelImages::panels()
{
    QFETCH(QString, name);
    const CalcOptions saved = calcOptions();
    calcOptions().NameDD = name != u"name-unreduced";
    const std::unique_ptr<QWidget> panel = makePanel(name);
    QVERIFY(panel);
    const QImage actual = render(*panel);
    calcOptions() = saved;

    const QString path = referencePath(name);
    if (qEnvironmentVariableIsSet("ORLITH_REGENERATE_PANELS")) {
        QDir().mkpath(referenceDir);
        // Opaque and fully compressed: the references stay small in the repository.
        QVERIFY2(actual.convertToFormat(QImage::Format_RGB32).save(path, "png", 0), qPrintable(path));
        qInfo("wrote %s", qPrintable(path));
        return;
    }
    const QImage reference(path);
    QVERIFY2(!reference.isNull(), qPrintable(path + u" is missing; see the top of this file"_s));
    QCOMPARE(reference.size(), actual.size());
    QImage marked;
    const int differing = differingPixels(actual, reference, &marked);
    const int allowed = qMax(24, int(differingShare * actual.width() * actual.height()));
    if (differing > allowed) {
        const QString out = QDir::temp().filePath(u"orlith-panels"_s);
        QDir().mkpath(out);
        const QString base = out + u'/' + QFileInfo(path).completeBaseName();
        actual.save(base + u"-actual.png"_s);
        marked.save(base + u"-differing.png"_s);
        QFAIL(qPrintable(u"%1 pixels differ from %2 (%3 allowed); see %4-actual.png and -differing.png"_s.arg(differing)
                             .arg(path)
                             .arg(allowed)
                             .arg(base)));
    }
}

// On a dense screen the header shows every pixel of its sharp picture, not an
// enlarged plain one.
void TestPanelImages::headerPixelsAreThePicture()
{
    const QImage header = bar(200);
    CInfoWidget panel(header);
    const QImage shown = render(panel).convertToFormat(QImage::Format_ARGB32);
    const QImage expected = header.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.height(), qRound(25 * ratio()));
    QCOMPARE(shown.copy(0, 0, expected.width(), expected.height()), expected.copy());
}

QTEST_MAIN(TestPanelImages)
#include "tst_panelimages.moc"
