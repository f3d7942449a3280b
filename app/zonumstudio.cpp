// The name studio page: targets and sources above, the ranked names below. The names
// are found again on every change; a search takes a few milliseconds, so no thread is
// needed and the table follows the user's typing.

#include "zonum.h"

#include "app/core/calculationflow.h"
#include "engine/calcoptions.h"
#include "studio/namestudio.h"
#include "studio/studioresultsmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// The numbers a target can want, after "any" (index 0).
const QList<int> targetNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22, 33};

// Turns a target box's choice into the numbers the search should want. The box has one entry more
// than targetNumbers, so its index is one ahead: entry 10 reads targetNumbers at 9, which is 11.
// Entry 0 ("any") and -1 (nothing chosen) both give an empty list, which stands for no wish.
QList<int> wantedOf(const QComboBox *box)
{
    const int index = box->currentIndex();
    if (index < 1)
        return {};
    return {targetNumbers.value(index - 1)};
}

} // namespace

// Builds the page once and leaves it hidden. The controls keep no separate state: OnStudioChanged
// reads them afresh for each search, so a new control needs its signal connected to that slot and
// a line there that reads it.
void CZONum::createStudioPage()
{
    StudioPage &s = m_studio;
    s.studio = std::make_shared<CNameStudio>();
    s.page = new QWidget(m_report.area);
    s.page->setObjectName(u"studioPage"_s);
    s.page->setStyleSheet(styles.panel + styles.combo + styles.check + u" QLabel { color: #eddbb2; }"_s);
    // switchPage makes the page two pixels smaller than the report area in both directions; with
    // this offset, one pixel stays free on every side.
    s.page->move(1, 1);

    const auto caption = [this, &s](const QString &text) {
        auto *label = new QLabel(text, s.page);
        label->setStyleSheet(styles.caption);
        return label;
    };
    // The items go in before the signal is connected. Adding the first item moves the index from
    // -1 to 0, which would otherwise already call OnStudioChanged while later widgets don't exist
    // yet.
    const auto combo = [this, &s](const QStringList &items, const QString &name) {
        auto *box = new QComboBox(s.page);
        box->addItems(items);
        box->setObjectName(name);
        box->setMinimumHeight(22);
        connect(box, &QComboBox::currentIndexChanged, this, &CZONum::OnStudioChanged);
        return box;
    };
    // The starting state is set before connecting, for the same reason as in the combo boxes.
    const auto check = [this, &s](const QString &text, bool on) {
        auto *box = new QCheckBox(text, s.page);
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &CZONum::OnStudioChanged);
        return box;
    };
    // Must list "any" first and then targetNumbers in their own order, because wantedOf goes by
    // position and not by text.
    QStringList numbers{u"any"_s};
    for (const int n : targetNumbers)
        numbers << QString::number(n);

    // The order of the entries matters: OnStudioChanged and OnUseStudioName take index 1 as the
    // full name and anything else as the short one.
    s.chosen = combo({u"Short Name"_s, u"Full Name"_s}, u"studioChosen"_s);
    s.expression = combo(numbers, u"studioExpression"_s);
    s.heartDesire = combo(numbers, u"studioHeartDesire"_s);
    s.personality = combo(numbers, u"studioPersonality"_s);
    // The index is cast straight to MasterNumbers, so these entries must stay in the order of that
    // enum's values.
    s.masters = combo({u"no preference"_s, u"preferred"_s, u"avoided"_s}, u"studioMasters"_s);
    s.harmony = check(u"In harmony with the life path"_s, false);
    s.avoidDebts = check(u"Avoid karmic debts"_s, false);
    s.own = check(u"Own names"_s, true);
    s.given = check(u"Given names"_s, true);
    s.variants = check(u"Spelling variants"_s, false);
    s.list = check(u"My list"_s, false);
    // Cast by index to GivenNamesFor, so the order is bound to that enum too.
    s.givenFor = combo({u"for anyone"_s, u"for women"_s, u"for men"_s}, u"studioGivenFor"_s);

    s.userList = new QPlainTextEdit(s.page);
    s.userList->setObjectName(u"studioList"_s);
    s.userList->setPlaceholderText(u"One name a line"_s);
    s.userList->setStyleSheet(styles.edit + styles.scrollBar);
    // One edit leads to one search. Checking the box emits toggled, which runs OnStudioChanged by
    // itself; only when the box is already checked, and nothing would be emitted, is the slot
    // called directly.
    connect(s.userList, &QPlainTextEdit::textChanged, this, [this] {
        // Typing into the list means using it.
        if (!m_studio.list->isChecked())
            m_studio.list->setChecked(true);
        else
            OnStudioChanged();
    });

    s.model = new StudioResultsModel(this);
    // The proxy sorts what the table shows and leaves the model's rows where they are. A row
    // number from the table is therefore no index into the results until it is mapped back.
    s.sorted = new QSortFilterProxyModel(this);
    s.sorted->setSourceModel(s.model);
    s.sorted->setSortRole(StudioResultsModel::SortRole);
    s.sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    s.table = new QTableView(s.page);
    s.table->setObjectName(u"studioTable"_s);
    s.table->setModel(s.sorted);
    s.table->setSortingEnabled(true);
    // Comes after setSortingEnabled, which sorts at once by whatever column the header then marks;
    // this call makes the rank the starting order.
    s.table->sortByColumn(StudioResultsModel::Rank, Qt::AscendingOrder);
    s.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    s.table->setSelectionMode(QAbstractItemView::SingleSelection);
    s.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s.table->verticalHeader()->hide();
    s.table->verticalHeader()->setDefaultSectionSize(22);
    s.table->horizontalHeader()->setStretchLastSection(true);
    s.table->setWordWrap(false);
    s.table->setStyleSheet(
        u"QTableView { background: #1e1917; alternate-background-color: #2c2420; color: #eddbb2; "
        "gridline-color: #403935; border: 1px solid #5c524c; selection-background-color: #54443a; "
        "selection-color: #ffffff; } "
        "QHeaderView::section { background: #44372f; color: #9cb62d; border: none; "
        "border-right: 1px solid #2c2420; padding: 3px; font: bold 12px; } "
        "QTableCornerButton::section { background: #44372f; border: none; } "_s
        + styles.scrollBar
        + u"QScrollBar:horizontal { border: none; border-top: 1px solid #403935; background: #2c2420; "
          "height: 12px; } "
          "QScrollBar::handle:horizontal { background: #4b3d34; min-width: 20px; border-radius: 4px; "
          "margin: 3px; } "
          "QScrollBar::handle:horizontal:hover { background: #5e4c41; } "
          "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { border: none; "
          "background: transparent; width: 0px; } "
          "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"_s);
    s.table->setAlternatingRowColors(true);
    connect(s.table, &QTableView::doubleClicked, this, &CZONum::OnUseStudioName);

    s.summary = new QLabel(s.page);
    s.summary->setObjectName(u"studioSummary"_s);
    s.summary->setWordWrap(true);
    s.use = new QPushButton(u"USE THIS NAME"_s, s.page);
    s.use->setObjectName(u"studioUse"_s);
    s.use->setMinimumHeight(25);
    s.use->setStyleSheet(styles.button);
    connect(s.use, &QPushButton::clicked, this, &CZONum::OnUseStudioName);

    auto *grid = new QGridLayout(s.page);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption(u"Name to choose"_s), 0, 0);
    grid->addWidget(caption(u"Expression"_s), 0, 1);
    grid->addWidget(caption(u"Heart's Desire"_s), 0, 2);
    grid->addWidget(caption(u"Personality"_s), 0, 3);
    grid->addWidget(caption(u"Master numbers"_s), 0, 4);
    grid->addWidget(s.chosen, 1, 0);
    grid->addWidget(s.expression, 1, 1);
    grid->addWidget(s.heartDesire, 1, 2);
    grid->addWidget(s.personality, 1, 3);
    grid->addWidget(s.masters, 1, 4);
    grid->addWidget(s.harmony, 2, 0, 1, 2);
    grid->addWidget(s.avoidDebts, 2, 2, 1, 2);
    grid->addWidget(caption(u"Names from"_s), 3, 0);
    auto *sources = new QHBoxLayout;
    sources->setSpacing(14);
    for (QWidget *w :
         {static_cast<QWidget *>(s.own), static_cast<QWidget *>(s.given), static_cast<QWidget *>(s.givenFor),
          static_cast<QWidget *>(s.variants), static_cast<QWidget *>(s.list)})
        sources->addWidget(w);
    sources->addStretch();
    grid->addLayout(sources, 3, 1, 1, 4);
    // The table covers rows 4 to 6 of the first four columns; the list's caption, the list and the
    // summary with its button share those rows in the fifth.
    grid->addWidget(s.table, 4, 0, 3, 4);
    grid->addWidget(caption(u"My list"_s), 4, 4);
    grid->addWidget(s.userList, 5, 4);
    auto *side = new QVBoxLayout;
    side->addWidget(s.summary);
    side->addWidget(s.use);
    grid->addLayout(side, 6, 4);
    // Only row 5 takes up spare height, so a taller window lengthens the list and the table beside
    // it while the controls above keep their height.
    grid->setRowStretch(5, 1);
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, 1);

    // From here on switchPage shows, hides and resizes the page through this entry.
    m_pageContent[Studio] = s.page;
    s.page->hide();
}

