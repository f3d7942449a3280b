// What the main window does with the user's input: the live numbers while typing, the
// full calculation over every calculator, the panels and reports it fills, the recent
// persons, the forecast day, the reset, the settings and the configuration file.

#include "zonum.h"

#include "forecastpage.h"

#include "app/core/calculationflow.h"
#include "app/core/configfile.h"
#include "chart/chartnumerology.h"
#include "documents/personfile.h"
#include "documents/updatecheck.h"
#include "engine/calcoptions.h"
#include "engine/personalcalendar.h"
#include "engine/textnormalize.h"
#include "panels/expandwidget.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"
#include "panels/panelfill.h"
#include "reports/readings.h"
#include "reports/reportframe.h"
#include "settingsdlg.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// The same date a person file's unreadable dates fall back to when it is opened.
const QDate blankDate = PersonFile::blankDate();

// Reports resolve their pictures (absolute paths) against the local file system.
const QUrl reportBase(u"file://localhost/"_s);

// Builds the text of a recent-person button: the name, then the birth date if it is valid, then
// the partner if there is one. A person Anna born on 5 March 1990 without a partner gives
// "Anna\r\nMar 5, 1990". elidedLines later cuts this text line by line at the "\n".
QString caption(const PersonRecord &record)
{
    // Fixed English abbreviations: the buttons read the same whatever the system locale.
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate &d = record.birthDate;
    QString text = record.fullName + u"\r\n"_s;
    // An invalid QDate reports month 0, which would index the table at -1, so the date line is
    // left out for such a record.
    if (d.isValid())
        text += QLatin1StringView(months[d.month() - 1]) + u' ' + QString::number(d.day()) + u", "_s
                + QString::number(d.year());
    if (!record.partnerFullName.isEmpty())
        text += u"\r\n"_s + record.partnerFullName;
    return text;
}

// Each line cut to the room a button gives it, so that a long name ends in an ellipsis
// instead of running under the button's edge.
QString elidedLines(const QString &text, QWidget *button, int room)
{
    // A style sheet can change the font when the widget is polished. Measuring before that could
    // use another font than the one the button is drawn with.
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        // The "\r" is taken off before measuring, so it neither counts towards the width nor gets
        // lost with a cut tail. It is put back because callers compare the result with the
        // original text to see whether anything was shortened.
        const bool carriageReturn = line.endsWith(u'\r');
        if (carriageReturn)
            line.chop(1);
        line = metrics.elidedText(line, Qt::ElideRight, room);
        if (carriageReturn)
            line += u'\r';
    }
    return lines.join(u'\n');
}

// An empty message means the calculation stopped without anything to tell the user, so no box
// opens.
void showEngineMessage(QWidget *parent, const QString &message)
{
    if (!message.isEmpty())
        QMessageBox::critical(parent, QString(), message);
}

} // namespace

CZONum::~CZONum()
{
    // The same flag guards the loading in OnFinishedSU, so a window that did not read the user's
    // files at start does not write them on closing either.
    if (useUserFiles) {
        OnSaveFile(true);
        saveConfig();
    }
}

// Takes the form as it stands, without normalizing it; calculateAndShow does that for what it
// displays. The letter marks come from the two sides, where typing derives them and clicks change
// them.
PersonRecord CZONum::typedRecord() const
{
    PersonRecord r;
    r.chaldean = m_input.chaldean->isChecked();
    r.birthDate = m_person.birthDate->date();
    r.fullName = m_person.fullName->text();
    r.shortName = m_person.shortName->text();
    // Index 0 of the box is female. putIntoInputs writes the box by the same rule, so a reordered
    // list has to be changed in both places.
    r.isFemale = m_input.sex->currentIndex() == 0;
    r.partnerBirthDate = m_partner.birthDate->date();
    r.partnerFullName = m_partner.fullName->text();
    r.partnerShortName = m_partner.shortName->text();
    r.petBirthDate = m_pet.date->date();
    r.petName = m_pet.text->text();
    r.personFullMarks = m_person.fullMarks;
    r.personShortMarks = m_person.shortMarks;
    r.partnerFullMarks = m_partner.fullMarks;
    r.partnerShortMarks = m_partner.shortMarks;
    return r;
}

