// How the info panels behave: the pair colouring of their texts, the letter grid's hit
// test, signals and scrolling, the calendar's texts, the essence pages, the matrix
// cells, what accessibility tools read of the painted rows, the expanding pop-out and
// the choice of sharp pictures.

#include "panelfixture.h"

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/personalcalendar.h"
#include "panels/expandwidget.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"
#include "panels/panelfill.h"
#include "panels/panelpicture.h"
#include "panels/panelstyle.h"
#include "panels/richnumbertext.h"
#include "reports/readings.h"

#include <QAccessible>
#include <QGraphicsDropShadowEffect>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// The picture is one flat colour, so a test can count pixels of exactly that colour to see whether
// a panel painted anything over it, as todayClicks does.
QImage header(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 32, 28));
    return image;
}

// Paints the widget at one image pixel per logical pixel, so coordinates in the image are the
// widget's own. It works on hidden widgets too, and each call paints afresh, so a test may change
// a panel's fields and look again without asking for an update.
QImage rendered(QWidget &widget)
{
    // A new QImage holds whatever was in memory. Without the fill, parts the widget leaves
    // unpainted could differ from one call to the next and break the tests that compare two
    // pictures.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

// Compares channel by channel and ignores alpha. Tolerance 0 asks for the exact colour.
bool near(QRgb pixel, const QColor &colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Counts the pixels of the area that match; each comparison adds 0 or 1. QRect's right() and
// bottom() are the last column and row inside it, hence the <= in both loops. The area must lie
// within the image.
int countNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance);
    return count;
}

// Pixels of the mark and pair colour (240, 96, 64), also where antialiasing blends
// them into the row background: clearly redder than green.
int countReddish(const QImage &image, const QRect &area)
{
    // The pure colour gives 240 - 96 = 144, while the ordinary text colour #ece7e0 gives 236 - 231
    // = 5. The limit of 50 therefore lets through a mark that is blended to about a third and
    // still leaves plain text out.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y)) > 50;
    return count;
}

using fixture::fillEssence;
using fixture::fillNames;

// Name block \a block (0 full, 1 short) as \a words words "Konstantin", each with its
// sum, and no vowel or consonant values.
void setLongName(CInfoNameWidget &panel, int block, int words)
{
    // A name of n words has 11n - 1 characters, for example 65 for six words and 131 for twelve.
    // The lines above and below it get as many blanks, so that all three keep the same columns.
    // Entries are overwritten in place, so the callers run fillNames first; the block's vowel and
    // consonant sums stay as they were.
    const QString name = QStringList(words, u"Konstantin"_s).join(u' ');
    panel.rowLabels[3 * block] = QString(name.size(), u' ');
    panel.rowLabels[3 * block + 1] = name;
    panel.rowLabels[3 * block + 2] = QString(name.size(), u' ');
    panel.rowValues[3 * block + 1] = QStringList(words, u"=7/34"_s).join(u'+');
}

// The window's panels of the numerology page, filled as the window fills them after a
// calculation of \a full, \a shortName born on \a birth, on 15 January 2013.
struct PanelSet
{
    // The matrix panels get a picture of their full height, 291, since they paint on the picture
    // itself; the others get a header 25 high and put their rows under it.
    CInfoWidget features{header(200, 25)};
    CInfoNameWidget names{header(600, 25)};
    CInfoExprPlanWidget planes{header(600, 25)};
    CInfoCalendarWidget calendar{header(600, 25)};
    CInfoTodayWidget today{header(180, 25)};
    CInfoEssenceWidget essence{header(600, 25)};
    CInfoMatrWidget matrix{header(600, 291)};
    CInfoCompMatrWidget couple{header(600, 291)};

    // Captions and fixed row labels are set once here, and fill() replaces the numbers. The name
    // panel gets no labels at this point because its rows are made of the name's letters.
    PanelSet()
    {
        features.titleLabel->setText(u"Main Features"_s);
        features.rowLabels = panelRows::mainFeatures();
        clearPanel(features);
        names.titleLabel->setText(u"Name calculation"_s);
        planes.titleLabel->setText(u"Planes of Expression"_s);
        planes.rowLabels = panelRows::planes();
        calendar.titleLabel->setText(u"Personal numbers calendar"_s);
        calendar.rowLabels = panelRows::calendar();
        today.rowLabels = panelRows::today();
        essence.titleLabel->setText(u"Essence and Transit"_s);
        essence.rowLabels = panelRows::planes();
        matrix.titleLabel->setText(u"Psycho Matrix"_s);
        couple.titleLabel->setText(u"Compatibility"_s);
    }

    // May be called again on the same set to put another person into the same widgets, which is
    // how accessibleRows checks for outdated texts. A rejected calculation returns false before
    // any panel is touched.
    bool fill(const QString &full, const QString &shortName, const QDate &birth)
    {
        CNumerology e;
        // A fixed date keeps the calendar and today texts the same on whatever day the tests run.
        const QDate date(2013, 1, 15);
        if (!e.calculateChart(full, shortName, {}, {}, false, birth, date, true))
            return false;
        features.rowValues = mainFeaturesValues(e);
        fillNamePanel(names, e, full, shortName);
        fillPlanesPanel(planes, e);
        fillCalendarPanel(calendar, e);
        today.rowValues = todayValues(personalNumbersOf(e.personalYearBase, date));
        fillEssencePanel(essence, e);
        // The matrix panel shows counts; its own calculator is tested elsewhere.
        std::array<int, 18> counts{};
        // Makes one cell depend on the person. Life path 5 gives 5 % 4 = 1, read as "1"; life path
        // 6 gives 6 % 4 = 2, read as "11". The count of digit 2 is fixed at 2, so its cell reads
        // "22" for everyone.
        counts[1] = e.lifePath % 4;
        counts[2] = 2;
        matrix.matrixCells = matrixCellsFromCounts(counts);
        couple.matrixCells[0] = matrix.matrixCells; // a partner without any digit
        return true;
    }

    // Lets a data row choose its panel by name. The widget stays a member of the set.
    QWidget *panel(const QString &name)
    {
        const std::map<QString, QWidget *> panels{
            {u"features"_s, &features}, {u"names"_s, &names},     {u"planes"_s, &planes}, {u"calendar"_s, &calendar},
            {u"today"_s, &today},       {u"essence"_s, &essence}, {u"matrix"_s, &matrix}, {u"couple"_s, &couple}};
        // at() throws on an unknown name, so a mistyped data row stops the test instead of handing
        // back a null panel.
        return panels.at(name);
    }
};

} // namespace

// The tests build their own widgets, so no panel passes from one to another. What they do share
// belongs to the whole process: the default locale, the calculation options, the loaded readings
// and the tool tip. A test that changes one of these has to think of those that run after it.
class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. The C locale fixes the month names to English, which expected
    // texts such as "4 (Nov)" depend on.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Qt Test runs the private slots in this order. A slot ending in _data is not a test itself:
    // it is called just before the slot it is named after, which then runs once for each row.
    void richNumberHtml_data();
    void richNumberHtml();
    void richNumberTextPaintsPairs_data();
    void richNumberTextPaintsPairs();
    void rowsNeedAValueEach();
    void rowTextsKeepToTheirColumns_data();
    void rowTextsKeepToTheirColumns();
    void captionShadowFollowsTheCaption_data();
    void captionShadowFollowsTheCaption();

    void todayClicks();

    void nameClicks_data();
    void nameClicks();
    void nameHoverHighlight();
    void nameScrollsSideways_data();
    void nameScrollsSideways();
    void nameMarks_data();
    void nameMarks();
    void nameScrollBar_data();
    void nameScrollBar();
    void nameToolTips();

    void accessibleRows_data();
    void accessibleRows();

    void calendarTexts_data();
    void calendarTexts();

    void essencePages();
    void essenceAgeDirection_data();
    void essenceAgeDirection();
    void essenceStripAges();
    void essenceStripKeepsSumsUnderAFourthLabel();

    void matrixCellText_data();
    void matrixCellText();
    void matrixLayout();
    void matrixCaptions();

    void expandOpensToTheLeft();
    void expandTurnsRoundMidSlide();
    void expandDecidesByWidth_data();
    void expandDecidesByWidth();
    void expandKeepsItsStateWhenPlaced_data();
    void expandKeepsItsStateWhenPlaced();
    void expandCaptionFits_data();
    void expandCaptionFits();

    void sharpPictures_data();
    void sharpPictures();
};

