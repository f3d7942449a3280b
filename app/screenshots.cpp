/*
 * Runs the main window without a user and saves pictures of its pages. The command line becomes a
 * Request, whose names are tried on a separate engine before a window exists; the window is then
 * filled, calculated and grabbed page by page. Loading and animations advance only while events
 * are processed, so the waits spin a nested event loop, each with a time limit. A failure before
 * the pictures ends the run, while a failed picture only changes the exit status.
 */
#include "screenshots.h"

#include "app/core/commandtext.h"
#include "documents/imagefile.h"
#include "engine/calcoptions.h"
#include "engine/textnormalize.h"
#include "zonum.h"

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stderr);
}

// The person and partner flags are those of the command-line tool's report command, so
// the same person can be compared in both.
QList<Flag> screenshotFlags()
{
    QList<Flag> flags{{u"screenshots"_s, true, u"folder the pictures are written to"_s}};
    flags += personFlags();
    flags += personFlags(u"partner-"_s);
    flags << forecastFlag() << chaldeanFlag() << optionsFlag();
    flags += sexFlags();
    flags << Flag{u"pet-name"_s, true, u"the pet's name"_s}
          << Flag{u"pet-birth"_s, true, u"the pet's birth date YYYY-MM-DD"_s}
          << Flag{u"text"_s, true, u"analyzer: the text"_s}
          << Flag{u"date"_s, true, u"analyzer: the date YYYY-MM-DD"_s};
    return flags;
}

struct Request
{
    QString folder;
    PersonRecord person;
    QDate forecast;
    CalcOptions options;
    QString analyzerText;
    QDate analyzerDate;
};

// The first problem of the arguments (without the program's name), or the request.
Result<Request> parseRequest(const QStringList &arguments)
{
    const Result<Params> read = readArguments(screenshotFlags(), arguments);
    if (!read)
        return Failure{read.error()};
    const Params &params = *read;
    Request r;
    r.folder = params.value(u"screenshots");
    const Result<PersonRecord> person = readPerson(params, false);
    if (!person)
        return Failure{person.error()};
    PersonRecord &p = r.person = *person;
    // The partner and the pet are optional; their dates start where the window's fields do.
    p.partnerFullName = params.value(u"partner-full");
    p.partnerShortName = params.value(u"partner-short");
    p.petName = params.value(u"pet-name");
    r.analyzerText = params.value(u"text");
    // Leaving out --text is fine and skips the analyzer later; a text that is given but normalizes
    // to nothing is a usage error.
    if (params.has(u"text") && normalizeText(r.analyzerText).isEmpty())
        return Failure{u"--text: nothing to analyze"_s};
    const Result<QDate> partnerBirth = readDate(params, u"partner-birth"_s, false, QDate(2000, 1, 1));
    const Result<LetterMarks> partnerFullMarks = readMarks(params, u"partner-marks-full"_s);
    const Result<LetterMarks> partnerShortMarks = readMarks(params, u"partner-marks-short"_s);
    const Result<QDate> petBirth = readDate(params, u"pet-birth"_s, false, QDate(2000, 1, 1));
    const Result<QDate> forecast = readDate(params, u"forecast"_s, false, QDate::currentDate());
    const Result<CalcOptions> options = readOptions(params);
    const Result<QDate> analyzerDate = readDate(params, u"date"_s, false, QDate(2000, 1, 1));
    // All seven reads are checked before any is dereferenced below. The list follows the order of
    // the reads, so with a bad --pet-birth and a bad --forecast the pet's date is the one
    // reported. A new read must be added here too, as its value may be taken only once its error
    // was found empty.
    for (const QString &error : {partnerBirth.error(), partnerFullMarks.error(), partnerShortMarks.error(),
                                 petBirth.error(), forecast.error(), options.error(), analyzerDate.error()}) {
        if (!error.isEmpty())
            return Failure{error};
    }
    p.partnerBirthDate = *partnerBirth;
    p.partnerFullMarks = *partnerFullMarks;
    p.partnerShortMarks = *partnerShortMarks;
    p.petBirthDate = *petBirth;
    r.forecast = *forecast;
    r.options = *options;
    r.analyzerDate = *analyzerDate;
    return r;
}

/// The window would answer a rejected name with a message box, which nobody is there
/// to close: the names are checked first, and the engine's message is printed instead.
QString rejection(const Request &r)
{
    CNumerology engine;
    engine.reportWanted = false;
    // The engine is captured by reference: a failed check leaves its message there, and rejection
    // returns it before another calculation runs.
    const auto check = [&engine, &r](const QString &full, const QString &shortName, const QDate &birth) {
        const QString fullName = normalizeText(full);
        return engine.calculateChart(fullName, defaultShortName(normalizeText(shortName), fullName), {}, {},
                                     r.person.chaldean, birth, r.forecast, false);
    };
    // An empty name of the person is an error, but an empty partner or pet name below means there
    // is none and skips its check.
    if (normalizeText(r.person.fullName).isEmpty())
        return u"Error! Incorrect full or short name!"_s;
    if (!check(r.person.fullName, r.person.shortName, r.person.birthDate))
        return engine.errorMessage;
    if (!normalizeText(r.person.partnerFullName).isEmpty()
        && !check(r.person.partnerFullName, r.person.partnerShortName, r.person.partnerBirthDate))
        return engine.errorMessage;
    const QString pet = normalizeText(r.person.petName);
    if (!pet.isEmpty() && !engine.calculatePet(pet, QString(), r.person.petBirthDate, r.forecast))
        return engine.errorMessage;
    return {};
}

