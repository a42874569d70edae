#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

class PinDataItem;
class PinDatabaseManage;
class QSqlRecord;

// A pin's data file carries its row of the pin table too, so that a database that had to be
// started anew gets every pin back from the files: open pins where they were, closed ones in the
// history. Only rows with their kind, base name and state are brought back, each from the file
// of its own base name; a file without one (an earlier version's) gets a row inferred from its
// content (PinRecordInference).
class PinRecordRebuild
{
public:
    // The data file's key that holds the row.
    static const QString kRecordKey;

    // The row's values as the data file keeps them (without the row's number, which a new table
    // gives anew).
    static QVariantMap recordOf(const PinDataItem& item);
    static QVariantMap recordOf(const QSqlRecord& row);
    // The values to insert for a record of the pin `basename`; empty when the record lacks the
    // kind or the state, or names another pin.
    static QVariantMap rowOf(const QVariantMap& record, const QString& basename);

    struct Result
    {
        int open = 0;
        int closed = 0;
        // Rows inferred from data files without a record: closed, without group or title.
        int inferred = 0;
        // Data files that tell no pin (no kind owns them, or they do not read): left as they are.
        int untold = 0;
    };
    // Inserts a row for every data file of `dataDir` whose pin is not among `present`, oldest first.
    static Result rebuild(PinDatabaseManage& db, const QString& dataDir, const QSet<QString>& present);
    // Each record written into the data file of its base name, where that file is there and reads.
    static void writeRecords(const QList<QVariantMap>& records, const QString& dataDir);
};
