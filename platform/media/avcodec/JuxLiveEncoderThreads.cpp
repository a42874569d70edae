#include "JuxLiveEncoderThreads.h"

#include <QThread>

#include <algorithm>
#include <cmath>

#include <sched.h>

int JuxLiveEncoderThreads::forPictures(QSize size, int fps, int cores)
{
    constexpr double kPixelsPerThread = 1920.0 * 1080.0 * 15.0; // pixels a second
    const double pixels = std::max(0, size.width()) * double(std::max(0, size.height())) * std::max(0, fps);
    const int wanted = static_cast<int>(std::ceil(pixels / kPixelsPerThread - 1e-9));
    return std::clamp(wanted, 1, std::max(1, cores));
}

int JuxLiveEncoderThreads::usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return std::max(1, QThread::idealThreadCount());
}
