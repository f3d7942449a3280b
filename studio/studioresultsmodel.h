#pragma once

#include "studio/namestudio.h"

#include <QAbstractTableModel>
#include <QList>

/// The name studio's results as a table for a view: one row per proposed name, in rank
/// order. Sorting is left to a proxy: SortRole gives each cell's value as it should
/// compare (numbers as numbers), so a sort by a number column is not a sort of texts.
class StudioResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Rank, Name, Sources, Expression, HeartDesire, Personality, Meets, Debts, Reading, ColumnCount };
    enum Role { SortRole = Qt::UserRole + 1 };

    using QAbstractTableModel::QAbstractTableModel;

    void setResults(const QList<StudioResult> &results);
    const QList<StudioResult> &results() const { return m_results; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// "expression, harmony" for the targets a result meets.
    static QString meetsText(const StudioResult &result);

private:
    QList<StudioResult> m_results;
};
