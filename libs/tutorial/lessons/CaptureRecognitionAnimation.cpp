#include "tutorial/lessons/CaptureRecognitionAnimation.h"

#include "tutorial/lessons/CaptureKeyframes.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/ShortcutPrompt.h"
#include "tutorial/pieces/TutorialColors.h"
#include "tutorial/pieces/WindowSkeleton.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStageWidth = 436.0;
constexpr double kStageHeight = 396.0;
// The double-click point and the times of its two clicks.
const QPointF kClickPoint(315.5, 227.5);
constexpr double kFirstClick = 2720.0;
constexpr double kSecondClick = 2940.0;

int px(double value)
{
    return qRound(value);
}

} // namespace

CaptureRecognitionAnimation::CaptureRecognitionAnimation(QWidget* parent)
    : AnimationWidget(parent), m_window(new WindowSkeleton(this)), m_prompt(new ShortcutPrompt(this)),
      m_overlay(new CaptureSelectionOverlay(this)), m_cursor(new DemoCursor(this)),
      m_firstRipple(new ClickRipple(this)), m_secondRipple(new ClickRipple(this))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_prompt->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(m_prompt, &ShortcutPrompt::sigSizeHintChanged, this, &CaptureRecognitionAnimation::updateMetrics);
    retranslate();
    setTimeline(CaptureKeyframes::kDuration, {0, 1060, 2340, 3500}, stepTitles());
    updateMetrics();
}

QKeySequence CaptureRecognitionAnimation::captureShortcut() const
{
    return m_prompt->keySequence();
}

void CaptureRecognitionAnimation::setCaptureShortcut(const QKeySequence& shortcut)
{
    if (shortcut == m_prompt->keySequence()) {
        return;
    }
    m_prompt->setKeySequence(shortcut);
    emit sigCaptureShortcutChanged(shortcut);
}

QStringList CaptureRecognitionAnimation::stepTitles() const
{
    return {tr("Shortcut"), tr("Recognize"), tr("Double-click"), tr("Copied")};
}

void CaptureRecognitionAnimation::retranslate()
{
    setAccessibleName(tr("Capture recognition"));
    m_prompt->setText(tr("Press"), tr("to capture"));
    // Ignored until the timeline exists; the constructor passes the names with it.
    setStepNames(stepTitles());
}

void CaptureRecognitionAnimation::applyFrame(double t)
{
    const CaptureFrame frame = CaptureKeyframes::frameAt(t);
    const double r = PixelRatio();
    const double x0 = (width() / r - kStageWidth) / 2;

    m_window->move(px((x0 + 10.5) * r), px(16.5 * r));

    m_overlay->setGeometry(rect());
    m_overlay->setFrame(frame.selection.translated(x0, 0), frame.maskOpacity, frame.selectionOpacity);

    const double margin = m_prompt->shadowMargin();
    m_prompt->move(px((width() - m_prompt->width()) / 2.0), px(frame.promptTop * r - margin));
    m_prompt->setOpacity(frame.promptOpacity);

    m_cursor->move(px((frame.cursor.x() - 11.5 + x0) * r), px((frame.cursor.y() - 11.5) * r));
    m_cursor->setOpacity(frame.cursorOpacity);

    // The ripples' 64-unit squares are centred on the double-click point.
    const QPoint ripple(px((x0 + kClickPoint.x() - 32) * r), px((kClickPoint.y() - 32) * r));
    m_firstRipple->move(ripple);
    m_secondRipple->move(ripple);
    m_firstRipple->setElapsed(t - kFirstClick);
    m_secondRipple->setElapsed(t - kSecondClick);
}

QSize CaptureRecognitionAnimation::sizeHint() const
{
    const double r = PixelRatio();
    const QSize content = m_prompt->contentSizeHint();
    return QSize(px(std::max(kStageWidth * r, content.width() + 40 * r)),
                 px(std::max(kStageHeight * r, 354 * r + content.height())));
}

QSize CaptureRecognitionAnimation::minimumSizeHint() const
{
    return sizeHint();
}

void CaptureRecognitionAnimation::updateMetrics()
{
    setMinimumSize(sizeHint());
    updateGeometry();
    for (QWidget* piece :
         std::initializer_list<QWidget*>{m_window, m_prompt, m_cursor, m_firstRipple, m_secondRipple}) {
        piece->resize(piece->sizeHint());
    }
    applyFrame(currentTime());
    emit sigSizeHintChanged();
}

void CaptureRecognitionAnimation::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const double r = PixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TutorialColors::backgroundSecondary(ColorTheme()));
    painter.drawRoundedRect(QRectF(rect()), 12 * r, 12 * r);
}

void CaptureRecognitionAnimation::resizeEvent(QResizeEvent* event)
{
    AnimationWidget::resizeEvent(event);
    applyFrame(currentTime());
}

void CaptureRecognitionAnimation::changeEvent(QEvent* event)
{
    AnimationWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) {
        updateMetrics();
    }
}

void CaptureRecognitionAnimation::onPixelRatioChanged()
{
    updateMetrics();
}
