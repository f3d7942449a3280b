#pragma once

// The look every info panel shares: its colours, fonts and the caption over the header
// picture.

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

namespace panelColors {
inline const QColor rowBackground{65, 53, 46};
inline const QColor text{236, 231, 224};
inline const QColor outerFrame{93, 84, 78};
inline const QColor innerFrame{57, 46, 40};
inline const QColor titleShadow{63, 63, 63, 180};
inline const QColor mark{240, 96, 64};
inline const QColor accent{156, 182, 45};
} // namespace panelColors

/// Font of the panels by the family the artwork names ("Arial", "Courier", "Tahoma") and
/// point size: each stands for one of the program's own typefaces, so the panels never
/// depend on which fonts the system ranks first for those names.
QFont panelFont(const QString &family, int pointSize, bool bold = false);

/// The caption label over a header picture, covering \a geometry of \a parent: 12-pixel
/// text in the panel text colour with a soft drop shadow.
QLabel *createCaptionLabel(QWidget *parent, const QRect &geometry);
