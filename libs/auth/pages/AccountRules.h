#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>

namespace JuxAuth {

// The field checks of the account creation and password reset pages.
namespace AccountRules {

// A mainland mobile number: eleven digits, "1" then 3-9; matched whole, not trimmed.
JUXAUTH_EXPORT bool isMobileNumber(const QString& text);
// An e-mail address or mobile number as the region's sign-in method bits allow; not trimmed.
JUXAUTH_EXPORT bool isAccount(const QString& text, int loginMethods);
// Exactly six digits, not all zero.
JUXAUTH_EXPORT bool isCode(const QString& text);
// 8 to 32 UTF-16 units.
JUXAUTH_EXPORT bool isPasswordLength(const QString& text);

// The message under the account field, and the one of a button press, for the method bits.
JUXAUTH_EXPORT QString fieldMessage(int loginMethods);
JUXAUTH_EXPORT QString buttonMessage(int loginMethods);

} // namespace AccountRules

} // namespace JuxAuth
