#include "JuxAuthBase64.h"

namespace JuxAuth {

QString toBase64UrlNoPad(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace JuxAuth
