#pragma once

#include "stat/JuxStatGlobal.h"
#include "stat/JuxTrackRecord.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

// The process-wide tracker of usage events and failures. Records go only to the sinks installed
// in this process, never over the network. A call returns at once: the record is queued and a
// delivery thread hands it to the sinks, so a slow sink never holds a caller up. With no sink
// installed, or while the followed switch is off, records are dropped where they are made.
// The calls are safe from any thread; the switch is read by the caller of trackEvent and
// trackFailure, so it belongs to the thread that records (the GUI thread in the program).
class JUXSTAT_EXPORT JuxTrack
{
public:
    struct InitParams
    {
        // The setting that allows usage statistics; followed on every record. Null: always on.
        const bool* enabled = nullptr;
    };
    using Sink = std::function<void(const JuxTrackRecord&)>;

    // Records waiting for delivery beyond this are dropped (and counted).
    static constexpr int kMaxPending = 4096;

    static JuxTrack* instance();

    ~JuxTrack();
    JuxTrack(const JuxTrack&) = delete;
    JuxTrack& operator=(const JuxTrack&) = delete;

    // Until the first call every record passes; the pointed-to bool must outlive the tracker
    // or be replaced by a later call.
    void init(const InitParams& params);
    // The context every later record carries (program version, system, screens...).
    void identifier(const QJsonObject& identity);
    QJsonObject currentIdentifier() const;

    void trackEvent(const QString& name, const QJsonObject& properties);
    void trackFailure(const QString& category, const QString& reason, const QString& detail);

    // Sinks run on the delivery thread, one record at a time, in the order the records were
    // made. The id is for removeSink, which returns only once the sink is no longer running.
    int addSink(Sink sink);
    void removeSink(int id);

    // Waits until every record made so far has reached the sinks; false on time-out.
    bool waitForDelivery(int timeoutMs);
    // Records lost because the queue was full.
    quint64 droppedCount() const;

private:
    JuxTrack();
    void record(JuxTrackRecord record);

    struct Private;
    std::unique_ptr<Private> d;
};
