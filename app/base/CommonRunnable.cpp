#include "base/CommonRunnable.h"

#include "utils/ThreadUtils.h"

CommonRunnable::CommonRunnable(std::function<void()> task) : mTask(std::move(task))
{
    setAutoDelete(true);
}

CommonRunnable::~CommonRunnable() = default;

void CommonRunnable::run()
{
    if (mTask) {
        mTask();
    }
    ScheduleMemoryPressureRelief();
}
