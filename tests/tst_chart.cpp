// The graphic chart: layout placements, the texts and rules behind the boxes, each box
// kind and one whole chart against reference pictures, and the chart object's lifecycle.
//
// The reference pictures live in tests/data/chart/. After an intended change to the
// painting, regenerate them with
//   cmake --build build --target tst_chart && ORLITH_REGENERATE_CHART=1 build/tests/tst_chart
// and look at every changed PNG before committing it.

#include "chart/chartnumerology.h"
#include "chart/typefaces.h"
#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "special/psychomatrix.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QtMath>
#include <functional>

using namespace Qt::StringLiterals;

using Strings = std::array<QString, 9>;
using Cells = std::array<QString, 20>;
using Counts = std::array<int, 18>;
using BoxPainter = std::function<void(QPainter &)>;
// Compares the chart code with expected results at three levels: placements and text rules as
// plain values, single boxes as small painted images, and whole charts through CChartNumerology.
// Painted results are judged by counting the pixels that differ from another picture, or the dark
// and red ones in a chosen area. The calculation options are global, so Person resets them before
// it calculates and cleanup() does so after each test. These registrations let the types serve as
// test data columns; the aliases are needed because a comma inside a template type would split the
// macro's argument.
Q_DECLARE_METATYPE(Strings)
Q_DECLARE_METATYPE(Cells)
Q_DECLARE_METATYPE(Counts)
Q_DECLARE_METATYPE(BoxPainter)

namespace {

const QString referenceDir = QStringLiteral(ORLITH_TEST_DATA) + u"/chart/"_s;
const QString imagesDir = QStringLiteral(ORLITH_BIN_DIR) + u"/images/"_s;

// Box canvases are painted at twice the box units, over a blue-grey ground, so the fills'
// transparency shows in the pictures.
constexpr double boxScale = 2.0;
const QColor ground(0x70, 0x88, 0xa8);

// Font sizes are given in points, and the image's own resolution turns them into pixels: 3780 dots
// per metre times 0.0254 is 96 per inch, so 10 points are about 13.3 pixels whatever the screen.
QImage canvas(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780); // 96 dots per inch, as the chart itself
    image.setDotsPerMeterY(3780);
    image.fill(fill);
    return image;
}

QImage paintBox(int width, int rows, const BoxPainter &paint)
{
    // Each row takes 16 units. A box 198 wide with 4 rows gives (198 + 4) * 2 = 404 by (64 + 30) *
    // 2 = 188 pixels.
    const QSize size(qRound((width + 4) * boxScale), qRound((16 * rows + 30) * boxScale));
    QImage image = canvas(size, ground);
    QPainter p(&image);
    // Scaling comes before the shift, so the shift counts in box units: 2 units are 4 pixels.
    // unitsRect() relies on the same order.
    p.scale(boxScale, boxScale);
    p.translate(2, 2);
    paint(p);
    return image;
}

ChartStyle boxStyle()
{
    // Fills of 222 out of 255 let some of the ground through, like the layouts with half-clear
    // panels; everything else keeps the style's defaults.
    ChartStyle style;
    style.panelFillColor.setAlpha(222);
    style.listFillColor.setAlpha(222);
    return style;
}

// Pixels whose colour differs from the reference by more than the tolerance in any
// channel. Antialiased edges may differ slightly between font builds; real faults change
// whole glyphs or colours.
int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    // Both pictures are brought to one format first, so that a row can be read as QRgb values. The
    // loops follow the size of the first picture, so the second must not be smaller.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // A pixel counts once, however many channels differ, and a difference equal to the
            // tolerance still passes. With tolerance 0 the slightest change counts.
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance
                || std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance
                || std::abs(qAlpha(p[col]) - qAlpha(q[col])) > tolerance)
                ++count;
        }
    }
    return count;
}

constexpr int tolerance = 48;
// A fixed number of pixels per picture, not a share of its area, so it is just as strict for the
// whole chart as for a small box.
constexpr int allowedDiffering = 40;

// The checks in here leave only this helper when they fail, not the calling test, so a caller
// should have nothing after it that depends on success.
void compareWithReference(const QImage &actual, const QString &name)
{
    const QString path = referenceDir + name + u".png"_s;
    // In this mode the picture is written and the test passes without comparing anything, so such
    // a run proves nothing about the painting.
    if (qEnvironmentVariableIsSet("ORLITH_REGENERATE_CHART")) {
        QVERIFY(QDir().mkpath(referenceDir));
        QVERIFY(actual.save(path));
        qInfo("reference written: %s", qPrintable(path));
        return;
    }
    // A file that is missing or unreadable gives a null image, which is reported here rather than
    // as a difference in size.
    const QImage expected(path);
    QVERIFY2(!expected.isNull(), qPrintable(u"reference missing: "_s + path + u"; see the comment at the top"_s));
    // Must precede the pixel comparison, which reads both pictures over the size of the first.
    QCOMPARE(actual.size(), expected.size());
    const int differing = differingPixels(actual, expected, tolerance);
    if (differing > allowedDiffering) {
        // The failing picture is kept in the temporary folder so that it can be laid beside the
        // reference.
        const QString saved = QDir::temp().filePath(u"tst_chart-"_s + name + u".png"_s);
        actual.save(saved);
        QFAIL(qPrintable(u"%1 pixels differ from %2 (allowed %3); this run's picture: %4"_s.arg(differing)
                             .arg(path)
                             .arg(allowedDiffering)
                             .arg(saved)));
    }
}

// The full accent colour is 208, 80, 48, with differences of 128 and 160. Mixed half and half with
// white, red still leads green by 64, so such edge pixels count too; paler ones do not.
bool isAccent(QRgb c)
{
    // #D05030 and its antialiased edges: clearly red, never grey.
    return qRed(c) - qGreen(c) > 60 && qRed(c) - qBlue(c) > 60;
}

