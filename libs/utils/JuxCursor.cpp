#include "utils/JuxCursor.h"

#include "utils/GeometryUtils.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include <iterator>
#include <memory>
#include <vector>

namespace {

struct CursorImage
{
    const char* resource;
    double hotX;
    double hotY;
};

// The images are drawn at four times the cursor's size at scale 1.
const CursorImage* imageOf(JuxCursor::CursorType type)
{
    static const CursorImage images[] = {
        {":/Cursor/RotateAngle0", 0.5, 0.5},        {":/Cursor/RotateAngle45", 0.5, 0.5},
        {":/Cursor/RotateAngle90", 0.5, 0.5},       {":/Cursor/RotateAngle135", 0.5, 0.5},
        {":/Cursor/RotateAngle180", 0.5, 0.5},      {":/Cursor/RotateAngle225", 0.5, 0.5},
        {":/Cursor/RotateAngle270", 0.5, 0.5},      {":/Cursor/RotateAngle315", 0.5, 0.5},
        {":/Cursor/RectRound", 1.0 / 12, 1.0 / 12}, {":/Cursor/DragCopy", 9.0 / 128, 27.0 / 115},
    };
    if (type < JuxCursor::RotateAngle0 || type > JuxCursor::DragCopy) {
        return nullptr;
    }
    return &images[type - JuxCursor::RotateAngle0];
}

// A plus sign with arms 2 pixels wide, outlined black and filled white.
QCursor crossCursor(double scale)
{
    const int a = qRound(scale * 11) | 1;
    QPixmap pixmap(2 * a + 1, 2 * a + 1);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    QPainterPath path;
    const QPointF points[] = {{0, a - 1.0},       {a - 1.0, a - 1.0}, {a - 1.0, 0},       {a + 1.0, 0},
                              {a + 1.0, a - 1.0}, {2.0 * a, a - 1.0}, {2.0 * a, a + 1.0}, {a + 1.0, a + 1.0},
                              {a + 1.0, 2.0 * a}, {a - 1.0, 2.0 * a}, {a - 1.0, a + 1.0}, {0, a + 1.0}};
    path.moveTo(points[0]);
    for (int i = 1; i < int(std::size(points)); ++i) {
        path.lineTo(points[i]);
    }
    path.closeSubpath();
    painter.drawPath(path);
    painter.end();
    return QCursor(pixmap, a, a);
}

QCursor imageCursor(const CursorImage& image, double scale)
{
    QPixmap pixmap(QString::fromLatin1(image.resource));
    const QSize scaled(qRound(qRound(pixmap.width() * scale) / 4.0),
                       qRound(qRound(pixmap.height() * scale) / 4.0));
    pixmap = pixmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QCursor(pixmap, int(pixmap.width() * image.hotX), int(pixmap.height() * image.hotY));
}

struct Entry
{
    JuxCursor::CursorType type;
    QCursor cursor;
    double scale;
};

// Each entry lives on its own, so a handed-out reference survives other entries coming and going.
std::vector<std::unique_ptr<Entry>>& cache()
{
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

} // namespace

QCursor& JuxCursor::getJuxCursor(CursorType type, double scale)
{
    if (scale <= 0) {
        QScreen* screen = JuxScreenAt(QCursor::pos());
        scale = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
    }
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->type != type) {
            continue;
        }
        if ((*it)->scale == scale) {
            return (*it)->cursor;
        }
        entries.erase(it);
        break;
    }
    QCursor cursor;
    if (type == Cross) {
        cursor = crossCursor(scale);
    } else if (const CursorImage* image = imageOf(type)) {
        cursor = imageCursor(*image, scale);
    }
    entries.push_back(std::make_unique<Entry>(Entry{type, cursor, scale}));
    return entries.back()->cursor;
}
