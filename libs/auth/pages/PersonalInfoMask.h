#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>

namespace JuxAuth {

// How the account page shows the profile's personal texts, in clear or hidden. Hidden, every
// non-empty text becomes "****" and an empty one stays empty.
namespace PersonalInfoMask {

JUXAUTH_EXPORT QString nickname(const QString& nickname, bool hidden);
JUXAUTH_EXPORT QString userIdLine(const QString& userId, bool hidden);
// Up to three characters before "@", "*****", then the rest from "@" on.
JUXAUTH_EXPORT QString email(const QString& email, bool hidden);
// Over seven characters: the first three, "****", the last four.
JUXAUTH_EXPORT QString phone(const QString& phone, bool hidden);
JUXAUTH_EXPORT QString wechat(const QString& wechat, bool hidden);

} // namespace PersonalInfoMask
} // namespace JuxAuth