// Shows one report page, or its hint when the calculation failed or left no text, so that a
// previous report does not stay on display.
void CZONum::loadReport(View which, const QString &html, bool ok)
{
    QWebEngineView *view = m_report.views[size_t(which)];
    if (!view) {
        // The web view for this page does not exist yet, so the page is kept with its flag. A
        // later call for the same view replaces it, which leaves the newest report waiting.
        m_report.waiting[size_t(which)] = {html, ok};
        return;
    }
    if (ok && !html.isEmpty())
        view->setHtml(html, reportBase);
    else
        view->setHtml(hintPage(emptyViewHint(which)));
}

void CZONum::OnCalcNum()
{
    calculateAndShow(typedRecord(), true);
}

// The common path for the form and for a changed forecast day. It calculates, stores what was
// calculated, then fills panels, reports and chart. fromForm is false when slotPNC repeats the
// last person for another day; history and button caption then stay untouched.
void CZONum::calculateAndShow(const PersonRecord &typed, bool fromForm)
{
    // Cleared before the work starts, so that leaving early does not leave the earlier chart
    // marked as ready.
    chartReady = false;
    ensureChartLayout();
    const QDate forecast = m_today.forecastDate->date();
    m_panels.names->pythagoreanMarks = !typed.chaldean;
    m_person.names->pythagoreanMarks = !typed.chaldean;
    // The figures and report pages stay in the engines; the result carries the flags that say
    // which of them may be shown. With result.empty set, the panels and reports keep what they
    // hold.
    const CalculationResult result = calculateAll(*calculatorSet, typed, forecast, calcOptions());
    if (result.empty)
        return;
    // The engine's own message for a rejected name, as the engine words it.
    if (!result.errorMessage.isEmpty())
        QMessageBox::critical(this, QString(), result.errorMessage);
    // The chart draws on both the name numbers and the matrix, so one of them failing is enough to
    // give it up.
    chartReady = result.nameOk && result.matrixOk;
    if (!chartReady) {
        chartEngine->clearChart();
        // This resets the whole window, including the typed names and dates, and drops the last
        // calculated person.
        OnResData();
        return;
    }
    // Both values must be set before fillPanels, which calls slotPNC. That slot compares its date
    // with m_calculatedForecast, and with the old day still stored it would start this calculation
    // again from inside itself. The record is kept as typed, so a repeat runs through the same
    // normalizing.
    m_calculated = typed;
    m_calculatedForecast = forecast;
    chartEngine->renderChart(*m_person.engine, *m_partner.engine, calculatorSet->personMatrix,
                             calculatorSet->partnerMatrix, typed.isFemale, layoutIndex);
    const PersonRecord record = normalizedRecord(typed);
    fillPanels(record, result.petOk, result.compOk);
    if (fromForm) {
        recordInHistory(personHistory, record);
        nameButtonCaption = record.fullName + u'\n' + record.birthDate.toString(u"MM/dd/yyyy"_s);
        refreshRecentButtons();
    }

    // Each page goes by its own flag. Without a usable partner, for instance, compOk is false and
    // the compatibility page shows its hint while the other reports load.
    loadReport(NumerologyView, m_person.engine->reportHtml, result.nameOk);
    loadReport(MatrixView, calculatorSet->personMatrix.reportHtml, result.matrixOk);
    loadReport(CelebView, calculatorSet->celebEngine.reportHtml, result.nameOk);
    loadReport(PetView, calculatorSet->petEngine.reportHtml, result.petOk);
    loadReport(CompView, calculatorSet->compEngine.reportHtml, result.compOk);

    showChart();
    update();
}

QString CZONum::emptyViewHint(View view)
{
    switch (view) {
    case NumerologyView:
        return u"Press ENTER YOUR NAME, type your full name, short name and birth date, and press APPLY to see "
               "your numerology report"_s;
    case MatrixView: return u"Enter your name and birth date with ENTER YOUR NAME to see your psychomatrix"_s;
    case CompView: return u"Enter a partner on the input panel to see your compatibility"_s;
    case CelebView:
        return u"Enter your name and birth date with ENTER YOUR NAME to see the celebrities who share your numbers"_s;
    case PetView: return u"Type your pet's name and birth date and press CALCULATE"_s;
    case AnalyzerView: return u"Type a name or title and press CALCULATE"_s;
    // ViewCount is the number of views and not a page, so it has no hint and falls through to the
    // empty text.
    case ViewCount: break;
    }
    return {};
}

