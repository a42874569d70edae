#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>

class QWidget;

namespace JuxAuth {

// What a feature of the account's service does when its request fails because nobody is
// signed in: it asks whether to sign in, and the answer opens the sign-in window.
class JUXAUTH_EXPORT SignInOffer
{
public:
    // Whether a request's failure text says that only signing in lets it through.
    static bool isSignInNeeded(const QString& error);
    // When the failure says so: asks over `parent` (once at a time, after the caller's handler
    // returned) and returns true; otherwise does nothing and returns false.
    static bool offerFor(const QString& error, QWidget* parent);
};

} // namespace JuxAuth
