#include "widget2/Divider.h"

#include <QPainter>

#include <cmath>

namespace JuxWidget2 {

Divider::Divider(Qt::Orientation orientation, QWidget* parent) : BaseWidget(parent), mOrientation(orientation)
{
    // Lets the orientation signal travel through queued connections and spies.
    qRegisterMetaType<Qt::Orientation>("Qt::Orientation");
    setObjectName(QStringLiteral("divider"));
    setAccessibleName(tr("Separator"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    updateSizePolicy();
}

Divider::~Divider() = default;

void Divider::setOrientation(Qt::Orientation orientation)
{
    if (orientation == mOrientation) {
        return;
    }
    mOrientation = orientation;
    updateSizePolicy();
    updateGeometry();
    update();
    emit sigOrientationChanged(mOrientation);
}

void Divider::setLineOpacity(double opacity)
{
    opacity = std::isfinite(opacity) ? qBound(0.0, opacity, 1.0) : 1.0;
    if (qFuzzyCompare(opacity, mLineOpacity)) {
        return;
    }
    mLineOpacity = opacity;
    update();
    emit sigLineOpacityChanged(mLineOpacity);
}

void Divider::updateSizePolicy()
{
    if (mOrientation == Qt::Horizontal) {
        setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::DefaultType));
    } else {
        setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding, QSizePolicy::DefaultType));
    }
}

QSize Divider::sizeHint() const
{
    const double r = PixelRatio();
    const QSize horizontal(qMax(qRound(120 * r), 1), qMax(qRound(r), 1));
    return mOrientation == Qt::Horizontal ? horizontal : horizontal.transposed();
}

QSize Divider::minimumSizeHint() const
{
    const double r = PixelRatio();
    const QSize horizontal(qMax(int(std::ceil(25 * r)), 1), qMax(qRound(r), 1));
    return mOrientation == Qt::Horizontal ? horizontal : horizontal.transposed();
}

void Divider::paintEvent(QPaintEvent*)
{
    const double r = PixelRatio();
    const bool horizontal = mOrientation == Qt::Horizontal;
    const double length = horizontal ? width() : height();
    const double inset = qMin(12 * r, length / 2);
    if (length <= 2 * inset) {
        return;
    }
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? mLineOpacity : mLineOpacity / 2);
    QPen pen(QBrush(ColorTheme().border), r, Qt::CustomDashLine, Qt::FlatCap, Qt::BevelJoin);
    pen.setDashPattern({3, 4});
    painter.setPen(pen);
    if (horizontal) {
        painter.drawLine(QPointF(inset, height() / 2.0), QPointF(width() - inset, height() / 2.0));
    } else {
        painter.drawLine(QPointF(width() / 2.0, inset), QPointF(width() / 2.0, height() - inset));
    }
}

} // namespace JuxWidget2
