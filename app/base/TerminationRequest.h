#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (a session ending, the installer closing running copies) as a request to quit in
// order: the signal handler only writes to a pipe; the notifier turns it into a signal on the
// main thread, where the ordered quit saves what is pending.
class TerminationRequest : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void sigTerminationRequested();

private slots:
    void onPipeReadable();

private:
    QSocketNotifier* m_notifier = nullptr;
};
