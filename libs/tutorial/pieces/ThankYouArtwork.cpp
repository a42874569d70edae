#include "tutorial/pieces/ThankYouArtwork.h"

#include "platform/kits/VelmoIcon.h"
#include "tutorial/pieces/TutorialArtwork.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace JuxTutorial {

namespace {

const char* const kBrackets = ":/VelmoTutorial/Closing/capture-brackets.svg";
const QChar kPinGlyph(0xE617);

} // namespace

ThankYouArtwork::ThankYouArtwork(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_renderer.load(TutorialArtwork::ThemedSvg(QString::fromLatin1(kBrackets), ColorTheme()));
}

QFont ThankYouArtwork::emblemFont() const
{
    // Logical pixels: the painter is scaled by the pixel ratio.
    QFont f = font();
    f.setPixelSize(18);
    f.setWeight(QFont::Bold);
    return f;
}

double ThankYouArtwork::emblemWidth() const
{
    return std::max(QFontMetricsF(emblemFont()).horizontalAdvance(tr("Thank you")) + 30.0, 150.0);
}

QSize ThankYouArtwork::sizeHint() const
{
    const double pr = PixelRatio();
    const double w = emblemWidth();
    return QSize(static_cast<int>(std::ceil(pr * (w + 12))),
                 static_cast<int>(std::ceil(pr * (0.07 * w + 147))));
}

void ThankYouArtwork::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const double pr = PixelRatio();
    const double w = emblemWidth();
    const QColor accent = TutorialColors::accent(ColorTheme());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity);
    painter.translate(rect().center());
    painter.scale(pr, pr);
    painter.rotate(-4);
    painter.translate(-w / 2, -72.5);
    m_renderer.render(&painter, QRectF(-1, -1, w + 2, 147));

    QPainterPath glyph = getVelmoIconFontPath(kPinGlyph, 54);
    glyph.translate(QPointF(w / 2, 52) - glyph.boundingRect().center());
    painter.fillPath(glyph, accent);

    painter.setFont(emblemFont());
    painter.setPen(accent);
    painter.drawText(QRectF(15, 99, w - 30, 27), Qt::AlignCenter, tr("Thank you"));
}

void ThankYouArtwork::onThemeChanged()
{
    m_renderer.load(TutorialArtwork::ThemedSvg(QString::fromLatin1(kBrackets), ColorTheme()));
}

} // namespace JuxTutorial
