// A program of the libraries' own that returns from main after its application object is gone,
// as the program's tools and the examples do: the libraries' static destructors then run without
// Qt's application, and no QObject of ours may still be there for them to destroy. It touches
// the process-wide objects of the libraries (singletons, the local store, platform backends)
// before its application ends, then watches every QObject destroyed after it.
#include "configuration/ZuvConfManage.h"
#include "download/JuxDownload.h"
#include "platform/desktop/SystemEventWatcher.h"
#include "style/JuxStyleTheme.h"
#include "support/LateQObjects.h"
#include "support/TestEnvironment.h"
#include "systemutils/ScreenCaptureProtection.h"
#include "tutorial/FeatureUsageTracker.h"
#include "utils/FormattedPath.h"
#include "utils/ImageOutputExif.h"
#include "utils/JuxLocalStorage.h"
#include "widget2/ThemeControl.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    // As every test process: not the user's home, and a runtime folder of its own (without one
    // Qt would make one in the temp folder and leave it there).
    velmo::test::TestEnvironment::isolateHome();
    QTemporaryDir folder;
    {
        QGuiApplication app(argc, argv);
        LocalStorage.init(folder.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QStringLiteral("probe"), 1);
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QString error;
        const QByteArray png =
            EncodeImageOutput(image, "png", 90, true, &error, QDateTime::currentDateTime());
        const QString path = parseFormattedPath(QStringLiteral("$yyyy$/%title%"), defaultVarFunc, &error);
        JuxStyleTheme::instance();
        JuxWidget2::ThemeControl::instance();
        ZuvConf::ZuvConfManage::instance();
        JuxDownload::getInstance();
        ScreenCaptureProtection::instance();
        JuxTutorial::FeatureUsageTracker::instance();
        velmo::platform::SystemEventWatcher::instance();
        if (png.isEmpty() || path.isEmpty()) {
            std::fprintf(stderr, "the probe's calls failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    velmo::test::watchLateQObjects();
    return 0;
}
