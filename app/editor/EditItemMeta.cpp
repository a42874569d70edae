#include "editor/EditItemMeta.h"

#include "actions/BtnActionInfoWithConf.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemOrder.h"
#include "editor/items/arrow/EditItemArrow.h"
#include "editor/items/automosaic/AutoMosaicKind.h"
#include "editor/items/brokenline/EditItemBrokenLine.h"
#include "editor/items/eraser/EraserKind.h"
#include "editor/items/geometry/EditItemGeometry.h"
#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/serial/EditItemSerial.h"
#include "editor/items/marker/MarkerKind.h"
#include "editor/items/mosaic/MosaicKind.h"
#include "editor/items/pencil/EditItemPencil.h"
#include "editor/items/spotlight/EditItemHighLight.h"
#include "editor/items/text/EditItemText.h"
#include "editor/items/watermark/WatermarkItem.h"

#include <QDebug>
#include <QJsonArray>
#include <QSet>

#include <memory>

const QString EditItemMeta::kOrderKey = QStringLiteral("Mark.EditItemOrder");
const QString EditItemMeta::kFlagKeyPrefix = QStringLiteral("Mark.ActBarFlag.");

namespace EditItemMetaRegistry {

struct State
{
    QMap<QString, EditItemMeta*> kinds;
    std::vector<BtnActionInfoWithConf*> descriptors;
    std::vector<std::unique_ptr<BtnActionInfoWithConf>> owned;
    QStringList order; // registration order
};

State& state()
{
    static State s;
    return s;
}

// The built-in kinds with their place on the bar and their shortcut.
struct BuiltInKind
{
    EditItemMeta* (*meta)();
    int shortcutId;
    int group;
    int order;
};

const BuiltInKind kBuiltInKinds[] = {
    {&EditItemGeometry::meta, 49, 256, 10},  {&EditItemBrokenLine::meta, 50, 256, 20},
    {&EditItemArrow::meta, 51, 256, 30},     {&EditItemSerial::meta, 56, 256, 40},
    {&EditItemPencil::meta, 48, 256, 50},    {&MarkerKind::meta, 52, 256, 60},
    {&MosaicKind::meta, 53, 256, 70},        {&AutoMosaicKind::meta, 83, 256, 71},
    {&EditItemText::meta, 54, 256, 80},      {&EraserKind::meta, 55, 256, 90},
    {&EditItemHighLight::meta, 71, 512, 10}, {&WatermarkItem::meta, 74, 512, 20},
    {&EditItemMagnifier::meta, 77, 512, 30},
};

QJsonObject group(const char* value, std::initializer_list<const char*> kinds)
{
    QJsonArray list;
    for (const char* kind : kinds) {
        list.append(QString::fromLatin1(kind));
    }
    return QJsonObject{{QStringLiteral("value"), QString::fromLatin1(value)}, {QStringLiteral("list"), list}};
}

} // namespace EditItemMetaRegistry

EditItemMeta* EditItemMeta::get(const QString& name)
{
    return EditItemMetaRegistry::state().kinds.value(name, nullptr);
}

void EditItemMeta::registerKind(EditItemMeta* meta, int group, int order, int shortcutId)
{
    if (!meta || meta->name.isEmpty()) {
        qWarning() << "[EditItemMeta::registerKind] record without a name";
        return;
    }
    EditItemMetaRegistry::State& s = EditItemMetaRegistry::state();
    if (!s.kinds.contains(meta->name)) {
        s.order.append(meta->name);
    }
    s.kinds.insert(meta->name, meta);
    const QByteArray key = (kFlagKeyPrefix + meta->name).toLatin1();
    auto descriptor = std::make_unique<BtnActionInfoWithConf>(key.constData(), meta->icon.unicode(), 0, group,
                                                              order, meta->title, shortcutId);
    descriptor->id = meta->name;
    s.descriptors.push_back(descriptor.get());
    s.owned.push_back(std::move(descriptor));
}

void EditItemMeta::registerBuiltInKinds()
{
    for (const auto& kind : EditItemMetaRegistry::kBuiltInKinds) {
        registerKind(kind.meta(), kind.group, kind.order, kind.shortcutId);
    }
}

QJsonObject EditItemMeta::defaultEditItemOrder()
{
    using EditItemMetaRegistry::group;
    const QJsonArray valid{group("Geometry", {"Geometry", "HighLight"}),
                           group("Pencil", {"Pencil", "Marker"}),
                           group("Arrow", {"Arrow", "BrokenLine", "Magnifier"}),
                           group("Text", {"Text", "Watermark"}),
                           group("Serial", {"Serial"}),
                           group("Mosaic", {"Mosaic", "AutoMosaic"}),
                           group("Eraser", {"Eraser"})};
    return QJsonObject{{QStringLiteral("Vaild"), valid}, {QStringLiteral("Recycle"), QJsonArray()}};
}

void EditItemMeta::initEditItemOrder()
{
    for (BtnActionInfoWithConf* descriptor : EditItemMetaRegistry::state().descriptors) {
        descriptor->registerConf();
    }
    ConfStorage* store = ConfStorage::instance();
    if (!store->contains(kOrderKey)) {
        editItemOrderObject() = defaultEditItemOrder();
        store->registerConf(kOrderKey, &editItemOrderObject());
    }
}

void EditItemMeta::setEditItemBtnActionListValue(int groupIndex, const QVariant& value)
{
    if (groupIndex < 0) {
        qWarning() << "[EditItemMeta::setEditItemBtnActionListValue] Invalid index:" << groupIndex;
        return;
    }
    QJsonArray valid = getEditItemOrderValid();
    if (groupIndex >= valid.size()) {
        qWarning() << "[EditItemMeta::setEditItemBtnActionListValue] Index out of range:" << groupIndex << ", size:"
                   << valid.size();
        return;
    }
    QJsonObject groupObject = valid.at(groupIndex).toObject();
    const QString text = value.toString();
    if (groupObject.value(QStringLiteral("value")).toString() == text) {
        return;
    }
    const QJsonArray list = groupObject.value(QStringLiteral("list")).toArray();
    for (const QJsonValue& entry : list) {
        if (entry.toString() == text) {
            groupObject.insert(QStringLiteral("value"), text);
            valid.replace(groupIndex, groupObject);
            setEditItemOrder(valid, getEditItemOrderRecycle());
            return;
        }
    }
    qWarning().noquote() << "[EditItemMeta::setEditItemBtnActionListValue] Value not found in group list:" << text;
}

QStringList EditItemMeta::registeredNames()
{
    return EditItemMetaRegistry::state().order;
}

const std::vector<BtnActionInfoWithConf*>& EditItemMeta::btnActionInfos()
{
    return EditItemMetaRegistry::state().descriptors;
}

QList<QStringList> EditItemMeta::toolGroups()
{
    QList<QStringList> groups;
    QSet<QString> seen;
    for (const QJsonValue& groupValue : getEditItemOrderValid()) {
        QStringList kinds;
        for (const QJsonValue& kind : groupValue.toObject().value(QStringLiteral("list")).toArray()) {
            const QString name = kind.toString();
            if (get(name) && !seen.contains(name)) {
                seen.insert(name);
                kinds.append(name);
            }
        }
        if (!kinds.isEmpty()) {
            groups.append(kinds);
        }
    }
    return groups;
}
