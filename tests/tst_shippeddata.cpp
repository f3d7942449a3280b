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
        const QList<CelebritySource> &source = celebritySources();
        QCOMPARE(source.size(), 200);
        QSet<QString> names;
        for (int i = 0; i < source.size(); ++i) {
            QCOMPARE(celebrityRecord(i).firstText, source.at(i).name);
            QCOMPARE(reading(CelebrityBirthdayReadings, i), source.at(i).birthdayText + u"<br />"_s);
            QVERIFY2(!names.contains(source.at(i).name), qPrintable(u"listed twice: "_s + source.at(i).name));
            names.insert(source.at(i).name);
        }
    }

    // A report lists up to twenty celebrities with the reader's number one after another, so
    // a shared opening shows at once. Per field, no sentence may open with the same three
    // words, and no four-word run that names the shared number (the number, the field, or
    // the words day, number and path) may recur, in more than a tenth of the records.
    void celebrityTextsVaryTheirOpenings_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("lifepath") << 0;
        QTest::newRow("birthday") << 1;
        QTest::newRow("expression") << 2;
    }

    void celebrityTextsVaryTheirOpenings()
    {
        QFETCH(int, field);
        static const QStringList linkWords = {u"<number>"_s, u"<field>"_s, u"day"_s, u"number"_s, u"path"_s};
        QHash<QString, QStringList> users;
        for (const CelebritySource &celebrity : celebritySources()) {
            QSet<QString> formulas;
            for (const QStringList &words : celebrityWords(celebrityText(celebrity, field), celebrity.name)) {
                formulas.insert(u"^ "_s + words.mid(0, 3).join(u' '));
                for (qsizetype i = 0; i + 4 <= words.size(); ++i) {
                    const QStringList run = words.mid(i, 4);
                    if (std::any_of(run.cbegin(), run.cend(), [](const QString &w) { return linkWords.contains(w); }))
                        formulas.insert(run.join(u' '));
                }
            }
            for (const QString &formula : std::as_const(formulas))
                users[formula].append(celebrity.name);
        }
        QStringList problems;
        for (auto it = users.cbegin(); it != users.cend(); ++it) {
            if (it->size() > 20)
                problems.append(u"'%1' in %2 texts: %3"_s.arg(it.key()).arg(it->size()).arg(it->join(u", "_s)));
        }
        problems.sort();
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

    // Phrases worn smooth by repetition: no run of five words (leaving out the person's
    // name, number names and field names) in more than 8 of the 600 texts.
    void celebrityTextsShareFewPhrases()
    {
        QHash<QString, QSet<QString>> users;
        for (const CelebritySource &celebrity : celebritySources()) {
            for (int field = 0; field < 3; ++field) {
                const QString where = celebrityPlace(celebrity, field);
                for (const QStringList &words : celebrityWords(celebrityText(celebrity, field), celebrity.name)) {
                    for (qsizetype i = 0; i + 5 <= words.size(); ++i) {
                        const QStringList run = words.mid(i, 5);
                        if (std::none_of(run.cbegin(), run.cend(), [](const QString &w) { return w.startsWith(u'<'); }))
                            users[run.join(u' ')].insert(where);
                    }
                }
            }
        }
        QStringList problems;
        for (auto it = users.cbegin(); it != users.cend(); ++it) {
            if (it->size() > 8) {
                QStringList where = it->values();
                where.sort();
                problems.append(u"'%1' in %2 texts: %3"_s.arg(it.key()).arg(it->size()).arg(where.join(u", "_s)));
            }
        }
        problems.sort();
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

    // One voice: the reader is "you" in every text, never "people born on this day" or
    // "those who share it", nor part of a "we"; the celebrity is named, in the third person.
    // Whether a text keeps to the past tense once its person has died is left to the
    // editor: the records do not say who has died.
    void celebrityTextsAddressTheReader()
    {
        static const QRegularExpression secondPerson(u"\\b(you|your|yours|yourself)\\b"_s,
                                                     QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression otherVoice(
            u"\\b(people|those|anyone|someone|everyone|whoever|others)\\s+(born|sharing|who share|with (this|that|the "
            u"same|a) (day|number|birthday|path|life path))\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        // Lower case only, so that a title such as The Sea Around Us does not count.
        static const QRegularExpression firstPerson(u"\\b([Ww]e|us|[Oo]urs?)\\b"_s);
        QStringList problems;
        for (const CelebritySource &celebrity : celebritySources()) {
            QStringList nameWords = celebrity.name.split(u' ');
            nameWords.removeIf([](const QString &w) { return w.size() < 3; });
            for (int field = 0; field < 3; ++field) {
                const QString text = celebrityText(celebrity, field);
                const QString where = celebrityPlace(celebrity, field);
                if (!secondPerson.match(text).hasMatch())
                    problems.append(where + u": does not speak to the reader"_s);
                for (const QRegularExpression *voice : {&otherVoice, &firstPerson}) {
                    if (const QRegularExpressionMatch m = voice->match(text); m.hasMatch())
                        problems.append(where + u": '"_s + m.captured() + u'\'');
                }
                if (std::none_of(nameWords.cbegin(), nameWords.cend(), [&text](const QString &w) {
                        return QRegularExpression(u"\\b"_s + QRegularExpression::escape(w) + u"\\b"_s)
                            .match(text)
                            .hasMatch();
                    }))
                    problems.append(where + u": does not name the person"_s);
            }
        }
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

private:
    // A failure message is cut short after a few hundred characters, so every problem goes
    // to the log on a line of its own and the message only counts them.
    static QByteArray listProblems(const QStringList &problems)
    {
        for (const QString &problem : problems)
            qWarning().noquote() << problem;
        return u"%1 problems, listed above"_s.arg(problems.size()).toUtf8();
    }

    static const QList<CelebritySource> &celebritySources()
    {
        static const QList<CelebritySource> sources = [] {
            QString error;
            const QList<CelebritySource> read = readCelebritySources(
                {QStringLiteral(ORLITH_SOURCE_DIR "/data/celebrities/celebrities-1.txt"),
                 QStringLiteral(ORLITH_SOURCE_DIR "/data/celebrities/celebrities-2.txt")},
                &error);
            if (!error.isEmpty())
                qFatal("%s", qPrintable(error));
            return read;
        }();
        return sources;
    }

    static QString celebrityPlace(const CelebritySource &celebrity, int field)
    {
        static const QStringList keys = {u"lifepath"_s, u"birthday"_s, u"expression"_s};
        return celebrity.name + u" ("_s + keys.at(field) + u')';
    }

    static QString celebrityText(const CelebritySource &celebrity, int field)
    {
        return field == 0 ? celebrity.lifePathText : field == 1 ? celebrity.birthdayText : celebrity.expressionText;
    }

    // The sentences of a celebrity text as lower-case words, with the person's name, number
    // names and field names each replaced by a marker, so that "born on the 12th" and "born
    // on the 3rd" are one formula and a name is never counted as a phrase.
    static QList<QStringList> celebrityWords(QString text, const QString &name)
    {
        static const QRegularExpression entity(u"&#?[A-Za-z0-9]+;"_s);
        static const QRegularExpression sentenceEnd(u"[.;:!?](\\s+|$)"_s);
        static const QRegularExpression word(u"[A-Za-z0-9]+(['-][A-Za-z0-9]+)*"_s);
        static const QRegularExpression numberWord(
            u"^(\\d+(st|nd|rd|th)?|zero|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|"
            u"(thir|four|fif|six|seven|eigh|nine)teen|twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety|"
            u"hundred|thousand|first|second|third|(four|fif|six|seven|eigh|nin|ten|eleven|twelf)th|"
            u"(thir|four|fif|six|seven|eigh|nine)teenth|(twen|thir)tieth)$"_s);
        QStringList nameWords = name.toLower().split(u' ');
        text.replace(entity, QString());
        text.replace(u"life path"_s, u"lifepath"_s, Qt::CaseInsensitive);
        QList<QStringList> sentences;
        for (const QString &sentence : text.split(sentenceEnd, Qt::SkipEmptyParts)) {
            QStringList words;
            for (auto it = word.globalMatch(sentence); it.hasNext();) {
                QString w = it.next().captured().toLower();
                if (w.endsWith(u"'s"_s))
                    w.chop(2);
                const QStringList parts = w.split(u'-');
                if (nameWords.contains(w))
                    w = u"<name>"_s;
                else if (std::all_of(parts.cbegin(), parts.cend(),
                                     [](const QString &p) { return numberWord.match(p).hasMatch(); }))
                    w = u"<number>"_s;
                else if (w == u"lifepath"_s || w == u"birthday"_s || w == u"expression"_s)
                    w = u"<field>"_s;
                if (w == u"<name>"_s && !words.isEmpty() && words.constLast() == w)
                    continue;
                words.append(w);
            }
            if (!words.isEmpty())
                sentences.append(words);
        }
        return sentences;
    }
};

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
