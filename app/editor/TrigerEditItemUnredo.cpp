#include "editor/TrigerEditItemUnredo.h"

#include "editor/EditItem.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicEditManage.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsScene>

namespace TrigerEditItemUnredoState {

qint64& nextGroupId()
{
    static qint64 id = -1;
    return id;
}

// Tutorial feature of the first rectangle drawn.
constexpr int kGeometryFeature = 13;

} // namespace TrigerEditItemUnredoState

TrigerEditItemUnredo::TrigerEditItemUnredo(TrigerGraphicEditManage* manage) : QObject(manage), mManage(manage)
{
    setClock(nullptr);
}

void TrigerEditItemUnredo::setClock(std::function<qint64()> clock)
{
    mClock = clock ? std::move(clock) : []() { return QDateTime::currentMSecsSinceEpoch(); };
}

qint64 TrigerEditItemUnredo::nextGroupId()
{
    return TrigerEditItemUnredoState::nextGroupId();
}

void TrigerEditItemUnredo::setNextGroupIdForTest(qint64 id)
{
    TrigerEditItemUnredoState::nextGroupId() = id;
}

bool TrigerEditItemUnredo::hasRecordOf(const QString& itemId) const
{
    for (const UnredoRecord& record : mRecords) {
        if (record.type != Custom && record.itemId == itemId) {
            return true;
        }
    }
    return false;
}

bool TrigerEditItemUnredo::hasItem(EditItem* item) const
{
    return item && hasRecordOf(item->itemId());
}

void TrigerEditItemUnredo::commitAdd(EditItem* item)
{
    if (!item || hasItem(item)) {
        return;
    }
    item->takeChanges();
    UnredoRecord record;
    record.type = Add;
    record.itemId = item->itemId();
    push(record);
    if (item->editTypeName() == QLatin1String("Geometry") && mManage) {
        mManage->reportFeatureUsed(TrigerEditItemUnredoState::kGeometryFeature);
    }
}

void TrigerEditItemUnredo::commitEditChange(EditItem* item)
{
    if (!item) {
        return;
    }
    if (!hasItem(item)) {
        qWarning().noquote() << "[TrigerEditItemUnredo::commitEditChange] can not find item with id:"
                             << item->itemId();
        return;
    }
    if (!item->hasPendingChanges()) {
        return;
    }
    UnredoRecord record;
    record.type = Change;
    record.itemId = item->itemId();
    record.params = item->takeChanges();
    push(record);
}

void TrigerEditItemUnredo::commitDelete(EditItem* item)
{
    if (!item || !hasItem(item)) {
        return;
    }
    UnredoRecord record;
    record.type = Delete;
    record.itemId = item->itemId();
    record.params = item->dumpSaveParams();
    push(record);
}

void TrigerEditItemUnredo::commit(EditItem* item)
{
    if (hasItem(item)) {
        commitEditChange(item);
    } else {
        commitAdd(item);
    }
}

void TrigerEditItemUnredo::commitCustom(const QString& key, std::function<void()> undo, std::function<void()> redo)
{
    if (!undo && !redo) {
        return;
    }
    UnredoRecord record;
    record.type = Custom;
    record.itemId = key;
    record.undoCallback = std::move(undo);
    record.redoCallback = std::move(redo);
    push(record);
}

bool TrigerEditItemUnredo::extendNewestCustom(const QString& key, std::function<void()> redo)
{
    if (mApplying || mGroupId != 0 || mRecords.isEmpty() || mIndex != mRecords.size() - 1) {
        return false;
    }
    UnredoRecord& last = mRecords.last();
    const qint64 now = mClock();
    if (last.type != Custom || last.itemId != key || last.time < 0 || last.time <= now - kMergeWindowMs) {
        return false;
    }
    last.redoCallback = std::move(redo);
    last.time = now;
    return true;
}

void TrigerEditItemUnredo::beginGroup()
{
    if (mGroupId != 0) {
        return;
    }
    mGroupId = TrigerEditItemUnredoState::nextGroupId()--;
}

