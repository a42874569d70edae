#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/PieceValues.h"

#include "tutorial/pieces/TutorialColors.h"
#include "widget2/ShortcutInput.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

ShortcutKeycap::ShortcutKeycap(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(displayText());
    setFixedSize(sizeHint());
}

QKeySequence ShortcutKeycap::keySequence() const
{
    return m_keySequence;
}

void ShortcutKeycap::setKeySequence(const QKeySequence& sequence)
{
    if (sequence == m_keySequence && m_text.isEmpty()) {
        return;
    }
    m_text.clear();
    m_keySequence = sequence;
    refit();
}

QString ShortcutKeycap::text() const
{
    return m_text;
}

void ShortcutKeycap::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    refit();
}

double ShortcutKeycap::highlight() const
{
    return m_highlight;
}

void ShortcutKeycap::setHighlight(double highlight)
{
    const double h = PieceValues::clampTo(highlight);
    if (h != m_highlight) {
        m_highlight = h;
        update();
    }
}

void ShortcutKeycap::setMinimumLogicalWidth(double width)
{
    m_minimumLogicalWidth = std::max(width, 0.0);
    setFixedSize(sizeHint());
    update();
    emit sigSizeHintChanged();
}

QString ShortcutKeycap::displayText() const
{
    if (!m_text.isEmpty()) {
        return m_text;
    }
    if (m_keySequence.isEmpty()) {
        return tr("Not set");
    }
    return JuxWidget2::ShortcutInput::QKeySeqToStr(m_keySequence);
}

QFont ShortcutKeycap::textFont() const
{
    QFont f = font();
    f.setPixelSize(std::max(1, qRound(12 * PixelRatio())));
    f.setWeight(57);
    return f;
}

QSize ShortcutKeycap::sizeHint() const
{
    const double pr = PixelRatio();
    const QFontMetricsF metrics(textFont());
    const double w = std::max(metrics.horizontalAdvance(displayText()) + 20 * pr, pr * m_minimumLogicalWidth);
    const double h = std::max(metrics.height() + 12 * pr, 28 * pr);
    return QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
}

void ShortcutKeycap::refit()
{
    setAccessibleName(displayText());
    setFixedSize(sizeHint());
    update();
    emit sigSizeHintChanged();
}

void ShortcutKeycap::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double pr = PixelRatio();
    const double k = isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity;
    const QRectF box = QRectF(rect()).adjusted(pr / 2, pr / 2, -pr / 2, -pr / 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(k);
    painter.setPen(QPen(TutorialColors::divider(theme), pr));
    painter.setBrush(TutorialColors::surfaceSecondary(theme));
    painter.drawRoundedRect(box, 6 * pr, 6 * pr);
    if (m_highlight > 0) {
        painter.setOpacity(k * m_highlight);
        painter.setPen(QPen(TutorialColors::accent(theme), pr));
        painter.setBrush(TutorialColors::accentSoft(theme));
        painter.drawRoundedRect(box, 6 * pr, 6 * pr);
        painter.setOpacity(k);
    }
    painter.setFont(textFont());
    painter.setPen(TutorialColors::foreground(theme));
    painter.drawText(QRectF(rect()), Qt::AlignCenter, displayText());
}

void ShortcutKeycap::changeEvent(QEvent* event)
{
    JuxWidget2::BaseWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        refit();
    }
}

void ShortcutKeycap::onPixelRatioChanged()
{
    setFixedSize(sizeHint());
    update();
    emit sigSizeHintChanged();
}