void CZONum::OnCtrlButStudio()
{
    switchPage(Studio);
}

// Collects the controls into a request, checks the person, runs the search and refills the table
// and summary. Besides the controls' signals, switchPage calls it when the page opens, which picks
// up a name or date changed elsewhere meanwhile. On any other page it returns at once; switchPage
// sets currentPage before calling, so the opening call passes.
void CZONum::OnStudioChanged()
{
    StudioPage &s = m_studio;
    if (!s.page || currentPage != Studio)
        return;
    const PersonRecord typed = typedRecord();
    StudioRequest request;
    request.fullName = typed.fullName;
    request.shortName = typed.shortName;
    request.birthDate = typed.birthDate;
    request.chaldean = typed.chaldean;
    request.options = calcOptions();
    request.chosen = s.chosen->currentIndex() == 1 ? ChosenName::FullName : ChosenName::ShortName;
    // Starts from no source at all, so the request holds exactly the checked ones: with the boxes
    // as first built, Own and Given.
    request.sources = {};
    if (s.own->isChecked())
        request.sources |= CandidateSource::Own;
    if (s.given->isChecked())
        request.sources |= CandidateSource::Given;
    if (s.variants->isChecked())
        request.sources |= CandidateSource::Variant;
    if (s.list->isChecked()) {
        request.sources |= CandidateSource::List;
        // Blank lines are dropped, so "Ann", an empty line and "Eve" give two entries. A line
        // holding only spaces is not empty and stays in.
        request.userList = s.userList->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }
    request.givenFor = GivenNamesFor(s.givenFor->currentIndex());
    request.targets.expression = wantedOf(s.expression);
    request.targets.heartDesire = wantedOf(s.heartDesire);
    request.targets.personality = wantedOf(s.personality);
    request.targets.harmony = s.harmony->isChecked();
    request.targets.avoidDebts = s.avoidDebts->isChecked();
    request.targets.masters = MasterNumbers(s.masters->currentIndex());
    request.limit = 200;

    // The person's own names must be ones the program accepts, as the input panel's.
    CNumerology check;
    check.reportWanted = false;
    // Only success or failure matters here; the numbers in check are not used. On failure the
    // table is emptied as well, so no names found for an earlier person stay on show to be picked.
    if (!calculatePerson(check, normalizedRecord(typed), typed.birthDate, request.options)) {
        s.model->setResults({});
        s.summary->setText(u"Enter the person's name and birth date with the name button first."_s);
        return;
    }
    const StudioOutcome outcome = s.studio->search(request);
    s.model->setResults(outcome.results);
    const StudioTargets &t = request.targets;
    // Decides the wording of the summary only. Avoiding debts and the choice about master numbers
    // don't count: with just those set, the text still says that no number is wanted yet.
    const bool anyTarget = !t.expression.isEmpty() || !t.heartDesire.isEmpty() || !t.personality.isEmpty() || t.harmony;
    s.summary->setText(
        anyTarget
            ? u"%1 names scored, %2 meet every target. Life path %3."_s.arg(outcome.candidates)
                  .arg(outcome.meetingAll)
                  .arg(outcome.lifePath)
            : u"%1 names scored; no number wanted yet. Life path %2."_s.arg(outcome.candidates).arg(outcome.lifePath));
    // Row 0 of the proxy is the top row in the order the user sees, whichever column is sorted.
    // Selecting it gives the button a name to use without a click in the table first.
    if (s.sorted->rowCount() > 0)
        s.table->selectRow(0);
    // Done after each refill, since the widths follow the names now in the table.
    s.table->resizeColumnsToContents();
}

// Serves both the button and a double click. It writes the chosen name into the person's input,
// recalculates and leaves for the Numerology page.
void CZONum::OnUseStudioName()
{
    StudioPage &s = m_studio;
    // Maps the table's row to the model's: sorted by another column, the top row may be the
    // model's row 5, and reading results at 0 would take a different name. With no current row the
    // mapped index is invalid and nothing happens.
    const QModelIndex current = s.sorted->mapToSource(s.table->currentIndex());
    if (!current.isValid())
        return;
    const StudioResult result = s.model->results().value(current.row());
    // Only the field being chosen is overwritten; the person's other name stays as typed.
    if (s.chosen->currentIndex() == 1)
        m_person.fullName->setText(result.fullName);
    else
        m_person.shortName->setText(result.shortName);
    // Has to follow the setText calls, so that the calculation finds the new name, and precede the
    // switch to the page that shows it.
    OnCalcNum();
    switchPage(Numer);
}