bool isInk(QRgb c)
{
    // qGray weighs the channels 11:16:5. The accent colour comes to 119 and the ground to 132, so
    // neither is taken for ink, and coloured master digits are left out of the ink counts.
    return qGray(c) < 110;
}

// The area must lie inside the image, because pixel() has no valid answer outside it. QRect's
// right() and bottom() are the last column and row within the area, hence the "<=" in the loops.
int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// Height of the dark glyph pixels inside an area.
int inkHeight(const QImage &image, const QRect &area)
{
    // -1 stands for "no ink yet". One dark pixel settles a row, and empty rows between the first
    // and last inked ones are included in the height. An area without ink gives 0, which callers
    // must tell apart from a small font.
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// Box units to canvas pixels (the canvas origin is moved by 2 units).
QRect unitsRect(double x, double y, double w, double h)
{
    // For example (104, 25, 92, 16) becomes x 212, y 54, 184 wide and 32 high.
    return QRect(qRound((x + 2) * boxScale), qRound((y + 2) * boxScale), qRound(w * boxScale), qRound(h * boxScale));
}

// The counts of the digits 0 to 9 go to places 0 to 9 and the eight line totals to places 10 to
// 17. Shorter lists leave zeros behind them; longer ones must not be passed, as nothing here
// checks the length.
Counts countsOf(std::initializer_list<int> digits, std::initializer_list<int> lines)
{
    Counts counts{};
    std::copy(digits.begin(), digits.end(), counts.begin());
    std::copy(lines.begin(), lines.end(), counts.begin() + 10);
    return counts;
}

// A fixed person: Viktor Kovalenko, born 29 November 1990, forecast 10 January 2026.
struct Person
{
    CNumerology engine;
    CNumerologyPMatrix matrix;

    explicit Person(bool nameDD = true)
    {
        // The engine works from the global options, so they must be set before calculateChart().
        // They stay changed when this object is gone, until cleanup() or the next reset.
        calcOptions() = CalcOptions::defaults();
        calcOptions().NameDD = nameDD ? 1 : 0;
        engine.reportWanted = false;
        ok = engine.calculateChart(u"VIKTOR KOVALENKO"_s, u"VIK"_s, {}, {}, false, QDate(1990, 11, 29),
                                   QDate(2026, 1, 10), false);
        matrix.calculateMatrix(u"VIKTOR KOVALENKO"_s, QDate(1990, 11, 29));
    }
    // A constructor has no result to return, so the tests check this flag before they use the
    // numbers.
    bool ok = false;
};

} // namespace

// The test library runs the slots in the order of their declaration. A slot whose name ends in
// _data is not a test of its own: it fills the table for the slot it is named after, which then
// runs once per row.
class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each test and each data row, also after a failed one, so changed options do not
    // reach the next.
    void cleanup() { calcOptions() = CalcOptions::defaults(); }

    // placements
    void layouts_data();
    void layouts();
    void layoutsFitTheirPictures();

    // texts and rules
    void repeatDigit_data();
    void repeatDigit();
    void masterRichText_data();
    void masterRichText();
    void listValueFont_data();
    void listValueFont();
    void calendarStrips_data();
    void calendarStrips();
    void psychomatrixCells_data();
    void psychomatrixCells();
    void listValuesAndHeading();

    // pixels
    void boxReferences_data();
    void boxReferences();
    void masterPairsPaintedInColour_data();
    void masterPairsPaintedInColour();
    void longValueUsesSmallFont();
    void calendarWithoutBaseShowsLabelsOnly_data();
    void calendarWithoutBaseShowsLabelsOnly();
    void mismatchedListPaintsFrameOnly();
    void headingStaysInItsBox_data();
    void headingStaysInItsBox();
    void longNameStaysInTheNameBox_data();
    void longNameStaysInTheNameBox();
    void wholeChartOnBlankH();

    // the chart object
    void backgroundAndClear();
    void renderWithoutBackgroundOrBadIndex();
};

void TestChart::initTestCase()
{
    // Month names in the calendar come from the default locale.
    QLocale::setDefault(QLocale::c());
    // The pixel checks below assume the program's own faces, whatever else is installed.
    QCOMPARE(typefaces::missingFontFiles(), QStringList());
    // QFontInfo names the face that was really found, not the one asked for, so a silent
    // substitute is caught here. Otherwise it would surface later as unexplained pixel
    // differences.
    QCOMPARE(QFontInfo(typefaces::font(typefaces::Face::Sans, 10)).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(typefaces::font(typefaces::Face::Letters, 10, true)).family(), u"DejaVu Sans Mono"_s);
}

// --- placements ---------------------------------------------------------------------------------

