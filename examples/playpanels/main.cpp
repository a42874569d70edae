// The playback tool bar's overlay and output controls in a small window, with one panel open:
//
//   velmo_play_panels_demo [--dark] [--recording <folder>] [--no-clicks]
//                          [--open audio|cursor|keys|progress|format|quality] [--shot <file.png>]
//
// "--recording" names a recording folder whose sound the audio control offers.
#include "movie/config/JuxMovieConfig.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/widgets/AudioCtrlWidget.h"
#include "movie/widgets/CursorCtrlWidget.h"
#include "movie/widgets/EncodeFormatLabel.h"
#include "movie/widgets/KeyboardCtrlWidget.h"
#include "movie/widgets/ProgressCtrlWidget.h"
#include "movie/widgets/SaveQualityPanel.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "widget/FloatPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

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
    const bool dark = hasFlag("--dark");
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    gJuxMovieConfig.playback.progress.enable = true;
    gJuxMovieConfig.playback.audio.system.gain = 250;
    gJuxMovieConfig.playback.audio.microphone.muted = true;

    QWidget bar;
    bar.setWindowTitle(QStringLiteral("Playback tool bar"));
    bar.setStyleSheet(dark ? QStringLiteral("QWidget { background: #2b2d31; color: #e6e6e6; }")
                           : QStringLiteral("QWidget { background: #f4f5f7; color: #202124; }"));
    auto* row = new QHBoxLayout(&bar);
    auto* audio = new AudioCtrlWidget(&bar);
    auto* cursor = new CursorCtrlWidget(!hasFlag("--no-clicks"), true, &bar);
    auto* keys = new KeyboardCtrlWidget(&bar);
    auto* progress = new ProgressCtrlWidget(&bar);
    auto* format = new EncodeFormatLabel(&bar);
    auto* exportButton = new QPushButton(QStringLiteral("Export"), &bar);
    auto* quality = new SaveQualityPanel(exportButton);
    // As the playback window does: the glyph labels get the icon font, also over style sheets.
    QFont iconFont(VelmoIcon::fontFamily());
    iconFont.setPixelSize(20);
    for (QWidget* glyph : std::initializer_list<QWidget*>{audio, cursor, keys, progress, format}) {
        glyph->setFont(iconFont);
        glyph->setStyleSheet(
            QStringLiteral("font-family: \"%1\"; font-size: 20px;").arg(VelmoIcon::fontFamily()));
        row->addWidget(glyph);
    }
    row->addWidget(exportButton);

    std::unique_ptr<JuxPlaybackTrackManager> manager;
    if (!argument("--recording").isEmpty()) {
        manager = std::make_unique<JuxPlaybackTrackManager>(argument("--recording"), false);
    }
    audio->setPlaybackManager(manager.get());
    bar.move(300, 200);
    bar.show();

    const QString open = argument("--open");
    QTimer::singleShot(300, &app, [&] {
        const QMap<QString, FloatPanel*> panels{
            {"audio", audio->getPanel()},       {"cursor", cursor->getPanel()}, {"keys", keys->getPanel()},
            {"progress", progress->getPanel()}, {"format", format->getPanel()}, {"quality", quality}};
        if (FloatPanel* panel = panels.value(open)) {
            panel->onParentHoverEvent(true);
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
