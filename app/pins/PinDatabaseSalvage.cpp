#include "pins/PinDatabaseSalvage.h"

#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinRecordRebuild.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <functional>

namespace PinDatabaseSalvageDetail {

const QString kConnection = QStringLiteral("PinDatabaseSalvage");
const QByteArray kMagic("SQLite format 3\0", 16);
// Past the first damage each number up to the highest one known is asked for: at most this many.
constexpr qint64 kMaxLookups = 200000;
// The columns of the picture rows; a damaged file's own names never reach a statement.
const char* const kImageColumns[] = {"id",        "Width",    "Height",     "OcrResult",
                                     "MainColor", "WinTitle", "ProcessName"};

// A header for a database of `pageSize` whose pages are the file's (the free pages are not
// known, which reading does not need).
QByteArray headerFor(qint64 fileSize, int pageSize)
{
    std::array<uchar, 100> h{};
    const auto put = [&h](int at, quint32 value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i, value >>= 8) {
            h[size_t(at + i)] = uchar(value & 0xff);
        }
    };
    memcpy(h.data(), kMagic.constData(), 16);
    put(16, quint32(pageSize == 65536 ? 1 : pageSize), 2);
    h[18] = 1;
    h[19] = 1;
    h[21] = 64;
    h[22] = 32;
    h[23] = 32;
    put(24, 1, 4);
    put(28, quint32(fileSize / pageSize), 4);
    put(40, 1, 4);
    put(44, 4, 4);
    put(56, 1, 4);
    // The same as the change counter: the page count above is then believed.
    put(92, 1, 4);
    put(96, 3040001, 4);
    return QByteArray(reinterpret_cast<const char*>(h.data()), int(h.size()));
}

bool opensWithPins(QSqlDatabase& db)
{
    if (!db.open()) {
        return false;
    }
    QSqlQuery query(db);
    // A file cut shorter than its header says is read as far as it goes, not refused whole.
    query.exec(QStringLiteral("PRAGMA writable_schema = ON"));
    if (query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'PinItem'")) &&
        query.next()) {
        return true;
    }
    qWarning().noquote() << "[PinDatabaseSalvageDetail::opensWithPins] no table of pins:"
                         << query.lastError().text();
    db.close();
    return false;
}

// Opens the copy, with a header written anew where it has none that SQLite takes.
bool openCopy(QSqlDatabase& db, const QString& copy)
{
    db.setDatabaseName(copy);
    QFile file(copy);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const qint64 size = file.size();
    if (file.read(16) == kMagic) {
        file.close();
        return opensWithPins(db);
    }
    for (const int pageSize : {4096, 1024, 2048, 8192, 16384, 32768, 65536, 512}) {
        if (size < pageSize || !file.seek(0) || file.write(headerFor(size, pageSize)) != 100 ||
            !file.flush()) {
            continue;
        }
        if (opensWithPins(db)) {
            qInfo() << "[PinDatabaseSalvageDetail::openCopy] read with a new header, page size" << pageSize;
            return true;
        }
    }
    return false;
}

// Calls `take` with every row of `table` that reads, in the order of their numbers.
void forEachRow(QSqlDatabase& db, const QString& table, const std::function<void(const QSqlRecord&)>& take)
{
    qint64 last = 0;
    {
        QSqlQuery scan(db);
        scan.setForwardOnly(true);
        if (scan.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table))) {
            while (scan.next()) {
                take(scan.record());
                last = scan.value(QStringLiteral("id")).toLongLong();
            }
            if (!scan.lastError().isValid()) {
                return;
            }
        }
        qWarning().noquote() << "[PinDatabaseSalvageDetail::forEachRow] read in order up to" << last << "of"
                             << table << scan.lastError().text();
    }
    qint64 highest = last;
    for (const QString& statement :
         {QStringLiteral("SELECT max(id) FROM %1").arg(table),
          QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = '%1'").arg(table)}) {
        QSqlQuery query(db);
        if (query.exec(statement) && query.next()) {
            highest = qMax(highest, query.value(0).toLongLong());
        }
    }
    if (highest - last > kMaxLookups) {
        qWarning() << "[PinDatabaseSalvageDetail::forEachRow] numbers asked for up to" << last + kMaxLookups << "of"
                   << highest;
        highest = last + kMaxLookups;
    }
    QSqlQuery one(db);
    one.setForwardOnly(true);
    one.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = :id").arg(table));
    for (qint64 id = last + 1; id <= highest; ++id) {
        one.bindValue(QStringLiteral(":id"), id);
        if (one.exec() && one.next()) {
            take(one.record());
        }
        one.finish();
    }
}

PinDatabaseSalvage::Result read(QSqlDatabase& db, PinDatabaseManage& into)
{
    PinDatabaseSalvage::Result result;
    QList<qint64> ids;
    forEachRow(db, QStringLiteral("PinItem"), [&](const QSqlRecord& record) {
        const QString basename = record.value(QStringLiteral("saveBasename")).toString();
        QVariantMap row = PinRecordRebuild::rowOf(PinRecordRebuild::recordOf(record), basename);
        const qint64 id = record.value(QStringLiteral("id")).toLongLong();
        if (row.isEmpty() || !PinDataItem::isSafeBasename(basename) || id <= 0) {
            return;
        }
        row.insert(QStringLiteral("id"), id);
        if (into.insertPinItem(row) >= 0) {
            ++result.rows;
            result.basenames.insert(basename);
            ids << id;
        }
    });
    QSqlQuery image(db);
    image.setForwardOnly(true);
    image.prepare(QStringLiteral("SELECT * FROM PinImageItem WHERE id = :id"));
    for (const qint64 id : ids) {
        image.bindValue(QStringLiteral(":id"), id);
        if (!image.exec() || !image.next()) {
            continue;
        }
        QVariantMap values;
        const QSqlRecord record = image.record();
        for (const char* column : kImageColumns) {
            const int index = record.indexOf(QLatin1String(column));
            if (index >= 0 && !record.isNull(index)) {
                values.insert(QLatin1String(column), record.value(index));
            }
        }
        image.finish();
        if (into.insert(QStringLiteral("PinImageItem"), values) >= 0) {
            ++result.imageRows;
        }
    }
    return result;
}

} // namespace PinDatabaseSalvageDetail

PinDatabaseSalvage::Result PinDatabaseSalvage::salvage(const QString& keptPath, PinDatabaseManage& into)
{
    using namespace PinDatabaseSalvageDetail;
    Result result;
    // SQLite may write beside a file it reads (its log, a header it mends): only a copy is read.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("kept.sqlite"));
    if (!folder.isValid() || !QFile::copy(keptPath, copy)) {
        qWarning() << "[PinDatabaseSalvage::salvage] no copy of the kept file could be made";
        return result;
    }
    if (QFile::exists(keptPath + QStringLiteral("-wal"))) {
        QFile::copy(keptPath + QStringLiteral("-wal"), copy + QStringLiteral("-wal"));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        if (openCopy(db, copy)) {
            result = read(db, into);
        } else {
            qWarning() << "[PinDatabaseSalvage::salvage] no table of pins reads";
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
    qInfo() << "[PinDatabaseSalvage::salvage] rows read back:" << result.rows
            << "picture rows:" << result.imageRows;
    return result;
}
