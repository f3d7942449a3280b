// The window's document side as a user meets it: person files saved and opened through
// the input panel's buttons, printing and export from the menu, the About dialog, help,
// support and the update check. File dialogs are answered by the window's file-name
// provider; message boxes and the print dialog are answered as they come up.

#include "app/core/configfile.h"
#include "app/forecastpage.h"
#include "app/zonum.h"
#include "badfiles.h"
#include "chart/chartnumerology.h"
#include "documents/aboutdlg.h"
#include "documents/personfile.h"
#include "documents/updatecheck.h"
#include "engine/calcoptions.h"
#include "localservice.h"
#include "panels/infonamewidget.h"
#include "pdftools.h"
#include "smalldisk.h"
#include "special/compnumerology.h"
#include "specialfiles.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace fixture;
using namespace pdftools;

namespace {

// The first heading of each report, in print order.
const QString numerologyMark = u"Numerology Chart for"_s;
// The marks are compared as whole first lines of PDF pages in exportAllInOneDocument, so they hold
// only the fixed words of a heading: the person's name has to stand on a line of its own below
// them.
const QString matrixMark = u"Numerology Psychomatrix Chart for"_s;
const QString compatibilityMark = u"Numerology Compatibility Report"_s;
const QString celebritiesMark = u"Celebrities Report for"_s;
const QString petMark = u"Pet Numerology Chart"_s;
// Differs from numerologyMark only in the small "c" of "chart". Searching a document for it finds
// the analyzer's page rather than the numerology page only because the search minds the case, so a
// heading changed in either report must keep the two apart.
const QString analyzerMark = u"Numerology chart for"_s;

// Answers every file dialog with the next of \a answers (empty: cancelled) and keeps
// what each dialog asked.
struct FileDialogs
{
    // Used up from the front, one per dialog. A test that opens several dialogs lists its answers
    // in the order the window will ask, and once the list is empty the next dialog counts as
    // cancelled.
    QStringList answers;
    // Grows for cancelled dialogs too, so its size is the number of dialogs the window asked for,
    // and an empty list proves that none was.
    QList<CZONum::FileRequest> asked;

