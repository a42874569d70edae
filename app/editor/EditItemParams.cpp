#include "editor/EditItemParams.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QPointF>
#include <QTransform>

const char* const EditItemParams::kPosKey = "Pos";
const char* const EditItemParams::kZValueKey = "ZValue";
const char* const EditItemParams::kTransformKey = "Transform";

EditItemParams::~EditItemParams() = default;

QGraphicsItem* EditItemParams::paramsGraphicsItem()
{
    return dynamic_cast<QGraphicsItem*>(this);
}

void EditItemParams::setParam(const QString& key, const QVariant& value, bool commit)
{
    if (getParam(key) == value) {
        return;
    }
    if (commit) {
        mParams.insert(key, value);
        mChangesMap.remove(key);
    } else {
        mChangesMap.insert(key, value);
    }
}

QVariant EditItemParams::getParam(const QString& key, const QVariant& defaultValue) const
{
    const auto pending = mChangesMap.constFind(key);
    if (pending != mChangesMap.constEnd() && pending->isValid()) {
        return *pending;
    }
    const auto committed = mParams.constFind(key);
    if (committed != mParams.constEnd() && committed->isValid()) {
        return *committed;
    }
    return defaultValue;
}

bool EditItemParams::hasParam(const QString& key) const
{
    const auto pending = mChangesMap.constFind(key);
    if (pending != mChangesMap.constEnd()) {
        return pending->isValid();
    }
    const auto committed = mParams.constFind(key);
    return committed != mParams.constEnd() && committed->isValid();
}

void EditItemParams::markParamChanged(const QString& key)
{
    mChangesMap.insert(key, QVariant());
}

QMap<QString, QVariant> EditItemParams::takeChanges()
{
    if (QGraphicsItem* item = paramsGraphicsItem()) {
        const QString zKey = QString::fromLatin1(kZValueKey);
        const QString posKey = QString::fromLatin1(kPosKey);
        if (!hasParam(zKey)) {
            setParam(zKey, item->zValue());
        }
        if (!hasParam(posKey)) {
            setParam(posKey, item->pos());
        }
    }
    QMap<QString, QVariant> previous;
    for (auto it = mChangesMap.constBegin(); it != mChangesMap.constEnd(); ++it) {
        previous.insert(it.key(), mParams.value(it.key()));
        mParams.insert(it.key(), it.value());
    }
    mChangesMap.clear();
    return previous;
}

const QMap<QString, QVariant>& EditItemParams::dumpSaveParams()
{
    if (!mChangesMap.isEmpty()) {
        qWarning() << "[EditItemParams::dumpSaveParams] mChangesMap is not empty";
        qWarning() << "[EditItemParams::dumpSaveParams] mChangesMap: " << mChangesMap.keys();
    }
    for (auto it = mChangesMap.constBegin(); it != mChangesMap.constEnd(); ++it) {
        mParams.insert(it.key(), it.value());
    }
    return mParams;
}

void EditItemParams::loadSaveParams(const QMap<QString, QVariant>& params)
{
    mChangesMap.clear();
    mParams = params;
    QGraphicsItem* item = paramsGraphicsItem();
    if (item) {
        item->setZValue(getParam(QString::fromLatin1(kZValueKey)).toDouble());
        item->setPos(getParam(QString::fromLatin1(kPosKey)).toPointF());
    } else {
        qWarning() << "[EditItemParams::loadSaveParams] dynamic_cast<QGraphicsItem*>(this) failed";
    }
    const QString transformKey = QString::fromLatin1(kTransformKey);
    if (hasParam(transformKey)) {
        const QVariant value = getParam(transformKey);
        const QTransform transform = value.canConvert<QTransform>() ? value.value<QTransform>() : QTransform();
        if (!transform.isAffine()) {
            qWarning() << "[EditItemParams::loadSaveParams] transform is not affine";
        } else if (item) {
            item->setTransform(transform);
        }
    }
    applyParams(false, params);
}

QMap<QString, QVariant> EditItemParams::restoreParams(const QMap<QString, QVariant>& params)
{
    if (!mChangesMap.isEmpty()) {
        qWarning() << "[EditItemParams::restoreParams] mChangesMap is not empty";
        for (auto it = mChangesMap.constBegin(); it != mChangesMap.constEnd(); ++it) {
            qWarning().noquote() << "[EditItemParams::restoreParams] Key: " + it.key();
        }
    }
    QMap<QString, QVariant> previous;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        previous.insert(it.key(), mParams.value(it.key()));
        mParams.insert(it.key(), it.value());
    }
    applyParams(true, params);
    return previous;
}
