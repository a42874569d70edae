#pragma once

#include <QStringList>
#include <QVariantMap>

// Finished screenshots (background, annotations, selection), one ".his" file each in the
// folder "_ScreenshotRecord" of the History folder, oldest first, bounded by the setting
// "Screenshot.MaxHistoryScreenshotCount" (0 switches the history off). Index -1 is the newest
// entry. GUI thread only.
class ScreenshotHistory
{
public:
    static constexpr const char* kMaxCountKey = "Screenshot.MaxHistoryScreenshotCount";
    static constexpr int kDefaultMaxCount = 100;

    static ScreenshotHistory& instance();

    // Lists the folder's ".his" files, oldest first.
    ScreenshotHistory();

    int count() const { return mFileNames.size(); }
    // Empty for an invalid index, an unreadable file or while the history is off.
    QVariantMap load(int index) const;
    // Writes a new newest entry and drops the oldest beyond the setting. False when the file
    // could not be written (its name is listed all the same, and loads as empty).
    bool add(const QVariantMap& entry);
    // The newest entry's file name; empty when there is none.
    QString newestName() const { return mFileNames.isEmpty() ? QString() : mFileNames.last(); }
    // Writes the entry over the newest one while that is still `name`; false, with nothing
    // written, when another entry came since or the file could not be written.
    bool replaceNewest(const QString& name, const QVariantMap& entry);
    // Removes every entry and the folder; the folder comes back with the next entry.
    void clear();

    QStringList fileNames() const { return mFileNames; }
    // Created when missing.
    static QString folderPath();
    static int maxCount();

private:
    QString pathOf(const QString& name) const;
    QString newFileName() const;
    bool write(const QString& name, const QVariantMap& entry) const;

    QStringList mFileNames;
};
