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

    QString name;
    QString description;
    bool isBuiltIn = false;
    bool hasSize = false;
    QSize size;
    bool hasPosition = false;
    QPoint position;
    bool isFixedRatio = false;
    int delayMs = 0;

    bool isValid() const { return hasSize || hasPosition; }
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
