/*
 * Renders a person's numbers, already calculated by the engine, onto a copy of the layout picture.
 * renderChart rebuilds chartImage from backgroundImage, moves the painter to each box in turn and
 * lets a draw method paint there in box units; the heading comes last, in image pixels. The draw
 * methods are static and keep nothing between calls, and framedBox puts fill, frame and caption
 * around what they paint. The background has to be set before rendering, since its size decides
 * the size of the chart.
 */
#include "chartnumerology.h"

#include "engine/numerology.h"
#include "engine/personalcalendar.h"
#include "engine/textnormalize.h"
#include "fittedfont.h"
#include "typefaces.h"
#include "special/psychomatrix.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>

using namespace Qt::StringLiterals;

namespace {

// Room kept free at each end of a heading that had to be condensed.
constexpr int headingMargin = 6;

constexpr int narrowWidth = chartNarrowWidth;
constexpr int wideWidth = chartWideWidth;
// The frame's top edge lies at 21, so the first row starts 4 units below it. The last of n rows
// ends at 16n + 25, just above the bottom edge at 16n + 26.
constexpr int rowTop = 25;
constexpr int rowHeight = 16;

// The chart draws its texts in the program's sans face and the letters of the names in
// its wide typewriter face.
QFont arial(int pointSize, bool bold = false)
{
    return typefaces::font(typefaces::Face::Sans, pointSize, bold);
}

QFont letterFaceBold(int pointSize)
{
    return typefaces::font(typefaces::Face::Letters, pointSize, true);
}

// The chart is laid out in points at 96 dots per inch, whatever the screen says: a
// higher screen resolution would otherwise make every text outgrow its box.
constexpr int dotsPerMeter96 = 3780;

// The pixels are uninitialised, so a caller has to fill the image before painting on it. An empty
// size gives a null image.
QImage chartCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(dotsPerMeter96);
    image.setDotsPerMeterY(dotsPerMeter96);
    return image;
}

// Fill, then the box's own contents, then the frame and the caption over everything.
template <typename Contents> void framedBox(QPainter &p, const ChartStyle &style, const QColor &fill, int width,
                                            int rows, const QString &caption, Contents paintContents)
{
    const int bodyHeight = rowHeight * rows + 6;
    p.fillRect(QRectF(0, 21, width + 1, bodyHeight), fill);
    p.setPen(QPen(style.textColor, 1));
    // The contents may leave any pen and font behind, because frame and caption set their own. A
    // transform has to be undone, or the frame would be drawn through it.
    paintContents();
    p.setPen(QPen(style.frameColor, 1));
    p.setBrush(Qt::NoBrush);
    // A stroked rectangle covers its size plus the pen: corners (0, 21) and (width, 16n + 26).
    p.drawRect(QRectF(0, 21, width, bodyHeight - 1));
    p.setPen(QPen(style.captionColor, 1));
    p.setFont(arial(10, true));
    p.drawText(QRectF(4, 0, width - 6, 22), Qt::AlignCenter, caption);
}

constexpr int left = Qt::AlignLeft | Qt::AlignVCenter;

int rowY(int k)
{
    return rowTop + rowHeight * k;
}

} // namespace

ChartStyle ChartStyle::forLayout(const ChartLayout &layout)
{
    ChartStyle style;
    // Only the fills take the alpha; frame, text and caption stay opaque even at a fillAlpha of 0.
    style.panelFillColor.setAlpha(layout.fillAlpha);
    style.listFillColor.setAlpha(layout.fillAlpha);
    style.headingColor = layout.headingColor;
    return style;
}

CChartNumerology::CChartNumerology(QObject *parent) : QObject(parent) {}

void CChartNumerology::setChartBackground(const QImage &picture)
{
    backgroundImage = picture;
    startFromBackground();
}

void CChartNumerology::startFromBackground()
{
    // This replaces the image, so no painter may be active on chartImage here; renderChart opens
    // its own only afterwards.
    chartImage = chartCanvas(backgroundImage.size());
    if (chartImage.isNull())
        return;
    // The picture may have alpha of its own; what shows through is white, as on paper.
    chartImage.fill(0xFFFFFFFF);
    QPainter p(&chartImage);
    p.drawImage(0, 0, backgroundImage);
}

