#pragma once

#include <QSet>
#include <QString>

class PinDatabaseManage;

// What a pins database that does not read whole still returns. Its rows are read from a copy of
// the kept file, in order and then one by one past the first damage, so a page that does not
// read loses only the rows it held. A copy whose header is no database's gets one written anew,
// for each page size a database may have, so that the pages behind it can still be read.
class PinDatabaseSalvage
{
public:
    struct Result
    {
        int rows = 0;
        int imageRows = 0;
        // The pins whose rows came back.
        QSet<QString> basenames;
    };
    // Inserts into `into` every row of the file at `keptPath` that reads and describes a pin,
    // under its own number, and the picture rows of those pins.
    static Result salvage(const QString& keptPath, PinDatabaseManage& into);
};