void TestChart::layouts_data()
{
    // The row order is the layout numbering that renderChart() takes: 10 is Blank V and 11 is
    // Blank H, both used in the tests further down.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPointF>("mainFeatures"); // image pixels of the box origin
    QTest::addColumn<QPointF>("calendar");
    // The opacity of the white fill behind the boxes: 0 leaves the picture bare, 222 lets a little
    // through and 255 hides it.
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("whiteHeading");
    // Origins: scale * (box + offset), worked out by hand from each layout's placement.
    QTest::newRow("Layout 1") << 0 << u"Layout 1"_s << u"numl1.jpg"_s << QPointF(336, 871.5) << QPointF(346.5, 2205)
                              << 222 << false;
    QTest::newRow("Layout 2") << 1 << u"Layout 2"_s << u"numl2.jpg"_s << QPointF(294, 630) << QPointF(315, 1680) << 0
                              << false;
    QTest::newRow("Layout 3") << 2 << u"Layout 3"_s << u"numl3.jpg"_s << QPointF(462, 735) << QPointF(483, 2142) << 0
                              << false;
    QTest::newRow("Layout 4") << 3 << u"Layout 4"_s << u"numl4.jpg"_s << QPointF(315, 871.5) << QPointF(336, 2205) << 0
                              << false;
    QTest::newRow("Layout 5") << 4 << u"Layout 5"_s << u"numl5.jpg"_s << QPointF(2133, 540) << QPointF(324, 1552.5)
                              << 222 << false;
    QTest::newRow("Layout 6") << 5 << u"Layout 6"_s << u"numl6.jpg"_s << QPointF(2175, 478.5) << QPointF(232, 1537)
                              << 255 << false;
    QTest::newRow("Layout 7") << 6 << u"Layout 7"_s << u"numl7.jpg"_s << QPointF(315, 871.5) << QPointF(336, 2205) << 0
                              << false;
    QTest::newRow("Layout 8") << 7 << u"Layout 8"_s << u"numl8.jpg"_s << QPointF(150, 975) << QPointF(175, 2225) << 0
                              << false;
    QTest::newRow("Layout 9") << 8 << u"Layout 9"_s << u"numl9.jpg"_s << QPointF(2070, 45) << QPointF(150, 2400) << 222
                              << true;
    QTest::newRow("Layout 10") << 9 << u"Layout 10"_s << u"numl10.jpg"_s << QPointF(2070, 45) << QPointF(150, 2400)
                               << 222 << true;
    QTest::newRow("Blank V") << 10 << u"Blank V"_s << u"numl11.jpg"_s << QPointF(210, 645) << QPointF(225, 2550) << 0
                             << false;
    QTest::newRow("Blank H") << 11 << u"Blank H"_s << u"numl12.jpg"_s << QPointF(2395.25, 519.25)
                             << QPointF(150.75, 1775.5) << 0 << false;
}

void TestChart::layouts()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QPointF, mainFeatures);
    QFETCH(QPointF, calendar);
    QFETCH(int, alpha);
    QFETCH(bool, whiteHeading);
    const ChartLayout &layout = chartLayout(index);
    QCOMPARE(chartLayoutName(index), name);
    QCOMPARE(chartLayoutFile(index), file);
    const QPointF mf = layout.boxArea(ChartBox::MainFeatures).topLeft();
    const QPointF ca = layout.boxArea(ChartBox::Calendar).topLeft();
    // The origins are products of a scale that need not be whole, so they are compared within a
    // hundredth of a pixel rather than exactly.
    QVERIFY2(std::abs(mf.x() - mainFeatures.x()) < 0.01 && std::abs(mf.y() - mainFeatures.y()) < 0.01,
             qPrintable(u"Main Features at %1, %2"_s.arg(mf.x()).arg(mf.y())));
    QVERIFY2(std::abs(ca.x() - calendar.x()) < 0.01 && std::abs(ca.y() - calendar.y()) < 0.01,
             qPrintable(u"calendar at %1, %2"_s.arg(ca.x()).arg(ca.y())));
    const ChartStyle style = ChartStyle::forLayout(layout);
    // Panels and lists are expected to share one opacity, so the table has a single column for
    // both.
    QCOMPARE(style.panelFillColor, QColor(255, 255, 255, alpha));
    QCOMPARE(style.listFillColor, QColor(255, 255, 255, alpha));
    QCOMPARE(style.headingColor, whiteHeading ? QColor(255, 255, 255) : QColor(0, 0, 0));
}

void TestChart::layoutsFitTheirPictures()
{
    // Whatever lies outside the picture is cut off: every box and heading must fit.
    for (int i = 0; i < chartLayoutCount; ++i) {
        const QImage picture(imagesDir + chartLayoutFile(i));
        // Without this check an unreadable file would give an empty page, and the failure would
        // blame the first box instead.
        QVERIFY2(!picture.isNull(), qPrintable(u"cannot read "_s + imagesDir + chartLayoutFile(i)));
        const QRectF page(QPointF(0, 0), QSizeF(picture.size()));
        const ChartLayout &layout = chartLayout(i);
        // The boxes are reached by number, which relies on the ChartBox values running from 0
        // without gaps.
        for (int b = 0; b < chartBoxCount; ++b) {
            const QRectF area = layout.boxArea(static_cast<ChartBox>(b));
            // Touching the picture's edge is allowed; reaching past it is not.
            QVERIFY2(page.contains(area),
                     qPrintable(u"%1: box %2 outside the picture"_s.arg(chartLayoutName(i)).arg(b)));
        }
        QVERIFY2(page.contains(QRectF(layout.headingRect)), qPrintable(chartLayoutName(i) + u": heading cut"_s));
    }
}

// --- texts and rules ----------------------------------------------------------------------------

void TestChart::repeatDigit_data()
{
    // Zero and negative counts differ: 0 is a digit that does not occur and gets a dash, while a
    // negative count leaves the text empty.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none shows a dash") << 0 << u"-"_s;
    QTest::newRow("one") << 1 << u"7"_s;
    QTest::newRow("four") << 4 << u"7777"_s;
    QTest::newRow("negative shows nothing") << -1 << QString();
}

void TestChart::repeatDigit()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(CChartNumerology::repeatDigit(u"7"_s, count), text);
}

