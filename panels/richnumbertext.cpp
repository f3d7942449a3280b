#include "richnumbertext.h"

#include <QCache>
#include <QPainter>
#include <QStaticText>

using namespace Qt::StringLiterals;

namespace {

bool digitAt(const QString &text, qsizetype i)
{
    return i >= 0 && i < text.size() && text.at(i).isDigit();
}

void appendEscaped(QString &html, QStringView part)
{
    html += part.toString().toHtmlEscaped();
}

} // namespace

QString richNumberHtml(const QString &text, bool plain)
{
    QString body;
    if (plain || text.size() < 2) {
        appendEscaped(body, text);
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = digitAt(text, i) && i + 1 < text.size() && text.at(i) == text.at(i + 1)
                              && !digitAt(text, i - 1) && !digitAt(text, i + 2);
            if (pair) {
                body += u"<font color=\"#F06040\">"_s + text.mid(i, 2) + u"</font>"_s;
                ++i;
            } else {
                appendEscaped(body, QStringView(text).mid(i, 1));
            }
        }
    }
    return u"<font color=\"#ece7e0\">"_s + body + u"</font>"_s;
}

void drawRichNumberText(QPainter &painter, int x, int y, const QString &text, bool plain)
{
    // Parsing and laying out rich text is most of what a panel's repaint costs, and the
    // same captions and values come back on every repaint (and on every keystroke in a
    // name field): their laid-out forms are kept, per font. Painting happens on the GUI
    // thread only.
    static QCache<QString, QStaticText> laidOut(2000);
    const QString html = richNumberHtml(text, plain);
    const QString key = painter.font().key() + u'\n' + html;
    QStaticText *staticText = laidOut.object(key);
    if (!staticText) {
        staticText = new QStaticText(html);
        staticText->setTextFormat(Qt::RichText);
        laidOut.insert(key, staticText);
    }
    painter.drawStaticText(x, y, *staticText);
}