// Runs after a successful name and matrix calculation and copies the engine's figures into the
// panels. Pet and compatibility may have failed on their own, so their flags choose between
// filling and clearing.
void CZONum::fillPanels(const PersonRecord &record, bool petOk, bool compOk)
{
    const CNumerology &e = *m_person.engine;
    m_panels.mainFeatures->rowValues = mainFeaturesValues(e);
    m_panels.additionalFeatures->rowValues = additionalFeaturesValues(e);
    m_panels.lifeCycles->rowValues = lifeCyclesValues(e);
    m_panels.bridges->rowValues = bridgesValues(e);
    for (CInfoWidget *panel :
         {m_panels.mainFeatures, m_panels.additionalFeatures, m_panels.lifeCycles, m_panels.bridges})
        panel->update();
    fillNamePanel(*m_panels.names, e, record.fullName, record.shortName);
    fillPlanesPanel(*m_panels.planes, e);
    fillEssencePanel(*m_panels.essence, e);
    // The calendar has to be filled before the slotPNC call below, because the slot stops early as
    // long as the calendar has no positive yearBase and takes that base from it.
    fillCalendarPanel(*m_panels.calendar, e);
    m_report.forecast->setPerson(record.fullName, record.birthDate);
    slotPNC(e.forecastDate);
    fillMatrixPanel(*m_panels.matrix, calculatorSet->personMatrix);

    // A page whose calculation did not run must not keep the previous person's figures.
    if (petOk) {
        fillPetPanels(record.petName);
    } else {
        clearPanel(*m_panels.petFeatures);
        // The labels of a name panel hold the name and its letter values, so they are personal
        // data like the rows and have to go with them.
        m_panels.petNames->rowLabels.clear();
        clearPanel(*m_panels.petNames);
    }
    if (compOk) {
        m_panels.familyStability->rowValues = familyStabilityValues(calculatorSet->compEngine);
        m_panels.compDetails->rowValues = compatibilityDetailsValues(calculatorSet->compEngine);
        m_panels.compatibility->rowValues = compatibilityValues(calculatorSet->compEngine);
        for (CInfoWidget *panel : {m_panels.familyStability, m_panels.compDetails, m_panels.compatibility})
            panel->update();
        fillCompMatrixPanel(*m_panels.compMatrix, calculatorSet->personMatrix, calculatorSet->partnerMatrix);
    } else {
        for (CInfoWidget *panel : {m_panels.familyStability, m_panels.compDetails, m_panels.compatibility})
            clearPanel(*panel);
        m_panels.compMatrix->matrixCells = {};
        m_panels.compMatrix->update();
    }
}

// Used by the full calculation and by the pet page's own button. It reads the pet engine as the
// last run left it, so call it only after that run succeeded. The name appears between the vowel
// and the consonant values.
void CZONum::fillPetPanels(const QString &name)
{
    const CNumerology &pet = calculatorSet->petEngine;
    m_panels.petFeatures->rowValues = {pet.expressionText, pet.birthdayText, pet.personalYearText};
    m_panels.petFeatures->update();
    m_panels.petNames->rowLabels = {pet.vowelValuesLine, name, pet.consonantValuesLine};
    m_panels.petNames->rowValues = {pet.heartDesireWordsText, pet.expressionWordsText, pet.personalityWordsText};
    m_panels.petNames->update();
}