void CChartNumerology::clearChart()
{
    if (chartImage.isNull() || backgroundImage.isNull())
        return;
    // White first, so no box of the last chart shows through a transparent picture.
    chartImage.fill(0xFFFFFFFF);
    QPainter p(&chartImage);
    p.drawImage(0, 0, backgroundImage);
}

void CChartNumerology::renderChart(const CNumerology &personEngine, const CNumerology &,
                                   const CNumerologyPMatrix &personMatrix, const CNumerologyPMatrix &, bool,
                                   int layoutIndex)
{
    // The option the numbers were calculated with, so a chart never mixes two settings.
    const bool nameDD = personEngine.options.NameDD != 0;
    // Runs before the checks, so a bad index leaves the bare picture and not the last chart. The
    // index is tested here because chartLayout would answer it with the first layout.
    startFromBackground();
    if (chartImage.isNull() || layoutIndex < 0 || layoutIndex >= chartLayoutCount)
        return;
    QPainter p(&chartImage);

    const ChartLayout &layout = chartLayout(layoutIndex);
    const ChartStyle style = ChartStyle::forLayout(layout);
    const double s = layout.scale();
    // Scaling comes before translating, so the position is scaled too: at scale 3, a position plus
    // offset of (10, 20) puts the box's origin at pixel (30, 60). Save and restore keep one box's
    // transform, pen and font from reaching the next.
    const auto inBox = [&](ChartBox box, const auto &paint) {
        p.save();
        p.scale(s, s);
        p.translate(layout.box(box) + layout.offset);
        paint();
        p.restore();
    };

    static const std::array<QString, 4> listCaptions{u"Main Features"_s, u"Additional Features"_s, u"Life Cycles"_s,
                                                     u"Bridges"_s};
    const std::array<QStringList, 4> labels = listLabels();
    const std::array<QStringList, 4> values = listValues(personEngine);
    // The index doubles as the ChartBox value, so captions, labels and values must follow the
    // order of the enum's first four entries.
    for (size_t i = 0; i < 4; ++i) {
        inBox(static_cast<ChartBox>(i), [&] { drawListBox(p, style, listCaptions[i], labels[i], values[i]); });
    }
    const CNumerology &e = personEngine;
    inBox(ChartBox::Name, [&] {
        drawNameBox(p, style, u"Name"_s,
                    {e.vowelValuesLine, e.fullNameUpper, e.consonantValuesLine, e.minorVowelValuesLine,
                     e.shortNameUpper, e.minorConsonantValuesLine},
                    {e.heartDesireWordsText, e.expressionWordsText, e.personalityWordsText, e.minorHeartDesireWordsText,
                     e.minorExpressionWordsText, e.minorPersonalityWordsText},
                    nameDD);
    });
    inBox(ChartBox::Planes, [&] { drawPlanesBox(p, style, u"Planes of Expression"_s, e.planesGrid); });
    inBox(ChartBox::Psychomatrix, [&] {
        // The four empty labels only tell drawGridBox how many rows the frame has to enclose.
        drawGridBox(p, style, u"Psychomatrix"_s, QStringList(4), psychomatrixCells(personMatrix.matrixCounts));
    });
    inBox(ChartBox::Calendar,
          [&] { drawCalendarBox(p, style, u"Personal numbers calendar"_s, e.forecastDate, e.personalYearBase); });
    drawHeading(p, layout, headingText(e));
}

// --- box kinds ------------------------------------------------------------------------------

void CChartNumerology::drawListBox(QPainter &p, const ChartStyle &style, const QString &caption,
                                   const QStringList &labels, const QStringList &values)
{
    framedBox(p, style, style.listFillColor, narrowWidth, int(labels.size()), caption, [&] {
        // Lists of different length leave an empty frame with its caption, as reading values by a
        // label's index could run past the end.
        if (labels.size() != values.size() || labels.isEmpty())
            return;
        // Font metrics ignore the painter's scale, so drawFittedText compares box units with box
        // units, whatever the layout's scale.
        const QFont labelFont = arial(10);
        for (int k = 0; k < labels.size(); ++k) {
            // "Rational Thought" is a little wider than its column: condensed, it keeps
            // its last letter and its distance from the value.
            drawFittedText(p, QRectF(4, rowY(k), 96, rowHeight), left, labels.at(k), labelFont);
            drawFittedText(p, QRectF(104, rowY(k), 92, rowHeight), left, values.at(k), listValueFont(values.at(k)));
        }
    });
}

