#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

class QGraphicsItem;

// The whole state of an annotation item as one map from parameter name to value: what the
// item draws from, what the mark-edit stream saves and, as deltas of old values, what undo and
// redo swap. Values set while editing wait in the pending map until the undo stack takes them.
// An invalid QVariant means "no value". GUI thread only.
class EditItemParams
{
public:
    static const char* const kPosKey;
    static const char* const kZValueKey;
    static const char* const kTransformKey;

    EditItemParams() = default;
    virtual ~EditItemParams();

    // With commit the value goes straight into the recorded state, so no undo delta arises.
    virtual void setParam(const QString& key, const QVariant& value, bool commit = false);
    // Commits the pending values and answers their previous recorded values.
    virtual QMap<QString, QVariant> takeChanges();
    // Rebuilds the kind's derived state; `params` are the keys just written.
    virtual void applyParams(bool restoring, const QMap<QString, QVariant>& params) = 0;
    // The recorded map with any pending values folded in.
    virtual const QMap<QString, QVariant>& dumpSaveParams();
    virtual void loadSaveParams(const QMap<QString, QVariant>& params);
    // Writes the values and answers the ones they replaced.
    virtual QMap<QString, QVariant> restoreParams(const QMap<QString, QVariant>& params);

    QVariant getParam(const QString& key, const QVariant& defaultValue = QVariant()) const;
    bool hasParam(const QString& key) const;
    // Removes the key in an undoable way: the next take records its old value.
    void markParamChanged(const QString& key);

    const QMap<QString, QVariant>& changesMap() const { return mChangesMap; }
    bool hasPendingChanges() const { return !mChangesMap.isEmpty(); }

protected:
    QMap<QString, QVariant> mParams;
    QMap<QString, QVariant> mChangesMap;

private:
    QGraphicsItem* paramsGraphicsItem();
};
