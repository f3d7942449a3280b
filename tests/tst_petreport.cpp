// Pet numerology: name numbers without master numbers, the date codes, a rejected name,
// and the report.

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "reports/readings.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs CNumerology::calculatePet() over tables of names and dates and compares the texts it leaves
// in the engine's public fields, then checks the wording of a whole report. Qt Test calls
// initTestCase() first, which sets up the calculation options and the readings that the later
// functions share. It then runs each test once per row of the _data() function with the same name.
// Each run makes its own engine, so nothing passes from row to row through the engine.
class TestPetReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameNumbers_data();
    void nameNumbers();
    void dateCodes_data();
    void dateCodes();
    void rejectedName_data();
    void rejectedName();
    void report();
};

namespace {

// The birthday code 6 in the date rows, the rejected-name test and the report text all comes from
// this date, so changing it means reworking those expectations.
const QDate petBirth(2015, 5, 20);
const QDate forecast(2024, 3, 10);

} // namespace

void TestPetReport::initTestCase()
{
    // The expected numbers assume the default options, so they are set before any engine
    // calculates.
    calcOptions() = CalcOptions::defaults();
    // Clearing before loading keeps readings from any other source out of the texts that report()
    // compares word for word.
    clearReadings();
    loadReadingsFrom(QStringLiteral(ORLITH_SPECIAL_READINGS));
    // When initTestCase() fails, Qt Test skips the test functions, so an unloaded fixture is
    // reported here and not as a mismatch in report().
    QVERIFY2(!reading(301, 0).isEmpty(), "the fixture readings did not load");
}

// Each word is reduced before the words are added, and the number after a slash is the total
// before reduction. The letters of Rex Max add up to 31, yet its text is 4/13 because 2 and 11 are
// what gets added.
void TestPetReport::nameNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expressionText");
    QTest::addColumn<QString>("expressionWords");
    QTest::addColumn<QString>("heartText");
    QTest::addColumn<QString>("heartWords");
    QTest::addColumn<QString>("personalityText");
    QTest::addColumn<QString>("personalityWords");
    // Both lines are as long as the name: a letter's value stands at the letter's own position and
    // blanks fill the rest.
    QTest::addColumn<QString>("vowelLine");
    QTest::addColumn<QString>("consonantLine");

    // Digits carry their values but are neither vowels nor consonants.
    QTest::newRow("digits only") << u"123"_s << u"6"_s << u"=6=6"_s << u"0"_s << u"=0=0"_s << u"0"_s << u"=0=0"_s
                                 << u"   "_s << u"   "_s;
    // M 4 + A 1 + X 6 = 11: the word keeps 11, the pet number does not.
    QTest::newRow("word total 11 gives 2") << u"Max"_s << u"2/11"_s << u"=11=11=2"_s << u"1"_s << u"=1=1"_s << u"1"_s
                                           << u"=1/10=1"_s << u" 1 "_s << u"4 6"_s;
    // REX 9+5+6 = 20 -> 2, MAX 11 kept as a word; 2 + 11 = 13 -> 4.
    QTest::newRow("master word inside the name")
        << u"Rex Max"_s << u"4/13"_s << u"=2/20+11=13=4"_s << u"6"_s << u"=5+1=6"_s << u"7"_s << u"=6/15+1/10=7"_s
        << u" 5   1 "_s << u"9 6 4 6"_s;
    // LEE 3+5+5 = 13 and G 7, with an empty word between the two blanks.
    QTest::newRow("empty middle word") << u"Lee  G"_s << u"2/11"_s << u"=4/13+0+7=11=2"_s << u"1"_s << u"=1/10+0+0=1"_s
                                       << u"1/10"_s << u"=3+0+7=10=1"_s << u" 55   "_s << u"3    7"_s;
}

void TestPetReport::nameNumbers()
{
    QFETCH(QString, name);
    CNumerology engine;
    QVERIFY(engine.calculatePet(name, QString(), petBirth, forecast));
    // QTEST compares the field with the named column of the current row, so only the name has to
    // be fetched.
    QTEST(engine.expressionText, "expressionText");
    QTEST(engine.expressionWordsText, "expressionWords");
    QTEST(engine.heartDesireText, "heartText");
    QTEST(engine.heartDesireWordsText, "heartWords");
    QTEST(engine.personalityText, "personalityText");
    QTEST(engine.personalityWordsText, "personalityWords");
    QTEST(engine.vowelValuesLine, "vowelLine");
    QTEST(engine.consonantValuesLine, "consonantLine");
    QVERIFY(engine.errorMessage.isEmpty());
}

