// The overlay prepared ahead for the next shot makes its screen-sized store while the program is
// idle, and gives its pages back until the shot: it must not fault them in to do so, which held
// the event loop about 10 ms at 1920x1080 on every start.
#include "base/QuitWatchdog.h"
#include "core/AppStartup.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ScreenShotWindow.h"
#include "upgrade/JuxUpgrade.h"

#include <QBackingStore>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long threadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Pages of the image that are in memory.
long residentPages(const QImage& image)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(image.constBits());
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + uintptr_t(image.sizeInBytes())) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    if (end <= first || mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) {
        return -1;
    }
    return long(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; }));
}

} // namespace

TEST(SpareOverlayStore, IsMadeAndGivenBackWithoutFaultingItsPagesIn)
{
    JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:9"));
    initAppStartup();
    auto* app = new MainApplication;
    {
        ScreenShotWindow window(ScreenShotView::prepareScreenShotBgLayer(false));
        window.winId();
        window.ensurePolished();
        const long before = threadFaults();
        window.prepareBackingStore();
        const long faults = threadFaults() - before;

        QBackingStore* store = window.backingStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->size(), window.size());
        QPaintDevice* device = store->paintDevice();
        ASSERT_TRUE(device && device->devType() == QInternal::Image);
        const auto* pixels = static_cast<const QImage*>(device);
        const long pages = long(pixels->sizeInBytes() / sysconf(_SC_PAGESIZE));
        ASSERT_GT(pages, 1000) << "a screen-sized store";
        EXPECT_LT(faults, pages / 10) << "of " << pages << " pages";
        EXPECT_EQ(residentPages(*pixels), 0);
    }
    delete app;
    if (Velmo::exists()) {
        delete Velmo::instance();
    }
    QuitWatchdog::disarm();
}
