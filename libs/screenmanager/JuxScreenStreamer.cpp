#include "screenmanager/JuxScreenStreamer.h"

#include "screenmanager/JuxScreenManager.h"

#include "wincapture/JuxScreenInfoManager.h"
#include "wincapture/JuxWinCapture.h"

#include "platform/capture/GraphicsCapture.h"

#include <QDebug>

#include <optional>

namespace {
std::optional<JuxScreenInfo> monitorContaining(const QRect& area)
{
    const QList<JuxScreenInfo> infos = JuxScreenInfoManager().getScreenInfos();
    for (const JuxScreenInfo& info : infos) {
        if (info.geometry.contains(area)) {
            return info;
        }
    }
    return std::nullopt;
}
} // namespace

JuxScreenStreamer::JuxScreenStreamer(int engineType, QRect area, bool withCursor,
                                     const JuxWinCaptureReading& reading)
    : mArea(area), mWithCursor(withCursor), mReading(reading)
{
    const auto caps = velmo::platform::GraphicsCapture::instance().capabilities();
    // A recording must not show a capture border.
    if (engineType == 0 || !caps.supported || !caps.borderCanBeRemoved) {
        return;
    }
    const std::optional<JuxScreenInfo> info = monitorContaining(mArea);
    if (!info) {
        return;
    }
    try {
        mLiveCapture = std::make_unique<JuxWinCapture>(*info, mArea.translated(-info->geometry.topLeft()),
                                                       mWithCursor, mReading);
        mLiveMonitor = info->monitor;
    } catch (const std::exception& e) {
        qWarning() << "[JuxScreenStreamer::JuxScreenStreamer] Failed to create JuxWinCapture:" << e.what();
    } catch (...) {
        qWarning() << "[JuxScreenStreamer::JuxScreenStreamer] Failed to create JuxWinCapture: unknown error";
    }
}

JuxScreenStreamer::~JuxScreenStreamer() = default;

void JuxScreenStreamer::captureTo(QImage& frame)
{
    if (mLiveCapture) {
        try {
            mLiveCapture->captureToQImage(frame);
            return;
        } catch (const std::exception& e) {
            qWarning() << "[JuxScreenStreamer::captureTo] JuxWinCapture failed:" << e.what();
        } catch (...) {
            qWarning() << "[JuxScreenStreamer::captureTo] JuxWinCapture failed: unknown error";
        }
        mLiveCapture.reset();
    }
    frame = JuxScreenManager::instance()->grabScreen(mArea, mWithCursor).toImage();
}

QImage JuxScreenStreamer::shareFrame()
{
    if (mLiveCapture) {
        try {
            QImage shared = mLiveCapture->shareImage();
            if (!shared.isNull()) {
                return shared;
            }
        } catch (const std::exception& e) {
            qWarning() << "[JuxScreenStreamer::shareFrame] JuxWinCapture failed:" << e.what();
            mLiveCapture.reset();
        } catch (...) {
            qWarning() << "[JuxScreenStreamer::shareFrame] JuxWinCapture failed: unknown error";
            mLiveCapture.reset();
        }
    }
    QImage frame;
    captureTo(frame);
    return frame;
}

bool JuxScreenStreamer::hasFrameChanged()
{
    if (!mLiveCapture) {
        return true;
    }
    try {
        return mLiveCapture->hasCaptureChanged();
    } catch (const std::exception& e) {
        qWarning() << "[JuxScreenStreamer::hasFrameChanged] JuxWinCapture failed:" << e.what();
    } catch (...) {
        qWarning() << "[JuxScreenStreamer::hasFrameChanged] JuxWinCapture failed: unknown error";
    }
    mLiveCapture.reset();
    return true;
}

void JuxScreenStreamer::updateArea(QRect area)
{
    mArea = area;
    if (!mLiveCapture) {
        return;
    }
    const std::optional<JuxScreenInfo> info = monitorContaining(area);
    if (!info) {
        // The live capture sees one monitor only; the manager composes the area from all of them.
        qWarning() << "[JuxScreenStreamer::updateArea] No monitor contains the new area" << area;
        mLiveCapture.reset();
        return;
    }
    if (info->monitor != mLiveMonitor) {
        qWarning() << "[JuxScreenStreamer::updateArea] The new area lies on another monitor" << area;
        mLiveCapture.reset();
        return;
    }
    try {
        mLiveCapture->updateRegion(area.translated(-info->geometry.topLeft()));
    } catch (const std::exception& e) {
        qWarning() << "[JuxScreenStreamer::updateArea] JuxWinCapture failed:" << e.what();
        mLiveCapture.reset();
    } catch (...) {
        qWarning() << "[JuxScreenStreamer::updateArea] JuxWinCapture failed: unknown error";
        mLiveCapture.reset();
    }
}
