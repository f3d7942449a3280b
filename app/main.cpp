/*
 * Answers help and version straight from the raw arguments, and otherwise makes the process-wide
 * settings and hands over to runApplication, whose return value becomes the exit status. The order
 * matters: the settings have to be made before the application object exists, and the two text
 * answers come before even those.
 */
#include "documents/programsetup.h"
#include "startup.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A plain character array, turned into a QByteArray when passed to printAndExit. The exit statuses
// and flags listed here are a promise to scripts, so a change in behaviour has to be carried into
// this text by hand.
const char helpText[] = "Usage: orlith-numerology [FILE.num]\n"
                        "  or:  orlith-numerology --screenshots DIR --full TEXT --birth DATE [FLAG]...\n"
                        "A desktop numerology calculator: enter a person's full name, short name and\n"
                        "birth date and read every number of classical numerology with its meaning, a\n"
                        "psychomatrix, love compatibility, matching celebrities, a pet report, a name\n"
                        "analyzer, a forecast and a graphic chart; print them or save them as PDF, HTML\n"
                        "or a picture.\n"
                        "\n"
                        "FILE.num, a person file saved by the program, is opened at the start. Only one\n"
                        "copy runs at a time: a later start hands its file to the running copy and ends.\n"
                        "\n"
                        "Options:\n"
                        "  -h, --help             print this help and exit\n"
                        "      --version          print the version and exit\n"
                        "      --screenshots DIR  calculate the person of the flags below in a window of\n"
                        "                         its own, save a picture of the window on every page\n"
                        "                         (page-0.png ... page-7.png) and with the input panel\n"
                        "                         open (input.png) into DIR, and exit; no agreement is\n"
                        "                         shown and no configuration or person file is read or\n"
                        "                         written\n"
                        "\n"
                        "The flags of --screenshots are those of 'orlith-cli report' for the person and\n"
                        "the partner (--full, --short, --birth, --marks-full, --marks-short, --female,\n"
                        "--male, --chaldean, --options, --forecast, --partner-full, --partner-short,\n"
                        "--partner-birth, --partner-marks-full, --partner-marks-short), with --pet-name\n"
                        "and --pet-birth for the pet page and --text and --date for the analyzer. Dates\n"
                        "are YYYY-MM-DD.\n"
                        "\n"
                        "Exit status: 0 when the window was closed (also when the agreement was rejected\n"
                        "or a running copy took the file); with --screenshots, 0 when every picture was\n"
                        "written, 1 for a rejected name or a picture that could not be written, 2 for\n"
                        "bad flags.\n";

// Help and version are answered before the application object exists: it needs a
// display, and these must work without one (in a terminal over ssh, or for help2man).
int printAndExit(const QByteArray &text)
{
    // The result of fwrite is not looked at because output is buffered: with standard output sent
    // to a full disk, the write may seem to succeed and fail only at the flush. Flushing here and
    // then asking ferror catches both an early and a late failure, and status 2 lets a calling
    // script notice it.
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("orlith-numerology: could not write to standard output\n", stderr);
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Starts at 1 to pass over the program's name. The first match decides, so "--version --help"
    // prints the version.
    for (int i = 1; i < argc; ++i) {
        // Whatever follows "--" is not an option: in "-- --help" the second word is left for
        // runApplication and prints nothing here.
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return printAndExit(helpText);
        if (std::strcmp(argv[i], "--version") == 0)
            return printAndExit(versionNotice(u"orlith-numerology"_s).toUtf8());
    }
    // Chromium, on which Qt's web engine is built, refuses to start as root while its sandbox is
    // on, so this has to be settled before any web view is made.
    disableWebEngineSandboxForRoot();
    keepToolkitNotesQuiet(u"orlith-numerology"_s);
    // The web views share their drawing context with the application; the web engine
    // needs to hear so before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The arguments go on whole, including those the loop passed over, so a person file or the
    // screenshot flags are dealt with there.
    return runApplication(argc, argv);
}
