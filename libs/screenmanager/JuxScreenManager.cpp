#include "screenmanager/JuxScreenManager.h"

#include "screenmanager/JuxCursorPixmap.h"
#include "screenmanager/JuxScreenGXDI.h"
#include "screenmanager/JuxScreenQt.h"
#include "screenmanager/JuxScreenStreamer.h"
#include "utils/JuxBugReport.h"

#include "platform/capture/GraphicsCapture.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QOperatingSystemVersion>
#include <QPainter>
#include <QWidget>

#include <atomic>
#include <climits>

namespace {
std::atomic<JuxScreenManager*> g_instance{nullptr};
QMutex g_screenMutex;
bool g_refreshing = false;
int g_builtInEngineType = 0;
int g_builtInHdrFilter = 2;
} // namespace

JuxScreenManager::JuxScreenManager(ScreenshotConfig config) : mConfig(config) {}

JuxScreenManager::~JuxScreenManager()
{
    clear();
}

JuxScreenManager* JuxScreenManager::create(ScreenshotConfig config)
{
    auto* manager = new JuxScreenManager(config);
    manager->refresh();
    g_instance = manager;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QObject::connect(app, &QObject::destroyed, [] { JuxScreenManager::release(); });
    }
    return manager;
}

void JuxScreenManager::init(ScreenshotConfig config)
{
    if (g_instance) {
        qCritical() << "[JuxScreenManager::init] called more than once";
        return;
    }
    create(config);
}

JuxScreenManager* JuxScreenManager::instance()
{
    if (JuxScreenManager* manager = g_instance) {
        return manager;
    }
    JuxScreenManager* manager = create(ScreenshotConfig{&g_builtInEngineType, &g_builtInHdrFilter});
    qCritical() << "[JuxScreenManager::instance] called before init";
    return manager;
}

bool JuxScreenManager::isInited()
{
    return g_instance != nullptr;
}

void JuxScreenManager::release()
{
    JuxScreenManager* manager = g_instance.exchange(nullptr);
    if (manager) {
        QMutexLocker lock(&g_screenMutex);
        delete manager;
    }
}

int JuxScreenManager::engineType() const
{
    return mConfig.engineType ? *mConfig.engineType : 2;
}

int JuxScreenManager::hdrFilter() const
{
    return mConfig.hdrFilter ? *mConfig.hdrFilter : 2;
}

void JuxScreenManager::refresh()
{
    qInfo() << "[JuxScreenManager::refresh] Screen refresh requested";
    if (g_refreshing) {
        qInfo() << "[JuxScreenManager::refresh] Screen refresh skipped because another refresh is active";
        return;
    }
    struct RefreshGuard
    {
        RefreshGuard() { g_refreshing = true; }
        ~RefreshGuard() { g_refreshing = false; }
    } guard;
    qInfo() << "[JuxScreenManager::refresh] Waiting for screen mutex";
    QMutexLocker lock(&g_screenMutex);
    qInfo() << "[JuxScreenManager::refresh] Screen mutex acquired";
    clear();

    const int engine = engineType();
    qInfo() << "[JuxScreenManager::refresh] Current Windows version:" << QOperatingSystemVersion::current();
    const auto caps = velmo::platform::GraphicsCapture::instance().capabilities();
    // The capture road needs a system that can leave the cursor out of its frames.
    if (caps.supported && caps.cursorCanBeHidden && (engine == 1 || engine == 2)) {
        qInfo() << "[JuxScreenManager::refresh] DXGI screen enumeration started"
                << "engineType=" << engine;
        try {
            mScreenList = JuxScreenGXDI::enumScreens(engine, hdrFilter());
        } catch (const std::exception& e) {
            sendExceptionToBugReport(e);
            qDeleteAll(mScreenList);
            mScreenList.clear();
            qWarning() << "[JuxScreenManager::refresh] JuxScreenGXDI::enumScreens exception";
        } catch (...) {
            qDeleteAll(mScreenList);
            mScreenList.clear();
            qWarning() << "[JuxScreenManager::refresh] JuxScreenGXDI::enumScreens unknown exception";
            sendErrorLogToBugReport("JuxScreenGXDI::enumScreens unknown exception");
        }
        qInfo() << "[JuxScreenManager::refresh] DXGI screen enumeration finished"
                << "screenCount=" << mScreenList.size();
        if (mScreenList.isEmpty()) {
            qInfo() << "[JuxScreenManager::refresh] JuxScreenGXDI::enumScreens failed, use "
                       "JuxScreenQt::enumScreens";
        }
    }
    if (mScreenList.isEmpty()) {
        qInfo() << "[JuxScreenManager::refresh] Qt screen enumeration started";
        mScreenList = JuxScreenQt::enumScreens();
        qInfo() << "[JuxScreenManager::refresh] Qt screen enumeration finished"
                << "screenCount=" << mScreenList.size();
    }
    for (JuxScreen* screen : std::as_const(mScreenList)) {
        if (screen->isPrimary()) {
            mPrimaryScreen = screen;
        }
        mWholeRect = mWholeRect.united(screen->geometry());
    }
    qInfo() << "[JuxScreenManager::refresh] ScreenList " << *this;
    qInfo() << "[JuxScreenManager::refresh] Screen refresh finished"
            << "screenCount=" << mScreenList.size() << "wholeRect=" << mWholeRect;
}

