#include "pins/PinDatabaseManage.h"

#include "base/seams/NotificationSeam.h"
#include "pins/PinDatabaseSalvage.h"
#include "pins/PinRecordMigration.h"
#include "pins/PinRecordRebuild.h"
#include "platform/files/KeptAside.h"
#include "platform/files/PrivateFiles.h"
#include "systemutils/ShellIntegration.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTimer>

namespace PinDatabaseManageDetail {
PinDatabaseManage* gInstance = nullptr;
int gUserWarnings = 0;

// SQLite's codes for a file whose content is damaged or no database at all; a file that is
// locked, read-only or cannot be opened is left alone.
bool isDamage(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

// The database's pages read whole: "ok", or what is damaged.
bool readsWhole(const QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        *error = check.lastError();
        return !isDamage(*error);
    }
    if (!check.next()) {
        *error = check.lastError();
        return !isDamage(*error);
    }
    const QString verdict = check.value(0).toString();
    if (verdict == QLatin1String("ok")) {
        return true;
    }
    *error = QSqlError(verdict, verdict, QSqlError::StatementError, QStringLiteral("11"));
    return false;
}

void tellRebuilt(const QString& keptAs, int brought, int inferred)
{
    // Once the program runs: the notice stays until it is read, as it names the kept file.
    QTimer::singleShot(0, [keptAs, brought, inferred] {
        AppNotice notice;
        notice.staysUntilClosed = true;
        notice.title = QCoreApplication::translate("PinDatabaseManage", "Pins database damaged");
        QString text = QCoreApplication::translate(
                           "PinDatabaseManage", "The pins database could not be read, so Velmo started a new "
                                                "one and brought back the pins it could: %1.")
                           .arg(brought);
        if (inferred > 0) {
            text += QLatin1Char(' ') +
                    QCoreApplication::translate("PinDatabaseManage",
                                                "Of these, %1 were made by an earlier version and are in the "
                                                "history, without their titles and groups.")
                        .arg(inferred);
        }
        if (keptAs.isEmpty()) {
            notice.text = text;
        } else {
            notice.text =
                text + QLatin1Char('\n') +
                QCoreApplication::translate("PinDatabaseManage", "The damaged database was kept as:\n%1")
                    .arg(QDir::toNativeSeparators(keptAs));
            notice.actionText = QCoreApplication::translate("PinDatabaseManage", "Locating file");
            notice.action = [keptAs] { RevealInExplorerView(keptAs); };
        }
        NotificationSeam::current().showNotification(notice);
    });
}
} // namespace PinDatabaseManageDetail

PinDatabaseManage* PinDatabaseManage::instance()
{
    if (!PinDatabaseManageDetail::gInstance) {
        PinDatabaseManageDetail::gInstance = new PinDatabaseManage(getPinWindowDatabaseFilePath());
    }
    return PinDatabaseManageDetail::gInstance;
}

PinDatabaseManage* PinDatabaseManage::openAt(const QString& path)
{
    destroyInstance();
    PinDatabaseManageDetail::gInstance = new PinDatabaseManage(path);
    return PinDatabaseManageDetail::gInstance;
}

void PinDatabaseManage::destroyInstance()
{
    delete PinDatabaseManageDetail::gInstance;
    PinDatabaseManageDetail::gInstance = nullptr;
}

bool PinDatabaseManage::exists()
{
    return PinDatabaseManageDetail::gInstance != nullptr;
}

bool PinDatabaseManage::storeExists()
{
    return exists() || QFileInfo::exists(getPinWindowDatabaseFilePath());
}

