#include "updatecheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {

// The service answers with a few bytes; anything longer is not its answer.
constexpr qint64 maximumAnswerSize = 4096;
// A service that accepts the connection and never answers must not keep the request alive.
constexpr int transferTimeoutMs = 30000;

} // namespace

int productVersionCode()
{
    return ORLITH_VERSION_MAJOR << 16 | ORLITH_VERSION_MINOR << 8 | ORLITH_VERSION_PATCH;
}

QString versionText(int code)
{
    return u"%1.%2.%3"_s.arg(code >> 16 & 0xFF).arg(code >> 8 & 0xFF).arg(code & 0xFF);
}

int newerVersionIn(const QByteArray &answer, int current)
{
    const QString first = QString::fromUtf8(answer).split(u',').first();
    bool ok = false;
    const int version = first.toInt(&ok, 16);
    return ok && version > current ? version : 0;
}

int newerVersionInReply(QNetworkReply *reply, int current)
{
    // An answer longer than the limit is not the service's answer, whatever it starts with.
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > maximumAnswerSize)
        return 0;
    return newerVersionIn(reply->readAll(), current);
}

bool updateCheckDue(const QDateTime &lastCheck, const QDateTime &now)
{
    return !lastCheck.isValid() || now > lastCheck.addDays(7);
}

CUpdateChecker::CUpdateChecker(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &CUpdateChecker::replyFinished);
}

QNetworkRequest CUpdateChecker::updateRequest(const QUrl &service)
{
    QNetworkRequest request(service);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    request.setRawHeader("User-Agent", "Check for updates");
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

void CUpdateChecker::checkForUpdates(const QUrl &service)
{
    QNetworkReply *reply = m_manager->get(updateRequest(service));
    // The reply would otherwise hold whatever the other end sends, however much that is,
    // and more while the window is busy: the download pauses once one byte more than
    // the limit has arrived, and an answer announced or arriving longer than the limit
    // ends it.
    reply->setReadBufferSize(maximumAnswerSize + 1);
    const auto stopWhenTooLong = [reply] {
        if (reply->bytesAvailable() > maximumAnswerSize
            || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maximumAnswerSize)
            reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, stopWhenTooLong);
    connect(reply, &QNetworkReply::readyRead, reply, stopWhenTooLong);
}

void CUpdateChecker::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const int version = newerVersionInReply(reply);
    if (version != 0)
        emit newerVersionAvailable(versionText(version));
    emit checkFinished(version != 0);
}
