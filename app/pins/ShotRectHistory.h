#pragma once

#include <QByteArray>
#include <QVector>

// Selection records of earlier screenshots, oldest first, kept in the local key store under
// "HistoryShotRectDatas" and bounded by "Screenshot.MaxHistoryScreenshotAreasCount" (0 switches
// it off). Index -1 is the newest record. GUI thread only.
class ShotRectHistory
{
public:
    static constexpr const char* kStoreKey = "HistoryShotRectDatas";
    static constexpr const char* kMaxCountKey = "Screenshot.MaxHistoryScreenshotAreasCount";
    static constexpr int kDefaultMaxCount = 100;

    // Created on first use, freed when the application is about to quit.
    static ShotRectHistory* instance();

    // Reads the stored records; a value that cannot be read gives an empty history.
    ShotRectHistory();

    int count() const { return mRecords.size(); }
    QByteArray at(int index) const;
    // Appends unless it repeats the newest record, drops the oldest beyond the setting, stores.
    void add(const QByteArray& record);
    void clear();

    static int maxCount();

private:
    void store() const;

    QVector<QByteArray> mRecords;
};
