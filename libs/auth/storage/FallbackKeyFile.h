#pragma once

#include <QByteArray>
#include <QString>

namespace JuxAuth {

// The fallback key file ("JXK2"): the master key sealed with the per-user local key, bound to
// the key's name. Pure encoding: the store does the file and the key handling.
namespace FallbackKeyFile {

constexpr qint64 kMaxFileSize = 4096;

// The record for `key`, sealed under `userKey`; empty when sealing fails (never the key in clear).
QByteArray build(const QString& name, const QByteArray& key, const QByteArray& userKey);

// The key of a usable record for `name`; records of the older unprotected form (flag 0) are
// read too. `userKey` is asked for only when the record is sealed.
template<typename UserKeyFn>
bool readKey(const QByteArray& bytes, const QString& name, UserKeyFn userKey, QByteArray& key);

// What readKey uses once the record was decoded.
struct Record
{
    quint8 protectedFlag = 0;
    QByteArray payload;
    QByteArray check;
};
bool decode(const QByteArray& bytes, const QString& name, Record& record);
bool finish(const Record& record, const QString& name, const QByteArray& userKey, QByteArray& key);

template<typename UserKeyFn>
bool readKey(const QByteArray& bytes, const QString& name, UserKeyFn userKey, QByteArray& key)
{
    Record record;
    if (!decode(bytes, name, record)) {
        return false;
    }
    return finish(record, name, record.protectedFlag == 1 ? userKey() : QByteArray(), key);
}

} // namespace FallbackKeyFile
} // namespace JuxAuth
