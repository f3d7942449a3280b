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

    /// Shows \a text (without trailing line breaks) in the caption, in the largest size
    /// from 12 pixels down to 9 at which it fits the caption's box; if even the smallest
    /// does not fit, the whole text is also the caption's tool tip.
    void setCaption(const QString &text);
    /// Pixel size of the caption's font.
    int captionPixelSize() const { return m_captionPixels; }

    /// Puts the closed tab's top-left corner at (\a x, \a y), the window's layout does on
    /// every resize. Open, it stays open and grows left from there; in a slide, the slide
    /// carries on to the new place.
    void placeAt(int x, int y);

public slots:
    void slotExpand();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setCaptionPixels(int pixels);
    QRect placeFor(bool open) const;

    int m_captionPixels = 0;
};
