#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

#include <exception>

// What failed in an account operation.
enum class JuxAuthExceptions
{
    Unknown,
    Network,
    InvalidReply,
    NotSignedIn,
    SessionEnded,
    Storage,
};

// An account failure for callers of the library: a kind, the network error behind it, a message.
// The message of the latest one constructed stays readable through PopError().
class JUXAUTH_EXPORT JuxAuthException : public std::exception
{
public:
    JuxAuthException(JuxAuthExceptions kind, const QString& message);
    JuxAuthException(JuxAuthExceptions kind, QNetworkReply::NetworkError error, const QString& message);
    JuxAuthException(const JuxAuthException& other) = default;
    JuxAuthException(JuxAuthException&& other) = default;
    JuxAuthException& operator=(const JuxAuthException& other) = default;
    JuxAuthException& operator=(JuxAuthException&& other) = default;
    ~JuxAuthException() override;

    // The message in UTF-8; valid while the exception lives.
    const char* what() const noexcept override;

    JuxAuthExceptions kind() const { return m_kind; }
    QNetworkReply::NetworkError networkError() const { return m_networkError; }
    const QString& message() const { return m_message; }

    // The message of the latest exception constructed, which is then forgotten.
    static QString PopError();

private:
    JuxAuthExceptions m_kind;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    QString m_message;
    mutable QByteArray m_utf8Message;

    static QString mLastError;
};