PinDatabaseManage::PinDatabaseManage(const QString& path) : mPath(path)
{
    const QString name = QString::fromLatin1(kConnectionName);
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // SQLite gives a new database the umask's mode and its journals the database's.
    if (QFileInfo(path).isAbsolute()) {
        velmo::platform::PrivateFiles::ensureFile(path);
    }
    // A file that is locked or read-only is never replaced: the pins work without their rows and
    // the user is told once. A damaged one is kept aside and a new one made from the data files.
    mOpen = db.open();
    if (!mOpen) {
        reportFailure(QStringLiteral("open"), db.lastError().text());
        return;
    }
    QSqlError damage;
    if (!PinDatabaseManageDetail::readsWhole(db, &damage)) {
        db.close();
        mOpen = startAnew(db, damage.text());
        if (!mOpen) {
            return;
        }
    }
    // Rows are written on the GUI thread, a pin at a time: with a rollback journal every write
    // waited for three syncs to the disk (a start reopening 30 pins stalled for seconds on a busy
    // disk). A write-ahead log synced only at its checkpoints keeps every committed row through
    // a crash of the program; only a power cut can take the last ones back.
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
        qWarning() << "[PinDatabaseManage::PinDatabaseManage] write-ahead log not available:"
                   << pragma.lastError().text();
    }
    createSchema();
    if (!mKeptAs.isEmpty()) {
        bringBack();
    }
    writeRecordsIntoDataFiles();
}

void PinDatabaseManage::bringBack()
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kConnectionName), false);
    // One sync to the disk for all the rows.
    const bool batch = db.transaction();
    const PinDatabaseSalvage::Result salvaged = PinDatabaseSalvage::salvage(mKeptAs, *this);
    const PinRecordRebuild::Result rebuilt =
        PinRecordRebuild::rebuild(*this, QDir::cleanPath(getAppDataPath(AppDirData)), salvaged.basenames);
    if (batch && !db.commit()) {
        reportFailure(QStringLiteral("commit"), db.lastError().text());
    }
    PinDatabaseManageDetail::tellRebuilt(
        mKeptAs, salvaged.rows + rebuilt.open + rebuilt.closed + rebuilt.inferred, rebuilt.inferred);
}

void PinDatabaseManage::writeRecordsIntoDataFiles()
{
    QSqlQuery query = newQuery();
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next() ||
        query.value(0).toInt() >= kRecordsInDataFiles) {
        return;
    }
    QList<QVariantMap> records;
    if (!query.exec(QStringLiteral("SELECT * FROM PinItem"))) {
        qWarning() << "[PinDatabaseManage::writeRecordsIntoDataFiles] rows not read"
                   << query.lastError().text();
        return;
    }
    while (query.next()) {
        records << PinRecordRebuild::recordOf(query.record());
    }
    if (records.isEmpty()) {
        markRecordsWritten();
        return;
    }
    mMigration = std::make_unique<PinRecordMigration>(records, QDir::cleanPath(getAppDataPath(AppDirData)),
                                                      [this] { markRecordsWritten(); });
}

void PinDatabaseManage::markRecordsWritten()
{
    QSqlQuery query = newQuery();
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kRecordsInDataFiles))) {
        qWarning() << "[PinDatabaseManage::markRecordsWritten]" << query.lastError().text();
    }
}