// The rule behind the rows: a run of digits is coloured when it is exactly two equal digits long.
// What stands beside the run, be it a slash, a plus or a bracket, does not matter.
void TestPanels::richNumberHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("body");

    // #F06040 is the (240, 96, 64) that countReddish looks for in painted panels.
    const QString pair = u"<font color=\"#F06040\">%1</font>"_s;
    QTest::newRow("master first") << u"11/2"_s << false << pair.arg(u"11"_s) + u"/2"_s;
    QTest::newRow("master last") << u"5/22"_s << false << u"5/"_s + pair.arg(u"22"_s);
    // Pairs are found anywhere in the text, not just once. The 23 stays plain because its digits
    // differ.
    QTest::newRow("two pairs") << u"11+11+1=23=5"_s << false
                               << pair.arg(u"11"_s) + u'+' + pair.arg(u"11"_s) + u"+1=23=5"_s;
    QTest::newRow("any equal pair") << u"44"_s << false << pair.arg(u"44"_s);
    QTest::newRow("in parentheses") << u"29 (11)"_s << false << u"29 ("_s + pair.arg(u"11"_s) + u')';
    // The length of the whole run counts: neither the first nor the last two digits of 111 form a
    // pair, and 1122 is one run of four.
    QTest::newRow("three equal digits") << u"111"_s << false << u"111"_s;
    QTest::newRow("two pairs run together") << u"1122"_s << false << u"1122"_s;
    QTest::newRow("unequal digits") << u"12/3"_s << false << u"12/3"_s;
    QTest::newRow("one character") << u"1"_s << false << u"1"_s;
    QTest::newRow("empty") << QString() << false << QString();
    // With the plain flag even a true pair keeps the text colour.
    QTest::newRow("plain values") << u"11/2"_s << true << u"11/2"_s;
    // Special characters are escaped and pairs are still found behind them, so a name containing
    // "<" or "&" cannot turn into markup.
    QTest::newRow("markup is text") << u"a<b & 33"_s << false << u"a&lt;b &amp; "_s + pair.arg(u"33"_s);
}

void TestPanels::richNumberHtml()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QFETCH(QString, body);
    // The leading :: is needed. Inside this class the bare name would find the test slot itself,
    // which takes no arguments. The outer font tag is there for every text, even an empty one.
    QCOMPARE(::richNumberHtml(text, plain), u"<font color=\"#ece7e0\">"_s + body + u"</font>"_s);
}

void TestPanels::richNumberTextPaintsPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("11/2") << u"11/2"_s << true;
    QTest::newRow("5/22") << u"5/22"_s << true;
    QTest::newRow("111") << u"111"_s << false;
    QTest::newRow("1122") << u"1122"_s << false;
}

// Checks the painted form against the same rule as the HTML form, since the two must agree about
// what a pair is.
void TestPanels::richNumberTextPaintsPairs()
{
    QFETCH(QString, text);
    QFETCH(bool, coloured);
    QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(panelColors::rowBackground);
    {
        QPainter painter(&image);
        painter.setFont(panelFont(u"Arial"_s, 10));
        drawRichNumberText(painter, 2, 2, text, false);
    }
    // Both sides are bools, so this also fails when a text that should stay plain shows more than
    // ten reddish pixels.
    QCOMPARE(countReddish(image, image.rect()) > 10, coloured);
    // Each of the four texts has some characters in the plain colour, if only the "/2" of 11/2.
    // This shows that something was painted at all.
    QVERIFY(countNear(image, image.rect(), panelColors::text) > 10);
}

void TestPanels::rowsNeedAValueEach()
{
    CInfoWidget panel(header(200, 25));
    panel.rowLabels = {u"Life Path"_s, u"Birthday"_s};
    panel.rowValues = {u"11/2"_s};
    const QRect rows(3, 26, 190, 33); // inside the frame
    // With two labels but one value the panel paints no row, not even the one that is complete.
    // Tolerance 0 makes this exact: all 190 * 33 = 6270 pixels must be bare background.
    QCOMPARE(countNear(rendered(panel), rows, panelColors::rowBackground, 0), rows.width() * rows.height());
    panel.rowValues << u"29 (11)"_s;
    QVERIFY(countNear(rendered(panel), rows, panelColors::text) > 50);
}

void TestPanels::rowTextsKeepToTheirColumns_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    // Every caption of the window's list panels, with a short value.
    const QStringList labels = panelRows::mainFeatures() + panelRows::additionalFeatures() + panelRows::personFeatures()
                               + panelRows::lifeCycles() + panelRows::bridges() + panelRows::compatibility()
                               + panelRows::familyStability() + panelRows::compatibilityDetails();
    // Several lists share captions, and the set leaves one data row for each of them. Its order is
    // arbitrary, so these rows may run in a different order each time.
    for (const QString &label : QSet<QString>(labels.cbegin(), labels.cend()))
        QTest::newRow(qPrintable(label)) << label << u"8/17"_s;
    // Long values: in the row font, and past 12 characters in the smaller one.
    QTest::newRow("12 characters") << u"Life Path"_s << u"22/22 (22/4)"_s;
    // This value has 20 characters and the next one 17, both well past the limit of 12. The row
    // before it has exactly 12 and so is the last to use the row font.
    QTest::newRow("life path of all digits") << u"Life Path"_s << u"2+9+1+1+1+9+9+0=32=5"_s;
    QTest::newRow("every lesson") << u"Karmic Lessons"_s << u"1,2,3,4,5,6,7,8,9"_s;
}

// A label ends before the value column (at 104) and a value inside the panel's frame.
void TestPanels::rowTextsKeepToTheirColumns()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    CInfoWidget panel(header(200, 25));
    // Header, one row of 16 and 6 more for the frame.
    panel.resize(200, 25 + 16 + 6);
    panel.rowLabels = {label};
    panel.rowValues = {value};
    const QImage image = rendered(panel);
    // Lists the columns from "from" up to but not including "to" that hold ink. A column is a
    // strip of 17 pixels, y 27 to 43; if one of them is not close to the background, the column
    // counts. The tolerance of 40 lets the faintest edge of a letter pass as background.
    const auto inkColumns = [&image](int from, int to) {
        QList<int> columns;
        for (int x = from; x < to; ++x)
            if (countNear(image, QRect(x, 27, 1, 17), panelColors::rowBackground, 40) < 17)
                columns << x;
        return columns;
    };
    // Starts at x 3 to leave out the left frame, which would otherwise count as ink.
    const QList<int> labelInk = inkColumns(3, 104);
    // Must come before last(), which needs a list that is not empty.
    QVERIFY(!labelInk.isEmpty());
    // Columns 102 and 103 have to stay free, so that label and value never touch.
    QVERIFY2(labelInk.last() <= 101, qPrintable(u"the label reaches x %1"_s.arg(labelInk.last())));
    // The frame's inner line is at x 196.
    const QList<int> valueInk = inkColumns(104, 196);
    QVERIFY(!valueInk.isEmpty());
    // Column 195 has to stay free in front of the frame line.
    QVERIFY2(valueInk.last() <= 194, qPrintable(u"the value reaches x %1"_s.arg(valueInk.last())));
}

void TestPanels::captionShadowFollowsTheCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("labelWidth"); // 0: as the panel made it
    QTest::newRow("unchanged") << u"Main Features"_s << QPoint(0, 0) << 0;
    QTest::newRow("moved") << u"Main Features"_s << QPoint(13, 7) << 0;
    QTest::newRow("new caption") << u"Bridges"_s << QPoint(0, 0) << 0;
    QTest::newRow("new caption, moved") << u"Life Cycles"_s << QPoint(5, 30) << 0;
    QTest::newRow("narrower label") << u"Main Features"_s << QPoint(0, 0) << 60;
}

