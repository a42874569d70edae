#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QPair>
#include <QString>

namespace JuxAuth {

// The verifier and the challenge of the social sign-in: the verifier is 32 secure random bytes,
// the challenge the SHA-256 of the verifier followed by the time in milliseconds (8 bytes, little
// endian); both in URL-safe Base64 without padding (43 and 54 characters).
JUXAUTH_EXPORT QPair<QString, QString> createChallengePair();

// The same pair for a given verifier and time.
JUXAUTH_EXPORT QString challengeFor(const QString& verifier, qint64 msecsSinceEpoch);

} // namespace JuxAuth
