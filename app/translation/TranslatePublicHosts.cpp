#include "translation/TranslatePublicHosts.h"

#include <QUrl>

namespace TranslatePublicHosts {

namespace {

QString gBaidu;
QString gYoudao;

bool isHttpsRoot(const QString& root)
{
    const QUrl url(root, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.query().isEmpty() && url.fragment().isEmpty() && url.userInfo().isEmpty();
}

QString chosen(const QString& set, const char* variable, const char* fallback)
{
    if (!set.isEmpty()) {
        return set;
    }
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (isHttpsRoot(fromEnvironment)) {
        return fromEnvironment;
    }
    return QString::fromLatin1(fallback);
}

bool store(QString* slot, const QString& root)
{
    if (!root.isEmpty() && !isHttpsRoot(root)) {
        return false;
    }
    QString trimmed = root;
    while (trimmed.endsWith(QLatin1Char('/'))) {
        trimmed.chop(1);
    }
    *slot = trimmed;
    return true;
}

} // namespace

QString baiduRoot()
{
    return chosen(gBaidu, "VELMO_BAIDU_TRANSLATE_ROOT", "https://fanyi-api.baidu.com");
}

QString youdaoRoot()
{
    return chosen(gYoudao, "VELMO_YOUDAO_TRANSLATE_ROOT", "https://openapi.youdao.com");
}

bool setBaiduRoot(const QString& root)
{
    return store(&gBaidu, root);
}

bool setYoudaoRoot(const QString& root)
{
    return store(&gYoudao, root);
}

} // namespace TranslatePublicHosts
