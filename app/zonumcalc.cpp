// What the main window does with the user's input: the live numbers while typing, the
// full calculation over every calculator, the panels and reports it fills, the recent
// persons, the forecast day, the reset, the settings and the configuration file.

#include "zonum.h"

#include "app/core/calculationflow.h"
#include "app/core/configfile.h"
#include "chart/chartnumerology.h"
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

const QDate blankDate(2000, 1, 1);

// Reports resolve their pictures (absolute paths) against the local file system.
const QUrl reportBase(u"file://localhost/"_s);

QString caption(const PersonRecord &record)
{
    // Fixed English abbreviations: the buttons read the same whatever the system locale.
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate &d = record.birthDate;
    QString text = record.fullName + u"\r\n"_s;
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
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        const bool carriageReturn = line.endsWith(u'\r');
        if (carriageReturn)
            line.chop(1);
        line = metrics.elidedText(line, Qt::ElideRight, room);
        if (carriageReturn)
            line += u'\r';
    }
    return lines.join(u'\n');
}

void showEngineMessage(QWidget *parent, const QString &message)
{
    if (!message.isEmpty())
        QMessageBox::critical(parent, QString(), message);
}

} // namespace

CZONum::~CZONum()
{
    if (useUserFiles) {
        OnSaveFile(true);
        saveConfig();
    }
}

PersonRecord CZONum::typedRecord() const
{
    PersonRecord r;
    r.chaldean = chaldeanCheck->isChecked();
    r.birthDate = personBirthDate->date();
    r.fullName = personFullName->text();
    r.shortName = personShortName->text();
    r.isFemale = personSex->currentIndex() == 0;
    r.partnerBirthDate = partnerBirthDate->date();
    r.partnerFullName = partnerFullName->text();
    r.partnerShortName = partnerShortName->text();
    r.petBirthDate = petBirthDate->date();
    r.petName = petName->text();
    r.personFullMarks = personFullMarks;
    r.personShortMarks = personShortMarks;
    r.partnerFullMarks = partnerFullMarks;
    r.partnerShortMarks = partnerShortMarks;
    return r;
}

void CZONum::loadReport(QWebEngineView *view, const QString &html, bool ok)
{
    if (ok && !html.isEmpty())
        view->setHtml(html, reportBase);
    else
        view->setHtml(emptyReportPage());
}

void CZONum::OnCalcNum()
{
    chartReady = false;
    const PersonRecord typed = typedRecord();
    namePanel->pythagoreanMarks = !typed.chaldean;
    personNamePanel->pythagoreanMarks = !typed.chaldean;
    const CalculationResult result = calculateAll(*calculatorSet, typed, forecastDate->date(), calcOptions());
    if (result.empty)
        return;
    // The engine's own message for a rejected name, as the engine words it.
    if (!result.errorMessage.isEmpty())
        QMessageBox::critical(this, QString(), result.errorMessage);
    chartReady = result.nameOk && result.matrixOk;
    if (!chartReady) {
        chartEngine->clearChart();
        OnResData();
        return;
    }
    chartEngine->renderChart(*personEngine, *partnerEngine, *personMatrix, *partnerMatrix, typed.isFemale, layoutIndex);
    const PersonRecord record = normalizedRecord(typed);
    fillPanels(record, result.petOk, result.compOk);
    recordInHistory(personHistory, record);
    nameButtonCaption = record.fullName + u'\n' + record.birthDate.toString(u"MM/dd/yyyy"_s);
    refreshRecentButtons();

    loadReport(numerologyView, personEngine->reportHtml, result.nameOk);
    loadReport(matrixView, personMatrix->reportHtml, result.matrixOk);
    loadReport(celebView, celebEngine->reportHtml, result.nameOk);
    loadReport(petView, petEngine->reportHtml, result.petOk);
    loadReport(compView, compEngine->reportHtml, result.compOk);

    showChart();
    update();
}

void CZONum::fillPersonPanels(CInfoWidget *features, CInfoNameWidget *names, const CNumerology &engine,
                              const QString &fullName, const QString &shortName)
{
    features->rowValues = personFeaturesValues(engine);
    features->update();
    fillNamePanel(*names, engine, fullName, shortName);
}

