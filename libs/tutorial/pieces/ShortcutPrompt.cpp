#include "tutorial/pieces/ShortcutPrompt.h"
#include "tutorial/pieces/PieceValues.h"

#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

ShortcutPrompt::ShortcutPrompt(QWidget* parent)
    : JuxWidget2::BaseWidget(parent), m_prefixLabel(new QLabel(this)), m_suffixLabel(new QLabel(this)),
      m_keyKeycap(new ShortcutKeycap(this)), m_layout(new QHBoxLayout(this)),
      m_opacityEffect(new QGraphicsOpacityEffect(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(m_prefixLabel);
    m_layout->addWidget(m_keyKeycap);
    m_layout->addWidget(m_suffixLabel);
    m_opacityEffect->setOpacity(1.0);
    m_opacityEffect->setEnabled(false);
    setGraphicsEffect(m_opacityEffect);
    m_prefixLabel->hide();
    m_suffixLabel->hide();
    connect(m_keyKeycap, &ShortcutKeycap::sigSizeHintChanged, this, &ShortcutPrompt::relayout);
    onPixelRatioChanged();
    onThemeChanged();
}

void ShortcutPrompt::setText(const QString& prefix, const QString& suffix)
{
    m_prefixLabel->setText(prefix);
    m_prefixLabel->setVisible(!prefix.isEmpty());
    m_suffixLabel->setText(suffix);
    m_suffixLabel->setVisible(!suffix.isEmpty());
    relayout();
}

QKeySequence ShortcutPrompt::keySequence() const
{
    return m_keyKeycap->keySequence();
}

void ShortcutPrompt::setKeySequence(const QKeySequence& sequence)
{
    m_keyKeycap->setKeySequence(sequence);
}

void ShortcutPrompt::setGestureText(const QString& text)
{
    if (!m_gestureKeycap) {
        m_gestureKeycap = new ShortcutKeycap(this);
        m_gestureKeycap->setMinimumLogicalWidth(110);
        m_keyKeycap->setMinimumLogicalWidth(54);
        m_layout->addWidget(m_gestureKeycap);
        connect(m_gestureKeycap, &ShortcutKeycap::sigSizeHintChanged, this, &ShortcutPrompt::relayout);
    }
    m_gestureKeycap->setText(text);
    m_gestureKeycap->setVisible(!text.isEmpty());
    relayout();
}

void ShortcutPrompt::setKeyHighlight(double keyHighlight, double gestureHighlight)
{
    m_keyKeycap->setHighlight(keyHighlight);
    if (m_gestureKeycap) {
        m_gestureKeycap->setHighlight(gestureHighlight);
    }
}

void ShortcutPrompt::setOpacity(double opacity)
{
    m_opacity = PieceValues::clampTo(opacity);
    const double effective = m_opacity * (isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity);
    m_opacityEffect->setOpacity(effective);
    // At full opacity the effect only costs an off-screen pass (and Qt skips such a widget when it
    // renders a parent into an image), so it is switched off.
    m_opacityEffect->setEnabled(effective < 1.0);
}

double ShortcutPrompt::shadowMargin() const
{
    return roundHalfUp(14 * PixelRatio());
}

QSize ShortcutPrompt::sizeHint() const
{
    return m_layout->sizeHint();
}

QSize ShortcutPrompt::contentSizeHint() const
{
    const int twice = roundHalfUp(2 * shadowMargin());
    return sizeHint() - QSize(twice, twice);
}

void ShortcutPrompt::relayout()
{
    m_layout->invalidate();
    updateGeometry();
    emit sigSizeHintChanged();
}

void ShortcutPrompt::onPixelRatioChanged()
{
    const double pr = PixelRatio();
    const int m = roundHalfUp(shadowMargin());
    m_layout->setContentsMargins(roundHalfUp(14 * pr) + m, roundHalfUp(7 * pr) + m, roundHalfUp(14 * pr) + m,
                                 roundHalfUp(7 * pr) + m);
    m_layout->setSpacing(roundHalfUp(12 * pr));
    QFont labelFont = font();
    labelFont.setPixelSize(std::max(1, roundHalfUp(12 * pr)));
    labelFont.setWeight(QFont::Normal);
    m_prefixLabel->setFont(labelFont);
    m_suffixLabel->setFont(labelFont);
    relayout();
}

void ShortcutPrompt::onThemeChanged()
{
    const QColor text = TutorialColors::foreground(ColorTheme());
    for (QLabel* label : {m_prefixLabel, m_suffixLabel}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::All, QPalette::WindowText, text);
        label->setPalette(pal);
    }
    update();
}

void ShortcutPrompt::changeEvent(QEvent* event)
{
    JuxWidget2::BaseWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        onPixelRatioChanged();
    } else if (event->type() == QEvent::EnabledChange) {
        setOpacity(m_opacity);
    }
}

void ShortcutPrompt::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const double pr = PixelRatio();
    const double margin = shadowMargin();
    const QRectF card = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawRoundedRectShadow(&painter, m_shadowCache, card, roundHalfUp(8 * pr), roundHalfUp(14 * pr),
                          QColor(24, 24, 27, 36), 5 * pr);
    QColor fill = TutorialColors::surface(ColorTheme());
    fill.setAlphaF(0.94);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(card, 8 * pr, 8 * pr);
}