// The panel keeps its caption's shadow between repaints; after a change of caption,
// place or size it must still look as the plain drop shadow paints it afresh.
void TestPanels::captionShadowFollowsTheCaption()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    QFETCH(int, labelWidth);
    // Paints the panel at the given offset into a larger picture. The kept shadow is thereby also
    // used at a place other than the one where it was made.
    const auto shot = [&at](QWidget &panel) {
        QImage image(240, 70, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        panel.render(&image, at);
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    CInfoWidget kept(header(200, 25));
    kept.titleLabel->setText(u"Main Features"_s);
    // Without this first painting there would be no older shadow to be left over, and the changed
    // cases would prove nothing.
    shot(kept); // the first look is kept
    kept.titleLabel->setText(caption);
    if (labelWidth > 0)
        kept.titleLabel->resize(labelWidth, kept.titleLabel->height());

    CInfoWidget fresh(header(200, 25));
    // The reference: a stock Qt effect that knows nothing of the panel's stored shadow.
    // setGraphicsEffect() takes ownership and deletes the effect installed before, so nothing has
    // to be freed here.
    auto *plain = new QGraphicsDropShadowEffect;
    plain->setBlurRadius(3.0);
    plain->setColor(panelColors::titleShadow);
    plain->setOffset(1.0, 1.0);
    fresh.titleLabel->setGraphicsEffect(plain);
    fresh.titleLabel->setText(caption);
    if (labelWidth > 0)
        fresh.titleLabel->resize(labelWidth, fresh.titleLabel->height());

    const QImage a = shot(kept);
    const QImage b = shot(fresh);
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Keeps the largest difference found in any channel of any pixel, so one wrong spot is
            // enough to fail.
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    // Composed over a transparent picture first, a blended pixel may round one step apart.
    QVERIFY2(worst <= 1, qPrintable(u"a channel differs by %1"_s.arg(worst)));
    // Two blank pictures would also be equal. This makes sure that the caption is really there.
    QVERIFY(countNear(a, QRect(at, QSize(200, 25)), panelColors::text) > 20);
}

void TestPanels::todayClicks()
{
    CInfoTodayWidget today(header(180, 104));
    // The panel takes its size from its picture.
    QCOMPARE(today.size(), QSize(180, 104));
    QSignalSpy clicked(&today, &CInfoTodayWidget::clicked);
    QTest::mouseClick(&today, Qt::LeftButton, {}, QPoint(5, 5));
    // The right button counts as well as the left, and so does any place on the panel; the two
    // clicks are near opposite corners.
    QTest::mouseClick(&today, Qt::RightButton, {}, QPoint(170, 90));
    QCOMPARE(clicked.count(), 2);

    // Fewer than three values: the picture alone.
    today.rowValues = {u"5 (2026)"_s, u"8 (Dec)"_s};
    const QImage empty = rendered(today);
    // Every one of the 180 * 104 pixels still has the picture's exact colour, so not even the two
    // values present were painted.
    QCOMPARE(countNear(empty, empty.rect(), QColor(40, 32, 28), 0), 180 * 104);
    today.rowValues << u"5"_s;
    QVERIFY(countNear(rendered(today), today.rect(), QColor(237, 219, 178)) > 50);
}

// The grid's measures: letter n covers x 3 + 9n to 11 + 9n. A block is 51 high and starts at y 27,
// so block 0 covers y 27 to 77 and block 1 covers y 78 to 128.
void TestPanels::nameClicks_data()
{
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("idx");

    // Header 25 high: the name line of block 0 is at y 44..59, of block 1 at 92..107.
    const int none = -1;
    // x is 3 + 36 + 4 = 43, and (43 - 3) / 9 = 4.
    QTest::newRow("short name, letter 4") << true << Qt::LeftButton << QPoint(3 + 9 * 4 + 4, 98) << 1 << 4;
    QTest::newRow("full name, first letter") << true << Qt::LeftButton << QPoint(4, 50) << 0 << 0;
    // x 173 is the last pixel of letter 18, which covers 165 to 173.
    QTest::newRow("full name, last letter") << true << Qt::LeftButton << QPoint(3 + 9 * 18 + 8, 50) << 0 << 18;
    // All three lines of a block lead to the letter of its name, so a click on a value works like
    // a click on the letter. x 12 is the first pixel of letter 1.
    QTest::newRow("vowel line counts for its name") << true << Qt::LeftButton << QPoint(12, 30) << 0 << 1;
    QTest::newRow("last pixel of block 0") << true << Qt::LeftButton << QPoint(12, 25 + 2 + 50) << 0 << 1;
    QTest::newRow("first pixel of block 1") << true << Qt::LeftButton << QPoint(12, 25 + 2 + 51) << 1 << 1;
    // (95 - 3) / 9 = 10 is past the end of the short name. The full name has a letter there, so
    // the check must use the length of the block that was clicked.
    QTest::newRow("right of the short name") << true << Qt::LeftButton << QPoint(3 + 9 * 10 + 2, 98) << none << none;
    QTest::newRow("right of the full name") << true << Qt::LeftButton << QPoint(3 + 9 * 19 + 1, 50) << none << none;
    // y 129 is 102 below the start of the grid, and 102 / 51 = 2 would be a third block.
    QTest::newRow("below both blocks") << true << Qt::LeftButton << QPoint(12, 25 + 2 + 102) << none << none;
    QTest::newRow("on the header") << true << Qt::LeftButton << QPoint(12, 10) << none << none;
    // (1 - 3) / 9 is 0 in C++, since integer division drops the fraction. Points left of the grid
    // therefore need a check of their own, or they would count as letter 0.
    QTest::newRow("left of the grid") << true << Qt::LeftButton << QPoint(1, 50) << none << none;
    QTest::newRow("right button") << true << Qt::RightButton << QPoint(4, 50) << none << none;
    QTest::newRow("not interactive") << false << Qt::LeftButton << QPoint(3 + 9 * 4 + 4, 98) << none << none;
}

void TestPanels::nameClicks()
{
    QFETCH(bool, interactive);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pos);
    QFETCH(int, row);
    QFETCH(int, idx);

    CInfoNameWidget panel(header(600, 25));
    fillNames(panel);
    panel.interactive = interactive;
    QSignalSpy clicks(&panel, &CInfoNameWidget::symbolCliked);
    QTest::mouseClick(&panel, button, {}, pos);
    if (row < 0) {
        QCOMPARE(clicks.count(), 0);
    } else {
        // Exactly one signal, although a click sends both a press and a release.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), row);
        QCOMPARE(clicks.at(0).at(1).toInt(), idx);
    }
}

void TestPanels::nameScrollsSideways_data()
{
    QTest::addColumn<int>("words");   // of the full name; 0: the fixture's short names
    QTest::addColumn<int>("notches"); // of the wheel, towards the name's end
    QTest::addColumn<int>("scroll");  // -1: as far as it goes
    QTest::newRow("fits: nothing moves") << 0 << 3 << 0;
    // One notch moves 27 pixels, three letters of 9, so the grid stays in step with whole letters.
    QTest::newRow("long: one notch, three letters") << 12 << 1 << 27;
    QTest::newRow("long: two notches") << 12 << 2 << 54;
    QTest::newRow("long: not before the start") << 12 << -2 << 0;
    // 400 notches would be 10800 pixels, far more than the 131 letters (1179 pixels) and their
    // sums take up.
    QTest::newRow("long: not past the end") << 12 << 400 << -1;
}

