/*
 * Presents a stored list of results as a table, one row for each. The whole list is replaced
 * inside a model reset, after which data() picks a value by column and role: display text, a value
 * to sort by, a tool tip or an alignment. Columns without a sort value of their own fall back to
 * what they display.
 */
#include "studioresultsmodel.h"

using namespace Qt::StringLiterals;

void StudioResultsModel::setResults(const QList<StudioResult> &results)
{
    // The list must change between these two calls, since a reset tells attached views and proxies
    // to discard their indexes and read the model again.
    beginResetModel();
    m_results = results;
    endResetModel();
}

int StudioResultsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_results.size());
}

int StudioResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString StudioResultsModel::meetsText(const StudioResult &r)
{
    QStringList names;
    if (r.expressionMet)
        names << u"expression"_s;
    if (r.heartDesireMet)
        names << u"heart's desire"_s;
    if (r.personalityMet)
        names << u"personality"_s;
    if (r.harmonyMet)
        names << u"harmony"_s;
    return names.join(u", "_s);
}

namespace {

QString debtsText(const QList<int> &debts)
{
    QStringList numbers;
    for (const int d : debts)
        numbers << QString::number(d);
    return numbers.join(u", "_s);
}

// Where a name comes from, for its tool tip.
QString originText(const StudioResult &r)
{
    // Tested first, so a result with both fields filled is described as a variant; with neither,
    // the tip is empty.
    if (!r.variantOf.isEmpty())
        return u"a variant of %1 (%2)"_s.arg(r.variantOf, r.variantChange);
    if (!r.givenName.isEmpty())
        return u"given name %1, %2"_s.arg(r.givenName, r.origin);
    return {};
}

} // namespace

QVariant StudioResultsModel::data(const QModelIndex &index, int role) const
{
    // at() below needs a row inside the list.
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const StudioResult &r = m_results.at(index.row());
    const auto column = Column(index.column());
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Rank: return r.rank;
        case Name: return r.name;
        case Sources: return candidateSourceNames(r.sources).join(u", "_s);
        case Expression: return r.expressionText;
        case HeartDesire: return r.heartDesireText;
        case Personality: return r.personalityText;
        case Meets: return meetsText(r);
        case Debts: return debtsText(r.karmicDebts);
        case Reading: return r.readingSentence;
        case ColumnCount: break;
        }
        return {};
    }
    if (role == SortRole) {
        switch (column) {
        case Expression: return r.expression;
        case HeartDesire: return r.heartDesire;
        case Personality: return r.personality;
        case Meets: return r.targetsMet;
        // Sorts by how many debts there are, not by their numbers: 13 and 14 show as "13, 14" but
        // compare as 2.
        case Debts: return int(r.karmicDebts.size());
        default: return data(index, Qt::DisplayRole);
        }
    }
    if (role == Qt::ToolTipRole) {
        if (column == Reading)
            return r.readingSentence;
        if (column == Name || column == Sources)
            return originText(r);
        return {};
    }
    // The excluded text columns keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && column != Name && column != Sources && column != Meets && column != Reading)
        return int(Qt::AlignCenter);
    return {};
}

QVariant StudioResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The titles must stay in the order of Column, because the section number is used as the
    // index; value() gives an empty string outside the list.
    static const QStringList titles{u"Rank"_s,        u"Name"_s,           u"Source"_s,
                                    u"Expression"_s,  u"Heart's Desire"_s, u"Personality"_s,
                                    u"Targets Met"_s, u"Karmic Debts"_s,   u"Reading"_s};
    return titles.value(section);
}