bool PinDatabaseManage::startAnew(QSqlDatabase& db, const QString& damage)
{
    const QString keptAs = velmo::platform::KeptAside::keep(
        mPath, {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")});
    qCritical().noquote() << QStringLiteral(
                                 "[PinDatabaseManage::startAnew] the pin database is damaged (%1), kept as")
                                 .arg(damage)
                          << describePathForLog(keptAs);
    if (keptAs.isEmpty()) {
        // Nothing may be written over what could not be kept.
        reportFailure(QStringLiteral("keep aside"), damage);
        return false;
    }
    if (QFileInfo(mPath).isAbsolute()) {
        velmo::platform::PrivateFiles::ensureFile(mPath);
    }
    if (!db.open()) {
        reportFailure(QStringLiteral("open"), db.lastError().text());
        return false;
    }
    mKeptAs = keptAs;
    return true;
}

PinDatabaseManage::~PinDatabaseManage()
{
    mMigration.reset();
    const QString name = QString::fromLatin1(kConnectionName);
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void PinDatabaseManage::createSchema()
{
    QSqlQuery query = newQuery();
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"PinItem\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
            "\"type\" TEXT NOT NULL, \"createTime\" DATETIME NOT NULL, \"closeTime\" DATETIME, "
            "\"device\" TEXT NOT NULL, \"subItem\" INTEGER, \"posX\" INTEGER NOT NULL, "
            "\"posY\" INTEGER NOT NULL, \"mimeText\" TEXT, \"markText\" TEXT, "
            "\"pinOnScreen\" BOOLEAN NOT NULL, \"title\" TEXT, \"collect\" TEXT, "
            "\"saveBasename\" TEXT NOT NULL, \"group\" TEXT);"))) {
        qWarning() << "[PinDatabaseManage::createSchema] init PinItem table error"
                   << query.lastError().text();
        reportFailure(QStringLiteral("schema"), query.lastError().text());
        return;
    }
    QStringList columns;
    if (query.exec(QStringLiteral("PRAGMA table_info(PinItem)"))) {
        while (query.next()) {
            columns << query.value(QStringLiteral("name")).toString();
        }
    } else {
        qWarning() << "[PinDatabaseManage::createSchema] Error executing query:" << query.lastError().text();
    }
    if (!columns.contains(QStringLiteral("group"))) {
        qInfo() << "[PinDatabaseManage::createSchema] addColumn group";
        if (!query.exec(
                QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3")
                    .arg(QStringLiteral("PinItem"), QStringLiteral("group"), QStringLiteral("TEXT")))) {
            qWarning() << "[PinDatabaseManage::createSchema] Error executing query:"
                       << query.lastError().text();
        }
    }
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"PinImageItem\" (\"id\" INTEGER PRIMARY KEY, \"Width\" INTEGER, "
            "\"Height\" INTEGER, \"OcrResult\" TEXT, \"MainColor\" INTEGER, \"WinTitle\" TEXT, "
            "\"ProcessName\" TEXT);"))) {
        qWarning() << "[PinDatabaseManage::createSchema] init ImageItem table error"
                   << query.lastError().text();
    }
}

QSqlQuery PinDatabaseManage::newQuery() const
{
    return QSqlQuery(QSqlDatabase::database(QString::fromLatin1(kConnectionName), false));
}

int PinDatabaseManage::insert(const QString& table, const QVariantMap& values)
{
    QStringList columns;
    QStringList holders;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << QLatin1Char('"') + it.key() + QLatin1Char('"');
        holders << QLatin1Char(':') + it.key();
    }
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), holders.join(QStringLiteral(", "))));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    }
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::insert] fail to exec" << table;
        reportFailure(QStringLiteral("insert"), query.lastError().text());
        return -1;
    }
    return query.lastInsertId().toInt();
}

bool PinDatabaseManage::update(const QString& table, int id, const QVariantMap& values)
{
    if (values.isEmpty()) {
        return true;
    }
    QStringList sets;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << QLatin1Char('"') + it.key() + QStringLiteral("\"=:") + it.key();
    }
    QSqlQuery query = newQuery();
    query.prepare(
        QStringLiteral("UPDATE %1 SET %2 WHERE id='%3'").arg(table, sets.join(QStringLiteral(", "))).arg(id));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    }
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::update] fail to exec" << table;
        reportFailure(QStringLiteral("update"), query.lastError().text());
        return false;
    }
    return true;
}

bool PinDatabaseManage::deleteRow(const QString& table, int id)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id = :id").arg(table));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::deleteRow] delete PinItem error" << query.lastError().text();
        return false;
    }
    return true;
}

