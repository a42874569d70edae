#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/PieceValues.h"

#include "tutorial/pieces/TutorialColors.h"
#include "utils/JuxCursor.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

const char* const kPointerArtwork = ":/VelmoTutorial/Animation/demo_pointer.svg";

} // namespace

DemoCursor::DemoCursor(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double DemoCursor::opacity() const
{
    return m_opacity;
}

void DemoCursor::setOpacity(double opacity)
{
    const double o = PieceValues::clampTo(opacity);
    if (o == m_opacity) {
        return;
    }
    m_opacity = o;
    update();
}

DemoCursor::Type DemoCursor::type() const
{
    return m_type;
}

void DemoCursor::setType(Type type)
{
    if (type == m_type) {
        return;
    }
    m_type = type;
    m_pixmap = QPixmap();
    update();
}

QPointF DemoCursor::hotSpot() const
{
    return hotSpot(m_type);
}

QPointF DemoCursor::hotSpot(Type type)
{
    return type == Pointer ? QPointF(4.0, 2.8) : QPointF(11.5, 11.5);
}

QSize DemoCursor::sizeHint() const
{
    const int side = qRound(23 * PixelRatio());
    return QSize(side, side);
}

void DemoCursor::onPixelRatioChanged()
{
    m_pixmap = QPixmap();
    updateGeometry();
    update();
}

QPixmap DemoCursor::buildImage() const
{
    if (m_type == Capture) {
        return JuxCursor::getJuxCursor(JuxCursor::Cross, PixelRatio()).pixmap();
    }
    const double dpr = devicePixelRatioF();
    const QSize logical = sizeHint();
    QPixmap image(QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)));
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(kPointerArtwork));
    if (!renderer.isValid()) {
        qWarning("[DemoCursor::buildImage] Cannot read the pointer artwork");
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

void DemoCursor::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_opacity == 0.0) {
        return;
    }
    if (m_pixmap.isNull()) {
        m_pixmap = buildImage();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setOpacity((isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity) * m_opacity);
    painter.drawPixmap(rect(), m_pixmap);
}
