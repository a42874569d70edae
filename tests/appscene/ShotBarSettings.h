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

    // Registers the keys once per process and puts every value back to its default, through the
    // store too, for a key another suite bound first.
    static ShotBarSettings& reset()
    {
        static ShotBarSettings s;
        s = ShotBarSettings();
        ConfStorage* store = ConfStorage::instance();
        const auto bind = [store](const char* key, auto* variable) {
            const QString name = QString::fromLatin1(key);
            store->registerConf(name, variable);
            store->set(name, *variable);
        };
        bind("Screenshot.enableRoundRect", &s.enableRoundRect);
        bind("Screenshot.roundRectRatio", &s.roundRectRatio);
        bind("Screenshot.SizeUnit", &s.sizeUnit);
        bind("Screenshot.SizeDisplayItems", &s.sizeDisplayItems);
        bind("PostProcess.Shot.Modules", &s.modules);
        bind("PostProcess.Shot.Enable", &s.shotEnable);
        bind("PostProcess.Shot.EnableForEveryShot", &s.everyShot);
        bind("PostProcess.blur.strength", &s.blurStrength);
        bind("PostProcess.blur.color", &s.blurColor);
        bind("PostProcess.border.strength", &s.borderStrength);
        bind("PostProcess.border.color", &s.borderColor);
        return s;
    }
};

} // namespace velmo::test