bool PinDatabaseManage::setGroupSwitch(const QString& dstGroup, const QString& srcGroup)
{
    QSqlQuery query = newQuery();
    const QString where =
        srcGroup.isEmpty() ? QStringLiteral("\"group\" is NULL") : QStringLiteral("\"group\" = :srcGroup");
    const QStringList moved = basenamesWhere(where, {{QStringLiteral(":srcGroup"), srcGroup}});
    query.prepare(QStringLiteral("UPDATE PinItem SET \"group\" = :dstGroup WHERE ") + where);
    if (!srcGroup.isEmpty()) {
        query.bindValue(QStringLiteral(":srcGroup"), srcGroup);
    }
    query.bindValue(QStringLiteral(":dstGroup"), dstGroup);
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::setGroupSwitch] setGroupSwitch error" << query.lastError().text();
        return false;
    }
    amendDataFiles(moved);
    return true;
}

QStringList PinDatabaseManage::basenamesWhere(const QString& where, const QVariantMap& values) const
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("SELECT saveBasename FROM PinItem WHERE ") + where);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (where.contains(it.key())) {
            query.bindValue(it.key(), it.value());
        }
    }
    QStringList names;
    if (query.exec()) {
        while (query.next()) {
            names << query.value(0).toString();
        }
    }
    return names;
}

void PinDatabaseManage::amendDataFiles(const QStringList& basenames)
{
    // The whole row, also into a data file that had none yet: one the migration has not reached.
    QList<QVariantMap> records;
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("SELECT * FROM PinItem WHERE saveBasename = :name"));
    for (const QString& basename : basenames) {
        query.bindValue(QStringLiteral(":name"), basename);
        if (query.exec() && query.next()) {
            records << PinRecordRebuild::recordOf(query.record());
        }
        query.finish();
    }
    if (!records.isEmpty()) {
        PinRecordRebuild::writeRecords(records, QDir::cleanPath(getAppDataPath(AppDirData)));
    }
}

bool PinDatabaseManage::moveRowsOfUnknownGroups(const QString& dstGroup, const QStringList& knownGroups)
{
    QSqlQuery query = newQuery();
    if (!query.exec(QStringLiteral("SELECT DISTINCT \"group\" FROM PinItem WHERE \"group\" IS NOT NULL"))) {
        qWarning() << "[PinDatabaseManage::moveRowsOfUnknownGroups] query error" << query.lastError().text();
        return false;
    }
    QStringList lost;
    while (query.next()) {
        const QString group = query.value(0).toString();
        if (!knownGroups.contains(group)) {
            lost << group;
        }
    }
    bool ok = true;
    for (const QString& group : lost) {
        ok = setGroupSwitch(dstGroup, group) && ok;
    }
    return ok;
}

bool PinDatabaseManage::changePinToGroup(int id, const QString& group)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("UPDATE PinItem SET \"group\" = :group WHERE id = :id"));
    query.bindValue(QStringLiteral(":group"), group);
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::changePinToGroup] changePinToGroup error"
                   << query.lastError().text();
        return false;
    }
    amendDataFiles(basenamesWhere(QStringLiteral("id = :id"), {{QStringLiteral(":id"), id}}));
    return true;
}

bool PinDatabaseManage::setCloseAllPinWindow(const QString& group)
{
    if (group.isEmpty()) {
        qWarning() << "[PinDatabaseManage::setCloseAllPinWindow] setCloseAllPinWindow: pinGroup is empty";
        return false;
    }
    const QString where = QStringLiteral("pinOnScreen = true AND \"group\" =:srcGroup");
    const QStringList closed = basenamesWhere(where, {{QStringLiteral(":srcGroup"), group}});
    const QDateTime now = QDateTime::currentDateTime();
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("UPDATE PinItem SET pinOnScreen = false, closeTime = :closeTime WHERE ") +
                  where);
    query.bindValue(QStringLiteral(":closeTime"), now);
    query.bindValue(QStringLiteral(":srcGroup"), group);
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::setCloseAllPinWindow] setCloseAllPinWindow error"
                   << query.lastError().text();
        return false;
    }
    amendDataFiles(closed);
    return true;
}

bool PinDatabaseManage::saveBasenameInUse(const QString& basename)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM PinItem WHERE saveBasename = :name"));
    query.bindValue(QStringLiteral(":name"), basename);
    if (!query.exec() || !query.next()) {
        return false;
    }
    return query.value(0).toInt() > 0;
}

