#pragma once

#include <QObject>
#include <QVector>

#include <cstdint>

// Watches the keyboard's modifier keys every 100 ms on its own thread and tells when exactly
// the modifiers of one of the configured mouse actions start and stop being held.
class JuxModifierPollWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;

    explicit JuxModifierPollWorker(QObject* parent = nullptr);

signals:
    void sigModifierEnter();
    void sigModifierLeave();

public slots:
    // Replaces the mouse-action codes; starts polling when it does not run yet.
    void start(QVector<int32_t> modifiers);
    void stop();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QVector<int32_t> m_actions;
    int m_timerId = -1;
    bool m_entered = false;
};