void CZONum::clearPanels()
{
    for (CInfoWidget *panel : {m_panels.mainFeatures, m_panels.additionalFeatures, m_panels.lifeCycles,
                               m_panels.bridges, m_panels.compatibility, m_panels.familyStability, m_panels.compDetails,
                               m_panels.petFeatures, m_panels.analyzerFeatures, m_person.features, m_partner.features})
        clearPanel(*panel);
    for (CInfoNameWidget *panel :
         {m_panels.names, m_panels.petNames, m_panels.analyzerNames, m_person.names, m_partner.names}) {
        panel->rowLabels.clear();
        clearPanel(*panel);
    }
    // Planes and essence have fixed row captions, which are set again here, unlike the name panels
    // above, whose labels are emptied.
    m_panels.planes->rowLabels = panelRows::planes();
    clearPanel(*m_panels.planes);
    m_panels.essence->rowLabels = panelRows::planes();
    m_panels.essence->essenceValues = {};
    m_panels.essence->essenceSums = {};
    // The strip is rendered from the essence values, so they are emptied first; otherwise the old
    // person's strip would be drawn again.
    m_panels.essence->renderEssenceStrip();
    clearPanel(*m_panels.essence);
    m_panels.calendar->calendar = {};
    clearPanel(*m_panels.calendar);
    m_report.forecast->setPerson({}, {});
    clearPanel(*m_today.box);
    m_panels.matrix->matrixCells = {};
    m_panels.matrix->update();
    m_panels.compMatrix->matrixCells = {};
    m_panels.compMatrix->update();
}

// Calculates the live numbers of one side, person or partner, with the marks the side holds at
// this moment. It does not change the marks; sideTextChanged and toggleSideLetter prepare them and
// then call it.
void CZONum::preCalculateSide(PersonSide &side)
{
    const QString typedFull = side.fullName->text();
    const QString typedShort = side.shortName->text();
    // The emptiness test uses the normalized name, so text of which normalizing leaves nothing
    // counts as nobody entered. The engine itself gets the text as typed.
    const QString fullName = normalizeText(typedFull);
    if (fullName.isEmpty()) {
        // Nobody entered: no numbers of an empty name, only dashes.
        side.features->rowValues = QStringList(side.features->rowLabels.size(), u"-"_s);
        side.features->update();
        side.names->rowLabels.clear();
        clearPanel(*side.names);
        return;
    }
    preCalculate(*side.engine, typedFull, typedShort, side.fullMarks, side.shortMarks, m_input.chaldean->isChecked(),
                 side.birthDate->date(), m_today.forecastDate->date(), calcOptions());
    side.features->rowValues = personFeaturesValues(*side.engine);
    side.features->update();
    fillNamePanel(*side.names, *side.engine, fullName, defaultShortName(normalizeText(typedShort), fullName));
}

// Marks belong to letter positions, so those of the old text are dropped first. The calculation
// then runs with empty marks, and the vowel and consonant lines it produces are turned into the
// new marks, which later clicks can toggle.
void CZONum::sideTextChanged(PersonSide &side)
{
    side.fullMarks.clear();
    side.shortMarks.clear();
    preCalculateSide(side);
    // For an empty name preCalculateSide returns before running the engine, whose lines may still
    // be those of the previous name. Reading marks from them would give letters to a name that is
    // gone.
    if (normalizeText(side.fullName->text()).isEmpty())
        return;
    side.fullMarks = marksFromLines(side.engine->vowelValuesLine, side.engine->consonantValuesLine);
    side.shortMarks = marksFromLines(side.engine->minorVowelValuesLine, side.engine->minorConsonantValuesLine);
}

// Row 0 toggles a letter of the full name and row 1 one of the short name; another row changes no
// mark, and a negative index means no letter was hit. The numbers are renewed through
// preCalculateSide because sideTextChanged would derive the marks afresh and lose the click.
void CZONum::toggleSideLetter(PersonSide &side, int row, int index)
{
    if (index < 0)
        return;
    if (row == 0 || row == 1)
        toggleMark(row == 0 ? side.fullMarks : side.shortMarks, index);
    preCalculateSide(side);
}

// Renews the person's numbers with the marks as they are, whereas OnTextChanged derives them again
// from the name.
void CZONum::OnPreCalcNum()
{
    preCalculateSide(m_person);
}

void CZONum::OnPreCalcNumP()
{
    preCalculateSide(m_partner);
}

void CZONum::OnTextChanged(const QString &)
{
    sideTextChanged(m_person);
}

void CZONum::OnPTextChanged(const QString &)
{
    sideTextChanged(m_partner);
}

void CZONum::OnDateChanged(const QDate &)
{
    OnParsChanged(0);
}

// Goes through both text handlers, so the marks of person and partner are derived anew and letters
// toggled by hand return to their derived state.
void CZONum::OnParsChanged(int)
{
    OnTextChanged(QString());
    OnPTextChanged(QString());
}

