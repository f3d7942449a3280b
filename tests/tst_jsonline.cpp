// The two readers of a batch line: the reader of flat objects takes the common shapes
// (escapes of every kind included) and reads them as QJsonDocument does; what it declines
// is left to QJsonDocument.

#include "cli/jsonline.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJsonLine : public QObject
{
    Q_OBJECT

private slots:
    void readers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("flat");     // the flat reader takes it
        QTest::addColumn<QString>("full");  // the "full" member as read, when it is a string
        QTest::addColumn<QString>("error"); // QJsonDocument's error, empty when it reads it

        QTest::newRow("person") << QByteArray(R"( {"full": "Ann Lee", "birth": "1990-11-29", "male": true} )") << true
                                << u"Ann Lee"_s << QString();
        QTest::newRow("UTF-8 and short escapes") << QByteArray("{\"full\":\"Ren\xc3\xa9"
                                                               "e \\\"O\\\\\\/\\t\"}")
                                                 << true << u"Ren\u00e9e \"O\\/\t"_s << QString();
        QTest::newRow("\\u escapes, a surrogate pair and NUL")
            << QByteArray("{\"full\":\"\\u00C9mile \\ud83d\\ude00\\u0000\"}") << true
            << u"\u00C9mile \U0001F600"_s + QChar(0) << QString();
        QTest::newRow("lone surrogate") << QByteArray("{\"full\":\"a\\ud83d b\"}") << false
                                        << u"a"_s + QChar(0xD83D) + u" b"_s << QString();
        QTest::newRow("repeated key") << QByteArray(R"({"full":"","full":"Ann"})") << false << u"Ann"_s << QString();
        QTest::newRow("number") << QByteArray(R"({"full":"Ann","x":1})") << false << u"Ann"_s << QString();
        QTest::newRow("bad hex") << QByteArray("{\"full\":\"\\u00g1\"}") << false << QString()
                                 << u"not valid JSON (invalid escape sequence)"_s;
        QTest::newRow("invalid UTF-8") << QByteArray("{\"full\":\"\xc0\xaf\"}") << false << QString()
                                       << u"not valid JSON (invalid UTF8 string)"_s;
        QTest::newRow("backslash at the end")
            << QByteArray("{\"full\":\"abc\\") << false << QString() << u"not valid JSON (unterminated string)"_s;
        QTest::newRow("trailing text") << QByteArray(R"({"full":"a"} x)") << false << QString()
                                       << u"not valid JSON (garbage at the end of the document)"_s;
        QTest::newRow("array") << QByteArray("[]") << false << QString() << u"not a JSON object"_s;
    }
    void readers()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, flat);
        QFETCH(QString, full);
        QFETCH(QString, error);
        QList<cli::JsonMember> fast, members;
        QCOMPARE(cli::readFlatMembers(line, fast), flat);
        QCOMPARE(cli::readJsonMembers(line, members), error);
        if (flat) {
            QCOMPARE(fast.size(), members.size());
            for (qsizetype i = 0; i < fast.size(); ++i) {
                QCOMPARE(fast.at(i).key, members.at(i).key);
                QCOMPARE(fast.at(i).kind, members.at(i).kind);
                QCOMPARE(fast.at(i).text, members.at(i).text);
            }
        } else {
            QVERIFY(fast.isEmpty());
        }
        const auto it = std::find_if(members.cbegin(), members.cend(),
                                     [](const cli::JsonMember &m) { return m.key == u"full"_s; });
        QCOMPARE(it != members.cend() && it->kind == cli::JsonMember::String ? it->text : QString(), full);
    }

    // Both readers give the members in key order, so a line's first fault does not depend
    // on which of them read it.
    void keyOrder()
    {
        for (const QByteArray &line :
             {QByteArray(R"({"z":"1","birth":null,"a":true})"), QByteArray(R"({"z":"1","birth":null,"a":1})")}) {
            QList<cli::JsonMember> members;
            if (!cli::readFlatMembers(line, members))
                QVERIFY(cli::readJsonMembers(line, members).isEmpty());
            QStringList keys;
            for (const cli::JsonMember &m : std::as_const(members))
                keys << m.key;
            QCOMPARE(keys, (QStringList{u"a"_s, u"birth"_s, u"z"_s}));
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonLine)
#include "tst_jsonline.moc"
