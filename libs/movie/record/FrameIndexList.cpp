#include "movie/record/FrameIndexList.h"

#include <QDataStream>

void FrameIndexList::reach(int tick)
{
    const qint64 previous = last();
    while (tick >= m_entries.size()) {
        m_entries.append(previous);
    }
}

void FrameIndexList::set(int tick, qint64 picture)
{
    if (tick < 0) {
        return;
    }
    reach(tick);
    m_entries[tick] = picture;
}

void FrameIndexList::padTo(qint64 count)
{
    const qint64 previous = last();
    while (m_entries.size() < count) {
        m_entries.append(previous);
    }
}

void FrameIndexList::clear()
{
    m_entries.clear();
    m_entries.squeeze();
}

QByteArray FrameIndexList::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_13);
    out.setByteOrder(QDataStream::BigEndian);
    out << FormatVersion << qint32(m_entries.size());
    for (qint64 entry : m_entries) {
        out << qint32(entry);
    }
    return bytes;
}
