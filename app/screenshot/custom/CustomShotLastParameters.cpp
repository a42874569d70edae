#include "screenshot/custom/CustomShotLastParameters.h"

#include "utils/FileUtils.h"

#include <QDebug>
#include <QSettings>

#include <cmath>

namespace CustomShotLastParametersRead {

bool readBool(const QSettings& settings, const char* key, bool fallback)
{
    const QVariant v = settings.value(QLatin1String(key));
    if (v.type() == QVariant::Bool) {
        return v.toBool();
    }
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return fallback;
}

int readInt(const QSettings& settings, const char* key, int fallback, int low, int high)
{
    bool ok = false;
    const QVariant v = settings.value(QLatin1String(key));
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        return fallback;
    }
    return static_cast<int>(qBound<qlonglong>(low, n, high));
}

double readSeconds(const QSettings& settings, const char* key)
{
    bool ok = false;
    const double d = settings.value(QLatin1String(key)).toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        return 0.0;
    }
    return qBound(0.0, d, PresetShotRect::kMaxDelayMs / 1000.0);
}

} // namespace CustomShotLastParametersRead

QString CustomShotLastParameters::filePath()
{
    return pathAppend(getAppDataPath(AppDirConfig), QStringLiteral("CustomScreenshot.int"));
}

PresetShotRect CustomShotLastParameters::read(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qWarning().noquote() << "[CustomShotLastParameters::read] The last parameters could not be read";
    }
    return read(settings);
}

PresetShotRect CustomShotLastParameters::read(QSettings& settings)
{
    namespace R = CustomShotLastParametersRead;
    const int maxSize = PresetShotRect::kMaxSide;
    const int maxPos = PresetShotRect::kMaxCoordinate;
    PresetShotRect p;
    p.hasPosition = R::readBool(settings, "cboxPos", false);
    p.hasSize = R::readBool(settings, "cboxSize", true);
    p.position = QPoint(R::readInt(settings, "sboxPosX", 0, -maxPos, maxPos),
                        R::readInt(settings, "sboxPoxY", 0, -maxPos, maxPos));
    p.size = QSize(R::readInt(settings, "sboxSizeW", 500, 0, maxSize), R::readInt(settings, "sboxSizeH", 500, 0, maxSize));
    // Limited before scaling: the file may hold any number, and only 0..60 s means something.
    p.delayMs = R::readBool(settings, "cboxDelay", false) ? qRound(R::readSeconds(settings, "sboxDelay") * 1000.0) : 0;
    p.isFixedRatio = R::readBool(settings, "cboxFixedRatio", false) && p.hasSize && p.size.width() > 0 &&
                     p.size.height() > 0;
    return p;
}

void CustomShotLastParameters::write(const QString& path, const PresetShotRect& p)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("cboxPos"), p.hasPosition);
    settings.setValue(QStringLiteral("cboxSize"), p.hasSize);
    settings.setValue(QStringLiteral("cboxFixedRatio"), p.hasSize && p.isFixedRatio);
    settings.setValue(QStringLiteral("cboxDelay"), p.delayMs > 0);
    settings.setValue(QStringLiteral("sboxPosX"), p.position.x());
    settings.setValue(QStringLiteral("sboxPoxY"), p.position.y());
    settings.setValue(QStringLiteral("sboxSizeW"), p.size.width());
    settings.setValue(QStringLiteral("sboxSizeH"), p.size.height());
    settings.setValue(QStringLiteral("sboxDelay"), p.delayMs / 1000.0);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning().noquote() << "[CustomShotLastParameters::write] The last parameters could not be written";
    }
}
