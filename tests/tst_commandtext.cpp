// The flags of the command-line front ends (orlith-cli, the screenshot run,
// panel-sheet): the argument reader, strict dates, marks and option bits, and the
// person's flags. Every form of a date any front end meets is a row of the one date
// table here; the front ends' own tests run the programs for their exit status.

#include "app/core/commandtext.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The argument tests need both kinds of flag: full and birth take a value, chaldean is a switch.
// The error rows below depend on that split, so changing a true or false here changes which rows
// must fail.
const QList<Flag> flags{{u"full"_s, true, {}}, {u"birth"_s, true, {}}, {u"chaldean"_s, false, {}}};

// Writes the parsed flags as one line, so a row can state its whole result as a string. A switch
// has an empty value and shows as "chaldean=". The rows expect full before birth, so the values
// must not come back sorted by name.
QString valuesText(const Params &params)
{
    QStringList parts;
    for (const auto &[name, value] : params.values())
        parts << name + u'=' + value;
    return parts.join(u' ');
}

} // namespace

// Qt Test runs a test once for every row its _data twin adds, and finds both through the private
// slots. The tests climb from single values (dates, marks, options) to whole argument lists, and
// end with a person built from parsed flags. They share no state: the parameters are built anew
// inside each test.
class TestCommandText : public QObject
{
    Q_OBJECT

private slots:
    // An invalid QDate in the second column means the text must be refused, so the rows need no
    // separate valid flag.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << u"1990-11-29"_s << QDate(1990, 11, 29);
        // 2000 is divisible by 400 and therefore a leap year; 1900 further down is divisible by
        // 100 only and has no 29 February.
        QTest::newRow("leap day") << u"2000-02-29"_s << QDate(2000, 2, 29);
        QTest::newRow("year 9999") << u"9999-12-31"_s << QDate(9999, 12, 31);
        QTest::newRow("no leap day") << u"1900-02-29"_s << QDate();
        QTest::newRow("impossible day") << u"1990-02-30"_s << QDate();
        QTest::newRow("month 13") << u"1975-13-29"_s << QDate();
        QTest::newRow("short month") << u"1990-1-29"_s << QDate();
        QTest::newRow("slashes") << u"1990/11/29"_s << QDate();
        QTest::newRow("dots") << u"1990.11.29"_s << QDate();
        QTest::newRow("day first") << u"29.11.1990"_s << QDate();
        QTest::newRow("US order") << u"11/29/1990"_s << QDate();
        QTest::newRow("with time") << u"1990-11-29T10:00"_s << QDate();
        QTest::newRow("trailing space") << u"1990-11-29 "_s << QDate();
        // Ten characters with the hyphens in the right places, so checking only length and hyphens
        // would let the sign through.
        QTest::newRow("sign") << u"+990-11-29"_s << QDate();
        // These are the full-width forms of 1990. Unicode counts them as digits and QChar::isDigit
        // accepts them, so the reader has to insist on 0 to 9.
        QTest::newRow("other digits") << u"\uFF11\uFF19\uFF19\uFF10-01-01"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // A missing result turns into the invalid date of the table, so one comparison serves good
        // and bad rows alike.
        QCOMPARE(dateFromText(text).value_or(QDate()), date);

