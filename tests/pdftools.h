#pragma once

// Reading written PDFs back with poppler's command-line tools, as a user's viewer would.

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

namespace pdftools {

using namespace Qt::StringLiterals;

/// What \a program printed, or a text saying that it failed (which no check expects).
inline QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pageCount(const QString &file)
{
    static const QRegularExpression pages(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption);
    return pages.match(run(u"pdfinfo"_s, {file})).captured(1).toInt();
}

/// The text of one page (from 1).
inline QString pageText(const QString &file, int page)
{
    const QString n = QString::number(page);
    return run(u"pdftotext"_s, {u"-f"_s, n, u"-l"_s, n, u"-layout"_s, file, u"-"_s});
}

/// The first page (from 1) whose text holds \a marker, or 0.
inline int pageOf(const QString &file, const QString &marker)
{
    for (int page = 1, count = pageCount(file); page <= count; ++page) {
        if (pageText(file, page).contains(marker))
            return page;
    }
    return 0;
}

/// The first line of \a text that is not blank, trimmed.
inline QString firstLine(const QString &text)
{
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

/// What pdfinfo says about the document (title, pages, page size).
inline QString info(const QString &file)
{
    return run(u"pdfinfo"_s, {file});
}

/// The pictures list of pdfimages for pages \a first to \a last (0: all).
inline QString images(const QString &file, int first = 0, int last = 0)
{
    QStringList args;
    if (first > 0)
        args << u"-f"_s << QString::number(first) << u"-l"_s << QString::number(last > 0 ? last : first);
    return run(u"pdfimages"_s, args << u"-list"_s << file);
}

/// Whether a pictures list holds a picture of \a size pixels.
inline bool hasImage(const QString &list, const QSize &size)
{
    return QRegularExpression(u"\\bimage\\s+%1\\s+%2\\s"_s.arg(size.width()).arg(size.height())).match(list).hasMatch();
}

} // namespace pdftools