QList<PinDataItem> PinDatabaseManage::runPinItemQuery(QSqlQuery& query)
{
    QList<PinDataItem> items;
    if (!query.exec()) {
        qWarning() << "[PinDatabaseManage::runPinItemQuery] query PinItem error" << query.lastError().text();
        return items;
    }
    while (query.next()) {
        items << PinDataItem(query);
    }
    return items;
}

QList<PinDataItem> PinDatabaseManage::queryClosedPins(int offset, const QString& group)
{
    QSqlQuery query = newQuery();
    if (group.isEmpty()) {
        query.prepare(
            QStringLiteral(
                "SELECT * FROM PinItem WHERE pinOnScreen = 0 ORDER BY closeTime DESC LIMIT 200 OFFSET %1;")
                .arg(offset));
    } else {
        query.prepare(
            QStringLiteral("SELECT * FROM PinItem WHERE pinOnScreen = 0  AND \"group\" = :group ORDER BY "
                           "closeTime DESC LIMIT 200 OFFSET %1;")
                .arg(offset));
        query.bindValue(QStringLiteral(":group"), group);
    }
    return runPinItemQuery(query);
}

QList<PinDataItem> PinDatabaseManage::queryGroupPins(const QString& group)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("SELECT * FROM PinItem WHERE \"group\" = :group"));
    query.bindValue(QStringLiteral(":group"), group);
    return runPinItemQuery(query);
}

// Both levels are limited to the group: a row of another group closed in the same instant
// must not come back in this one.
QList<PinDataItem> PinDatabaseManage::queryLastPins(const QString& timeColumn, const QString& group,
                                                    bool onlyOne)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("SELECT * FROM PinItem WHERE pinOnScreen = 0 AND \"group\" = :group AND "
                                 "%1 = (   SELECT MAX(%1)   FROM PinItem   WHERE pinOnScreen = 0 AND "
                                 "\"group\" = :innerGroup)%2")
                      .arg(timeColumn, onlyOne ? QStringLiteral(" LIMIT 1") : QString()));
    query.bindValue(QStringLiteral(":group"), group);
    query.bindValue(QStringLiteral(":innerGroup"), group);
    return runPinItemQuery(query);
}

QList<PinDataItem> PinDatabaseManage::queryLastClosedPins(const QString& group)
{
    return queryLastPins(QStringLiteral("closeTime"), group, true);
}

QList<PinDataItem> PinDatabaseManage::queryLastCreatedPins(const QString& group)
{
    return queryLastPins(QStringLiteral("createTime"), group, false);
}

QList<PinDataItem> PinDatabaseManage::queryOnScreenPins(const QString& group)
{
    QSqlQuery query = newQuery();
    if (group.isEmpty()) {
        query.prepare(QStringLiteral("SELECT * FROM PinItem WHERE pinOnScreen = true"));
    } else {
        query.prepare(
            QStringLiteral("SELECT * FROM PinItem WHERE pinOnScreen = true AND \"group\" = :group"));
        query.bindValue(QStringLiteral(":group"), group);
    }
    return runPinItemQuery(query);
}

void PinDatabaseManage::reportFailure(const QString& where, const QString& error)
{
    qWarning().noquote()
        << QStringLiteral("[PinDatabaseManage::reportFailure] %1 failed: %2").arg(where, error);
    if (PinDatabaseManageDetail::gUserWarnings > 0) {
        return;
    }
    ++PinDatabaseManageDetail::gUserWarnings;
    NotificationSeam::current().showToast(
        2,
        QCoreApplication::translate("PinDatabaseManage",
                                    "Pins cannot be recorded; they may not come back after a restart."),
        5000);
}

int PinDatabaseManage::userWarningsShown()
{
    return PinDatabaseManageDetail::gUserWarnings;
}

void PinDatabaseManage::resetUserWarning()
{
    PinDatabaseManageDetail::gUserWarnings = 0;
}