void TestChart::masterRichText_data()
{
    QTest::addColumn<QString>("text");
    // The body leaves out the black font element that encloses the whole result. The test adds it,
    // so even an empty text is expected to come back as an empty pair of tags.
    QTest::addColumn<QString>("body");
    const QString on = u"<font color=\"#D05030\">"_s;
    const QString off = u"</font>"_s;
    // The rows draw the line between pairs and runs: two equal digits are coloured when no further
    // digit touches them. In 11/2 the slash ends the pair, whereas in 2211 each pair has a digit
    // beside it and neither is coloured.
    QTest::newRow("11/2 colours the master") << u"11/2"_s << on + u"11"_s + off + u"/2"_s;
    QTest::newRow("111 is a run, not a pair") << u"111"_s << u"111"_s;
    QTest::newRow("2211 is a run") << u"2211"_s << u"2211"_s;
    QTest::newRow("stand-alone 44 coloured") << u"=8/44+7"_s << u"=8/"_s + on + u"44"_s + off + u"+7"_s;
    QTest::newRow("two pairs") << u"=22=22"_s << u"="_s + on + u"22"_s + off + u"="_s + on + u"22"_s + off;
    QTest::newRow("unequal digits") << u"=5/23+7/16=12=3"_s << u"=5/23+7/16=12=3"_s;
    QTest::newRow("pair at the end") << u"3/33"_s << u"3/"_s + on + u"33"_s + off;
    QTest::newRow("single character") << u"1"_s << u"1"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("markup is shown, not obeyed") << u"<b>"_s << u"&lt;b&gt;"_s;
}

void TestChart::masterRichText()
{
    QFETCH(QString, text);
    QFETCH(QString, body);
    QCOMPARE(CChartNumerology::masterRichText(text), u"<font color=\"#000000\">"_s + body + u"</font>"_s);
}

void TestChart::listValueFont_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("pointSize");
    // The size depends on the number of characters, not on the painted width: 12 still get 10
    // points, and from 13 on it is 7. These two rows sit on both sides of that limit.
    QTest::newRow("12 characters") << u"11+11+1=23=5"_s << 10;
    QTest::newRow("13 characters") << u"11+11+22=44=8"_s << 7;
    QTest::newRow("short") << u"5"_s << 10;
}

void TestChart::listValueFont()
{
    QFETCH(QString, value);
    QFETCH(int, pointSize);
    const QFont font = CChartNumerology::listValueFont(value);
    // This compares the family that was asked for; that it is really installed was settled in
    // initTestCase().
    QCOMPARE(font.family(), typefaces::family(typefaces::Face::Sans));
    QCOMPARE(font.pointSize(), pointSize);
}

void TestChart::calendarStrips_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("base");
    QTest::addColumn<Strings>("years");
    QTest::addColumn<Strings>("months");
    QTest::addColumn<Strings>("days");
    // The place of the date itself within the nine cells. Two cells come before it and six after,
    // so it is 2 in all three strips, or -1 when there is nothing to mark.
    QTest::addColumn<int>("current");
    // 2026 reduces to 1, so its personal year with base 5 is 6; November and December
    // 2025 keep that 6 (with 2025's own 5 November would read 7).
    QTest::newRow("January runs November to July")
        << QDate(2026, 1, 10) << 5 << Strings{u"2024 (4)"_s, u"2025 (5)"_s, u"2026 (6)"_s, u"2027 (7)"_s, u"2028 (8)"_s,
                                              u"2029 (9)"_s, u"2030 (1)"_s, u"2031 (2)"_s, u"2032 (3)"_s}
        << Strings{u"Nov (8)"_s, u"Dec (9)"_s, u"Jan (7)"_s, u"Feb (8)"_s, u"Mar (9)"_s,
                   u"Apr (1)"_s, u"May (2)"_s, u"Jun (3)"_s, u"Jul (4)"_s}
        << Strings{u"8 (6)"_s,  u"9 (7)"_s,  u"10 (8)"_s, u"11 (9)"_s, u"12 (1)"_s,
                   u"13 (2)"_s, u"14 (3)"_s, u"15 (4)"_s, u"16 (5)"_s}
        << 2;
    // The year 2024 reduces to 8, and 3 + 8 = 11 gives 2; March adds 3, which makes 5. A day is
    // added to the number of its own month: 29 February is 4 + 29 = 33, so 6, and 1 March is 5 +
    // 1, also 6.
    QTest::newRow("days cross a leap February")
        << QDate(2024, 3, 1) << 3 << Strings{u"2022 (9)"_s, u"2023 (1)"_s, u"2024 (2)"_s, u"2025 (3)"_s, u"2026 (4)"_s,
                                             u"2027 (5)"_s, u"2028 (6)"_s, u"2029 (7)"_s, u"2030 (8)"_s}
        << Strings{u"Jan (3)"_s, u"Feb (4)"_s, u"Mar (5)"_s, u"Apr (6)"_s, u"May (7)"_s,
                   u"Jun (8)"_s, u"Jul (9)"_s, u"Aug (1)"_s, u"Sep (2)"_s}
        << Strings{u"28 (5)"_s, u"29 (6)"_s, u"1 (6)"_s, u"2 (7)"_s, u"3 (8)"_s,
                   u"4 (9)"_s,  u"5 (1)"_s,  u"6 (2)"_s, u"7 (3)"_s}
        << 2;
    // Without a positive base all cells are empty, which drawCalendarBox() is later checked
    // against in pixels.
    QTest::newRow("base 0 shows nothing") << QDate(2026, 1, 10) << 0 << Strings{} << Strings{} << Strings{} << -1;
    QTest::newRow("negative base shows nothing")
        << QDate(2026, 1, 10) << -3 << Strings{} << Strings{} << Strings{} << -1;
}

void TestChart::calendarStrips()
{
    QFETCH(QDate, date);
    QFETCH(int, base);
    QFETCH(Strings, years);
    QFETCH(Strings, months);
    QFETCH(Strings, days);
    QFETCH(int, current);
    const std::array<CalendarStrip, 3> strips = CChartNumerology::calendarStrips(date, base);
    QCOMPARE(strips[0].cells, years);
    QCOMPARE(strips[1].cells, months);
    QCOMPARE(strips[2].cells, days);
    for (const CalendarStrip &strip : strips)
        QCOMPARE(strip.current, current);
}

