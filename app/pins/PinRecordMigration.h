#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

// The data files an earlier version wrote carry no row of their pin, so a damaged database would
// lose those pins. Once, for a database that reads whole, each row's record is written into its
// data file where it lacks one, on the pool (a write each, every one synced to the disk); `done`
// runs on the GUI thread when every file that could take its record has it. Ended (the database
// closed), it stops after the file it is writing.
class PinRecordMigration
{
public:
    PinRecordMigration(QList<QVariantMap> records, QString dataDir, std::function<void()> done);
    ~PinRecordMigration();
    PinRecordMigration(const PinRecordMigration&) = delete;
    PinRecordMigration& operator=(const PinRecordMigration&) = delete;

    struct Counts
    {
        int written = 0;
        // Already had their record, or no data file that reads.
        int left = 0;
        int failed = 0;
    };
    // The work itself, on the calling thread.
    static Counts migrate(const QList<QVariantMap>& records, const QString& dataDir,
                          const std::atomic<bool>& cancelled);

private:
    struct State;
    std::shared_ptr<State> mState;
};