void CZONum::OnNameVWChanged(int row, int index)
{
    toggleSideLetter(m_person, row, index);
}

void CZONum::OnNamePVWChanged(int row, int index)
{
    toggleSideLetter(m_partner, row, index);
}

void CZONum::OnCalcPetNum()
{
    const QString typed = m_pet.text->text();
    // Emptied first, so that a message shown below comes from this run and not from an earlier
    // one.
    calculatorSet->petEngine.errorMessage.clear();
    if (calculatePetPage(calculatorSet->petEngine, typed, m_pet.date->date(), m_today.forecastDate->date(),
                         calcOptions()))
        fillPetPanels(stripAccents(dropControls(cutText(typed))));
    else
        showEngineMessage(this, calculatorSet->petEngine.errorMessage);
    loadReport(PetView, calculatorSet->petEngine.reportHtml, !calculatorSet->petEngine.reportHtml.isEmpty());
    update();
}

// There are three outcomes. Success fills the panels and loads the report. A failure with a
// message shows it and leaves the page as it was. A failure without a message skips the panels but
// still loads the report, which becomes the hint if it is empty.
void CZONum::OnCalcAnNum()
{
    const Result<void> calculated = calculateAnalyzerPage(calculatorSet->analyzerEngine, m_analyzer.text->text(),
                                                          m_analyzer.date->date(), calcOptions());
    if (calculated) {
        const CNumerology &a = calculatorSet->analyzerEngine;
        m_panels.analyzerFeatures->rowValues = {a.lifePathText, a.expressionText, a.heartDesireText, a.personalityText,
                                                a.karmicLessonsText};
        m_panels.analyzerFeatures->update();
        m_panels.analyzerNames->rowLabels = {a.vowelValuesLine, normalizeText(m_analyzer.text->text()),
                                             a.consonantValuesLine};
        m_panels.analyzerNames->rowValues = {a.heartDesireWordsText, a.expressionWordsText, a.personalityWordsText};
        m_panels.analyzerNames->update();
    } else if (!calculated.error().isEmpty()) {
        QMessageBox::critical(this, QString(), calculated.error());
        return;
    }
    const QString &report = calculatorSet->analyzerEngine.reportHtml;
    loadReport(AnalyzerView, report, !report.isEmpty());
    update();
}

// Shows the numbers of a forecast day. If a person is calculated for a different day, the whole
// calculation is repeated first and comes back here through fillPanels; by then
// m_calculatedForecast has been updated, so the second pass goes on to the boxes below.
void CZONum::slotPNC(const QDate &date)
{
    if (!date.isValid())
        return;
    m_report.forecast->setForecastDate(date);
    // Everything that shows forecast numbers follows the new date: the person of the
    // last calculation is calculated again for it (with the pet as its page now holds it).
    if (m_calculated && date != m_calculatedForecast) {
        PersonRecord again = *m_calculated;
        again.petName = m_pet.text->text();
        again.petBirthDate = m_pet.date->date();
        // calculateAndShow reads the day from the forecast date field and not from this slot's
        // argument, so the field must already hold the new date.
        calculateAndShow(again, false);
        return; // the calculation shows the day through this slot again
    }
    // Without a positive year base the calendar holds no person, so there is nothing to count the
    // day from.
    if (m_panels.calendar->calendar.yearBase <= 0)
        return;
    // Once a person is calculated, the today box counts from that person, as the
    // calendar, the report and the chart do; before, from the birth date in the form.
    const QDate birth = m_calculated ? m_calculated->birthDate : m_person.birthDate->date();
    const PersonalNumbers today = personalNumbersOf(personalYearBaseOf(birth), date);
    m_today.box->rowValues = todayValues(today);
    m_today.popout->setCaption(reading(107, today.day));
    // The year base belongs to the person and is carried over; only the date changes.
    m_panels.calendar->calendar = personalCalendar(m_panels.calendar->calendar.yearBase, date);
    m_today.box->update();
    m_panels.calendar->update();
}