void CChartNumerology::drawGridBox(QPainter &p, const ChartStyle &style, const QString &caption,
                                   const QStringList &labels, const std::array<QString, 20> &values)
{
    framedBox(p, style, style.panelFillColor, wideWidth, int(labels.size()), caption, [&] {
        p.setFont(arial(10));
        // Paints four rows of five whatever the number of labels, so the caller has to pass four
        // for the frame to fit. Cell 5r + c lies in row r, column c: values[7] goes to the second
        // row, third column, at x = 254.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 5; ++c)
                p.drawText(QRectF(4 + 125 * c, rowY(r), 125, rowHeight), Qt::AlignCenter, values[size_t(5 * r + c)]);
        }
    });
}

void CChartNumerology::drawPlanesBox(QPainter &p, const ChartStyle &style, const QString &caption,
                                     const std::array<QString, 20> &planesGrid)
{
    // The empty first entry stands for the header row: it makes the frame four rows high and
    // shifts the label of data row r to r + 1.
    static const std::array<QString, 4> rowLabels{QString(), u"Creative"_s, u"Dual"_s, u"Grounded"_s};
    static const std::array<QString, 4> planes{u"Mental"_s, u"Physical"_s, u"Emotional"_s, u"Intuitive"_s};
    framedBox(p, style, style.panelFillColor, wideWidth, int(rowLabels.size()), caption, [&] {
        p.setFont(arial(10));
        for (int c = 0; c < 4; ++c) {
            p.drawText(QRectF(121 + 130 * c, rowY(0), 130, rowHeight), Qt::AlignCenter,
                       planes[size_t(c)] + u' ' + planesGrid[size_t(15 + c)]);
        }
        // The grand total (cell 19) is left out: the row and plane totals say it twice.
        for (int r = 0; r < 3; ++r) {
            // Data rows start one line lower, beneath the plane names and their totals from cells
            // 15 to 18. For r = 1, cells 5 to 8 are the Dual values and cell 9 their total,
            // printed beside the label at y = 57.
            const int y = rowY(r + 1);
            for (int c = 0; c < 4; ++c)
                p.drawText(QRectF(121 + 130 * c, y, 130, rowHeight), Qt::AlignCenter, planesGrid[size_t(5 * r + c)]);
            p.drawText(QRectF(4, y, 113, rowHeight), left,
                       rowLabels[size_t(r + 1)] + u' ' + planesGrid[size_t(5 * r + 4)]);
        }
    });
}

void CChartNumerology::drawCalendarBox(QPainter &p, const ChartStyle &style, const QString &caption,
                                       const QDate &forecastDate, int personalYearBase)
{
    static const std::array<QString, 3> labels{u"Years "_s, u"Months"_s, u"Days"_s};
    framedBox(p, style, style.panelFillColor, wideWidth, int(labels.size()), caption, [&] {
        p.setFont(arial(10));
        // Without a calendar the cells are empty and get skipped, which leaves just the three
        // labels in the box.
        const std::array<CalendarStrip, 3> strips = calendarStrips(forecastDate, personalYearBase);
        for (int i = 0; i < 3; ++i) {
            const CalendarStrip &strip = strips[size_t(i)];
            for (int k = 0; k < 9; ++k) {
                if (strip.cells[size_t(k)].isEmpty())
                    continue;
                p.setPen(QPen(k == strip.current ? style.highlightColor : style.textColor, 1));
                p.drawText(QRectF(54 + 65 * k, rowY(i), 65, rowHeight), Qt::AlignCenter, strip.cells[size_t(k)]);
            }
        }
        // The last cell painted may have left the highlight colour in the pen.
        p.setPen(QPen(style.textColor, 1));
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(4, rowY(i), 46, rowHeight), left, labels[size_t(i)]);
    });
}

