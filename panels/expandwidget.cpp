#include "expandwidget.h"

#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Narrower than this, the panel counts as closed (it is 13 pixels wide when shut).
constexpr int openThreshold = 30;

// The caption's own size, and the smallest it is brought down to so that a long text
// fits its box (a wider default font or a longer reading would lose its last line).
constexpr int largestCaptionPixels = 12;
constexpr int smallestCaptionPixels = 9;

int wrappedHeight(const QString &text, QFont font, int pixels, int width)
{
    font.setPixelSize(pixels);
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setHtml(text);
        document.setTextWidth(width);
        return qCeil(document.size().height());
    }
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

} // namespace

CExpandWidget::CExpandWidget(QWidget *parent, int expandedWidth, int animationDuration)
    : QWidget(parent), expandedWidth(expandedWidth), animationDuration(animationDuration)
{
    resize(closedWidth, panelHeight);
    contentWidget = new QWidget(this);
    contentWidget->setGeometry(closedWidth, 0, 600, panelHeight);
    contentWidget->setStyleSheet(u"QWidget { background: #352821; border: none; }"_s);
    contentWidget->setAttribute(Qt::WA_StyledBackground);

    expandButton = new QPushButton(this);
    expandButton->setGeometry(0, 0, 15, panelHeight);
    expandButton->setStyleSheet(u"border-image: url("_s + QApplication::applicationDirPath() + u"/images/"_s
                                + u"/expandwidget.png)"_s);

    captionLabel = new QLabel(this);
    captionLabel->setGeometry(25, 12, expandedWidth - 50, panelHeight - 20);
    setCaptionPixels(largestCaptionPixels);
    captionLabel->setWordWrap(true);

    animation = new QPropertyAnimation(this, "geometry", this);
    connect(expandButton, &QPushButton::clicked, this, &CExpandWidget::slotExpand);
}

void CExpandWidget::setCaptionPixels(int pixels)
{
    if (pixels == m_captionPixels)
        return;
    m_captionPixels = pixels;
    captionLabel->setStyleSheet(u"QLabel { background:none; border:none; color: #ffffff; font: %1px; }"_s.arg(pixels));
}

void CExpandWidget::setCaption(const QString &text)
{
    // A reading ends each of its lines in a break; after the last one that is an empty
    // line, which only takes room from the text.
    static const QRegularExpression trailingBreaks(u"(<br\\s*/?>\\s*)+$"_s);
    const QString shown = QString(text).remove(trailingBreaks);
    int pixels = largestCaptionPixels;
    const QFont font = captionLabel->font();
    const QSize box = captionLabel->size();
    while (pixels > smallestCaptionPixels && wrappedHeight(shown, font, pixels, box.width()) > box.height())
        --pixels;
    setCaptionPixels(pixels);
    captionLabel->setText(shown);
    const bool fits = wrappedHeight(shown, font, pixels, box.width()) <= box.height();
    captionLabel->setToolTip(fits ? QString() : shown);
}

QRect CExpandWidget::placeFor(bool open) const
{
    // Open, it has grown to the left, keeping the tab's right edge where it is.
    const QPoint bottomRight(anchorX + closedWidth - 1, anchorY + panelHeight - 1);
    return {QPoint(open ? anchorX - expandedWidth : anchorX, anchorY), bottomRight};
}

void CExpandWidget::slotExpand()
{
    animation->stop();
    animation->setDuration(animationDuration);
    animation->setStartValue(geometry());
    animation->setEndValue(placeFor(width() < openThreshold));
    animation->start();
}

void CExpandWidget::placeAt(int x, int y)
{
    anchorX = x;
    anchorY = y;
    // Its own width says open or closed; a slide is read by where it is going. The old
    // corner minus the current width would put an open strip's tab far to the left.
    if (animation->state() == QAbstractAnimation::Running) {
        animation->setEndValue(placeFor(animation->endValue().toRect().width() >= openThreshold));
        return;
    }
    setGeometry(placeFor(width() >= openThreshold));
}

void CExpandWidget::paintEvent(QPaintEvent *)
{
    // The children and their style sheets are the whole look.
}