void TestChart::psychomatrixCells_data()
{
    // Places 1 to 9 say how often each digit occurs: four 1s become "1111". The totals after them
    // belong to lines of three digits in the square: 1, 2 and 3 occur 4 + 3 + 1 = 8 times, the
    // Self appraisal value, and 4, 5 and 6 occur 0 + 1 + 0 = 1 time, the Finance value.
    QTest::addColumn<Counts>("counts");
    // Five cells make a row. The digits run down the columns, 1-2-3, then 4-5-6, then 7-8-9; the
    // totals of the rows stand at the right, those of the columns below, and those of the two
    // diagonals in the lower corners. The first three cells of the left column stay empty, and the
    // count of zeros is not shown.
    QTest::addColumn<Cells>("cells");
    // 29.11.1990 has the digits 2 9 1 1 1 9 9 0 plus its working numbers.
    QTest::newRow("missing digits show a dash") << countsOf({0, 4, 3, 1, 0, 1, 0, 0, 1, 3}, {8, 1, 4, 4, 5, 4, 8, 2})
                                                << Cells{QString(),
                                                         u"Character 1111"_s,
                                                         u"Health -"_s,
                                                         u"Luck -"_s,
                                                         u"Purposeful - 4"_s,
                                                         QString(),
                                                         u"Energy 222"_s,
                                                         u"Intuition 5"_s,
                                                         u"Duty 8"_s,
                                                         u"Family formation - 5"_s,
                                                         QString(),
                                                         u"Interest 3"_s,
                                                         u"Labour -"_s,
                                                         u"Memory 999"_s,
                                                         u"Stability - 4"_s,
                                                         u"Sexual life - 2"_s,
                                                         u"Self appraisal - 8"_s,
                                                         u"Finance - 1"_s,
                                                         u"Talent - 4"_s,
                                                         u"Spirituality - 8"_s};
    QTest::newRow("empty matrix") << countsOf({}, {})
                                  << Cells{QString(),
                                           u"Character -"_s,
                                           u"Health -"_s,
                                           u"Luck -"_s,
                                           u"Purposeful - 0"_s,
                                           QString(),
                                           u"Energy -"_s,
                                           u"Intuition -"_s,
                                           u"Duty -"_s,
                                           u"Family formation - 0"_s,
                                           QString(),
                                           u"Interest -"_s,
                                           u"Labour -"_s,
                                           u"Memory -"_s,
                                           u"Stability - 0"_s,
                                           u"Sexual life - 0"_s,
                                           u"Self appraisal - 0"_s,
                                           u"Finance - 0"_s,
                                           u"Talent - 0"_s,
                                           u"Spirituality - 0"_s};
}

void TestChart::psychomatrixCells()
{
    QFETCH(Counts, counts);
    QFETCH(Cells, cells);
    QCOMPARE(CChartNumerology::psychomatrixCells(counts), cells);
}

void TestChart::listValuesAndHeading()
{
    const Person person;
    QVERIFY(person.ok);
    const CNumerology &e = person.engine;
    const std::array<QStringList, 4> labels = CChartNumerology::listLabels();
    const std::array<QStringList, 4> values = CChartNumerology::listValues(e);
    // Labels and values are paired by position, and drawListBox() paints no texts when the two
    // lists differ in length, so a row added to one of them alone would blank the box.
    for (size_t i = 0; i < 4; ++i)
        QCOMPARE(values[i].size(), labels[i].size());
    // The rows that join or change the engine's texts.
    QCOMPARE(values[0].at(2), e.expressionText + u" ("_s + e.minorExpressionText + u")"_s);
    // If the fixture had no spaces here, the next comparison would pass even when the spaces were
    // left in.
    QVERIFY2(e.karmicLessonsText.contains(u' '), "the fixture's karmic lessons should have spaces to remove");
    QCOMPARE(values[1].at(2), QString(e.karmicLessonsText).remove(u' '));
    // The heading is three lines parted by CR LF, with the English day and month names that the
    // chart writes.
    QCOMPARE(CChartNumerology::headingText(e), u"Numerology chart for\r\nVIKTOR KOVALENKO\r\nThu Nov 29 1990"_s);
}

// --- pixels ---------------------------------------------------------------------------------------

