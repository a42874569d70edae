#include "style/FontUtils.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

QStringList filterAvailableFontFamilies(const QStringList& families)
{
    QStringList result;
    result.reserve(families.size());
    for (const QString& family : families) {
        if (!family.startsWith(QLatin1String("Velmo"), Qt::CaseSensitive)) {
            result.append(family);
        }
    }
    return result;
}

QString pickDefaultFontFamily(const QStringList& available, const QString& genericSansSerif)
{
    static const QStringList candidates = {
        QString::fromUtf8("\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb\x91"), // Microsoft YaHei, localised
        QStringLiteral("Microsoft YaHei UI"),
        QStringLiteral("Microsoft YaHei"),
        QString::fromUtf8("\xe9\xbb\x91\xe4\xbd\x93"), // SimHei, localised
        QStringLiteral("Arial"),
        QStringLiteral("sans-serif"),
    };
    for (const QString& candidate : candidates) {
        if (available.contains(candidate, Qt::CaseSensitive)) {
            return candidate;
        }
    }
    // Font databases on Linux list no family named "sans-serif"; the alias names a real one.
    if (!genericSansSerif.isEmpty() && available.contains(genericSansSerif, Qt::CaseSensitive)) {
        return genericSansSerif;
    }
    return available.value(0);
}

QStringList GetAvailableFontFamilies()
{
    static QStringList families;
    if (families.isEmpty()) {
        families = filterAvailableFontFamilies(QFontDatabase().families(QFontDatabase::Any));
    }
    return families;
}

QString GetDefaultFontFamily()
{
    static QString family;
    if (family.isEmpty()) {
        QFont generic(QStringLiteral("sans-serif"));
        generic.setStyleHint(QFont::SansSerif);
        family = pickDefaultFontFamily(GetAvailableFontFamilies(), QFontInfo(generic).family());
    }
    return family;
}
