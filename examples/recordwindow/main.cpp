// Shows the recording frame over a coloured window, idle or recording (paused after a second
// when asked), and saves the screen to a PNG:
//
//   velmo_recordwindow_demo [--dark] [--recording|--paused] --shot <picture.png>
#include "movie/config/JuxMovieConfig.h"
#include "platform/kits/VelmoIcon.h"
#include "recording/RecordingScratch.h"
#include "recording/ScreenRecordWindow.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A window with a picture to record, under the frame.
class ColouredWindow : public QWidget
{
public:
    explicit ColouredWindow(const QRect& rect)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setGeometry(rect);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, QColor(40, 160, 120));
        gradient.setColorAt(1, QColor(230, 220, 90));
        painter.fillRect(rect(), gradient);
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Recorded area"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    const bool paused = args.removeAll(QStringLiteral("--paused")) > 0;
    const bool recording = args.removeAll(QStringLiteral("--recording")) > 0 || paused;
    const int shot = args.indexOf(QStringLiteral("--shot"));
    if (shot < 0 || shot + 1 >= args.size()) {
        qCritical("usage: velmo_recordwindow_demo [--dark] [--recording|--paused] --shot <picture.png>");
        return 2;
    }
    const QString picture = args.at(shot + 1);
    QTemporaryDir store;
    LocalStorage.init(store.filePath(QStringLiteral("LocalStorage.data")));
    JuxScreenManager::init({});
    VelmoIcon::ensureFontLoaded();
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    gJuxMovieConfig.record.recordSystemAudio = false;
    gJuxMovieConfig.record.recordMicrophone = false;

    const QRect area(200, 150, 640, 400);
    ColouredWindow under(area);
    under.show();
    ScreenRecordWindow* window = ScreenRecordWindow::open(area, {});
    if (recording) {
        QTimer::singleShot(500, window, [window] { window->setRecording(true); });
    }
    if (paused) {
        QTimer::singleShot(1700, window, [window] { window->setPaused(true); });
    }
    QTimer::singleShot(3000, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(picture);
        delete window;
        RecordingScratch::cleanupNow();
        app.quit();
    });
    return app.exec();
}
