#include "preparehtml.h"

#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

void writePreparedHtml(const QString &html, QTextStream &out)
{
    const QString marker = u"<img src=\""_s;
    const QStringList pieces = html.split(marker);
    out << pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringList parts = pieces.at(i).split(u'"');
        if (parts.size() < 2)
            continue;
        const QString &path = parts.first();
        if (path.endsWith(u"png"_s, Qt::CaseInsensitive))
            out << u"<img src=\"data:image/png;base64,"_s;
        else if (path.endsWith(u"jpg"_s, Qt::CaseInsensitive))
            out << u"<img src=\"data:image/jpg;base64,"_s;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            out << QString::fromLatin1(file.readAll().toBase64());
        for (qsizetype p = 1; p < parts.size(); ++p)
            out << u'"' << parts.at(p);
    }
}

QString prepareHtml(const QString &html)
{
    QString result;
    QTextStream out(&result);
    writePreparedHtml(html, out);
    out.flush();
    return result;
}