void CZONum::OnResData()
{
    // Dropped first, because the slotPNC call near the end would otherwise calculate the old
    // person again whenever today differs from the day last calculated.
    m_calculated.reset();
    m_person.fullName->clear();
    m_person.shortName->clear();
    m_person.birthDate->setDate(blankDate);
    m_input.sex->setCurrentIndex(0);
    m_input.chaldean->setChecked(false);
    m_partner.fullName->clear();
    m_partner.shortName->clear();
    m_partner.birthDate->setDate(blankDate);

    // Comes after the fields are emptied, since their change handlers write into the side panels
    // and would put rows back into panels cleared earlier.
    clearPanels();

    calculatorSet->petEngine.resetChart();
    calculatorSet->partnerMatrix.resetMatrix();
    calculatorSet->personMatrix.resetMatrix();
    calculatorSet->analyzerEngine.resetChart();
    calculatorSet->compEngine.resetCompatibility();
    chartEngine->clearChart();
    // Nothing is drawn for the old person any more, not even on a new layout choice.
    chartReady = false;
    showChart();

    // Every view gets its hint page; for a view not created yet the empty page replaces the report
    // waiting for it.
    for (int view = 0; view < ViewCount; ++view)
        loadReport(View(view), QString(), false);

    m_pet.text->clear();
    m_pet.date->setDate(blankDate);
    m_analyzer.text->clear();
    m_analyzer.date->setDate(blankDate);

    nameButtonCaption = u"ENTER YOUR NAME"_s;
    showNameCaption();
    m_today.forecastDate->setDate(QDate::currentDate());
    m_today.popout->setCaption(QString());
    // Called directly because a date edit reports no change when it is set to the date it already
    // holds. With m_calculated empty this cannot start a calculation.
    slotPNC(m_today.forecastDate->date());
    update();
}

void CZONum::OnResDataI()
{
    OnResData();
    // Set after the reset, which puts its own caption on the button.
    nameButtonCaption = u"APPLY"_s;
    showNameCaption();
}

// Ends the start phase. The order matters: options are loaded before anything is calculated, the
// user's own file is opened before one handed over, and the calculation comes last, so that it
// works on whatever the form holds by then.
void CZONum::OnFinishedSU()
{
    startTimer->stop();
    if (useUserFiles) {
        loadConfig();
        // Relies on loadConfig just above, which brings in the time of the last check.
        if (updateCheckDue(lastUpdateCheck, QDateTime::currentDateTime()))
            checkForUpdates();
        OnOpenFile(true);
    }
    // Gone before a file handed over meanwhile is opened, so that it is not put off again.
    delete startScreen;
    startScreen = nullptr;
    // The exchange empties the member before the file is opened, so the same path is not handled a
    // second time.
    if (!m_pendingFile.isEmpty())
        openPersonFile(std::exchange(m_pendingFile, QString()));
    OnCalcNum();
    showNameCaption();
    placeWidgets(size());
    emit startFinished();
}

// Button i stands for history entry i, which OnRecentClicked relies on to find the person. Buttons
// beyond the end of the history are hidden, and a tooltip with the full text is set only where a
// line was shortened.
void CZONum::refreshRecentButtons()
{
    for (int i = 0; i < int(m_input.recentButtons.size()); ++i) {
        QPushButton *button = m_input.recentButtons[size_t(i)];
        if (i < personHistory.size()) {
            const QString text = caption(personHistory.at(i));
            const QString shown = elidedLines(text, button, button->width() - 12);
            button->setText(shown);
            button->setToolTip(shown == text ? QString() : text);
            button->show();
        } else {
            button->hide();
        }
    }
}

// Fits the caption into what the picture leaves free: a button 200 pixels wide gives the text 200
// - 50 - 6 = 144. The full caption goes into the tooltip if it had to be cut.
void CZONum::showNameCaption()
{
    // The button's right 50 pixels hold its picture.
    const QString shown = elidedLines(nameButtonCaption, m_input.nameButton, m_input.nameButton->width() - 50 - 6);
    m_input.nameButton->setText(shown);
    m_input.nameButton->setToolTip(shown == nameButtonCaption ? QString() : nameButtonCaption);
}