void TrigerEditItemUnredo::endGroup()
{
    mGroupId = 0;
}

void TrigerEditItemUnredo::beginGroupWith(const QString& itemId)
{
    if (mGroupId != 0) {
        return;
    }
    if (mIndex < 0 || mIndex != mRecords.size() - 1 || mRecords[mIndex].itemId != itemId) {
        beginGroup();
        return;
    }
    UnredoRecord& last = mRecords[mIndex];
    if (last.time >= 0) {
        last.time = TrigerEditItemUnredoState::nextGroupId()--;
    }
    mGroupId = last.time;
}

bool TrigerEditItemUnredo::canUndo() const
{
    return mIndex >= 0 && mIndex < mRecords.size();
}

bool TrigerEditItemUnredo::canRedo() const
{
    return !mRecords.isEmpty() && mIndex < mRecords.size() - 1;
}

void TrigerEditItemUnredo::emitEnable()
{
    emit sigUndoEnable(canUndo());
    emit sigRedoEnable(canRedo());
}

void TrigerEditItemUnredo::push(UnredoRecord record)
{
    if (mApplying) {
        return;
    }
    if (!mRecords.isEmpty() && mIndex < mRecords.size() - 1) {
        mRecords.resize(mIndex + 1);
    }
    const qint64 t = mGroupId != 0 ? mGroupId : mClock();
    if (record.type != Custom && mGroupId == 0 && !mRecords.isEmpty()) {
        UnredoRecord& last = mRecords.last();
        const bool sameType = last.type == record.type || (last.type == Add && record.type == Change);
        if (sameType && last.itemId == record.itemId && last.time > t - kMergeWindowMs) {
            for (auto it = record.params.constBegin(); it != record.params.constEnd(); ++it) {
                if (!last.params.contains(it.key())) {
                    last.params.insert(it.key(), it.value());
                }
            }
            last.time = t;
            return;
        }
    }
    record.time = t;
    mIndex = mRecords.size();
    mRecords.append(record);
    emitEnable();
}

void TrigerEditItemUnredo::removeForUnredo(UnredoRecord& record, EditItem* item)
{
    record.params = item->dumpSaveParams();
    mManage->deleteItem(item);
}

EditItem* TrigerEditItemUnredo::recreate(UnredoRecord& record, const char* direction)
{
    if (QGraphicsScene* scene = mManage->scene()) {
        SceneFocus::drop(scene, Qt::OtherFocusReason);
    }
    EditItem* created = mManage->addItemByData(record.params);
    if (!created) {
        // The saved map stays, so a later attempt can still bring the item back.
        qWarning().noquote() << "[TrigerEditItemUnredo::recreate]"
                             << QString::fromLatin1(direction) +
                                    QStringLiteral(" : can not recreate item with id:")
                             << record.itemId;
        return nullptr;
    }
    record.params.clear();
    return created;
}

EditItem* TrigerEditItemUnredo::apply(UnredoRecord& record, bool forward)
{
    mApplying = true;
    const char* direction = forward ? "redo" : "undo";
    if (record.type == Custom) {
        const auto& callback = forward ? record.redoCallback : record.undoCallback;
        if (callback) {
            callback();
        }
        return nullptr;
    }
    if (!mManage) {
        return nullptr;
    }
    EditItem* item = mManage->findItemById(record.itemId);
    const bool removes = (record.type == Add && !forward) || (record.type == Delete && forward);
    const bool creates = (record.type == Add && forward) || (record.type == Delete && !forward);
    if (record.type == Change) {
        if (!item) {
            qWarning().noquote() << "[TrigerEditItemUnredo::apply]"
                                 << QString::fromLatin1(direction) +
                                        QStringLiteral(" : can not find item with id:")
                                 << record.itemId;
            return nullptr;
        }
        record.params = item->restoreParams(record.params);
        return item;
    }
    if (removes) {
        if (!item) {
            qWarning().noquote() << "[TrigerEditItemUnredo::apply]"
                                 << QString::fromLatin1(direction) +
                                        QStringLiteral(" : can not find item with id:")
                                 << record.itemId;
            return nullptr;
        }
        removeForUnredo(record, item);
        return nullptr;
    }
    if (creates) {
        if (item) {
            const char* what = record.type == Add ? " : can not new item with id:" : " : can not delete item with id:";
            qWarning().noquote() << "[TrigerEditItemUnredo::apply]"
                                 << QString::fromLatin1(direction) + QString::fromLatin1(what)
                                 << record.itemId << " alread has item " << static_cast<void*>(item);
            return nullptr;
        }
        return recreate(record, direction);
    }
    return nullptr;
}

