#include "support/PackageSigner.h"

#include "support/ChildProcess.h"

#include <QFile>
#include <QUuid>

namespace velmo::test {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

PackageSigner::PackageSigner()
{
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    const ChildResult made = runChild(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                                  QStringLiteral("ed25519"), QStringLiteral("-out"), key});
    if (made.exitCode != 0) {
        m_error = QStringLiteral("openssl genpkey: ") + made.err;
        return;
    }
    const ChildResult pub = runChild(QStringLiteral("openssl"),
                                     {QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout")});
    if (pub.exitCode != 0) {
        m_error = QStringLiteral("openssl pkey: ") + pub.err;
        return;
    }
    for (const QString& line : pub.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("-----"))) {
            m_publicKey += line.trimmed();
        }
    }
}

QByteArray PackageSigner::signFile(const QString& path) const
{
    const QString out = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".sig"));
    const ChildResult signed_ =
        runChild(QStringLiteral("openssl"),
                 {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
                  m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-in"), path, QStringLiteral("-out"), out});
    const QByteArray signature = signed_.exitCode == 0 ? readAll(out) : QByteArray();
    QFile::remove(out);
    return signature.toBase64();
}

QByteArray PackageSigner::sign(const QByteArray& bytes) const
{
    const QString in = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    file.close();
    const QByteArray signature = signFile(in);
    QFile::remove(in);
    return signature;
}

bool PackageSigner::writeSidecar(const QString& path) const
{
    const QByteArray signature = signFile(path);
    QFile sidecar(path + QStringLiteral(".sig"));
    return !signature.isEmpty() && sidecar.open(QIODevice::WriteOnly) && sidecar.write(signature) == signature.size();
}

const PackageSigner& makerKeys()
{
    static const PackageSigner signer;
    return signer;
}

const PackageSigner& strangerKeys()
{
    static const PackageSigner signer;
    return signer;
}

} // namespace velmo::test
