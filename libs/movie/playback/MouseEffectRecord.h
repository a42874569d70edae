#pragma once

#include <QPoint>
#include <QString>

// One running click or wheel effect of the playback mouse track.
struct MouseEffectRecord
{
    bool horizontal = false;
    QString button; // the click's button, or "wheel"
    int life = 0;   // frames left; not drawn below 1
    bool animated = false;
    int delta = 0;
    QPoint position;
    int progress = 0;
    int holdFrame = 0;
    int total = 0;
    bool holding = false;
    bool waitingForRelease = false;

    bool isWheel() const { return button == QLatin1String("wheel"); }
};
