#pragma once

#include "keymouse/JuxKeyMouseHook.h"
#include "movie/record/MouseActionRecord.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// A cursor shape seen during the recording.
struct RecordedCursor
{
    QPoint hotSpot;
    double pixelRatio = 1.0;
};

// The mouse track's state, shared between the hook's callbacks (GUI thread), the track's thread
// and the facade. m_hookMutex serialises hook changes, taken before the hook registry's lock;
// m_mutex guards the data and is never held while the hook type changes, because the hook
// calls back with its registry locked.
class JuxRecordMouseTrackPrivate : public JuxKeyMouseHook
{
public:
    JuxRecordMouseTrackPrivate(const QString& dir, const QRect& clickArea);

    bool OnMouseEvent(JuxMouseEvent event) override;
    bool OnMouseWheelEvent(JuxWheelEvent event) override;

    void start();
    // Pause and stop: no hook events until the next start.
    void unhook();
    void setRecordMouseActions(bool record);
    // One tick: a snapshot of the cursor over the area.
    void snapshot(int frameIndex, const QRect& area);
    // Writes the three track files whole; the events are copied under the lock and written
    // outside it, so the hook is never held up by a large track.
    void writeFiles();
    // Whether events or cursors came since the last write.
    bool hasUnwrittenEvents() const;

    const QString directory;

private:
    void applyHook(bool hooked, bool actions);
    qint64 elapsedLocked() const;
    void appendHideLocked();
    void saveCursorImage(const QString& id, const QImage& image) const;
    static QByteArray movesJson(const QVector<MouseActionRecord>& events);
    static QByteArray clicksJson(const QVector<MouseActionRecord>& events);
    static QByteArray cursorJson(const QMap<QString, RecordedCursor>& cursorMap);

    QMutex m_hookMutex;
    mutable QMutex m_mutex;
    QVector<MouseActionRecord> m_events;
    QMap<QString, RecordedCursor> m_cursors;
    QString m_currentCursor;
    QPoint m_lastPosition;
    qint64 m_startTime = 0;
    bool m_started = false;
    int m_frame = 0;
    const QRect m_clickArea;
    bool m_hooked = false;
    bool m_recordActions = true;
    // Both start set, so a recording that begins without a visible cursor in the area says so.
    bool m_visible = true;
    bool m_inArea = true;
    // Events and cursors only ever grow: their counts at the last write.
    int m_writtenEvents = -1;
    int m_writtenCursors = -1;
};
