#pragma once

#include "reports/reportframe.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <array>

/// One characteristic of the psychomatrix: a digit's count or one of the eight lines.
struct MatrixCharacteristic
{
    QString label;  ///< "Character (1) - " ...; the count follows directly
    int countIndex; ///< index into matrixCounts
    int readingId;  ///< readings section: 0 the general text, 1..7 the text for a count of 0..6+
    QString image;  ///< section picture of the report
};

/// The 3x3 square of the digits of a birth date. The counts are read directly by the
/// compatibility calculator, the matrix panels and the chart after calculateMatrix.
class CNumerologyPMatrix : public QObject, public CReportFrame
{
    Q_OBJECT

public:
    explicit CNumerologyPMatrix(QObject *parent = nullptr);

    /// Indexes of matrixCounts past the digits, which are their own index.
    enum CountIndex {
        Line123 = 10,
        Line456,
        Line789,
        Line147,
        Line258,
        Line369,
        Diagonal159,
        Diagonal357,
    };

    /// Digits 0..9 (0 is kept, never shown), then the lines 1-2-3, 4-5-6, 7-8-9,
    /// 1-4-7, 2-5-8, 3-6-9 and the diagonals 1-5-9, 3-5-7.
    std::array<int, 18> matrixCounts{};

    /// The 17 characteristics in the order of the summary and the report sections.
    static const std::array<MatrixCharacteristic, 17> &characteristics();

    /// Appends the digits of the four low decimal places of n, without leading zeros
    /// (0 gives a single 0). A negative n gives one non-positive units value.
    static void appendDigits(QList<int> &list, int n);
    /// The digits of day, month and year, in that order.
    static QList<int> dateDigits(const QDate &date);
    /// W1..W4 of a date's digits: their sum, its digit sum, W1 less twice the first
    /// digit, and the digit sum of that.
    static std::array<int, 4> workingNumbers(const QList<int> &dateDigits);

    void resetMatrix();
    /// Counts the digits of the birth date and writes the report; the full name is used
    /// only in the report heading. The age at \a forecastDate decides whether the report
    /// shows the Sexual life line (from 18); an invalid date stands for today, the
    /// program's default forecast date. Always true.
    bool calculateMatrix(const QString &fullName, const QDate &birthDate, const QDate &forecastDate = QDate());

    /// Whether the last report was written for an adult (18 or older at the forecast date).
    bool adultReport = true;

    /// Label and count of every characteristic, one line each; without the Sexual life
    /// line unless \a withSexualLife.
    QString matrixSummary(bool withSexualLife = true) const;
    /// The square drawn as a table in the report style: the digits 1-4-7 / 2-5-8 / 3-6-9
    /// in rows, each cell the digit as often as it occurs, the lines' counts beside and
    /// below it; the 3-5-7 diagonal only when \a withSexualLife.
    QString squareTable(bool withSexualLife) const;

    /// The note that stands once where a report leaves out the parts for adults: the
    /// couple's three parts in the compatibility report, the one line in the square's own.
    static const QString &adultPartsNote(bool couple);

private:
    void buildReport(const QString &fullName, const QDate &birthDate);
    void addHeaderSection(const QString &fullName, const QDate &birthDate);
    void addCharacteristicSection(int number, const MatrixCharacteristic &characteristic);
};
