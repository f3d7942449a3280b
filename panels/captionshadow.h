#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>

class QLabel;

/// The drop shadow under a panel caption, kept between repaints. A plain drop shadow
/// renders its label afresh and blurs it every time anything beneath it is painted: on
/// every keystroke that refreshes a panel's rows and on every frame of a sliding panel.
/// The caption itself seldom changes, so the finished label with its shadow is kept and
/// only drawn again while the label's text, size, font, colour or the screen's density
/// stay the same.
class CCaptionShadow : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    explicit CCaptionShadow(QLabel *label);

protected:
    void draw(QPainter *painter) override;

private:
    QString stateKey(qreal devicePixelRatio) const;

    QLabel *m_label = nullptr;
    QImage m_image; ///< the label and its shadow over boundingRect()
    QString m_key;
};