// A name too long for the panel scrolls under the wheel; clicks still find their letter.
void TestPanels::nameScrollsSideways()
{
    QFETCH(int, words);
    QFETCH(int, notches);
    QFETCH(int, scroll);
    CInfoNameWidget panel(header(600, 25));
    fillNames(panel);
    panel.interactive = true;
    if (words > 0)
        setLongName(panel, 0, words);
    const QImage before = rendered(panel);
    // 120 is the wheel delta of one notch. It is negative for turning towards the user, which
    // scrolls towards the name's end.
    QWheelEvent wheel(QPointF(300, 60), QPointF(300, 60), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&panel, &wheel);
    // The content and its left margin of 4, less the 595 pixels in view. A grid that fits gives a
    // negative number, which qMax turns into 0.
    const int most = qMax(0, panel.contentWidth() + 4 - (600 - 5));
    QCOMPARE(panel.horizontalScroll(), scroll < 0 ? most : scroll);
    // The picture changes exactly when the panel has scrolled. This catches a scroll value that is
    // stored but not painted, and one that is painted although nothing moved.
    QCOMPARE(rendered(panel) == before, panel.horizontalScroll() == 0);

    QSignalSpy clicks(&panel, &CInfoNameWidget::symbolCliked);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(3 + 9 * 2 + 4, 50));
    QCOMPARE(clicks.count(), 1);
    // The click is 22 pixels into the visible grid. After one notch it must find (22 + 27) / 9 =
    // 5, three letters further on than the 2 it finds unscrolled.
    QCOMPARE(clicks.at(0).at(1).toInt(), (9 * 2 + 4 + panel.horizontalScroll()) / 9);
}

void TestPanels::nameScrollBar_data()
{
    QTest::addColumn<int>("fullWords");  // "Konstantin" words of the full name; 0: the fixture's
    QTest::addColumn<int>("shortWords"); // and of the short name
    QTest::addColumn<bool>("bar");
    QTest::newRow("short names: no bar") << 0 << 0 << false;
    // Six words take 65 * 9 = 585 pixels and would just fit into the 595 in view. It is the sums
    // after them that call for the bar, so the width must include them.
    QTest::newRow("long full name, short short name") << 6 << 0 << true;
    QTest::newRow("both long, the short one less") << 9 << 6 << true;
}

// A grid wider than the panel shows a scroll bar under its rows. Each block scrolls only
// as far as its own rows need: a short name stays where it starts while the full name
// with its sums scrolls to its end.
void TestPanels::nameScrollBar()
{
    QFETCH(int, fullWords);
    QFETCH(int, shortWords);
    QFETCH(bool, bar);
    CInfoNameWidget panel(header(600, 25));
    fillNames(panel);
    panel.interactive = true;
    if (fullWords > 0)
        setLongName(panel, 0, fullWords);
    if (shortWords > 0)
        setLongName(panel, 1, shortWords);
    panel.show();
    // A child is visible only while its window is shown, so isVisible() would be false for every
    // case without this.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QScrollBar *scrollBar = panel.scrollBar();
    QTRY_COMPARE(scrollBar->isVisible(), bar);
    if (!bar)
        return;
    // Under the frame, across the rows, inside the panel.
    QCOMPARE(scrollBar->geometry(), QRect(2, 25 + 16 * 6 + 6, 600 - 6, 6));
    // A child is clipped to its parent. The bar covers y 127 to 132, so the panel must have grown
    // by its height for it to be seen.
    QVERIFY(QRect(QPoint(0, 0), panel.size()).contains(scrollBar->geometry()));
    // No qMax here: with the bar shown, the content is known to be wider than the view.
    const int most = panel.contentWidth() + 4 - (600 - 5);
    QCOMPARE(scrollBar->maximum(), most);

    // The picture of the short name's rows, y 77 to 120. The last 30 pixels on the right are left
    // out.
    const QRect shortBlock(0, 25 + 3 + 16 * 3 + 1, 600 - 30, 16 * 3 - 4); // under the separator line
    const QImage before = rendered(panel);
    scrollBar->setValue(scrollBar->maximum());
    QCOMPARE(panel.horizontalScroll(), most);
    // In each case with a bar the full name is the wider block and sets the range, so it follows
    // the bar all the way.
    QCOMPARE(panel.blockScroll(0), most);
    // The most that block 1 needs by itself. It is 0 for the short name of the fixture, and less
    // than the full name's need when both are long.
    const int shortMost = qMax(0, panel.contentWidth(1) + 4 - (600 - 5));
    QCOMPARE(panel.blockScroll(1), shortMost);
    const QImage after = rendered(panel);
    if (shortMost == 0) {
        // The short name's letters and sums have not moved.
        QCOMPARE(after.copy(shortBlock), before.copy(shortBlock));
        QSignalSpy clicks(&panel, &CInfoNameWidget::symbolCliked);
        // The hit test has to use the block's own scroll. With the panel's scroll, this click on
        // the first letter would be taken for a letter further on.
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(3 + 4, 25 + 2 + 51 + 20));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        QCOMPARE(clicks.at(0).at(1).toInt(), 0);
    } else {
        QVERIFY(after.copy(shortBlock) != before.copy(shortBlock));
    }
    // The full name's last column is in view: a click left of the right edge finds a letter
    // near the end of it.
    const auto hit = panel.letterAt(QPoint(600 - 5 - 20 - (panel.rowValues[1].size() * 7), 50));
    QVERIFY(hit.has_value());
    // A rough bound that an unscrolled grid would miss: more than 50 of the 98 characters for nine
    // words, more than 20 of the 65 for six.
    QVERIFY(hit->idx > 10 * fullWords - 40);
}

// Hovering a row shows its whole text, sums and all, even where they run out of sight.
void TestPanels::nameToolTips()
{
    CInfoNameWidget panel(header(600, 25));
    fillNames(panel);
    setLongName(panel, 0, 9);
    const QString name = panel.rowLabels[1];
    const QString sums = panel.rowValues[1];
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The middle of the second row, the full name's letters. The tool tip goes by the row alone,
    // so any x across the rows would do.
    const QPoint at(300, 25 + 3 + 16 + 8);
    QHelpEvent help(QEvent::ToolTip, at, panel.mapToGlobal(at));
    QCoreApplication::sendEvent(&panel, &help);
    QTRY_COMPARE(QToolTip::text(), name + u": "_s + sums);
    // The fourth row, the first of block 1. setLongName changed block 0, so this still shows the
    // fixture's vowels. The label holds them spaced out over their letters; the tool tip reads
    // them with single spaces.
    const QPoint valueRow(300, 25 + 3 + 16 * 3 + 8);
    QHelpEvent vowels(QEvent::ToolTip, valueRow, panel.mapToGlobal(valueRow));
    QCoreApplication::sendEvent(&panel, &vowels);
    QTRY_COMPARE(QToolTip::text(), u"Vowels 1 1 6 1: =2+7=9"_s);
    // The tool tip belongs to the whole application and would otherwise stay into the next tests.
    QToolTip::hideText();
}