void CChartNumerology::drawNameBox(QPainter &p, const ChartStyle &style, const QString &caption,
                                   const std::array<QString, 6> &lines, const std::array<QString, 6> &summaries,
                                   bool nameDD)
{
    framedBox(p, style, style.panelFillColor, wideWidth, 6, caption, [&] {
        const QFont letterFont = letterFaceBold(10);
        const QFont stackedFont = arial(5);
        const QFont summaryFont = arial(10);
        // One column per character, as in the engine's value lines: a character outside
        // the BMP takes one column, not one per half of its surrogate pair.
        std::array<QStringList, 6> cells;
        std::array<QStaticText, 6> sums;
        qreal widest = 0;
        for (size_t k = 0; k < 6; ++k) {
            cells[k] = characterCells(lines[k]);
            sums[k] = masterStaticText(summaries[k], summaryFont);
            // The sum starts one empty column after the last character, at 4 + 9n + 9 = 9n + 13,
            // and the drawing loop below uses the same position. Change both together, or the
            // measured width no longer matches what is painted.
            widest = std::max(widest, 9.0 * qreal(cells[k].size()) + 13 + sums[k].size().width());
        }
        // A long name and its sums would run over the frame into the boxes beside it: the
        // rows are condensed as a whole (letters and sums alike) to the box's inner width.
        const qreal room = wideWidth - 4 - headingMargin;
        p.save();
        // Scaling about x = 4 keeps the left margin in place. A row of 60 characters with a sum
        // 100 wide ends at 653; 657 exceeds the room of 638, so the rows shrink by 638 / 657 and
        // this one ends near 634.
        if (widest + 4 > room) {
            p.translate(4, 0);
            p.scale(room / (widest + 4), 1);
            p.translate(-4, 0);
        }
        for (int k = 0; k < 6; ++k) {
            const int y = rowY(k);
            const QStringList &line = cells[size_t(k)];
            // Rows 0-2 belong to the full name (line 1), rows 3-5 to the short name (line 4).
            const QStringList name = characterCells(lines[k < 3 ? 1 : 4]);
            // Rows 1 and 4 hold the names themselves; in the others, column j holds the value for
            // letter j of the name.
            const bool valueRow = k != 1 && k != 4;
            int x = 4;
            for (qsizetype j = 0; j < line.size(); ++j, x += 9) {
                const QString &ch = line.at(j);
                const QChar letter = j < name.size() ? name.at(j).front().toUpper() : QChar();
                const QRectF cell(x, y, 9, rowHeight);
                // K is shown as 1 over 1 and V as 2 over 2, because a cell 9 wide takes one
                // character of the letter font. A blank means this row has no value for the
                // letter, so nothing is stacked there.
                if (!nameDD && valueRow && ch != u" "_s && (letter == u'K' || letter == u'V')) {
                    p.setFont(stackedFont);
                    p.drawText(cell, left, letter == u'K' ? u"1\n1"_s : u"2\n2"_s);
                } else {
                    p.setFont(letterFont);
                    p.drawText(cell, left, ch);
                }
            }
            // Qt lays a static text out again if the painter's font differs from the prepared one,
            // so this must be the font the sums were measured in.
            p.setFont(summaryFont);
            p.drawStaticText(QPointF(9.0 * double(line.size()) + 13, y), sums[size_t(k)]);
        }
        // The condensing ends here, so that the dividing line spans the whole box even when the
        // rows were narrowed.
        p.restore();
        // Between the full name's rows and the short name's.
        p.setPen(QPen(style.frameColor, 1));
        p.drawLine(QPointF(0, rowY(3)), QPointF(649, rowY(3)));
    });
}

QStaticText CChartNumerology::masterStaticText(const QString &text, const QFont &font)
{
    QStaticText staticText(masterRichText(text));
    staticText.setTextFormat(Qt::RichText);
    // Laying the text out now makes its size known in this font before painting, which drawNameBox
    // needs to measure its rows.
    staticText.prepare(QTransform(), font);
    return staticText;
}

