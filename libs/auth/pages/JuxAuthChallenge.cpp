#include "JuxAuthChallenge.h"

#include "JuxAuthBase64.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QtEndian>

namespace JuxAuth {

QString challengeFor(const QString& verifier, qint64 msecsSinceEpoch)
{
    QByteArray bytes = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
    char time[8];
    qToLittleEndian<qint64>(msecsSinceEpoch, time);
    bytes.append(time, sizeof(time));
    return toBase64UrlNoPad(bytes);
}

QPair<QString, QString> createChallengePair()
{
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator* generator = QRandomGenerator::system();
    for (int i = 0; i < random.size(); i += 4) {
        qToLittleEndian<quint32>(generator->generate(), random.data() + i);
    }
    const QString verifier = toBase64UrlNoPad(random);
    random.fill('\0');
    return {verifier, challengeFor(verifier, QDateTime::currentMSecsSinceEpoch())};
}

} // namespace JuxAuth
