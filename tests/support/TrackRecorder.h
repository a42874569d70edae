#pragma once

#include "stat/JuxTrack.h"

#include <QList>

#include <mutex>

namespace velmo::test {

// Collects what JuxTrack delivers while it lives. records() first waits for the records made so
// far, so a test reads them right after the calls that made them.
class TrackRecorder
{
public:
    TrackRecorder()
    {
        m_id = JuxTrack::instance()->addSink([this](const JuxTrackRecord& record) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_records << record;
        });
    }
    ~TrackRecorder() { JuxTrack::instance()->removeSink(m_id); }
    TrackRecorder(const TrackRecorder&) = delete;
    TrackRecorder& operator=(const TrackRecorder&) = delete;

    QList<JuxTrackRecord> records() const
    {
        JuxTrack::instance()->waitForDelivery(5000);
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }
    // The records of one event name, in order.
    QList<JuxTrackRecord> events(const QString& name) const
    {
        QList<JuxTrackRecord> found;
        for (const JuxTrackRecord& record : records()) {
            if (record.kind == JuxTrackRecord::Event && record.name == name) {
                found << record;
            }
        }
        return found;
    }
    void clear()
    {
        JuxTrack::instance()->waitForDelivery(5000);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.clear();
    }

private:
    mutable std::mutex m_mutex;
    QList<JuxTrackRecord> m_records;
    int m_id = 0;
};

} // namespace velmo::test