void CZONum::fillPanels(const PersonRecord &record, bool petOk, bool compOk)
{
    const CNumerology &e = *personEngine;
    mainFeaturesPanel->rowValues = mainFeaturesValues(e);
    additionalFeaturesPanel->rowValues = additionalFeaturesValues(e);
    lifeCyclesPanel->rowValues = lifeCyclesValues(e);
    bridgesPanel->rowValues = bridgesValues(e);
    for (CInfoWidget *panel : {mainFeaturesPanel, additionalFeaturesPanel, lifeCyclesPanel, bridgesPanel})
        panel->update();
    fillNamePanel(*namePanel, e, record.fullName, record.shortName);
    fillPlanesPanel(*planesPanel, e);
    fillEssencePanel(*essencePanel, e);
    fillCalendarPanel(*calendarPanel, e);
    slotPNC(e.forecastDate);
    fillMatrixPanel(*matrixPanel, *personMatrix);

    // A page whose calculation did not run must not keep the previous person's figures.
    if (petOk) {
        fillPetPanels(record.petName);
    } else {
        clearPanel(*petFeaturesPanel);
        petNamePanel->rowLabels.clear();
        clearPanel(*petNamePanel);
    }
    if (compOk) {
        familyStabilityPanel->rowValues = familyStabilityValues(*compEngine);
        compDetailsPanel->rowValues = compatibilityDetailsValues(*compEngine);
        compatibilityPanel->rowValues = compatibilityValues(*compEngine);
        for (CInfoWidget *panel : {familyStabilityPanel, compDetailsPanel, compatibilityPanel})
            panel->update();
        fillCompMatrixPanel(*compMatrixPanel, *personMatrix, *partnerMatrix);
    } else {
        for (CInfoWidget *panel : {familyStabilityPanel, compDetailsPanel, compatibilityPanel})
            clearPanel(*panel);
        compMatrixPanel->matrixCells = {};
        compMatrixPanel->update();
    }
}

void CZONum::fillPetPanels(const QString &name)
{
    const CNumerology &pet = *petEngine;
    petFeaturesPanel->rowValues = {pet.expressionText, pet.birthdayText, pet.personalYearText};
    petFeaturesPanel->update();
    petNamePanel->rowLabels = {pet.vowelValuesLine, name, pet.consonantValuesLine};
    petNamePanel->rowValues = {pet.heartDesireWordsText, pet.expressionWordsText, pet.personalityWordsText};
    petNamePanel->update();
}

void CZONum::clearPanels()
{
    for (CInfoWidget *panel : {mainFeaturesPanel, additionalFeaturesPanel, lifeCyclesPanel, bridgesPanel,
                               compatibilityPanel, familyStabilityPanel, compDetailsPanel, petFeaturesPanel,
                               analyzerFeaturesPanel, personFeaturesPanel, partnerFeaturesPanel})
        clearPanel(*panel);
    for (CInfoNameWidget *panel : {namePanel, petNamePanel, analyzerNamePanel, personNamePanel, partnerNamePanel}) {
        panel->rowLabels.clear();
        clearPanel(*panel);
    }
    planesPanel->rowLabels = panelRows::planes();
    clearPanel(*planesPanel);
    essencePanel->rowLabels = panelRows::planes();
    essencePanel->essenceValues = {};
    essencePanel->essenceSums = {};
    essencePanel->renderEssenceStrip();
    clearPanel(*essencePanel);
    calendarPanel->calendar = {};
    clearPanel(*calendarPanel);
    clearPanel(*todayBox);
    matrixPanel->matrixCells = {};
    matrixPanel->update();
    compMatrixPanel->matrixCells = {};
    compMatrixPanel->update();
}

void CZONum::OnPreCalcNum()
{
    const PersonRecord typed = typedRecord();
    preCalculate(*personEngine, typed.fullName, typed.shortName, personFullMarks, personShortMarks, typed.chaldean,
                 typed.birthDate, forecastDate->date(), calcOptions());
    const PersonRecord r = normalizedRecord(typed);
    fillPersonPanels(personFeaturesPanel, personNamePanel, *personEngine, r.fullName, r.shortName);
}

void CZONum::OnPreCalcNumP()
{
    const PersonRecord typed = typedRecord();
    preCalculate(*partnerEngine, typed.partnerFullName, typed.partnerShortName, partnerFullMarks, partnerShortMarks,
                 typed.chaldean, typed.partnerBirthDate, forecastDate->date(), calcOptions());
    const PersonRecord r = normalizedRecord(typed);
    fillPersonPanels(partnerFeaturesPanel, partnerNamePanel, *partnerEngine, r.partnerFullName, r.partnerShortName);
}

