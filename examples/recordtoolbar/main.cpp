// The recording tool bar's controls in a small window, with one of their panels or messages open:
//
//   velmo_record_toolbar_demo [--dark] [--cameras <n>] [--no-microphone] [--recording]
//                             [--open mode|delay|fps|camera|keys|audio|nodevice|locked]
//                             [--shot <file.png>]
//
// "--cameras" stands in a camera list of n named cameras for the system's; "--no-microphone"
// a sound server without one.
#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/CameraCtrlWidget.h"
#include "movie/widgets/FloatPlaneRecordAudioCtrl.h"
#include "movie/widgets/JuxRecordButton.h"
#include "movie/widgets/JuxRecordFpsLabel.h"
#include "movie/widgets/JuxRecordPauseButton.h"
#include "movie/widgets/JuxRecordTimeLable.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"
#include "movie/widgets/RecordAudioCtrlWidget.h"
#include "movie/widgets/RecordModePanel.h"
#include "platform/kits/VelmoIcon.h"
#include "platform/media/AudioDeviceProbe.h"
#include "platform/media/VideoCaptureDevices.h"
#include "style/JuxStyleTheme.h"
#include "widget/FloatPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

class DemoCameras : public velmo::platform::VideoCaptureDeviceList
{
public:
    explicit DemoCameras(int count) : m_count(count) {}
    QList<velmo::platform::VideoCaptureDevice> enumerate() override
    {
        QList<velmo::platform::VideoCaptureDevice> devices;
        const char* names[] = {"Integrated Webcam", "USB Document Camera", "HD Pro Webcam C920"};
        for (int i = 0; i < m_count; ++i) {
            devices.append({QByteArray(names[i % 3]), QStringLiteral("/dev/video%1").arg(2 * i), QString()});
        }
        return devices;
    }

private:
    int m_count;
};

class DemoSoundServer : public velmo::platform::AudioDeviceProbe
{
public:
    explicit DemoSoundServer(bool microphone) : m_microphone(microphone) {}
    velmo::platform::AudioDevicePresence probe(int) override { return {true, m_microphone}; }

private:
    bool m_microphone;
};

QString argument(const char* name)
{
    const QStringList args = QCoreApplication::arguments();
    const int index = args.indexOf(QLatin1String(name));
    return index > 0 && index + 1 < args.size() ? args.at(index + 1) : QString();
}

bool hasFlag(const char* name)
{
    return QCoreApplication::arguments().contains(QLatin1String(name));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    VelmoIcon::ensureFontLoaded();
    JuxStyleTheme::instance()->setThemeMode(hasFlag("--dark") ? JuxStyleTheme::Dark : JuxStyleTheme::Light);

    std::unique_ptr<DemoCameras> cameras;
    if (!argument("--cameras").isEmpty()) {
        cameras = std::make_unique<DemoCameras>(argument("--cameras").toInt());
        velmo::platform::VideoCaptureDeviceList::setBackendForTest(cameras.get());
    }
    DemoSoundServer sound(!hasFlag("--no-microphone"));
    velmo::platform::AudioDeviceProbe::setBackendForTest(&sound);
    gJuxMovieConfig.record.delay = 5;
    gJuxMovieConfig.record.camera.enabled = true;
    gJuxMovieConfig.record.camera.deviceIndex2 = 1;

    QWidget bar;
    bar.setWindowTitle(QStringLiteral("Recording tool bar"));
    const bool dark = hasFlag("--dark");
    bar.setStyleSheet(dark ? QStringLiteral("QWidget { background: #2b2d31; color: #e6e6e6; }")
                           : QStringLiteral("QWidget { background: #f4f5f7; color: #202124; }"));
    auto* row = new QHBoxLayout(&bar);
    auto* record = new JuxRecordButton(&bar);
    auto* pause = new JuxRecordPauseButton(&bar);
    auto* mode = new QPushButton(QStringLiteral("Mode"), &bar);
    auto* modePanel = new RecordModePanel(mode);
    modePanel->setAttachParentWidget(mode);
    auto* time = new JuxRecordTimeLable(&bar);
    auto* fps = new JuxRecordFpsLabel(&bar);
    auto* camera = new CameraCtrlWidget(&bar);
    auto* keys = new KeyboardMouseCtrlLabel(&bar);
    auto* audio = new RecordAudioCtrlWidget(&bar);
    QFont iconFont(VelmoIcon::fontFamily());
    iconFont.setPixelSize(20);
    // As the recording window does: the glyph controls get the icon font, also over style sheets.
    for (QWidget* glyph : std::initializer_list<QWidget*>{record, pause, camera, keys, audio}) {
        glyph->setFont(iconFont);
        glyph->setStyleSheet(
            QStringLiteral("font-family: \"%1\"; font-size: 20px;").arg(VelmoIcon::fontFamily()));
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{record, pause, mode, time, fps, camera, keys, audio}) {
        row->addWidget(widget);
    }
    if (hasFlag("--recording")) {
        record->setRecording(true);
        time->setIsRecording(true);
        time->setRecordTime(65000);
        audio->setAudioOptionsEnabled(false);
        keys->setRecordingActive(true);
    }
    bar.move(300, 200);
    bar.show();

    const QString open = argument("--open");
    QTimer::singleShot(300, &app, [&] {
        const QMap<QString, FloatPanel*> panels{{"mode", modePanel},        {"delay", time->getPanel()},
                                                {"fps", fps->getPanel()},   {"camera", camera->getPanel()},
                                                {"keys", keys->getPanel()}, {"audio", audio->getPanel()}};
        if (FloatPanel* panel = panels.value(open)) {
            panel->onParentHoverEvent(true);
        } else if (open == QLatin1String("nodevice") || open == QLatin1String("locked")) {
            QCheckBox* box = open == QLatin1String("nodevice") ? audio->audioPanel()->microphoneBox()
                                                               : audio->audioPanel()->systemAudioBox();
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        }
    });
    const QString shot = argument("--shot");
    if (!shot.isEmpty()) {
        QTimer::singleShot(1500, &app, [shot] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
            QApplication::exit(0);
        });
    }
    return app.exec();
}
