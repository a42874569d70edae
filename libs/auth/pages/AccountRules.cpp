#include "auth/pages/AccountRules.h"

#include "auth/JuxAuthConfig.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace JuxAuth {
namespace AccountRules {

namespace {

bool wholeMatch(const QRegularExpression& expression, const QString& text)
{
    return expression.match(text).hasMatch();
}

bool isEmailAddress(const QString& text)
{
    // Anchored at the very end: "$" alone would also accept a trailing line break.
    static const QRegularExpression email(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}")));
    return wholeMatch(email, text);
}

int accountBits(int loginMethods)
{
    return loginMethods & (LoginMethod::Email | LoginMethod::Phone);
}

} // namespace

bool isMobileNumber(const QString& text)
{
    static const QRegularExpression mobile(QRegularExpression::anchoredPattern(QStringLiteral("1[3-9]\\d{9}")));
    return !text.isEmpty() && wholeMatch(mobile, text);
}

bool isAccount(const QString& text, int loginMethods)
{
    if (text.isEmpty()) {
        return false;
    }
    switch (accountBits(loginMethods)) {
    case LoginMethod::Email | LoginMethod::Phone:
        return isEmailAddress(text) || isMobileNumber(text);
    case LoginMethod::Email:
        return isEmailAddress(text);
    case LoginMethod::Phone:
        return isMobileNumber(text);
    default:
        return false;
    }
}

bool isCode(const QString& text)
{
    if (text.size() != 6) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return text.toInt() > 0;
}

bool isPasswordLength(const QString& text)
{
    return text.size() >= 8 && text.size() <= 32;
}

QString fieldMessage(int loginMethods)
{
    switch (accountBits(loginMethods)) {
    case LoginMethod::Email | LoginMethod::Phone:
        return QCoreApplication::translate("AccountRules", "Must be a valid email address or phone number");
    case LoginMethod::Email:
        return QCoreApplication::translate("AccountRules", "Must be a valid email address");
    case LoginMethod::Phone:
        return QCoreApplication::translate("AccountRules", "Must be a valid phone number");
    default:
        return QCoreApplication::translate("AccountRules", "Invalid account format");
    }
}

QString buttonMessage(int loginMethods)
{
    switch (accountBits(loginMethods)) {
    case LoginMethod::Email | LoginMethod::Phone:
        return QCoreApplication::translate("AccountRules", "Please enter a valid email address or phone number");
    case LoginMethod::Email:
        return QCoreApplication::translate("AccountRules", "Please enter a valid email address");
    case LoginMethod::Phone:
        return QCoreApplication::translate("AccountRules", "Please enter a valid phone number");
    default:
        return QCoreApplication::translate("AccountRules", "Please enter a valid account");
    }
}

} // namespace AccountRules
} // namespace JuxAuth
