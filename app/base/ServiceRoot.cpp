#include "base/ServiceRoot.h"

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
    const Root& root = international ? m_international : m_mainland;
    // Told at the first use rather than at start, where the log file is not open yet.
    if (!root.told && !root.refusal.isEmpty()) {
        root.told = true;
        qWarning().noquote() << root.refusal;
    }
    return root.address;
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

ServiceRoot::Root ServiceRoot::checked(const QString& root, const char* source)
{
    Root checked;
    if (root.isEmpty()) {
        checked.refusal =
            QStringLiteral("[ServiceRoot::rootFor] No service root configured in %1; the request "
                           "does not start")
                .arg(QLatin1String(source));
        return checked;
    }
    const QUrl url(root, QUrl::StrictMode);
    QString reason;
    if (!isAcceptable(url, &reason)) {
        checked.refusal =
            QStringLiteral("[ServiceRoot::rootFor] Refused service root %1 from %2: %3; the request "
                           "does not start")
                .arg(describeUrlForLog(url), QLatin1String(source), reason);
        return checked;
    }
    checked.address = url.toString(QUrl::StripTrailingSlash);
    while (checked.address.endsWith(QLatin1Char('/'))) {
        checked.address.chop(1);
    }
    return checked;
}

const ServiceRoot& ServiceRoot::program()
{
    static const ServiceRoot roots(QString::fromUtf8(VELMO_API_ROOT_MAINLAND),
                                   QString::fromUtf8(VELMO_API_ROOT_INTERNATIONAL),
                                   qEnvironmentVariable("VELMO_API_ROOT"));
    return roots;
}
