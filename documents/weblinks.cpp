#include "weblinks.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QUrl withPath(QUrl url, const QString &path)
{
    url.setPath(path);
    return url;
}

// Only an origin is taken: a path, query, fragment or user name in the settings could
// make the fixed paths point somewhere unexpected.
QUrl siteOrigin(const QString &text, const QUrl &fallback)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return fallback;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https" && scheme != u"http")
        return fallback;
    QUrl origin;
    origin.setScheme(scheme);
    origin.setHost(url.host());
    origin.setPort(url.port());
    return origin;
}

// A "?" or "&" in the address would add fields to the mail beyond the subject.
bool isPlainAddress(const QString &address)
{
    static const QRegularExpression pattern(u"^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$"_s);
    return pattern.match(address).hasMatch();
}

} // namespace

QUrl WebLinks::homePage() const
{
    return withPath(site, u"/"_s);
}

QUrl WebLinks::helpPage() const
{
    return withPath(site, u"/products/hobby/12-numerology/numerology6-help.html"_s);
}

QUrl WebLinks::productPage() const
{
    return withPath(site, u"/products/hobby/12-numerology.html"_s);
}

QUrl WebLinks::updateService() const
{
    return withPath(updateServer, u"/zonumupd.php"_s);
}

QUrl WebLinks::supportMail() const
{
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(supportAddress);
    QUrlQuery query;
    query.addQueryItem(u"Subject"_s, u"Support request for"_s + u" Orlith Numerology"_s + u" for Win"_s);
    url.setQuery(query);
    return url;
}

WebLinks WebLinks::fromSettings(const QSettings &settings)
{
    WebLinks links;
    links.site = siteOrigin(settings.value(u"links/site"_s).toString(), links.site);
    links.updateServer = siteOrigin(settings.value(u"links/updateServer"_s).toString(), links.updateServer);
    const QString support = settings.value(u"links/support"_s).toString().trimmed();
    if (isPlainAddress(support))
        links.supportAddress = support;
    return links;
}

WebLinks WebLinks::load()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"Orlith"_s, u"orlith-numerology"_s);
    return fromSettings(settings);
}
