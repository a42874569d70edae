#include "movie/record/JuxRecordKeyboardTrackPrivate.h"

#include <QDebug>
#include <QDataStream>

namespace {
constexpr char kMagic[4] = {'J', 'U', 'X', 'K'};
constexpr int kHeaderSize = 32;
constexpr int kEntrySize = 12;
constexpr qint32 kFrameRate = 30;
} // namespace

JuxRecordKeyboardTrackPrivate::JuxRecordKeyboardTrackPrivate(const QString& dir, const QSize& areaSize)
    : directory(dir), m_areaSize(areaSize)
{
}

bool JuxRecordKeyboardTrackPrivate::OnKeyboardEvent(JuxKeyboardEvent event)
{
    QMutexLocker lock(&m_mutex);
    if (m_recording && m_hooked) {
        m_entries.append({event.key, event.type == JuxKeyboardEvent::Down, m_frame});
    }
    return false;
}

void JuxRecordKeyboardTrackPrivate::setFrame(int frameIndex)
{
    QMutexLocker lock(&m_mutex);
    m_frame = frameIndex;
}

void JuxRecordKeyboardTrackPrivate::setHooked(bool on)
{
    {
        QMutexLocker lock(&m_mutex);
        m_hooked = on;
    }
    setHookType(on ? JuxKeyMouseHook::Keyboard : 0);
}

void JuxRecordKeyboardTrackPrivate::start()
{
    QMutexLocker hookLock(&m_hookMutex);
    bool hook = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_paused) {
            m_entries.clear();
            m_snapshotEntries = -1;
        }
        m_paused = false;
        m_recording = true;
        hook = !m_hooked;
    }
    if (hook) {
        setHooked(true);
    }
}

void JuxRecordKeyboardTrackPrivate::pause()
{
    QMutexLocker hookLock(&m_hookMutex);
    bool unhook = false;
    {
        QMutexLocker lock(&m_mutex);
        m_recording = false;
        m_paused = true;
        unhook = m_hooked;
    }
    if (unhook) {
        setHooked(false);
    }
}

void JuxRecordKeyboardTrackPrivate::enable()
{
    QMutexLocker hookLock(&m_hookMutex);
    {
        QMutexLocker lock(&m_mutex);
        if (!m_recording) {
            qWarning() << "[JuxRecordKeyboardTrackPrivate::enable] Cannot enable the hook: not recording";
            return;
        }
        if (m_hooked) {
            return;
        }
        m_entries.append({0, true, m_frame});
    }
    setHooked(true);
}

void JuxRecordKeyboardTrackPrivate::disable()
{
    QMutexLocker hookLock(&m_hookMutex);
    {
        QMutexLocker lock(&m_mutex);
        if (!m_hooked) {
            return;
        }
        m_entries.append({0, false, m_frame});
    }
    setHooked(false);
}

QByteArray JuxRecordKeyboardTrackPrivate::finish()
{
    QMutexLocker hookLock(&m_hookMutex);
    bool unhook = false;
    {
        QMutexLocker lock(&m_mutex);
        m_recording = false;
        m_paused = false;
        unhook = m_hooked;
    }
    if (unhook) {
        setHooked(false);
    }
    QMutexLocker lock(&m_mutex);
    const QByteArray bytes = encode(m_entries, m_areaSize);
    m_entries.clear();
    return bytes;
}

QByteArray JuxRecordKeyboardTrackPrivate::unwrittenSnapshot()
{
    QMutexLocker lock(&m_mutex);
    if (m_entries.size() == m_snapshotEntries) {
        return {};
    }
    m_snapshotEntries = m_entries.size();
    return encode(m_entries, m_areaSize);
}

QByteArray JuxRecordKeyboardTrackPrivate::encode(const QVector<KeyMetaEntry>& entries, const QSize& areaSize)
{
    const quint32 n = static_cast<quint32>(entries.size());
    QByteArray bytes;
    bytes.reserve(kHeaderSize + kEntrySize * entries.size());
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kMagic, sizeof(kMagic));
    out << n << kFrameRate << qint32(0) << qint64(n) * kEntrySize << qint32(areaSize.width())
        << qint32(areaSize.height());
    for (const KeyMetaEntry& e : entries) {
        out << e.key << quint8(e.down ? 1 : 0) << quint8(0) << quint16(0) << e.frame;
    }
    return bytes;
}
