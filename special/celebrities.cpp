// The celebrities report: famous people sharing the person's life path, day of birth
// or expression number.

#include "engine/numerology.h"
#include "reports/readings.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int celebrityRecordsShown = 200;

QString portraitFile(int record)
{
    return u"%1.jpg"_s.arg(record, 3, 10, QChar(u'0'));
}

int packedDay(int packed)
{
    return packed % 256;
}

QString celebrityHeading(const CelebrityRecord &r)
{
    return r.firstText + u", "_s + QString::number(r.packedDate / 256 % 256) + u'/'
           + QString::number(packedDay(r.packedDate)) + u'/' + QString::number(r.packedDate / 65536);
}

} // namespace

bool CNumerology::calculateCelebrities(const QString &fullName, const QDate &birth, bool chaldeanSystem)
{
    return calculateCelebrities(fullName, birth, chaldeanSystem, calcOptions());
}

bool CNumerology::calculateCelebrities(const QString &fullName, const QDate &birth, bool chaldeanSystem,
                                       const CalcOptions &calculationOptions)
{
    // The life path and birthday come from the main calculation itself, so they follow
    // the life-path options exactly as on the numerology page. Nothing is validated here:
    // the caller only asks for celebrities after the person's names were accepted.
    calculateChart(fullName, fullName, {}, {}, chaldeanSystem, birth, birth, true, calculationOptions);

    // The expression number always adds reduced words: the stored celebrity numbers are
    // made that way, whatever NameWD says.
    reducedWordsExpression();

    lifePathCelebrities.clear();
    birthDayCelebrities.clear();
    expressionCelebrities.clear();
    for (int i = 0; i < celebrityRecordsShown; ++i) {
        const CelebrityRecord &r = celebrityRecord(i);
        if (r.firstNumber == lifePath)
            lifePathCelebrities.append(i);
        if (packedDay(r.packedDate) == birth.day() && r.secondNumber > 0)
            birthDayCelebrities.append(i);
        if (r.thirdNumber == expression)
            expressionCelebrities.append(i);
    }

    beginReport(u"Orlith Numerology Celebrities Report"_s);
    openBlock();
    addHeading(u"Celebrities Report for"_s);
    addHeading(htmlEscape(fullNameUpper) + u", "_s + birth.toString(u"MM/dd/yyyy"_s));
    addParagraph(u"Date Number "_s + lifePathText + u"<br />Name Number "_s + expressionText);
    addParagraph(QString());
    addHeading(u"Celebrities with same Life Path"_s);
    closeBlock();

    const auto list = [this](const QList<int> &records, const QString &title, int section) {
        for (qsizetype n = 0; n < records.size(); ++n) {
            const int i = records.at(n);
            openBlock();
            if (n == 0 && !title.isEmpty())
                addHeading(title);
            setSectionImage(portraitFile(i));
            addHeading(celebrityHeading(celebrityRecord(i)));
            addParagraph(u"<br />"_s + reading(section, i));
            closeBlock();
        }
    };
    const auto spacer = [this] {
        openBlock();
        addParagraph(u"<br />"_s);
        closeBlock();
    };

    // The life-path heading sits in the header block, so it shows even with no match;
    // the other two lists are headed only when they have a member.
    list(lifePathCelebrities, QString(), 602);
    spacer();
    list(birthDayCelebrities, u"Celebrities with same Birth day"_s, 603);
    spacer();
    list(expressionCelebrities, u"Celebrities with same Expression number"_s, 604);
    endReport();
    return true;
}