// Finds the entry by the position of the clicked button. With applyFirstRecent set, entry 0 is
// taken whoever sent the signal. An empty history or an unknown sender changes nothing.
void CZONum::OnRecentClicked()
{
    const QObject *from = sender();
    int chosen = -1;
    for (int i = 0; i < int(m_input.recentButtons.size()) && i < personHistory.size(); ++i) {
        if (applyFirstRecent || m_input.recentButtons[size_t(i)] == from) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0)
        return;
    // The pet fields stay as they are, while the stored marks are restored. The two calls that
    // follow renew the live numbers without deriving marks, so letters toggled by hand in that
    // record survive.
    putIntoInputs(personHistory.at(chosen), false, true);
    OnPreCalcNum();
    OnPreCalcNumP();
}

// Fills the form from a record whose marks may be missing. The check box is set with its signals
// active, so the handlers derive marks for both sides first; only marks that are not empty then
// replace them.
void CZONum::setInputs(const PersonRecord &record)
{
    putIntoInputs(record, true, false);
    m_input.chaldean->setChecked(record.chaldean);
    // Given marks replace those the name fields just derived.
    for (auto [marks, given] : {std::pair{&m_person.fullMarks, &record.personFullMarks},
                                {&m_person.shortMarks, &record.personShortMarks},
                                {&m_partner.fullMarks, &record.partnerFullMarks},
                                {&m_partner.shortMarks, &record.partnerShortMarks}}) {
        if (!given->isEmpty())
            *marks = *given;
    }
}

void CZONum::setForecastDate(const QDate &date)
{
    m_today.forecastDate->setDate(date);
}

void CZONum::setAnalyzerInput(const QString &text, const QDate &date)
{
    m_analyzer.text->setText(text);
    m_analyzer.date->setDate(date);
}

// Writes a record into the form. With withMarks set, the stored marks go in last and the live
// panels are not recalculated for them, so the caller has to do that, as OnRecentClicked does.
void CZONum::putIntoInputs(const PersonRecord &record, bool withPet, bool withMarks)
{
    // A date that did not parse leaves its field as it was.
    const auto setDate = [](QDateEdit *edit, const QDate &date) {
        if (date.isValid())
            edit->setDate(date);
    };
    setDate(m_person.birthDate, record.birthDate);
    m_person.fullName->setText(record.fullName);
    m_person.shortName->setText(record.shortName);
    m_input.sex->setCurrentIndex(record.isFemale ? 0 : 1);
    setDate(m_partner.birthDate, record.partnerBirthDate);
    m_partner.fullName->setText(record.partnerFullName);
    m_partner.shortName->setText(record.partnerShortName);
    if (withPet) {
        setDate(m_pet.date, record.petBirthDate);
        m_pet.text->setText(record.petName);
    }
    if (!withMarks)
        return;
    // The check box would rebuild the marks through its handler; the stored ones must
    // win, and they are set after the names, whose handlers rebuild them too.
    m_input.chaldean->blockSignals(true);
    m_input.chaldean->setChecked(record.chaldean);
    m_input.chaldean->blockSignals(false);
    m_person.fullMarks = record.personFullMarks;
    m_person.shortMarks = record.personShortMarks;
    m_partner.fullMarks = record.partnerFullMarks;
    m_partner.shortMarks = record.partnerShortMarks;
}

void CZONum::OnClearRecent()
{
    personHistory.clear();
    refreshRecentButtons();
}

void CZONum::OnSettings()
{
    CSettingsDlg dialog(nullptr, dialogStyle);
    dialog.setOptions(calcOptions());
    // Cancelling leaves the options alone. Accepting applies them and calculates at once from what
    // the form holds now, which may differ from the person last calculated.
    if (dialog.exec() == QDialog::Accepted) {
        calcOptions() = dialog.options();
        OnCalcNum();
    }
}

// The leading :: selects the free function; without it the name would mean this member, which
// takes no folder.
void CZONum::loadConfig()
{
    const ConfigRecord config = ::loadConfig(dataFolder());
    calcOptions() = config.options;
    lastUpdateCheck = config.lastUpdateCheck;
}

// Mirrors loadConfig. A field added to ConfigRecord has to be copied in both methods, or each save
// would write its default value over the stored one.
bool CZONum::saveConfig()
{
    ConfigRecord config;
    config.options = calcOptions();
    config.lastUpdateCheck = lastUpdateCheck;
    return ::saveConfig(dataFolder(), config);
}
