#pragma once

#include "keymouse/JuxKeyMouseHook.h"

#include <QByteArray>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QVector>

// One key event of "keyboard.keymeta"; key 0 marks capture switched on (down) or off.
struct KeyMetaEntry
{
    qint32 key = 0;
    bool down = false;
    qint32 frame = 0;
};

// The keyboard track's state, shared between the hook's callbacks (GUI thread) and the
// track's thread. m_hookMutex serialises hook changes, taken before the registry's lock;
// m_mutex guards the data and is never held while the hook type changes, because the hook
// calls OnKeyboardEvent with its registry locked.
class JuxRecordKeyboardTrackPrivate : public JuxKeyMouseHook
{
public:
    JuxRecordKeyboardTrackPrivate(const QString& dir, const QSize& areaSize);

    bool OnKeyboardEvent(JuxKeyboardEvent event) override;

    void setFrame(int frameIndex);
    void start();
    void pause();
    void enable();
    void disable();
    // Ends the recording; returns the file's bytes and clears the entries.
    QByteArray finish();
    // The file's bytes as they stand, when entries came since the last call; empty otherwise.
    QByteArray unwrittenSnapshot();

    const QString directory;

private:
    void setHooked(bool on);
    static QByteArray encode(const QVector<KeyMetaEntry>& entries, const QSize& areaSize);

    QMutex m_hookMutex;
    mutable QMutex m_mutex;
    const QSize m_areaSize;
    QVector<KeyMetaEntry> m_entries;
    bool m_recording = false;
    bool m_paused = false;
    bool m_hooked = false;
    int m_frame = 0;
    // Entries only ever grow while recording: their count at the last snapshot.
    int m_snapshotEntries = -1;
};
