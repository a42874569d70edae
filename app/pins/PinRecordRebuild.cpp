#include "pins/PinRecordRebuild.h"

#include "pins/BoundedStreamReader.h"
#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinWindowData.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

const QString PinRecordRebuild::kRecordKey = QStringLiteral("PinRecord");

namespace {

// Columns of the pin table a data file may give back; anything else in it is left out.
const char* const kColumns[] = {"type",      "createTime", "closeTime", "device",      "subItem",
                                "posX",      "posY",       "mimeText",  "markText",    "pinOnScreen",
                                "title",     "collect",    "saveBasename", "group"};

// A data file is a pin's own, and bounded: a larger one is none the program wrote.
constexpr qint64 kMaxDataFileBytes = 64 * 1024 * 1024;

QVariantMap rowOf(const QVariantMap& record, const QString& basename)
{
    QVariantMap row;
    for (const char* column : kColumns) {
        const auto it = record.constFind(QLatin1String(column));
        if (it != record.cend() && it.value().isValid()) {
            row.insert(QLatin1String(column), it.value());
        }
    }
    const QString type = row.value(QStringLiteral("type")).toString();
    if (type.isEmpty() || row.value(QStringLiteral("saveBasename")).toString() != basename ||
        !row.contains(QStringLiteral("pinOnScreen"))) {
        return {};
    }
    // The table's required columns.
    for (const char* column : {"device", "posX", "posY"}) {
        if (!row.contains(QLatin1String(column))) {
            row.insert(QLatin1String(column), column[0] == 'd' ? QVariant(QString()) : QVariant(0));
        }
    }
    if (!row.value(QStringLiteral("createTime")).toDateTime().isValid()) {
        row.insert(QStringLiteral("createTime"), QDateTime::currentDateTime());
    }
    row.remove(QStringLiteral("subItem"));
    return row;
}

} // namespace

QVariantMap PinRecordRebuild::recordOf(const PinDataItem& item)
{
    QVariantMap record;
    for (const char* column : kColumns) {
        const QVariant value = item.value(QLatin1String(column));
        if (value.isValid()) {
            record.insert(QLatin1String(column), value);
        }
    }
    return record;
}

PinRecordRebuild::Result PinRecordRebuild::rebuild(PinDatabaseManage& db, const QString& dataDir)
{
    Result result;
    std::vector<QVariantMap> rows;
    const QDir dir(dataDir);
    for (const QString& name : dir.entryList({QStringLiteral("*.meta")}, QDir::Files)) {
        const QString basename = name.left(name.size() - 5);
        QFile file(dir.filePath(name));
        QVariantMap data;
        if (!PinDataItem::isSafeBasename(basename) || file.size() > kMaxDataFileBytes ||
            !file.open(QIODevice::ReadOnly) || !BoundedStreamReader::readVariantMap(file.readAll(), &data)) {
            ++result.withoutRecord;
            continue;
        }
        const QVariantMap row = rowOf(data.value(kRecordKey).toMap(), basename);
        if (row.isEmpty()) {
            ++result.withoutRecord;
            continue;
        }
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(QStringLiteral("createTime")).toDateTime() < b.value(QStringLiteral("createTime")).toDateTime();
    });
    for (const QVariantMap& row : rows) {
        if (db.insertPinItem(row) < 0) {
            continue;
        }
        if (row.value(QStringLiteral("pinOnScreen")).toBool()) {
            ++result.open;
        } else {
            ++result.closed;
        }
    }
    qInfo().noquote() << QStringLiteral("[PinRecordRebuild::rebuild] rows brought back open=%1 closed=%2 "
                                        "withoutRecord=%3")
                             .arg(result.open)
                             .arg(result.closed)
                             .arg(result.withoutRecord);
    return result;
}

void PinRecordRebuild::amend(const QStringList& basenames, const QVariantMap& changes, const QString& dataDir)
{
    const QDir dir(dataDir);
    for (const QString& basename : basenames) {
        if (!PinDataItem::isSafeBasename(basename)) {
            continue;
        }
        const QString path = dir.filePath(basename + QStringLiteral(".meta"));
        PinWindowData data;
        if (data.load(path) != PinWindowData::LoadResult::Ok || !data.contains(kRecordKey)) {
            continue;
        }
        QVariantMap record = data.value(kRecordKey).toMap();
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            record.insert(it.key(), it.value());
        }
        data.setValue(kRecordKey, record);
        data.save(path);
    }
}
