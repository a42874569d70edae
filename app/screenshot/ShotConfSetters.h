#pragma once

#include <QColor>

// Settings the overlay's bars change themselves; each writes through the configuration store.
void setConfScreenshotEnableRoundRect(bool enable);
void setConfScreenshotRoundRectRatio(double ratio);
// Sets or clears one bit of "Screenshot.SizeDisplayItems", leaving the others.
void setConfScreenshotSizeDisplayItem(int flag, bool on);
void setConfScreenshotSizeUnit(int unit);

void setConfPostProcessShotEnable(bool enable);
void setConfPostProcessShotEnableForEveryShot(bool enable);
void setConfPostProcessShotModules(int modules);
void setConfPostProcessBlurColor(const QColor& color);
void setConfPostProcessBlurStrength(double strength);
void setConfPostProcessBorderColor(const QColor& color);
void setConfPostProcessBorderStrength(double strength);
