/*
 * Checks the target, creates its folder and fills a QSaveFile; each failing step returns its
 * reason at once, so commit() is reached only after a full write.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString writeFileAtomically(const QString &path, const QByteArray &data)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return u"%1 is not a regular file"_s.arg(path);
    if (!QDir().mkpath(target.absolutePath()))
        return u"cannot create the folder %1"_s.arg(target.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(data) != data.size()) {
        // Taken before cancelWriting(), so it describes the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
