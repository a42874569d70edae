#include "editor/BrushCursor.h"

#include "base/GlobalSettings.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

QColor BrushCursor::outlineColor(const QColor& color)
{
    if (color.lightnessF() > 0.75) {
        return QColor(30, 30, 30, 128);
    }
    return QColor(255, 255, 255, 128);
}

void BrushCursor::setPlainCursor(const QCursor& cursor)
{
    mCursor = cursor;
    mSize = -1;
}

void BrushCursor::update(double size, const QColor& color)
{
    if (size == mSize && color == mColor) {
        return;
    }
    mSize = size;
    mColor = color;
    ++mBuildCount;
    // A brush far beyond any width the panels offer still gets a cursor of sane size.
    const double usable = std::isfinite(size) ? qBound(0.0, size, 512.0) : 0.0;
    const int side = int(std::round(usable + 22));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor outline = outlineColor(color);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int type = GlobalSettings::instance().mark.pencilCursorType;
    const QPointF centre(side / 2.0, side / 2.0);
    if (type & 2) {
        painter.drawEllipse(centre, usable / 2, usable / 2);
    }
    if (type & 1) {
        const double w = side;
        const double h = side;
        const double cx = centre.x();
        const double cy = centre.y();
        const QLineF ticks[] = {QLineF(cx, 0, cx, 6), QLineF(0, cy, 6, cy), QLineF(cx, h - 6, cx, h),
                                QLineF(w - 6, cy, w, cy)};
        for (const auto& pass : {std::make_pair(5, outline), std::make_pair(3, color)}) {
            painter.setPen(QPen(pass.second, pass.first, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            for (const QLineF& tick : ticks) {
                painter.drawLine(tick);
            }
        }
    }
    painter.end();
    mCursor = QCursor(pixmap, -1, -1);
}