void CZONum::rebuildMarks(const CNumerology &engine, LetterMarks &fullMarks, LetterMarks &shortMarks)
{
    fullMarks = marksFromLines(engine.vowelValuesLine, engine.consonantValuesLine);
    shortMarks = marksFromLines(engine.minorVowelValuesLine, engine.minorConsonantValuesLine);
}

void CZONum::OnTextChanged(const QString &)
{
    personFullMarks.clear();
    personShortMarks.clear();
    OnPreCalcNum();
    rebuildMarks(*personEngine, personFullMarks, personShortMarks);
}

void CZONum::OnPTextChanged(const QString &)
{
    partnerFullMarks.clear();
    partnerShortMarks.clear();
    OnPreCalcNumP();
    rebuildMarks(*partnerEngine, partnerFullMarks, partnerShortMarks);
}

void CZONum::OnDateChanged(const QDate &)
{
    OnParsChanged(0);
}

void CZONum::OnParsChanged(int)
{
    OnTextChanged(QString());
    OnPTextChanged(QString());
}

void CZONum::OnNameVWChanged(int row, int index)
{
    if (index < 0)
        return;
    if (row == 0 || row == 1)
        toggleMark(row == 0 ? personFullMarks : personShortMarks, index);
    OnPreCalcNum();
}

void CZONum::OnNamePVWChanged(int row, int index)
{
    if (index < 0)
        return;
    if (row == 0 || row == 1)
        toggleMark(row == 0 ? partnerFullMarks : partnerShortMarks, index);
    OnPreCalcNumP();
}

void CZONum::OnCalcPetNum()
{
    const QString typed = petName->text();
    petEngine->errorMessage.clear();
    if (calculatePetPage(*petEngine, typed, petBirthDate->date(), forecastDate->date(), calcOptions()))
        fillPetPanels(stripAccents(dropControls(cutText(typed))));
    else
        showEngineMessage(this, petEngine->errorMessage);
    loadReport(petView, petEngine->reportHtml, !petEngine->reportHtml.isEmpty());
    update();
}

void CZONum::OnCalcAnNum()
{
    QString message;
    if (calculateAnalyzerPage(*analyzerEngine, analyzerText->text(), analyzerDate->date(), calcOptions(), &message)) {
        const CNumerology &a = *analyzerEngine;
        analyzerFeaturesPanel->rowValues = {a.lifePathText, a.expressionText, a.heartDesireText, a.personalityText,
                                            a.karmicLessonsText};
        analyzerFeaturesPanel->update();
        analyzerNamePanel->rowLabels = {a.vowelValuesLine, normalizeText(analyzerText->text()), a.consonantValuesLine};
        analyzerNamePanel->rowValues = {a.heartDesireWordsText, a.expressionWordsText, a.personalityWordsText};
        analyzerNamePanel->update();
    } else if (!message.isEmpty()) {
        QMessageBox::critical(this, QString(), message);
        return;
    }
    // The analyzer report carries no pictures, so it needs no file base.
    analyzerView->setHtml(analyzerEngine->reportHtml.isEmpty() ? emptyReportPage() : analyzerEngine->reportHtml);
    update();
}

void CZONum::slotPNC(const QDate &date)
{
    if (calendarPanel->calendar.yearBase <= 0 || !date.isValid())
        return;
    // The today box counts from the birth date in the form, the calendar panel from the
    // calculated person.
    const PersonalNumbers today = personalNumbersOf(personalYearBaseOf(personBirthDate->date()), date);
    todayBox->rowValues = todayValues(today);
    calendarPopout->setCaption(reading(107, today.day));
    calendarPanel->calendar = personalCalendar(calendarPanel->calendar.yearBase, date);
    todayBox->update();
    calendarPanel->update();
}

