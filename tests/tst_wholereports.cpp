// Whole reports over the shipped readings, read as a reader meets them: for a table of
// persons with the odd cases (master numbers, karmic debts, births before 1940 and after
// 2005, couples under 18) and seeded random persons, no report prints a paragraph twice,
// the overview ties each person's numbers together in its own words, the summary names
// the letter table and the life path method, the psychomatrix square is drawn, and the
// parts written for adults stay out of minors' reports.
//
// The share of reading text that repeats an earlier paragraph of the same numerology
// report is printed for the whole table ("repeated reading text: ... %").

#include "app/core/calculationflow.h"
#include "app/core/calculatorset.h"
#include "engine/calcoptions.h"
#include "reports/readings.h"

#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDate forecast(2026, 12, 15);

struct Person
{
    QString label;
    PersonRecord record;
};

// The persons every run reads: each odd case named, then seeded random ones.
QList<Person> persons()
{
    QList<Person> list;
    const auto add = [&list](const QString &label, const QString &full, const QDate &birth, const QString &partner,
                             const QDate &partnerBirth, bool chaldean = false) {
        PersonRecord r;
        r.fullName = full;
        r.birthDate = birth;
        r.partnerFullName = partner;
        r.partnerBirthDate = partnerBirth;
        r.chaldean = chaldean;
        list.append({label, r});
    };
    add(u"life path 11"_s, u"Anna Maria Lee"_s, QDate(1968, 11, 30), u"Robert James Stone"_s, QDate(1987, 3, 25));
    add(u"life path 22, born 1930"_s, u"Walter Henry Brooks"_s, QDate(1930, 12, 6), u"Edith Rose Brooks"_s,
        QDate(1932, 4, 19));
    add(u"95 years old, karmic debts 13 and 14"_s, u"Margaret Olive Hart"_s, QDate(1931, 5, 13), u"Arthur Hart"_s,
        QDate(1929, 8, 2));
    add(u"karmic debt 19"_s, u"Sofia Ines Moreno"_s, QDate(1990, 11, 19), u"Daniel Cruz"_s, QDate(1988, 2, 7));
    add(u"14 years old with a partner of 15"_s, u"Tim Oliver Young"_s, QDate(2012, 5, 9), u"Mia Grace Park"_s,
        QDate(2011, 1, 20));
    add(u"born 2010, Chaldean"_s, u"Lena Marie Vogt"_s, QDate(2010, 10, 10), u"Jonas Beck"_s, QDate(1995, 6, 30), true);
    add(u"turns 18 on the forecast date"_s, u"Noah Reed"_s, QDate(2008, 12, 15), u"Ella Stone"_s, QDate(2008, 12, 16));

    static const QStringList first{u"Anna"_s,   u"Robert"_s, u"Maria"_s, u"James"_s,  u"Li"_s,   u"Omar"_s,
                                   u"Zoe"_s,    u"Ivan"_s,   u"Chloe"_s, u"Kwame"_s,  u"Yuki"_s, u"Pedro"_s,
                                   u"Ingrid"_s, u"Sean"_s,   u"Amara"_s, u"Victor"_s, u"Hana"_s, u"Felix"_s};
    static const QStringList middle{u"Rose"_s, u"John"_s, u"Lucia"_s, u"Paul"_s, u"Mei"_s, u"Ann"_s, u"Karl"_s};
    static const QStringList last{u"Lee"_s,  u"Stone"_s, u"Okafor"_s, u"Novak"_s, u"Tanaka"_s, u"Silva"_s,
                                  u"Berg"_s, u"Quinn"_s, u"Haddad"_s, u"Kowal"_s, u"Ortega"_s, u"Wright"_s};
    QRandomGenerator random(20261215);
    const auto pick = [&random](const QStringList &words) { return words.at(random.bounded(int(words.size()))); };
    const auto birth = [&random] {
        return QDate(random.bounded(1925, 2021), random.bounded(1, 13), random.bounded(1, 29));
    };
    while (list.size() < 40) {
        const int n = int(list.size());
        const QString full = pick(first) + (random.bounded(2) ? u" "_s + pick(middle) : QString()) + u' ' + pick(last);
        add(u"random %1"_s.arg(n), full, birth(), pick(first) + u' ' + pick(last), birth(), random.bounded(4) == 0);
    }
    return list;
}

