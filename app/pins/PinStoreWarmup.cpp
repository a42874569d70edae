#include "pins/PinStoreWarmup.h"

#include "base/ThreadWorker.h"
#include "utils/PageResidency.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <QWindow>

namespace PinStoreWarmup {

void prepare(QWidget* window)
{
    QBackingStore* store = window ? window->backingStore() : nullptr;
    QWindow* native = window ? window->windowHandle() : nullptr;
    // A store of another size than the window's would only be made again at the first paint.
    if (!store || !native || native->size() != window->size() || ThreadWorker::isShutDown()) {
        return;
    }
    if (store->size() != window->size()) {
        store->resize(window->size());
    }
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) {
        return;
    }
    const auto* image = static_cast<const QImage*>(device);
    // Populating writes nothing, so it may run while the window paints, and where the store is
    // gone meanwhile it fails or touches only pages nobody has written.
    void* address = const_cast<uchar*>(image->constBits());
    const auto bytes = size_t(image->sizeInBytes());
    ThreadWorker::instance()->run([address, bytes] { PageResidency::populate(address, bytes); });
}

} // namespace PinStoreWarmup
