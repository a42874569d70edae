#include "auth/session/JuxAuthInit.h"

#include "auth/session/JuxAuthApplication.h"
#include "auth/session/JuxAuthFetchJWT.h"
#include "network/JuxNetwork.h"

#include <iterator>

namespace JuxAuth {

namespace {

const EndpointRecord kEndpoints[] = {
    {"LoginCreateSocialSession", "%1/login/social/new", false, false},
    {"LoginCheckSocialSession", "%1/login/social/check", false, false},
    {"LoginSendCode", "%1/login/code/send", false, false},
    {"LoginVerifyCode", "%1/login/code/verify", false, false},
    {"LoginBindPhoneSend", "%1/login/code/verify/bindphone/send", false, false},
    {"LoginBindPhoneVerify", "%1/login/code/verify/bindphone/verify", false, false},
    {"ResetPasswordSend", "%1/login/password/reset/send", false, false},
    {"ResetPasswordVerify", "%1/login/password/reset/verify", false, false},
    {"LoginPassword", "%1/login/password", false, false},
    {"NewAccessToken", "%1/token/new_access_token", false, false},
    {"Logout", "%1/logout", true, false},
    {"FetchUserInfo", "%1/info/userinfo", true, true},
    {"UserVerifySend", "%1/verify/send", true, true},
    {"UserVerifyCode", "%1/verify/verifyCode", true, true},
    {"UserVerifyWxNew", "%1/verify/wx/new", true, true},
    {"UserVerifyWxCheck", "%1/verify/wx/check", true, true},
    {"UserBindPhone", "%1/bind/phone", true, true},
    {"UserUnbindWeChat", "%1/bind/wechat/unbind", true, true},
    {"UserBindWeChat", "%1/bind/wechat/bind", true, true},
    {"UserChangeEmail", "%1/bind/email", true, true},
    {"UserBindEmail", "%1/bind/email/bind", true, true},
    {"UserUnbindEmail", "%1/bind/email/unbind", true, true},
    // Every device the account ever signed in on, with its description.
    {"GetLoginSessionList", "%1/login_session/list", true, true, 1024 * 1024},
    {"LogoutLoginSession", "%1/login_session/logout", true, true},
    {"DestroyAccount", "%1/destroy/account", true, true},
    // The whole synchronised settings document.
    {"UserConfigGet", "%1/config/get", true, false, 4 * 1024 * 1024},
    {"UserConfigUpdate", "%1/config/update", true, true},
};

} // namespace

const EndpointRecord* accountEndpoints(int* count)
{
    *count = int(std::size(kEndpoints));
    return kEndpoints;
}

void init(const AuthCallback& callbacks, const AuthConfig& chinaMainland, const AuthConfig& international)
{
    storeConfiguration(callbacks, chinaMainland, international);
    JuxNetwork* network = JuxNetwork::instance();
    const QString base = QStringLiteral("{API_ENDPOINT}/auth3");
    for (const EndpointRecord& endpoint : kEndpoints) {
        JuxNetwork::EndpointInfo info;
        info.url = QString::fromLatin1(endpoint.pathTemplate).arg(base);
        info.needJwtAuth = endpoint.needJwt;
        info.maxReplyBytes = endpoint.maxReplyBytes;
        if (endpoint.sessionErrorTransform) {
            info.errorTextTransform = &Application::onSessionError;
        }
        network->registerEndpoint(QString::fromLatin1(endpoint.name), info);
    }
    network->registerFetchJWTInterface(
        [](QObject* request) -> JuxNetworkInterfaceFetchJWT* { return new FetchJWT(request); });
}

} // namespace JuxAuth
