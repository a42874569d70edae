#include "JuxAuthException.h"

QString JuxAuthException::mLastError;

JuxAuthException::JuxAuthException(JuxAuthExceptions kind, const QString& message)
    : JuxAuthException(kind, QNetworkReply::NoError, message)
{
}

JuxAuthException::JuxAuthException(JuxAuthExceptions kind, QNetworkReply::NetworkError error,
                                   const QString& message)
    : m_kind(kind), m_networkError(error), m_message(message)
{
    mLastError = message;
}

JuxAuthException::~JuxAuthException() = default;

const char* JuxAuthException::what() const noexcept
{
    if (m_utf8Message.isEmpty()) {
        m_utf8Message = m_message.toUtf8();
    }
    return m_utf8Message.constData();
}

QString JuxAuthException::PopError()
{
    QString last;
    last.swap(mLastError);
    return last;
}
