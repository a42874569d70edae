#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QPoint>
#include <QSize>
#include <QString>

// One saved starting area of a custom screenshot: a size and/or a position, with an optional
// fixed ratio and capture delay.
struct PresetShotRect
{
    static constexpr int kMaxDelayMs = 60000;
    // What the editor accepts: sides 1..kMaxSide, coordinates within +-kMaxCoordinate.
    static constexpr int kMaxSide = 99999;
    static constexpr int kMaxCoordinate = 99999;

    QString name;
    QString description;
    bool isBuiltIn = false;
    bool hasSize = false;
    QSize size;
    bool hasPosition = false;
    QPoint position;
    bool isFixedRatio = false;
    int delayMs = 0;

    // A size or a position is set, and a set size is at least 1 x 1.
    bool isValid() const;
    // Equal apart from the built-in flag; sizes and positions count only where both set them.
    bool sameValues(const PresetShotRect& other) const;
    // Drops a size that isn't positive (with its ratio) and clamps the delay.
    void normalize();
    // "x,y wxh", "x,y" or "wxh".
    QString displayText() const;
    QString displayName() const;
    QString displayDescription() const;

    static PresetShotRect fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool operator==(const PresetShotRect& other) const;
};

Q_DECLARE_METATYPE(PresetShotRect)
