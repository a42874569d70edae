#include "JuxAuthAvatar.h"

#include "AvatarImageDecoder.h"

#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace JuxAuth {

namespace {

// Avatars are small; a larger body is not an avatar.
constexpr qint64 kMaxAvatarBytes = 4 * 1024 * 1024;
constexpr int kMaxSide = 8192;

// An absolute http or https address; anything else might name a registered endpoint, which
// would be sent with the session's token.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

QPixmap roundedPixmap(const QPixmap& source, double radius, bool rounded)
{
    if (source.isNull() || !(radius > 0) || radius * 2 > kMaxSide) {
        return {};
    }
    const int side = qRound(radius * 2);
    if (side <= 0) {
        return {};
    }
    QPixmap result(side, side);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect square(0, 0, side, side);
    if (rounded) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(square), radius, radius, Qt::AbsoluteSize);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    }
    painter.drawPixmap(square, source);
    painter.end();
    return result;
}

void setNetImageToQLabel(QLabel* label, const QString& url, bool rounded)
{
    if (!label) {
        return;
    }
    const QUrl address(url);
    if (!isWebAddress(address)) {
        qWarning().noquote() << QStringLiteral("[JuxAuth::setNetImageToQLabel] refused address:")
                             << describeTextForLog(url);
        return;
    }
    JuxNetwork::GetParams params;
    params.api = address.toString(QUrl::FullyEncoded);
    params.timeoutMs = 30000;
    params.checkJsonError = false;
    params.ignoreSslErrors = false;
    params.followRedirects = true;
    params.maxBodyBytes = kMaxAvatarBytes;
    JuxNetworkReply* reply = JuxNetwork::instance()->get(params, label);
    if (!reply) {
        return;
    }
    QObject::connect(reply, &JuxNetworkReply::replyFinished, label, [label, rounded](const QByteArray& body) {
        // In device pixels: a picture of the label's logical size would be enlarged, blurred, on a
        // denser screen.
        const double deviceRatio = label->devicePixelRatioF();
        const int radius = qRound(label->height() * deviceRatio) / 2;
        QPixmap image = roundedPixmap(QPixmap::fromImage(decodeAvatarImage(body, radius * 2)), radius, rounded);
        if (image.isNull()) {
            // A page, a JSON error or a damaged file: the avatar shown before (the default) stays.
            qWarning().noquote() << QStringLiteral("[JuxAuth::setNetImageToQLabel] not a picture, bytes:")
                                 << body.size();
            return;
        }
        image.setDevicePixelRatio(deviceRatio);
        label->setPixmap(image);
    });
    QObject::connect(reply, &JuxNetworkReply::replyError, label, [](const QString& error) {
        qWarning().noquote() << QStringLiteral("[JuxAuth::setNetImageToQLabel] download failed:")
                             << describeTextForLog(error);
    });
}

} // namespace JuxAuth
