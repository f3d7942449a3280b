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

CNumerologyPMatrix::CNumerologyPMatrix(QObject *parent)
    : QObject(parent), CReportFrame(Variant{true, QString()})
{
}

const std::array<MatrixCharacteristic, 17> &CNumerologyPMatrix::characteristics()
{
    static const std::array<MatrixCharacteristic, 17> table{{
        {u"Character (1) - "_s, 1, 204, u"res16.png"_s},
        {u"Energy (2) - "_s, 2, 205, u"res17.png"_s},
        {u"Interest (3) - "_s, 3, 206, u"res18.png"_s},
        {u"Health (4) - "_s, 4, 207, u"res19.png"_s},
        {u"Intuition (5) - "_s, 5, 208, u"res20.png"_s},
        {u"Labour (6) - "_s, 6, 209, u"res21.png"_s},
        {u"Luck (7) - "_s, 7, 210, u"res22.png"_s},
        {u"Duty (8) - "_s, 8, 211, u"res23.png"_s},
        {u"Memory (9) - "_s, 9, 212, u"res24.png"_s},
        {u"Purposeful (1-4-7) - "_s, 13, 201, u"res25.png"_s},
        {u"Family formation (2-5-8) - "_s, 14, 202, u"res26.png"_s},
        {u"Stability (3-6-9) - "_s, 15, 203, u"res27.png"_s},
        {u"Self appraisal (1-2-3) - "_s, 10, 213, u"res28.png"_s},
        {u"Finance (4-5-6) - "_s, 11, 214, u"res29.png"_s},
        {u"Talent (7-8-9) - "_s, 12, 215, u"res30.png"_s},
        {u"Spirituality (1-5-9) - "_s, 16, 216, u"res31.png"_s},
        {u"Sexual life (3-5-7) - "_s, 17, 217, u"res32.png"_s},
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
    c[10] = c[1] + c[2] + c[3];
    c[11] = c[4] + c[5] + c[6];
    c[12] = c[7] + c[8] + c[9];
    c[13] = c[1] + c[4] + c[7];
    c[14] = c[2] + c[5] + c[8];
    c[15] = c[3] + c[6] + c[9];
    c[16] = c[1] + c[5] + c[9];
    c[17] = c[3] + c[5] + c[7];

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
    openBlock();
    addHeading(u"Numerology Psychomatrix Chart for"_s);
    addHeading(htmlEscape(fullName) + u", "_s + birthDate.toString(Qt::TextDate));
    addParagraph(matrixSummary());
    addParagraph(QString());
    closeBlock();

    const auto &table = characteristics();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MatrixCharacteristic &ch = table[i];
        const int n = matrixCounts[ch.countIndex];
        // Index 1..6 holds the text for a count of 0..5; index 7 every larger count.
        const int k = std::min(n + 1, 7);
        const QString &general = reading(ch.readingId, 0);
        const QString &forCount = reading(ch.readingId, k);
        const QString heading = ch.label + QString::number(n);
        const int number = int(i) + 1;

        openBlock();
        setSectionImage(ch.image);
        addHeading(heading);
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
    endReport();
}
