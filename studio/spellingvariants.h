#pragma once

#include <QList>
#include <QString>

/// One other spelling of a word.
struct SpellingVariant
{
    QString spelling;
    QString change; ///< what was changed, e.g. "c/k", "single n", "added e"
};

/// The spellings that differ from \a word in one place by a change that keeps it
/// sounding alike: a doubled consonant made single or a single one doubled, a silent
/// e or h added or dropped, y for i and back, c (or ch) for a hard k and back, ph for f
/// and back, one spelling of a final ie, ey, ee, y or i for another, ai, ay and ae for
/// each other, another vowel of an unstressed last syllable before n (a, e, o, i, y),
/// j for y at the start where both are written and back, s for z between vowels and back, x for
/// ks and back.
/// The word is letters A-Z only (any other word has no variants); the variants keep
/// its first letter's case and are in lower case after it, each spelling once, in the
/// order of the rules above and, within a rule, from the start of the word.
QList<SpellingVariant> spellingVariants(QStringView word);