    void install(CZONum &window)
    {
        // The provider keeps a pointer to this object, not a copy of it: the object must stay
        // where it is and outlive the last file dialog of the window. One object may serve two
        // windows in turn, as in saveAndOpenThroughTheButtons, and then asked runs on across both.
        window.fileNameProvider = [this](const CZONum::FileRequest &request) {
            asked << request;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
};

// A person with everything the window can calculate: partner, pet and analyzer text.
void calculateEverything(CZONum &window, bool partner = true)
{
    // Person, partner and pet are filled in before the one OnCalcNum that works them out together;
    // the analyzer has its own fields and its own OnCalcAnNum. Both calls are needed before an
    // "all" export can hold the analyzer's report next to the others.
    WindowProbe ui(window);
    ui.person.fullName->setText(u"Anna Maria Lee"_s);
    // printOnPreparedPrinter looks for "11+11+1=23=5", which comes from this date: day 29 gives
    // 2+9=11, month 11 stays 11, year 1990 gives 19, then 10, then 1, and 11+11+1=23 gives 5.
    // Another date here needs another text there.
    ui.person.birthDate->setDate(QDate(1990, 11, 29));
    // Without a partner the two fields keep what a new window shows, and the compatibility report
    // is then expected to be absent from the PDF of all reports.
    if (partner) {
        ui.partner.fullName->setText(u"Robert Stone"_s);
        ui.partner.birthDate->setDate(QDate(1987, 3, 25));
    }
    ui.pet.text->setText(u"Rex"_s);
    ui.pet.date->setDate(QDate(2018, 5, 2));
    window.OnCalcNum();
    ui.analyzer.text->setText(u"Orlith Numbers"_s);
    ui.analyzer.date->setDate(QDate(2020, 2, 2));
    window.OnCalcAnNum();
}

// A file that cannot be opened and an empty file both give an empty array. Comparing the result
// with known content therefore fails for a missing file as well, without a check of its own.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks in here leave only this helper when they fail: the failure is recorded, but the
// calling test goes on with its next line.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lies in Qt's test location only because initTestCase has switched the test mode on. Several
// tests remove this folder with all it holds, so it must not be asked for before that switch, or
// the user's own data folder would be meant.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// What the user chooses to write: "save" (the input panel's Save), "pdf", "pdfAll", or
// "report" (Save Report: HTML, or the chart as a picture).
void exportFrom(CZONum &window, const QString &action)
{
    // Goes through the Save button for person files and calls the window's slots for the rest. A
    // name that is none of the first three falls through to OnExportRTF, which despite its name
    // writes HTML, or a picture when the chart page is shown.
    if (action == u"save")
        QTest::mouseClick(WindowProbe(window).input.saveButton, Qt::LeftButton);
    else if (action == u"pdf")
        window.OnExportPDF();
    else if (action == u"pdfAll")
        window.OnExportPDFAll();
    else
        window.OnExportRTF();
}

// The process's resident memory (VmRSS) in KiB.
qint64 residentKiB()
{
    // Linux only, since it reads the proc file system. -1 stands for no figure found.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmRSS:    51234 kB": dropping the six characters of the label and
        // trimming leaves "51234 kB", and the part before the blank is the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// An empty data folder with a configuration whose update check is not due, so that the
// start does not ask the network.
void freshDataFolder()
{
    // The folder is gone when saveConfig is called, so the check below also relies on saveConfig
    // making it again. A check time of now is zero days old, and updateCheckAtStart shows that a
    // check falls due only after more than seven days.
    QDir(dataFolder()).removeRecursively();
    ConfigRecord config;
    config.options = CalcOptions::defaults();
    config.lastUpdateCheck = QDateTime::currentDateTime();
    QVERIFY(saveConfig(dataFolder(), config));
}

} // namespace

// The tests build a window of their own but share one temporary folder, the data folder and the
// global calculation options. Files left in the temporary folder are still there for the next row
// or test, which is why outputs with a reused name are removed first. Tests of the start, the end
// and the data folder use a bare CZONum with show() and OnFinishedSU(); the others use the
// fixture's Window.
class TestWindowDocuments : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // "blocker", a file where a folder is wanted, and "full.*", links to the full device.
    void makeBlockers()
    {
        // With a regular file at this name, creating anything below "blocker/" fails because the
        // system cannot treat it as a folder. This works for root too, where a folder without
        // write permission would not stop the write.
        writeAll(path(u"blocker"_s), "keep");
        for (const QString &name : {u"full.num"_s, u"full.pdf"_s, u"full.html"_s}) {
            // The helper runs once per data row while the folder lasts for the whole class, so
            // from the second call on the links are already there, and linking again over an
            // existing name would fail.
            if (!QFileInfo(path(name)).isSymLink())
                QVERIFY(QFile::link(u"/dev/full"_s, path(name)));
        }
    }
    // Run after a failed write. It catches a writer that gets round the error by putting something
    // else in place of the blocker, which the error message alone would not show.
    void blockersIntact()
    {
        QCOMPARE(readAll(path(u"blocker"_s)), QByteArray("keep"));
        // A writer that finishes a temporary file and renames it over the target would leave a
        // plain file where the link was, so the link itself is looked at and not what it leads to.
        for (const QString &name : {u"full.num"_s, u"full.pdf"_s, u"full.html"_s})
            QCOMPARE(QFileInfo(path(name)).symLinkTarget(), u"/dev/full"_s);
        struct stat st;
        // stat looks at the device itself. If a write had followed the link and replaced its
        // target, which root may do, /dev/full would now be a regular file, and the rest of the
        // system would suffer from it too.
        QCOMPARE(::stat("/dev/full", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
    }

private slots:
    void initTestCase()
    {
        // Must come before the first use of a standard path: dataFolder() and the documents folder
        // are worked out anew on each call and change with this switch.
        QStandardPaths::setTestModeEnabled(true);
        // Fixes the month names and number formats that are looked for in the reports, whatever
        // language the machine is set to.
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
    }
    // Qt Test runs this before each test and each data row. The options are global and are
    // assigned through the returned reference, so options that an earlier window took from a
    // configuration file do not change the numbers of the next test.
    void init() { calcOptions() = CalcOptions::defaults(); }

    // --- person files ------------------------------------------------------------------

    void saveAndOpenThroughTheButtons()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Declared outside the inner block because both windows use it. The first window is
        // destroyed at the end of that block, so what the second one shows can only have come from
        // the file.
        FileDialogs dialogs;
        {
            Window window;
            dialogs.install(window.w);
            // The comma would split the name into two fields of the file, and the blanks at the
            // end are of no use. The name is written and read back as "Sam Stone", which keeps the
            // record at 15 fields.
            window.person.fullName->setText(u"Sam, Stone  "_s);
            window.person.shortName->setText(u"Sam"_s);
            window.person.birthDate->setDate(QDate(1980, 1, 5));
            window.input.sex->setCurrentIndex(1);
            window.partner.fullName->setText(u"Eve Stone"_s);
            window.partner.shortName->setText(u"Eve"_s);
            window.partner.birthDate->setDate(QDate(1982, 7, 14));
            window.input.chaldean->setChecked(true);
            // The first argument picks the name, 0 for the full and 1 for the short one; the
            // second is the position of the letter from 0, so (0, 1) is the "a" of "Sam". The
            // changed letter then carries mark 2, in the full marks here and in the partner's
            // short marks after the next call.
            window->OnNameVWChanged(0, 1);  // the A of Sam counted as a consonant
            window->OnNamePVWChanged(1, 0); // the E of the partner's short name as a consonant
            const LetterMarks full = window.person.fullMarks;
            const LetterMarks partnerShort = window.partner.shortMarks;
            QCOMPARE(full.value(1), 2);
            QCOMPARE(partnerShort.value(0), 2);

            dialogs.answers = {path(u"sam"_s)};
            QTest::mouseClick(window.input.saveButton, Qt::LeftButton);
            // Counting the dialogs before looking at the first one keeps a missing dialog from
            // turning into an index out of range.
            QCOMPARE(dialogs.asked.size(), 1);
            QVERIFY(dialogs.asked[0].save);
            QCOMPARE(dialogs.asked[0].caption, u"Save"_s);
            QCOMPARE(dialogs.asked[0].filter, u"Files (*.num)"_s);
            QCOMPARE(dialogs.asked[0].folder, documents);
            // A name without a suffix gets ".num", the only files Open lists.
            const QList<QByteArray> fields = readAll(path(u"sam.num"_s)).split(',');
            QCOMPARE(fields.size(), 15);
            QCOMPARE(fields[1], QByteArray("Sam Stone"));
            // The sex box stands at 1, and this file holds that index as it is. The automatic file
            // holds the opposite in the same field: automaticFileRoundTrip expects 0 there for a
            // person with index 1. The two kinds of file must not be read with the same rule for
            // this field.
            QCOMPARE(fields[3], QByteArray("1"));
            QCOMPARE(fields[14], QByteArray("1"));
        }

        Window window;
        dialogs.install(window.w);
        // A date that cannot be today's, so that the check further down proves that opening a
        // person sets the forecast date to the current day instead of leaving the one shown.
        window.today.forecastDate->setDate(QDate(2001, 1, 1));
        dialogs.answers = {path(u"sam.num"_s)};
        QTest::mouseClick(window.input.openButton, Qt::LeftButton);
        QVERIFY(!dialogs.asked.last().save);
        QCOMPARE(dialogs.asked.last().caption, u"Open file"_s);
        QCOMPARE(window.person.fullName->text(), u"Sam Stone"_s);
        QCOMPARE(window.person.shortName->text(), u"Sam"_s);
        QCOMPARE(window.person.birthDate->date(), QDate(1980, 1, 5));
        QCOMPARE(window.input.sex->currentIndex(), 1);
        QCOMPARE(window.partner.fullName->text(), u"Eve Stone"_s);
        QCOMPARE(window.partner.shortName->text(), u"Eve"_s);
        QCOMPARE(window.partner.birthDate->date(), QDate(1982, 7, 14));
        QVERIFY(window.input.chaldean->isChecked());
        // Marks belong to letter positions of the name as it was saved. "Sam, Stone" lost its
        // comma only behind the marked letter, so position 1 is still the "a".
        QCOMPARE(window.person.fullMarks.value(1), 2);
        QCOMPARE(window.partner.shortMarks.value(0), 2);
        QCOMPARE(window.today.forecastDate->date(), QDate::currentDate());
        QCOMPARE(window.input.nameButton->text(), u"APPLY"_s);
        // The input panel's own figures were worked out with the file's marks.
        QCOMPARE(window.person.names->rowLabels.value(1), u"Sam Stone"_s);
        QVERIFY(!window.person.features->rowValues.join(QString()).isEmpty());
        QVERIFY(window.personEngine->chaldean);

        // Cancelling either dialog changes nothing.
        dialogs.answers.clear();
        // The answers are empty now, so both dialogs return an empty name. Open must then keep the
        // person shown, and Save must not take the empty name for a file.
        QTest::mouseClick(window.input.openButton, Qt::LeftButton);
        QTest::mouseClick(window.input.saveButton, Qt::LeftButton);
        QCOMPARE(window.person.fullName->text(), u"Sam Stone"_s);
    }

    void automaticFileRoundTrip()
    {
        freshDataFolder();
        {
            // This window lives only inside the block. Its end writes zonum6.num, so the file can
            // be read right after the closing brace and not earlier.
            CZONum window;
            WindowProbe ui(window);
            window.show();
            // Stands in for the end of the start-up, which also brings back the recent persons. It
            // has to run before the fields are filled, or the start would still have its say over
            // what the test typed.
            window.OnFinishedSU();
            ui.person.fullName->setText(u"Eve Stone"_s);
            ui.person.birthDate->setDate(QDate(1982, 7, 14));
            // A calculation is what puts a person into the history. Eve is calculated first and
            // Sam second, and the newest comes first, so the file's first line is Sam and the
            // second Eve.
            window.OnCalcNum();
            ui.person.fullName->setText(u"Sam Stone"_s);
            ui.input.sex->setCurrentIndex(1);
            ui.person.birthDate->setDate(QDate(1980, 1, 5));
            ui.partner.fullName->setText(u"Ann Lee"_s);
            ui.partner.birthDate->setDate(QDate(1983, 2, 3));
            ui.input.chaldean->setChecked(true);
            window.OnNamePVWChanged(0, 0); // the A of Ann as a consonant
            window.OnCalcNum();
        }
        const QList<QByteArray> lines = readAll(QDir(dataFolder()).filePath(u"zonum6.num"_s)).split('\n');
        // Two parts mean two records with one line break between them and none after the last; a
        // closing line break would give a third, empty part.
        QCOMPARE(lines.size(), 2);
        // Field 3 of the automatic file is the female flag.
        QCOMPARE(lines[0].split(',').value(3), QByteArray("0"));
        QCOMPARE(lines[1].split(',').value(3), QByteArray("1"));

        CZONum window;
        WindowProbe ui(window);
        window.show();
        window.OnFinishedSU();
        QCOMPARE(ui.personHistory.size(), 2);
        QCOMPARE(ui.person.fullName->text(), u"Sam Stone"_s);
        QCOMPARE(ui.input.sex->currentIndex(), 1);
        QCOMPARE(ui.partner.fullName->text(), u"Ann Lee"_s);
        QCOMPARE(ui.partner.birthDate->date(), QDate(1983, 2, 3));
        QVERIFY(ui.input.chaldean->isChecked());
        QCOMPARE(ui.partner.fullMarks.value(0), 2);
        // The report is there though no calculation was asked for in this window: the start has
        // worked out the restored couple itself.
        QVERIFY(ui.compEngine->reportHtml.size() > 1000);
        // The second button brings the other person back, female, no partner.
        QTest::mouseClick(ui.input.recentButtons[1], Qt::LeftButton);
        // Button 1 stands for the second entry of the history. Coming from Sam, who has a partner
        // and the Chaldean table, to Eve, who has neither, shows that the fields of the person
        // before are cleared and not just written over where the record has a value.
        QCOMPARE(ui.person.fullName->text(), u"Eve Stone"_s);
        QCOMPARE(ui.input.sex->currentIndex(), 0);
        QCOMPARE(ui.partner.fullName->text(), QString());
        QVERIFY(!ui.input.chaldean->isChecked());
        // The window is destroyed after the last line of the test, and its end writes the user's
        // files. Switching them off first keeps the folder removed below from being filled again.
        window.useUserFiles = false;
        QDir(dataFolder()).removeRecursively();
    }

    void badFilesThroughOpen_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // The name expected in the field afterwards. For a refused file it is empty, although a
        // person was shown before.
        QTest::addColumn<QString>("loaded");
        for (const BadFile &file : badPersonFiles())
            QTest::newRow(file.name) << file.bytes << u"Wrong file format!"_s << QString();
        // The middle record has 14 fields, one too few. It comes after a good record and so must
        // neither raise the message nor keep Sam from being loaded.
        QTest::newRow("15, 14 and 15 fields: the first record is read")
            << QByteArray("05.01.1980,Sam Stone,,1,01.01.2000,,,01.01.2000,,01.01.2000,,,,,0\n"
                          "a,b,c,d,e,f,g,h,i,j,k,l,m,n\n"
                          "05.01.1981,Eve Stone,,0,01.01.2000,,,01.01.2000,,01.01.2000,,,,,0")
            << QString() << u"Sam Stone"_s;
    }
    void badFilesThroughOpen()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, loaded);
        const QString file = path(u"bad.num"_s);
        writeAll(file, content);
        Window window;
        window.person.fullName->setText(u"Anna Lee"_s);
        window.person.birthDate->setDate(QDate(1990, 11, 29));
        window->OnCalcNum();
        // Taken after the calculation, so it holds Anna. It must be the same afterwards for good
        // and bad files alike: opening a file does not by itself change the recent persons.
        const QList<PersonRecord> history = window.personHistory;
        FileDialogs dialogs;
        dialogs.answers = {file};
        dialogs.install(window.w);
        MessageSeen seen;
        // A message box holds OnOpenFile until it is closed, so the answer has to be arranged
        // before the call. For the good file nothing is arranged, since no box is expected.
        if (!message.isEmpty())
            answerNextMessage(this, seen);
        window->OnOpenFile();
        if (!message.isEmpty()) {
            QCOMPARE(seen.title, u"Error"_s);
            QCOMPARE(seen.text, message);
        }
        QCOMPARE(window.person.fullName->text(), loaded);
        QCOMPARE(window.personHistory, history);
        QCOMPARE(readAll(file), content);
    }

