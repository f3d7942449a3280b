#pragma once

#include "panelaccessible.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPainter;

/// An info panel: a header picture with a caption and rows of label and value texts on
/// the dark row background. The window fills rowLabels and rowValues and repaints; the
/// panel computes nothing.
class CInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CInfoWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QImage headerImage;
    QStringList rowLabels;
    /// Rows are drawn only while there are as many values as labels.
    QStringList rowValues;
    QLabel *titleLabel = nullptr;
    /// Values are drawn without the equal-digit-pair colouring.
    bool plainValues = false;

    /// Height of the header picture in the panel's pixels: the top of the rows.
    int headerHeight() const;

    /// What accessibility tools call the panel: its caption.
    virtual QString accessibleCaption() const;
    /// The rows the panel paints now, as accessibility tools read them: "Label: value"
    /// in the rows' bands; none while the lists do not match (nothing is painted then).
    virtual PanelRows accessibleRows() const;

protected:
    void paintEvent(QPaintEvent *event) override;

    /// Left edge of the values of a list panel's rows.
    static constexpr int valueX = 104;

    /// Top of row \a row (y of its text).
    int rowTop(int row) const { return headerHeight() + 3 + 16 * row; }
    /// The band of row \a row between the frame's lines.
    QRect rowRect(int row) const { return QRect(2, rowTop(row), width() - 6, 16); }
    /// The row background under \a rows rows, from the header down.
    void paintRowBackground(QPainter &painter, int rows) const;
    /// The two frame lines around \a rows rows, then the header picture over their top.
    void paintFrameAndHeader(QPainter &painter, int rows) const;
    /// The same for a body that reaches down to \a bottom, whatever it holds: the
    /// background ends at \a bottom, the outer frame line one pixel above it.
    void paintBodyBackground(QPainter &painter, int bottom) const;
    void paintBodyFrameAndHeader(QPainter &painter, int bottom) const;
};
