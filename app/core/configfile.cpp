#include "configfile.h"

#include "reports/wholefile.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString magic = u"TSKRNUMFILE"_s;
// The file holds about sixty bytes; a larger one is not ours and is not read.
constexpr qint64 maximumConfigSize = 64 * 1024;

} // namespace

ConfigRecord loadConfig(const QString &folder)
{
    // Read whole and only from a regular file: a pipe or a device in its place must not
    // hold the start-up.
    WholeFile file = readWholeFile(QDir(folder).filePath(configFileName()), maximumConfigSize);
    const bool isCurrentVersion = file.status != WholeFile::Unreadable;
    if (!isCurrentVersion) {
        file = readWholeFile(QDir(folder).filePath(u"zonum5.cfg"_s), maximumConfigSize);
        if (file.status == WholeFile::Unreadable) {
            ConfigRecord config;
            config.lastUpdateCheck = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
            return config;
        }
    }
    // A file too large to be ours counts as a foreign one.
    if (file.status == WholeFile::TooLarge)
        return ConfigRecord{};
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    return readConfig(buffer, isCurrentVersion);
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

bool saveConfig(const QString &folder, const ConfigRecord &config, QString *error)
{
    QDir().mkpath(folder);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeConfig(buffer, config);
    return writeWholeFile(QDir(folder).filePath(configFileName()), bytes, error);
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
