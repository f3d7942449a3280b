#include "commandtext.h"

#include <algorithm>

std::optional<QDate> dateFromText(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

std::optional<LetterMarks> marksFromText(const QString &digits)
{
    LetterMarks marks;
    marks.reserve(digits.size());
    for (const QChar c : digits) {
        if (c < u'0' || c > u'2')
            return std::nullopt;
        marks.append(c.unicode() - u'0');
    }
    return marks;
}

std::optional<CalcOptions> optionsFromText(const QString &bits)
{
    if (bits.size() != 5 || !std::all_of(bits.begin(), bits.end(), [](QChar c) { return c == u'0' || c == u'1'; }))
        return std::nullopt;
    const auto bit = [&bits](int i) { return quint8(bits.at(i) == u'1'); };
    return CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
}