void fillInputs(CZONum &window, const Request &r)
{
    window.setForecastDate(r.forecast);
    window.setInputs(r.person);
    window.setAnalyzerInput(r.analyzerText, r.analyzerDate);
}

void spin(int milliseconds)
{
    // Sleeping would hold up the page loads and slides being waited for; the nested loop keeps
    // handling events until the timer quits it.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Waits until no report view is loading any more, and has not been for a moment.
bool waitForReports(CZONum &window, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Five polls in a row must find no view loading. With 100 ms between them that is about 400 ms
    // of quiet, and one loading view sets the count back to 0, so a load that starts just after
    // another ends is still waited for. Without views each poll counts as quiet.
    int quietRounds = 0;
    while (!deadline.hasExpired()) {
        const QList<QWebEngineView *> views = window.webViews();
        const bool loading = std::any_of(views.cbegin(), views.cend(),
                                         [](QWebEngineView *view) { return view->page()->isLoading(); });
        quietRounds = loading ? 0 : quietRounds + 1;
        if (quietRounds >= 5)
            return true;
        spin(100);
    }
    return false;
}

bool animationsRunning(const CZONum &window)
{
    // The search covers the window's whole object tree; an animation without the window among its
    // ancestors is not noticed.
    const QList<QAbstractAnimation *> animations = window.findChildren<QAbstractAnimation *>();
    return std::any_of(animations.cbegin(), animations.cend(),
                       [](QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
}

// The slides end within 700 ms; the web view then needs a few frames at its new size.
void settle(const CZONum &window)
{
    // An animation that never stops cannot hang the run: after 5 seconds the picture is taken as
    // things stand.
    QDeadlineTimer deadline(5000);
    while (animationsRunning(window) && !deadline.hasExpired())
        spin(50);
    spin(500);
}

bool savePicture(QWidget &window, const QString &path)
{
    const QPixmap picture = window.grab();
    // Set beforehand for a null pixmap, since || then skips writeImageFile and nothing else would
    // fill the text.
    QString error = u"cannot write %1: the window could not be grabbed"_s.arg(path);
    if (picture.isNull() || !writeImageFile(path, picture.toImage(), &error)) {
        say(u"orlith-numerology: "_s + error);
        return false;
    }
    return true;
}

} // namespace

bool wantsScreenshots(const QStringList &arguments)
{
    // The folder may follow as the next argument or after an equals sign; --screenshots-x matches
    // neither form.
    return std::any_of(arguments.cbegin(), arguments.cend(),
                       [](const QString &a) { return a == u"--screenshots"_s || a.startsWith(u"--screenshots="_s); });
}

int runScreenshots(const QStringList &arguments)
{
    const Result<Request> parsed = parseRequest(arguments.mid(1));
    if (!parsed) {
        say(u"orlith-numerology: "_s + parsed.error());
        return 2;
    }
    const Request &request = *parsed;
    if (!QDir().mkpath(request.folder)) {
        say(u"orlith-numerology: cannot create "_s + request.folder);
        return 1;
    }
    // Replaces the shared options before the names are checked and the window is created, so that
    // both come after the change.
    calcOptions() = request.options;
    if (const QString message = rejection(request); !message.isEmpty()) {
        say(u"orlith-numerology: "_s + message);
        return 1;
    }

    CZONum window;
    window.useUserFiles = false;
    window.show();
    fillInputs(window, request);
    window.OnFinishedSU();
    if (!request.analyzerText.isEmpty())
        window.OnCalcAnNum();
    if (!waitForReports(window, 60000)) {
        say(u"orlith-numerology: the reports did not finish loading"_s);
        return 1;
    }

    const QDir folder(request.folder);
    bool written = true;
    for (int page = 0; page < CZONum::PageCount; ++page) {
        window.switchPage(page);
        settle(window);
        // savePicture stands left of &&, so it runs even after an earlier failure: if page 2
        // fails, page 3 is still tried, but written stays false and the exit status is 1.
        written = savePicture(window, folder.filePath(u"page-%1.png"_s.arg(page))) && written;
    }
    window.switchPage(CZONum::Numer);
    settle(window);
    window.OnNameSel();
    settle(window);
    written = savePicture(window, folder.filePath(u"input.png"_s)) && written;
    return written ? 0 : 1;
}
