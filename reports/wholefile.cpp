#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

bool writeWholeFile(const QString &path, QByteArrayView bytes, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = u"cannot write %1: %2"_s.arg(path, why);
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return fail(u"it is a folder"_s);
    // Replacing a device through a temporary file and a rename would put a plain file in
    // its place.
    if (info.exists() && !info.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
            return fail(file.errorString());
        file.close();
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}