// The second row moves only the forecast and the third only the birth. A new forecast changes the
// day code alone, while a new birth date changes both codes.
void TestPetReport::dateCodes_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("forecastDate");
    QTest::addColumn<QString>("birthdayCode");
    QTest::addColumn<QString>("dayCode");

    // Pet number 2 throughout. Birth 2015-05-20: 8 + 5 + 2 = 15 -> 6.
    // Forecast 2024-03-10: 8 + 3 + 1 = 12 -> 3; day code 2 + 3 + 6 = 11 -> 2.
    QTest::newRow("base") << petBirth << forecast << u"6"_s << u"2"_s;
    // 2024-03-11: 8 + 3 + 2 = 13 -> 4; 2 + 4 + 6 = 12 -> 3. The birthday code stays.
    QTest::newRow("next forecast day") << petBirth << QDate(2024, 3, 11) << u"6"_s << u"3"_s;
    // Birth 2016-05-20: 9 + 5 + 2 = 16 -> 7; 2 + 3 + 7 = 12 -> 3.
    QTest::newRow("other birth year") << QDate(2016, 5, 20) << forecast << u"7"_s << u"3"_s;
}

void TestPetReport::dateCodes()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, forecastDate);
    CNumerology engine;
    // This name gives 4 + 0 + 7 = 11, the pet number 2 from which the day codes in the rows start.
    QVERIFY(engine.calculatePet(u"Lee  G"_s, QString(), birth, forecastDate));
    QTEST(engine.birthdayText, "birthdayCode");
    // For a pet, personalYearText carries the forecast day code.
    QTEST(engine.personalYearText, "dayCode");
}

// None of these names holds a letter or a digit. Digits alone are enough to be accepted, as the
// "digits only" row of nameNumbers_data() shows.
void TestPetReport::rejectedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("punctuation") << u"!?. -"_s;
    QTest::newRow("empty") << QString();
}

void TestPetReport::rejectedName()
{
    QFETCH(QString, name);
    CNumerology engine;
    // an earlier pet must leave nothing behind
    QVERIFY(engine.calculatePet(u"Rex"_s, QString(), petBirth, forecast));
    // Rex gives 9 + 5 + 6 = 20 and so 2, which makes a leftover pet number distinguishable from
    // the 0 expected below.
    QVERIFY(!engine.calculatePet(name, QString(), petBirth, forecast));
    QCOMPARE(engine.errorMessage, u"Error! Incorrect pet name!"_s);
    QVERIFY(engine.reportHtml.isEmpty());
    QVERIFY(engine.personalYearText.isEmpty());
    QCOMPARE(engine.expressionText, u"0"_s);
    // The birthday code needs only the birth date, so it stands without a valid name; the day code
    // also needs the pet number and is blank.
    QCOMPARE(engine.birthdayText, u"6"_s);
}

void TestPetReport::report()
{
    CNumerology engine;
    // Set before calculatePet(), because the report is already built when that call returns.
    engine.imagesBase = u"IMG/"_s;
    // The first word now sums to 9 + 13 + 9 = 31 and so 4; with 0 for the empty word and 7 for G
    // the total is 11, as for the plain name.
    QVERIFY(engine.calculatePet(u"<i>Lee</i>  G"_s, QString(), petBirth, forecast));
    QCOMPARE(engine.expressionText, u"2/11"_s); // the markup letters I, I count 9 + 9

    const QString open = u"<table border=\"0\"><tr><td>\r\n"_s;
    const QString close = u"</td></tr></table>\r\n"_s;
    const QString body = u"<title>Orlith Pet Numerology Report</title></head><body>\r\n"_s + open
                         + u"<h2>Pet Numerology Chart</h2>\r\n<p>Pet number 2/11 (the letters of the name, reduced to "
                           "one digit)<br />\r\nPet Birthday Code 6 (year, month and day of the pet's birth, each "
                           "reduced, then added and reduced)<br />\r\nForecast Day Code 2 (pet number, birthday code "
                           "and the code of the forecast date added and reduced; the day forecast below reads it)"
                           "<br />\r\n</p>\r\n<p></p>\r\n"_s
                         + close
                         + open
                         // every line of a reading is a paragraph of its own
                         + u"<h2>Pet number 2/11</h2>\r\n<p>Pet general</p>\r\n<p>Pet number 2 reading</p>\r\n"_s
                         + close + open
                         + u"<h2>Day Forecast for Sun Mar 10 2024</h2>\r\n<p>Forecast day 2 reading</p>\r\n"_s + close
                         + u"</body></html>\r\n"_s;
    // Only the end of the document is compared, so whatever the head holds before the title is not
    // pinned down here.
    QVERIFY2(engine.reportHtml.endsWith(body), qPrintable(engine.reportHtml));
    // the typed name (and its markup) never reaches the document
    QVERIFY(!engine.reportHtml.contains(u"<i>"_s, Qt::CaseInsensitive));
}

QTEST_GUILESS_MAIN(TestPetReport)
#include "tst_petreport.moc"
