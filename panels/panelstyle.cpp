#include "panelstyle.h"

#include "captionshadow.h"
#include "chart/typefaces.h"

#include <QLabel>

using namespace Qt::StringLiterals;

QFont panelFont(const QString &family, int pointSize, bool bold)
{
    return typefaces::font(typefaces::faceOf(family), pointSize, bold);
}

QLabel *createCaptionLabel(QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(u"QLabel { font-size: 12px; background:none; border:none; }"_s);
    // The style sheet leaves the colour to the palette; the header pictures are dark,
    // so the caption takes the light text colour of the rows.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, panelColors::text);
    label->setPalette(palette);
    auto *shadow = new CCaptionShadow(label);
    shadow->setBlurRadius(3.0);
    shadow->setColor(panelColors::titleShadow);
    shadow->setOffset(1.0, 1.0);
    label->setGraphicsEffect(shadow);
    label->setGeometry(geometry);
    return label;
}