void TrigerEditItemUnredo::finishStep(EditItem* lastItem)
{
    emitEnable();
    if (lastItem && mManage) {
        mManage->afterItemUnredo(lastItem);
    }
    mApplying = false;
    emit sigAfterUnredo();
}

void TrigerEditItemUnredo::undo()
{
    if (!canUndo()) {
        return;
    }
    const qint64 b = mRecords[mIndex].time;
    EditItem* last = nullptr;
    while (mIndex >= 0) {
        UnredoRecord& record = mRecords[mIndex];
        if (b < 0 && record.time != b) {
            break;
        }
        if (EditItem* item = apply(record, false)) {
            last = item;
        }
        --mIndex;
        if (b >= 0) {
            break;
        }
    }
    finishStep(last);
}

void TrigerEditItemUnredo::redo()
{
    if (!canRedo()) {
        return;
    }
    const qint64 b = mRecords[mIndex + 1].time;
    EditItem* last = nullptr;
    while (mIndex < mRecords.size() - 1) {
        UnredoRecord& record = mRecords[mIndex + 1];
        if (b < 0 && record.time != b) {
            break;
        }
        ++mIndex;
        if (EditItem* item = apply(mRecords[mIndex], true)) {
            last = item;
        }
        if (b >= 0) {
            break;
        }
    }
    finishStep(last);
}

void TrigerEditItemUnredo::clear()
{
    mRecords.clear();
    mIndex = -1;
    mGroupId = 0;
    emitEnable();
}

void TrigerEditItemUnredo::keepCustomRecords()
{
    QVector<UnredoRecord> kept;
    int index = -1;
    for (int i = 0; i < mRecords.size(); ++i) {
        if (mRecords[i].type != Custom) {
            continue;
        }
        kept.append(mRecords[i]);
        if (i <= mIndex) {
            index = kept.size() - 1;
        }
    }
    mRecords = kept;
    mIndex = index;
    mGroupId = 0;
    emitEnable();
}

void TrigerEditItemUnredo::saveToStream(QDataStream& out) const
{
    QVector<MarkEditStream::Record> written;
    int index = -1;
    for (int i = 0; i < mRecords.size(); ++i) {
        const UnredoRecord& record = mRecords[i];
        if (record.type == Custom) {
            continue;
        }
        written.append(MarkEditStream::Record{record.type, record.itemId, record.params, record.time});
        if (i <= mIndex) {
            index = written.size() - 1;
        }
    }
    MarkEditStream::writeRecords(out, written, index);
}

void TrigerEditItemUnredo::loadRecords(const QVector<MarkEditStream::Record>& records, int index)
{
    mRecords.clear();
    qint64 smallestGroup = 0;
    for (const MarkEditStream::Record& record : records) {
        UnredoRecord loaded;
        loaded.type = record.type;
        loaded.itemId = record.itemId;
        loaded.params = record.params;
        loaded.time = record.time;
        smallestGroup = qMin(smallestGroup, record.time);
        mRecords.append(loaded);
    }
    mIndex = (index >= -1 && index < mRecords.size()) ? index : -1;
    mGroupId = 0;
    // New groups must not share an id with a loaded one.
    qint64& next = TrigerEditItemUnredoState::nextGroupId();
    if (smallestGroup < 0 && next >= smallestGroup) {
        next = smallestGroup - 1;
    }
    emitEnable();
}
