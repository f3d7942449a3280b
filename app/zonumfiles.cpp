// The window's document side: person files, and the slots of printing, export, the
// about dialog, help, support and the update check.

#include "zonum.h"

#include "documents/personfile.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkReply>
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

void showFileError(const QString &message)
{
    if (!message.isEmpty())
        QMessageBox::critical(nullptr, PersonFile::errorTitle(), message);
}


} // namespace

void CZONum::OnSaveFile(bool closeProg)
{
    if (closeProg && m_keepAutomaticFile && personHistory.isEmpty())
        return;
    QString target = automaticFilePath();
    if (!closeProg) {
        target = QFileDialog::getSaveFileName(this, u"Save"_s, documentsFolder(), PersonFile::dialogFilter());
        if (target.isEmpty())
            return;
        // The open dialog lists ".num" files only.
        if (QFileInfo(target).suffix().isEmpty())
            target += u".num"_s;
    }
    showFileError(closeProg ? PersonFile::writeAutomatic(target, personHistory, forecastDate->date())
                            : PersonFile::writeSaved(target, typedRecord(), forecastDate->date()));
}

void CZONum::OnOpenFile(bool openProg)
{
    QString source = automaticFilePath();
    if (!openProg)
        source = QFileDialog::getOpenFileName(this, u"Open file"_s, documentsFolder(), PersonFile::dialogFilter());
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
    const PersonFile::Contents contents =
        PersonFile::read(path, openProg ? PersonFile::Kind::Automatic : PersonFile::Kind::Saved);
    if (openProg) {
        // A damaged file (or one of a later version) may still be rescued by hand.
        m_keepAutomaticFile = (contents.status == PersonFile::Contents::CantOpen
                               || contents.status == PersonFile::Contents::WrongFormat)
                              && QFileInfo::exists(path);
    }
    if (contents.status == PersonFile::Contents::NotChosen)
        return;
    if (contents.status == PersonFile::Contents::CantOpen) {
        if (!openProg)
            showFileError(contents.message());
        return;
    }
    if (openProg)
        OnResData();
    else
        OnResDataI();
    if (contents.status == PersonFile::Contents::WrongFormat) {
        if (!openProg)
            showFileError(contents.message());
        return;
    }

    const PersonRecord &first = contents.records.first();
    if (contents.status == PersonFile::Contents::OldRecord) {
        putIntoInputs(first, true, false);
        forecastDate->setDate(QDate::currentDate());
        return;
    }
    forecastDate->setDate(QDate::currentDate());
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

// Printing and export, the about dialog, help, support and the update check are built
// on the document library and connected here in a later step.

void CZONum::OnExportRTF()
{
}

void CZONum::OnPrintPreview()
{
}

void CZONum::OnPrintPreviewAll()
{
}

void CZONum::OnExportPDF()
{
}

void CZONum::OnExportPDFAll()
{
}

void CZONum::OnAbout()
{
}

void CZONum::OnHelp()
{
}

void CZONum::OnSupport()
{
}

void CZONum::replyFinished(QNetworkReply *)
{
}
