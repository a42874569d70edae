#include "platform/kits/ThreadPriority.h"

#include <QDebug>

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>
#include <unistd.h>

namespace ThreadPriority {

bool makeCurrentThreadBackground()
{
    // Linux keeps a nice value per thread: PRIO_PROCESS with a thread's id reaches that thread
    // alone, with the process id its main thread.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int main = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    const int mainError = errno;
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, self);
    if (mainError != 0 || errno != 0) {
        qWarning() << "[ThreadPriority::makeCurrentThreadBackground] cannot read the priorities, errno" << errno;
        return false;
    }
    const int wanted = std::min(19, main + kBackgroundNiceLevels);
    if (current >= wanted) {
        return true;
    }
    if (setpriority(PRIO_PROCESS, self, wanted) != 0) {
        qWarning() << "[ThreadPriority::makeCurrentThreadBackground] cannot lower the thread, errno" << errno;
        return false;
    }
    return true;
}

} // namespace ThreadPriority
