#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>

namespace JuxAuth {

constexpr int kVerifyCodeLength = 6;

// The first six decimal digits of a pasted text as 0-9, whatever script they are written in.
JUXAUTH_EXPORT QString verifyCodeDigits(const QString& text);

} // namespace JuxAuth
