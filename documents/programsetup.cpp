#include "programsetup.h"

#include "updatecheck.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A message handler is a plain function: the program's name waits here.
QByteArray &messagePrefix()
{
    static QByteArray prefix;
    return prefix;
}

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    const QByteArray line = messagePrefix() + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

QString versionNotice(const QString &program)
{
    return program + u' ' + versionText(productVersionCode())
           + u"\nCopyright (C) 2026 Orlith.\n"
             "The program: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
             "The readings and pictures: CC-BY-SA-4.0 <https://creativecommons.org/licenses/by-sa/4.0/>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n"_s;
}

void disableWebEngineSandboxForRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void keepToolkitNotesQuiet(const QString &program)
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        return;
    messagePrefix() = program.toUtf8() + ": ";
    qInstallMessageHandler(quietHandler);
    // The web engine's own processes write their log straight to standard error, past
    // the handler; only fatal errors stay. Flags the caller gave come later and win.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3 " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}