void TestPanels::nameHoverHighlight()
{
    CInfoNameWidget panel(header(600, 25));
    fillNames(panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseMove(&panel, QPoint(3 + 9 * 2 + 4, 98));
    QVERIFY(panel.highlightLabel->isHidden()); // not interactive
    panel.interactive = true;
    // Another point than before, so that the pointer really moves; the panel takes up the new flag
    // with the next move.
    QTest::mouseMove(&panel, QPoint(3 + 9 * 2 + 5, 97));
    QTRY_VERIFY(panel.highlightLabel->isVisible());
    // Letter 2 of block 1: one column of 9 wide, starting at y 27 + 51 = 78 and reaching over the
    // three lines of the block.
    QCOMPARE(panel.highlightLabel->geometry(), QRect(9 * 2 + 3, 51 + 25 + 2, 9, 47));
    // x 400 is right of the short name, so the highlight must go although the pointer is still on
    // the panel.
    QTest::mouseMove(&panel, QPoint(400, 98));
    QTRY_VERIFY(panel.highlightLabel->isHidden());
    QTest::mouseMove(&panel, QPoint(5, 50));
    QTRY_VERIFY(panel.highlightLabel->isVisible());
    QCOMPARE(panel.highlightLabel->pos(), QPoint(3, 25 + 2));
    // The event is sent by hand because the test does not move the pointer off the window. It is
    // handled before sendEvent() returns, so the check needs no waiting.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &leave);
    QVERIFY(panel.highlightLabel->isHidden());
}

void TestPanels::nameMarks_data()
{
    QTest::addColumn<bool>("pythagorean");
    QTest::addColumn<bool>("marked");
    QTest::newRow("Pythagorean") << true << true;
    QTest::newRow("Chaldean") << false << false;
}

// K and V ("Viktoria", "Kovac") are drawn in the mark colour under Pythagorean values;
// without their reduction their value cells show the two digits of 11 or 22 stacked.
void TestPanels::nameMarks()
{
    QFETCH(bool, pythagorean);
    QFETCH(bool, marked);

    // The options are global. They are put back right after the two pictures and before the first
    // check, because a failing check leaves the function at once.
    const CalcOptions saved = calcOptions();
    CInfoNameWidget panel(header(600, 25));
    fillNames(panel);
    panel.pythagoreanMarks = pythagorean;
    calcOptions().NameDD = 1;
    const QImage reduced = rendered(panel);
    calcOptions().NameDD = 0;
    const QImage unreduced = rendered(panel);
    calcOptions() = saved;

    // The 19 letter columns, up to x 174, without the sums to the right of them.
    const QRect grid(0, 25, 4 + 9 * 19, 100);
    // The K of Viktoria is column 7 (x 67..75): its letter in row 1, its value in row 2.
    const QRect letterCell(67, 25 + 3 + 16, 9, 16);
    const QRect valueCell(67, 25 + 3 + 32, 9, 16);
    QCOMPARE(countReddish(reduced, letterCell) > 5, marked);
    QCOMPARE(countReddish(reduced, valueCell) > 5, marked);
    // Under Chaldean values no red at all may appear among the letters, not just none on this K.
    QCOMPARE(countReddish(reduced, grid) > 0, marked);

    const auto differs = [&](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (reduced.pixel(x, y) != unreduced.pixel(x, y))
                    return true;
        return false;
    };
    // Switching the reduction may change the value cell only where 11 and 22 occur, which is under
    // Pythagorean values. The letter above it must look the same either way.
    QCOMPARE(differs(valueCell), pythagorean);
    QVERIFY(!differs(letterCell));
    QVERIFY(!differs(QRect(4, 25, 9 * 5, 100))); // "Anna " has no K or V
}

// A row names one child of one panel and gives its text for two people in turn. "children" is the
// number of readable parts: one for each painted row, one for each of the 17 matrix cells, and for
// the essence panel its button as well.
void TestPanels::accessibleRows_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("text");  // for Anna Viktoria Kovac, 29 November 1990
    QTest::addColumn<QString>("later"); // after a calculation of Bob Stone, 7 March 1985

    QTest::newRow("main features: life path")
        << u"features"_s << u"Main Features"_s << 6 << 0 << u"Life Path: 11+11+1=23=5"_s << u"Life Path: 7+3+5=15=6"_s;
    QTest::newRow("main features: expression") << u"features"_s << u"Main Features"_s << 6 << 2
                                               << u"Expression (M): 7/16 (1/10)"_s << u"Expression (M): 2 (1)"_s;
    // An empty value is read as "-", so the row is not silent.
    QTest::newRow("main features: karmic debts")
        << u"features"_s << u"Main Features"_s << 6 << 5 << u"Karmic Debts: 19"_s << u"Karmic Debts: -"_s;
    QTest::newRow("name: full name") << u"names"_s << u"Name calculation"_s << 6 << 1
                                     << u"Anna Viktoria Kovac: =3/12+6/42+7/16=16=7"_s << u"Bob Stone: =1/10+1/19=2"_s;
    QTest::newRow("name: vowels") << u"names"_s << u"Name calculation"_s << 6 << 0
                                  << u"Vowels 1 1 9 6 9 1 6 1: =2+7/25+7=16=7"_s << u"Vowels 6 6 5: =6+11=17=8"_s;
    // A row with several columns is read as one sentence, with the parts separated by semicolons
    // and the name of each plane in front of its numbers.
    QTest::newRow("planes: totals") << u"planes"_s << u"Planes of Expression"_s << 4 << 0
                                    << u"Mental 5, 6; Physical 0, 0; Emotional 5, 6; Intuitive 6/15, 5"_s
                                    << u"Mental 5, 1; Physical 5, 1; Emotional 1/10, 6; Intuitive 0, 0"_s;
    QTest::newRow("planes: creative")
        << u"planes"_s << u"Planes of Expression"_s << 4 << 1
        << u"Creative 11, 11: Mental A4=4, 4; Physical; Emotional I2O2R1=3/39, 5; Intuitive K2=4, 2"_s
        << u"Creative 8, 3: Mental; Physical E1=5, 1; Emotional O2=3/12, 2; Intuitive"_s;
    QTest::newRow("calendar: years") << u"calendar"_s << u"Personal numbers calendar"_s << 3 << 0
                                     << u"Years: 8 (2011), 9 (2012), 1 (2013), 2 (2014), 3 (2015), 4 (2016), "
                                        "5 (2017), 6 (2018), 7 (2019)"_s
                                     << u"Years: 5 (2011), 6 (2012), 7 (2013), 8 (2014), 9 (2015), 1 (2016), "
                                        "2 (2017), 3 (2018), 4 (2019)"_s;
    QTest::newRow("today: year") << u"today"_s << u"Today"_s << 3 << 0 << u"Years: 1 (2013)"_s << u"Years: 7 (2013)"_s;
    // The essence panel's first child is its "< Age >" button.
    QTest::newRow("essence: ages") << u"essence"_s << u"Essence and Transit"_s << 7 << 1
                                   << u"Ages: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                                      "26 27 28 29 30 31 32 33 34 35 36"_s
                                   << u"Ages: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                                      "26 27 28 29 30 31 32 33 34 35 36"_s;
    // Matrix cells are counted row by row with four to a row, and the last row has one. Child 4 is
    // therefore the first cell of the second row, and child 13 is 3 * 4 + 1, the second cell of
    // the fourth row.
    QTest::newRow("matrix: character") << u"matrix"_s << u"Psycho Matrix"_s << 17 << 0 << u"Character: 1"_s
                                       << u"Character: 11"_s;
    QTest::newRow("couple: character") << u"couple"_s << u"Compatibility"_s << 17 << 0 << u"Character: 1/-"_s
                                       << u"Character: 2/-"_s;
    // The line 4-5-6 is "Finance" on the person's matrix, "Money" on the couple's.
    QTest::newRow("couple: money") << u"couple"_s << u"Compatibility"_s << 17 << 13 << u"Money: -/-"_s
                                   << u"Money: -/-"_s;
    QTest::newRow("matrix: finance") << u"matrix"_s << u"Psycho Matrix"_s << 17 << 13 << u"Finance: -"_s
                                     << u"Finance: -"_s;
    QTest::newRow("matrix: energy") << u"matrix"_s << u"Psycho Matrix"_s << 17 << 4 << u"Energy: 22"_s
                                    << u"Energy: 22"_s;
}

// A screen reader finds each painted panel under its caption, with one static text per
// painted row in the row's place, and reads the numbers of the last calculation.
void TestPanels::accessibleRows()
{
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(int, children);
    QFETCH(int, child);
    QFETCH(QString, text);
    QFETCH(QString, later);

    PanelSet set;
    QVERIFY(set.fill(u"Anna Viktoria Kovac"_s, u"Anna Kovac"_s, QDate(1990, 11, 29)));
    QWidget *widget = set.panel(panel);
    // As the window sizes it: room for all six rows.
    set.features.resize(set.features.width(), 300);
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
    QCOMPARE(accessible->childCount(), children);
    QAccessibleInterface *row = accessible->child(child);
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::StaticText);
    QCOMPARE(row->text(QAccessible::Name), text);
    QCOMPARE(row->parent(), accessible);
    // Parent and child must agree in both directions, since a screen reader walks the tree both
    // ways.
    QCOMPARE(accessible->indexOfChild(row), child);
    // The row's place on the screen, inside the panel, and found there again.
    const QRect place = row->rect();
    QVERIFY(!place.isEmpty());
    QVERIFY(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(place));
    // The way back from a place on the screen to the row, which a reader uses for what is under
    // the pointer. It must return the very same object.
    QCOMPARE(accessible->childAt(place.center().x(), place.center().y()), row);

    // The same interface is asked again after new numbers were filled in, without a new query. A
    // text stored at the first reading would fail here.
    QVERIFY(set.fill(u"Bob Stone"_s, u"Bob"_s, QDate(1985, 3, 7)));
    QCOMPARE(accessible->child(child)->text(QAccessible::Name), later);
}

