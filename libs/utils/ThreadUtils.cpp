#include "utils/ThreadUtils.h"

#include <QThread>

void RunTaskInNewThread(std::function<void()> task)
{
    QThread* thread = QThread::create(std::move(task));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void ScheduleMemoryPressureRelief() {}

void ScheduleMemoryPressureRelief(const QString& reason)
{
    Q_UNUSED(reason)
}

void LogMemorySnapshot(const QString& label)
{
    Q_UNUSED(label)
}