// The paragraphs of a report as plain text, without the labels in front of repeated
// kinds ("Life cycle 2 (age 31-40). ", "2027 (6). ", "11/2026 (7). ", "12/17/2026 (7). ").
QStringList paragraphsOf(const QString &html)
{
    static const QRegularExpression head(u"(?s)^.*<body>"_s);
    static const QRegularExpression breaks(u"<p>|</p>|<br />|</td>|</h2>"_s);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    static const QRegularExpression label(
        u"^(Life cycle \\d \\([^)]*\\)\\. |\\d{4} \\(\\d\\)\\. |\\d{1,2}/\\d{4} \\(\\d\\)\\. |\\d{1,2}/\\d{1,2}/\\d{4} \\(\\d\\)\\. )"_s);
    QString body = html;
    body.remove(head);
    QStringList paragraphs;
    for (QString piece : body.split(breaks)) {
        piece.remove(tag);
        piece = piece.simplified().remove(label);
        if (!piece.isEmpty())
            paragraphs.append(piece);
    }
    return paragraphs;
}

// Paragraphs of reading length (40 characters and more) that an earlier paragraph of the
// same report already holds, and the characters of all such paragraphs and of the repeats.
struct Repeats
{
    QStringList repeated;
    qsizetype characters = 0;
    qsizetype repeatedCharacters = 0;
};

Repeats repeatsOf(const QString &html)
{
    Repeats r;
    QSet<QString> seen;
    for (const QString &paragraph : paragraphsOf(html)) {
        if (paragraph.size() < 40)
            continue;
        r.characters += paragraph.size();
        if (seen.contains(paragraph)) {
            r.repeatedCharacters += paragraph.size();
            r.repeated.append(paragraph.left(70));
        }
        seen.insert(paragraph);
    }
    return r;
}

QString sectionText(const QString &html, const QString &heading)
{
    const qsizetype start = html.indexOf(u">"_s + heading + u"</h2>"_s);
    if (start < 0)
        return {};
    const qsizetype end = html.indexOf(u"</table>"_s, start);
    return paragraphsOf(u"<body>"_s + html.mid(start + 1, end - start)).join(u' ');
}

} // namespace

class TestWholeReports : public QObject
{
    Q_OBJECT

    CCalculatorSet calculators{u"images/"_s};

    bool calculate(const PersonRecord &r)
    {
        return calculateAll(calculators, r, forecast, CalcOptions::defaults()).compOk;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        clearReadings();
        loadReadingsFrom(QStringLiteral(ORLITH_BIN_DIR "/eng.dat"));
        QVERIFY(!reading(LifePathKeynotes, 11).isEmpty());
    }

    void reports_data()
    {
        QTest::addColumn<PersonRecord>("person");
        for (const Person &p : persons())
            QTest::newRow(qPrintable(p.label)) << p.record;
    }

    // No report prints a paragraph twice: a number met again points back to it.
    void reports()
    {
        QFETCH(PersonRecord, person);
        QVERIFY(calculate(person));
        const QStringList kinds{u"numerology"_s, u"psychomatrix"_s, u"compatibility"_s};
        const QString reports[3] = {calculators.personEngine.reportHtml, calculators.personMatrix.reportHtml,
                                    calculators.compEngine.reportHtml};
        for (int k = 0; k < 3; ++k) {
            const Repeats r = repeatsOf(reports[k]);
            QVERIFY2(r.repeated.isEmpty(),
                     qPrintable(kinds.at(k) + u" report repeats: "_s + r.repeated.join(u" | "_s)));
        }
    }

    // The figure for the whole table of persons, printed for the record.
    void shareOfRepeatedReadingText()
    {
        qsizetype characters = 0, repeated = 0;
        for (const Person &p : persons()) {
            QVERIFY(calculate(p.record));
            const Repeats r = repeatsOf(calculators.personEngine.reportHtml);
            characters += r.characters;
            repeated += r.repeatedCharacters;
        }
        const double share = 100.0 * double(repeated) / double(characters);
        qInfo("repeated reading text: %.2f %% of %lld characters in %lld numerology reports", share,
              qlonglong(characters), qlonglong(persons().size()));
        QVERIFY(share <= 2.0);
    }

