#include "editor/ZoomWidget.h"

#include "base/GlobalSettings.h"
#include "base/AppHelpers.h"
#include "editor/TrigerGraphicScene.h"
#include "saving/PixmapUtils.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ZoomWidgetGuides {
constexpr int kGridLines = 1;
constexpr int kCrossLines = 2;
constexpr int kCenterPointLine = 4;
} // namespace ZoomWidgetGuides

ZoomWidget::ZoomWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("zoomWid"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    const int power = usablePower(GlobalSettings::instance().screenshot.magnifierPower);
    mCells = QSize(15, 9) * (11.0 / power);
    mZoom = power;
    mCrossColor = GlobalSettings::instance().appearance.themeColor;
    mCrossColor.setAlpha(128);
}

ZoomWidget::~ZoomWidget() = default;

int ZoomWidget::usablePower(int power)
{
    return qBound(kMinPower, power, kMaxPower);
}

void ZoomWidget::setZoom(double zoom)
{
    if (std::isfinite(zoom) && zoom > 0) {
        mZoom = zoom;
        mGridPath = QPainterPath();
        updateGeometry();
    }
}

QSize ZoomWidget::sizeHint() const
{
    return QSize(qRound(mCells.width() * mZoom), qRound(mCells.height() * mZoom));
}

QColor ZoomWidget::updateSource()
{
    const QSizeF size(width() / mZoom, height() / mZoom);
    const QPointF middle = mCenter + QPointF(0.5, 0.5);
    const QRectF s(middle - QPointF(size.width() / 2, size.height() / 2), size);
    const QRect grab(int(std::floor(s.x())), int(std::floor(s.y())), int(s.width()) + 2, int(s.height()) + 2);
    mSourceOffset = QPointF(grab.x() - s.x(), grab.y() - s.y());
    mSource = RenderMagnifierSource(mScene, grab);
    if (mSource.isNull()) {
        return QColor();
    }
    const QPoint at = (mCenter - QPointF(grab.topLeft())).toPoint();
    QImage pixel(1, 1, QImage::Format_RGBA8888);
    pixel.fill(Qt::transparent);
    {
        QPainter painter(&pixel);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(QPoint(0, 0), mSource, QRect(at, QSize(1, 1)));
    }
    return QColor::fromRgba(pixel.pixel(0, 0));
}

void ZoomWidget::paintEvent(QPaintEvent*)
{
    const GlobalSettings::Screenshot& settings = GlobalSettings::instance().screenshot;
    const int content = settings.magnifierContent;
    QPainter painter(this);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, settings.magnifierSmoothZoom);
    painter.fillRect(rect(), TransparentTileBrush());
    painter.save();
    painter.scale(mZoom, mZoom);
    painter.translate(mSourceOffset);
    painter.drawPixmap(QPointF(0, 0), mSource);
    painter.restore();

    const QPointF c(width() / 2.0, height() / 2.0);
    const double h = mZoom / 2;
    if (content & ZoomWidgetGuides::kCrossLines) {
        QPainterPath cross;
        cross.moveTo(0, c.y());
        cross.lineTo(c.x() - h, c.y());
        cross.moveTo(c.x() + h, c.y());
        cross.lineTo(width(), c.y());
        cross.moveTo(c.x(), 0);
        cross.lineTo(c.x(), c.y() - h);
        cross.moveTo(c.x(), c.y() + h);
        cross.lineTo(c.x(), height());
        painter.setPen(QPen(mCrossColor, mZoom, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawPath(cross);
    }
    if (content & ZoomWidgetGuides::kGridLines) {
        if (mGridPath.isEmpty()) {
            const int rows = int(std::ceil(height() / 2.0 / mZoom));
            const int columns = int(std::ceil(width() / 2.0 / mZoom));
            for (int i = -rows; i <= rows + 1; ++i) {
                const double y = c.y() - h + i * mZoom;
                mGridPath.moveTo(0, y);
                mGridPath.lineTo(width(), y);
            }
            for (int i = -columns; i <= columns + 1; ++i) {
                const double x = c.x() - h + i * mZoom;
                mGridPath.moveTo(x, 0);
                mGridPath.lineTo(x, height());
            }
        }
        painter.setPen(QPen(settings.magnifyingGridLinesColor));
        painter.drawPath(mGridPath);
    }
    if (content & ZoomWidgetGuides::kCenterPointLine) {
        painter.setBrush(Qt::NoBrush);
        const QRectF boxes[] = {QRectF(c.x() - h, c.y() - h, mZoom - 1, mZoom - 1),
                                QRectF(1, 1, width() - 3, height() - 3)};
        for (const QRectF& box : boxes) {
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(box);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(box.adjusted(-1, -1, 1, 1));
        }
    }
}

void ZoomWidget::resizeEvent(QResizeEvent* event)
{
    updateSource();
    mGridPath = QPainterPath();
    QWidget::resizeEvent(event);
}
