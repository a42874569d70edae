#include "editor/MarkConfigBase.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"
#include "editor/items/eraser/MarkEraserConfig.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "editor/items/magnifier/MarkMagnifierConfig.h"
#include "editor/items/marker/MarkMarkerConfig.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/automosaic/MarkAutoMosaicConfig.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/pencil/MarkPencilConfig.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"
#include "editor/items/text/MarkTextConfig.h"
#include "editor/items/watermark/WatermarkConfig.h"

const QString MarkConfigBase::kCommonColorKey = QStringLiteral("MarkBar.Common.Color");

MarkConfigBase::~MarkConfigBase() = default;

QString MarkConfigBase::key(const char* param) const
{
    return QStringLiteral("MarkBar.") + name() + QLatin1Char('.') + QString::fromLatin1(param);
}

QColor& MarkConfigBase::commonColor()
{
    static QColor color(216, 74, 47);
    return color;
}

bool MarkConfigBase::useSameColorForAllTools()
{
    return GlobalSettings::instance().mark.useTheSameColorForAllTools;
}

QColor MarkConfigBase::toolColor(const QColor& own)
{
    return useSameColorForAllTools() ? commonColor() : own;
}

void MarkConfigBase::setColorByRule(const QString& ownKey, const QColor& own, const QColor& color)
{
    if (useSameColorForAllTools()) {
        setIfDifferent(kCommonColorKey, commonColor(), color);
    } else {
        setIfDifferent(ownKey, own, color);
    }
}

double MarkConfigBase::usableWidth(double stored, double fallback)
{
    return (std::isfinite(stored) && stored > 0) ? stored : fallback;
}

bool MarkConfigBase::setIfDifferent(const QString& key, double current, double value)
{
    if (!std::isnan(current) && !std::isnan(value) && current == value) {
        return false;
    }
    ConfStorage::instance()->set(key, value);
    return true;
}

bool MarkConfigBase::setIfDifferent(const QString& key, int current, int value)
{
    if (current == value) {
        return false;
    }
    ConfStorage::instance()->set(key, value);
    return true;
}

bool MarkConfigBase::setIfDifferent(const QString& key, bool current, bool value)
{
    if (current == value) {
        return false;
    }
    ConfStorage::instance()->set(key, value);
    return true;
}

bool MarkConfigBase::setIfDifferent(const QString& key, const QColor& current, const QColor& value)
{
    if (current == value) {
        return false;
    }
    ConfStorage::instance()->set(key, value);
    return true;
}

void initMarkConfig()
{
    MarkGeometryConfig::instance().registerConf();
    MarkArrowConfig::instance().registerConf();
    MarkBrokenLineConfig::instance().registerConf();
    MarkEraserConfig::instance().registerConf();
    MarkHighLightConfig::instance().registerConf();
    MarkSerialConfig::instance().registerConf();
    MarkTextConfig::instance().registerConf();
    WatermarkConfig::instance().registerConf();
    MarkPencilConfig::instance().registerConf();
    MarkMarkerConfig::instance().registerConf();
    MarkMosaicConfig::instance().registerConf();
    MarkAutoMosaicConfig::instance().registerConf();
    MarkMagnifierConfig::instance().registerConf();
    ConfStorage::instance()->registerConf(MarkConfigBase::kCommonColorKey, &MarkConfigBase::commonColor());
}
