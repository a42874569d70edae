#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The PNG benchmark's pictures, made when first asked for from real programs and real files on
// this machine: screenshots of X11 programs (a terminal full of text, settings and file windows of
// stock Qt widgets, Athena tools, Velmo's own widgets demo) on a private Xvfb at 1920x1080 and
// 3840x2160, a photograph from a Debian package, and a desktop of windows over a Debian
// wallpaper. The pictures are kept in the build folder ("screen-corpus" beside bin/, or
// VELMO_CORPUS_DIR) and read from there while all of them are present.
class ScreenCorpus
{
public:
    static QStringList names();
    // The picture of that name; a null image when its programs or files are missing here.
    static QImage image(const QString& name);
};
