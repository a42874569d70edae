#pragma once

#include <QMap>
#include <QRect>
#include <QString>

class LongShotWidget;

// Opens the one long-screenshot window (or moves the open one to the new rectangle).
namespace LongShotLauncher {

bool open(const QRect& screenRect, const QMap<QString, QString>& vars);
LongShotWidget* current();

} // namespace LongShotLauncher