// Row 0 holds the years, 1 the months and 2 the days. A row has nine texts, and the given date is
// in the third of them, so two earlier steps and six later ones are shown.
void TestPanels::calendarTexts_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");

    // Year base 5 in 2013: PY(2013) = 2, and the months of 2012 are counted with it.
    QTest::newRow("years") << 5 << QDate(2013, 1, 15) << 0
                           << QStringList{u"9 (2011)"_s, u"1 (2012)"_s, u"2 (2013)"_s, u"3 (2014)"_s, u"4 (2015)"_s,
                                          u"5 (2016)"_s, u"6 (2017)"_s, u"7 (2018)"_s, u"8 (2019)"_s};
    QTest::newRow("months across the new year")
        << 5 << QDate(2013, 1, 15) << 1
        << QStringList{u"4 (Nov)"_s, u"5 (Dec)"_s, u"3 (Jan)"_s, u"4 (Feb)"_s, u"5 (Mar)"_s,
                       u"6 (Apr)"_s, u"7 (May)"_s, u"8 (Jun)"_s, u"9 (Jul)"_s};
    QTest::newRow("days") << 5 << QDate(2013, 1, 15) << 2
                          << QStringList{u"7 (13)"_s, u"8 (14)"_s, u"9 (15)"_s, u"1 (16)"_s, u"2 (17)"_s,
                                         u"3 (18)"_s, u"4 (19)"_s, u"5 (20)"_s, u"6 (21)"_s};
    // Each day is counted with its own month. January has 3, so the 31st gives 3 + 3 + 1 = 7;
    // February has 4, so the 1st gives 5 and the 6th gives 10, reduced to 1.
    QTest::newRow("days across the month end")
        << 5 << QDate(2013, 1, 31) << 2 << QStringList{u"5 (29)"_s, u"6 (30)"_s, u"7 (31)"_s, u"5 (1)"_s, u"6 (2)"_s,
                                                       u"7 (3)"_s,  u"8 (4)"_s,  u"9 (5)"_s,  u"1 (6)"_s};
    // The months after December stay with the year of the date: January shows 2 + 1 = 3, although
    // PY(2014) is 3 and would give 4.
    QTest::newRow("months into the next year")
        << 5 << QDate(2013, 12, 1) << 1
        << QStringList{u"3 (Oct)"_s, u"4 (Nov)"_s, u"5 (Dec)"_s, u"3 (Jan)"_s, u"4 (Feb)"_s,
                       u"5 (Mar)"_s, u"6 (Apr)"_s, u"7 (May)"_s, u"8 (Jun)"_s};
    // A year base of 0 stands for no person. Like an invalid date it gives an empty list, not nine
    // empty texts.
    QTest::newRow("no person") << 0 << QDate(2013, 1, 15) << 0 << QStringList();
    QTest::newRow("no date") << 5 << QDate() << 1 << QStringList();
}

void TestPanels::calendarTexts()
{
    QFETCH(int, base);
    QFETCH(QDate, date);
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    CInfoCalendarWidget calendar(header(600, 25));
    QCOMPARE(calendar.size(), QSize(600, 90));
    calendar.calendar = personalCalendar(base, date);
    QCOMPARE(calendar.columnTexts(row), texts);
}

void TestPanels::essencePages()
{
    CInfoEssenceWidget essence(header(600, 25));
    fillEssence(essence);
    // The strip is drawn from the labels and values, so they must be filled in before this call,
    // and it has to be repeated after they change.
    essence.renderEssenceStrip();
    QCOMPARE(essence.ageButton->text(), u"< Age >"_s);
    // The button is 64 wide, so its halves meet at x 32. The clicks at x 48 below are on the right
    // half, the one that pages on.
    QCOMPARE(essence.ageButton->geometry(), QRect(528, 0, 64, 25));

    QList<QImage> pages{rendered(essence)};
    // Whole columns of 16 pixels from x 4: 37 of them, up to the frame's lines at x 596
    // and 597, and nothing of a 38th beside them.
    const QRect pastLastColumn(598, 26, 1, 16 * 6);
    QCOMPARE(countNear(pages.first(), pastLastColumn, panelColors::rowBackground, 0),
             pastLastColumn.width() * pastLastColumn.height());
    const QPoint laterAges(48, 12);
    for (int press = 1; press <= 3; ++press) {
        QTest::mouseClick(essence.ageButton, Qt::LeftButton, {}, laterAges);
        // There are three pages, and the third press leads back to page 0.
        QCOMPARE(essence.ageMode, press % 3);
        pages << rendered(essence);
    }
    QVERIFY(pages.at(1) != pages.at(0));
    QVERIFY(pages.at(2) != pages.at(1));
    QCOMPARE(pages.at(3), pages.at(0));

    // A new strip starts on the first page again.
    QTest::mouseClick(essence.ageButton, Qt::LeftButton, {}, laterAges);
    // The click before this moved to page 1, so the 0 that follows comes from the redrawing.
    essence.renderEssenceStrip();
    QCOMPARE(essence.ageMode, 0);
}

// "< Age >" points both ways: its left half pages back, its right half and the keyboard on.
void TestPanels::essenceAgeDirection_data()
{
    QTest::addColumn<QList<int>>("clicksAtX"); // -1: the space bar on the focused button
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("right half pages on") << QList<int>{56, 56, 56} << QList<int>{1, 2, 0};
    // Paging back from the first page goes round to the last: 0, 2, 1, 0.
    QTest::newRow("left half from the first page") << QList<int>{8, 8, 8} << QList<int>{2, 1, 0};
    QTest::newRow("on and back again") << QList<int>{60, 4, 4} << QList<int>{1, 0, 2};
    // The space bar goes on from page 2 to page 0, although the last click was on the left half.
    // The place of an earlier click must not decide a key press.
    QTest::newRow("keyboard after a left click") << QList<int>{8, -1} << QList<int>{2, 0};
}

void TestPanels::essenceAgeDirection()
{
    QFETCH(QList<int>, clicksAtX);
    QFETCH(QList<int>, pages);
    CInfoEssenceWidget essence(header(600, 25));
    fillEssence(essence);
    essence.renderEssenceStrip();
    const QImage first = rendered(essence);
    for (qsizetype i = 0; i < clicksAtX.size(); ++i) {
        if (clicksAtX.at(i) < 0)
            QTest::keyClick(essence.ageButton, Qt::Key_Space);
        else
            QTest::mouseClick(essence.ageButton, Qt::LeftButton, {}, QPoint(clicksAtX.at(i), 12));
        QCOMPARE(essence.ageMode, pages.at(i));
        // The picture equals the first one exactly on page 0, so the page number and what is
        // painted cannot drift apart.
        QCOMPARE(rendered(essence) == first, pages.at(i) == 0);
    }
}

