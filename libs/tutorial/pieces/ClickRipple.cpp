#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/PieceValues.h"

#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRippleMs = 600.0;
constexpr double kRestDiameter = 12.0;

} // namespace

ClickRipple::ClickRipple(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double ClickRipple::diameter() const
{
    return m_diameter;
}

double ClickRipple::opacity() const
{
    return m_opacity;
}

void ClickRipple::setFrame(double diameter, double opacity)
{
    const double d = PieceValues::clampTo(diameter, 64.0);
    const double o = PieceValues::clampTo(opacity);
    if (d == m_diameter && o == m_opacity) {
        return;
    }
    m_diameter = d;
    m_opacity = o;
    update();
}

void ClickRipple::setElapsed(double t)
{
    if (!(t >= 0.0 && t < kRippleMs)) {
        setFrame(kRestDiameter, 0.0);
        return;
    }
    const double rest = 1.0 - t / kRippleMs;
    const double diameter = kRestDiameter + 44.0 * (1.0 - rest * rest * rest);
    const double opacity = 0.9 * (1.0 - std::clamp((t - 160.0) / 440.0, 0.0, 1.0));
    setFrame(diameter, opacity);
}

void ClickRipple::setTone(Tone tone)
{
    m_tone = tone;
    update();
}

QSize ClickRipple::sizeHint() const
{
    const int side = qRound(64 * PixelRatio());
    return QSize(side, side);
}

void ClickRipple::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_opacity == 0.0 || m_diameter <= 3.0) {
        return;
    }
    const double r = PixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity((isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity) * m_opacity);
    const QColor colour =
        m_tone == Accent ? CaptureSelectionOverlay::recognitionColor() : TutorialColors::danger(ColorTheme());
    painter.setPen(QPen(colour, 3 * r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    const double radius = r * (m_diameter - 3.0) / 2.0;
    painter.drawEllipse(QPointF(width() / 2.0, height() / 2.0), radius, radius);
}
