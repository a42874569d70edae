#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace JuxAuth {

// The account service's answer to a new social sign-in session, read without trusting it: the
// session id and the sign-in address must be texts, and the address a web address of sane size.
struct JUXAUTH_EXPORT SocialSessionReply
{
    enum Outcome
    {
        Usable,
        NoSessionId,
        NoLoginUrl,
    };
    // A sign-in address is a short web address; far longer texts fit neither a browser nor a QR code.
    static constexpr int kMaxLoginUrlLength = 4096;

    Outcome outcome = NoSessionId;
    QString sessionId;
    QString loginUrl;
    // The service asks for a QR code instead of the browser.
    bool qrCode = false;

    static SocialSessionReply parse(const QByteArray& body);
    // Only http and https addresses with a host go to the browser or into a QR code.
    static bool isOpenableLoginUrl(const QString& url);
};

} // namespace JuxAuth
