#include "auth/pages/SocialSessionReply.h"

#include "auth/pages/SignInReplyFields.h"

namespace JuxAuth {

SocialSessionReply SocialSessionReply::parse(const QByteArray& body)
{
    const QJsonObject reply = SignInReplyFields::parseObject(body);
    SocialSessionReply result;
    result.sessionId = SignInReplyFields::replyText(reply, QStringLiteral("sid"));
    if (result.sessionId.isEmpty())
        return result;
    const QString url = SignInReplyFields::replyText(reply, QStringLiteral("url"));
    if (!isOpenableLoginUrl(url)) {
        result.outcome = NoLoginUrl;
        return result;
    }
    result.loginUrl = url;
    result.qrCode = SignInReplyFields::replyText(reply, QStringLiteral("type")) == QLatin1String("qrcode");
    result.outcome = Usable;
    return result;
}

bool SocialSessionReply::isOpenableLoginUrl(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxLoginUrlLength)
        return false;
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace JuxAuth
