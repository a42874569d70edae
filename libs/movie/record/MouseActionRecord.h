#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QString>

// One pointer event of a mouse track, in the form of its JSON file entry.
struct MouseActionRecord
{
    bool horizontal = false;
    int frame = 0;
    QPoint position;
    QString action; // "move", "hide", "click", "release" or "wheel"
    QString button;
    QString cursor;
    int delta = 0;
    qint64 timestamp = 0;

    bool isMove() const { return action == QLatin1String("move") || action == QLatin1String("hide"); }

    QJsonObject toJson() const
    {
        QJsonObject o{{QStringLiteral("frame"), frame},
                      {QStringLiteral("x"), position.x()},
                      {QStringLiteral("y"), position.y()},
                      {QStringLiteral("timestamp"), double(timestamp)},
                      {QStringLiteral("action"), action},
                      {QStringLiteral("cursor"), cursor}};
        if (!isMove()) {
            o.insert(QStringLiteral("button"), button);
        }
        if (action == QLatin1String("wheel")) {
            o.insert(QStringLiteral("delta"), delta);
            o.insert(QStringLiteral("horizontal"), horizontal);
        }
        return o;
    }
};
