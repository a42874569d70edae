#include "base/IdleMemoryRelease.h"

#include "platform/capture/GraphicsCapture.h"
#include "platform/capture/ServerStillSystem.h"
#include "platform/kits/FastPng.h"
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
    connect(&mLateTrim, &QTimer::timeout, this, [] { giveBackKept(); });
    // Several pins let their pixels go within moments of each other: one trim after the last.
    mSoonTrim.setSingleShot(true);
    mSoonTrim.setInterval(kSoonTrimMs);
    connect(&mSoonTrim, &QTimer::timeout, this, [] {
        velmo::kits::FastPng::releaseKeptCoders();
        malloc_trim(0);
    });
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

void IdleMemoryRelease::trimSoon()
{
    if (IdleMemoryRelease* release = installed()) {
        release->mSoonTrim.start();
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
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        if (event->type() == QEvent::Hide) {
            mTimer.start();
        } else if (event->type() == QEvent::Show) {
            // Work has begun again: what it keeps is for it, until its windows hide.
            mLateTrim.stop();
        }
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

void IdleMemoryRelease::giveBackKept()
{
    LargePixelBuffer::releaseKept();
    velmo::kits::FastPng::releaseKeptCoders();
    malloc_trim(0);
}

void IdleMemoryRelease::releaseNow()
{
    if (IdleMemoryRelease* installed = IdleMemoryRelease::installed()) {
        for (const std::function<void()>& release : installed->mReleases) {
            release();
        }
    }
    velmo::platform::GraphicsCapture::instance().releaseStillBuffers();
    velmo::platform::ServerStillSystem::instance().release();
    QPixmapCache::clear();
    // The copied picture waits for a paste that may never come: packed, it holds a fraction.
    // Its packing takes a PNG coder, which is kept again after.
    CompactImageMime::compactClipboard([] { giveBackKept(); });
    giveBackKept();
    qInfo() << "[IdleMemoryRelease::releaseNow] Memory kept for the next picture given back";
}