// Ages, sums and essences are written up to age 100 (columns starting below 1616).
void TestPanels::essenceStripAges()
{
    CInfoEssenceWidget essence(header(600, 25));
    fillEssence(essence);
    essence.renderEssenceStrip();
    // A reference, so that ink() also sees the strip drawn further down. Age n has the column from
    // x 16n, which puts age 100 at 1600 to 1615.
    const QImage &strip = essence.essenceStrip;
    QCOMPARE(strip.size(), QSize(1800, 120) * essence.devicePixelRatioF());
    const qreal dpr = strip.devicePixelRatio();
    // Takes logical coordinates and multiplies them by the pixel ratio, because pixel() counts
    // real pixels. Without this the test would look in the wrong columns on a dense screen.
    const auto ink = [&](int x, int y, int w) {
        return countNear(strip, QRect(QPoint(x, y) * dpr, QSize(w, 14) * dpr), panelColors::text, 60);
    };
    for (const int y : {4, 68, 84}) {
        QVERIFY2(ink(1600, y, 16) > 0, qPrintable(u"age 100 at y %1"_s.arg(y)));
        // 1616 + 184 = 1800, so this covers everything from the first column after age 100 to the
        // end of the strip.
        QVERIFY2(ink(1616, y, 184) == 0, qPrintable(u"past age 100 at y %1"_s.arg(y)));
    }
    // The transit letters run on to the strip's edge.
    QVERIFY(ink(1616, 20, 184) > 0);
    // "100" is condensed into its column, not cut at its edges.
    for (const int edge : {1600, 1615})
        QVERIFY2(ink(edge, 4, 1) == 0, qPrintable(u"ink at x %1"_s.arg(edge)));

    // Without transits only the ages are written.
    essence.rowLabels = {QString(), QString(), QString()};
    essence.renderEssenceStrip();
    QVERIFY(ink(0, 4, 400) > 0);
    // With all the letters gone there is nothing to add up, and the row of sums must stay empty,
    // not filled with zeros.
    QCOMPARE(ink(0, 68, 400), 0);
}

// A caption left in a fourth label must not be written over the essence sums.
void TestPanels::essenceStripKeepsSumsUnderAFourthLabel()
{
    CInfoEssenceWidget essence(header(600, 25));
    fillEssence(essence);
    essence.renderEssenceStrip();
    // A copy, not a reference: it keeps the first picture when the member is drawn again.
    const QImage withCaption = essence.essenceStrip;
    // With three labels left no caption can get in the way, which makes the second strip the
    // standard for the first.
    essence.rowLabels.resize(3);
    essence.renderEssenceStrip();
    QCOMPARE(essence.essenceStrip, withCaption);
}

// A digit is written as often as it occurs, while "*" marks a line total, which is written as a
// number. Zero gives "-" in both.
void TestPanels::matrixCellText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("digitText");
    QTest::addColumn<QString>("text");
    QTest::newRow("digit missing") << 0 << u"1"_s << u"-"_s;
    QTest::newRow("digit three times") << 3 << u"1"_s << u"111"_s;
    QTest::newRow("digit four times") << 4 << u"9"_s << u"9999"_s;
    QTest::newRow("line total") << 6 << u"*"_s << u"6"_s;
    QTest::newRow("line total of ten") << 10 << u"*"_s << u"10"_s;
    QTest::newRow("empty line") << 0 << u"*"_s << u"-"_s;
}

void TestPanels::matrixCellText()
{
    QFETCH(int, count);
    QFETCH(QString, digitText);
    QFETCH(QString, text);
    QCOMPARE(::matrixCellText(count, digitText), text);
}

void TestPanels::matrixLayout()
{
    // Every count differs, so each cell shows where it came from.
    std::array<int, 18> counts{};
    // Count i becomes 100 + i, so a 107 in the result can only have come from entry 7.
    for (int i = 0; i < 18; ++i)
        counts[size_t(i)] = 100 + i;
    const MatrixCells cells = matrixCellsFromCounts(counts);
    // The digits run down the columns: digit 2 is below 1, and digit 4 is to the right of 1.
    // Entries 10 to 12 form the fourth row, 13 to 16 the last column, and 17 is alone in the fifth
    // row. Entry 0 is not used, and neither are the three zeros at the end.
    const MatrixCells expected = {
        {{101, 104, 107, 113}, {102, 105, 108, 114}, {103, 106, 109, 115}, {110, 111, 112, 116}, {117, 0, 0, 0}}};
    QCOMPARE(cells, expected);

    // The painted cells: nine digits 1..9 in the square, the rest line totals.
    QList<int> digits;
    int lines = 0;
    for (const MatrixCellPlace &place : matrixCellPlaces()) {
        if (place.digitCell)
            digits << place.digit;
        else
            ++lines;
        QVERIFY(QRect(0, 0, 600, 291).contains(QRect(place.x, place.y, 105, 67)));
    }
    // The places come row by row, so the digits appear in the order 1, 4, 7 and not counting up.
    // With the 8 line totals they make 17 cells.
    QCOMPARE(digits, (QList<int>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    QCOMPARE(lines, 8);

    QCOMPARE(compMatrixCellText(0, 3), u"-/3"_s);
    QCOMPARE(compMatrixCellText(2, 1), u"2/1"_s);
    // A negative count is shown as missing, the same as 0.
    QCOMPARE(compMatrixCellText(-1, 0), u"-/-"_s);
}

void TestPanels::matrixCaptions()
{
    int differing = 0;
    for (const MatrixCellPlace &place : matrixCellPlaces()) {
        const QString single = matrixCellCaption(place.row, place.column, false);
        const QString pair = matrixCellCaption(place.row, place.column, true);
        QVERIFY(!single.isEmpty());
        // Both matrices use the same captions but for one cell; the count after the loop makes
        // sure that there is exactly one.
        if (single != pair) {
            ++differing;
            QCOMPARE(single, u"Finance"_s);
            QCOMPARE(pair, u"Money"_s);
        }
    }
    QCOMPARE(differing, 1);
    QCOMPARE(matrixCellCaption(0, 0, false), u"Character"_s);
    QCOMPARE(matrixCellCaption(4, 0, true), u"Sexual life"_s);

    CInfoMatrWidget single(header(600, 291));
    CInfoCompMatrWidget pair(header(600, 291));
    QCOMPARE(single.size(), QSize(600, 291));
    QCOMPARE(pair.size(), QSize(600, 291));
    // The rectangle is given by its two corners, both inside it, so the caption is 580 wide and 28
    // high.
    QCOMPARE(single.titleLabel->geometry(), QRect(QPoint(10, 1), QPoint(589, 28)));
}

void TestPanels::expandOpensToTheLeft()
{
    QWidget window;
    window.resize(1000, 300);
    CExpandWidget expand(&window, 600, 200);
    QCOMPARE(expand.size(), QSize(13, 98));
    // The caption leaves 25 free on either side of the 600 wide panel.
    QCOMPARE(expand.captionLabel->geometry(), QRect(25, 12, 550, 78));
    QVERIFY(expand.captionLabel->wordWrap());
    // The anchor is where the closed tab belongs. Opening and closing are measured from it, so it
    // must match the place the tab is moved to.
    expand.anchorX = 800;
    expand.anchorY = 40;
    expand.move(800, 40);

    expand.slotExpand();
    // The right edge stays at 812 and the left one goes from 800 to 800 - 600 = 200. The open
    // panel is 613 wide because the tab of 13 stays on it.
    QCOMPARE(expand.animation->endValue().toRect(), QRect(QPoint(200, 40), QPoint(812, 137)));
    QTRY_COMPARE(expand.geometry(), QRect(QPoint(200, 40), QPoint(812, 137)));

    // The button leads to the same slide as the direct call, this time back to the tab.
    expand.expandButton->click();
    QCOMPARE(expand.animation->endValue().toRect(), QRect(800, 40, 13, 98));
    QTRY_COMPARE(expand.geometry(), QRect(800, 40, 13, 98));
}

// Open or closed is read from the width, so a second click while the panel slides
// turns it round from wherever it is.
void TestPanels::expandTurnsRoundMidSlide()
{
    QWidget window;
    window.resize(1000, 300);
    CExpandWidget expand(&window, 600, 1000);
    expand.anchorX = 800;
    expand.move(800, 0);
    expand.slotExpand();
    // Waits until the panel is wide enough to count as open. Before that, a second call would open
    // it further instead of closing it.
    QTRY_VERIFY(expand.width() >= 30);
    // If the slide were already over, the rest would just test an ordinary closing.
    QVERIFY(expand.animation->state() == QAbstractAnimation::Running);
    // No events are handled between here and the next call, so the panel cannot move on in
    // between.
    const QRect midway = expand.geometry();
    expand.slotExpand();
    QCOMPARE(expand.animation->startValue().toRect(), midway);
    QCOMPARE(expand.animation->endValue().toRect(), QRect(800, 0, 13, 98));
    QTRY_COMPARE(expand.geometry(), QRect(800, 0, 13, 98));
}

void TestPanels::expandDecidesByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("opens");
    // The boundary is between 29 and 30 pixels: anything narrower than 30 counts as closed.
    QTest::newRow("closed tab") << 13 << true;
    QTest::newRow("just opening") << 29 << true;
    QTest::newRow("opened a little") << 30 << false;
    QTest::newRow("open") << 613 << false;
}

void TestPanels::expandDecidesByWidth()
{
    QFETCH(int, width);
    QFETCH(bool, opens);
    QWidget window;
    window.resize(1000, 300);
    CExpandWidget expand(&window, 600, 200);
    expand.anchorX = 800;
    // The right edge stays at 812 for every width, as it does during a real slide: 813 - 613 = 200
    // for the open panel.
    expand.setGeometry(800 + 13 - width, 0, width, 98);
    expand.slotExpand();
    QCOMPARE(expand.animation->startValue().toRect(), QRect(800 + 13 - width, 0, width, 98));
    QCOMPARE(expand.animation->endValue().toRect().width(), opens ? 613 : 13);
}

// The window places the tab anew on every resize: open or closed, settled or sliding,
// it ends up at the new place in the state it was in or going to.
void TestPanels::expandKeepsItsStateWhenPlaced_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<bool>("open");
    QTest::newRow("closed") << 0 << true << false;
    QTest::newRow("open") << 1 << true << true;
    QTest::newRow("opening") << 1 << false << true;
    QTest::newRow("closing") << 2 << false << false;
}