    void failedSaveSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        // The two rows fail at different points: /dev/full can be opened but refuses the data,
        // while a name below a regular file cannot even be created.
        QTest::newRow("full device") << u"full.num"_s;
        QTest::newRow("folder that is a file") << u"blocker/person.num"_s;
    }
    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        QFETCH(QString, target);
        makeBlockers();
        Window window;
        window.person.fullName->setText(u"Anna Lee"_s);
        FileDialogs dialogs;
        dialogs.answers = {path(target)};
        dialogs.install(window.w);
        MessageSeen seen;
        // Arranged before OnSaveFile, which does not return until its error message has been
        // closed.
        answerNextMessage(this, seen);
        window->OnSaveFile();
        QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(seen.text, u"Can't create file!"_s);
        blockersIntact();
    }

    // --- export and printing -----------------------------------------------------------

    void exportOnePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("marker");
        QTest::newRow("numerology") << int(CZONum::Numer) << numerologyMark;
        QTest::newRow("forecast prints its month") << int(CZONum::Forecast) << u"Personal month"_s;
        QTest::newRow("psycho matrix") << int(CZONum::PMatr) << matrixMark;
        QTest::newRow("compatibility") << int(CZONum::Comp) << compatibilityMark;
        QTest::newRow("celebrities") << int(CZONum::Cel) << celebritiesMark;
        QTest::newRow("pet") << int(CZONum::Pet) << petMark;
        QTest::newRow("analyzer") << int(CZONum::Analize) << analyzerMark;
        // The chart is a picture without text, so the empty marker sends the row to the check of
        // the embedded image instead.
        QTest::newRow("chart") << int(CZONum::Chart) << QString();
    }
    void exportOnePage()
    {
        QFETCH(int, page);
        QFETCH(QString, marker);
        Window window;
        calculateEverything(window.w);
        // The page shown decides which report the PDF action exports. Everything is calculated
        // beforehand, so a wrong page would give a valid PDF with the wrong heading, which the
        // marker check catches.
        window->switchPage(page);
        FileDialogs dialogs;
        dialogs.answers = {path(u"page"_s)};
        dialogs.install(window.w);
        const QString out = path(u"page.pdf"_s);
        // All rows write the same name. Without this a PDF left by the row before would satisfy
        // the check that the file exists.
        QFile::remove(out);
        window.tools.pdfAction->trigger();
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].caption, u"Export to PDF"_s);
        QCOMPARE(dialogs.asked[0].filter, u"PDF Files (*.pdf)"_s);
        QVERIFY(!window.printBusy);
        QVERIFY2(QFile::exists(out), "a name without suffix gets \".pdf\"");
        QVERIFY2(info(out).contains(u"Title:           Orlith Numerology Report"_s), qPrintable(info(out)));
        if (marker.isEmpty()) {
            QCOMPARE(pageCount(out), 1);
            // The embedded image is looked up by its size in pixels: the chart must go into the
            // PDF in full resolution and be scaled only for display.
            const QSize chart = window.chartEngine->chartImage.size();
            QVERIFY2(hasImage(images(out), chart), qPrintable(images(out)));
        } else {
            QCOMPARE(pageOf(out, marker), 1);
            QVERIFY(pageCount(out) >= 1);
        }
    }

    void exportAllInOneDocument_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("every report") << true << QStringList{numerologyMark,  matrixMark, compatibilityMark,
                                                             celebritiesMark, petMark,    analyzerMark};
        QTest::newRow("no partner: no compatibility")
            << false << QStringList{numerologyMark, matrixMark, celebritiesMark, petMark, analyzerMark};
    }
    void exportAllInOneDocument()
    {
        QFETCH(bool, partner);
        QFETCH(QStringList, sections);
        Window window;
        calculateEverything(window.w, partner);
        FileDialogs dialogs;
        const QString out = path(u"all.pdf"_s);
        dialogs.answers = {out};
        dialogs.install(window.w);
        window.tools.pdfAllAction->trigger();
        QCOMPARE(dialogs.asked.value(0).caption, u"Export to PDF"_s);

        const int pages = pageCount(out);
        // Equality would mean that there is no room for the chart and the month, which follow the
        // reports. With all six reports the document must have more than six pages.
        QVERIFY2(pages > sections.size(), qPrintable(QString::number(pages)));
        // Each report begins at the top of a page of its own, in print order.
        int previous = 0;
        // pageOf gives 0 for text that is not found, so comparing with the page before covers
        // three faults at once: a missing report, one in the wrong order, and two that share a
        // page. previous starts at 0, which makes a missing first report fail as well.
        for (const QString &marker : sections) {
            const int page = pageOf(out, marker);
            QVERIFY2(page > previous, qPrintable(marker));
            QCOMPARE(firstLine(pageText(out, page)), marker);
            previous = page;
        }
        if (!partner)
            QCOMPARE(pageOf(out, compatibilityMark), 0);
        // The chart alone on a page, then the month of the forecast date on the last.
        QCOMPARE(pageText(out, pages - 1).trimmed(), QString());
        // The empty text above would also fit a blank page, so the picture is looked for on that
        // very page.
        const QSize chart = window.chartEngine->chartImage.size();
        QVERIFY2(hasImage(images(out, pages - 1), chart), qPrintable(images(out, pages - 1)));
        const QDate forecast = window.today.forecastDate->date();
        const QString month = pageText(out, pages);
        // For a forecast date in December 2026 the line reads "December 2026". The test takes the
        // date from the window and does not fix it, so it holds on whatever day it runs.
        QCOMPARE(firstLine(month),
                 QLocale().standaloneMonthName(forecast.month()) + u' ' + QString::number(forecast.year()));
        QVERIFY2(month.contains(u"Anna Maria Lee"_s) && month.contains(u"Personal month"_s), qPrintable(month));
    }

    void saveReportAsHtmlOrPicture_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("answer");
        // The name expected on disk, which differs from the answer where the user typed no suffix:
        // "report" gives "report.html", while "chart.jpg" stays as it is.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("report as HTML") << int(CZONum::Numer) << u"report"_s << u"report.html"_s << QByteArray("html");
        QTest::newRow("chart as PNG") << int(CZONum::Chart) << u"chart"_s << u"chart.png"_s << QByteArray("png");
        QTest::newRow("chart as JPEG by its suffix")
            << int(CZONum::Chart) << u"chart.jpg"_s << u"chart.jpg"_s << QByteArray("jpeg");
    }
    void saveReportAsHtmlOrPicture()
    {
        QFETCH(int, page);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        Window window;
        calculateEverything(window.w);
        window->switchPage(page);
        FileDialogs dialogs;
        dialogs.answers = {path(answer)};
        dialogs.install(window.w);
        QTest::mouseClick(window.tools.saveReport, Qt::LeftButton);
        QCOMPARE(dialogs.asked.size(), 1);
        const QString out = path(written);
        if (format == "html") {
            QCOMPARE(dialogs.asked[0].caption, u"Save to HTML"_s);
            QCOMPARE(dialogs.asked[0].filter, u"HTML Files (*.html)"_s);
            const QByteArray bytes = readAll(out);
            const QString text = QString::fromUtf8(bytes);
            // Decoding puts a replacement character for bytes that are not UTF-8, and encoding
            // again would then give other bytes than the file holds. Only valid input comes back
            // unchanged.
            QCOMPARE(text.toUtf8(), bytes); // valid UTF-8
            QVERIFY(text.contains(numerologyMark));
            // Self-contained: the pictures travel inside the file.
            QVERIFY(text.contains(u"src=\"data:image/"_s));
            // A source that begins with a slash would be a path on this computer, and the picture
            // would be lost as soon as the file is sent elsewhere.
            QVERIFY(!text.contains(u"src=\"/"_s));
        } else {
            QCOMPARE(dialogs.asked[0].caption, u"Save to PNG"_s);
            // Caption and filter speak of PNG for the JPEG row as well; it is the suffix of the
            // chosen name that picks the format.
            QCOMPARE(dialogs.asked[0].filter, u"PNG Files (*.png)"_s);
            QImageReader reader(out);
            QCOMPARE(reader.format(), format);
            const QImage image = reader.read();
            QCOMPARE(image.size(), window.chartEngine->chartImage.size());
            // PNG keeps the pixels exactly, so they can be compared, with both images brought to
            // one pixel format first because images of different formats do not compare equal.
            // JPEG changes pixels, so for it only format and size are checked.
            if (format == "png")
                QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                         window.chartEngine->chartImage.convertToFormat(QImage::Format_RGB32));
        }
    }

    void failedExportSaysSo_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("target");
        QTest::newRow("PDF on a full device") << int(CZONum::Numer) << u"pdf"_s << u"full.pdf"_s;
        QTest::newRow("all to PDF in a folder that is a file")
            << int(CZONum::Numer) << u"pdfAll"_s << u"blocker/all.pdf"_s;
        QTest::newRow("HTML on a full device") << int(CZONum::Numer) << u"report"_s << u"full.html"_s;
        QTest::newRow("picture in a folder that is a file")
            << int(CZONum::Chart) << u"report"_s << u"blocker/chart.png"_s;
        // Here the folder could be written to, but no picture format belongs to the suffix. The
        // export must fail as the others do and leave no file behind.
        QTest::newRow("picture of an unknown format") << int(CZONum::Chart) << u"report"_s << u"chart.xyz"_s;
    }
    void failedExportSaysSo()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        QFETCH(QString, target);
        makeBlockers();
        Window window;
        calculateEverything(window.w);
        window->switchPage(page);
        FileDialogs dialogs;
        dialogs.answers = {path(target)};
        dialogs.install(window.w);
        MessageSeen seen;
        answerNextMessage(this, seen, QMessageBox::Ok, 30000);
        exportFrom(window.w, action);
        QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(seen.text, u"Can't create file!"_s);
        QVERIFY(!seen.detail.isEmpty());
        // The flag must be cleared on the way out of a failed export too. Left set, it would turn
        // away each later print or PDF of this window with the message that a report is in
        // progress.
        QVERIFY(!window.printBusy);
        blockersIntact();
        QVERIFY(!QFile::exists(path(u"chart.xyz"_s)));
    }

    // "Export to calendar..." on the Forecast page: the range box's months from the shown
    // month into the file named, with ".ics" added; a file that cannot be written says so
    // and leaves what was there; without a person there is nothing to export.
    void exportToCalendar()
    {
        makeBlockers();
        Window window;
        CForecastPage *page = window.report.forecast;
        auto *exportButton = page->findChild<QPushButton *>(u"exportCalendar"_s);
        auto *range = page->findChild<QComboBox *>(u"exportRange"_s);
        QVERIFY(exportButton && range);
        // Looked at before the calculation on purpose: the button comes to life only with a person
        // whose days can be exported.
        QVERIFY(!exportButton->isEnabled());

        calculateEverything(window.w);
        window->switchPage(CZONum::Forecast);
        window->setForecastDate(QDate(2027, 2, 14));
        QVERIFY(exportButton->isEnabled());
        range->setCurrentIndex(range->findText(u"3 months"_s));
        // The range covers whole months, counted from the month shown and not from the day: 14
        // February with "3 months" gives 1 February to 30 April.
        QCOMPARE(page->exportRange(), std::make_pair(QDate(2027, 2, 1), QDate(2027, 4, 30)));
        FileDialogs dialogs;
        dialogs.answers = {path(u"days"_s)};
        dialogs.install(window.w);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(dialogs.asked.value(0).caption, u"Export to calendar"_s);
        QCOMPARE(dialogs.asked.value(0).filter, u"iCalendar Files (*.ics)"_s);
        const QByteArray days = readAll(path(u"days.ics"_s));
        // February, March and April 2027 have 28+31+30=89 days, and the file holds one event more
        // than that, 90.
        QCOMPARE(days.count("BEGIN:VEVENT"), 28 + 31 + 30 + 1);
        // iCalendar lines end in CR and LF, so the line end is part of the search. The first and
        // the last day are both looked for, to show that the range includes its two ends.
        QVERIFY(days.contains("DTSTART;VALUE=DATE:20270201\r\n"));
        QVERIFY(days.contains("DTSTART;VALUE=DATE:20270430\r\n"));
        QVERIFY(days.contains("X-WR-CALNAME:Personal days of Anna Maria Lee\r\n"));

        // The one answer given before is used up, so a new one is needed for the second export.
        dialogs.answers = {path(u"blocker/days.ics"_s)};
        MessageSeen seen;
        answerNextMessage(this, seen);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(seen.text, u"Can't create file!"_s);
        QVERIFY(!seen.detail.isEmpty());
        blockersIntact();
    }

    // Nothing calculated for the page: every export and print says so and writes nothing,
    // and no file dialog is shown first.
    void emptyExportRefused_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("action");
        QTest::newRow("PDF of the numerology page") << int(CZONum::Numer) << u"pdf"_s;
        QTest::newRow("PDF of the empty chart") << int(CZONum::Chart) << u"pdf"_s;
        QTest::newRow("all to PDF") << int(CZONum::Numer) << u"pdfAll"_s;
        QTest::newRow("HTML report") << int(CZONum::Numer) << u"report"_s;
        QTest::newRow("chart picture") << int(CZONum::Chart) << u"report"_s;
        QTest::newRow("print") << int(CZONum::Numer) << u"print"_s;
        QTest::newRow("print all") << int(CZONum::Numer) << u"printAll"_s;
    }
    void emptyExportRefused()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        Window window;
        window->switchPage(page);
        FileDialogs dialogs;
        // The answers are there although no dialog should come: a dialog shown by mistake would
        // get a usable name, and the file written would then be found below.
        dialogs.answers = {path(u"empty.pdf"_s), path(u"empty.html"_s), path(u"empty.png"_s)};
        dialogs.install(window.w);
        MessageSeen seen;
        answerNextMessage(this, seen, QMessageBox::Ok, 30000);
        if (action == u"pdf")
            window.tools.pdfAction->trigger();
        else if (action == u"pdfAll")
            window.tools.pdfAllAction->trigger();
        else if (action == u"print")
            window.tools.printAction->trigger();
        else if (action == u"printAll")
            window.tools.printAllAction->trigger();
        else
            QTest::mouseClick(window.tools.saveReport, Qt::LeftButton);
        // An empty title still proves that a box was shown: as long as none has been answered, the
        // title reads "(none)", which updateCheckAtStart relies on.
        QCOMPARE(seen.title, QString());
        QCOMPARE(seen.text, u"Enter your data before calculation!"_s);
        QVERIFY(dialogs.asked.isEmpty());
        for (const QString &name : {u"empty.pdf"_s, u"empty.html"_s, u"empty.png"_s})
            QVERIFY(!QFile::exists(path(name)));
        QVERIFY(!window.printBusy);
    }

    // On a really full disk (a small tmpfs) every file the window writes keeps its old
    // content byte for byte, and the message gives the system's reason.
    void fullDiskKeepsEveryFile_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("target");
        // Bytes left free on the disk. With 0 the write fails at its start; with 8192 or 16384 the
        // beginning still fits and the write breaks off in the middle, where a writer working
        // straight on the old file would already have destroyed it.
        QTest::addColumn<qint64>("left");
        QTest::newRow("Save") << int(CZONum::Numer) << u"save"_s << u"anna.num"_s << qint64(0);
        QTest::newRow("Save Report as HTML") << int(CZONum::Numer) << u"report"_s << u"report.html"_s << qint64(0);
        QTest::newRow("Save Report as HTML, full after the first pages")
            << int(CZONum::Numer) << u"report"_s << u"report.html"_s << qint64(8192);
        QTest::newRow("chart as PNG") << int(CZONum::Chart) << u"report"_s << u"chart.png"_s << qint64(0);
        QTest::newRow("chart as PNG, full after the first pages")
            << int(CZONum::Chart) << u"report"_s << u"chart.png"_s << qint64(16384);
        QTest::newRow("Save to PDF") << int(CZONum::Numer) << u"pdf"_s << u"report.pdf"_s << qint64(0);
        QTest::newRow("Save All to PDF, full after the first pages")
            << int(CZONum::Numer) << u"pdfAll"_s << u"all.pdf"_s << qint64(16384);
    }
    void fullDiskKeepsEveryFile()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(qint64, left);
        // Needs a file system mounted for the test. Where the machine does not allow that, the row
        // is skipped with the reason and does not count as failed.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        const QByteArray old = "the earlier file, which must survive";
        QVERIFY(disk.put(target, old));
        Window window;
        calculateEverything(window.w);
        window->switchPage(page);
        FileDialogs dialogs;
        dialogs.answers = {disk.filePath(target)};
        dialogs.install(window.w);
        // Comes last in the preparation: the earlier file has to be on the disk first, or there
        // would be nothing to lose.
        QVERIFY(disk.fill(left));

        MessageSeen seen;
        answerNextMessage(this, seen, QMessageBox::Ok, 30000);
        exportFrom(window.w, action);
        QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(seen.text, u"Can't create file!"_s);
        // The path is the one the user chose. The name of a temporary file used while writing must
        // not show up in the message.
        QCOMPARE(seen.detail, u"cannot write %1: No space left on device"_s.arg(disk.filePath(target)));
        QCOMPARE(readAll(disk.filePath(target)), old);
        // The target as the only file listed means that the broken-off write has also cleared away
        // what it had begun.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{target});
    }

    // The recent-persons file and the configuration, written when the window closes,
    // on a data folder that is a full disk: both stay as the last run left them; the
    // recent persons' failure is said, the configuration's is silent.
    void fullDiskAtTheEnd()
    {
        QDir(dataFolder()).removeRecursively();
        // The small disk is mounted over the data folder, so the folder has to exist before. What
        // is written to it from here on lands on that disk.
        QVERIFY(QDir().mkpath(dataFolder()));
        SmallDisk disk(dataFolder());
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        ConfigRecord config;
        config.options = CalcOptions{1, 1, 1, 1, 1};
        config.lastUpdateCheck = QDateTime::currentDateTime();
        QVERIFY(saveConfig(dataFolder(), config));
        PersonRecord sam;
        sam.fullName = u"Sam Stone"_s;
        sam.birthDate = QDate(1980, 1, 5);
        const QString recent = QDir(dataFolder()).filePath(u"zonum6.num"_s);
        // writeAutomatic returns the text of its error, so an empty string is success.
        QCOMPARE(PersonFile::writeAutomatic(recent, {sam}, QDate(2026, 12, 15)), QString());
        // Both copies are taken while the disk still has room and before the window starts, so
        // they show the state that a previous run would have left.
        const QByteArray configBefore = readAll(QDir(dataFolder()).filePath(configFileName()));
        const QByteArray recentBefore = readAll(recent);

        // Held by a pointer so that the test decides when the window ends: the writing happens in
        // its destruction, which must fall between filling the disk and the checks.
        auto window = std::make_unique<CZONum>();
        window->show();
        window->OnFinishedSU();
        WindowProbe ui(*window);
        QCOMPARE(ui.person.fullName->text(), u"Sam Stone"_s);
        ui.person.fullName->setText(u"Anna Maria Lee"_s);
        window->OnCalcNum();
        // Makes sure that the recent persons now differ from the file. Otherwise an unchanged file
        // at the end would prove nothing.
        QCOMPARE(ui.personHistory.first().fullName, u"Anna Maria Lee"_s);
        // Not filled earlier, so that the start reads its two files under normal conditions and
        // only the end meets the full disk.
        QVERIFY(disk.fill());
        MessageSeen seen;
        // Arranged before the window closes: the message comes up from within the window's end,
        // and nothing after that line would run until it is answered.
        answerNextMessage(this, seen, QMessageBox::Ok, 10000);
        window->close();
        // The window's end writes the recent persons, then the configuration.
        window.reset();
        QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(seen.text, u"Can't create file!"_s);
        QCOMPARE(seen.detail, u"cannot write %1: No space left on device"_s.arg(recent));
        QCOMPARE(readAll(recent), recentBefore);
        QCOMPARE(readAll(QDir(dataFolder()).filePath(configFileName())), configBefore);
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), (QStringList{configFileName(), u"zonum6.num"_s}));
    }

    // A pipe or a device where the configuration or the recent persons are kept: the
    // start goes on at once (a pipe once held it on "Loading..." for good), and the end
    // leaves them as they were instead of putting plain files in their place.
    void specialFilesInTheDataFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("configuration is a pipe") << configFileName() << u"pipe"_s;
        QTest::newRow("configuration links to an endless device") << configFileName() << u"zero"_s;
        QTest::newRow("recent persons are a pipe") << u"zonum6.num"_s << u"pipe"_s;
        QTest::newRow("recent persons link to an endless device") << u"zonum6.num"_s << u"zero"_s;
    }
    void specialFilesInTheDataFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        freshDataFolder();
        const QString file = QDir(dataFolder()).filePath(name);
        // The configuration was just written by freshDataFolder, and neither mkfifo nor a link can
        // be made over an existing name.
        QFile::remove(file);
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(u"/dev/zero"_s, file));

        // Should the start wait on the pipe, this lets it go after a while, and says so.
        std::atomic<bool> started = false, released = false;
        std::thread guard([&] {
            // About ten seconds at most: 1000 rounds of 10 ms. The start normally sets started
            // long before, and the thread then ends within one round.
            for (int i = 0; i < 1000 && !started; ++i)
                ::usleep(10000);
            // Only a pipe can hold the start while it is being opened; /dev/zero opens at once and
            // is endless only in reading.
            if (!started && kind == u"pipe") {
                released = true;
                // On Linux, opening a pipe for both reading and writing does not wait for another
                // side, and it gives a reader that is waiting in open its missing writer. released
                // is set before this, so the test fails even though the start could go on.
                const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_NONBLOCK);
                while (!started)
                    ::usleep(10000);
                ::close(fd);
            }
        });
        auto window = std::make_unique<CZONum>();
        window->show();
        window->OnFinishedSU();
        started = true;
        // The thread has to be joined before the first check: a failing check returns from the
        // test, and destroying a thread that is still joinable ends the whole program.
        guard.join();
        QVERIFY2(!released, "the start waited on the pipe");
        QCOMPARE(WindowProbe(*window).person.fullName->text(), QString());
        // The window ends here, inside the test, so that the checks below see what its writing did
        // to the special file.
        window.reset();

        // Something that exists but is neither a regular file nor a link is still the pipe. A
        // plain file put in its place would make isFile true.
        if (kind == u"pipe")
            QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile() && !QFileInfo(file).isSymLink());
        else
            QCOMPARE(QFileInfo(file).symLinkTarget(), u"/dev/zero"_s);
        // The link may be intact while the device behind it was replaced, so the device is checked
        // on its own.
        QVERIFY(specialfiles::isCharDevice("/dev/zero"));
        QDir(dataFolder()).removeRecursively();
    }

    // Bad files handed to the running copy one after another (several selected and
    // opened at once) end up in one message box, not one box stacked on the other.
    void handedOverFailuresShareOneBox()
    {
        Window window;
        QStringList bad;
        for (int i = 1; i <= 3; ++i) {
            bad << path(u"handed-%1.num"_s.arg(i));
            writeAll(bad.last(), "not a person file");
        }
        // Never written, so this one fails in opening and not in its format. It shows that
        // different kinds of failure are gathered in the same box.
        bad << path(u"handed-missing.num"_s);
        // The first file is opened directly further down and its message box waits for an answer;
        // the others arrive 100, 200 and 300 ms later, while that box is up. The file name is
        // copied into the function, since it runs after this loop is over.
        for (int i = 1; i < bad.size(); ++i)
            QTimer::singleShot(100 * i, &window.w, [&window, file = bad.at(i)] { window->openPersonFile(file); });
        // Answered once every file has been handed over; any second box is counted.
        int boxes = 0;
        QString detail;
        QMessageBox *first = nullptr;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // A box is told from the one before by its address, so the same box seen in many polls
            // counts once and a second one raises the count.
            if (box != first) {
                ++boxes;
                first = box;
            }
            // Four failures take four lines with three line breaks between them. Until the third
            // break is there the box is left open, so that the later files meet it and do not open
            // a box of their own.
            if (box->informativeText().count(u'\n') < bad.size() - 1)
                return;
            detail = box->informativeText();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        window->openPersonFile(bad.first());
        // Keeps the event loop running after the box is closed, so that a second box coming late
        // is still noticed by the poll.
        QTest::qWait(300);
        poll.stop();
        QCOMPARE(boxes, 1);
        const QStringList lines = detail.split(u'\n');
        QCOMPARE(lines.size(), bad.size());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(lines.at(i), u"Wrong file format! "_s + bad.at(i));
        QVERIFY2(lines.last().startsWith(u"Can't open file! cannot read "_s + bad.last()), qPrintable(lines.last()));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void cancelledDialogsDoNothing()
    {
        Window window;
        calculateEverything(window.w);
        FileDialogs dialogs;
        dialogs.install(window.w);
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        for (int page : {int(CZONum::Numer), int(CZONum::Chart)}) {
            window->switchPage(page);
            window->OnExportPDF();
            window->OnExportPDFAll();
            window->OnExportRTF();
        }
        // Two pages with three exports each. All six must ask, which shows that the exports got as
        // far as the dialog and stopped there because of the empty name.
        QCOMPARE(dialogs.asked.size(), 6);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
        QVERIFY(!window.printBusy);
    }

    // While a document is laid out the menu is live: a second print or PDF is turned away.
    void secondRequestWhileBusy_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("PDF") << u"pdf"_s << u"Report generation in progress!"_s;
        QTest::newRow("print") << u"print"_s << u"Current report generation in progress!"_s;
        QTest::newRow("print all") << u"printAll"_s << u"Current report generation in progress!"_s;
    }
    void secondRequestWhileBusy()
    {
        QFETCH(QString, second);
        QFETCH(QString, message);
        Window window;
        calculateEverything(window.w);
        FileDialogs dialogs;
        const QString out = path(u"busy.pdf"_s);
        // The second name is for a PDF request that is let through by mistake: it would write
        // second.pdf, which is looked for at the end.
        dialogs.answers = {out, path(u"second.pdf"_s)};
        dialogs.install(window.w);
        MessageSeen seen;
        bool wasBusy = false;
        // The function runs as soon as the export handles events, that is, while its layout is
        // going on. The second request has to come from in there, because OnExportPDFAll returns
        // only when the document is done.
        QTimer::singleShot(0, this, [&] {
            wasBusy = window.printBusy;
            answerNextMessage(this, seen);
            if (second == u"pdf")
                window.tools.pdfAction->trigger();
            else if (second == u"print")
                window.tools.printAction->trigger();
            else
                window.tools.printAllAction->trigger();
        });
        window->OnExportPDFAll();
        // Without this the test could pass for the wrong reason: had the function run outside the
        // export, the flag would have been false and the second request an ordinary one.
        QVERIFY(wasBusy);
        QCOMPARE(seen.title, u"Error"_s);
        QCOMPARE(seen.text, message);
        QVERIFY(!window.printBusy);
        // The refused request must not harm the one under way: the first document is still
        // complete, with more pages than its six reports.
        QVERIFY(pageCount(out) > 6);
        QVERIFY(!QFile::exists(path(u"second.pdf"_s)));
    }

    void printOnPreparedPrinter_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("all");
        // Upper limit for the file in bytes, 2 MiB for one report and 6 MiB for all. It is not
        // looked at for the chart, whose page is a picture by nature. Pages sent as pictures
        // instead of text would go far beyond it.
        QTest::addColumn<qint64>("maxBytes");
        // The paper gets text and drawings: a print job as small as the PDF export.
        QTest::newRow("numerology") << int(CZONum::Numer) << false << qint64(2) * 1024 * 1024;
        QTest::newRow("chart painted on the page") << int(CZONum::Chart) << false << qint64(0);
        QTest::newRow("all") << int(CZONum::Numer) << true << qint64(6) * 1024 * 1024;
    }
    void printOnPreparedPrinter()
    {
        QFETCH(int, page);
        QFETCH(bool, all);
        QFETCH(qint64, maxBytes);
        Window window;
        calculateEverything(window.w);
        window->switchPage(page);
        const QString out = path(u"printed.pdf"_s);
        QFile::remove(out);
        // A printer object that writes a PDF takes the same path as paper but needs no printer on
        // the machine, and the result can be read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        const CReportPrinter::Result r = all ? window->printPreviewAll(&printer) : window->printPreview(&printer);
        QCOMPARE(r.message, QString());
        QCOMPARE(r.status, CReportPrinter::Result::Written);
        const int pages = pageCount(out);
        if (page == CZONum::Chart) {
            QCOMPARE(pages, 1);
            // Painted whole: the chart picture itself, scaled onto the page.
            const QSize chart = window.chartEngine->chartImage.size();
            QVERIFY2(hasImage(images(out), chart), qPrintable(images(out)));
        } else {
            QVERIFY(pages >= (all ? 7 : 1));
            QVERIFY2(QFileInfo(out).size() <= maxBytes, qPrintable(QString::number(QFileInfo(out).size())));
            // Text that can be read and searched: the heading, the person and a number.
            const QString first = pageText(out, 1);
            // The heading shows the names in capitals, with the short name in brackets. None was
            // typed in, so "ANNA LEE" is the full name without its middle part.
            QVERIFY2(first.contains(numerologyMark) && first.contains(u"ANNA MARIA LEE (ANNA LEE)"_s)
                         && first.contains(u"Life path number 11+11+1=23=5"_s),
                     qPrintable(first));
            if (all)
                QVERIFY(pageOf(out, petMark) > pageOf(out, numerologyMark));
            QVERIFY2(info(out).contains(u"Title:           Orlith Numerology Report"_s), qPrintable(info(out)));
        }
    }

    void printDialog()
    {
        Window window;
        calculateEverything(window.w);
        const QString out = path(u"dialog.pdf"_s);
        QFile::remove(out);
        QString title;
        // The print dialog holds the menu action until it is closed, so the steps that answer it
        // are queued before the action is triggered and run inside the dialog's event loop.
        QTimer::singleShot(0, this, [&] {
            // The function may run before the dialog is up, so it waits for it. A failure in here
            // leaves only this function and not the test around it.
            QTRY_VERIFY(qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            title = dialog->windowTitle();
            // The flag is set while the dialog is still open, not only once the layout begins, so
            // a second request is turned away during the choice of the printer too.
            QVERIFY(window.printBusy);
            // Without printers the dialog offers printing to a file.
            auto *file = dialog->findChild<QLineEdit *>(u"filename"_s);
            QVERIFY(file);
            file->setText(out);
            dialog->accept();
        });
        window.tools.printAction->trigger();
        QCOMPARE(title, u"Orlith Numerology Report"_s);
        QVERIFY(!window.printBusy);
        QVERIFY(pageCount(out) >= 1);
        QVERIFY(info(out).contains(u"Orlith Numerology Report"_s));

        // Cancelled: nothing printed, the flag cleared.
        QFile::remove(out);
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
            // Closing the dialog without accepting it is the cancel. The file from the first half
            // was removed, so finding it again would mean that something was printed.
            QApplication::activeModalWidget()->close();
        });
        window.tools.printAllAction->trigger();
        QVERIFY(!QFile::exists(out));
        QVERIFY(!window.printBusy);
    }

    // --- about, help, support, update check --------------------------------------------

    void aboutDialog_data()
    {
        QTest::addColumn<QPoint>("windowPos");
        QTest::addColumn<bool>("visit");
        // Whether the dialog, centred on its window, would begin outside the screen and is
        // expected at the corner instead.
        QTest::addColumn<bool>("clamped");
        QTest::newRow("visit") << QPoint(10, 10) << true << false;
        QTest::newRow("close") << QPoint(10, 10) << false << false;
        QTest::newRow("window off the top-left") << QPoint(-900, -700) << false << true;
    }
    void aboutDialog()
    {
        QFETCH(QPoint, windowPos);
        QFETCH(bool, visit);
        QFETCH(bool, clamped);
        Window window;
        QList<QUrl> opened;
        // Takes the place of the system's browser: the addresses are collected, and true reports
        // each of them as opened.
        window->urlOpener = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        window->move(windowPos);
        QPoint shownAt;
        QString title;
        bool logoShown = false;
        // Queued first because the click on About returns only after the dialog has closed. Place,
        // title and logo are copied out while the dialog still exists and compared afterwards.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<CAboutDlg *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<CAboutDlg *>(QApplication::activeModalWidget());
            shownAt = dialog->pos();
            title = dialog->windowTitle();
            logoShown = !dialog->logo.isNull();
            QTest::mouseClick(visit ? dialog->visitButton : dialog->closeButton, Qt::LeftButton);
        });
        QTest::mouseClick(window.tools.about, Qt::LeftButton);
        QCOMPARE(title, u"About"_s);
        QVERIFY(logoShown);
        // The dialog measures 400 by 220. For a window of 1000 by 700 at (10, 10) it would stand
        // at 10+300 and 10+240, that is, at (310, 250). A window far off to the top left gives
        // negative values, and then (0, 0) is expected.
        const QPoint centred(windowPos.x() + (window->width() - 400) / 2, windowPos.y() + (window->height() - 220) / 2);
        QCOMPARE(shownAt, clamped ? QPoint(0, 0) : centred);
        QCOMPARE(opened, visit ? QList<QUrl>{window->links.homePage()} : QList<QUrl>());
    }

    void helpAndSupport()
    {
        Window window;
        QList<QUrl> opened;
        window->urlOpener = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        window.tools.helpAction->trigger();
        window.tools.supportAction->trigger();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].toString(), u"https://orlith.example/products/hobby/12-numerology/numerology6-help.html"_s);
        // Fully encoded, so that the blanks of the subject appear as "%20", the form a mail
        // program receives; the default text form of an address would show them as plain blanks.
        QCOMPARE(opened[1].toString(QUrl::FullyEncoded),
                 u"mailto:support@orlith.example?Subject=Support%20request%20for%20Orlith%20Numerology%20for%20Win"_s);
    }

    void updateCheckAtStart_data()
    {
        QTest::addColumn<int>("daysSinceCheck"); // -1: no configuration file yet
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        // The number before the comma counts, and zeros in front do not matter: 060312 is 60312,
        // one above the 60311 that the row for the same version uses. 070000 is newer in the same
        // way, while "6.4" is no such number and leads to no question.
        QTest::newRow("first start, newer, yes") << -1 << QByteArray("060312,notes") << true << true;
        QTest::newRow("due, newer, no") << 8 << QByteArray("070000") << true << false;
        QTest::newRow("due, same version") << 8 << QByteArray("60311") << false << false;
        QTest::newRow("due, unparsable") << 8 << QByteArray("6.4") << false << false;
        QTest::newRow("not due") << 6 << QByteArray("070000") << false << false;
    }
    void updateCheckAtStart()
    {
        QFETCH(int, daysSinceCheck);
        QFETCH(QByteArray, answer);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        QDir(dataFolder()).removeRecursively();
        // With -1 this gives tomorrow, but the value is not used then: no configuration is
        // written, and the comparison with it belongs to the rows in which no check is due.
        const QDateTime lastCheck = QDateTime::currentDateTime().addDays(-daysSinceCheck);
        if (daysSinceCheck >= 0) {
            ConfigRecord config;
            config.options = CalcOptions::defaults();
            config.lastUpdateCheck = lastCheck;
            QVERIFY(saveConfig(dataFolder(), config));
        }
        LocalService service;
        service.body = answer;
        QVERIFY(service.listen(QHostAddress::LocalHost));

        CZONum window;
        WindowProbe ui(window);
        // Has to be set before OnFinishedSU, which starts the check. From then on the request goes
        // to the service on this machine.
        window.links.updateServer = QUrl(u"http://127.0.0.1:%1"_s.arg(service.serverPort()));
        QList<QUrl> opened;
        window.urlOpener = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        QSignalSpy replies(window.findChild<CUpdateChecker *>(), &CUpdateChecker::checkFinished);
        MessageSeen seen;
        if (asked)
            answerNextMessage(this, seen, yes ? QMessageBox::Yes : QMessageBox::No, 10000);
        window.show();
        const QDateTime start = QDateTime::currentDateTime();
        window.OnFinishedSU();
        // More than seven days, or no record of a check at all. Of the rows, 8 days is due and 6
        // is not.
        const bool due = daysSinceCheck < 0 || daysSinceCheck > 7;
        if (due) {
            // The time of the check is kept at once (a copy that is never closed normally
            // must not ask at every start), except on the first start, which writes no
            // configuration until the window closes.
            const QString file = QDir(dataFolder()).filePath(configFileName());
            if (daysSinceCheck < 0)
                QVERIFY(!QFile::exists(file));
            else
                QCOMPARE(loadConfig(dataFolder()).lastUpdateCheck, ui.lastUpdateCheck);
            QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, 10000);
            QVERIFY(service.request.startsWith("GET /zonumupd.php HTTP/1.1\r\n"));
            // One second of slack, so that a stored time cut to whole seconds does not look
            // earlier than the start.
            QVERIFY(ui.lastUpdateCheck >= start.addSecs(-1));
        } else {
            // That nothing happens can only be seen by waiting a while: half a second in which a
            // wrongly started check would have reached the local service.
            QTest::qWait(500);
            QCOMPARE(replies.size(), 0);
            QVERIFY(service.request.isEmpty());
            QCOMPARE(ui.lastUpdateCheck, lastCheck);
        }
        if (asked) {
            // The signal that the check is finished may come before the question has been shown
            // and answered, so the title is waited for.
            QTRY_COMPARE(seen.title, u"Orlith Numerology Update"_s);
            QCOMPARE(seen.text,
                     u"New version of Orlith Numerology available for download\r\nWould you like to update?"_s);
        } else {
            QCOMPARE(seen.title, u"(none)"_s);
        }
        QCOMPARE(opened, yes ? QList<QUrl>{window.links.productPage()} : QList<QUrl>());
        window.useUserFiles = false;
        QDir(dataFolder()).removeRecursively();
    }

    // An update service that sends without end: the window's check stops reading at the
    // answer limit and hangs up, and the program's memory stays where it was.
    void endlessUpdateAnswer()
    {
        QDir(dataFolder()).removeRecursively();
        ConfigRecord config;
        config.options = CalcOptions::defaults();
        // Eight days is one more than the limit, so the start asks the service.
        config.lastUpdateCheck = QDateTime::currentDateTime().addDays(-8);
        QVERIFY(saveConfig(dataFolder(), config));
        EndlessService service;
        QVERIFY(service.port());

        CZONum window;
        window.links.updateServer = QUrl(u"http://127.0.0.1:%1"_s.arg(service.port()));
        QSignalSpy finished(window.findChild<CUpdateChecker *>(), &CUpdateChecker::checkFinished);
        // Should a question come up, it is answered; the poll ends with this test.
        QObject poll;
        MessageSeen seen;
        answerNextMessage(&poll, seen, QMessageBox::No, 15000);
        window.show();
        window.OnFinishedSU();
        // Taken after the start, so that the memory for the window and its readings is not counted
        // as growth.
        const qint64 before = residentKiB();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        // An answer that goes past the limit counts as a failed check, not as a version number cut
        // short.
        QCOMPARE(finished.first().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(service.hungUp(), 10000);
        const qint64 sent = service.sent();
        // Two more seconds, so that data still being buffered after the hang-up would show in the
        // second figure.
        QTest::qWait(2000);
        const qint64 after = residentKiB();
        qInfo("sent %lld KiB before the check hung up; resident memory %lld KiB, then %lld KiB", sent / 1024, before,
              after);
        // Counts what the service could hand over, including what the system's socket buffers took
        // in, so the bound of 16 MiB is wide. Without a limit on the answer the amount would go on
        // growing until the wait ran out.
        QVERIFY2(sent < 16 * 1024 * 1024, qPrintable(QString::number(sent)));
        // Both figures are in KiB, so 32 * 1024 is 32 MiB of growth allowed.
        QVERIFY2(after - before < 32 * 1024, qPrintable(u"grew by %1 KiB"_s.arg(after - before)));
        QCOMPARE(seen.title, u"(none)"_s);
        window.useUserFiles = false;
        QDir(dataFolder()).removeRecursively();
    }
};

// The window and its dialogs are widgets and need the QApplication that this macro sets up before
// it runs the tests.
QTEST_MAIN(TestWindowDocuments)
#include "tst_windowdocuments.moc"
