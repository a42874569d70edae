#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class PinDataItem;
class PinDatabaseManage;

// A pin's data file carries its row of the pin table too, so that a database that had to be
// started anew gets every pin back from the files: open pins where they were, closed ones in the
// history. Only rows with their kind, base name and state are brought back, each from the file
// of its own base name.
class PinRecordRebuild
{
public:
    // The data file's key that holds the row.
    static const QString kRecordKey;

    // The row's values as the data file keeps them (without the row's number, which a new table
    // gives anew).
    static QVariantMap recordOf(const PinDataItem& item);

    struct Result
    {
        int open = 0;
        int closed = 0;
        // Data files without a usable row (older versions wrote none): left as they are.
        int withoutRecord = 0;
    };
    // Inserts a row for every data file of `dataDir` that carries one, oldest first.
    static Result rebuild(PinDatabaseManage& db, const QString& dataDir);
    // The rows of these pins changed in the table alone (a group moved, a group's pins closed):
    // their data files learn it too. Pins whose window is open keep their own record.
    static void amend(const QStringList& basenames, const QVariantMap& changes, const QString& dataDir);
};