void TestPanels::expandKeepsItsStateWhenPlaced()
{
    QFETCH(int, clicks);
    QFETCH(bool, settled);
    QFETCH(bool, open);
    QWidget window;
    window.resize(1000, 300);
    CExpandWidget expand(&window, 600, 200);
    expand.placeAt(800, 0);
    for (int i = 0; i < clicks; ++i) {
        expand.slotExpand();
        // All clicks but the last are waited for. "closing" is therefore a fully opened panel that
        // has just begun to close. For "opening" the place changes right after the click, when the
        // width is still that of the tab, so the state has to come from where the slide is going.
        if (settled || i + 1 < clicks)
            QTRY_VERIFY(expand.animation->state() != QAbstractAnimation::Running);
    }
    expand.placeAt(700, 40);
    QTRY_VERIFY(expand.animation->state() != QAbstractAnimation::Running);
    // Open, the left edge is at 700 - 600 = 100; closed, the tab is at the anchor itself.
    QCOMPARE(expand.geometry(), open ? QRect(100, 40, 613, 98) : QRect(700, 40, 13, 98));
}

void TestPanels::expandCaptionFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("fits");
    const QString sentence = u"A starting time, with energy behind new ideas and a first step that carries well. "_s;
    QTest::newRow("short") << sentence << false << true;
    QTest::newRow("eight lines at 12 pixels") << sentence.repeated(8) << true << true;
    QTest::newRow("rich text, six paragraphs") << QStringList(6, sentence.trimmed()).join(u"<br />"_s) << true << true;
    // The break at the end would add an empty sixth line and so a smaller font. It has to be
    // dropped before the text is measured.
    QTest::newRow("five lines and a last break") << sentence.repeated(5).trimmed() + u"<br />"_s << false << true;
    QTest::newRow("too long for any size") << sentence.repeated(40) << true << false;
    QTest::newRow("empty") << QString() << false << true;
    // What the window shows: the personal day's reading, 1 to 9.
    clearReadings();
    // The readings are loaded here and not in the test, because their texts become part of the
    // rows. Clearing first keeps readings loaded earlier from mixing in.
    loadReadingsFrom(QStringLiteral(ORLITH_BIN_DIR "/eng.dat"));
    for (int day = 1; day <= 9; ++day)
        QTest::newRow(qPrintable(u"personal day %1"_s.arg(day))) << reading(107, day) << false << true;
}

// The caption shrinks only as far as its text needs to fit the 550 x 78 box.
void TestPanels::expandCaptionFits()
{
    QFETCH(QString, text);
    QFETCH(bool, smaller);
    QFETCH(bool, fits);
    // Without the readings file the texts of the days are empty. The tag tells them apart from the
    // row "empty", which still has to run.
    if (text.isEmpty() && QByteArray(QTest::currentDataTag()).startsWith("personal day"))
        QSKIP("no shipped readings beside the tests");
    CExpandWidget expand(nullptr, 600, 200);
    expand.setCaption(text);
    // All of it, but for the line break that ends every reading.
    QVERIFY(text.startsWith(expand.captionLabel->text()));
    QVERIFY(!expand.captionLabel->text().endsWith(u"<br />"_s));
    // "<br />" has six characters. Together with the check above, this means that nothing but that
    // break is missing.
    QCOMPARE(expand.captionLabel->text().size(), text.size() - (text.endsWith(u"<br />"_s) ? 6 : 0));
    QCOMPARE(expand.captionPixelSize() < 12, smaller);
    // The size stays between 9 and 12 pixels. A text that does not fit at 9 is left too long.
    QVERIFY(expand.captionPixelSize() >= 9);
    QLabel *label = expand.captionLabel;
    // Fonts set by a style sheet reach the label when it is polished, which otherwise happens on
    // first showing. Without this, font() could still give the old size.
    label->ensurePolished();
    QCOMPARE(label->font().pixelSize(), expand.captionPixelSize());
    // The label's own measure of the wrapped text.
    QCOMPARE(label->heightForWidth(label->width()) <= label->height(), fits);
    // The tool tip gives the reader the text that the box cannot show, so it is set exactly when
    // the text does not fit.
    QCOMPARE(label->toolTip().isEmpty(), fits);
}

void TestPanels::sharpPictures_data()
{
    QTest::addColumn<bool>("withSharp");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pictureRatio");
    QTest::newRow("plain screen") << true << 1.0 << QSize(30, 10) << 1.0;
    QTest::newRow("dense screen") << true << 2.0 << QSize(60, 20) << 2.0;
    // A ratio between the two takes the larger picture with its own ratio of 2, as scaling down
    // looks better than scaling up.
    QTest::newRow("between") << true << 1.5 << QSize(60, 20) << 2.0;
    // Without the "@2x" file beside it, the plain picture is used at ratio 1 even on a dense
    // screen.
    QTest::newRow("no sharp file") << false << 2.0 << QSize(30, 10) << 1.0;
}

void TestPanels::sharpPictures()
{
    QFETCH(bool, withSharp);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, pictureRatio);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(header(30, 10).save(dir.filePath(u"bar.png"_s)));
    if (withSharp)
        QVERIFY(header(60, 20).save(dir.filePath(u"bar@2x.png"_s)));
    const QImage picture = loadPanelPicture(dir.filePath(u"bar.png"_s), ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    // The size in pixels divided by the picture's ratio: 60 x 20 at ratio 2 is 30 x 10, the same
    // as the plain picture.
    QCOMPARE(logicalSize(picture), QSize(30, 10));
    QVERIFY(loadPanelPicture(dir.filePath(u"missing.png"_s), ratio).isNull());

    // The panel measures its rows from the picture's own size, whatever its pixels.
    CInfoWidget panel(picture);
    // The rows would start twice as low on a dense screen if the panel used the 20 pixels of the
    // sharp picture.
    QCOMPARE(panel.headerHeight(), 10);
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the moc
// output, required because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
