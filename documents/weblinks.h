#pragma once

#include <QString>
#include <QUrl>

class QSettings;

/// The maker's web addresses: home, help and product pages, the support mail address
/// and the update service. The sites come from settings so that a distributor can point
/// them elsewhere; the paths on them are fixed. Anything unusable in the settings falls
/// back to the defaults.
struct WebLinks
{
    /// Scheme, host and port of the web site (home, help and product pages).
    QUrl site = QUrl(QStringLiteral("https://orlith.example"));
    /// Scheme, host and port of the update service.
    QUrl updateServer = QUrl(QStringLiteral("https://orlith.example"));
    QString supportAddress = QStringLiteral("support@orlith.example");

    QUrl homePage() const;
    QUrl helpPage() const;
    QUrl productPage() const;
    QUrl updateService() const;
    /// A new mail to the support address with the subject
    /// "Support request for Orlith Numerology for Win".
    QUrl supportMail() const;

    /// Reads the keys "links/site", "links/updateServer" and "links/support". Sites must
    /// be http or https addresses with a host (only scheme, host and port are kept); the
    /// support address must be a plain address without a query.
    static WebLinks fromSettings(const QSettings &settings);
    /// fromSettings over the user's "Orlith/orlith-numerology.ini" (with the system-wide
    /// file of the same name as fallback).
    static WebLinks load();
};
