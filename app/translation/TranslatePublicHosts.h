#pragma once

#include <QString>

// Where the public Baidu and YouDao translation APIs are reached: their own HTTPS hosts unless
// the environment ("VELMO_BAIDU_TRANSLATE_ROOT", "VELMO_YOUDAO_TRANSLATE_ROOT") or a test names
// another https:// root. Plain HTTP is never used, since the requests carry the user's key.
namespace TranslatePublicHosts {

QString baiduRoot();
QString youdaoRoot();
// An empty root brings the default back; anything but https:// is refused (false).
bool setBaiduRoot(const QString& root);
bool setYoudaoRoot(const QString& root);

} // namespace TranslatePublicHosts
