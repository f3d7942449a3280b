#include "textnormalize.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isBidiFormatting(char16_t u)
{
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Every kind of white space separates words as a space does: a no-break or an em space
// looks like one, and the person file folds all white space into a space, so a name
// keeping it would come back from the recent list as another name.
bool breaksLikeASpace(QChar ch)
{
    return ch.isSpace();
}

} // namespace

QString cutText(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (length > 0 && isSurrogatePairAt(text, length - 1))
        --length;
    return text.left(length);
}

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

QString dropControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (isSurrogatePairAt(text, i)) {
            out.append(ch);
            out.append(text.at(++i));
        } else if (breaksLikeASpace(ch)) {
            out.append(u' ');
        } else if (!ch.isSurrogate() && ch.category() != QChar::Other_Control && !isBidiFormatting(ch.unicode())) {
            out.append(ch);
        }
    }
    return out;
}

QString normalizeText(const QString &text)
{
    const QString cut = cutText(text);
    // Printable ASCII has no accents, controls or bidirectional marks: only commas and
    // spaces are left to tidy, in one pass (this runs on every keystroke).
    if (std::all_of(cut.cbegin(), cut.cend(), [](QChar c) { return c >= u' ' && c <= u'~'; })) {
        QString out;
        out.reserve(cut.size());
        bool space = false;
        for (const QChar c : cut) {
            if (c == u',')
                continue;
            if (c == u' ') {
                space = !out.isEmpty();
                continue;
            }
            if (space)
                out += u' ';
            space = false;
            out += c;
        }
        return out;
    }
    QString s = stripAccents(dropControls(cut));
    s.remove(u',');
    return s.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QStringList characterCells(QStringView text)
{
    QStringList cells;
    cells.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = isSurrogatePairAt(text, i);
        cells.append(text.mid(i, pair ? 2 : 1).toString());
        if (pair)
            ++i;
    }
    return cells;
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

QString upperCased(const QString &text)
{
    const qsizetype n = text.size();
    const auto *in = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] >= 0x80)
            return text.toUpper();
    }
    QString out(n, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < n; ++i)
        o[i] = in[i] >= u'a' && in[i] <= u'z' ? char16_t(in[i] - (u'a' - u'A')) : in[i];
    return out;
}
