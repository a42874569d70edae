// Shows every drawn piece of the tutorial, and plays vector scene files, as PNG pictures:
//
//   velmo_tutorial_gallery <output folder>
//       every piece in its showcase states, light and dark, at pixel ratios 1 and 2, named
//       <piece>[-<n>]-<light|dark>-<ratio>.png, on the theme's backdrop with a margin;
//   velmo_tutorial_gallery --render <piece> [--ratio R] [--theme light|dark] [--state S] <out.png>
//       one piece at its own size on a transparent picture; S is a comma-separated list of
//       flags and key=value pairs (see GalleryPieces.cpp), e.g. "playback,progress=0.5";
//   velmo_tutorial_gallery --scene <file> --time <ms> [--ratio R] [--theme T] <out.png>
//       every layer of a vector scene file at that time of its keyframes;
//   velmo_tutorial_gallery --lesson <class> --time <ms> [--ratio R] [--theme T] <out.png>
//       a scene lesson sought to that time, on the theme's backdrop colour;
//   velmo_tutorial_gallery --lesson <class> --info
//       the lesson's loop length, then each step's start and name;
//   velmo_tutorial_gallery --list
//       the piece names;
//   velmo_tutorial_gallery --screen [--dark] [--render <piece> [--state S] | --lesson <class>] <out.png>
//       the screenshot lesson (or the named one) playing in a window, or the piece on the theme's backdrop in a
//       window, as the screen shows it after 1.3 s.
//
// All but --screen run on any platform plugin (QT_QPA_PLATFORM=offscreen needs no display).
#include "GalleryLessons.h"
#include "GalleryPieces.h"
#include "GalleryScene.h"

#include "style/PixelRatio.h"
#include "tutorial/engine/AnimationWidget.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

void setLook(bool dark, double ratio)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark : JuxWidget2::ThemeControl::Light);
    control->setUiScaleFactor(ratio / getPixelRatio(QGuiApplication::primaryScreen()));
}