void CChartNumerology::drawMasterText(QPainter &p, double x, double y, const QString &text)
{
    p.drawStaticText(QPointF(x, y), masterStaticText(text, p.font()));
}

void CChartNumerology::drawHeading(QPainter &p, const ChartLayout &layout, const QString &text)
{
    p.save();
    // The heading rectangle is in image pixels, so any box scaling on the painter must not apply.
    p.resetTransform();
    p.setPen(QPen(layout.headingColor, 1));
    // The lines end in CR LF; only the line feed is a break to the painter.
    QString lines = text;
    lines.remove(u'\r');
    // The painter cuts the text at the box, so a long name would lose both its ends: the
    // widest line decides how far the heading is condensed, and all lines keep one size.
    const QFont font = arial(48, true);
    // Measured for the painter's device: at the chart's 96 dots per inch, 48 points are 64 pixels,
    // whatever the screen's resolution.
    const QFontMetricsF metrics(font, p.device());
    QString widest;
    for (const QString &line : lines.split(u'\n')) {
        if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest))
            widest = line;
    }
    p.setFont(fittedFont(p, font, widest, layout.headingRect.width() - 2 * headingMargin));
    p.drawText(QRectF(layout.headingRect), Qt::AlignCenter, lines);
    p.restore();
}

// --- texts -------------------------------------------------------------------------------------

QString CChartNumerology::repeatDigit(const QString &digit, int count)
{
    // A count of 0 still shows something: psychomatrixCells prints "Health -" for no fours and
    // "Health 444" for three.
    if (count == 0)
        return u"-"_s;
    if (count < 0)
        return {};
    return digit.repeated(count);
}

QString CChartNumerology::masterRichText(const QString &text)
{
    const auto isDigit = [&text](qsizetype i) { return i >= 0 && i < text.size() && text.at(i).isDigit(); };
    QString body;
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text.at(i);
        // Both neighbours are checked so that only a run of exactly two is coloured: in 11/2 the
        // 11 is, while 111 and 1122 stay black. Positions outside the text count as no digit, so a
        // pair at either end qualifies.
        if (i + 1 < text.size() && ch.isDigit() && text.at(i + 1) == ch && !isDigit(i - 1) && !isDigit(i + 2)) {
            body += u"<font color=\"#D05030\">"_s + ch + ch + u"</font>"_s;
            i += 2;
            continue;
        }
        // The texts are digits and signs; anything else is shown, never taken as markup.
        if (ch == u'<' || ch == u'>' || ch == u'&')
            body += QString(ch).toHtmlEscaped();
        else
            body += ch;
        ++i;
    }
    return u"<font color=\"#000000\">"_s + body + u"</font>"_s;
}

QFont CChartNumerology::listValueFont(const QString &value)
{
    // A value of 13 characters drops to 7 points, one of 12 keeps 10; drawListBox still condenses
    // what is too wide for its column.
    return arial(value.size() > 12 ? 7 : 10);
}

std::array<CalendarStrip, 3> CChartNumerology::calendarStrips(const QDate &forecastDate, int personalYearBase)
{
    std::array<CalendarStrip, 3> strips;
    const PersonalCalendar c = personalCalendar(personalYearBase, forecastDate);
    // The strips go back as constructed, with blank cells and a current of -1, which matches no
    // column.
    if (c.isEmpty())
        return strips;
    const auto numbered = [](const QString &what, int value) -> QString {
        return what + u" ("_s + QString::number(value) + u")"_s;
    };
    const QLocale locale;
    for (std::size_t k = 0; k < PersonalCalendar::columns; ++k) {
        strips[0].cells[k] = numbered(QString::number(c.years[k]), c.personalYears[k]);
        // The month name follows the default locale, unlike the date in the heading.
        strips[1].cells[k] = numbered(locale.standaloneMonthName(c.months[k].month(), QLocale::ShortFormat),
                                      c.personalMonths[k]);
        strips[2].cells[k] = numbered(QString::number(c.days[k].day()), c.personalDays[k]);
    }
    for (CalendarStrip &strip : strips)
        strip.current = PersonalCalendar::centreColumn;
    return strips;
}

