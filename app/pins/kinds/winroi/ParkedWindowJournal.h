#pragma once

#include "platform/capture/WindowMirrorSystem.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Another program's window that a window-region pin moved out of sight, as it was before.
struct ParkedWindowRecord
{
    quint64 window = 0;
    qint64 pid = 0; // 0 when the program does not tell it
    QString className;
    velmo::platform::ParkedWindowState state;
};

// The record of parked windows in the Data folder ("ParkedWindows.json"), written before a window
// is moved and cleared after it is put back, so that a start after a crash or a kill can put
// back what the last run left off-screen.
class ParkedWindowJournal
{
public:
    static QString filePath();
    static QList<ParkedWindowRecord> load();
    static bool add(const ParkedWindowRecord& record);
    static bool remove(quint64 window);
    // Puts back every recorded window that still exists with the same process and class, then
    // clears the record; the number of windows put back.
    static int restoreRecordedWindows();

    // The file's bytes to records; damaged entries are left out.
    static QList<ParkedWindowRecord> parse(const QByteArray& bytes);
    static QByteArray serialize(const QList<ParkedWindowRecord>& records);

private:
    static bool save(const QList<ParkedWindowRecord>& records);
};
