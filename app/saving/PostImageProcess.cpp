#include "saving/PostImageProcess.h"

#include "saving/SettingRead.h"
#include "utils/PixmapDecoration.h"

namespace PostImageProcess {

namespace {

bool shadowModule()
{
    return ReadIntSetting(QStringLiteral("PostProcess.Shot.Modules"), 1) == 1;
}

double strength()
{
    // The schema's defaults, which the selection's preview also falls back to.
    return shadowModule() ? ReadDoubleSetting(QStringLiteral("PostProcess.blur.strength"), 8.0)
                          : ReadDoubleSetting(QStringLiteral("PostProcess.border.strength"), 8.0);
}

QColor color()
{
    return shadowModule() ? ReadColorSetting(QStringLiteral("PostProcess.blur.color"), QColor(Qt::gray))
                          : ReadColorSetting(QStringLiteral("PostProcess.border.color"), QColor(Qt::white));
}

} // namespace

bool enabled()
{
    return ReadBoolSetting(QStringLiteral("PostProcess.Shot.Enable"), false);
}

ImageBorderParams currentParams()
{
    ImageBorderParams params;
    if (!enabled()) {
        return params;
    }
    params.setModule(shadowModule() ? PostImageProcessShadow : PostImageProcessBorder);
    params.setStrength(strength());
    params.setColor(color());
    return params;
}

QPixmap apply(const QPixmap& pixmap, const QPainterPath& path)
{
    if (pixmap.isNull() || !enabled()) {
        return pixmap;
    }
    return shadowModule() ? PixmapProcessAddShadow(pixmap, path, strength(), color())
                          : PixmapProcessAddBoard(pixmap, path, strength(), color());
}

} // namespace PostImageProcess
