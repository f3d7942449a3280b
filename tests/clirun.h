#pragma once

// Runs the build's orlith-cli as a process, the way a user meets it.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Run
{
    int exitCode = -1; ///< -1 when the tool crashed or did not finish in time
    QByteArray out;
    QByteArray err;
};

/// The tool with \a args; \a input goes to its standard input, and its standard output
/// goes to \a outputFile instead of being read when that is given.
inline Run runTool(const QStringList &args, const QByteArray &input = {}, const QString &outputFile = {},
                   const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(ORLITH_BIN_DIR "/orlith-cli"), args);
    process.write(input);
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