void TestChart::boxReferences_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<BoxPainter>("paint");
    // The painting functions run after this one has returned, so each of them holds its own copy
    // of the style rather than a reference.
    const ChartStyle style = boxStyle();
    // The third value has 13 characters and the first 12, so the picture shows both font sizes,
    // and the last row covers an empty value.
    QTest::newRow("list") << u"list-box"_s << 198 << 4 << BoxPainter([style](QPainter &p) {
        CChartNumerology::drawListBox(p, style, u"Main Features"_s,
                                      {u"Life Path"_s, u"Rational Thought"_s, u"Expression (M)"_s, u"Karmic Debts"_s},
                                      {u"11+11+1=23=5"_s, u"5/23"_s, u"11+11+22=44=8"_s, QString()});
    });
    // The four row labels are empty, because the cells bring their own words. The counts are those
    // of the psychomatrix text test.
    QTest::newRow("grid") << u"grid-box"_s << 648 << 4 << BoxPainter([style](QPainter &p) {
        CChartNumerology::drawGridBox(
            p, style, u"Psychomatrix"_s, QStringList(4),
            CChartNumerology::psychomatrixCells(countsOf({0, 4, 3, 1, 0, 1, 0, 0, 1, 3}, {8, 1, 4, 4, 5, 4, 8, 2})));
    });
    // Twenty cells in four rows of five: the fifth in each row is that row's total and the last
    // row holds the column totals. Empty cells are passed as empty strings to keep the others in
    // place.
    QTest::newRow("planes") << u"planes-box"_s << 648 << 4 << BoxPainter([style](QPainter &p) {
        CChartNumerology::drawPlanesBox(p, style, u"Planes of Expression"_s,
                                        {u"A5=5"_s,    u"E1=5"_s, u"I1O2R1=3/30"_s, u"K2=4"_s, u"8/17"_s,
                                         u"N3=6/15"_s, QString(), QString(),        QString(), u"6"_s,
                                         u"L1=3"_s,    u"M1=4"_s, QString(),        u"V1=4"_s, u"11"_s,
                                         u"5/14"_s,    u"9"_s,    u"3"_s,           u"8"_s,    u"TOTAL"_s});
    });
    // The date is fixed, so the reference does not go out of date with the day of the test run.
    QTest::newRow("calendar") << u"calendar-box"_s << 648 << 3 << BoxPainter([style](QPainter &p) {
        CChartNumerology::drawCalendarBox(p, style, u"Personal numbers calendar"_s, QDate(2026, 1, 10), 5);
    });
    // Letters and sums are paired by position, three rows for the full name and three for the
    // short one. Among the sums are runs such as 111, which stay black, and lone pairs such as 44,
    // which are coloured.
    QTest::newRow("name") << u"name-box"_s << 648 << 6 << BoxPainter([style](QPainter &p) {
        // NameDD off: the K and V of the value rows show their stacked master digits.
        CChartNumerology::drawNameBox(p, style, u"Name"_s,
                                      {u" 9   6 "_s, u"VIKTOR K"_s, u"V 1K2 9 K"_s, u" 9 "_s, u"VIK"_s, u"V K"_s},
                                      {u"=11/2"_s, u"=111"_s, u"=2211+44"_s, u"=9"_s, u"=6/42"_s, u"=33"_s}, false);
    });
}

void TestChart::boxReferences()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(BoxPainter, paint);
    compareWithReference(paintBox(width, rows, paint), name);
}

void TestChart::masterPairsPaintedInColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("coloured");
    // These rows follow the rule of the rich text test, this time on painted pixels, so the two
    // ways of marking master numbers cannot drift apart unnoticed.
    QTest::newRow("11/2") << u"11/2"_s << true;
    QTest::newRow("=44") << u"=44"_s << true;
    QTest::newRow("111") << u"111"_s << false;
    QTest::newRow("2211") << u"2211"_s << false;
    QTest::newRow("12/3") << u"12/3"_s << false;
}

void TestChart::masterPairsPaintedInColour()
{
    QFETCH(QString, text);
    QFETCH(bool, coloured);
    QImage image = canvas(QSize(200, 60), Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        p.scale(2, 2);
        p.setFont(QFont(u"Arial"_s, 10));
        CChartNumerology::drawMasterText(p, 4, 4, text);
    }
    // Comes first because a blank picture has no accent pixels either and would pass the rows that
    // expect none. In the coloured rows this ink comes from the black characters beside the pair.
    QVERIFY2(countPixels(image, image.rect(), isInk) > 20, "no text painted");
    const int accent = countPixels(image, image.rect(), isAccent);
    if (coloured)
        QVERIFY2(accent > 20, qPrintable(u"%1 accent pixels"_s.arg(accent)));
    else
        QCOMPARE(accent, 0);
}

void TestChart::longValueUsesSmallFont()
{
    const QString twelve = u"11+11+1=23=5"_s;
    const QString thirteen = u"11+11+22=44=8"_s;
    const QImage image = paintBox(198, 2, [&](QPainter &p) {
        CChartNumerology::drawListBox(p, boxStyle(), u"Main Features"_s, {u"a"_s, u"b"_s}, {twelve, thirteen});
    });
    // The values start at 104 units and the second row lies 16 units below the first. Both areas
    // hold digits of the same kind, so a difference in ink height comes from the font size. The
    // limit of 0.85 lies midway between the expected 0.7 and no change at all.
    const int big = inkHeight(image, unitsRect(104, 25, 92, 16));
    const int small = inkHeight(image, unitsRect(104, 41, 92, 16));
    QVERIFY2(big > 0 && small > 0, "values not painted");
    // Digits at 7 points stand 0.7 times as tall as at 10 points.
    QVERIFY2(small < big * 0.85, qPrintable(u"ink heights %1 (12 characters) and %2 (13)"_s.arg(big).arg(small)));
}

void TestChart::calendarWithoutBaseShowsLabelsOnly_data()
{
    QTest::addColumn<int>("base");
    // Says whether ink is expected in the cells; the labels must be there in each case. The row
    // with base 5 is the counter-check that the measured area is where the cells are painted.
    QTest::addColumn<bool>("cells");
    QTest::newRow("base 0") << 0 << false;
    QTest::newRow("negative base") << -2 << false;
    QTest::newRow("base 5") << 5 << true;
}

void TestChart::calendarWithoutBaseShowsLabelsOnly()
{
    QFETCH(int, base);
    QFETCH(bool, cells);
    const QImage image = paintBox(648, 3, [base](QPainter &p) {
        CChartNumerology::drawCalendarBox(p, boxStyle(), u"Personal numbers calendar"_s, QDate(2026, 1, 10), base);
    });
    // The labels fill a narrow strip at the left, units 4 to 50, and the cells start at 54, so
    // neither count picks up the other's text. The height of 48 is three strips of 16. An exact
    // zero can be demanded for the cells because neither the ground nor the white fill is dark
    // enough to be ink.
    const int labelInk = countPixels(image, unitsRect(4, 25, 46, 48), isInk);
    const int cellInk = countPixels(image, unitsRect(54, 25, 585, 48), isInk);
    QVERIFY2(labelInk > 50, "labels missing");
    if (cells)
        QVERIFY2(cellInk > 500, qPrintable(u"%1 ink pixels in the cells"_s.arg(cellInk)));
    else
        QCOMPARE(cellInk, 0);
}

