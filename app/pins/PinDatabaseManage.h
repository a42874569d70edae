#pragma once

#include "pins/PinDataItem.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <memory>

class PinRecordMigration;

// The one connection "PinDatabase" to the pin database (SQLite through Qt SQL): schema,
// migration and every statement on the pin tables. Values always travel as bound values. A file
// found damaged when it is opened is kept aside under a dated name, a new one takes its place
// with the rows that still read in it (PinDatabaseSalvage) and those the pins' data files carry
// or tell (PinRecordRebuild), and the user is told once. A file that reads has each row written
// into its pin's data file once (PinRecordMigration), for the data files of earlier versions.
class PinDatabaseManage
{
public:
    static constexpr const char* kConnectionName = "PinDatabase";
    // The database's user_version once every row's data file carries the row.
    static constexpr int kRecordsInDataFiles = 1;

    // Created on first use on getPinWindowDatabaseFilePath().
    static PinDatabaseManage* instance();
    // Replaces the holder with one on another file (tests, tools).
    static PinDatabaseManage* openAt(const QString& path);
    static void destroyInstance();
    static bool exists();
    // Open, or its file is there to be opened.
    static bool storeExists();

    bool isOpen() const { return mOpen; }
    QString path() const { return mPath; }
    // Where a damaged file was kept when this one was started anew; empty otherwise.
    QString keptAs() const { return mKeptAs; }

    QSqlQuery newQuery() const;
    int insert(const QString& table, const QVariantMap& values);
    bool update(const QString& table, int id, const QVariantMap& values);
    int insertPinItem(const QVariantMap& values) { return insert(QStringLiteral("PinItem"), values); }
    bool updatePinItem(int id, const QVariantMap& values)
    {
        return update(QStringLiteral("PinItem"), id, values);
    }
    bool deleteRow(const QString& table, int id);

    bool setGroupSwitch(const QString& dstGroup, const QString& srcGroup);
    // Rows of groups that no longer exist join dstGroup, as rows without a group do.
    bool moveRowsOfUnknownGroups(const QString& dstGroup, const QStringList& knownGroups);
    bool changePinToGroup(int id, const QString& group);
    bool setCloseAllPinWindow(const QString& group);
    // True when some row uses this base name.
    bool saveBasenameInUse(const QString& basename);

    QList<PinDataItem> queryClosedPins(int offset, const QString& group);
    QList<PinDataItem> queryGroupPins(const QString& group);
    QList<PinDataItem> queryLastClosedPins(const QString& group);
    QList<PinDataItem> queryLastCreatedPins(const QString& group);
    QList<PinDataItem> queryOnScreenPins(const QString& group);

    // A statement failed: logged always, told to the user once per run.
    static void reportFailure(const QString& where, const QString& error);
    // How often reportFailure told the user (0 or 1 per run); tests reset it.
    static int userWarningsShown();
    static void resetUserWarning();

private:
    explicit PinDatabaseManage(const QString& path);
    ~PinDatabaseManage();
    void createSchema();
    // Keeps the damaged file aside and opens a new one.
    bool startAnew(QSqlDatabase& db, const QString& damage);
    // The rows of the kept file that read, then those the data files carry or tell.
    void bringBack();
    void writeRecordsIntoDataFiles();
    void markRecordsWritten();
    QList<PinDataItem> runPinItemQuery(QSqlQuery& query);
    // The base names of the rows a condition (with its bound values) picks.
    QStringList basenamesWhere(const QString& where, const QVariantMap& values) const;
    // The rows of these pins changed in the table alone: their data files learn it.
    void amendDataFiles(const QStringList& basenames);
    QList<PinDataItem> queryLastPins(const QString& timeColumn, const QString& group, bool onlyOne);

    QString mPath;
    QString mKeptAs;
    bool mOpen = false;
    std::unique_ptr<PinRecordMigration> mMigration;
};
