#pragma once

// The settings the selection's bars read and write, registered in the store with their defaults,
// so the tests see what the bars stored.
#include "configuration/ConfStorage.h"

#include <QColor>

namespace velmo::test {

struct ShotBarSettings
{
    bool enableRoundRect = false;
    double roundRectRatio = 0.0;
    int sizeUnit = 0;
    int sizeDisplayItems = 7;
    int modules = 1;
    bool shotEnable = false;
    bool everyShot = false;
    double blurStrength = 8.0;
    QColor blurColor = QColor(Qt::gray);
    double borderStrength = 8.0;
    QColor borderColor = QColor(Qt::white);

    // Registers the keys once per process and puts every value back to its default.
    static ShotBarSettings& reset()
    {
        static ShotBarSettings s;
        s = ShotBarSettings();
        ConfStorage* store = ConfStorage::instance();
        store->registerConf(QStringLiteral("Screenshot.enableRoundRect"), &s.enableRoundRect);
        store->registerConf(QStringLiteral("Screenshot.roundRectRatio"), &s.roundRectRatio);
        store->registerConf(QStringLiteral("Screenshot.SizeUnit"), &s.sizeUnit);
        store->registerConf(QStringLiteral("Screenshot.SizeDisplayItems"), &s.sizeDisplayItems);
        store->registerConf(QStringLiteral("PostProcess.Shot.Modules"), &s.modules);
        store->registerConf(QStringLiteral("PostProcess.Shot.Enable"), &s.shotEnable);
        store->registerConf(QStringLiteral("PostProcess.Shot.EnableForEveryShot"), &s.everyShot);
        store->registerConf(QStringLiteral("PostProcess.blur.strength"), &s.blurStrength);
        store->registerConf(QStringLiteral("PostProcess.blur.color"), &s.blurColor);
        store->registerConf(QStringLiteral("PostProcess.border.strength"), &s.borderStrength);
        store->registerConf(QStringLiteral("PostProcess.border.color"), &s.borderColor);
        return s;
    }
};

} // namespace velmo::test
