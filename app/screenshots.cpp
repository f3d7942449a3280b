#include "screenshots.h"

#include "app/core/commandtext.h"
#include "engine/calcoptions.h"
#include "engine/textnormalize.h"
#include "zonum.h"

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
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
const QList<QCommandLineOption> &screenshotOptions()
{
    static const QList<QCommandLineOption> options{
        {u"screenshots"_s, u"folder the pictures are written to"_s, u"DIR"_s},
        {u"full"_s, u"full name"_s, u"TEXT"_s},
        {u"short"_s, u"short (everyday) name; default: derived from the full name"_s, u"TEXT"_s},
        {u"birth"_s, u"birth date YYYY-MM-DD"_s, u"DATE"_s},
        {u"marks-full"_s, u"vowel/consonant marks of the full name, one digit 0/1/2 per character"_s, u"DIGITS"_s},
        {u"marks-short"_s, u"marks of the short name"_s, u"DIGITS"_s},
        {u"partner-full"_s, u"partner's full name"_s, u"TEXT"_s},
        {u"partner-short"_s, u"partner's short name"_s, u"TEXT"_s},
        {u"partner-birth"_s, u"partner's birth date YYYY-MM-DD"_s, u"DATE"_s},
        {u"partner-marks-full"_s, u"marks of the partner's full name"_s, u"DIGITS"_s},
        {u"partner-marks-short"_s, u"marks of the partner's short name"_s, u"DIGITS"_s},
        {u"forecast"_s, u"forecast date YYYY-MM-DD (default: today)"_s, u"DATE"_s},
        {u"chaldean"_s, u"use the Chaldean letter values"_s},
        {u"options"_s, u"five 0/1 switches LP1 LP2 LP3 NameWD NameDD (default 11011)"_s, u"BITS"_s},
        {u"female"_s, u"the person is a woman (default)"_s},
        {u"male"_s, u"the person is a man"_s},
        {u"pet-name"_s, u"the pet's name"_s, u"TEXT"_s},
        {u"pet-birth"_s, u"the pet's birth date YYYY-MM-DD"_s, u"DATE"_s},
        {u"text"_s, u"analyzer: the text"_s, u"TEXT"_s},
        {u"date"_s, u"analyzer: the date YYYY-MM-DD"_s, u"DATE"_s},
    };
    return options;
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

Request parseRequest(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(screenshotOptions());
    if (!parser.parse(arguments))
        throw UsageError{parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        throw UsageError{u"unexpected argument '%1'"_s.arg(parser.positionalArguments().constFirst())};
    Request r;
    r.folder = parser.value(u"screenshots"_s);
    if (r.folder.isEmpty())
        throw UsageError{u"--screenshots needs a folder"_s};
    if (!parser.isSet(u"full"_s))
        throw UsageError{u"missing --full TEXT"_s};
    if (parser.isSet(u"female"_s) && parser.isSet(u"male"_s))
        throw UsageError{u"--female and --male exclude each other"_s};
    PersonRecord &p = r.person;
    p.fullName = parser.value(u"full"_s);
    p.shortName = parser.value(u"short"_s);
    p.birthDate = dateOption(parser, u"birth"_s, {});
    if (!p.birthDate.isValid())
        throw UsageError{u"missing --birth YYYY-MM-DD"_s};
    p.personFullMarks = marksOption(parser, u"marks-full"_s);
    p.personShortMarks = marksOption(parser, u"marks-short"_s);
    p.isFemale = !parser.isSet(u"male"_s);
    p.chaldean = parser.isSet(u"chaldean"_s);
    p.partnerFullName = parser.value(u"partner-full"_s);
    p.partnerShortName = parser.value(u"partner-short"_s);
    p.partnerBirthDate = dateOption(parser, u"partner-birth"_s, QDate(2000, 1, 1));
    p.partnerFullMarks = marksOption(parser, u"partner-marks-full"_s);
    p.partnerShortMarks = marksOption(parser, u"partner-marks-short"_s);
    p.petName = parser.value(u"pet-name"_s);
    p.petBirthDate = dateOption(parser, u"pet-birth"_s, QDate(2000, 1, 1));
    r.forecast = dateOption(parser, u"forecast"_s, QDate::currentDate());
    r.options = optionsOption(parser);
    r.analyzerText = parser.value(u"text"_s);
    if (parser.isSet(u"text"_s) && normalizeText(r.analyzerText).isEmpty())
        throw UsageError{u"--text: nothing to analyze"_s};
    r.analyzerDate = dateOption(parser, u"date"_s, QDate(2000, 1, 1));
    return r;
}

/// The window would answer a rejected name with a message box, which nobody is there
/// to close: the names are checked first, and the engine's message is printed instead.
QString rejection(const Request &r)
{
    CNumerology engine;
    engine.reportWanted = false;
    const auto check = [&engine, &r](const QString &full, const QString &shortName, const QDate &birth) {
        const QString fullName = normalizeText(full);
        return engine.calculateChart(fullName, defaultShortName(normalizeText(shortName), fullName), {}, {},
                                     r.person.chaldean, birth, r.forecast, false);
    };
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
    const PersonRecord &p = r.person;
    window.forecastDate->setDate(r.forecast);
    window.chaldeanCheck->setChecked(p.chaldean);
    window.personSex->setCurrentIndex(p.isFemale ? 0 : 1);
    window.personBirthDate->setDate(p.birthDate);
    window.personFullName->setText(p.fullName);
    window.personShortName->setText(p.shortName);
    window.partnerBirthDate->setDate(p.partnerBirthDate);
    window.partnerFullName->setText(p.partnerFullName);
    window.partnerShortName->setText(p.partnerShortName);
    // Given marks replace those the name fields just derived.
    if (!p.personFullMarks.isEmpty())
        window.personFullMarks = p.personFullMarks;
    if (!p.personShortMarks.isEmpty())
        window.personShortMarks = p.personShortMarks;
    if (!p.partnerFullMarks.isEmpty())
        window.partnerFullMarks = p.partnerFullMarks;
    if (!p.partnerShortMarks.isEmpty())
        window.partnerShortMarks = p.partnerShortMarks;
    window.petName->setText(p.petName);
    window.petBirthDate->setDate(p.petBirthDate);
    window.analyzerText->setText(r.analyzerText);
    window.analyzerDate->setDate(r.analyzerDate);
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Waits until no report view is loading any more, and has not been for a moment.
bool waitForReports(const CZONum &window, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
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
    const QList<QAbstractAnimation *> animations = window.findChildren<QAbstractAnimation *>();
    return std::any_of(animations.cbegin(), animations.cend(),
                       [](QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
}

// The slides end within 700 ms; the web view then needs a few frames at its new size.
void settle(const CZONum &window)
{
    QDeadlineTimer deadline(5000);
    while (animationsRunning(window) && !deadline.hasExpired())
        spin(50);
    spin(500);
}

bool savePicture(QWidget &window, const QString &path)
{
    const QPixmap picture = window.grab();
    if (picture.isNull() || !picture.save(path, "PNG")) {
        say(u"orlith-numerology: cannot write "_s + path);
        return false;
    }
    return true;
}

} // namespace

bool wantsScreenshots(const QStringList &arguments)
{
    return std::any_of(arguments.cbegin(), arguments.cend(),
                       [](const QString &a) { return a == u"--screenshots"_s || a.startsWith(u"--screenshots="_s); });
}

int runScreenshots(const QStringList &arguments)
{
    Request request;
    try {
        request = parseRequest(arguments);
    } catch (const UsageError &e) {
        say(u"orlith-numerology: "_s + e.message);
        return 2;
    }
    if (!QDir().mkpath(request.folder)) {
        say(u"orlith-numerology: cannot create "_s + request.folder);
        return 1;
    }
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
        written = savePicture(window, folder.filePath(u"page-%1.png"_s.arg(page))) && written;
    }
    window.switchPage(CZONum::Numer);
    settle(window);
    window.OnNameSel();
    settle(window);
    written = savePicture(window, folder.filePath(u"input.png"_s)) && written;
    return written ? 0 : 1;
}
