#include "configfile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QString magic = u"TSKRNUMFILE"_s;

} // namespace

ConfigRecord loadConfig(const QString &folder)
{
    QFile file(QDir(folder).filePath(configFileName()));
    const bool isCurrentVersion = file.open(QIODevice::ReadOnly);
    if (!isCurrentVersion) {
        file.setFileName(QDir(folder).filePath(u"zonum5.cfg"_s));
        if (!file.open(QIODevice::ReadOnly)) {
            ConfigRecord config;
            config.lastUpdateCheck = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
            return config;
        }
    }
    return readConfig(file, isCurrentVersion);
}

ConfigRecord readConfig(QIODevice &device, bool currentVersion)
{
    ConfigRecord config;
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_4_8);
    QString fileMagic, reserved;
    in >> fileMagic;
    if (fileMagic != magic)
        return config;
    QDateTime lastCheck;
    in >> reserved >> lastCheck;
    config.lastUpdateCheck = lastCheck;
    if (currentVersion) {
        QByteArray bytes;
        in >> bytes;
        if (in.status() == QDataStream::Ok && bytes.size() == 5) {
            const auto on = [&bytes](int i) { return quint8(bytes.at(i) != 0); };
            config.options = CalcOptions{on(0), on(1), on(2), on(3), on(4)};
        }
    }
    return config;
}

bool saveConfig(const QString &folder, const ConfigRecord &config)
{
    QDir().mkpath(folder);
    // Written through a temporary file so that a crash mid-write never leaves a
    // truncated configuration behind.
    QSaveFile file(QDir(folder).filePath(configFileName()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return writeConfig(file, config) && file.commit();
}

bool writeConfig(QIODevice &device, const ConfigRecord &config)
{
    QDataStream out(&device);
    out.setVersion(QDataStream::Qt_4_8);
    const CalcOptions &o = config.options;
    const char bytes[5] = {char(o.LP1 ? 1 : 0), char(o.LP2 ? 1 : 0), char(o.LP3 ? 1 : 0), char(o.NameWD ? 1 : 0),
                           char(o.NameDD ? 1 : 0)};
    out << magic << QString(u""_s) << config.lastUpdateCheck << QByteArray(bytes, 5);
    return out.status() == QDataStream::Ok;
}
