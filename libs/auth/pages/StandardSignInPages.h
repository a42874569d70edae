#pragma once

#include "auth/JuxAuthGlobal.h"

namespace JuxAuth {

// Gives the sign-in window its password reset and account creation pages, and the creation page
// its phone-binding step. Registering again puts them back after a test replaced them.
JUXAUTH_EXPORT void registerStandardSignInPages();

} // namespace JuxAuth
