#include "spellingvariants.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u' || c == u'y';
}

bool isConsonant(QChar c)
{
    return c >= u'a' && c <= u'z' && !isVowel(c);
}

// Collects variants in the lower-cased word, dropping repeats and the word itself.
class Variants
{
public:
    explicit Variants(const QString &lower) : m_word(lower) {}

    void add(const QString &spelling, const QString &change)
    {
        if (spelling.size() < 2 || spelling == m_word)
            return;
        for (const SpellingVariant &v : std::as_const(m_list)) {
            if (v.spelling == spelling)
                return;
        }
        m_list.append({spelling, change});
    }
    /// The word with \a length letters at \a at replaced by \a by.
    void replace(qsizetype at, qsizetype length, QStringView by, const QString &change)
    {
        QString s = m_word;
        s.replace(at, length, by.toString());
        add(s, change);
    }

    QList<SpellingVariant> take() { return std::move(m_list); }

private:
    const QString &m_word;
    QList<SpellingVariant> m_list;
};

} // namespace

QList<SpellingVariant> spellingVariants(QStringView word)
{
    if (word.size() < 2)
        return {};
    for (const QChar c : word) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return {};
    }
    const QString w = word.toString().toLower();
    const qsizetype n = w.size();
    const auto at = [&](qsizetype i) { return i >= 0 && i < n ? w.at(i) : QChar(); };
    Variants v(w);

    // A doubled consonant made single: Anna / Ana, Matthew / Mathew.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (isConsonant(at(i)) && at(i) == at(i + 1))
            v.replace(i, 2, QStringView(w).mid(i, 1), u"single "_s + at(i));
    }
    // A single consonant doubled after a vowel, before a vowel or at the end where
    // a double letter is written there: Ana / Anna, Nicol / Nicoll, Jef / Jeff.
    for (qsizetype i = 1; i < n; ++i) {
        const QChar c = at(i);
        if (!QStringView(u"bdfglmnprstz").contains(c) || !isVowel(at(i - 1)) || at(i + 1) == c)
            continue;
        const bool beforeVowel = i + 1 < n && isVowel(at(i + 1));
        const bool finalDoubling = i + 1 == n && QStringView(u"flst").contains(c);
        if (beforeVowel || finalDoubling)
            v.replace(i, 1, QString(2, c), u"double "_s + c);
    }
    // A silent final e: Ann / Anne, Caroline / Carolin.
    if (n >= 3 && isConsonant(at(n - 1)) && at(n - 1) != u'y')
        v.add(w + u'e', u"added e"_s);
    if (n >= 4 && at(n - 1) == u'e' && isConsonant(at(n - 2)))
        v.add(w.left(n - 1), u"dropped e"_s);
    // A silent h: Thomas / Tomas, Kathryn / Katryn, Teresa / Theresa, Jon / John,
    // Rhonda / Ronda, Sarah / Sara.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (at(i) == u't' && at(i + 1) == u'h')
            v.replace(i + 1, 1, {}, u"dropped h"_s);
    }
    if (w.startsWith(u"rh") || w.startsWith(u"joh"))
        v.replace(w.startsWith(u"joh") ? 2 : 1, 1, {}, u"dropped h"_s);
    if (at(0) == u't' && isVowel(at(1)))
        v.replace(1, 0, u"h", u"added h"_s);
    if (w.startsWith(u"jon"))
        v.replace(2, 0, u"h", u"added h"_s);
    if (n >= 4 && w.endsWith(u"ah"))
        v.add(w.left(n - 1), u"dropped h"_s);
    if (n >= 3 && at(n - 1) == u'a')
        v.add(w + u'h', u"added h"_s);
    // y for i and back, never as the first letter: Lynn / Linn, Mia / Mya.
    for (qsizetype i = 1; i < n; ++i) {
        if (at(i) == u'y')
            v.replace(i, 1, u"i", u"y/i"_s);
        else if (at(i) == u'i')
            v.replace(i, 1, u"y", u"y/i"_s);
    }
    // A hard c for k and back: Carl / Karl, Erik / Eric, Nick / Nik, Christopher /
    // Kristopher.
    if ((w.startsWith(u"chr") || w.startsWith(u"chl")))
        v.replace(0, 2, u"k", u"c/k"_s);
    else if (w.startsWith(u"kr") || w.startsWith(u"kl"))
        v.replace(0, 1, u"ch", u"c/k"_s);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar next = at(i + 1);
        const bool hardPosition = next.isNull() || QStringView(u"aoulrt").contains(next);
        if (at(i) == u'c' && next == u'k')
            v.replace(i, 2, u"k", u"c/k"_s);
        else if (at(i) == u'c' && hardPosition)
            v.replace(i, 1, u"k", u"c/k"_s);
        else if (at(i) == u'k' && at(i - 1) != u'c' && hardPosition) {
            v.replace(i, 1, u"c", u"c/k"_s);
            if (next.isNull() && isVowel(at(i - 1)))
                v.replace(i, 1, u"ck", u"c/k"_s);
        }
    }
    // ph for f and back: Sophia / Sofia, Josef / Joseph.
    for (qsizetype i = 0; i < n; ++i) {
        if (at(i) == u'p' && at(i + 1) == u'h')
            v.replace(i, 2, u"f", u"ph/f"_s);
        else if (at(i) == u'f' && at(i - 1) != u'f' && at(i + 1) != u'f')
            v.replace(i, 1, u"ph", u"ph/f"_s);
    }
    // The final sound of Kelly, Kellie, Kelley, Kellee and Kelli, after a consonant.
    static constexpr QStringView finalSounds[] = {u"ie", u"ey", u"ee", u"y", u"i"};
    for (const QStringView ending : finalSounds) {
        const qsizetype stem = n - ending.size();
        if (stem < 2 || !w.endsWith(ending) || !isConsonant(at(stem - 1)) || at(stem - 1) == u'y')
            continue;
        for (const QStringView other : finalSounds)
            v.add(w.left(stem) + other, u"ie/y"_s);
        break;
    }
    // ai, ay and ae before a consonant: Jayden / Jaiden / Jaeden, Kayla / Kaela.
    static constexpr QStringView diphthongs[] = {u"ai", u"ay", u"ae"};
    for (qsizetype i = 0; i + 2 < n; ++i) {
        const QStringView pair = QStringView(w).mid(i, 2);
        if (!isConsonant(at(i + 2)) || at(i + 2) == u'y'
            || std::find(std::begin(diphthongs), std::end(diphthongs), pair) == std::end(diphthongs))
            continue;
        for (const QStringView other : diphthongs)
            v.replace(i, 2, other, u"ai/ay"_s);
    }
    // The vowel of an unstressed last syllable before n: Jordan / Jorden / Jordon /
    // Jordin / Jordyn.
    static constexpr QChar unstressed[] = {u'a', u'e', u'o', u'i', u'y'};
    if (n >= 5 && at(n - 1) == u'n' && isConsonant(at(n - 3)) && at(n - 3) != u'y'
        && std::find(std::begin(unstressed), std::end(unstressed), at(n - 2)) != std::end(unstressed)) {
        for (const QChar vowel : unstressed)
            v.replace(n - 2, 1, QStringView(&vowel, 1), u"unstressed vowel"_s);
    }
    // j and y at the start where both are written: Julia / Yulia, Jasmin / Yasmin,
    // Yosef / Josef.
    if (at(0) == u'j' && QStringView(u"aeu").contains(at(1)))
        v.replace(0, 1, u"y", u"j/y"_s);
    else if (at(0) == u'y' && QStringView(u"aou").contains(at(1)))
        v.replace(0, 1, u"j", u"j/y"_s);
    // s and z between vowels: Isabel / Izabel, Rosa / Roza.
    for (qsizetype i = 1; i + 1 < n; ++i) {
        if (isVowel(at(i - 1)) && isVowel(at(i + 1)) && (at(i) == u's' || at(i) == u'z'))
            v.replace(i, 1, at(i) == u's' ? u"z" : u"s", u"s/z"_s);
    }
    // x for ks and back: Alex / Aleks.
    for (qsizetype i = 1; i < n; ++i) {
        if (at(i) == u'x')
            v.replace(i, 1, u"ks", u"x/ks"_s);
        else if (at(i) == u'k' && at(i + 1) == u's')
            v.replace(i, 2, u"x", u"x/ks"_s);
    }

    QList<SpellingVariant> list = v.take();
    if (word.front().isUpper()) {
        for (SpellingVariant &variant : list)
            variant.spelling[0] = variant.spelling.at(0).toUpper();
    }
    return list;
}
