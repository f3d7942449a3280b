// The shipped readings file: every reading a report can look up is there, the 200
// celebrity records are complete with the numbers the engine computes, and the texts keep
// the writing rules of data/readings/README.md (many voices, frequencies true for people
// born before and after 2000, pet texts for any animal).

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "reports/celebritysource.h"
#include "reports/readings.h"
#include "special/psychomatrix.h"

#include <QHash>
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

// The report sections' readings (the celebrity sections are left out), each labelled
// "section/index".
struct LabelledTexts
{
    QStringList labels;
    QStringList texts;
};

LabelledTexts shippedReadings()
{
    LabelledTexts all;
    for (int id : readingSectionIds()) {
        if (id >= CelebrityRecordReadings)
            continue;
        for (int index = 0; index < readingTableSize(id); ++index) {
            if (!reading(id, index).isEmpty()) {
                all.labels.append(u"%1/%2"_s.arg(id).arg(index));
                all.texts.append(reading(id, index));
            }
        }
    }
    return all;
}

QString plainText(QString text)
{
    static const QRegularExpression tag(u"<[^>]*>"_s);
    static const QRegularExpression entity(u"&#?\\w+;"_s);
    return text.replace(tag, u" "_s).replace(entity, QString());
}

// The names the reports give their numbers and sections. Every reading may repeat them
// ("your Heart Desire number", "a Finance line of"), so a phrase that runs through one of
// them, or through a figure (11, 4s, 1930), is not counted as shared wording.
const QStringList &numberAndSectionNames()
{
    static const QStringList names = [] {
        QStringList n{
            u"Life Path"_s, u"Birthday"_s, u"Karmic Debts"_s, u"Karmic Debt"_s, u"Expression"_s, u"Minor Expression"_s,
            u"Personal Year"_s, u"Personal Month"_s, u"Personal Day"_s, u"Heart Desire"_s, u"Heart's Desire"_s,
            u"Minor Heart Desire"_s, u"Personality"_s, u"Minor Personality"_s, u"Hidden Passion"_s, u"Karmic Lessons"_s,
            u"Karmic Lesson"_s, u"Subconscious Confidence"_s, u"Balance"_s, u"Challenges"_s, u"Challenge"_s,
            u"Pinnacles"_s, u"Pinnacle"_s, u"Maturity"_s, u"Rational Thought"_s, u"Transits"_s, u"Transit"_s,
            u"Essence"_s, u"Physical"_s, u"Mental"_s, u"Spiritual"_s,
            // psychomatrix characteristics
            u"Character"_s, u"Energy"_s, u"Interest"_s, u"Health"_s, u"Intuition"_s, u"Labour"_s, u"Luck"_s, u"Duty"_s,
            u"Memory"_s, u"Purposeful"_s, u"Family formation"_s, u"Family"_s, u"Stability"_s, u"Self-appraisal"_s,
            u"Self appraisal"_s, u"Finance"_s, u"Talent"_s, u"Spirituality"_s, u"Sexual life"_s, u"Temperament"_s,
            // pet, analyzer and compatibility figures
            u"Pet number"_s, u"Pet Birthday Code"_s, u"Forecast Day Code"_s, u"Name Number"_s, u"Date Number"_s,
            u"master number"_s, u"master numbers"_s};
        // Written in running text, the longer names also appear in lower case.
        for (const QString &name : QStringList(n)) {
            if (name.contains(u' ') && !n.contains(name.toLower()))
                n.append(name.toLower());
        }
        std::sort(n.begin(), n.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return n;
    }();
    return names;
}

// A text as its sentences, each a list of lower-case words, in which a marker such as
// "<name>" stands for words that every text of its kind may repeat (a name, a figure).
struct WordedText
{
    QString label;
    QList<QStringList> sentences;
};

// The five-word phrases that more than \a limit of \a texts share, each with the labels of
// the texts that hold it. A phrase never runs across a sentence end or through a marker.
QStringList phrasesSharedByMoreThan(const QList<WordedText> &texts, int limit)
{
    constexpr int phraseLength = 5;
    QHash<QString, QStringList> holders;
    for (const WordedText &text : texts) {
        QSet<QString> phrases;
        for (const QStringList &words : text.sentences) {
            for (qsizetype i = 0; i + phraseLength <= words.size(); ++i) {
                const QStringList phrase = words.mid(i, phraseLength);
                if (std::none_of(phrase.cbegin(), phrase.cend(), [](const QString &w) { return w.startsWith(u'<'); }))
                    phrases.insert(phrase.join(u' '));
            }
        }
        for (const QString &phrase : std::as_const(phrases))
            holders[phrase].append(text.label);
    }
    QStringList problems;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
        if (it->size() > limit)
            problems.append(u"'%1' in %2 texts: %3"_s.arg(it.key()).arg(it->size()).arg(it->join(u", "_s)));
    }
    problems.sort();
    return problems;
}

