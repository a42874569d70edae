#include "screenshot/custom/PresetShotRects.h"

#include "configuration/ConfStorage.h"
#include "utils/FileUtils.h"
#include "utils/JuxMetaDataClass.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSettings>

#include <cmath>
#include <mutex>

namespace {

QJsonArray gList;

PresetShotRect builtIn(const char* name, int w, int h, const char* description)
{
    PresetShotRect r;
    r.name = QString::fromUtf8(name);
    r.description = QString::fromUtf8(description);
    r.isBuiltIn = true;
    r.hasSize = true;
    r.size = QSize(w, h);
    r.isFixedRatio = true;
    return r;
}

bool isShippedPreset(const PresetShotRect& r)
{
    if (!r.hasSize || r.hasPosition || r.isFixedRatio || r.delayMs != 0) {
        return false;
    }
    static const struct
    {
        const char* name;
        int w;
        int h;
    } shipped[] = {{"500x500", 500, 500}, {"480p", 640, 480}, {"720p", 1280, 720}, {"1080p", 1920, 1080}};
    for (const auto& s : shipped) {
        if (r.name == QLatin1String(s.name) && r.size == QSize(s.w, s.h)) {
            return true;
        }
    }
    return false;
}

bool parseIntPair(const QString& text, int* a, int* b)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        return false;
    }
    bool ok1 = false;
    bool ok2 = false;
    *a = parts[0].trimmed().toInt(&ok1);
    *b = parts[1].trimmed().toInt(&ok2);
    return ok1 && ok2;
}

} // namespace

QList<PresetShotRect> PresetShotRects::builtInRects(bool mainlandChina)
{
    if (mainlandChina) {
        return {
            builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Xiaohongshu Post"), 1080, 1440,
                    QT_TRANSLATE_NOOP("PresetShotRects",
                                      "1080 x 1440 (3:4) portrait image for Xiaohongshu posts")),
            builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Short Video"), 1080, 1920,
                    QT_TRANSLATE_NOOP(
                        "PresetShotRects",
                        "1080 x 1920 (9:16) vertical video for Douyin, Kuaishou and WeChat Channels")),
            builtIn(
                QT_TRANSLATE_NOOP("PresetShotRects", "WeChat Article Cover"), 900, 383,
                QT_TRANSLATE_NOOP("PresetShotRects",
                                  "900 x 383 (2.35:1) headline cover for WeChat Official Account articles")),
            builtIn(
                QT_TRANSLATE_NOOP("PresetShotRects", "Bilibili Video Cover"), 1146, 717,
                QT_TRANSLATE_NOOP("PresetShotRects", "1146 x 717 landscape thumbnail for Bilibili videos")),
            builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "E-commerce Product Image"), 800, 800,
                    QT_TRANSLATE_NOOP("PresetShotRects",
                                      "800 x 800 (1:1) product image for Taobao, JD.com and Xiaohongshu")),
        };
    }
    return {
        builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Social Post - Square"), 1080, 1080,
                QT_TRANSLATE_NOOP("PresetShotRects",
                                  "1080 x 1080 (1:1) image for Instagram, Facebook, X and LinkedIn")),
        builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Social Post - Portrait"), 1080, 1350,
                QT_TRANSLATE_NOOP("PresetShotRects",
                                  "1080 x 1350 (4:5) portrait image for Instagram and Facebook feeds")),
        builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Story / Short Video"), 1080, 1920,
                QT_TRANSLATE_NOOP(
                    "PresetShotRects",
                    "1080 x 1920 (9:16) vertical canvas for Stories, Reels, TikTok and YouTube Shorts")),
        builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Social Post - Landscape"), 1200, 628,
                QT_TRANSLATE_NOOP("PresetShotRects",
                                  "1200 x 628 (1.91:1) landscape image for X and LinkedIn posts")),
        builtIn(QT_TRANSLATE_NOOP("PresetShotRects", "Full HD Video"), 1920, 1080,
                QT_TRANSLATE_NOOP("PresetShotRects",
                                  "1920 x 1080 (16:9) Full HD canvas for YouTube and general video")),
    };
}

void PresetShotRects::ensureRegistered()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const bool china = JuxMetaDataClass::instance()->region() == JuxMetaDataClass::MainlandChina;
        QJsonArray array;
        for (const PresetShotRect& r : builtInRects(china)) {
            array.append(r.toJson());
        }
        gList = array;
        ConfStorage::instance()->registerConf(QLatin1String(settingKey()), &gList);
    });
}

