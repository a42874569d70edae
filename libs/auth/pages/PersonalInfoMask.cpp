#include "auth/pages/PersonalInfoMask.h"

#include <QCoreApplication>

#include <algorithm>

namespace JuxAuth {
namespace PersonalInfoMask {

namespace {

const QString kStars4 = QStringLiteral("****");

QString hiddenForm(const QString& text)
{
    return text.isEmpty() ? QString() : kStars4;
}

} // namespace

QString nickname(const QString& nickname, bool hidden)
{
    return hidden ? hiddenForm(nickname) : nickname;
}

QString userIdLine(const QString& userId, bool hidden)
{
    return QCoreApplication::translate("UserPageWidgetGlobal", "ID: %1").arg(hidden ? kStars4 : userId);
}

QString email(const QString& email, bool hidden)
{
    const int at = email.indexOf(QLatin1Char('@'));
    if (hidden || at <= 0) {
        return hiddenForm(email);
    }
    return email.left(std::min(3, at)) + QStringLiteral("*****") + email.mid(at);
}

QString phone(const QString& phone, bool hidden)
{
    if (hidden || phone.size() <= 7) {
        return hiddenForm(phone);
    }
    return phone.left(3) + kStars4 + phone.right(4);
}

QString wechat(const QString& wechat, bool hidden)
{
    return hidden ? hiddenForm(wechat) : wechat;
}

} // namespace PersonalInfoMask
} // namespace JuxAuth
