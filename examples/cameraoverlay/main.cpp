// The camera overlays over a record area, fed by a drawn test card instead of a camera, and the
// question that offers an interrupted recording; for looking at them (render_pictures.sh).
//
//   velmo_camera_overlay_demo [--dark] [--no-camera] [--recovery] [--shot <png>]
#include "recording/CameraOverlayWidget.h"
#include "recording/RecordingRecoveryManager.h"

#include "movie/config/JuxMovieConfig.h"
#include "platform/kits/VelmoIcon.h"
#include "platform/media/CameraCapture.h"
#include "platform/media/VideoCaptureDevices.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

bool hasFlag(const char* name)
{
    return QCoreApplication::arguments().contains(QLatin1String(name));
}

QString argument(const char* name)
{
    const QStringList args = QCoreApplication::arguments();
    const int index = args.indexOf(QLatin1String(name));
    return index > 0 && index + 1 < args.size() ? args.at(index + 1) : QString();
}

class DemoCameraList : public velmo::platform::VideoCaptureDeviceList
{
public:
    explicit DemoCameraList(int count) : m_count(count) {}
    QList<velmo::platform::VideoCaptureDevice> enumerate() override
    {
        QList<velmo::platform::VideoCaptureDevice> devices;
        for (int i = 0; i < m_count; ++i) {
            devices.append({"Test card " + QByteArray::number(i + 1), QStringLiteral("card%1").arg(i + 1),
                            QStringLiteral("/dev/video%1").arg(i * 2)});
        }
        return devices;
    }

private:
    int m_count;
};

// A 16:9 test card with the camera's name, a circle and colour bars.
QImage testCard(const QString& name)
{
    QImage card(640, 360, QImage::Format_RGB32);
    QPainter p(&card);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    for (int i = 0; i < 7; ++i) {
        p.fillRect(i * 640 / 7, 0, 640 / 7 + 1, 360, bars[i]);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 40, 40));
    p.setPen(QPen(Qt::white, 6));
    p.drawEllipse(QPoint(320, 180), 140, 140);
    QFont font = p.font();
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 640, 360), Qt::AlignCenter, name);
    return card;
}

class DemoStream : public velmo::platform::CameraStream
{
public:
    explicit DemoStream(QImage card) : m_card(std::move(card)) {}
    Read read(QImage* frame, QString*, int timeoutMs) override
    {
        QThread::msleep(qMin(40, timeoutMs));
        *frame = m_card;
        return Read::Frame;
    }

private:
    QImage m_card;
};

class DemoCameraCapture : public velmo::platform::CameraCapture
{
public:
    std::unique_ptr<velmo::platform::CameraStream> open(const QString& deviceId, QString*) override
    {
        return std::make_unique<DemoStream>(testCard(deviceId.toUpper()));
    }
};

// The record area: a desktop-like picture with a frame around it.
class Backdrop : public QWidget
{
public:
    Backdrop() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(70, 110, 160));
        sky.setColorAt(1, QColor(200, 170, 120));
        p.fillRect(rect(), sky);
        p.setPen(QPen(QColor(255, 80, 40), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    VelmoIcon::ensureFontLoaded();
    JuxStyleTheme::instance()->setThemeMode(hasFlag("--dark") ? JuxStyleTheme::Dark : JuxStyleTheme::Light);

    DemoCameraList cameras(hasFlag("--no-camera") ? 0 : 2);
    velmo::platform::VideoCaptureDeviceList::setBackendForTest(&cameras);
    DemoCameraCapture capture;
    velmo::platform::CameraCapture::setBackendForTest(&capture);

    const QRect area(80, 60, 1000, 560);
    Backdrop backdrop;
    backdrop.setGeometry(area);
    backdrop.show();

    CameraOverlayWidget circle;
    CameraOverlayWidget rectangle;
    circle.setCameraParams(0, 1, 220, QColor(255, 255, 255), 3, 0, false);
    rectangle.setCameraParams(1, 0, 160, QColor(255, 200, 0, 80), 4, 0, true);
    for (CameraOverlayWidget* overlay : {&circle, &rectangle}) {
        overlay->setBounds(area);
        overlay->show();
        QObject::connect(overlay, &CameraOverlayWidget::sigCameraUnavailable,
                         [](const QString& reason) { qInfo() << "camera unavailable:" << reason; });
    }
    circle.startCamera(0);
    rectangle.startCamera(1);
    // The second overlay goes to the top-left corner once placed, so both are seen.
    QObject::connect(&rectangle, &CameraOverlayWidget::sigSizeReady,
                     [&] { rectangle.move(area.topLeft() + QPoint(20, 20)); });

    const QString shot = argument("--shot");
    if (!shot.isEmpty()) {
        QTimer::singleShot(1500, &app, [shot] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
            QApplication::exit(0);
        });
    }
    if (hasFlag("--recovery")) {
        QTimer::singleShot(
            200, &app, [] { RecordingRecoveryManager::prompt({QStringLiteral("/nonexistent")}, nullptr); });
    }
    return app.exec();
}
