// The shipped readings file: every reading a report can look up is there, and the 200
// celebrity records are complete with the numbers the engine computes.

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "reports/celebritysource.h"
#include "reports/readings.h"
#include "special/psychomatrix.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r.append(i);
    return r;
}

QList<int> pairCodes()
{
    QList<int> codes;
    for (int a = 1; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            codes.append(a * 10 + b);
    return codes;
}

} // namespace

class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        clearReadings();
        loadReadingsFrom(QStringLiteral(ORLITH_BIN_DIR "/eng.dat"));
    }

    void everyReadingIsThere()
    {
        const QList<int> masters = range(0, 9) + QList<int>{11, 22, 33};
        QList<QPair<int, QList<int>>> required;
        for (int id : {LifePathReadings, ExpressionReadings, MinorExpressionReadings, HeartDesireReadings,
                       PersonalityReadings, MinorHeartDesireReadings, PinnacleReadings, MaturityReadings})
            required.append({id, masters});
        required.append({BirthdayReadings, range(0, 31)});
        required.append({KarmicDebtReadings, {0, 13, 14, 16, 19}});
        for (int id : {PersonalYearReadings, PersonalMonthDayReadings, HiddenPassionReadings, KarmicLessonReadings,
                       SubconsciousConfidenceReadings, BalanceReadings, RationalThoughtReadings, ChallengeReadings})
            required.append({id, range(0, 9)});
        required.append({TransitReadings, range(0, 26)});
        required.append({EssenceReadings, range(0, 9) + QList<int>{11, 16, 19, 22, 33}});
        for (int id = PurposefulReadings; id <= SexualLifeReadings; ++id)
            required.append({id, range(0, 7)});
        required.append({PetNumberReadings, range(0, 9)});
        required.append({PetForecastReadings, range(1, 9)});
        required.append({BirthdayCodeReadings, range(1, 9)});
        required.append({CompatibilityReadings, QList<int>{0, 1, 2} + pairCodes()});
        required.append({NamePairReadings, pairCodes()});
        required.append({LifePathPairReadings, pairCodes()});
        required.append({AnalyzerReadings, range(1, 9) + QList<int>{11, 22, 33}});

        QStringList missing;
        for (const auto &[id, indexes] : std::as_const(required)) {
            for (int index : indexes) {
                if (reading(id, index).isEmpty())
                    missing.append(u"(%1, %2)"_s.arg(id).arg(index));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"readings missing: "_s + missing.join(u' ')));
        // Luck's general text is split into blocks at its line breaks.
        QVERIFY(reading(LuckReadings, 0).count(u"<br />"_s) >= 3);
    }

    void celebrityRecordsAreComplete()
    {
        calcOptions() = CalcOptions::defaults();
        CNumerology engine;
        QSet<int> lifePaths;
        QStringList problems;
        for (int i = 0; i < 200; ++i) {
            const CelebrityRecord &r = celebrityRecord(i);
            const QDate born(r.packedDate / 65536, r.packedDate / 256 % 256, r.packedDate % 256);
            if (r.firstText.isEmpty() || r.secondText.isEmpty() || !born.isValid() || born.year() < 1800
                || born.year() > 2000) {
                problems.append(u"record %1 incomplete"_s.arg(i));
                continue;
            }
            for (int table : {CelebrityLifePathReadings, CelebrityBirthdayReadings, CelebrityExpressionReadings}) {
                if (reading(table, i).isEmpty())
                    problems.append(u"record %1 has no text %2"_s.arg(i).arg(table));
            }
            const QString name = normalizeText(r.firstText);
            engine.calculateChart(name, defaultShortName(QString(), name), {}, {}, false, born, born, true);
            if (r.firstNumber != engine.lifePath || r.secondNumber != engine.birthdayNumber
                || r.thirdNumber != engine.expression)
                problems.append(u"record %1 (%2): stored %3/%4/%5, computed %6/%7/%8"_s.arg(i)
                                    .arg(r.firstText)
                                    .arg(r.firstNumber)
                                    .arg(r.secondNumber)
                                    .arg(r.thirdNumber)
                                    .arg(engine.lifePath)
                                    .arg(engine.birthdayNumber)
                                    .arg(engine.expression));
            lifePaths.insert(r.firstNumber);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
        for (int lifePath : range(1, 9) + QList<int>{11, 22})
            QVERIFY2(lifePaths.contains(lifePath), qPrintable(u"no celebrity with life path %1"_s.arg(lifePath)));
        QVERIFY(celebrityRecord(200).firstText.isEmpty());
    }

    // A psychomatrix reading calls its count rare only when few people have it: the
    // shares are counted with the engine over every birth date from 1930 to 2015.
    void matrixTextsCallOnlyRareCountsRare()
    {
        const auto &characteristics = CNumerologyPMatrix::characteristics();
        std::array<std::array<int, 7>, 17> tally{};
        int dates = 0;
        CNumerologyPMatrix matrix;
        for (QDate day(1930, 1, 1); day <= QDate(2015, 12, 31); day = day.addDays(1), ++dates) {
            matrix.calculateMatrix(QString(), day);
            for (std::size_t c = 0; c < characteristics.size(); ++c)
                ++tally[c][std::min(matrix.matrixCounts[characteristics[c].countIndex], 6)];
        }

        static const QRegularExpression rarity(
            u"\\b(rare|rarer|rarest|uncommon|unusual|unusually|exceptional|exceptionally|extraordinary)\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        QStringList problems;
        for (std::size_t c = 0; c < characteristics.size(); ++c) {
            for (int count = 0; count < 7; ++count) {
                const double share = 100.0 * tally[c][count] / dates;
                const QRegularExpressionMatch word = rarity.match(reading(characteristics[c].readingId, count + 1));
                if (share > 15.0 && word.hasMatch())
                    problems.append(
                        u"section %1, count %2%3 (%4 % of dates) says '%5'"_s.arg(characteristics[c].readingId)
                            .arg(count)
                            .arg(count == 6 ? u"+"_s : QString())
                            .arg(share, 0, 'f', 1)
                            .arg(word.captured()));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }

    void sourceAndFileAgree()
    {
        QString error;
        const QList<CelebritySource> source = readCelebritySources(
            {QStringLiteral(ORLITH_SOURCE_DIR "/data/celebrities/celebrities-1.txt"),
             QStringLiteral(ORLITH_SOURCE_DIR "/data/celebrities/celebrities-2.txt")},
            &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(source.size(), 200);
        QSet<QString> names;
        for (int i = 0; i < source.size(); ++i) {
            QCOMPARE(celebrityRecord(i).firstText, source.at(i).name);
            QCOMPARE(reading(CelebrityBirthdayReadings, i), source.at(i).birthdayText + u"<br />"_s);
            QVERIFY2(!names.contains(source.at(i).name), qPrintable(u"listed twice: "_s + source.at(i).name));
            names.insert(source.at(i).name);
        }
    }
};

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
