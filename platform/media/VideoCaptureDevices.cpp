#include "platform/media/VideoCaptureDevices.h"

#include "platform/common/BackendSlot.h"
#include "platform/common/BoundedCall.h"
#include "platform/media/V4l2VideoCaptureDevices.h"

#include <QDebug>

namespace velmo::platform {

namespace {
BackendSlot<VideoCaptureDeviceList>& deviceListSlot()
{
    static BackendSlot<VideoCaptureDeviceList> s([] { return std::make_unique<V4l2VideoCaptureDevices>(); });
    return s;
}

BoundedCall& listCall()
{
    static BoundedCall call;
    return call;
}
} // namespace

VideoCaptureDeviceList::~VideoCaptureDeviceList() = default;

VideoCaptureDeviceList& VideoCaptureDeviceList::instance()
{
    return deviceListSlot().get();
}

void VideoCaptureDeviceList::setBackendForTest(VideoCaptureDeviceList* fake)
{
    deviceListSlot().setOverride(fake);
}

QList<VideoCaptureDevice> listVideoCaptureDevices(int timeoutMs)
{
    VideoCaptureDeviceList& backend = VideoCaptureDeviceList::instance();
    const auto devices =
        listCall().run<QList<VideoCaptureDevice>>(timeoutMs, [&backend] { return backend.enumerate(); });
    if (!devices) {
        qWarning() << "[listVideoCaptureDevices] Camera list did not answer in time; no camera, timeoutMs="
                   << timeoutMs;
        return {};
    }
    return *devices;
}

bool isVideoCaptureListPending()
{
    return listCall().isBusy();
}

} // namespace velmo::platform
