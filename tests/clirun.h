#pragma once

// Runs the build's orlith-cli as a process, the way a user meets it.

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

/// Every line of the output as an object; fails the test on anything else.
inline QList<QJsonObject> objectsOf(const QByteArray &out)
{
    QList<QJsonObject> objects;
    if (out.isEmpty())
        return objects;
    if (!out.endsWith('\n')) {
        qWarning("output does not end with a line end");
        return {};
    }
    const QList<QByteArray> lines = out.left(out.size() - 1).split('\n');
    for (const QByteArray &line : lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            qWarning("not one JSON object: %s", line.left(200).constData());
            return {};
        }
        objects.append(doc.object());
    }
    return objects;
}

/// Writes \a content into the file \a name of \a dir and gives its path; a file that
/// cannot be written ends the test run.
inline QString writeFileIn(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    return path;
}
