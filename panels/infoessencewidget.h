#pragma once

#include "infowidget.h"

#include <array>

class QPushButton;

/// Essence and transit cycles by age. The window writes the three 128-letter transit
/// strings (physical, mental, spiritual) into the first three rowLabels and the two
/// series, then calls renderEssenceStrip; "< Age >" pages through the strip 32 ages at
/// a time, back from its left half and on from its right half.
class CInfoEssenceWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoEssenceWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    std::array<int, 128> essenceValues{};
    std::array<int, 128> essenceSums{};
    /// Visible page 0..2: the strip from age 0, 32 or 64.
    int ageMode = 0;
    QPushButton *ageButton = nullptr;
    /// Every age side by side, 16 pixels per age, drawn once per calculation.
    QImage essenceStrip;

    /// Redraws the strip from the row labels and the two series and shows page 0.
    void renderEssenceStrip();

    /// The six rows of the page in view, each with its entries age by age.
    PanelRows accessibleRows() const override;

    static constexpr int stripWidth = 1800;
    static constexpr int stripHeight = 120;
    /// Rows the panel shows: ages, the three transits, the essence sums and essences.
    /// The sums and essences are what the transit letters add up to, so they belong
    /// under them, and the panel has room for all six rows; the count no longer follows
    /// the number of row labels, which would cut them off.
    static constexpr int shownRows = 6;

public slots:
    void OnSwitchAge();
    void OnSwitchAgeBack();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawStrip(qreal devicePixelRatio);
    /// The first age in view and how many ages the panel shows.
    int firstShownAge() const;
    int shownAges() const;

    bool m_ageBackwards = false; // the last click on ageButton landed on its left half
};