    // The overview ties the core numbers together in 150 to 300 words, and no two persons
    // with different numbers read the same one.
    void overviewIsEveryonesOwn()
    {
        QHash<QString, QString> overviews; // text -> person
        for (const Person &p : persons()) {
            QVERIFY(calculate(p.record));
            const QString html = calculators.personEngine.reportHtml;
            const QString overview = sectionText(html, u"Your Chart at a Glance"_s);
            const qsizetype words = overview.split(u' ', Qt::SkipEmptyParts).size();
            QVERIFY2(words >= 150 && words <= 300, qPrintable(p.label + u": %1 words"_s.arg(words)));
            // It comes right after the summary, before the name tables.
            QVERIFY(html.indexOf(u"Your Chart at a Glance"_s) < html.indexOf(u"<b>Full name</b>"_s));
            const CNumerology &e = calculators.personEngine;
            const QStringList numbers{u"Life Path "_s + QString::number(e.lifePath),
                                      u"Expression "_s + QString::number(e.expression),
                                      u"Heart Desire "_s + QString::number(e.heartDesire),
                                      u"Personality "_s + QString::number(e.personality)};
            for (const QString &number : numbers)
                QVERIFY2(overview.contains(number), qPrintable(p.label + u": no "_s + number));
            for (const int debt : e.karmicDebts)
                QVERIFY(overview.contains(u"karmic debt "_s + QString::number(debt)));
            QVERIFY2(!overviews.contains(overview), qPrintable(p.label + u" reads as "_s + overviews.value(overview)));
            overviews.insert(overview, p.label);

            const QString couple = sectionText(calculators.compEngine.reportHtml, u"The Two of You at a Glance"_s);
            QVERIFY(couple.contains(u"You bring Life Path "_s + QString::number(e.lifePath)));
            QVERIFY(couple.split(u' ').size() >= 60);
        }
    }

    // The summary says which letter table and which way of adding the date gave the numbers.
    void summaryNamesTableAndMethod()
    {
        static const QRegularExpression method(
            u"Life path number [^<]*(<b>\\d+</b>[^<]*)*\\((day, month and year each reduced, then added|"
            "day, month and year added as whole numbers, then reduced|every digit of the birth date added, then "
            "reduced)\\)<br />"_s);
        for (const Person &p : persons()) {
            QVERIFY(calculate(p.record));
            const QString &html = calculators.personEngine.reportHtml;
            const QString table = p.record.chaldean ? u"Chaldean"_s : u"Pythagorean"_s;
            QVERIFY2(html.contains(u"Letter values: "_s + table + u"<br />"_s), qPrintable(p.label));
            QVERIFY2(method.match(html).hasMatch(), qPrintable(p.label));
            QVERIFY(!html.contains(u"-E<br />"_s));
            QVERIFY(html.contains(u" onwards<br />"_s));
        }
    }

    // The parts written for adults stay out when either person is under 18 on the forecast
    // date, and the reports say once that they are shown from 18; the square is drawn.
    void adultPartsByAge()
    {
        static const QStringList adultParts{u"Carnal interests"_s, u"Carnal Interests"_s, u"Sexual life"_s,
                                            u"Marriage stability term"_s};
        const QString note = u"shown from the age of 18"_s;
        for (const Person &p : persons()) {
            QVERIFY(calculate(p.record));
            const bool personAdult = calculators.personEngine.age >= 18;
            const bool coupleAdult = personAdult && calculators.partnerEngine.age >= 18;
            const QString &matrix = calculators.personMatrix.reportHtml;
            const QString &comp = calculators.compEngine.reportHtml;
            QCOMPARE(matrix.contains(u"Sexual life"_s), personAdult);
            QCOMPARE(matrix.count(note), personAdult ? 0 : 1);
            for (const QString &part : adultParts)
                QVERIFY2(comp.contains(part) == coupleAdult, qPrintable(p.label + u": "_s + part));
            QCOMPARE(comp.count(note), coupleAdult ? 0 : 1);
            QVERIFY(!comp.contains(u" years</td>"_s));
            // The square in the psychomatrix report and both squares in the compatibility.
            QVERIFY(matrix.contains(u"1-4-7: <b>"_s));
            QCOMPARE(comp.count(u"1-4-7: <b>"_s), 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestWholeReports)
#include "tst_wholereports.moc"
