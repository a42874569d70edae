#include "base/IdleMemoryRelease.h"

#include "platform/capture/GraphicsCapture.h"
#include "utils/CompactImageMime.h"
#include "utils/LargePixelBuffer.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QPixmapCache>
#include <QWidget>

#include <malloc.h>

IdleMemoryRelease::IdleMemoryRelease(QObject* parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kDelayMs);
    connect(&mTimer, &QTimer::timeout, this, &IdleMemoryRelease::onTimeout);
    mLateTrim.setSingleShot(true);
    mLateTrim.setInterval(kLateTrimMs);
    connect(&mLateTrim, &QTimer::timeout, this, [] { malloc_trim(0); });
}

IdleMemoryRelease* IdleMemoryRelease::installed()
{
    return qApp ? qApp->findChild<IdleMemoryRelease*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void IdleMemoryRelease::install()
{
    if (!qApp || installed()) {
        return;
    }
    qApp->installEventFilter(new IdleMemoryRelease(qApp));
}

void IdleMemoryRelease::addRelease(std::function<void()> release)
{
    if (IdleMemoryRelease* installed = IdleMemoryRelease::installed()) {
        installed->mReleases.push_back(std::move(release));
    }
}

void IdleMemoryRelease::schedule()
{
    if (IdleMemoryRelease* release = installed()) {
        release->mTimer.start();
    }
}

bool IdleMemoryRelease::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        mTimer.start();
    }
    return false;
}

void IdleMemoryRelease::onTimeout()
{
    // A window that is still busy (a recording, a shot) keeps its memory in use anyway; what is
    // given back here is only what waits for the next one.
    releaseNow();
    mLateTrim.start();
}

void IdleMemoryRelease::releaseNow()
{
    if (IdleMemoryRelease* installed = IdleMemoryRelease::installed()) {
        for (const std::function<void()>& release : installed->mReleases) {
            release();
        }
    }
    LargePixelBuffer::releaseKept();
    velmo::platform::GraphicsCapture::instance().releaseStillBuffers();
    QPixmapCache::clear();
    // The copied picture waits for a paste that may never come: packed, it holds a fraction.
    CompactImageMime::compactClipboard([] { malloc_trim(0); });
    malloc_trim(0);
    qInfo() << "[IdleMemoryRelease::releaseNow] Memory kept for the next picture given back";
}