void JuxScreenManager::clear()
{
    qDeleteAll(mScreenList);
    mScreenList.clear();
    mPrimaryScreen = nullptr;
    mWholeRect = QRect();
}

const JuxScreen* JuxScreenManager::screenAt(const QPoint& point, bool findNearest, bool nullIfOutside) const
{
    for (const JuxScreen* screen : mScreenList) {
        if (screen->geometry().contains(point)) {
            return screen;
        }
    }
    if (!findNearest) {
        return nullIfOutside ? nullptr : mPrimaryScreen;
    }
    const JuxScreen* nearest = nullptr;
    int best = INT_MAX;
    for (const JuxScreen* screen : mScreenList) {
        const QRect g = screen->geometry();
        const QPoint clamped(qBound(g.left(), point.x(), g.right()), qBound(g.top(), point.y(), g.bottom()));
        const int distance = (clamped - point).manhattanLength();
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

const JuxScreen* JuxScreenManager::widgetScreen(const QWidget* widget) const
{
    if (!widget) {
        return mPrimaryScreen;
    }
    const QRect g = widget->geometry();
    const QPoint centre = widget->mapToGlobal(QPoint(g.width() / 2, g.height() / 2));
    return screenAt(centre, true, false);
}

QPixmap JuxScreenManager::grabScreen(const QRect& requested, bool withCursor)
{
    QMutexLocker lock(&g_screenMutex);
    const QRect rect = requested.isEmpty() ? mWholeRect : requested;
    QPixmap result;
    for (JuxScreen* screen : std::as_const(mScreenList)) {
        if (screen->geometry().contains(rect)) {
            result = screen->grabWindow(rect.x() - screen->geometry().x(), rect.y() - screen->geometry().y(),
                                        rect.width(), rect.height());
            break;
        }
    }
    if (result.isNull() && rect.isValid()) {
        // Parts of the rectangle that lie on no screen stay transparent.
        result = QPixmap(rect.size());
        result.fill(Qt::transparent);
        {
            QPainter painter(&result);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (JuxScreen* screen : std::as_const(mScreenList)) {
                const QRect part = screen->geometry().intersected(rect);
                if (part.isEmpty()) {
                    continue;
                }
                const QPixmap piece =
                    screen->grabWindow(part.x() - screen->geometry().x(), part.y() - screen->geometry().y(),
                                       part.width(), part.height());
                painter.drawPixmap(part.topLeft() - rect.topLeft(), piece);
            }
        }
    }
    if (withCursor) {
        QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor(rect);
        if (cursor->rect().isValid() && !result.isNull() && rect.intersects(cursor->rect())) {
            cursor->getMousePixmap();
            cursor->drawTo(result, cursor->rect().topLeft() - rect.topLeft());
        }
    }
    return result;
}

JuxScreenStreamer* JuxScreenManager::createScreenStreamer(const QRect& rect, bool withCursor,
                                                          const JuxWinCaptureReading& reading)
{
    return new JuxScreenStreamer(engineType(), rect, withCursor, reading);
}

QString JuxScreenManager::toString() const
{
    QString text = QStringLiteral("Screen Count: %1").arg(mScreenList.size());
    for (const JuxScreen* screen : mScreenList) {
        text += QLatin1Char('\n') + screen->toString();
    }
    text += QStringLiteral("\nAll Rect: (%1, %2, %3, %4)")
                .arg(mWholeRect.x())
                .arg(mWholeRect.y())
                .arg(mWholeRect.width())
                .arg(mWholeRect.height());
    return text;
}

QDebug operator<<(QDebug debug, const JuxScreenManager& manager)
{
    debug.nospace() << "JuxScreenManager";
    for (const JuxScreen* screen : manager.screenList()) {
        debug << "\n" << *screen;
    }
    debug.space();
    return debug;
}
