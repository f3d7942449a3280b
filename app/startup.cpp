#include "startup.h"

#include "engine/configfile.h"
#include "euladlg.h"
#include "screenshots.h"
#include "zonum.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

std::unique_ptr<QLockFile> acquireSingleInstance()
{
    auto lock = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(singleInstanceName() + u".lock"_s));
    // The program may run for days: only a dead owner makes the lock stale, never its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return nullptr;
        // Any other failure (unwritable temp folder) is no reason to refuse the start.
    }
    return lock;
}

QString dataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

bool needsAgreement()
{
    return !QFileInfo::exists(QDir(dataFolder()).filePath(configFileName()));
}

int runApplication(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The screenshot run keeps to its own window and files, so it may run beside the
    // user's copy.
    const bool screenshots = wantsScreenshots(arguments);
    std::unique_ptr<QLockFile> instance;
    if (!screenshots) {
        instance = acquireSingleInstance();
        if (!instance)
            return 0;
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Orlith"_s);
    QApplication::setApplicationName(u"Orlith Numerology"_s);
    QApplication::setApplicationVersion(QStringLiteral(ORLITH_VERSION));
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + u"/images/orlith.png"_s));

    if (screenshots)
        return runScreenshots(app.arguments());

    if (needsAgreement()) {
        CEulaDlg eula;
        eula.setWindowTitle(u"Orlith Numerology"_s);
        eula.exec();
        if (eula.result != 0)
            return 0;
    }

    CZONum window;
    window.show();
    return app.exec();
}
