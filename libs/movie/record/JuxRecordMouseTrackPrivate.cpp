#include "movie/record/JuxRecordMouseTrackPrivate.h"

#include "movie/record/TrackFileWriter.h"
#include "utils/LogSafe.h"
#include "screenmanager/JuxCursorPixmap.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
constexpr int kActionHook = JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseWheel;

QString buttonName(int button)
{
    switch (button) {
    case JuxMouseEvent::Left:
        return QStringLiteral("left");
    case JuxMouseEvent::Right:
        return QStringLiteral("right");
    case JuxMouseEvent::Middle:
        return QStringLiteral("middle");
    default:
        return QStringLiteral("unknown");
    }
}

QByteArray indented(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}
} // namespace

JuxRecordMouseTrackPrivate::JuxRecordMouseTrackPrivate(const QString& dir, const QRect& clickArea)
    : directory(dir), m_clickArea(clickArea)
{
}

qint64 JuxRecordMouseTrackPrivate::elapsedLocked() const
{
    return QDateTime::currentMSecsSinceEpoch() - m_startTime;
}

bool JuxRecordMouseTrackPrivate::OnMouseEvent(JuxMouseEvent event)
{
    QMutexLocker lock(&m_mutex);
    if (!m_hooked || !m_recordActions || event.button == JuxMouseEvent::NoButton) {
        return false;
    }
    const bool press = event.type == JuxMouseEvent::Down;
    if (!press && event.type != JuxMouseEvent::Up) {
        return false;
    }
    // A release outside the area is kept, so every recorded press can end.
    if (press && !m_clickArea.contains(event.pos)) {
        return false;
    }
    MouseActionRecord r;
    r.frame = m_frame;
    r.position = event.pos - m_clickArea.topLeft();
    r.action = press ? QStringLiteral("click") : QStringLiteral("release");
    r.button = buttonName(event.button);
    r.cursor = m_currentCursor;
    r.timestamp = elapsedLocked();
    m_events.append(r);
    return false;
}

bool JuxRecordMouseTrackPrivate::OnMouseWheelEvent(JuxWheelEvent event)
{
    QMutexLocker lock(&m_mutex);
    if (!m_hooked || !m_recordActions) {
        return false;
    }
    MouseActionRecord r;
    r.horizontal = (event.modifiers & Qt::ShiftModifier) != 0;
    r.frame = m_frame;
    r.position = m_lastPosition;
    r.action = QStringLiteral("wheel");
    r.delta = event.delta;
    r.timestamp = elapsedLocked();
    m_events.append(r);
    return false;
}

void JuxRecordMouseTrackPrivate::applyHook(bool hooked, bool actions)
{
    {
        QMutexLocker lock(&m_mutex);
        m_hooked = hooked;
    }
    setHookType(hooked && actions ? kActionHook : 0);
}

void JuxRecordMouseTrackPrivate::start()
{
    QMutexLocker hookLock(&m_hookMutex);
    bool actions = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_started) {
            m_started = true;
            m_startTime = QDateTime::currentMSecsSinceEpoch();
        }
        if (m_hooked) {
            return;
        }
        actions = m_recordActions;
    }
    applyHook(true, actions);
}

void JuxRecordMouseTrackPrivate::unhook()
{
    QMutexLocker hookLock(&m_hookMutex);
    {
        QMutexLocker lock(&m_mutex);
        if (!m_hooked) {
            return;
        }
    }
    applyHook(false, false);
}

void JuxRecordMouseTrackPrivate::setRecordMouseActions(bool record)
{
    QMutexLocker hookLock(&m_hookMutex);
    bool hooked = false;
    {
        QMutexLocker lock(&m_mutex);
        if (record == m_recordActions) {
            return;
        }
        m_recordActions = record;
        hooked = m_hooked;
    }
    if (hooked) {
        applyHook(true, record);
    }
}

void JuxRecordMouseTrackPrivate::appendHideLocked()
{
    MouseActionRecord r;
    r.frame = m_frame;
    r.position = QPoint(-1, -1);
    r.action = QStringLiteral("hide");
    r.timestamp = elapsedLocked();
    m_events.append(r);
}

