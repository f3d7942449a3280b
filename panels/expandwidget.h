#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QPushButton;

/// A narrow vertical tab that slides open to the left into a wide strip with a
/// word-wrapped caption, and shut again. Open or closed is read from the width alone,
/// so a click during a slide turns it round from where it is.
class CExpandWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CExpandWidget(QWidget *parent = nullptr, int expandedWidth = 600, int animationDuration = 200);

    int expandedWidth = 0;
    int animationDuration = 0;
    /// Top-left corner of the closed tab; the window's layout sets it.
    int anchorX = 0;
    int anchorY = 0;
    QPushButton *expandButton = nullptr;
    QLabel *captionLabel = nullptr;
    QWidget *contentWidget = nullptr;
    QPropertyAnimation *animation = nullptr;

    static constexpr int closedWidth = 13;
    static constexpr int panelHeight = 98;

public slots:
    void slotExpand();

protected:
    void paintEvent(QPaintEvent *event) override;
};
