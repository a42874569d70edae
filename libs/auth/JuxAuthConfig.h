#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>

#include <functional>

namespace JuxAuth {

// Bits of AuthConfig::loginMethods: the offered sign-in methods and account kinds.
namespace LoginMethod {
enum : int
{
    Email = 2,
    Phone = 4,
    Google = 8,
    Apple = 16,
    WeChat = 32,
};
} // namespace LoginMethod

// The account settings of one operating region.
struct JUXAUTH_EXPORT AuthConfig
{
    QString privacyPolicyUrl = QStringLiteral("https://www.velmo.cn/legal/privacy");
    QString termsOfServiceUrl = QStringLiteral("https://www.velmo.cn/legal/terms");
    // Folder of the protected session store.
    QString loginDataDir;
    int loginMethods = LoginMethod::Email | LoginMethod::Phone | LoginMethod::Google | LoginMethod::Apple |
                       LoginMethod::WeChat;
    // E-mail and WeChat binding need a bound phone first.
    bool requirePhoneBinding = true;
    // Base name of the session store inside loginDataDir.
    QString storageName = QStringLiteral("LoginData");
};

// What the host does for the library.
struct JUXAUTH_EXPORT AuthCallback
{
    // Opens the settings window at its account page.
    std::function<void()> openAccountPage;
    // Closes the screenshot overlay when one is open.
    std::function<void()> closeScreenshotOverlay;
};

// The configuration of the current operating region, decided anew on every call.
JUXAUTH_EXPORT const AuthConfig& config();
JUXAUTH_EXPORT const AuthCallback& callback();

// Keeps copies of the host's callbacks and both regions' configurations; an empty session folder
// becomes the working directory, with a warning. The library's set-up starts with this.
JUXAUTH_EXPORT void storeConfiguration(const AuthCallback& callbacks, const AuthConfig& chinaMainland,
                                       const AuthConfig& international);

} // namespace JuxAuth
