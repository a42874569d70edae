// Fuzz target: the account service's token refresh reply and sign-in reply as the session reads
// them. A usable refresh reply has a valid access token and, when it names a refresh token, a
// valid one; a usable sign-in reply has two valid tokens and a profile naming its user; any
// other reply is refused with one of the fixed messages.
#include "FuzzSupport.h"

#include "auth/session/SessionReplies.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

void checkRefresh(const QByteArray& body)
{
    const JuxAuth::RefreshReply reply = JuxAuth::parseRefreshReply(body);
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (!reply.access.isValid()) {
        VELMO_FUZZ_CHECK(reply.failure == QStringLiteral("Invalid token"));
        return;
    }
    VELMO_FUZZ_CHECK(reply.access.value() == object.value(QStringLiteral("access")).toString());
    VELMO_FUZZ_CHECK(reply.rotated == object.contains(QStringLiteral("refresh")));
    if (reply.rotated && !reply.refresh.isValid()) {
        VELMO_FUZZ_CHECK(reply.failure == QStringLiteral("Invalid refresh token"));
    } else {
        VELMO_FUZZ_CHECK(reply.failure.isEmpty());
    }
}

void checkLogin(const QJsonObject& object)
{
    bool hasMembers = false;
    const JuxAuth::LoginReply reply = JuxAuth::parseLoginReply(object, &hasMembers);
    VELMO_FUZZ_CHECK(hasMembers == (object.contains(QStringLiteral("token")) &&
                                    object.contains(QStringLiteral("userInfo"))));
    if (reply.usable) {
        VELMO_FUZZ_CHECK(hasMembers);
        VELMO_FUZZ_CHECK(reply.access.isValid() && reply.refresh.isValid());
        VELMO_FUZZ_CHECK(!reply.profile.value(QStringLiteral("userId")).toString().isEmpty());
        VELMO_FUZZ_CHECK(JuxAuth::isProfileObject(reply.profile));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = velmo_fuzz::inputBytes(data, size);
    checkRefresh(body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        checkLogin(document.object());
        VELMO_FUZZ_CHECK(!JuxAuth::replyShapeForLog(document.object()).contains(QStringLiteral("\"")));
    }
    return 0;
}
