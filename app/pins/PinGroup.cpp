#include "pins/PinGroup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

PinGroup::PinGroup(const QJsonObject& object) : json(object)
{
    if (!json.contains(QStringLiteral("id")) || !json.contains(QStringLiteral("name"))) {
        qCritical() << "[PinGroup::PinGroup] PinGroup::PinGroup: id or name is not exist:" << object;
    }
}

PinGroup::PinGroup(const QString& name)
{
    json.insert(QStringLiteral("id"), QString::number(QDateTime::currentMSecsSinceEpoch(), 16));
    json.insert(QStringLiteral("name"), name);
}

QString PinGroup::name() const
{
    const QString stored = json.value(QStringLiteral("name")).toString();
    if (stored == QLatin1String("Default Group")) {
        return QCoreApplication::translate("PinGroup", "Default Group");
    }
    return stored;
}

QColor PinGroup::color() const
{
    if (!json.contains(QStringLiteral("color"))) {
        return QColor();
    }
    bool ok = false;
    const uint argb = json.value(QStringLiteral("color")).toString().toUInt(&ok, 16);
    return ok ? QColor::fromRgba(argb) : QColor();
}

void PinGroup::setColor(const QColor& color)
{
    if (color.isValid()) {
        json.insert(QStringLiteral("color"), QString::number(color.rgba(), 16));
    } else {
        json.remove(QStringLiteral("color"));
    }
}

int PinGroup::index() const
{
    return json.contains(QStringLiteral("index")) ? json.value(QStringLiteral("index")).toInt() : 9999999;
}

void PinGroup::setIndex(int index)
{
    json.insert(QStringLiteral("index"), index);
}

void PinGroup::setByObject(const QJsonObject& object)
{
    if (object.value(QStringLiteral("id")).toString() != id() || !object.contains(QStringLiteral("id"))) {
        qCritical() << "[PinGroup::setByObject] PinGroup::setByObject: id is not match:" << object;
        return;
    }
    json = object;
}
