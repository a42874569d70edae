#include "ScreenCorpus.h"

#include "XvfbSession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// From lomiri-wallpapers-20.04: a photograph (a bird on a branch) and a drawn wallpaper.
const char* const kPhoto = "/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg";
const char* const kWallpaper = "/usr/share/backgrounds/Fossa_by_Jasper_Roks.jpg";

QString corpusWindowsProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/corpus_windows");
}

QString velmoDemoProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/velmo_widgets_demo");
}

QStringList terminalArguments(const QStringList& placement)
{
    return placement + QStringList{QStringLiteral("-fa"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("-fs"),
                                   QStringLiteral("10"), QStringLiteral("-e"), QStringLiteral("sh"),
                                   QStringLiteral("-c"),
                                   QStringLiteral("ls -l --color=always /usr/bin | head -n 60; "
                                                  "cat /usr/share/common-licenses/GPL-3; exec sleep 600")};
}

void startToolWindows(XvfbSession& session, int x, int y)
{
    session.startProgram(QStringLiteral("xcalc"), {QStringLiteral("-geometry"), QStringLiteral("+%1+%2").arg(x).arg(y)});
    session.startProgram(QStringLiteral("xfontsel"),
                         {QStringLiteral("-geometry"), QStringLiteral("+%1+%2").arg(x - 700).arg(y + 120)});
}

QImage photoImage()
{
    const QImage photo(QString::fromLatin1(kPhoto));
    if (photo.isNull()) {
        qWarning("[ScreenCorpus::photoImage] The photograph is missing: install lomiri-wallpapers-20.04");
        return {};
    }
    const QImage scaled = photo.scaled(3840, 2160, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - 3840) / 2, (scaled.height() - 2160) / 2, 3840, 2160)
        .convertToFormat(QImage::Format_RGB32);
}

QHash<QString, QImage> makeCorpus()
{
    QHash<QString, QImage> corpus;
    corpus.insert(QStringLiteral("photo-3840x2160"), photoImage());
    {
        XvfbSession session(1920, 1080);
        session.startProgram(QStringLiteral("xterm"), terminalArguments({QStringLiteral("-maximized")}));
        corpus.insert(QStringLiteral("terminal-1920x1080"), session.grabScreen(1500));
        session.stopPrograms();
        session.startProgram(corpusWindowsProgram(), {QStringLiteral("--widgets"), QStringLiteral("40"),
                                                      QStringLiteral("30"), QStringLiteral("--files")});
        session.startProgram(corpusWindowsProgram(),
                             {QStringLiteral("--widgets"), QStringLiteral("380"), QStringLiteral("200")});
        startToolWindows(session, 1500, 600);
        corpus.insert(QStringLiteral("widgets-1920x1080"), session.grabScreen(1500));
        session.stopPrograms();
        // Velmo's own windows: its views and controls page, and its selection with the actions bar.
        if (QFileInfo::exists(velmoDemoProgram())) {
            session.startProgram(velmoDemoProgram(), {QStringLiteral("--views")});
            corpus.insert(QStringLiteral("velmo-views-1920x1080"), session.grabScreen(1500));
            session.stopPrograms();
            session.startProgram(velmoDemoProgram(), {QStringLiteral("--dialogs")});
            corpus.insert(QStringLiteral("velmo-selection-1920x1080"), session.grabScreen(1500));
        }
    }
    {
        XvfbSession session(3840, 2160);
        // On a loaded machine xterm sometimes never shows on a fresh server; a second one does.
        QImage terminal;
        for (int attempt = 0; attempt < 2 && terminal.isNull(); ++attempt) {
            session.startProgram(QStringLiteral("xterm"), terminalArguments({QStringLiteral("-maximized")}));
            terminal = session.grabScreen(1500);
            session.stopPrograms();
        }
        corpus.insert(QStringLiteral("terminal-3840x2160"), terminal);
        if (QFileInfo::exists(QString::fromLatin1(kWallpaper))) {
            session.startProgram(corpusWindowsProgram(), {QStringLiteral("--wallpaper"), QString::fromLatin1(kWallpaper)});
            // The wallpaper is shown before the windows, which the window manager then stacks above it.
            session.grabScreen(500);
        }
        session.startProgram(QStringLiteral("xterm"),
                             terminalArguments({QStringLiteral("-geometry"), QStringLiteral("150x60+120+100")}));
        session.startProgram(corpusWindowsProgram(), {QStringLiteral("--widgets"), QStringLiteral("1900"),
                                                      QStringLiteral("150"), QStringLiteral("--files")});
        session.startProgram(corpusWindowsProgram(),
                             {QStringLiteral("--widgets"), QStringLiteral("1300"), QStringLiteral("1150")});
        startToolWindows(session, 3200, 1500);
        corpus.insert(QStringLiteral("desktop-3840x2160"), session.grabScreen(2500));
    }
    for (auto it = corpus.cbegin(); it != corpus.cend(); ++it) {
        if (it.value().isNull()) {
            qWarning() << "[ScreenCorpus::makeCorpus] Could not make" << it.key()
                       << "(needs Xvfb, openbox, xterm, x11-apps, x11-utils, lomiri-wallpapers-20.04)";
        }
    }
    return corpus;
}

// The corpus is kept as Qt-written PNG files beside the build's programs, so later runs compare on
// the very same pixels and need no X server; deleting the folder makes it anew.
QString cacheFolder()
{
    const QString fromEnv = qEnvironmentVariable("VELMO_CORPUS_DIR");
    return fromEnv.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../screen-corpus") : fromEnv;
}

QHash<QString, QImage> cachedCorpus()
{
    const QDir folder(cacheFolder());
    QHash<QString, QImage> corpus;
    for (const QString& name : ScreenCorpus::names()) {
        const QImage image(folder.filePath(name + QStringLiteral(".png")));
        if (image.isNull()) {
            corpus.clear();
            break;
        }
        corpus.insert(name, image.convertToFormat(QImage::Format_RGB32));
    }
    if (!corpus.isEmpty()) {
        return corpus;
    }
    corpus = makeCorpus();
    if (!QDir().mkpath(folder.path())) {
        qWarning("[ScreenCorpus::cachedCorpus] Could not create the corpus folder");
        return corpus;
    }
    for (auto it = corpus.cbegin(); it != corpus.cend(); ++it) {
        if (!it.value().isNull() && !it.value().save(folder.filePath(it.key() + QStringLiteral(".png")))) {
            qWarning() << "[ScreenCorpus::cachedCorpus] Could not keep" << it.key();
        }
    }
    return corpus;
}

} // namespace

QStringList ScreenCorpus::names()
{
    return {QStringLiteral("terminal-1920x1080"), QStringLiteral("widgets-1920x1080"),
            QStringLiteral("velmo-views-1920x1080"), QStringLiteral("velmo-selection-1920x1080"),
            QStringLiteral("terminal-3840x2160"), QStringLiteral("desktop-3840x2160"),
            QStringLiteral("photo-3840x2160")};
}

QImage ScreenCorpus::image(const QString& name)
{
    static const QHash<QString, QImage> corpus = cachedCorpus();
    return corpus.value(name);
}
