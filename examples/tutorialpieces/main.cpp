// Writes every drawn piece of the tutorial, and frames of the screenshot lesson, to PNG files in
// the light and dark themes at pixel ratios 1 and 2:
//
//   velmo_tutorial_pieces_gallery <output folder>
//   velmo_tutorial_pieces_gallery --screen [--dark] <file.png>
//
// The first form runs on any platform plugin (QT_QPA_PLATFORM=offscreen needs no display); files
// are named <piece>-<light|dark>-<ratio>.png. The second shows the lesson playing in a window and
// saves what the screen shows of it after 1.3 s (render_pictures.sh runs it under openbox).
#include "style/PixelRatio.h"
#include "tutorial/TutorialViewport.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/DesktopSkeleton.h"
#include "tutorial/pieces/FloatingBallSurface.h"
#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/ShortcutPrompt.h"
#include "tutorial/pieces/ThankYouArtwork.h"
#include "tutorial/pieces/WindowSkeleton.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Piece
{
    std::string name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// The piece on the theme's secondary background with a margin, so translucent parts show.
QImage picture(QWidget& widget, const QColor& background)
{
    widget.ensurePolished();
    const int margin = 8;
    QImage image(widget.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    widget.render(&painter, QPoint(margin, margin), QRegion(), QWidget::DrawChildren);
    return image;
}

template <typename T> std::unique_ptr<QWidget> sized(std::unique_ptr<T> widget)
{
    widget->resize(widget->sizeHint());
    return widget;
}

std::vector<Piece> pieces()
{
    std::vector<Piece> list;
    list.push_back({"overlay", [] {
                        auto o = std::make_unique<CaptureSelectionOverlay>();
                        o->resize(300, 200);
                        o->setFrame(QRectF(60, 70, 146, 90), 1, 1);
                        return std::unique_ptr<QWidget>(std::move(o));
                    }});
    list.push_back({"ripple", [] {
                        auto r = std::make_unique<ClickRipple>();
                        r->setElapsed(200);
                        return sized(std::move(r));
                    }});
    list.push_back({"cursor-capture", [] {
                        auto c = std::make_unique<DemoCursor>();
                        c->setOpacity(1);
                        return sized(std::move(c));
                    }});
    list.push_back({"cursor-pointer", [] {
                        auto c = std::make_unique<DemoCursor>();
                        c->setType(DemoCursor::Pointer);
                        c->setOpacity(1);
                        return sized(std::move(c));
                    }});
    list.push_back({"desktop", [] { return sized(std::make_unique<DesktopSkeleton>()); }});
    list.push_back(
        {"ball", [] { return sized(std::make_unique<FloatingBallSurface>(FloatingBallSurface::Ball)); }});
    list.push_back({"toolbar", [] {
                        auto t = std::make_unique<FloatingBallSurface>(FloatingBallSurface::ToolBar);
                        t->setToolHighlight(40, 1);
                        return sized(std::move(t));
                    }});
    list.push_back({"closebadge", [] {
                        return sized(std::make_unique<FloatingBallSurface>(FloatingBallSurface::CloseBadge));
                    }});
    list.push_back({"window", [] { return sized(std::make_unique<WindowSkeleton>()); }});
    list.push_back({"thankyou", [] { return sized(std::make_unique<JuxTutorial::ThankYouArtwork>()); }});
    list.push_back({"keycap", [] {
                        auto k = std::make_unique<ShortcutKeycap>();
                        k->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
                        k->setHighlight(0.5);
                        return std::unique_ptr<QWidget>(std::move(k));
                    }});
    list.push_back({"prompt", [] {
                        auto p = std::make_unique<ShortcutPrompt>();
                        p->setText(QStringLiteral("Press"), QStringLiteral("to capture"));
                        p->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1));
                        return sized(std::move(p));
                    }});
    list.push_back({"viewport", [] {
                        auto* page = new QLabel(QStringLiteral("A page larger than its viewport"));
                        page->setMinimumSize(420, 320);
                        auto v = std::make_unique<JuxTutorial::TutorialViewport>(page);
                        v->resize(360, 260);
                        v->show(); // lays the scroll bars out
                        QCoreApplication::processEvents();
                        return std::unique_ptr<QWidget>(std::move(v));
                    }});
    for (const int t : {0, 1000, 1225, 2000, 2300, 2800, 3000, 4000, 4800}) {
        list.push_back({"lesson-" + std::to_string(t), [t] {
                            auto lesson = std::make_unique<CaptureRecognitionAnimation>();
                            lesson->resize(lesson->sizeHint());
                            lesson->seek(t);
                            return std::unique_ptr<QWidget>(std::move(lesson));
                        }});
    }
    return list;
}

} // namespace

// Plays the lesson in a window and saves the screen's picture of it.
int showOnScreen(const QString& file, bool dark)
{
    JuxWidget2::ThemeControl::instance()->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark
                                                            : JuxWidget2::ThemeControl::Light);
    CaptureRecognitionAnimation lesson;
    lesson.setWindowTitle(QStringLiteral("Capture lesson"));
    lesson.resize(lesson.sizeHint());
    lesson.show();
    lesson.seek(1000);
    lesson.play();
    int status = 1;
    QTimer::singleShot(1300, &lesson, [&] {
        const QImage shot = lesson.screen()->grabWindow(lesson.winId()).toImage();
        status = shot.save(file) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return status;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args.at(1) == QStringLiteral("--screen")) {
        const bool dark = args.contains(QStringLiteral("--dark"));
        return showOnScreen(args.last(), dark);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create the output folder\n");
        return 1;
    }
    auto* control = JuxWidget2::ThemeControl::instance();
    const double screenRatio = getPixelRatio(QGuiApplication::primaryScreen());
    int written = 0;
    for (const bool dark : {false, true}) {
        control->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark : JuxWidget2::ThemeControl::Light);
        const QColor background = control->colorTheme(control->currentThemeMode()).backgroundSecondary;
        for (const int ratio : {1, 2}) {
            control->setUiScaleFactor(ratio / screenRatio);
            for (const Piece& piece : pieces()) {
                std::unique_ptr<QWidget> widget = piece.make();
                const QString file =
                    out.filePath(QStringLiteral("%1-%2-%3.png")
                                     .arg(QString::fromStdString(piece.name),
                                          dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                     .arg(ratio));
                if (!picture(*widget, background).save(file)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                    return 1;
                }
                ++written;
            }
        }
    }
    std::printf("%d pictures written\n", written);
    return 0;
}
