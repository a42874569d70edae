#include "pins/PinDataItem.h"

#include "pins/PinDataFileLock.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinWindowData.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

PinDataItem::PinDataItem(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    mId = query.value(record.indexOf(QStringLiteral("id"))).toInt();
    const QVariant subItem = query.value(record.indexOf(QStringLiteral("subItem")));
    setValue(QStringLiteral("subItem"), subItem.isNull() ? -1 : subItem.toInt());
    for (const char* key : {"posX", "posY"}) {
        setValue(QLatin1String(key), query.value(record.indexOf(QLatin1String(key))).toInt());
    }
    for (const char* key : {"type", "device", "saveBasename"}) {
        setValue(QLatin1String(key), query.value(record.indexOf(QLatin1String(key))).toString());
    }
    setPinOnScreen(query.value(record.indexOf(QStringLiteral("pinOnScreen"))).toBool());
    for (const char* key : {"markText", "title", "group"}) {
        setValue(QLatin1String(key), query.value(record.indexOf(QLatin1String(key))).toString());
    }
    // The rest of the row as it is, so that the record a pin writes into its data file is whole.
    for (const char* key : {"createTime", "mimeText", "collect"}) {
        const int index = record.indexOf(QLatin1String(key));
        if (index >= 0 && !query.isNull(index)) {
            setValue(QLatin1String(key), query.value(index));
        }
    }
    commitChanges();
    // Loading a closed row sets no new close time.
    mCommitted.remove(QStringLiteral("closeTime"));
}

QPoint PinDataItem::pos() const
{
    return QPoint(value(QStringLiteral("posX")).toInt(), value(QStringLiteral("posY")).toInt());
}

QVariant PinDataItem::value(const QString& key) const
{
    const auto pending = mPending.constFind(key);
    if (pending != mPending.cend()) {
        return pending.value();
    }
    return mCommitted.value(key);
}

void PinDataItem::setValue(const QString& key, const QVariant& newValue)
{
    const QVariant current = value(key);
    if (current.isValid() && current == newValue) {
        return;
    }
    mPending.insert(key, newValue);
}

void PinDataItem::setPos(QPoint pos)
{
    setValue(QStringLiteral("posX"), pos.x());
    setValue(QStringLiteral("posY"), pos.y());
}

void PinDataItem::setPinOnScreen(bool onScreen)
{
    if (!onScreen) {
        setValue(QStringLiteral("closeTime"), QDateTime::currentDateTime());
    }
    setValue(QStringLiteral("pinOnScreen"), onScreen);
}

bool PinDataItem::insertRecord()
{
    setValue(QStringLiteral("createTime"), QDateTime::currentDateTime());
    if (mPersistenceDisabled) {
        commitChanges();
        return true;
    }
    QVariantMap values = mCommitted;
    for (auto it = mPending.cbegin(); it != mPending.cend(); ++it) {
        values.insert(it.key(), it.value());
    }
    values.remove(QStringLiteral("subItem"));
    values.remove(QStringLiteral("markText"));
    mId = PinDatabaseManage::instance()->insertPinItem(values);
    if (mId < 0) {
        // Kept pending: the next save inserts the row.
        return false;
    }
    commitChanges();
    return true;
}

bool PinDataItem::saveChanges()
{
    if (mPersistenceDisabled) {
        commitChanges();
        return true;
    }
    if (mId < 0) {
        if (mCommitted.isEmpty() && mPending.isEmpty()) {
            return true;
        }
        return insertRecord();
    }
    if (mPending.isEmpty()) {
        return true;
    }
    if (!PinDatabaseManage::instance()->updatePinItem(mId, mPending)) {
        return false;
    }
    commitChanges();
    return true;
}

void PinDataItem::commitChanges()
{
    for (auto it = mPending.cbegin(); it != mPending.cend(); ++it) {
        mCommitted.insert(it.key(), it.value());
    }
    mPending.clear();
}

void PinDataItem::deleteOwnFiles(const QString& base)
{
    const QString dataDir = QDir::cleanPath(getAppDataPath(AppDirData));
    const QString metaPath = QStringLiteral("%1/%2.%3").arg(dataDir, base, QStringLiteral("meta"));
    // No record is written back into a data file while it goes.
    const PinDataFileLock lock(metaPath);
    PinWindowData data;
    QStringList files;
    if (QFile::exists(metaPath) && data.load(metaPath) == PinWindowData::LoadResult::Ok) {
        files = data.getStringList(QStringLiteral("PinWindowDataRelateFiles"));
    }
    const bool listed = !files.isEmpty();
    // A source still being written carries its temporary name.
    for (const QString& path : QStringList(files)) {
        files << path + QStringLiteral(".part");
    }
    files << metaPath;
    if (!listed) {
        // Without a readable list (a damaged or older data file) the folder is searched for the
        // pin's files; a readable one names them all, and a Data folder of thousands of files
        // is not read again for every pin of a long history.
        const QDir dir(dataDir);
        for (const QString& name : dir.entryList({base + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
            files << dir.filePath(name);
        }
    }
    files.removeDuplicates();
    // Only "<Data>/<base>.<ext>" belongs to the pin, whatever a damaged list names.
    const QString prefix = base + QLatin1Char('.');
    for (const QString& path : files) {
        const QFileInfo info(path);
        const QString name = info.fileName();
        const bool own = QDir::cleanPath(info.absolutePath()) == dataDir && name.startsWith(prefix) &&
                         name.size() > prefix.size() && !name.contains(QStringLiteral(".."));
        if (!own) {
            qWarning().noquote() << "[PinDataItem::deleteOwnFiles] not a file of the pin, kept"
                                 << describePathForLog(path);
            continue;
        }
        if (info.exists() && !QFile::remove(path)) {
            qWarning().noquote() << "[PinDataItem::deleteOwnFiles] deleteItself:" << describePathForLog(path)
                                 << "failed";
        }
    }
}

bool PinDataItem::isSafeBasename(const QString& name)
{
    // No separators, no parent steps and no wildcards: the name is also matched as "<name>.*".
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('*') ||
            c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']')) {
            return false;
        }
    }
    return !name.isEmpty() && !name.contains(QStringLiteral("..")) && name != QLatin1String(".");
}

void PinDataItem::deleteItself()
{
    if (mPersistenceDisabled) {
        return;
    }
    const QString base = saveBasename();
    if (base.isEmpty()) {
        qWarning() << "[PinDataItem::deleteItself] PinWindowBase::getSaveFilePath() baseName is empty";
        return;
    }
    if (isSafeBasename(base)) {
        deleteOwnFiles(base);
    } else {
        // Such a name could reach outside the Data folder: no file is touched.
        qWarning() << "[PinDataItem::deleteItself] unsafe base name, files kept" << describeTextForLog(base);
    }
    if (mId < 0) {
        return;
    }
    PinDatabaseManage* db = PinDatabaseManage::instance();
    if (type() == QLatin1String("Image")) {
        db->deleteRow(QStringLiteral("PinImageItem"), mId);
    }
    db->deleteRow(QStringLiteral("PinItem"), mId);
}
