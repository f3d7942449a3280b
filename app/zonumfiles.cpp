// The window's document side: person files, and the slots of printing, export, the
// about dialog, help, support and the update check.

#include "zonum.h"

#include "forecastpage.h"

#include "app/core/calculatorset.h"
#include "app/core/configfile.h"
#include "chart/chartnumerology.h"
#include "documents/aboutdlg.h"
#include "documents/imagefile.h"
#include "documents/personfile.h"
#include "documents/updatecheck.h"
#include "reports/preparehtml.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString automaticFilePath()
{
    return QDir(dataFolder()).filePath(PersonFile::automaticFileName());
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The box on screen, and every failure it reports as "message detail" lines.
QPointer<QMessageBox> openErrorBox;
QStringList openErrorLines;

QString errorLine(const QString &message, const QString &detail)
{
    return detail.isEmpty() ? message : message + u' ' + detail;
}

void showFileError(const QString &message, const QString &detail = {})
{
    if (message.isEmpty())
        return;
    // Files handed over one after another (twenty bad files selected and opened at once)
    // would each stack a modal box on the last: further failures join the open one.
    if (openErrorBox) {
        openErrorLines << errorLine(message, detail);
        openErrorBox->setInformativeText(openErrorLines.join(u'\n'));
        return;
    }
    QMessageBox box(QMessageBox::Critical, PersonFile::errorTitle(), message, QMessageBox::Ok);
    box.setInformativeText(detail);
    openErrorBox = &box;
    openErrorLines = {errorLine(message, detail)};
    box.exec();
    openErrorLines.clear();
}

// A name typed without a suffix gets the one of the format being written.
QString withSuffix(const QString &name, const QString &suffix)
{
    return QFileInfo(name).suffix().isEmpty() ? name + u'.' + suffix : name;
}

} // namespace

void CZONum::OnSaveFile(bool closeProg)
{
    if (closeProg && m_keepAutomaticFile && personHistory.isEmpty())
        return;
    QString target = automaticFilePath();
    if (!closeProg) {
        target = askFileName(true, u"Save"_s, PersonFile::dialogFilter());
        if (target.isEmpty())
            return;
        // The open dialog lists ".num" files only.
        target = withSuffix(target, u"num"_s);
    }
    QString reason;
    const QDate forecast = m_today.forecastDate->date();
    const QString message = closeProg ? PersonFile::writeAutomatic(target, personHistory, forecast, &reason)
                                      : PersonFile::writeSaved(target, typedRecord(), forecast, &reason);
    showFileError(message, reason);
}

void CZONum::OnOpenFile(bool openProg)
{
    QString source = automaticFilePath();
    if (!openProg)
        source = askFileName(false, u"Open file"_s, PersonFile::dialogFilter());
    openPersonFile(source, openProg);
}

void CZONum::openPersonFile(const QString &path, bool openProg)
{
    // A file handed over while the start screen still shows would be replaced by the
    // restored recent person: it is opened right after that.
    if (!openProg && startScreen) {
        m_pendingFile = path;
        return;
    }
    const PersonFile::Contents contents = PersonFile::read(path, openProg ? PersonFile::Kind::Automatic
                                                                          : PersonFile::Kind::Saved);
    if (openProg) {
        // A damaged file (or one of a later version) may still be rescued by hand.
        m_keepAutomaticFile = (contents.status == PersonFile::Contents::CantOpen
                               || contents.status == PersonFile::Contents::WrongFormat)
                              && QFileInfo::exists(path);
    }
    if (contents.status == PersonFile::Contents::NotChosen)
        return;
    // The reason names the file; without one, the name does.
    const QString detail = contents.reason.isEmpty() ? QDir::toNativeSeparators(path) : contents.reason;
    if (contents.status == PersonFile::Contents::CantOpen) {
        if (!openProg)
            showFileError(contents.message(), detail);
        return;
    }
    if (openProg)
        OnResData();
    else
        OnResDataI();
    if (contents.status == PersonFile::Contents::WrongFormat) {
        if (!openProg)
            showFileError(contents.message(), detail);
        return;
    }

    const PersonRecord &first = contents.records.first();
    if (contents.status == PersonFile::Contents::OldRecord) {
        putIntoInputs(first, true, false);
        m_today.forecastDate->setDate(QDate::currentDate());
        return;
    }
    m_today.forecastDate->setDate(QDate::currentDate());
    if (openProg) {
        OnClearRecent();
        personHistory = contents.records;
        refreshRecentButtons();
        applyFirstRecent = true;
        OnRecentClicked();
        applyFirstRecent = false;
        return;
    }
    // The saved pet comes back too: the file holds it, and the pet page is filled by hand.
    putIntoInputs(first, true, true);
    OnPreCalcNum();
    OnPreCalcNumP();
}

QString CZONum::askFileName(bool save, const QString &caption, const QString &filter)
{
    const FileRequest request{save, caption, documentsFolder(), filter};
    if (fileNameProvider)
        return fileNameProvider(request);
    return save ? QFileDialog::getSaveFileName(this, caption, request.folder, filter)
                : QFileDialog::getOpenFileName(this, caption, request.folder, filter);
}

