// The psychomatrix: digit counts of a birth date on a 3x3 square, and its report.

#include "psychomatrix.h"

#include "reports/readings.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

int sumOf(const QList<int> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0);
}

int digitSumOf(int n)
{
    QList<int> digits;
    CNumerologyPMatrix::appendDigits(digits, n);
    return sumOf(digits);
}

} // namespace

CNumerologyPMatrix::CNumerologyPMatrix(QObject *parent) : QObject(parent), CReportFrame(Variant{true, QString()}) {}

const std::array<MatrixCharacteristic, 17> &CNumerologyPMatrix::characteristics()
{
    static const std::array<MatrixCharacteristic, 17> table{{
        {u"Character (1) - "_s, 1, CharacterReadings, u"res16.png"_s},
        {u"Energy (2) - "_s, 2, EnergyReadings, u"res17.png"_s},
        {u"Interest (3) - "_s, 3, InterestReadings, u"res18.png"_s},
        {u"Health (4) - "_s, 4, HealthReadings, u"res19.png"_s},
        {u"Intuition (5) - "_s, 5, IntuitionReadings, u"res20.png"_s},
        {u"Labour (6) - "_s, 6, LabourReadings, u"res21.png"_s},
        {u"Luck (7) - "_s, 7, LuckReadings, u"res22.png"_s},
        {u"Duty (8) - "_s, 8, DutyReadings, u"res23.png"_s},
        {u"Memory (9) - "_s, 9, MemoryReadings, u"res24.png"_s},
        {u"Purposeful (1-4-7) - "_s, Line147, PurposefulReadings, u"res25.png"_s},
        {u"Family formation (2-5-8) - "_s, Line258, FamilyFormationReadings, u"res26.png"_s},
        {u"Stability (3-6-9) - "_s, Line369, StabilityReadings, u"res27.png"_s},
        {u"Self appraisal (1-2-3) - "_s, Line123, SelfAppraisalReadings, u"res28.png"_s},
        {u"Finance (4-5-6) - "_s, Line456, FinanceReadings, u"res29.png"_s},
        {u"Talent (7-8-9) - "_s, Line789, TalentReadings, u"res30.png"_s},
        {u"Spirituality (1-5-9) - "_s, Diagonal159, SpiritualityReadings, u"res31.png"_s},
        {u"Sexual life (3-5-7) - "_s, Diagonal357, SexualLifeReadings, u"res32.png"_s},
    }};
    return table;
}

void CNumerologyPMatrix::appendDigits(QList<int> &list, int n)
{
    const int m = n % 10000;
    bool started = false;
    for (const int place : {1000, 100, 10}) {
        const int digit = m % (place * 10) / place;
        if (digit > 0 || started) {
            list.append(digit);
            started = true;
        }
    }
    list.append(m % 10);
}

QList<int> CNumerologyPMatrix::dateDigits(const QDate &date)
{
    QList<int> digits;
    appendDigits(digits, date.day());
    appendDigits(digits, date.month());
    appendDigits(digits, date.year());
    return digits;
}

std::array<int, 4> CNumerologyPMatrix::workingNumbers(const QList<int> &dateDigits)
{
    const int w1 = sumOf(dateDigits);
    const int w2 = digitSumOf(w1);
    const int w3 = w1 - 2 * dateDigits.value(0);
    const int w4 = digitSumOf(w3);
    return {w1, w2, w3, w4};
}

void CNumerologyPMatrix::resetMatrix()
{
    matrixCounts.fill(0);
    reportHtml.clear();
    imagePrefix.clear();
}

bool CNumerologyPMatrix::calculateMatrix(const QString &fullName, const QDate &birthDate)
{
    resetMatrix();
    const QList<int> date = dateDigits(birthDate);
    QList<int> digits = date;
    for (const int w : workingNumbers(date))
        appendDigits(digits, w);

    // W3 = W1 - 2 x first digit drops below zero for a small day and month after 1999
    // (9 January 2000 gives -6), and W4 follows it. Such a value is no digit of the
    // square: it is skipped, so it changes no count and never indexes outside the
    // array. The report, compatibility, panels and chart all see the same counts.
    for (const int digit : std::as_const(digits)) {
        if (digit >= 0 && digit <= 9)
            ++matrixCounts[digit];
    }

    auto &c = matrixCounts;
    c[Line123] = c[1] + c[2] + c[3];
    c[Line456] = c[4] + c[5] + c[6];
    c[Line789] = c[7] + c[8] + c[9];
    c[Line147] = c[1] + c[4] + c[7];
    c[Line258] = c[2] + c[5] + c[8];
    c[Line369] = c[3] + c[6] + c[9];
    c[Diagonal159] = c[1] + c[5] + c[9];
    c[Diagonal357] = c[3] + c[5] + c[7];

    buildReport(fullName, birthDate);
    return true;
}

QString CNumerologyPMatrix::matrixSummary() const
{
    QString summary;
    for (const MatrixCharacteristic &ch : characteristics())
        summary += ch.label + QString::number(matrixCounts[ch.countIndex]) + u"<br />\r\n"_s;
    return summary;
}

void CNumerologyPMatrix::buildReport(const QString &fullName, const QDate &birthDate)
{
    beginReport(u"Orlith Numerology Report"_s);
    addHeaderSection(fullName, birthDate);
    const auto &table = characteristics();
    for (std::size_t i = 0; i < table.size(); ++i)
        addCharacteristicSection(int(i) + 1, table[i]);
    endReport();
}

void CNumerologyPMatrix::addHeaderSection(const QString &fullName, const QDate &birthDate)
{
    openBlock();
    addHeading(u"Numerology Psychomatrix Chart for"_s);
    addHeading(htmlEscape(fullName) + u", "_s + birthDate.toString(Qt::TextDate));
    addParagraph(matrixSummary());
    addParagraph(QString());
    closeBlock();
}

// Section \a number (1..17) of the report: the count with its general text and the text
// for that count.
void CNumerologyPMatrix::addCharacteristicSection(int number, const MatrixCharacteristic &ch)
{
    const int n = matrixCounts[std::size_t(ch.countIndex)];
    // Index 1..6 holds the text for a count of 0..5; index 7 every larger count.
    const int k = std::min(n + 1, 7);
    const QString &general = reading(ch.readingId, 0);
    const QString &forCount = reading(ch.readingId, k);

    openBlock();
    setSectionImage(ch.image);
    addHeading(ch.label + QString::number(n));
    if (number == 7) {
        // The Luck text is long: each of its lines gets a block of its own.
        const QStringList pieces = general.split(u"<br />"_s);
        addParagraph(pieces.first());
        closeBlock();
        for (qsizetype p = 1; p < pieces.size(); ++p) {
            openBlock();
            addParagraph(pieces.at(p));
            closeBlock();
        }
        openBlock();
        addParagraph(forCount);
        closeBlock();
    } else if (number <= 8) {
        // The digits up to Duty show their two texts in two blocks.
        addParagraph(general);
        closeBlock();
        openBlock();
        addParagraph(forCount);
        closeBlock();
    } else {
        addParagraph(general + u"<br /><br />"_s + forCount);
        closeBlock();
    }
}