void TestChart::mismatchedListPaintsFrameOnly()
{
    const auto list = [](const QStringList &labels, const QStringList &values) {
        return paintBox(
            198, 2, [&](QPainter &p) { CChartNumerology::drawListBox(p, boxStyle(), u"Bridges"_s, labels, values); });
    };
    // Two labels against one value: none of the texts may appear, not even the pair that would
    // fit.
    const QImage mismatched = list({u"Life path - Expr."_s, u"Heart D. - Pers."_s}, {u"2"_s});
    // Two rows of empty texts give the same box size with frame and title alone, which is what the
    // mismatched list must look like.
    const QImage emptyRows = list({QString(), QString()}, {QString(), QString()});
    const QImage filled = list({u"Life path - Expr."_s, u"Heart D. - Pers."_s}, {u"2"_s, u"1"_s});
    // Both pictures come from the same run and the same fonts, so they must agree exactly. The
    // comparison with the filled box then shows that painted rows would have been noticed.
    QCOMPARE(differingPixels(mismatched, emptyRows, 0), 0);
    QVERIFY(differingPixels(filled, emptyRows, tolerance) > 100);
}

void TestChart::headingStaysInItsBox_data()
{
    QTest::addColumn<QString>("name");
    // True means that the ink spans more than nine tenths of the box. A long name squeezed to fit
    // nearly fills it, while a short one at its normal size stays well below.
    QTest::addColumn<bool>("condensed");
    QTest::newRow("short name keeps its font") << u"ANNA LEE"_s << false;
    QTest::newRow("long name condensed") << u"ALEXANDRA MARIA THEODORA WHITFIELD LEE-MONTGOMERY"_s << true;
}