void CZONum::openUrl(const QUrl &url)
{
    // Without a browser or mail program there is nothing the user could do about it.
    if (urlOpener)
        urlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

QString CZONum::reportOfPage(int page) const
{
    switch (page) {
    case Numer: return m_person.engine->reportHtml;
    case Forecast: return m_report.forecast->monthPageHtml();
    case PMatr: return calculatorSet->personMatrix.reportHtml;
    case Comp: return calculatorSet->compEngine.reportHtml;
    case Cel: return calculatorSet->celebEngine.reportHtml;
    case Pet: return calculatorSet->petEngine.reportHtml;
    case Analize: return calculatorSet->analyzerEngine.reportHtml;
    default: return {};
    }
}

AllReports CZONum::allReports() const
{
    AllReports reports = calculatorSet->printedReports();
    reports.month = m_report.forecast->monthPageHtml();
    return reports;
}

CReportPrinter::Result CZONum::printPreview(QPrinter *printer)
{
    if (currentPage != Chart)
        return CReportPrinter().printReport(reportOfPage(currentPage), printer);
    CReportPrinter::Result result;
    QPainter painter;
    if (!painter.begin(printer)) {
        result.message = u"cannot open the printer"_s;
        return result;
    }
    CReportPrinter::paintChartPage(painter, chartEngine->chartImage);
    painter.end();
    result.status = CReportPrinter::Result::Written;
    return result;
}

CReportPrinter::Result CZONum::printPreviewAll(QPrinter *printer)
{
    return CReportPrinter().printAll(allReports(), chartEngine->chartImage, printer);
}

void CZONum::printWithDialog(CReportPrinter::Result (CZONum::*print)(QPrinter *))
{
    if (printBusy) {
        showFileError(u"Current report generation in progress!"_s);
        return;
    }
    printBusy = true;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(PrintDocument::documentName());
    CReportPrinter::Result result;
    result.status = CReportPrinter::Result::NothingToPrint;
    if (dialog.exec() == QDialog::Accepted) {
        printer.setDocName(PrintDocument::documentName());
        result = (this->*print)(&printer);
    }
    printBusy = false;
    if (!result.ok())
        showFileError(u"Can't print the report!"_s, result.message);
}

void CZONum::OnPrintPreview()
{
    printWithDialog(&CZONum::printPreview);
}

void CZONum::OnPrintPreviewAll()
{
    printWithDialog(&CZONum::printPreviewAll);
}

void CZONum::exportPdf(const PdfWriter &write)
{
    if (printBusy) {
        showFileError(u"Report generation in progress!"_s);
        return;
    }
    QString name = askFileName(true, u"Export to PDF"_s, u"PDF Files (*.pdf)"_s);
    if (name.isEmpty())
        return;
    name = withSuffix(name, u"pdf"_s);
    printBusy = true;
    const CReportPrinter::Result result = write(CReportPrinter(), name);
    printBusy = false;
    // Not silent: the user asked for this file and would otherwise look for it in vain.
    if (!result.ok())
        showFileError(PersonFile::cantCreateMessage(), result.message);
}

void CZONum::OnExportPDF()
{
    // The page is taken when the export starts; the user may change it meanwhile.
    const int page = currentPage;
    const QString report = reportOfPage(page);
    const QImage chart = chartEngine->chartImage;
    exportPdf([page, report, chart](const CReportPrinter &printer, const QString &name) {
        return page == Chart ? printer.exportChart(chart, name) : printer.exportReport(report, name);
    });
}

void CZONum::OnExportPDFAll()
{
    const AllReports reports = allReports();
    const QImage chart = chartEngine->chartImage;
    exportPdf([reports, chart](const CReportPrinter &printer, const QString &name) {
        return printer.exportAll(reports, chart, name);
    });
}

void CZONum::OnExportCalendar()
{
    CForecastPage &page = *m_report.forecast;
    if (!page.hasPerson())
        return;
    QString name = askFileName(true, u"Export to calendar"_s, u"iCalendar Files (*.ics)"_s);
    if (name.isEmpty())
        return;
    name = withSuffix(name, u"ics"_s);
    QString error;
    // Not silent: the user asked for this file and would otherwise look for it in vain.
    if (!ICalendar::writePersonalDays(name, page.exportRequest(QDateTime::currentDateTimeUtc()), &error))
        showFileError(PersonFile::cantCreateMessage(), error);
}

void CZONum::OnExportRTF()
{
    const bool chart = currentPage == Chart;
    const QString name = askFileName(true, chart ? u"Save to PNG"_s : u"Save to HTML"_s,
                                     chart ? u"PNG Files (*.png)"_s : u"HTML Files (*.html)"_s);
    if (name.isEmpty())
        return;
    QString error;
    if (chart)
        writeImageFile(withSuffix(name, u"png"_s), chartEngine->chartImage, &error);
    else
        writePreparedHtmlFile(withSuffix(name, u"html"_s), reportOfPage(currentPage), imagesDir, &error);
    if (!error.isEmpty())
        showFileError(PersonFile::cantCreateMessage(), error);
}

void CZONum::OnAbout()
{
    CAboutDlg dialog(logoPicture, this, dialogStyle);
    dialog.placeOver(this);
    if (dialog.exec() == QDialog::Accepted)
        openUrl(links.homePage());
}

void CZONum::OnHelp()
{
    openUrl(links.helpPage());
}

void CZONum::OnSupport()
{
    openUrl(links.supportMail());
}

void CZONum::checkForUpdates()
{
    updateChecker->checkForUpdates(links.updateService());
    lastUpdateCheck = QDateTime::currentDateTime();
    // Kept at once: a copy that never closes normally would otherwise ask again at every
    // start. A first start writes nothing yet, so that the agreement is asked again
    // until the window has once been closed.
    if (QFileInfo::exists(QDir(dataFolder()).filePath(configFileName())))
        saveConfig();
}

void CZONum::OnNewerVersion()
{
    if (QMessageBox::question(nullptr, updateQuestionTitle(), updateQuestionText(), QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        openUrl(links.productPage());
}
