#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

// One pin group as stored under "PinGroup.<id>": id, name, optional colour and order index.
class PinGroup
{
public:
    explicit PinGroup(const QJsonObject& json);
    explicit PinGroup(const QString& name);

    QString id() const { return json.value(QStringLiteral("id")).toString(); }
    QString name() const;
    QColor color() const;
    void setColor(const QColor& color);
    int index() const;
    void setIndex(int index);
    QString confKey() const { return QStringLiteral("PinGroup.%1").arg(id()); }
    void setByObject(const QJsonObject& object);

    // Bound to the group's configuration entry.
    QJsonObject json;
    int onScreenCount = 0;
    int totalCount = 0;
};
