// Usage: login_data_probe <base path> <key>
// Prints "ready=<0|1> error=<number> sha256=<hex of the value's UTF-8 bytes>" (never the value).
#include "auth/storage/JuxMachineDpapiStorage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        return 2;
    }
    JuxAuth::JuxMachineDpapiStorage store(args.at(0), nullptr, QStringLiteral("VelmoSecureStorageKey"));
    const QByteArray digest = QCryptographicHash::hash(store.read(args.at(1)).toUtf8(), QCryptographicHash::Sha256);
    QTextStream(stdout) << "ready=" << int(store.isReady()) << " error=" << JuxAuth::errorNumber(store.lastError())
                        << " sha256=" << QString::fromLatin1(digest.toHex()) << '\n';
    return 0;
}