// Cells run row by row, five to a row, as drawGridBox reads them. The middle three columns show
// the digits as a square, 1 4 7 over 2 5 8 over 3 6 9. The last column holds the line count of the
// row beside it, the bottom row those of the columns above, and its corners the diagonals: 3-5-7
// on the left, 1-5-9 on the right.
std::array<QString, 20> CChartNumerology::psychomatrixCells(const std::array<int, 18> &c)
{
    const auto line = [&c](const QString &what, int index) -> QString {
        return what + u" - "_s + QString::number(c[size_t(index)]);
    };
    const auto trait = [&c](const QString &what, int digit) -> QString {
        return what + u' ' + repeatDigit(QString::number(digit), c[size_t(digit)]);
    };
    // Counts 10..17 are the lines 1-2-3, 4-5-6, 7-8-9, 1-4-7, 2-5-8, 3-6-9, 1-5-9, 3-5-7.
    return {
        QString(),
        trait(u"Character"_s, 1),
        trait(u"Health"_s, 4),
        trait(u"Luck"_s, 7),
        line(u"Purposeful"_s, 13),
        QString(),
        trait(u"Energy"_s, 2),
        trait(u"Intuition"_s, 5),
        trait(u"Duty"_s, 8),
        line(u"Family formation"_s, 14),
        QString(),
        trait(u"Interest"_s, 3),
        trait(u"Labour"_s, 6),
        trait(u"Memory"_s, 9),
        line(u"Stability"_s, 15),
        line(u"Sexual life"_s, 17),
        line(u"Self appraisal"_s, 10),
        line(u"Finance"_s, 11),
        line(u"Talent"_s, 12),
        line(u"Spirituality"_s, 16),
    };
}

std::array<QStringList, 4> CChartNumerology::listLabels()
{
    // Each list must keep the length and order of its counterpart in listValues; if the lengths
    // differ, drawListBox paints no rows.
    return {
        QStringList{u"Life Path"_s, u"Birthday"_s, u"Expression (M)"_s, u"Heart Desire (M)"_s, u"Personality (M)"_s,
                    u"Karmic Debts"_s},
        QStringList{u"Maturity"_s, u"Rational Thought"_s, u"Karmic Lessons"_s, u"Balance"_s, u"Hidden Passion"_s,
                    u"Subcons.Confid."_s},
        QStringList{u"Age span"_s, u"Challenges"_s, u"Pinnacles"_s, u"Personal Year"_s},
        QStringList{u"Life path - Expr."_s, u"Heart D. - Pers."_s},
    };
}

std::array<QStringList, 4> CChartNumerology::listValues(const CNumerology &e)
{
    // Fills the rows labelled (M): 7 and 3 become "7 (3)".
    const auto withMinor = [](const QString &number, const QString &minor) -> QString {
        return number + u" ("_s + minor + u")"_s;
    };
    // Works on a copy, so the engine's text keeps its spaces. Dropping them can save the normal
    // size: "1, 5, 7, 8, 9" has 13 characters and would be set in 7 points, but without spaces it
    // has 9 and stays at 10.
    QString lessons = e.karmicLessonsText;
    lessons.remove(u' ');
    return {
        QStringList{e.lifePathText, e.birthdayText, withMinor(e.expressionText, e.minorExpressionText),
                    withMinor(e.heartDesireText, e.minorHeartDesireText),
                    withMinor(e.personalityText, e.minorPersonalityText), e.karmicDebtsText},
        QStringList{e.maturityText, e.rationalThoughtText, lessons, e.balanceText, e.hiddenPassionText,
                    e.subconsciousConfidenceText},
        QStringList{e.ageSpansText, e.challengesText, e.pinnaclesText, e.personalYearText},
        QStringList{e.bridgeLifeExpressionText, e.bridgeHeartPersonalityText},
    };
}

QString CChartNumerology::headingText(const CNumerology &engine)
{
    // Qt::TextDate gives English day and month names in Qt 6, whatever the locale. An invalid date
    // leaves the third line empty.
    return u"Numerology chart for\r\n"_s + engine.fullNameUpper + u"\r\n"_s + engine.birthDate.toString(Qt::TextDate);
}
