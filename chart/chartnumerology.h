#pragma once

#include "chartlayout.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <array>

class CNumerology;
class CNumerologyPMatrix;
class QPainter;

/// The colours of one rendering; the fills take the layout's transparency.
struct ChartStyle
{
    QColor frameColor{180, 180, 180, 255};
    QColor textColor{0, 0, 0, 255};
    QColor highlightColor{0, 0, 0, 255};
    QColor panelFillColor{255, 255, 255, 255};
    QColor listFillColor{255, 255, 255, 255};
    QColor captionColor{0, 0, 0, 255};
    QColor headingColor{0, 0, 0, 255};

    static ChartStyle forLayout(const ChartLayout &layout);
};

/// One strip of the personal numbers calendar: nine cell texts and which cell is the
/// forecast date's own.
struct CalendarStrip
{
    std::array<QString, 9> cells;
    int current = -1;
};

/// The graphic chart: a person's numbers in eight framed boxes and a heading, painted
/// over the picture of one of the twelve layouts. Nothing is computed here; every text
/// comes from the fields the engine and the psychomatrix left after their calculation.
class CChartNumerology : public QObject
{
    Q_OBJECT

public:
    explicit CChartNumerology(QObject *parent = nullptr);

    /// Takes the layout picture; the chart becomes that bare picture.
    void setChartBackground(const QImage &picture);
    /// Paints the bare layout picture over the chart, keeping its size.
    void clearChart();
    /// Paints the person's chart on the current background with the placement of
    /// layoutIndex (0..11). The partner and isFemale are accepted for the caller's
    /// convenience and not read. Without a background, or with an index out of range,
    /// the chart is the bare background.
    void renderChart(const CNumerology &personEngine, const CNumerology &partnerEngine,
                     const CNumerologyPMatrix &personMatrix, const CNumerologyPMatrix &partnerMatrix, bool isFemale,
                     int layoutIndex);

    QImage chartImage;      ///< the rendered chart, the size of the background
    QImage backgroundImage; ///< the picture of the current layout

    // --- box kinds: each paints one box with its origin at the painter's (0, 0), in
    // box units -----------------------------------------------------------------------
    static void drawListBox(QPainter &p, const ChartStyle &style, const QString &caption, const QStringList &labels,
                            const QStringList &values);
    static void drawGridBox(QPainter &p, const ChartStyle &style, const QString &caption, const QStringList &labels,
                            const std::array<QString, 20> &values);
    static void drawPlanesBox(QPainter &p, const ChartStyle &style, const QString &caption,
                              const std::array<QString, 20> &planesGrid);
    static void drawCalendarBox(QPainter &p, const ChartStyle &style, const QString &caption, const QDate &forecastDate,
                                int personalYearBase);
    /// lines: vowel values, name, consonant values of the full name, then of the short
    /// name; summaries: the word sums of each line. With nameDD off the master letters
    /// K and V show their stacked digits in the value rows.
    static void drawNameBox(QPainter &p, const ChartStyle &style, const QString &caption,
                            const std::array<QString, 6> &lines, const std::array<QString, 6> &summaries, bool nameDD);
    /// Paints text with every stand-alone pair of equal digits coloured, top-left at
    /// (x, y), in the painter's font.
    static void drawMasterText(QPainter &p, double x, double y, const QString &text);
    /// The text drawMasterText paints, laid out in \a font (its size tells the room it takes).
    static QStaticText masterStaticText(const QString &text, const QFont &font);
    /// Paints the heading in image pixels.
    static void drawHeading(QPainter &p, const ChartLayout &layout, const QString &text);

    // --- the texts and rules behind the boxes -------------------------------------------
    /// "-" for a count of 0, the digit count times, nothing for a negative count.
    static QString repeatDigit(const QString &digit, int count);
    /// The rich text drawMasterText paints.
    static QString masterRichText(const QString &text);
    /// The font of a list box value: Arial 10, or Arial 7 when longer than 12 characters.
    static QFont listValueFont(const QString &value);
    /// Years, months and days strips around the forecast date; empty strips when the
    /// base is 0 or negative.
    static std::array<CalendarStrip, 3> calendarStrips(const QDate &forecastDate, int personalYearBase);
    /// The twenty cells of the psychomatrix box from the 18 counts.
    static std::array<QString, 20> psychomatrixCells(const std::array<int, 18> &matrixCounts);
    /// Labels and values of the four list boxes (Main Features, Additional Features,
    /// Life Cycles, Bridges).
    static std::array<QStringList, 4> listLabels();
    static std::array<QStringList, 4> listValues(const CNumerology &engine);
    /// "Numerology chart for", the name and the birth date on three lines.
    static QString headingText(const CNumerology &engine);

private:
    /// A fresh chart of the background's size showing the bare picture.
    void startFromBackground();
};
