// Fuzz target: the account service's reply to a new social sign-in session. A usable reply names
// a session and a web address (http or https, with a host, of bounded length) that may go to the
// browser; every other reply ends in one of the two failures and hands out no address.
#include "FuzzSupport.h"

#include "auth/pages/SignInReplyFields.h"
#include "auth/pages/SocialSessionReply.h"

#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const JuxAuth::SocialSessionReply reply = JuxAuth::SocialSessionReply::parse(body);
    const QJsonObject object = JuxAuth::SignInReplyFields::parseObject(body);
    const int state = JuxAuth::SignInReplyFields::replyState(object, -1);
    VELMO_FUZZ_CHECK(state == -1 || object.value(QStringLiteral("state")).isDouble());
    switch (reply.outcome) {
    case JuxAuth::SocialSessionReply::Usable: {
        VELMO_FUZZ_CHECK(!reply.sessionId.isEmpty());
        VELMO_FUZZ_CHECK(reply.loginUrl.size() <= JuxAuth::SocialSessionReply::kMaxLoginUrlLength);
        const QUrl url(reply.loginUrl, QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        VELMO_FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"));
        VELMO_FUZZ_CHECK(!url.host().isEmpty());
        break;
    }
    case JuxAuth::SocialSessionReply::NoLoginUrl:
        VELMO_FUZZ_CHECK(!reply.sessionId.isEmpty() && reply.loginUrl.isEmpty());
        break;
    case JuxAuth::SocialSessionReply::NoSessionId:
        VELMO_FUZZ_CHECK(reply.sessionId.isEmpty() && reply.loginUrl.isEmpty());
        break;
    }
    return 0;
}
