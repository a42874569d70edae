#include "PlayCtrlPage.h"

#include "DemoShot.h"

#include "movie/widgets/FloatPlanePlaySpeed.h"
#include "movie/widgets/JuxPlayCtrlWidget.h"
#include "movie/widgets/JuxPlayTimeLable.h"
#include "movie/widgets/PlayCtrlStyleSheet.h"
#include "movie/widgets/PlayPauseButton.h"
#include "movie/widgets/PlayProgressBar.h"
#include "movie/widgets/PlaySpeedLabel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A still of a recorded screen: a window with text lines over a desktop.
QLabel* recordingStill(QWidget* parent)
{
    QImage still(640, 300, QImage::Format_RGB32);
    QPainter painter(&still);
    QLinearGradient desktop(0, 0, 640, 300);
    desktop.setColorAt(0, QColor(52, 92, 140));
    desktop.setColorAt(1, QColor(24, 40, 70));
    painter.fillRect(still.rect(), desktop);
    painter.fillRect(QRect(60, 40, 420, 220), QColor(245, 245, 248));
    painter.fillRect(QRect(60, 40, 420, 26), QColor(210, 214, 222));
    for (int line = 0; line < 7; ++line) {
        painter.fillRect(QRect(80, 86 + line * 22, 200 + (line * 53) % 170, 8), QColor(120, 126, 140));
    }
    painter.end();
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(still));
    return label;
}

} // namespace

int runPlayCtrlPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(args.contains(QStringLiteral("--dark")) ? JuxStyleTheme::Dark : JuxStyleTheme::Light);

    QWidget page;
    page.setWindowTitle(QObject::tr("Velmo widgets: playback controls"));
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, theme->getColor(QStringLiteral("ColorBg2")));
    palette.setColor(QPalette::WindowText, theme->getColor(QStringLiteral("ColorFg0")));
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(recordingStill(&page));

    // As the playback window composes its bar and styles it with the controls' sheet.
    auto* composed = new QWidget(&page);
    PlayCtrlStyleSheet::applyTo(composed, getPixelRatio(&page));
    auto* row = new QHBoxLayout(composed);
    row->setContentsMargins(0, 0, 0, 0);
    auto* button = new PlayPauseButton(composed);
    button->setPlay(true);
    auto* progress = new PlayProgressBar(true, composed);
    progress->setDuration(125000);
    progress->setPlayRange(10000, 90000);
    progress->setPlayTime(42000);
    auto* time = new JuxPlayTimeLable(composed);
    time->setDuration(125000);
    time->setPlayTime(42000);
    auto* speed = new PlaySpeedLabel(composed);
    speed->setSpeed(1.5);
    row->addWidget(button);
    row->addWidget(progress, 1);
    row->addWidget(time);
    row->addWidget(speed);
    layout->addWidget(composed);

    // The ready-made bar styles itself.
    auto* ready = new JuxPlayCtrlWidget(&page);
    ready->setDuration(59500);
    ready->setPlayTime(21400);
    layout->addWidget(ready);
    page.move(40, 40);
    page.show();

    QTimer::singleShot(300, &page, [speed] { speed->speedPanel()->setPreventHide(true); });
    if (args.contains(QStringLiteral("--print-style"))) {
        QTimer::singleShot(500, &page, [ready] {
            std::printf("style ratio=%.3f barHeight=%d playedColor=%s\n", getPixelRatio(QCursor::pos()),
                        ready->progressBar()->barHeight(),
                        qPrintable(ready->progressBar()->playedColor().name()));
            std::fflush(stdout);
        });
    }
    scheduleScreenShot(app);
    return app.exec();
}
