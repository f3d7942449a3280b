// The names data of data/names and its reader: format, no duplicates, sex and origin
// present, the tags described in the README, nicknames of listed names only; and what
// the reader says about lines that break those rules.

#include "studio/givennames.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty text if the file cannot be opened, so a caller has to rule that out itself.
// Latin-1 turns each byte into one character, so a stray non-ASCII byte reaches the reader's own
// check instead of being lost in decoding.
QString sourceText(const QString &fileName)
{
    QFile file(QStringLiteral(ORLITH_SOURCE_DIR "/data/names/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

// Compares neighbours without regard to case and stops at the first pair out of order, naming it
// in a warning. Equal neighbours pass, so this does not find duplicates; lists of no or one name
// count as sorted.
bool isSortedByName(const QStringList &names)
{
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (names.at(i - 1).compare(names.at(i), Qt::CaseInsensitive) > 0) {
            qWarning("out of order: %s before %s", qPrintable(names.at(i - 1)), qPrintable(names.at(i)));
            return false;
        }
    }
    return true;
}

} // namespace

// The first three slots hold the data files to their rules through the readers, the fourth
// compares the library's copy with those files, and the last feeds the readers short texts that
// break one rule each.
class TestGivenNames : public QObject
{
    Q_OBJECT

private slots:
    void shippedListFollowsTheRules()
    {
        const QString text = sourceText(u"given-names.txt"_s);
        QVERIFY(!text.isEmpty());
        QStringList problems;
        const QList<GivenName> names = readGivenNames(text, &problems);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the difference.
        QCOMPARE(problems, QStringList());
        QVERIFY2(names.size() >= 3000, qPrintable(QString::number(names.size())));

        QStringList spellings;
        // Names marked U are counted in neither total, so the two need not add up to the size of
        // the list.
        int female = 0, male = 0;
        for (const GivenName &n : names) {
            spellings.append(n.name);
            QVERIFY(!n.origin.isEmpty());
            female += n.sex == NameSex::Female ? 1 : 0;
            male += n.sex == NameSex::Male ? 1 : 0;
        }
        // Sorted, so that a reader finds a name and sees its twin before adding it.
        QVERIFY(isSortedByName(spellings));
        QVERIFY(female > 1000);
        QVERIFY(male > 1000);
        // Every data line made it into the list.
        int dataLines = 0;
        // Counted apart from the reader: trimming also takes off a carriage return, so blank lines
        // count as blank with either line ending. A line the reader skipped without reporting it
        // would make the totals differ.
        for (const QStringView line : QStringView(text).tokenize(u'\n')) {
            if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'#'))
                ++dataLines;
        }
        QCOMPARE(names.size(), dataLines);
    }

    void originTagsAreTheReadmes()
    {
        // The README's table of origin tags is the list of tags: each row "| tag | ... |".
        const QString readme = sourceText(u"README.md"_s);
        QSet<QString> described;
        // The multiline option lets ^ match at the start of each row instead of only at the start
        // of the text. Rows whose first cell is not a word of small letters in backquotes, such as
        // a heading or a rule of dashes, are passed over.
        static const QRegularExpression row(u"^\\| `([a-z]+)` \\|"_s, QRegularExpression::MultilineOption);
        for (auto it = row.globalMatch(readme); it.hasNext();)
            described.insert(it.next().captured(1));
        // If neither file could be read, both sets would be empty and both comparisons below would
        // pass without having checked a thing.
        QVERIFY(!described.isEmpty());

        QSet<QString> used;
        for (const GivenName &n : readGivenNames(sourceText(u"given-names.txt"_s)))
            used.insert(n.origin);
        // The difference is taken both ways: first the tags in use that the table lacks, then the
        // tags in the table that no name uses.
        QCOMPARE(used - described, QSet<QString>());
        QCOMPARE(described - used, QSet<QString>());
    }

    void nicknamesBelongToListedNames()
    {
        const QString text = sourceText(u"nicknames.txt"_s);
        QStringList problems;
        const QList<Nicknames> lists = readNicknames(text, &problems);
        QCOMPARE(problems, QStringList());
        QVERIFY(lists.size() >= 150);
        // A set makes the lookups quick. They are exact, so a name spelled with other capitals
        // than in the list counts as missing.
        QSet<QString> listed;
        for (const GivenName &n : readGivenNames(sourceText(u"given-names.txt"_s)))
            listed.insert(n.name);
        QStringList names;
        for (const Nicknames &entry : lists) {
            QVERIFY2(listed.contains(entry.name), qPrintable(entry.name));
            names.append(entry.name);
        }
        QVERIFY(isSortedByName(names));
    }

    void libraryShipsTheSourceFiles()
    {
        // The library carries the files of data/names unchanged.
        for (const QString &file : {u"given-names.txt"_s, u"nicknames.txt"_s})
            QCOMPARE(shippedNameListText(file), sourceText(file));
        QCOMPARE(shippedGivenNames().size(), readGivenNames(sourceText(u"given-names.txt"_s)).size());
        // The name is asked for in capitals and still found, and the nicknames must come in this
        // very order.
        QCOMPARE(nicknamesOf(u"WILLIAM"), (QStringList{u"Will"_s, u"Bill"_s, u"Billy"_s, u"Liam"_s, u"Willie"_s}));
        // A name without an entry gives an empty list.
        QCOMPARE(nicknamesOf(u"Zbigniew"), QStringList());
    }

    void readersReportBrokenLines_data()
    {
        QTest::addColumn<bool>("nicknames"); // the nicknames format, else the given names'
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("problem");
        // Mixes a comment, a blank line and both kinds of line ending; none of them may cost a
        // name or cause a report.
        QTest::newRow("good") << false << u"# comment\n\nAnna F hebrew\r\nBob M germanic\n"_s << 2 << QString();
        QTest::newRow("two fields") << false << u"Anna F\n"_s << 0
                                    << u"line 1: expected name, sex and origin, found 2 fields"_s;
        QTest::newRow("four fields") << false << u"Anna F hebrew x\n"_s << 0
                                     << u"line 1: expected name, sex and origin, found 4 fields"_s;
        QTest::newRow("small first letter") << false << u"anna F hebrew"_s << 0
                                            << u"line 1: name \"anna\" is not a capital followed by small letters"_s;
        QTest::newRow("inner capital") << false << u"Bob M germanic\nMcKay M scottish"_s << 1
                                       << u"line 2: name \"McKay\" is not a capital followed by small letters"_s;
        QTest::newRow("hyphen") << false << u"Anne-Marie F hebrew"_s << 0
                                << u"line 1: name \"Anne-Marie\" is not a capital followed by small letters"_s;
        QTest::newRow("one letter") << false << u"A F latin"_s << 0
                                    << u"line 1: name \"A\" is not a capital followed by small letters"_s;
        QTest::newRow("sex") << false << u"Anna W hebrew"_s << 0 << u"line 1: sex \"W\" is not F, M or U"_s;
        QTest::newRow("origin") << false << u"Anna F Hebrew"_s << 0
                                << u"line 1: origin \"Hebrew\" is not one word of small letters"_s;
        // The name alone decides: a different origin does not make the second Anna a new entry,
        // and the first one stays.
        QTest::newRow("twice") << false << u"Anna F hebrew\nAnna F latin"_s << 1
                               << u"line 2: \"Anna\" is listed twice"_s;
        // Only the character is reported, not the form of the name as well: a line gives one
        // problem at most here.
        QTest::newRow("not ascii") << false << u"Ren\u00e9e F latin"_s << 0
                                   << u"line 1: character outside printable ASCII"_s;
        QTest::newRow("nicknames good") << true << u"Robert Bob Rob\n# x\nWilliam Bill"_s << 2 << QString();
        QTest::newRow("no nickname") << true << u"Robert"_s << 0 << u"line 1: a name without nicknames"_s;
        QTest::newRow("bad nickname") << true << u"Robert bob"_s << 0
                                      << u"line 1: \"bob\" is not a capital followed by small letters"_s;
        // A repeated nickname costs the whole line, so Robert is not kept with a single Bob.
        QTest::newRow("nickname written twice")
            << true << u"Robert Bob Bob"_s << 0 << u"line 1: \"Bob\" is written twice on the line"_s;
        // The second line is not merged into the first: one entry is kept and the other reported.
        QTest::newRow("name on two lines")
            << true << u"Robert Bob\nRobert Rob"_s << 1 << u"line 2: \"Robert\" has two lines"_s;
        QTest::newRow("nickname not ascii")
            << true << u"Zoe Zo\u00eb"_s << 0 << u"line 1: character outside printable ASCII"_s;
    }
    void readersReportBrokenLines()
    {
        QFETCH(bool, nicknames);
        QFETCH(QString, text);
        QFETCH(int, kept);
        QFETCH(QString, problem);
        QStringList problems;
        QCOMPARE(nicknames ? readNicknames(text, &problems).size() : readGivenNames(text, &problems).size(), kept);
        // Compares the full list, so a second, unexpected report fails the row just as a missing
        // or differently worded one does. An empty problem column stands for no reports.
        QCOMPARE(problems, problem.isEmpty() ? QStringList() : QStringList{problem});
    }
};

QTEST_GUILESS_MAIN(TestGivenNames)
#include "tst_givennames.moc"