void JuxRecordMouseTrackPrivate::snapshot(int frameIndex, const QRect& area)
{
    const QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor(area);
    QMutexLocker lock(&m_mutex);
    m_frame = frameIndex;
    if (!cursor || !cursor->hasCursor()) {
        if (m_visible) {
            appendHideLocked();
            m_visible = false;
        }
        return;
    }
    m_visible = true;
    const QPoint rel = cursor->pos() - area.topLeft();
    if (!area.contains(cursor->pos())) {
        if (m_inArea) {
            appendHideLocked();
            m_inArea = false;
        }
        return;
    }
    m_inArea = true;
    const bool moved = rel != m_lastPosition;
    if (!moved && !m_currentCursor.isEmpty()) {
        return;
    }
    lock.unlock();
    // Only this thread changes the cursor maps, so the image work needs no lock.
    const QString id = cursor->getCursorIdentifier();
    if (id != m_currentCursor && !m_cursors.contains(id)) {
        const QPixmap& pixmap = cursor->getMousePixmap();
        saveCursorImage(id, pixmap.toImage());
        lock.relock();
        m_cursors.insert(id, {cursor->hotSpot(), pixmap.devicePixelRatio()});
    } else {
        lock.relock();
    }
    m_currentCursor = id;
    if (moved) {
        MouseActionRecord r;
        r.frame = m_frame;
        r.position = rel;
        r.action = QStringLiteral("move");
        r.cursor = id;
        r.timestamp = elapsedLocked();
        m_events.append(r);
        m_lastPosition = rel;
    }
}

void JuxRecordMouseTrackPrivate::saveCursorImage(const QString& id, const QImage& image) const
{
    const QDir dir(directory);
    if (!dir.mkpath(QStringLiteral("cursors"))) {
        qWarning().noquote() << "[JuxRecordMouseTrack::saveCursorImage] Cannot create the cursor folder"
                             << describePathForLog(dir.filePath(QStringLiteral("cursors")));
    }
    const QString path = dir.filePath(QStringLiteral("cursors/") + id + QStringLiteral(".png"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        qWarning().noquote() << "[JuxRecordMouseTrack::saveCursorImage] Cannot encode the cursor image"
                             << describePathForLog(path);
        return;
    }
    TrackFileWriter::write(path, png, QStringLiteral("[JuxRecordMouseTrack::saveCursorImage] Cannot write the cursor image"));
}

QByteArray JuxRecordMouseTrackPrivate::movesJson(const QVector<MouseActionRecord>& events)
{
    QJsonArray array;
    for (const MouseActionRecord& r : events) {
        if (r.isMove()) {
            array.append(r.toJson());
        }
    }
    return indented(array);
}

QByteArray JuxRecordMouseTrackPrivate::clicksJson(const QVector<MouseActionRecord>& events)
{
    QJsonArray array;
    for (const MouseActionRecord& r : events) {
        if (!r.isMove()) {
            array.append(r.toJson());
        }
    }
    return indented(array);
}

QByteArray JuxRecordMouseTrackPrivate::cursorJson(const QMap<QString, RecordedCursor>& cursorMap)
{
    QJsonArray cursors;
    for (auto it = cursorMap.cbegin(); it != cursorMap.cend(); ++it) {
        cursors.append(QJsonObject{{QStringLiteral("id"), it.key()},
                                   {QStringLiteral("image"), QString(it.key() + QStringLiteral(".png"))},
                                   {QStringLiteral("hotspot_x"), it->hotSpot.x()},
                                   {QStringLiteral("hotspot_y"), it->hotSpot.y()},
                                   {QStringLiteral("device_pixel_ratio"), it->pixelRatio}});
    }
    const QJsonObject root{{QStringLiteral("cursors"), cursors}, {QStringLiteral("total_types"), cursors.size()}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool JuxRecordMouseTrackPrivate::hasUnwrittenEvents() const
{
    QMutexLocker lock(&m_mutex);
    return m_events.size() != m_writtenEvents || m_cursors.size() != m_writtenCursors;
}

void JuxRecordMouseTrackPrivate::writeFiles()
{
    QVector<MouseActionRecord> events;
    QMap<QString, RecordedCursor> cursorMap;
    {
        QMutexLocker lock(&m_mutex);
        // Copies of their own: one shared with the hook's, which appends on another thread, is
        // detached there by a look at its count that orders nothing with the reads here.
        events = m_events;
        events.detach();
        cursorMap = m_cursors;
        cursorMap.detach();
        m_writtenEvents = events.size();
        m_writtenCursors = cursorMap.size();
    }
    const QDir dir(directory);
    const QString failure = QStringLiteral("[JuxRecordMouseTrack::stopRecording] Cannot write track file");
    TrackFileWriter::write(dir.filePath(QStringLiteral("mousemoves-0.json")), movesJson(events), failure);
    TrackFileWriter::write(dir.filePath(QStringLiteral("mouseclicks-0.json")), clicksJson(events), failure);
    TrackFileWriter::write(dir.filePath(QStringLiteral("cursor.json")), cursorJson(cursorMap), failure);
}
