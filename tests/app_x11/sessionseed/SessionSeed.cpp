// Usage: velmo_session_seed <access token> <refresh token> [international]
// Stores a mainland session, or with "international" an international one (access token for a
// day, refresh token for 30 days, profile "u-seed") in the data folder a program copied beside
// this one uses. Exit code 0 when stored.
#include "auth/JuxAuthToken.h"
#include "auth/storage/JuxStorage.h"
#include "utils/FileUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 && !(args.size() == 3 && args.at(2) == QLatin1String("international"))) {
        return 2;
    }
    const QString store = args.size() == 3 ? QStringLiteral("LoginDataG") : QStringLiteral("LoginData");
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    JuxAuth::JuxStorage storage(pathAppend(getAppDataPath(AppDirRoot), store));
    const bool stored =
        storage.saveLoginInfo(JuxAuth::Token(args.at(0), now + 24LL * 3600 * 1000),
                              JuxAuth::Token(args.at(1), now + 30LL * 24 * 3600 * 1000),
                              QJsonObject{{QStringLiteral("userId"), QStringLiteral("u-seed")}});
    return stored ? 0 : 1;
}