QList<PresetShotRect> PresetShotRects::getRects()
{
    QList<PresetShotRect> out;
    const QJsonArray array = ConfStorage::instance()->get<QJsonArray>(QLatin1String(settingKey()));
    for (int i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            qWarning().noquote() << "[PresetShotRects::getRects] Ignored a non-object preset at index" << i;
            continue;
        }
        PresetShotRect r = PresetShotRect::fromJson(array.at(i).toObject());
        if (!r.isValid()) {
            qWarning().noquote() << "[PresetShotRects::getRects] Ignored an invalid preset at index" << i;
            continue;
        }
        if (r.name.isEmpty()) {
            r.name = r.displayText();
        }
        out.append(r);
    }
    return out;
}

void PresetShotRects::setRects(const QList<PresetShotRect>& rects)
{
    QJsonArray array;
    for (int i = 0; i < rects.size(); ++i) {
        PresetShotRect r = rects.at(i);
        r.normalize();
        if (!r.isValid()) {
            qWarning().noquote() << "[PresetShotRects::setRects] Ignored an invalid preset at index" << i;
            continue;
        }
        if (r.name.isEmpty()) {
            r.name = r.displayText();
        }
        array.append(r.toJson());
    }
    ConfStorage::instance()->set(QLatin1String(settingKey()), array);
}

void PresetShotRects::restoreDefaults()
{
    ensureRegistered();
    ConfStorage::instance()->setToDefault(QLatin1String(settingKey()), true);
}

QString PresetShotRects::legacyFilePath()
{
    return QDir(getAppDataPath(AppDirConfig)).filePath(QStringLiteral("CustomScreenshot.int"));
}

void PresetShotRects::migrateLegacyConfig()
{
    ensureRegistered();
    const QString path = legacyFilePath();
    if (!QFile::exists(path)) {
        return;
    }
    QSettings legacy(path, QSettings::IniFormat);
    if (legacy.status() != QSettings::NoError) {
        qWarning().noquote() << "[PresetShotRects::migrateLegacyConfig] Failed to read legacy settings";
        return;
    }
    if (legacy.value(QStringLiteral("PresetAreaMigrationVersion")).toInt() > 0 ||
        !legacy.contains(QStringLiteral("PresetArea"))) {
        return;
    }
    QList<PresetShotRect> current = getRects();
    int added = 0;
    const QStringList lines = legacy.value(QStringLiteral("PresetArea")).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QCommandLineParser parser;
        const QList<QCommandLineOption> options = {
            {QStringLiteral("name"), QString(), QStringLiteral("v")}, {QStringLiteral("pos"), QString(), QStringLiteral("v")},
            {QStringLiteral("size"), QString(), QStringLiteral("v")}, {QStringLiteral("delay"), QString(), QStringLiteral("v")},
            {QStringLiteral("ratio"), QString(), QStringLiteral("v")}};
        parser.addOptions(options);
        QStringList args = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        args.prepend(QStringLiteral("preset"));
        if (!parser.parse(args)) {
            qWarning().noquote() << "[PresetShotRects::migrateLegacyConfig] Failed to parse a legacy preset:"
                                 << parser.errorText();
            continue;
        }
        PresetShotRect r;
        r.name = parser.value(QStringLiteral("name"));
        int a = 0;
        int b = 0;
        if (parser.isSet(QStringLiteral("size")) && parseIntPair(parser.value(QStringLiteral("size")), &a, &b) && a > 0 &&
            b > 0) {
            r.hasSize = true;
            r.size = QSize(a, b);
        }
        if (parser.isSet(QStringLiteral("pos")) && parseIntPair(parser.value(QStringLiteral("pos")), &a, &b)) {
            r.hasPosition = true;
            r.position = QPoint(a, b);
        }
        bool ok = false;
        const double seconds = parser.value(QStringLiteral("delay")).toDouble(&ok);
        if (ok && std::isfinite(seconds)) {
            const double ms = qBound(0.0, seconds * 1000.0, double(PresetShotRect::kMaxDelayMs));
            r.delayMs = static_cast<int>(std::floor(ms + 0.5));
        }
        const double ratio = parser.value(QStringLiteral("ratio")).toDouble(&ok);
        r.isFixedRatio = ok && std::isfinite(ratio) && ratio > 0;
        r.normalize();
        if (!r.isValid()) {
            continue;
        }
        if (r.name.isEmpty()) {
            r.name = r.displayText();
        }
        if (isShippedPreset(r) || current.contains(r)) {
            continue;
        }
        current.append(r);
        ++added;
    }
    if (added > 0) {
        setRects(current);
        ConfStorage::instance()->saveToLocalConfFile();
    }
    legacy.setValue(QStringLiteral("PresetAreaMigrationVersion"), 1);
    legacy.sync();
    if (legacy.status() != QSettings::NoError) {
        qWarning().noquote() << "[PresetShotRects::migrateLegacyConfig] Failed to save the migration marker";
        return;
    }
    qInfo().noquote() << "[PresetShotRects::migrateLegacyConfig] Legacy preset migration completed, imported" << added
                      << "custom presets";
}
