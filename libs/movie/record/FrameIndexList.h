#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QByteArray>
#include <QVector>

// The screen track's map from every tick to the encoded picture shown at it (-1 before the
// first picture), and its file form: version 1, the count, then one signed 32-bit entry per
// tick, big-endian.
class JUXMOVIE_EXPORT FrameIndexList
{
public:
    static constexpr qint32 FormatVersion = 1;

    // Extends the list up to `tick` with the last picture, so ticks that never arrived show what
    // was on screen before them.
    void reach(int tick);
    void set(int tick, qint64 picture);
    // Pads to `count` entries with the last picture.
    void padTo(qint64 count);
    void clear();

    int size() const { return m_entries.size(); }
    qint64 last() const { return m_entries.isEmpty() ? -1 : m_entries.constLast(); }
    const QVector<qint64>& entries() const { return m_entries; }
    QByteArray toBytes() const;

private:
    QVector<qint64> m_entries;
};
