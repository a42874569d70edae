#pragma once

#include "editor/MarkEditStream.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class EditItem;
class QDataStream;
class TrigerGraphicEditManage;

// The undo stack of one canvas. Records name items by their id; changes of one item less than
// a second apart merge into one record, and records pushed inside a group undo and redo
// together. Pushes made while records are applied are ignored, so that undo and redo do not
// record themselves. GUI thread only.
class TrigerEditItemUnredo : public QObject
{
    Q_OBJECT
public:
    enum UnredoRecordType
    {
        Add = 0,
        Change = 1,
        Delete = 2,
        Custom = 3,
    };

    struct UnredoRecord
    {
        int type = Add;
        QString itemId;
        QMap<QString, QVariant> params;
        // Milliseconds since the epoch, or a negative group id.
        qint64 time = 0;
        std::function<void()> undoCallback;
        std::function<void()> redoCallback;
    };

    static constexpr qint64 kMergeWindowMs = 1000;

    explicit TrigerEditItemUnredo(TrigerGraphicEditManage* manage);

    void commitAdd(EditItem* item);
    void commitEditChange(EditItem* item);
    void commitDelete(EditItem* item);
    void commit(EditItem* item);
    void commitCustom(const QString& key, std::function<void()> undo, std::function<void()> redo);
    // The newest record, when it is a custom one of `key` made less than kMergeWindowMs ago and
    // nothing was undone since, redoes `redo` from now on; false (nothing changed) otherwise.
    bool extendNewestCustom(const QString& key, std::function<void()> redo);

    void beginGroup();
    void endGroup();
    // Opens a group that also takes in the newest record when it is the item's, so that changes
    // which follow from that record (renumbering after a delete) undo together with it.
    void beginGroupWith(const QString& itemId);
    bool isGroupOpen() const { return mGroupId != 0; }

    bool hasItem(EditItem* item) const;
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    void clear();
    void keepCustomRecords();

    void saveToStream(QDataStream& out) const;
    // Adopts records read whole by the stream reader.
    void loadRecords(const QVector<MarkEditStream::Record>& records, int index);

    const QVector<UnredoRecord>& records() const { return mRecords; }
    int index() const { return mIndex; }
    bool isApplying() const { return mApplying; }

    // The time source of the merge rule; tests put a clock of their own here, an empty one
    // brings back the wall clock.
    void setClock(std::function<qint64()> clock);
    // The process-wide group counter; tests restore it.
    static qint64 nextGroupId();
    static void setNextGroupIdForTest(qint64 id);

signals:
    void sigUndoEnable(bool enable);
    void sigRedoEnable(bool enable);
    void sigAfterUnredo();

private:
    void push(UnredoRecord record);
    void emitEnable();
    bool hasRecordOf(const QString& itemId) const;
    // Answers the item undo or redo should hand to the manager, or null.
    EditItem* apply(UnredoRecord& record, bool forward);
    EditItem* recreate(UnredoRecord& record, const char* direction);
    void removeForUnredo(UnredoRecord& record, EditItem* item);
    void finishStep(EditItem* lastItem);

    QVector<UnredoRecord> mRecords;
    int mIndex = -1;
    TrigerGraphicEditManage* mManage = nullptr;
    qint64 mGroupId = 0;
    bool mApplying = false;
    std::function<qint64()> mClock;
};
