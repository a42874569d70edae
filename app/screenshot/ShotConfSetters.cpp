#include "screenshot/ShotConfSetters.h"

#include "configuration/ConfStorage.h"

namespace {

template <class T> void store(const char* key, const T& value)
{
    ConfStorage::instance()->set(QLatin1String(key), value);
}

} // namespace

void setConfScreenshotEnableRoundRect(bool enable)
{
    store("Screenshot.enableRoundRect", enable);
}

void setConfScreenshotRoundRectRatio(double ratio)
{
    store("Screenshot.roundRectRatio", ratio);
}

void setConfScreenshotSizeDisplayItem(int flag, bool on)
{
    const int items = ConfStorage::instance()->get<int>(QStringLiteral("Screenshot.SizeDisplayItems"));
    store("Screenshot.SizeDisplayItems", on ? items | flag : items & ~flag);
}

void setConfScreenshotSizeUnit(int unit)
{
    store("Screenshot.SizeUnit", unit);
}

void setConfPostProcessShotEnable(bool enable)
{
    store("PostProcess.Shot.Enable", enable);
}

void setConfPostProcessShotEnableForEveryShot(bool enable)
{
    store("PostProcess.Shot.EnableForEveryShot", enable);
}

void setConfPostProcessShotModules(int modules)
{
    store("PostProcess.Shot.Modules", modules);
}

void setConfPostProcessBlurColor(const QColor& color)
{
    store("PostProcess.blur.color", color);
}

void setConfPostProcessBlurStrength(double strength)
{
    store("PostProcess.blur.strength", strength);
}

void setConfPostProcessBorderColor(const QColor& color)
{
    store("PostProcess.border.color", color);
}

void setConfPostProcessBorderStrength(double strength)
{
    store("PostProcess.border.strength", strength);
}
