#include "core/ServiceRoot.h"

#include "utils/LogSafe.h"

#include <QDebug>
#include <QHostAddress>
#include <QUrl>

#ifndef VELMO_API_ROOT_MAINLAND
#define VELMO_API_ROOT_MAINLAND ""
#endif
#ifndef VELMO_API_ROOT_INTERNATIONAL
#define VELMO_API_ROOT_INTERNATIONAL ""
#endif

namespace {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

ServiceRoot::ServiceRoot(const QString& mainland, const QString& international, const QString& override)
{
    if (!override.isEmpty()) {
        m_mainland = m_international = checked(override, "VELMO_API_ROOT");
        return;
    }
    m_mainland = checked(mainland, "VELMO_API_ROOT_MAINLAND");
    m_international = checked(international, "VELMO_API_ROOT_INTERNATIONAL");
}

QString ServiceRoot::rootFor(bool international) const
{
    return international ? m_international : m_mainland;
}

bool ServiceRoot::isAcceptable(const QUrl& root, QString* reason)
{
    if (!root.isValid() || root.host().isEmpty()) {
        *reason = QStringLiteral("not an address with a host");
    } else if (!root.userInfo().isEmpty() || root.hasQuery() || root.hasFragment()) {
        *reason = QStringLiteral("carries a user, a query or a fragment");
    } else if (root.scheme() == QLatin1String("https")) {
        return true;
    } else if (root.scheme() != QLatin1String("http")) {
        *reason = QStringLiteral("neither https nor http");
    } else if (!isLoopbackHost(root.host())) {
        *reason = QStringLiteral("plain http to a host other than this machine");
    } else {
        return true;
    }
    return false;
}

QString ServiceRoot::checked(const QString& root, const char* source)
{
    if (root.isEmpty()) {
        qWarning() << "[ServiceRoot::ServiceRoot] No service root configured in" << source
                   << "; account and recognition requests will not start";
        return QString();
    }
    const QUrl url(root, QUrl::StrictMode);
    QString reason;
    if (!isAcceptable(url, &reason)) {
        qWarning().noquote() << "[ServiceRoot::ServiceRoot] Refused service root" << describeUrlForLog(url) << "from"
                             << source << ":" << reason << "; no request will start";
        return QString();
    }
    QString accepted = url.toString(QUrl::StripTrailingSlash);
    while (accepted.endsWith(QLatin1Char('/'))) {
        accepted.chop(1);
    }
    return accepted;
}

const ServiceRoot& ServiceRoot::program()
{
    static const ServiceRoot roots(QString::fromUtf8(VELMO_API_ROOT_MAINLAND),
                                   QString::fromUtf8(VELMO_API_ROOT_INTERNATIONAL),
                                   qEnvironmentVariable("VELMO_API_ROOT"));
    return roots;
}