        // The flag reader says which flag and what it got.
        Params params;
        // The text goes straight into the parameters, past readArguments. That is how the empty
        // row gets to readDate at all, since readArguments already refuses an empty value.
        params.insert(u"birth"_s, text);
        const Result<QDate> read = readDate(params, u"birth"_s, true);
        QCOMPARE(read.ok(), date.isValid());
        if (date.isValid())
            QCOMPARE(*read, date);
        else
            QCOMPARE(read.error(), u"--birth: '%1' is not a date (YYYY-MM-DD)"_s.arg(text));
    }

    // With the flag absent, the third argument decides: true makes it an error that names the
    // expected form, false returns the fallback date.
    void absentDates()
    {
        const Params none;
        QCOMPARE(readDate(none, u"birth"_s, true).error(), u"missing --birth YYYY-MM-DD"_s);
        QCOMPARE(*readDate(none, u"date"_s, false, QDate(2000, 1, 1)), QDate(2000, 1, 1));
    }

    void marks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<LetterMarks>("marks");
        QTest::newRow("digits") << u"12201"_s << true << LetterMarks{1, 2, 2, 0, 1};
        // Empty text is a valid value here, unlike for dates: it gives an empty list of marks, not
        // an error.
        QTest::newRow("empty is no marks") << QString() << true << LetterMarks();
        QTest::newRow("a 3") << u"123"_s << false << LetterMarks();
        QTest::newRow("a letter") << u"1a"_s << false << LetterMarks();
    }
    void marks()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(LetterMarks, marks);
        const std::optional<LetterMarks> parsed = marksFromText(text);
        QCOMPARE(parsed.has_value(), valid);
        // Refused rows hold no value, so the optional may be read only behind this check.
        if (valid)
            QCOMPARE(*parsed, marks);
        Params params;
        params.insert(u"marks-full"_s, text);
        const Result<LetterMarks> read = readMarks(params, u"marks-full"_s);
        QCOMPARE(read.ok(), valid);
        if (!valid)
            QCOMPARE(read.error(), u"--marks-full: '%1' is not a string of 0/1/2 digits"_s.arg(text));
    }

    // The text has exactly five characters, 0 or 1, in the order of the fields of CalcOptions.
    void options_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<CalcOptions>("options");
        QTest::newRow("defaults") << u"11011"_s << true << CalcOptions::defaults();
        QTest::newRow("all off") << u"00000"_s << true << CalcOptions{0, 0, 0, 0, 0};
        // The defaults, 11011, read the same from both ends and cannot show a reversed order.
        // 00101 can: only the third and fifth fields may be set.
        QTest::newRow("order") << u"00101"_s << true << CalcOptions{0, 0, 1, 0, 1};
        QTest::newRow("four") << u"1101"_s << false << CalcOptions();
        QTest::newRow("a 2") << u"11211"_s << false << CalcOptions();
    }
    void options()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(CalcOptions, options);
        const std::optional<CalcOptions> parsed = optionsFromText(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, options);
        Params params;
        params.insert(u"options"_s, text);
        QCOMPARE(readOptions(params).ok(), valid);
        // An absent flag is no error and gives the defaults, whereas a present but malformed one
        // fails.
        QCOMPARE(*readOptions(Params()), CalcOptions::defaults());
    }

    // An empty error column means success, and only then is the values column compared.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("error");
        QTest::newRow("value after the flag")
            << QStringList{u"--full"_s, u"Ann Lee"_s, u"--chaldean"_s} << u"full=Ann Lee chaldean="_s << QString();
        // The = form is the way to pass a value that itself starts with two dashes.
        QTest::newRow("value after =") << QStringList{u"--full=--x"_s, u"--birth=1990-11-29"_s}
                                       << u"full=--x birth=1990-11-29"_s << QString();
        QTest::newRow("the last one counts")
            << QStringList{u"--full"_s, u"Ann"_s, u"--full"_s, u"Bob"_s} << u"full=Bob"_s << QString();
        QTest::newRow("nothing") << QStringList{} << QString() << QString();
        // The next argument starts with two dashes, so it is not taken as the name. Otherwise
        // "--chaldean" would become the person's name and the switch would be lost.
        QTest::newRow("a forgotten name")
            << QStringList{u"--full"_s, u"--chaldean"_s} << QString()
            << u"--full needs a value (write --full=VALUE for a value starting with --)"_s;
        QTest::newRow("value at the end")
            << QStringList{u"--birth"_s} << QString()
            << u"--birth needs a value (write --birth=VALUE for a value starting with --)"_s;
        QTest::newRow("empty value") << QStringList{u"--full="_s} << QString() << u"--full: empty value"_s;
        QTest::newRow("empty next value")
            << QStringList{u"--full"_s, QString()} << QString() << u"--full: empty value"_s;
        QTest::newRow("switch with a value")
            << QStringList{u"--chaldean=yes"_s} << QString() << u"--chaldean takes no value"_s;
        QTest::newRow("unknown flag") << QStringList{u"--colour"_s, u"red"_s} << QString()
                                      << u"unknown flag '--colour' for numbers"_s;
        QTest::newRow("single dash") << QStringList{u"-full"_s, u"Ann"_s} << QString()
                                     << u"unexpected argument '-full'"_s;
        QTest::newRow("a bare word") << QStringList{u"Ann"_s} << QString() << u"unexpected argument 'Ann'"_s;
        // Two dashes alone do not end the flags here, as they do in many command-line tools.
        QTest::newRow("two dashes alone") << QStringList{u"--"_s} << QString() << u"unexpected argument '--'"_s;
    }
    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, values);
        QFETCH(QString, error);
        const Result<Params> read = readArguments(flags, args, u"numbers"_s);
        // Compared for good rows too, so a successful result must report an empty error.
        QCOMPARE(read.error(), error);
        if (error.isEmpty())
            QCOMPARE(valuesText(*read), values);
        // Without the third argument the message drops its "for numbers" ending.
        QCOMPARE(readArguments(flags, {u"--x"_s}).error(), u"unknown flag '--x'"_s);
    }

    void person_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("withPartner");
        QTest::addColumn<QString>("error");
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        const QStringList bob{u"--partner-full"_s, u"Bob Stone"_s, u"--partner-birth"_s, u"1987-03-25"_s};
        QTest::newRow("person") << ann << false << QString();
        QTest::newRow("couple") << ann + bob << true << QString();
        QTest::newRow("no name") << QStringList{u"--birth"_s, u"1990-11-29"_s} << false << u"missing --full TEXT"_s;
        QTest::newRow("no birth") << QStringList{u"--full"_s, u"Ann"_s} << false << u"missing --birth YYYY-MM-DD"_s;
        QTest::newRow("bad marks") << ann + QStringList{u"--marks-short"_s, u"19"_s} << false
                                   << u"--marks-short: '19' is not a string of 0/1/2 digits"_s;
        QTest::newRow("both sexes") << ann + QStringList{u"--female"_s, u"--male"_s} << false
                                    << u"--female and --male exclude each other"_s;
        QTest::newRow("partner without birth")
            << ann + QStringList{u"--partner-full"_s, u"Bob"_s} << true << u"missing --partner-birth YYYY-MM-DD"_s;
        // Bob has no birth date here, yet nothing fails: with withPartner false the partner flags
        // are accepted but not examined.
        QTest::newRow("partner flags unread without a partner")
            << ann + QStringList{u"--partner-full"_s, u"Bob"_s} << false << QString();
    }
    void person()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, withPartner);
        QFETCH(QString, error);
        // The prefix gives the partner the same flags under other names, such as --partner-full.
        // All the rows use known flags, so reading the arguments must succeed and the expected
        // errors come from readPerson.
        QList<Flag> all = personFlags();
        all += personFlags(u"partner-"_s);
        all << chaldeanFlag();
        all += sexFlags();
        const Result<Params> params = readArguments(all, args);
        QVERIFY2(params.ok(), qPrintable(params.error()));
        const Result<PersonRecord> person = readPerson(*params, withPartner);
        QCOMPARE(person.error(), error);
        if (!error.isEmpty())
            return;
        // The rows that succeed all start from ann, so the expected person can be fixed here. None
        // of them gives a sex flag, which makes the next check but one a test of the default:
        // female.
        QCOMPARE(person->fullName, u"Ann Lee"_s);
        QCOMPARE(person->birthDate, QDate(1990, 11, 29));
        QVERIFY(person->isFemale);
        // Without a partner the fields stay empty even when the arguments named Bob.
        QCOMPARE(person->partnerFullName, withPartner ? u"Bob Stone"_s : QString());
        QCOMPARE(person->partnerBirthDate, withPartner ? QDate(1987, 3, 25) : QDate());
    }
};

// Starts a QCoreApplication, so the tests need no display. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCommandText)
#include "tst_commandtext.moc"
