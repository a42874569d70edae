#include "platform/kits/VelmoIcon.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QThread>

namespace {

const char* const kFontResource = ":/VelmoIcon/VelmoIconfont.ttf";

struct FontState
{
    bool tried = false;
    bool loaded = false;
    QByteArray data;
    // Glyph indexes by code point, 0 for a code point the font lacks.
    QHash<ushort, quint32> glyphIndexes;
    QRawFont unitFont;
};

// Made with the first icon and released while Qt still runs: a raw font outliving the
// application's font engines would be torn down with them gone (at exit, by the runtime).
FontState* gState = nullptr;

void releaseState()
{
    delete gState;
    gState = nullptr;
}

FontState& state()
{
    if (!gState) {
        gState = new FontState;
        if (QCoreApplication::instance()) {
            qAddPostRoutine(releaseState);
        }
    }
    return *gState;
}

bool onGuiThread()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A raw font at a fixed pixel size; outlines are scaled from it, which keeps them free of hinting.
constexpr double kUnitPixelSize = 512.0;

} // namespace

namespace VelmoIcon {

QString fontFamily()
{
    return QStringLiteral("VelmoIconfont");
}

bool ensureFontLoaded()
{
    FontState& s = state();
    if (s.tried) {
        return s.loaded;
    }
    if (!onGuiThread()) {
        qWarning() << "[VelmoIcon::ensureFontLoaded] the icon font needs a QGuiApplication and its thread";
        return false;
    }
    s.tried = true;
    QFile file(QString::fromLatin1(kFontResource));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[VelmoIcon::ensureFontLoaded] icon font resource missing:" << kFontResource;
        return false;
    }
    s.data = file.readAll();
    const int id = QFontDatabase::addApplicationFontFromData(s.data);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(fontFamily())) {
        qWarning() << "[VelmoIcon::ensureFontLoaded] Qt refused the icon font";
        return false;
    }
    s.unitFont = QRawFont(s.data, kUnitPixelSize, QFont::PreferNoHinting);
    s.loaded = s.unitFont.isValid();
    if (!s.loaded) {
        qWarning() << "[VelmoIcon::ensureFontLoaded] the icon font has no usable outlines";
    }
    return s.loaded;
}

static quint32 glyphIndex(const QChar& glyph)
{
    if (!ensureFontLoaded() || glyph.isNull()) {
        return 0;
    }
    FontState& s = state();
    auto it = s.glyphIndexes.constFind(glyph.unicode());
    if (it != s.glyphIndexes.constEnd()) {
        return *it;
    }
    quint32 index = 0;
    if (s.unitFont.supportsCharacter(glyph)) {
        const QVector<quint32> indexes = s.unitFont.glyphIndexesForString(QString(glyph));
        index = indexes.isEmpty() ? 0 : indexes.first();
    }
    s.glyphIndexes.insert(glyph.unicode(), index);
    return index;
}

bool hasGlyph(const QChar& glyph)
{
    return glyphIndex(glyph) != 0;
}

QPixmap Pixmap(const QChar& glyph, const QColor& colour, int size, QMargins margins)
{
    if (size <= 0) {
        return QPixmap();
    }
    const int inner = qMin(size - margins.left() - margins.right(), size - margins.top() - margins.bottom());
    const QPainterPath path = getVelmoIconFontPath(glyph, qMax(inner, 0));
    if (path.isEmpty()) {
        return QPixmap();
    }
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margins.left(), margins.top());
    painter.fillPath(path, colour);
    return pixmap;
}

QIcon Icon(const QChar& glyph, const QColor& colour, int size, QMargins margins)
{
    const QPixmap pixmap = Pixmap(glyph, colour, size, margins);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace VelmoIcon

QPainterPath getVelmoIconFontPath(const QChar& glyph, double size)
{
    const quint32 index = VelmoIcon::glyphIndex(glyph);
    if (index == 0 || !(size > 0)) {
        return QPainterPath();
    }
    const QRawFont& font = state().unitFont;
    // Outlines come with the baseline at y = 0; the font's em square lies wholly above it.
    QPainterPath path = font.pathForGlyph(index);
    const double scale = size / kUnitPixelSize;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(0, font.ascent());
    return transform.map(path);
}
