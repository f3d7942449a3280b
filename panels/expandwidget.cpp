#include "expandwidget.h"

#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Narrower than this, the panel counts as closed (it is 13 pixels wide when shut).
constexpr int openThreshold = 30;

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
    expandButton->setStyleSheet(u"border-image: url("_s + QApplication::applicationDirPath() + u"/images/"_s +
                                u"/expandwidget.png)"_s);

    captionLabel = new QLabel(this);
    captionLabel->setGeometry(25, 12, expandedWidth - 50, panelHeight - 20);
    captionLabel->setStyleSheet(u"QLabel { background:none; border:none; color: #ffffff; font: 12px; }"_s);
    captionLabel->setWordWrap(true);

    animation = new QPropertyAnimation(this, "geometry", this);
    connect(expandButton, &QPushButton::clicked, this, &CExpandWidget::slotExpand);
}

void CExpandWidget::slotExpand()
{
    animation->stop();
    animation->setDuration(animationDuration);
    animation->setStartValue(geometry());
    if (width() < openThreshold) {
        // Grows to the left, keeping the tab's right edge where it is.
        animation->setEndValue(
            QRect(QPoint(anchorX - expandedWidth, anchorY), QPoint(anchorX + 12, anchorY + 97)));
    } else {
        animation->setEndValue(QRect(QPoint(anchorX, anchorY), QPoint(anchorX + 12, anchorY + 97)));
    }
    animation->start();
}

void CExpandWidget::paintEvent(QPaintEvent *)
{
    // The children and their style sheets are the whole look.
}
