// The overlay prepared ahead has the first show of what its scene shows behind it: in the shot
// the info bar's style sheet, passed down to every child, and its native window came after the
// overlay's show, some 3 ms of the loop before the detected window's highlight was painted.
#include "base/QuitWatchdog.h"
#include "base/TurnQueue.h"
#include "core/AppStartup.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ScreenShotWindow.h"
#include "screenshot/ShotInfoBar.h"
#include "screenshot/ShotInfoBars.h"
#include "style/JuxStyleTheme.h"
#include "upgrade/JuxUpgrade.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The work of a widget's first show (its native window, its style passed down to its children)
// that reached a widget the overlay's scene shows, whichever it is.
class FirstShowWork : public QObject
{
public:
    explicit FirstShowWork(const QGraphicsScene* scene) : mScene(scene) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::PlatformSurface || type == QEvent::StyleChange || type == QEvent::FontChange ||
             type == QEvent::PaletteChange) &&
            watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QGraphicsProxyWidget* proxy = widget->window()->graphicsProxyWidget();
            if (proxy && proxy->scene() == mScene) {
                mSeen << QStringLiteral("%1 to %2 in %3")
                             .arg(int(type))
                             .arg(QLatin1String(widget->metaObject()->className()),
                                  QLatin1String(widget->window()->metaObject()->className()));
            }
        }
        return false;
    }

    QStringList seen() const { return mSeen; }

private:
    const QGraphicsScene* mScene;
    QStringList mSeen;
};

} // namespace

TEST(SpareOverlayScene, TheFirstShowOfItsWidgetsIsBehindItBeforeTheShot)
{
    JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:9"));
    initAppStartup();
    auto* app = new MainApplication;
    // The overlay is prepared ahead once the start-up's deferred work is done, the program's
    // style sheet among it.
    JuxStyleTheme::instance()->loadPendingMainQss();
    const QDeadlineTimer started(30000);
    while (TurnQueue::pending() > 0 && !started.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_EQ(TurnQueue::pending(), 0) << "the start-up's deferred work never ended";
    {
        auto* window = new ScreenShotWindow(ScreenShotView::prepareScreenShotBgLayer(false));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // The steps the launcher prepares an overlay ahead with after a first shot, each in a
        // turn of its own.
        window->winId();
        QCoreApplication::processEvents();
        window->view()->prepareInfoBarsAhead();
        QCoreApplication::processEvents();
        window->view()->prepareShortcutTipsAhead();
        QCoreApplication::processEvents();
        window->ensurePolished();
        QCoreApplication::processEvents();
        window->prepareBackingStore();
        QCoreApplication::processEvents();
        auto* bars = window->view()->findChild<ShotInfoBars*>();
        ASSERT_NE(bars, nullptr);
        ShotInfoBar* bar = bars->infoBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->isVisible());

        FirstShowWork work(window->view()->scene());
        qApp->installEventFilter(&work);
        window->refreshScreenShot();
        window->show();
        const QDeadlineTimer deadline(30000);
        while (!bar->isVisible() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&work);
        ASSERT_TRUE(bar->isVisible()) << "the shot never showed its info bar";
        EXPECT_TRUE(work.seen().isEmpty()) << work.seen().size() << " events of a first show in the shot, "
                                           << qPrintable(work.seen().join(QStringLiteral(", ")));
        window->hide();
        delete window;
    }
    delete app;
    if (Velmo::exists()) {
        delete Velmo::instance();
    }
    QuitWatchdog::disarm();
}
