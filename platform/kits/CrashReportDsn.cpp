#include "platform/kits/CrashReportDsn.h"

#include <QUrl>

namespace velmo::kits {

CrashReportDsn CrashReportDsn::parse(const QByteArray& dsn)
{
    const QUrl url(QString::fromUtf8(dsn), QUrl::StrictMode);
    const QString scheme = url.scheme();
    const QString project = url.path().mid(1);
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        url.userName().isEmpty() || url.host().isEmpty() || project.isEmpty() ||
        project.contains(QLatin1Char('/'))) {
        return {};
    }
    QUrl endpoint;
    endpoint.setScheme(scheme);
    endpoint.setHost(url.host());
    endpoint.setPort(url.port());
    endpoint.setPath(QStringLiteral("/api/%1/envelope/").arg(project));
    CrashReportDsn result;
    result.envelopeUrl = endpoint.toEncoded();
    result.authHeader = "Sentry sentry_version=7, sentry_key=" + url.userName().toUtf8() +
                        ", sentry_client=velmo-crashkit/1.0";
    return result;
}

} // namespace velmo::kits
