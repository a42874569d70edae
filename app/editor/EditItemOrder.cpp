#include "editor/EditItemOrder.h"

#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSet>

namespace EditItemOrderState {

bool& upgraded()
{
    static bool done = false;
    return done;
}

QJsonObject& object()
{
    static QJsonObject order;
    return order;
}

const QString kValid = QStringLiteral("Vaild");
const QString kRecycle = QStringLiteral("Recycle");
const QString kValue = QStringLiteral("value");
const QString kList = QStringLiteral("list");

// Kinds a later version added, each after its anchor.
struct Addition
{
    const char* anchor;
    const char* added[4]; // null-terminated
};
const Addition kAdditions[] = {{"Mosaic", {"AutoMosaic", nullptr}}};

bool namesUsableKind(const QJsonArray& kinds)
{
    for (const QJsonValue& kind : kinds) {
        const EditItemMeta* meta = EditItemMeta::get(kind.toString());
        if (meta && meta->canCreate()) {
            return true;
        }
    }
    return false;
}

// Whether the order names at least one kind that gives a tool, in its groups or recycled.
bool namesUsableKind(const QJsonObject& order)
{
    for (const QJsonValue& group : order.value(kValid).toArray()) {
        if (namesUsableKind(group.toObject().value(kList).toArray())) {
            return true;
        }
    }
    return namesUsableKind(order.value(kRecycle).toArray());
}

// The stored order, or the default one when the stored order names no tool at all (a damaged
// or foreign setting), which would leave the bar without tools and their keys dead.
const QJsonObject& effectiveOrder()
{
    const QJsonObject& stored = object();
    if (namesUsableKind(stored)) {
        return stored;
    }
    static QJsonObject fallback;
    fallback = EditItemMeta::defaultEditItemOrder();
    if (!namesUsableKind(fallback)) {
        return stored; // no kind is registered yet
    }
    static QByteArray warnedFor;
    const QByteArray text = QJsonDocument(stored).toJson(QJsonDocument::Compact);
    if (text != warnedFor) {
        warnedFor = text;
        qWarning().noquote() << "[effectiveOrder] The stored tool order names no known tool;"
                                " the default order is used";
    }
    return fallback;
}

} // namespace EditItemOrderState

QJsonObject& editItemOrderObject()
{
    return EditItemOrderState::object();
}

void resetEditItemOrderUpgradeForTest()
{
    EditItemOrderState::upgraded() = false;
}

void upgradeEditItemOrder()
{
    using namespace EditItemOrderState;
    if (upgraded()) {
        return;
    }
    upgraded() = true;
    ConfStorage* store = ConfStorage::instance();
    if (!store->contains(EditItemMeta::kOrderKey) || store->isDefault(EditItemMeta::kOrderKey)) {
        return;
    }
    // A damaged or foreign order gives way to the default one; adding the newer kinds to it
    // would make it look usable and leave the bar with those kinds alone.
    if (!namesUsableKind(object())) {
        return;
    }
    QJsonArray valid = object().value(kValid).toArray();
    const QJsonArray recycle = object().value(kRecycle).toArray();
    QSet<QString> known;
    for (const QJsonValue& group : valid) {
        for (const QJsonValue& kind : group.toObject().value(kList).toArray()) {
            known.insert(kind.toString());
        }
    }
    for (const QJsonValue& kind : recycle) {
        known.insert(kind.toString());
    }
    bool changed = false;
    for (const Addition& addition : kAdditions) {
        QStringList missing;
        for (const char* const* added = addition.added; *added; ++added) {
            const char* kind = *added;
            if (!known.contains(QString::fromLatin1(kind))) {
                missing.append(QString::fromLatin1(kind));
            }
        }
        if (missing.isEmpty()) {
            continue;
        }
        const QString anchor = QString::fromLatin1(addition.anchor);
        bool inserted = false;
        for (int i = 0; i < valid.size() && !inserted; ++i) {
            QJsonObject group = valid.at(i).toObject();
            QJsonArray list = group.value(kList).toArray();
            for (int j = 0; j < list.size(); ++j) {
                if (list.at(j).toString() != anchor) {
                    continue;
                }
                for (int k = 0; k < missing.size(); ++k) {
                    list.insert(j + 1 + k, missing.at(k));
                }
                group.insert(kList, list);
                valid.replace(i, group);
                inserted = true;
                break;
            }
        }
        if (!inserted) {
            valid.append(QJsonObject{{kValue, missing.first()}, {kList, QJsonArray::fromStringList(missing)}});
        }
        for (const QString& kind : missing) {
            known.insert(kind);
        }
        changed = true;
    }
    if (changed) {
        setEditItemOrder(valid, recycle);
    }
}

QJsonArray getEditItemOrderValid()
{
    upgradeEditItemOrder();
    return EditItemOrderState::effectiveOrder().value(EditItemOrderState::kValid).toArray();
}

QJsonArray getEditItemOrderRecycle()
{
    upgradeEditItemOrder();
    return EditItemOrderState::effectiveOrder().value(EditItemOrderState::kRecycle).toArray();
}

void setEditItemOrder(const QJsonArray& valid, const QJsonArray& recycle)
{
    const QJsonObject order{{EditItemOrderState::kValid, valid}, {EditItemOrderState::kRecycle, recycle}};
    ConfStorage::instance()->set(EditItemMeta::kOrderKey, order);
}
