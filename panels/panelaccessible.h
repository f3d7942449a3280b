#pragma once

#include <QList>
#include <QRect>
#include <QString>

/// One line of what a painted panel shows, as accessibility tools read it: its text
/// ("Life Path: 11+11+1=23=5") and where it is painted, in the panel's pixels.
struct PanelRow
{
    QString text;
    QRect rect;
};
using PanelRows = QList<PanelRow>;

/// "Label: value" of a painted row, as a screen reader says it; a row without a value
/// is its label alone.
QString panelRowText(const QString &label, const QString &value);

/// Registers, once per process, the accessible interfaces of the painted panels
/// (CInfoWidget and its kin, the matrix panels): the panel's caption as its name, and
/// one static text child per painted row, read from the same lists the panel paints.
/// The panels' constructors call it.
void installPanelAccessibility();
