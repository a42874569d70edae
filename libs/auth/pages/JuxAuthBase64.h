#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QString>

namespace JuxAuth {

// URL-safe Base64 (RFC 4648 section 5) without "=" padding.
JUXAUTH_EXPORT QString toBase64UrlNoPad(const QByteArray& bytes);

} // namespace JuxAuth
