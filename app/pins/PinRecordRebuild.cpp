#include "pins/PinRecordRebuild.h"

#include "pins/PinDataFileLock.h"
#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinRecordInference.h"
#include "pins/PinWindowData.h"
#include "pins/PinWindowRoute.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSqlRecord>

#include <algorithm>
#include <vector>

const QString PinRecordRebuild::kRecordKey = QStringLiteral("PinRecord");

namespace {

// Columns of the pin table a data file may give back; anything else in it is left out.
const char* const kColumns[] = {"type",  "createTime", "closeTime",    "device",   "subItem",
                                "posX",  "posY",       "mimeText",     "markText", "pinOnScreen",
                                "title", "collect",    "saveBasename", "group"};

// A data file is a pin's own, and bounded: a larger one is none the program wrote.
constexpr qint64 kMaxDataFileBytes = 64 * 1024 * 1024;

} // namespace

QVariantMap PinRecordRebuild::rowOf(const QVariantMap& record, const QString& basename)
{
    QVariantMap row;
    for (const char* column : kColumns) {
        const auto it = record.constFind(QLatin1String(column));
        if (it != record.cend() && it.value().isValid() && !it.value().isNull()) {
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
            // An empty text, not a null one: the column takes no NULL.
            row.insert(QLatin1String(column), column[0] == 'd' ? QVariant(QStringLiteral("")) : QVariant(0));
        }
    }
    if (!row.value(QStringLiteral("createTime")).toDateTime().isValid()) {
        row.insert(QStringLiteral("createTime"), QDateTime::currentDateTime());
    }
    row.remove(QStringLiteral("subItem"));
    return row;
}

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

QVariantMap PinRecordRebuild::recordOf(const QSqlRecord& row)
{
    QVariantMap record;
    for (const char* column : kColumns) {
        const int index = row.indexOf(QLatin1String(column));
        if (index >= 0 && !row.isNull(index)) {
            record.insert(QLatin1String(column), row.value(index));
        }
    }
    return record;
}

PinRecordRebuild::Result PinRecordRebuild::rebuild(PinDatabaseManage& db, const QString& dataDir,
                                                   const QSet<QString>& present)
{
    Result result;
    std::vector<QVariantMap> rows;
    QMap<QString, int> untoldWhy;
    const QList<PinWindowKind> kinds = PinWindowRoute::builtInKinds();
    const QDir dir(dataDir);
    for (const QString& name : dir.entryList({QStringLiteral("*.meta")}, QDir::Files)) {
        const QString basename = name.left(name.size() - 5);
        if (present.contains(basename)) {
            continue;
        }
        const QString path = dir.filePath(name);
        PinWindowData data;
        if (!PinDataItem::isSafeBasename(basename) || QFileInfo(path).size() > kMaxDataFileBytes ||
            data.load(path) != PinWindowData::LoadResult::Ok) {
            ++untoldWhy[QStringLiteral("does not read")];
            continue;
        }
        QVariantMap row = rowOf(data.value(kRecordKey).toMap(), basename);
        if (row.isEmpty()) {
            QString why;
            row = PinRecordInference::rowOf(data, basename, path, kinds, &why);
            if (row.isEmpty()) {
                ++untoldWhy[why];
                continue;
            }
            row.insert(QStringLiteral("inferred"), true);
        }
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(QStringLiteral("createTime")).toDateTime() <
               b.value(QStringLiteral("createTime")).toDateTime();
    });
    for (QVariantMap& row : rows) {
        const bool inferred = row.take(QStringLiteral("inferred")).toBool();
        if (db.insertPinItem(row) < 0) {
            continue;
        }
        if (inferred) {
            ++result.inferred;
        } else if (row.value(QStringLiteral("pinOnScreen")).toBool()) {
            ++result.open;
        } else {
            ++result.closed;
        }
    }
    QStringList reasons;
    for (auto it = untoldWhy.cbegin(); it != untoldWhy.cend(); ++it) {
        result.untold += it.value();
        reasons << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    }
    qInfo().noquote() << QStringLiteral("[PinRecordRebuild::rebuild] rows brought back open=%1 closed=%2 "
                                        "inferred=%3 (without %4) untold=%5 (%6)")
                             .arg(result.open)
                             .arg(result.closed)
                             .arg(result.inferred)
                             .arg(PinRecordInference::lostColumns().join(QLatin1Char(',')))
                             .arg(result.untold)
                             .arg(reasons.join(QStringLiteral(", ")));
    return result;
}

void PinRecordRebuild::writeRecords(const QList<QVariantMap>& records, const QString& dataDir)
{
    const QDir dir(dataDir);
    for (const QVariantMap& record : records) {
        const QString basename = record.value(QStringLiteral("saveBasename")).toString();
        if (!PinDataItem::isSafeBasename(basename)) {
            continue;
        }
        const QString path = dir.filePath(basename + QStringLiteral(".meta"));
        const PinDataFileLock lock(path);
        PinWindowData data;
        if (!QFileInfo::exists(path) || data.load(path) != PinWindowData::LoadResult::Ok) {
            continue;
        }
        data.setValue(kRecordKey, record);
        if (data.isDirty()) {
            data.save(path);
        }
    }
}
