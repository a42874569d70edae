#include "movie/playback/JuxMouseButtonKinds.h"

ButtonRay::ButtonRay()
{
    loadAnimation(QStringLiteral(":/JuxScreenRecord/click_ray.json"));
}

void ButtonRay::paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int button)
{
    const double angle = button == 0 ? -50.0 : button == 1 ? 50.0 : 0.0;
    paintAnimation(painter, elapsedFrames, rect, angle);
}

void ButtonEnlarged::paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int)
{
    const double w = rect.width() * 1.3;
    const double h = rect.height() * 1.3;
    const QPointF c = rect.center();
    paintAnimation(painter, elapsedFrames, QRectF(c.x() - w * 0.5, c.y() - h * 0.5, w, h), 0.0);
}

ButtonFloral::ButtonFloral()
{
    loadAnimation(QStringLiteral(":/JuxScreenRecord/click_floral.json"));
}

ButtonFireworks::ButtonFireworks()
{
    loadAnimation(QStringLiteral(":/JuxScreenRecord/click_fireworks.json"));
}

ButtonStarts::ButtonStarts()
{
    loadAnimation(QStringLiteral(":/JuxScreenRecord/click_starts.json"));
}

ButtonRipple::ButtonRipple()
{
    loadAnimation(QStringLiteral(":/JuxScreenRecord/click_ripple.json"));
}

void ButtonRipple::paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int)
{
    paintAnimation(painter, elapsedFrames, rect, 0.0);
}
