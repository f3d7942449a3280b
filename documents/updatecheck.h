#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

/// This program's version as the update service writes versions: two hexadecimal
/// digits per part (major, minor, build), 6.3.17 being 0x060311.
int productVersionCode();
/// "6.3.17" for 0x060311.
QString versionText(int code);

/// The update rule: the answer's first comma-separated field read as a hexadecimal
/// integer. Returns that version when it is greater than \a current, otherwise 0 (also
/// for an empty answer or a first field that is not a hexadecimal number).
int newerVersionIn(const QByteArray &answer, int current = productVersionCode());

/// The newer version a finished reply of the update service names (see newerVersionIn;
/// only the first few kilobytes are read), or 0, also after a network error.
int newerVersionInReply(QNetworkReply *reply, int current = productVersionCode());

/// The check runs when more than 7 days have passed since \a lastCheck (an unset time
/// counts as long past).
bool updateCheckDue(const QDateTime &lastCheck, const QDateTime &now);

/// Title and text of the question shown when a newer version is found.
inline QString updateQuestionTitle()
{
    return QStringLiteral("Orlith Numerology Update");
}
inline QString updateQuestionText()
{
    return QStringLiteral("New version of Orlith Numerology available for download\r\nWould you like to update?");
}

/// Asks the update service for the newest version number. The answer arrives later:
/// newerVersionAvailable when it names a newer version, and checkFinished in every case.
/// Network errors, unreadable answers and answers longer than 4 KiB (whose download is
/// stopped there) are silent.
class CUpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit CUpdateChecker(QObject *parent = nullptr);

    /// The GET request of the check: form content type, user agent "Check for updates",
    /// no body or parameters.
    static QNetworkRequest updateRequest(const QUrl &service);

    /// Sends the request. The caller records the time of the check (it counts even when
    /// the answer never comes).
    void checkForUpdates(const QUrl &service);

    QNetworkAccessManager *manager() const { return m_manager; }

public slots:
    void replyFinished(QNetworkReply *reply);

signals:
    void newerVersionAvailable(const QString &version);
    void checkFinished(bool newerVersion);

private:
    QNetworkAccessManager *m_manager;
};
