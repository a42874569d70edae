#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QSqlQuery;

// One pin's row of the table PinItem: the values known to be in the row and the changes not
// written yet, keyed by column name. Pending changes stay pending until a write succeeds.
class PinDataItem
{
public:
    PinDataItem() = default;
    // From a query positioned on a row.
    explicit PinDataItem(const QSqlQuery& query);

    int id() const { return mId; }
    QString type() const { return value(QStringLiteral("type")).toString(); }
    QString title() const { return value(QStringLiteral("title")).toString(); }
    QString group() const { return value(QStringLiteral("group")).toString(); }
    QString saveBasename() const { return value(QStringLiteral("saveBasename")).toString(); }
    QPoint pos() const;
    bool pinOnScreen() const { return value(QStringLiteral("pinOnScreen")).toBool(); }
    QVariant value(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void setPos(QPoint pos);
    void setType(const QString& type) { setValue(QStringLiteral("type"), type); }
    void setDevice(const QString& device) { setValue(QStringLiteral("device"), device); }
    void setSaveBasename(const QString& name) { setValue(QStringLiteral("saveBasename"), name); }
    void setGroup(const QString& group) { setValue(QStringLiteral("group"), group); }
    void setMimeText(const QString& text) { setValue(QStringLiteral("mimeText"), text); }
    void setTitle(const QString& title) { setValue(QStringLiteral("title"), title); }
    void setPinOnScreen(bool onScreen);

    // Stamps the creation time and inserts the row; false (row id -1) when the insert failed,
    // and the next saveChanges tries again.
    bool insertRecord();
    // Writes the pending changes (inserting the row first when it is still missing); they are
    // committed only when the write succeeded. True when nothing is left pending.
    bool saveChanges();
    void commitChanges();
    bool hasPendingChanges() const { return !mPending.isEmpty(); }
    const QVariantMap& pendingChanges() const { return mPending; }

    // Removes the pin's files in the Data folder and its rows.
    void deleteItself();

    bool persistenceDisabled() const { return mPersistenceDisabled; }
    void setPersistenceDisabled(bool disabled) { mPersistenceDisabled = disabled; }

    // Set when a restore failed on files that exist but could not be read: the row is kept,
    // marked closed, instead of being deleted with the files.
    bool restoreKept() const { return mRestoreKept; }
    void setRestoreKept(bool kept) { mRestoreKept = kept; }

    // A base name that can only name files directly in the Data folder.
    static bool isSafeBasename(const QString& name);

private:
    void deleteOwnFiles(const QString& base);

    QVariantMap mCommitted;
    QVariantMap mPending;
    int mId = -1;
    bool mPersistenceDisabled = false;
    bool mRestoreKept = false;
};