void CZONum::OnResData()
{
    personFullName->clear();
    personShortName->clear();
    personBirthDate->setDate(blankDate);
    personSex->setCurrentIndex(0);
    chaldeanCheck->setChecked(false);
    partnerFullName->clear();
    partnerShortName->clear();
    partnerBirthDate->setDate(blankDate);

    clearPanels();

    petEngine->resetChart();
    partnerMatrix->resetMatrix();
    personMatrix->resetMatrix();
    analyzerEngine->resetChart();
    compEngine->resetCompatibility();
    chartEngine->clearChart();
    // Nothing is drawn for the old person any more, not even on a new layout choice.
    chartReady = false;
    showChart();

    for (QWebEngineView *view : webViews())
        view->setHtml(emptyReportPage());

    petName->clear();
    petBirthDate->setDate(blankDate);
    analyzerText->clear();
    analyzerDate->setDate(blankDate);

    nameButtonCaption = u"ENTER YOUR NAME"_s;
    showNameCaption();
    forecastDate->setDate(QDate::currentDate());
    calendarPopout->setCaption(QString());
    slotPNC(forecastDate->date());
    update();
}

void CZONum::OnResDataI()
{
    OnResData();
    nameButtonCaption = u"APPLY"_s;
    showNameCaption();
}

void CZONum::OnFinishedSU()
{
    startTimer->stop();
    if (useUserFiles) {
        loadConfig();
        if (updateCheckDue(lastUpdateCheck, QDateTime::currentDateTime()))
            checkForUpdates();
        OnOpenFile(true);
    }
    // Gone before a file handed over meanwhile is opened, so that it is not put off again.
    delete startScreen;
    startScreen = nullptr;
    if (!m_pendingFile.isEmpty())
        openPersonFile(std::exchange(m_pendingFile, QString()));
    OnCalcNum();
    showNameCaption();
    placeWidgets(size());
    emit startFinished();
}

void CZONum::refreshRecentButtons()
{
    for (int i = 0; i < int(recentButtons.size()); ++i) {
        QPushButton *button = recentButtons[size_t(i)];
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

void CZONum::showNameCaption()
{
    // The button's right 50 pixels hold its picture.
    const QString shown = elidedLines(nameButtonCaption, nameButton, nameButton->width() - 50 - 6);
    nameButton->setText(shown);
    nameButton->setToolTip(shown == nameButtonCaption ? QString() : nameButtonCaption);
}

void CZONum::OnRecentClicked()
{
    const QObject *from = sender();
    int chosen = -1;
    for (int i = 0; i < int(recentButtons.size()) && i < personHistory.size(); ++i) {
        if (applyFirstRecent || recentButtons[size_t(i)] == from) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0)
        return;
    putIntoInputs(personHistory.at(chosen), false, true);
    OnPreCalcNum();
    OnPreCalcNumP();
}

void CZONum::putIntoInputs(const PersonRecord &record, bool withPet, bool withMarks)
{
    // A date that did not parse leaves its field as it was.
    const auto setDate = [](QDateEdit *edit, const QDate &date) {
        if (date.isValid())
            edit->setDate(date);
    };
    setDate(personBirthDate, record.birthDate);
    personFullName->setText(record.fullName);
    personShortName->setText(record.shortName);
    personSex->setCurrentIndex(record.isFemale ? 0 : 1);
    setDate(partnerBirthDate, record.partnerBirthDate);
    partnerFullName->setText(record.partnerFullName);
    partnerShortName->setText(record.partnerShortName);
    if (withPet) {
        setDate(petBirthDate, record.petBirthDate);
        petName->setText(record.petName);
    }
    if (!withMarks)
        return;
    // The check box would rebuild the marks through its handler; the stored ones must
    // win, and they are set after the names, whose handlers rebuild them too.
    chaldeanCheck->blockSignals(true);
    chaldeanCheck->setChecked(record.chaldean);
    chaldeanCheck->blockSignals(false);
    personFullMarks = record.personFullMarks;
    personShortMarks = record.personShortMarks;
    partnerFullMarks = record.partnerFullMarks;
    partnerShortMarks = record.partnerShortMarks;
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
    if (dialog.exec() == QDialog::Accepted) {
        calcOptions() = dialog.options();
        OnCalcNum();
    }
}

void CZONum::loadConfig()
{
    const ConfigRecord config = ::loadConfig(dataFolder());
    calcOptions() = config.options;
    lastUpdateCheck = config.lastUpdateCheck;
}

bool CZONum::saveConfig()
{
    ConfigRecord config;
    config.options = calcOptions();
    config.lastUpdateCheck = lastUpdateCheck;
    return ::saveConfig(dataFolder(), config);
}
