#pragma once

#include <QChar>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QJsonObject>
#include <QStringList>

#include <vector>

class EditActions;
class EditItem;
class EditItemTypeParams;
class QObject;
class TrigerGraphicEditManage;
struct BtnActionInfoWithConf;

// The record of one annotation kind: how its items are made, which option set it shows and
// how its tool button looks. The editor makes items and option sets only through these
// records, by kind name. Each record is a static of its kind, filled on first use.
struct EditItemMeta
{
    using CreateFunc = EditItem* (*)(const QPointF& scenePos, TrigerGraphicEditManage* editor);
    using CreateWithoutPosFunc = EditItem* (*)(TrigerGraphicEditManage* editor);
    using CreateActionsFunc = EditActions* (*)(QObject* parent);
    using CreateInRectFunc = EditItem* (*)(const QRectF& sceneRect, TrigerGraphicEditManage* editor);
    using CreateByDataFunc = EditItem* (*)(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* editor);
    using CreateTypeParamsFunc = EditItemTypeParams* (*)();

    enum CreateMode
    {
        CreateOnPress = 0,
        CreateOnFirstMove = 1,
        CreateNever = 2,
    };

    QString name;
    const char* title = "";
    CreateFunc create = nullptr;
    CreateWithoutPosFunc createWithoutPos = nullptr;
    CreateActionsFunc createActions = nullptr;
    CreateInRectFunc createInRect = nullptr;
    CreateByDataFunc createByData = nullptr;
    CreateTypeParamsFunc createTypeParams = nullptr;
    int createMode = CreateOnPress;
    QChar icon;
    int shortcutId = -1;
    bool unavailableWhileRecording = false;

    // The kind's items can be made (its factories joined the record); a kind without gets no tool.
    bool canCreate() const { return create || createWithoutPos || createInRect; }

    static const QString kOrderKey;      // "Mark.EditItemOrder"
    static const QString kFlagKeyPrefix; // "Mark.ActBarFlag."

    // The registered record, or null.
    static EditItemMeta* get(const QString& name);
    // A second registration of a name replaces the record.
    static void registerKind(EditItemMeta* meta, int group, int order, int shortcutId);
    static void registerBuiltInKinds();
    // Registers the flag settings and the default tool order.
    static void initEditItemOrder();
    // The user picked another kind in a group's popup.
    static void setEditItemBtnActionListValue(int groupIndex, const QVariant& value);

    static QStringList registeredNames();
    // One descriptor per registered kind, in registration order.
    static const std::vector<BtnActionInfoWithConf*>& btnActionInfos();
    static QJsonObject defaultEditItemOrder();
    // The tool groups of the stored order as the bar shows them: registered kinds only, each
    // once over all groups, empty groups left out.
    static QList<QStringList> toolGroups();
};
