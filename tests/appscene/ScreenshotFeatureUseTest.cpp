// A screenshot counts as the tutorial's screenshot feature once it is taken: when the overlay
// closes and after every direct shot, but not for a direct shot of nothing.
#include "OverlayTestSupport.h"

#include "core/Velmo.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotWindow.h"
#include "support/fakes/FakeDesktopModel.h"

#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace velmo::test;

namespace {

constexpr int kShotActionClose = 9;

class ScreenshotFeatureUse : public OverlayFixture
{
protected:
    QList<int> reportedFeatures(const QSignalSpy& spy) const
    {
        QList<int> features;
        for (const QList<QVariant>& call : spy) {
            features << call.at(0).toInt();
        }
        return features;
    }

    QTemporaryDir outDir;
};

TEST_F(ScreenshotFeatureUse, DirectShotsReportTheScreenshotOnlyWhenSomethingWasCaptured)
{
    struct Case
    {
        const char* what;
        QRect area;
        bool save;
        QList<int> reported;
    };
    const Case cases[] = {
        {"closed at once", QRect(10, 10, 60, 40), false, {0}},
        {"saved to a file", QRect(10, 10, 60, 40), true, {0}},
        {"empty area", QRect(), false, {}},
        {"empty area to a file", QRect(10, 10, 0, 40), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy features(Velmo::instance(), &Velmo::sigFeatureUsed);
        if (c.save) {
            const QString saved = ScreenShotLauncher::instance()->directScreenShotAndSaveTo(
                c.area, outDir.filePath(QStringLiteral("direct.png")));
            // The file is written off the GUI thread: done before the folder goes, or the save
            // makes the folder again after the test.
            EXPECT_EQ(saved.isEmpty(), c.area.isEmpty());
            if (!saved.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 20000))
                    << "never written";
            }
        } else {
            ScreenShotLauncher::instance()->directScreenShot(c.area, kShotActionClose);
        }
        EXPECT_EQ(reportedFeatures(features), c.reported);
    }
}

TEST_F(ScreenshotFeatureUse, ClosingTheOverlayReportsTheScreenshotOnce)
{
    FakeDesktopModel desktop;
    desktop.install();
    QPointer<ScreenShotWindow> window = new ScreenShotWindow(ScreenShotWindow::prepareScreenShotBgLayer());
    window->view()->setOwnWindowIdsProvider([] { return QVector<quint64>(); });
    window->refreshScreenShot();
    window->setShown();
    QSignalSpy features(Velmo::instance(), &Velmo::sigFeatureUsed);
    window->closeAndRestoreActiveWindow();
    EXPECT_EQ(reportedFeatures(features), QList<int>{0});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window.data();
}

} // namespace