// The heading is centred on its box and cut at its edges: a name wider than the box must
// be condensed, not lose its ends.
void TestChart::headingStaysInItsBox()
{
    QFETCH(QString, name);
    QFETCH(bool, condensed);
    const ChartLayout &layout = chartLayout(0);
    const QRect box = layout.headingRect;
    // The picture starts at 0, 0 and reaches 20 pixels past the box, so the layout's own
    // coordinates can be used and the whole box can be read.
    QImage image(box.right() + 20, box.bottom() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    CChartNumerology::drawHeading(p, layout, u"Numerology chart for\r\n"_s + name + u"\r\nSat Mar 14 1987"_s);
    p.end();
    // The limits start crossed over, so they stay that way without ink and the next check reports
    // an empty heading.
    int left = box.right(), right = box.left();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (isInk(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY2(left < right, "no heading painted");
    // The painting is cut at the box, so a name that is too wide shows as ink right at an edge.
    // Two clear pixels on both sides mean that nothing was lost.
    QVERIFY2(
        left > box.left() + 2 && right < box.right() - 2,
        qPrintable(u"ink from x %1 to %2, box from %3 to %4"_s.arg(left).arg(right).arg(box.left()).arg(box.right())));
    // A short heading keeps its full size rather than being stretched to the box.
    QCOMPARE(right - left > box.width() * 0.9, condensed);
}

void TestChart::longNameStaysInTheNameBox_data()
{
    QTest::addColumn<int>("layout");
    // One row per layout, because rounding and font fitting can turn out differently at each
    // scale.
    for (int i = 0; i < chartLayoutCount; ++i)
        QTest::newRow(qPrintable(chartLayoutName(i))) << i;
}

// A long full name with long word sums: letters and sums stay inside the name box's frame
// (the box beside it on the chart is not painted over), at each layout's own scale, and
// the sums are still there at the right end, condensed rather than cut.
void TestChart::longNameStaysInTheNameBox()
{
    QFETCH(int, layout);
    calcOptions() = CalcOptions::defaults();
    CNumerology e;
    e.reportWanted = false;
    QVERIFY(e.calculateChart(u"MAXIMILIANA ALEXANDRA THEODORA VON HOHENSTEIN WESTPHALEN"_s, u"MAXI VON HOHENSTEIN"_s,
                             {}, {}, false, QDate(1990, 11, 29), QDate(2026, 1, 10), false));
    const double s = chartLayout(layout).scale();
    // Room around the frame in which text running over still lands in the picture, where the scan
    // can find it.
    constexpr int margin = 300;
    // The frame's height in units is 21 above the rows, six rows of 16 and 6 below them, 123 in
    // all, multiplied by the layout's scale.
    const QRect frame(margin, margin, qRound(chartWideWidth * s), qRound((21 + 16 * 6 + 6) * s));
    QImage image = canvas(frame.size() + QSize(2 * margin, 2 * margin), Qt::white);
    QPainter p(&image);
    // Here the shift comes before the scaling, the reverse of paintBox(), so the margin stays 300
    // pixels at any scale and matches the frame above.
    p.translate(margin, margin);
    p.scale(s, s);
    // Rows and sums must be listed in the same order, because each sum belongs to the row at the
    // same place: first three for the full name, then three for the short one.
    CChartNumerology::drawNameBox(p, ChartStyle::forLayout(chartLayout(layout)), u"Name"_s,
                                  {e.vowelValuesLine, e.fullNameUpper, e.consonantValuesLine, e.minorVowelValuesLine,
                                   e.shortNameUpper, e.minorConsonantValuesLine},
                                  {e.heartDesireWordsText, e.expressionWordsText, e.personalityWordsText,
                                   e.minorHeartDesireWordsText, e.minorExpressionWordsText,
                                   e.minorPersonalityWordsText},
                                  true);
    p.end();
    // The scan covers the whole picture and not just the frame, as ink outside the frame is what
    // it is looking for.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // One pixel of slack on the left and one unit on the right leave room for the frame's own line
    // and for rounding.
    QVERIFY2(
        left >= frame.left() - 1 && right <= frame.right() + qCeil(s),
        qPrintable(
            u"ink from x %1 to %2, frame from %3 to %4"_s.arg(left).arg(right).arg(frame.left()).arg(frame.right())));
    // Inside the frame the rows reach nearly to its right edge: the sums were drawn.
    const QRect nearRight(frame.right() - qRound(60 * s), frame.top() + qRound(25 * s), qRound(54 * s),
                          qRound(16 * 6 * s));
    // The area runs from 60 to 6 units before the right edge, clear of the frame line, and starts
    // 25 units down, below the title. Without it a box that dropped its sums would pass the check
    // above.
    QVERIFY(countPixels(image, nearRight, isInk) > 50);
}

void TestChart::wholeChartOnBlankH()
{
    const Person person;
    QVERIFY(person.ok);
    // A plain page of the "Blank H" picture's size: the reference then shows the chart
    // alone and does not change when the layout pictures are redrawn.
    const QImage page = canvas(QSize(3200, 2260), QColor(0xfb, 0xf8, 0xf0));
    CChartNumerology chart;
    // The background has to be set first: it gives the chart its size, and without one nothing is
    // painted.
    chart.setChartBackground(page);
    // Number 11 is Blank H, whose picture size the page above copies.
    chart.renderChart(person.engine, person.engine, person.matrix, person.matrix, true, 11);
    QCOMPARE(chart.chartImage.size(), page.size());
    QCOMPARE(chart.chartImage.format(), QImage::Format_ARGB32);
    // The heading is black and centred in its rectangle (300, 90, 2600, 300).
    const QRect heading(300, 90, 2600, 300);
    // Counted at full size, before the picture is halved for the reference.
    QVERIFY(countPixels(chart.chartImage, heading, isInk) > 5000);
    // The heading begins at row 90, so the top 60 rows must stay empty.
    QCOMPARE(countPixels(chart.chartImage, QRect(0, 0, 3200, 60), isInk), 0);
    // Stored at half size to keep the repository small.
    compareWithReference(chart.chartImage.scaled(1600, 1130, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                         u"chart-blank-h"_s);
}

// --- the chart object --------------------------------------------------------------------------------

void TestChart::backgroundAndClear()
{
    QImage picture = canvas(QSize(2400, 3000), QColor(0x30, 0x60, 0x90));
    CChartNumerology chart;
    QVERIFY(chart.chartImage.isNull());
    chart.setChartBackground(picture);
    QCOMPARE(chart.chartImage.size(), picture.size());
    QCOMPARE(chart.chartImage.format(), QImage::Format_ARGB32);
    // The picture is opaque, so the conversion must leave its colours exactly as they were.
    QCOMPARE(differingPixels(chart.chartImage, picture, 0), 0);

    const Person person;
    QVERIFY(person.ok);
    chart.renderChart(person.engine, person.engine, person.matrix, person.matrix, true, 10);
    // Shows that the chart was really painted; otherwise the check after clearChart() would pass
    // without anything to clear.
    QVERIFY(differingPixels(chart.chartImage, picture, tolerance) > 10000);
    // Clearing brings the background back without its being set again, so the chart must keep a
    // copy apart from the painted picture.
    chart.clearChart();
    QCOMPARE(chart.chartImage.size(), picture.size());
    QCOMPARE(differingPixels(chart.chartImage, picture, 0), 0);

    // A picture with transparent parts shows white through them, as on paper, and
    // clearing leaves nothing of the last chart behind them.
    const QImage holes = canvas(QSize(2400, 3000), Qt::transparent);
    // The expected ground once the fully transparent picture has been laid over white.
    const QImage white = canvas(holes.size(), Qt::white);
    chart.setChartBackground(holes);
    QCOMPARE(differingPixels(chart.chartImage, white, 0), 0);
    chart.renderChart(person.engine, person.engine, person.matrix, person.matrix, true, 10);
    QVERIFY(differingPixels(chart.chartImage, white, tolerance) > 10000);
    // Laying a transparent picture over the finished chart would leave the old chart visible, so
    // clearing has to start again from white.
    chart.clearChart();
    QCOMPARE(differingPixels(chart.chartImage, white, 0), 0);
}

void TestChart::renderWithoutBackgroundOrBadIndex()
{
    const Person person;
    QVERIFY(person.ok);
    CChartNumerology chart;
    // Without a background neither rendering nor clearing may create a picture: both leave it
    // null.
    chart.renderChart(person.engine, person.engine, person.matrix, person.matrix, true, 0);
    QVERIFY(chart.chartImage.isNull());
    chart.clearChart();
    QVERIFY(chart.chartImage.isNull());

    const QImage picture = canvas(QSize(800, 600), QColor(0x90, 0x60, 0x30));
    chart.setChartBackground(picture);
    // The two numbers just outside the valid range of 0 to 11. The render must stop before it
    // paints anything, so the background stays unchanged to the last pixel.
    for (const int index : {-1, 12}) {
        chart.renderChart(person.engine, person.engine, person.matrix, person.matrix, true, index);
        QCOMPARE(differingPixels(chart.chartImage, picture, 0), 0);
    }
}

// Unlike the plain text tests this one needs a GUI application, as fonts cannot be used without
// it.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