QImage exactPicture(QWidget& widget)
{
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The piece on the theme's backdrop with a margin, so translucent parts show.
QImage framedPicture(QWidget& widget, const QColor& background)
{
    widget.ensurePolished();
    const int margin = 8;
    QImage image(widget.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    widget.render(&painter, QPoint(margin, margin), QRegion(), QWidget::DrawChildren);
    return image;
}

int save(const QImage& image, const QString& file)
{
    if (image.isNull() || !image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

int renderPiece(const QString& name, const QString& state, const QString& file)
{
    std::unique_ptr<QWidget> piece = GalleryPieces::make(name, GalleryState(state));
    if (!piece) {
        std::fprintf(stderr, "cannot build the piece %s (see --list)\n", qPrintable(name));
        return 2;
    }
    return save(exactPicture(*piece), file);
}

int writeFolder(const QString& folder)
{
    const QDir out(folder);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create the output folder\n");
        return 1;
    }
    auto* control = JuxWidget2::ThemeControl::instance();
    int written = 0;
    for (const bool dark : {false, true}) {
        for (const int ratio : {1, 2}) {
            setLook(dark, ratio);
            const QColor background = control->colorTheme(control->currentThemeMode()).backgroundSecondary;
            for (const QString& name : GalleryPieces::names()) {
                const QStringList states = GalleryPieces::showcaseStates(name);
                for (int i = 0; i < states.size(); ++i) {
                    std::unique_ptr<QWidget> piece = GalleryPieces::make(name, GalleryState(states.at(i)));
                    const QString stem = states.size() > 1 ? QStringLiteral("%1-%2").arg(name).arg(i + 1) : name;
                    const QString file = out.filePath(QStringLiteral("%1-%2-%3.png")
                                                          .arg(stem, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                                          .arg(ratio));
                    if (!piece || save(framedPicture(*piece, background), file) != 0) {
                        return 1;
                    }
                    ++written;
                }
            }
        }
    }
    std::printf("%d pictures written\n", written);
    return 0;
}

// Shows the lesson playing, or one piece on the theme's backdrop, in a window and saves the
// screen's picture of it.
int showOnScreen(const QString& file, bool dark, const QString& piece, const QString& state,
                 const QString& lessonName)
{
    setLook(dark, getPixelRatio(QGuiApplication::primaryScreen()));
    QWidget window;
    std::unique_ptr<QWidget> content;
    if (piece.isEmpty()) {
        AnimationWidget* lesson = lessonName.isEmpty() ? new CaptureRecognitionAnimation
                                                       : GalleryLessons::make(lessonName).release();
        if (lesson == nullptr) {
            std::fprintf(stderr, "no lesson %s\n", qPrintable(lessonName));
            return 2;
        }
        lesson->setParent(&window);
        lesson->resize(lesson->sizeHint());
        lesson->seek(1000);
        lesson->play();
        window.resize(lesson->size());
    } else {
        content = GalleryPieces::make(piece, GalleryState(state));
        if (!content) {
            std::fprintf(stderr, "cannot build the piece %s (see --list)\n", qPrintable(piece));
            return 2;
        }
        auto* control = JuxWidget2::ThemeControl::instance();
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, control->colorTheme(control->currentThemeMode()).backgroundSecondary);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        content->setParent(&window);
        content->move(24, 24);
        window.resize(content->size() + QSize(48, 48));
    }
    window.setWindowTitle(QStringLiteral("Tutorial gallery"));
    window.show();
    int status = 1;
    QTimer::singleShot(1300, &window, [&] {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        status = shot.save(file) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The tutorial's drawn pieces and vector scenes as pictures"));
    parser.addHelpOption();
    const QCommandLineOption render(QStringLiteral("render"), QStringLiteral("Draw one piece."), QStringLiteral("piece"));
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("Play a vector scene file."),
                                   QStringLiteral("file"));
    const QCommandLineOption time(QStringLiteral("time"), QStringLiteral("Time in the scene, ms."), QStringLiteral("ms"),
                                  QStringLiteral("0"));
    const QCommandLineOption ratio(QStringLiteral("ratio"), QStringLiteral("Pixel ratio."), QStringLiteral("R"),
                                   QStringLiteral("1"));
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("light or dark."), QStringLiteral("theme"),
                                   QStringLiteral("light"));
    const QCommandLineOption state(QStringLiteral("state"), QStringLiteral("The piece's state."), QStringLiteral("S"));
    const QCommandLineOption lesson(QStringLiteral("lesson"), QStringLiteral("Draw or describe a scene lesson."),
                                    QStringLiteral("class"));
    const QCommandLineOption info(QStringLiteral("info"), QStringLiteral("Print the lesson's timeline (with --lesson)."));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print the piece names."));
    const QCommandLineOption screen(QStringLiteral("screen"), QStringLiteral("Show the lesson on screen."));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Dark theme (with --screen)."));
    parser.addOptions({render, scene, lesson, info, time, ratio, theme, state, list, screen, dark});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file or the output folder."));
    parser.process(app);

    if (parser.isSet(list)) {
        std::printf("%s\n", qPrintable(GalleryPieces::names().join(QLatin1Char('\n'))));
        return 0;
    }
    std::unique_ptr<AnimationWidget> shownLesson;
    if (parser.isSet(lesson)) {
        shownLesson = GalleryLessons::make(parser.value(lesson));
        if (!shownLesson) {
            std::fprintf(stderr, "unknown lesson; one of: %s\n", qPrintable(GalleryLessons::names().join(QLatin1Char(' '))));
            return 2;
        }
        if (parser.isSet(info)) {
            std::printf("%s\n", qPrintable(GalleryLessons::info(*shownLesson)));
            return 0;
        }
    }
    const QStringList outputs = parser.positionalArguments();
    if (outputs.size() != 1) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(screen)) {
        return showOnScreen(outputs.first(), parser.isSet(dark), parser.value(render), parser.value(state),
                            parser.value(lesson));
    }
    bool ratioOk = false;
    const double pixelRatio = parser.value(ratio).toDouble(&ratioOk);
    const QString themeName = parser.value(theme);
    if (!ratioOk || pixelRatio <= 0 || pixelRatio > 8 ||
        (themeName != QLatin1String("light") && themeName != QLatin1String("dark"))) {
        std::fprintf(stderr, "--ratio takes a number from 0 to 8 and --theme light or dark\n");
        return 2;
    }
    if (parser.isSet(render) || parser.isSet(scene) || shownLesson) {
        setLook(themeName == QLatin1String("dark"), pixelRatio);
    }
    if (shownLesson) {
        bool timeOk = false;
        const int ms = parser.value(time).toInt(&timeOk);
        if (!timeOk) {
            std::fprintf(stderr, "--time takes whole milliseconds\n");
            return 2;
        }
        auto* control = JuxWidget2::ThemeControl::instance();
        const QColor background = control->colorTheme(control->currentThemeMode()).backgroundSecondary;
        return save(GalleryLessons::picture(*shownLesson, ms, background), outputs.first());
    }
    if (parser.isSet(render)) {
        return renderPiece(parser.value(render), parser.value(state), outputs.first());
    }
    if (parser.isSet(scene)) {
        bool timeOk = false;
        const double ms = parser.value(time).toDouble(&timeOk);
        if (!timeOk) {
            std::fprintf(stderr, "--time takes milliseconds\n");
            return 2;
        }
        return save(GalleryScene::render(parser.value(scene), ms), outputs.first());
    }
    return writeFolder(outputs.first());
}
