// The psychomatrix: digit counts of a birth date on a 3x3 square, and its report.

#include "psychomatrix.h"

#include "engine/numerology.h"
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

bool CNumerologyPMatrix::calculateMatrix(const QString &fullName, const QDate &birthDate, const QDate &forecastDate)
{
    resetMatrix();
    adultReport = ageOn(birthDate, forecastDate.isValid() ? forecastDate : QDate::currentDate()) >= adultAge;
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

QString CNumerologyPMatrix::matrixSummary(bool withSexualLife) const
{
    QString summary;
    for (const MatrixCharacteristic &ch : characteristics()) {
        if (ch.countIndex != Diagonal357 || withSexualLife)
            summary += ch.label + QString::number(matrixCounts[ch.countIndex]) + u"<br />\r\n"_s;
    }
    return summary;
}

const QString &CNumerologyPMatrix::adultPartsNote(bool couple)
{
    static const QString coupleNote = u"The parts on sexual life, carnal interests and marriage stability are shown "
                                      "from the age of 18."_s;
    static const QString squareNote =
        u"The temperament line of the square and its reading are shown from the age of 18."_s;
    return couple ? coupleNote : squareNote;
}

QString CNumerologyPMatrix::squareTable(bool withSexualLife) const
{
    const auto &table = characteristics();
    // A characteristic's name without its digits: "Purposeful (1-4-7) - " gives "Purposeful".
    const auto nameOf = [&table](int countIndex) -> QString {
        for (const MatrixCharacteristic &ch : table) {
            if (ch.countIndex == countIndex)
                return ch.label.left(ch.label.indexOf(u" ("_s));
        }
        return QString();
    };
    const QString digitCell = u"<td style=\"border: 1px solid #999999; width: 96px; height: 42px; "
                              "text-align: center; vertical-align: middle;\">"_s;
    const QString lineCell = u"<td style=\"padding: 3px 8px; text-align: center; vertical-align: middle; "
                             "font-size: 12px; line-height: 14px; color: #444444;\">"_s;
    const QString emptyCell = u"<td></td>"_s;
    const auto caption = [](const QString &text) -> QString {
        return u"<br /><span style=\"font-size: 12px; color: #666666;\">"_s + text + u"</span>"_s;
    };
    // Name above, digits and count below, so that no label is wider than a cell.
    const auto line = [&](int countIndex, const QString &digits) -> QString {
        return lineCell + nameOf(countIndex) + u"<br />"_s + digits + u": <b>"_s
               + QString::number(matrixCounts[std::size_t(countIndex)]) + u"</b></td>"_s;
    };

    QString t = u"<table style=\"border-collapse: collapse; margin: 4px 0px 10px 4px;\">\r\n"_s;
    // The 3-5-7 diagonal runs from the bottom left to the top right: its count stands
    // above the right-hand column.
    t += u"<tr>"_s + emptyCell + emptyCell + emptyCell + (withSexualLife ? line(Diagonal357, u"3-5-7"_s) : emptyCell)
         + u"</tr>\r\n"_s;
    static const int rowLines[3] = {Line147, Line258, Line369};
    static const QString rowDigits[3] = {u"1-4-7"_s, u"2-5-8"_s, u"3-6-9"_s};
    for (int row = 0; row < 3; ++row) {
        t += u"<tr>"_s;
        for (int column = 0; column < 3; ++column) {
            const int digit = 1 + row + 3 * column;
            const int count = matrixCounts[std::size_t(digit)];
            const QString digits = count == 0 ? u"&ndash;"_s : QString(std::min(count, 9), QChar(u'0' + digit));
            t += digitCell + u"<b>"_s + digits + u"</b>"_s + caption(nameOf(digit)) + u"</td>"_s;
        }
        t += line(rowLines[row], rowDigits[row]) + u"</tr>\r\n"_s;
    }
    t += u"<tr>"_s + line(Line123, u"1-2-3"_s) + line(Line456, u"4-5-6"_s) + line(Line789, u"7-8-9"_s)
         + line(Diagonal159, u"1-5-9"_s) + u"</tr>\r\n</table>\r\n"_s;
    return t;
}

void CNumerologyPMatrix::buildReport(const QString &fullName, const QDate &birthDate)
{
    beginReport(u"Orlith Numerology Report"_s);
    addHeaderSection(fullName, birthDate);
    const auto &table = characteristics();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].countIndex != Diagonal357 || adultReport)
            addCharacteristicSection(int(i) + 1, table[i]);
    }
    endReport();
}

void CNumerologyPMatrix::addHeaderSection(const QString &fullName, const QDate &birthDate)
{
    openBlock();
    addHeading(u"Numerology Psychomatrix Chart for"_s);
    addHeading(htmlEscape(fullName) + u", "_s + birthDate.toString(Qt::TextDate));
    // The square and the list of its counts side by side.
    addRaw(u"<table><tr><td style=\"vertical-align: top;\">\r\n"_s + squareTable(adultReport)
           + u"</td><td style=\"vertical-align: top; padding-left: 24px;\">\r\n"_s);
    addParagraph(matrixSummary(adultReport));
    if (!adultReport)
        addParagraph(adultPartsNote(false));
    addRaw(u"</td></tr></table>\r\n"_s);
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
    const QString forCount = readingParagraphs(reading(ch.readingId, k));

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
        addParagraph(readingParagraphs(general));
        closeBlock();
        openBlock();
        addParagraph(forCount);
        closeBlock();
    } else {
        addParagraph(readingParagraphs(general) + paragraphBreak + forCount);
        closeBlock();
    }
}
