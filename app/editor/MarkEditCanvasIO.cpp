#include "editor/MarkEditCanvasIO.h"

#include "editor/EditItem.h"
#include "editor/EditItemTypeParams.h"
#include "editor/MarkEditStream.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "platform/files/SafeFile.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSet>

#include <algorithm>

void MarkEditCanvasIO::save(TrigerGraphicEditManage* manage, QIODevice* device)
{
    QList<QMap<QString, QVariant>> maps;
    for (EditItemTypeParams* params : manage->typeParams()) {
        maps.append(params->params());
    }
    QList<EditItem*> items = manage->editItems();
    std::stable_sort(items.begin(), items.end(), [](EditItem* a, EditItem* b) {
        return a->asGraphicsItem()->zValue() < b->asGraphicsItem()->zValue();
    });
    for (EditItem* item : items) {
        if (!item->isDeletePending()) {
            maps.append(item->dumpSaveParams());
        }
    }
    QDataStream out(device);
    MarkEditStream::writeMaps(out, maps);
    manage->unredo()->saveToStream(out);
}

QByteArray MarkEditCanvasIO::saveToBytes(TrigerGraphicEditManage* manage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    save(manage, &buffer);
    return bytes;
}

bool MarkEditCanvasIO::load(TrigerGraphicEditManage* manage, const QByteArray& bytes)
{
    const MarkEditStream::Content content = MarkEditStream::read(bytes);
    if (!content.mapsRead) {
        qWarning() << "[MarkEditCanvasIO::load] damaged annotations, the canvas stays";
        return false;
    }
    // The old items go at once, so that the loaded ones, often with the same ids, are the only
    // ones undo and redo can find.
    for (EditItem* item : manage->editItems()) {
        manage->deleteItem(item);
    }
    manage->unredo()->clear();
    if (content.recordsRead) {
        manage->unredo()->loadRecords(content.records, content.index);
    } else {
        qWarning() << "[MarkEditCanvasIO::load] damaged undo history, annotations without it";
    }
    QSet<QString> loadedIds; // a set: looking each id up among the items would take quadratic time
    for (const QMap<QString, QVariant>& map : content.maps) {
        QString kindName;
        if (EditItemTypeParams::isTypeParamsMap(map, &kindName)) {
            if (EditItemTypeParams* params = manage->getEditTypeParams(kindName, true)) {
                params->loadParams(map);
            }
            continue;
        }
        const QString id = map.value(EditItem::kItemIdKey).toString();
        if (!id.isEmpty() && loadedIds.contains(id)) {
            qWarning() << "[MarkEditCanvasIO::load] repeated item id, the copy is left out";
            continue;
        }
        if (manage->addItemByData(map)) {
            loadedIds.insert(id);
        }
    }
    return content.recordsRead;
}

bool MarkEditCanvasIO::saveToFile(TrigerGraphicEditManage* manage, const QString& path, QString* failure)
{
    velmo::platform::SafeFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        save(manage, &file);
    }
    if (!file.commit()) {
        qWarning().noquote() << "[MarkEditCanvasIO::saveToFile] write failed, the old file stays"
                             << describePathForLog(path) << file.errorString();
        if (failure) {
            *failure = SaveFailureText(file);
        }
        return false;
    }
    return true;
}

bool MarkEditCanvasIO::loadFromFile(TrigerGraphicEditManage* manage, const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[MarkEditCanvasIO::loadFromFile] open file failed"
                             << describePathForLog(path);
        return false;
    }
    return load(manage, file.readAll());
}

