#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QString>

#include <functional>

// Runs task on a new thread and returns at once. The thread is not joined; its object is
// deleted by the calling thread's event loop after the task finished. The task must not throw.
JUXUTILS_EXPORT void RunTaskInNewThread(std::function<void()> task);

// Hooks that callers invoke after creating or dropping large images. They do nothing in this
// build and callers must rely on no effect.
JUXUTILS_EXPORT void ScheduleMemoryPressureRelief();
JUXUTILS_EXPORT void ScheduleMemoryPressureRelief(const QString& reason);
JUXUTILS_EXPORT void LogMemorySnapshot(const QString& label);