// The words of a reading, number and section names and figures marked (see
// numberAndSectionNames).
QList<QStringList> readingWords(const QString &text)
{
    static const QRegularExpression names = [] {
        QStringList alternatives;
        for (const QString &name : numberAndSectionNames())
            alternatives.append(QRegularExpression::escape(name));
        return QRegularExpression(u"\\b(?:"_s + alternatives.join(u'|') + u")\\b|\\b\\d\\w*"_s);
    }();
    static const QRegularExpression sentenceEnd(u"[.;:!?](\\s+|$)"_s);
    static const QRegularExpression word(u"<name>|[A-Za-z][A-Za-z'-]*"_s);
    QList<QStringList> sentences;
    for (const QString &sentence :
         plainText(text).replace(names, u" <name> "_s).split(sentenceEnd, Qt::SkipEmptyParts)) {
        QStringList words;
        for (auto it = word.globalMatch(sentence); it.hasNext();)
            words.append(it.next().captured().toLower());
        if (!words.isEmpty())
            sentences.append(words);
    }
    return sentences;
}

QStringList sentencesOf(const QString &text)
{
    static const QRegularExpression end(u"(?<=[.!?])\\s+"_s);
    QStringList sentences;
    for (const QString &sentence : plainText(text).simplified().split(end, Qt::SkipEmptyParts))
        sentences.append(sentence.trimmed());
    return sentences;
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

    // A psychomatrix reading calls its count rare only when few people have it and common
    // only when many do, among people born before 2000 and among people born since: the
    // digits of the year change the squares so much that a count can be usual in one group
    // and impossible in the other. A sentence that names one of the groups speaks for that
    // group alone. The general texts cannot tie a claim to one count, so they make none
    // except for a named group.
    void matrixFrequencyWordsHoldForBothBirthGroups()
    {
        struct BirthGroup
        {
            QString name;
            QDate first, last;
            QRegularExpression named;
            std::array<std::array<int, 7>, 17> tally{};
            int dates = 0;
        };
        std::array<BirthGroup, 2> groups{
            BirthGroup{u"born 1930-1999"_s, QDate(1930, 1, 1), QDate(1999, 12, 31),
                       QRegularExpression(u"before 2000|until 1999|in the 1900s|twentieth century"_s,
                                          QRegularExpression::CaseInsensitiveOption)},
            BirthGroup{u"born 2000-2030"_s, QDate(2000, 1, 1), QDate(2030, 12, 31),
                       QRegularExpression(u"since 2000|from 2000|2000 or later|after 1999|twenty-first century"_s,
                                          QRegularExpression::CaseInsensitiveOption)}};
        const auto &characteristics = CNumerologyPMatrix::characteristics();
        CNumerologyPMatrix matrix;
        for (BirthGroup &group : groups) {
            for (QDate day = group.first; day <= group.last; day = day.addDays(1), ++group.dates) {
                matrix.calculateMatrix(QString(), day);
                for (std::size_t c = 0; c < characteristics.size(); ++c)
                    ++group.tally[c][std::min(matrix.matrixCounts[characteristics[c].countIndex], 6)];
            }
        }

        // Words that say how many people have a count. Adverbs such as "rarely" or "usually"
        // describe behaviour far more often than frequency, so they are left out.
        static const QRegularExpression rare(
            u"\\b(rare|rarer|rarest|uncommon|unusual|unusually|exceptional|exceptionally|extraordinary|scarce|"
            "almost never|hardly ever|few people|few squares|few birth dates)\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression common(
            u"\\b(common|commonest|usual|typical|frequent|majority|most people|most squares|most birth dates|"
            "most dates|many people|a great many|the ordinary (case|count|result|total))\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        constexpr double rareAtMost = 15.0;
        constexpr double commonAtLeast = 20.0;

        QStringList problems;
        const auto groupsOf = [&groups](const QString &sentence) {
            QList<const BirthGroup *> named;
            for (const BirthGroup &group : groups) {
                if (group.named.match(sentence).hasMatch())
                    named.append(&group);
            }
            if (named.size() != 1)
                named = {&groups[0], &groups[1]};
            return named;
        };
        QList<QPair<int, int>> generalTexts{{CompatibilityReadings, 1}, {CompatibilityReadings, 2}};
        for (const MatrixCharacteristic &characteristic : characteristics)
            generalTexts.append({characteristic.readingId, 0});
        for (const auto &[id, index] : std::as_const(generalTexts)) {
            for (const QString &sentence : sentencesOf(reading(id, index))) {
                const bool namesGroup = std::any_of(groups.cbegin(), groups.cend(), [&sentence](const BirthGroup &g) {
                    return g.named.match(sentence).hasMatch();
                });
                for (const QRegularExpression *words : {&rare, &common}) {
                    const QRegularExpressionMatch word = words->match(sentence);
                    if (word.hasMatch() && !namesGroup)
                        problems.append(u"%1/%2 says '%3' without a birth group: %4"_s.arg(id).arg(index).arg(
                            word.captured(), sentence));
                }
            }
        }
        for (std::size_t c = 0; c < characteristics.size(); ++c) {
            const int id = characteristics[c].readingId;
            for (int count = 0; count < 7; ++count) {
                const QString countName = QString::number(count) + (count == 6 ? u"+"_s : QString());
                for (const QString &sentence : sentencesOf(reading(id, count + 1))) {
                    const QRegularExpressionMatch rareWord = rare.match(sentence);
                    const QRegularExpressionMatch commonWord = common.match(sentence);
                    for (const BirthGroup *group : groupsOf(sentence)) {
                        const double share = 100.0 * group->tally[c][count] / group->dates;
                        const auto problem = [&](const QString &word) {
                            return u"section %1, count %2 (%3 % of those %4) says '%5': %6"_s.arg(id)
                                .arg(countName)
                                .arg(share, 0, 'f', 1)
                                .arg(group->name, word, sentence);
                        };
                        if (rareWord.hasMatch() && share > rareAtMost)
                            problems.append(problem(rareWord.captured()));
                        if (commonWord.hasMatch() && share < commonAtLeast)
                            problems.append(problem(commonWord.captured()));
                    }
                }
            }
        }
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

    // Many voices: no wording worn smooth by repetition, counted as for the celebrity
    // texts below.
    void readingsShareFewPhrases()
    {
        const LabelledTexts readings = shippedReadings();
        QList<WordedText> texts;
        for (qsizetype i = 0; i < readings.texts.size(); ++i)
            texts.append({readings.labels.at(i), readingWords(readings.texts.at(i))});
        QVERIFY(texts.size() > 500);
        const QStringList problems = phrasesSharedByMoreThan(texts, 8);
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

    // The warning of a reading comes in many shapes, not in one formula.
    void fewReadingsNameTheirPitfallByFormula()
    {
        static const QRegularExpression formula(u"\\bthe (pitfalls? (is|are)|risks? (is|are))\\b"_s,
                                                QRegularExpression::CaseInsensitiveOption);
        const LabelledTexts readings = shippedReadings();
        QStringList holders;
        for (qsizetype i = 0; i < readings.texts.size(); ++i) {
            if (formula.match(readings.texts.at(i)).hasMatch())
                holders.append(readings.labels.at(i));
        }
        if (holders.size() > 15)
            QFAIL(qPrintable(u"more than 15 readings say 'the pitfall is' or 'the risk is': "_s
                             + QString::fromUtf8(listProblems(holders))));
    }

    // One report prints many readings side by side; none may repeat a whole sentence of
    // another (short sentences such as "Trust it." excepted).
    void noSentenceInTwoReadings()
    {
        const LabelledTexts readings = shippedReadings();
        QHash<QString, QStringList> holders;
        for (qsizetype i = 0; i < readings.texts.size(); ++i) {
            for (const QString &sentence : sentencesOf(readings.texts.at(i))) {
                if (sentence.count(u' ') >= 4 && !holders.value(sentence.toLower()).contains(readings.labels.at(i)))
                    holders[sentence.toLower()].append(readings.labels.at(i));
            }
        }
        QStringList problems;
        for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
            if (it.value().size() > 1)
                problems.append(it.value().join(u' ') + u": "_s + it.key());
        }
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

    // The pet report serves a fish, a bird or a tortoise as well as a dog or a cat.
    void petTextsHoldForAnyPet()
    {
        static const QRegularExpression oneKind(
            u"\\b(walks?|walked|walking|(a|the|its|on) "
            u"leads?|leash|harness(es)?|collars?|bark(s|ing)?|fetch|kennel|dogs?|"
            "puppy|puppies|cats?|kittens?|purr(s|ing)?|litter|paws?|tails?|fur|furry|breed|gates?|garden|"
            "chew(s|ing)?|dig(s|ging)?|groom(ing)?|brush(ing)?|lap|cuddles?|fly|flies|swim(s|ming)?|tank|cage)\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        QStringList problems;
        for (int id : {PetNumberReadings, PetForecastReadings}) {
            for (int index = 0; index <= 9; ++index) {
                const QRegularExpressionMatch word = oneKind.match(reading(id, index));
                if (word.hasMatch())
                    problems.append(u"%1/%2 says '%3'"_s.arg(id).arg(index).arg(word.captured()));
            }
        }
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
    }

    // The forecasts and the readings of the life cycles reach a pupil, a working adult and
    // a retired person alike, so they speak of study, work and home, never of a stage of
    // life only some readers are at.
    void forecastsHoldForEveryAge()
    {
        static const QRegularExpression oneAge(
            u"\\b(jobs?|promotions?|promoted|careers?|salar(y|ies)|pay rise|boss|employers?|colleagues?|"
            "retire(d|ment)?|pension|marri(age|ages|ed|y)|weddings?|spouse|husband|wife|your children|"
            "school|classmates?|homework|mortgage|invest(ment|ments|ing)?)\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        QStringList problems;
        for (int id : {PersonalYearReadings, PersonalMonthDayReadings, PersonalDayReadings, ChallengeReadings,
                       PinnacleReadings, TransitReadings, EssenceReadings}) {
            for (int index = 0; index < 128; ++index) {
                const QRegularExpressionMatch word = oneAge.match(reading(id, index));
                if (word.hasMatch())
                    problems.append(u"%1/%2 says '%3'"_s.arg(id).arg(index).arg(word.captured()));
            }
        }
        QVERIFY2(problems.isEmpty(), listProblems(problems).constData());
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
        QList<WordedText> texts;
        for (const CelebritySource &celebrity : celebritySources()) {
            for (int field = 0; field < 3; ++field)
                texts.append({celebrityPlace(celebrity, field),
                              celebrityWords(celebrityText(celebrity, field), celebrity.name)});
        }
        const QStringList problems = phrasesSharedByMoreThan(texts, 8);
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
