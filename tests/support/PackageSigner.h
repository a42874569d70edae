#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace velmo::test {

// An Ed25519 key pair made and used with the openssl program, as the maker of a package makes
// and uses one: the public key as the body of `openssl pkey -pubout`, signatures from
// `openssl pkeyutl -sign -rawin`, base64.
class PackageSigner
{
public:
    PackageSigner();

    bool ok() const { return !m_publicKey.isEmpty(); }
    QString error() const { return m_error; }
    QString publicKey() const { return m_publicKey; }
    QByteArray sign(const QByteArray& bytes) const;
    QByteArray signFile(const QString& path) const;
    // Writes the signature of the file beside it, as the program hands a package over.
    bool writeSidecar(const QString& path) const;

private:
    QTemporaryDir m_dir;
    QString m_publicKey;
    QString m_error;
};

// The keys of a test process (made once): the packages' maker's, and a stranger's.
const PackageSigner& makerKeys();
const PackageSigner& strangerKeys();

} // namespace velmo::test
