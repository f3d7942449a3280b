#include "textnormalize.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString stripAccents(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        const auto category = ch.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining)
            out.append(ch);
    }
    return out;
}

QString normalizeText(const QString &text)
{
    QString s = stripAccents(text.left(300));
    s.remove(u',');
    return s.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QString defaultShortName(const QString &normalizedShort, const QString &normalizedFull)
{
    if (!normalizedShort.isEmpty())
        return normalizedShort;
    const QStringList words = normalizedFull.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 3)
        return normalizedFull;
    return words.first() + u' ' + words.last();
}
