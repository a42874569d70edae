#include "tutorial/StepProgress.h"

#include "tutorial/TutorialMetrics.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

namespace {

QColor blendColors(const QColor& c1, const QColor& c2, const QColor& c3, double w1, double w2, double w3)
{
    auto channel = [&](double a, double b, double c) { return qBound(0.0, a * w1 + b * w2 + c * w3, 1.0); };
    return QColor::fromRgbF(
        channel(c1.redF(), c2.redF(), c3.redF()), channel(c1.greenF(), c2.greenF(), c3.greenF()),
        channel(c1.blueF(), c2.blueF(), c3.blueF()), channel(c1.alphaF(), c2.alphaF(), c3.alphaF()));
}

} // namespace

StepProgress::StepProgress(QWidget* parent)
    : BaseWidget(parent), m_transition(new QPropertyAnimation(this, "transitionProgress", this)),
      m_labels({QString(), QString(), QString(), QString()}), m_startWeights({1.0, 0.0, 0.0, 0.0})
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_transition->setDuration(160);
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_transition->setEasingCurve(easing);
    m_transition->setStartValue(0.0);
    m_transition->setEndValue(1.0);
    updateMetrics();
    updateAccessibility();
}

QStringList StepProgress::stepLabels() const
{
    QStringList result;
    const int count = m_labels.size();
    for (int i = 0; i < count; ++i) {
        if (!m_labels.at(i).isNull()) {
            result << m_labels.at(i);
        } else if (count == 4) {
            static const char* const kDefaults[] = {QT_TR_NOOP("Start"), QT_TR_NOOP("Action"),
                                                    QT_TR_NOOP("Review"), QT_TR_NOOP("Done")};
            result << tr(kDefaults[i]);
        } else {
            result << tr("Step %1").arg(i + 1);
        }
    }
    return result;
}

QString StepProgress::stepLabel(int step) const
{
    if (step < 1 || step > stepCount()) {
        return QString();
    }
    return stepLabels().at(step - 1);
}

void StepProgress::setStep(int step)
{
    const int clamped = qBound(1, step, stepCount());
    if (clamped == m_step) {
        return;
    }
    m_startWeights = stepWeights();
    m_transition->stop();
    m_step = clamped;
    if (AnimationEnable() && isVisible() && isEnabled()) {
        m_transitionProgress = 0.0;
        m_transition->start();
    } else {
        m_transitionProgress = 1.0;
    }
    update();
    updateAccessibility();
    emit sigStepChanged(m_step);
}

void StepProgress::setStepCount(int count)
{
    if (count < 1) {
        qWarning("[StepProgress::setStepCount] Expected at least one step");
        return;
    }
    if (count == stepCount()) {
        return;
    }
    QStringList copy = m_labels;
    while (copy.size() > count) {
        copy.removeLast();
    }
    while (copy.size() < count) {
        copy << QString();
    }
    setStepLabels(copy);
}

void StepProgress::setStepLabel(int step, const QString& label)
{
    if (step < 1 || step > stepCount()) {
        qWarning("[StepProgress::setStepLabel] Step is outside the current step range");
        return;
    }
    QStringList copy = m_labels;
    copy[step - 1] = label;
    setStepLabels(copy);
}

void StepProgress::setStepLabels(const QStringList& labels)
{
    if (labels.isEmpty()) {
        qWarning("[StepProgress::setStepLabels] Expected at least one step label");
        return;
    }
    const int oldCount = stepCount();
    const int oldStep = m_step;
    const QStringList oldEffective = stepLabels();
    m_labels = labels;
    const QStringList effective = stepLabels();
    if (effective == oldEffective) {
        return;
    }
    const int count = stepCount();
    if (count != oldCount) {
        m_step = qMin(m_step, count);
        m_startWeights = QVector<double>(count, 0.0);
        m_startWeights[m_step - 1] = 1.0;
        m_transition->stop();
        m_transitionProgress = 1.0;
    }
    updateMetrics();
    updateAccessibility();
    if (count != oldCount) {
        emit sigStepCountChanged(count);
    }
    emit sigStepLabelsChanged(effective);
    if (m_step != oldStep) {
        emit sigStepChanged(m_step);
    }
}

void StepProgress::finishTransition()
{
    m_transition->stop();
    m_transitionProgress = 1.0;
    update();
}

void StepProgress::setTransitionProgress(double progress)
{
    if (!AnimationEnable()) {
        m_transition->stop();
        progress = 1.0;
    }
    m_transitionProgress = qBound(0.0, progress, 1.0);
    update();
}

QVector<double> StepProgress::stepWeights() const
{
    QVector<double> weights(stepCount(), 0.0);
    for (int i = 0; i < weights.size(); ++i) {
        const double start = i < m_startWeights.size() ? m_startWeights.at(i) : 0.0;
        weights[i] = start * (1.0 - m_transitionProgress);
    }
    weights[m_step - 1] += m_transitionProgress;
    return weights;
}

QFont StepProgress::textFont(double size) const
{
    return TutorialMetrics::pixelFont(font(), size, 57, PixelRatio());
}

QFont StepProgress::numberFont() const
{
    QFont f = textFont(11);
    f.setWeight(75);
    return f;
}

double StepProgress::textLineHeight() const
{
    return qMax(QFontMetricsF(textFont(10)).height(), 14 * PixelRatio());
}

double StepProgress::dotDiameter() const
{
    const double pr = PixelRatio();
    return qMax(QFontMetricsF(numberFont()).horizontalAdvance(QString::number(stepCount())) + 4 * pr,
                14 * pr);
}

double StepProgress::haloDiameter() const
{
    return dotDiameter() + 10 * PixelRatio();
}

QVector<double> StepProgress::labelWidths() const
{
    static const double kFourStepMinimums[] = {60, 72, 86, 58};
    const double pr = PixelRatio();
    const QFontMetricsF metrics(textFont(10));
    const QStringList labels = stepLabels();
    QVector<double> widths;
    for (int i = 0; i < labels.size(); ++i) {
        const double minimum = labels.size() == 4 ? kFourStepMinimums[i] : 60;
        widths << qMax(metrics.horizontalAdvance(labels.at(i)) + 8 * pr, pr * minimum);
    }
    return widths;
}

QVector<double> StepProgress::stepCenters() const
{
    const double pr = PixelRatio();
    const QVector<double> widths = labelWidths();
    const int count = widths.size();
    QVector<double> centres;
    centres << qMax(widths.at(0) / 2, 30 * pr);
    for (int i = 1; i < count; ++i) {
        const double gap = (i == count - 1 ? 126 : 125) * pr;
        centres << centres.last() + qMax((widths.at(i - 1) + widths.at(i)) / 2 + 16 * pr, gap);
    }
    return centres;
}

QSize StepProgress::sizeHint() const
{
    const double pr = PixelRatio();
    const QVector<double> widths = labelWidths();
    const QVector<double> centres = stepCenters();
    double width = centres.last() + qMax(widths.last() / 2, 30 * pr);
    const QFontMetricsF metrics(textFont(10));
    for (int k = 1; k <= stepCount(); ++k) {
        width = qMax(width, metrics.horizontalAdvance(tr("STEP %1 OF %2").arg(k).arg(stepCount())) + 24 * pr);
    }
    const double height = 80 * pr + haloDiameter() - 24 * pr + 2 * (textLineHeight() - 14 * pr);
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

double StepProgress::centreY() const
{
    return textLineHeight() + 4 * PixelRatio() + haloDiameter() / 2;
}

QVector<double> StepProgress::displayStepCenters() const
{
    const int count = stepCount();
    if (count == 1) {
        return {width() / 2.0};
    }
    const double extra = qMax(double(width() - sizeHint().width()), 0.0);
    QVector<double> centres = stepCenters();
    for (int i = 0; i < count; ++i) {
        centres[i] += i * extra / (count - 1);
    }
    return centres;
}

int StepProgress::stepAt(const QPointF& point) const
{
    const double radius = haloDiameter() / 2;
    const double y = centreY();
    const QVector<double> centres = displayStepCenters();
    for (int i = 0; i < centres.size(); ++i) {
        const double dx = point.x() - centres.at(i);
        const double dy = point.y() - y;
        if (dx * dx + dy * dy <= radius * radius) {
            return i + 1;
        }
    }
    return 0;
}

void StepProgress::paintEvent(QPaintEvent*)
{
    const double pr = PixelRatio();
    const auto& theme = ColorTheme();
    const QColor accent = TutorialColors::accent(theme);
    const QColor success = TutorialColors::success(theme);
    const QColor surface = TutorialColors::surface(theme);
    const QColor muted = TutorialColors::mutedForeground(theme);
    const QColor quaternary = TutorialColors::surfaceQuaternary(theme);
    const int count = stepCount();
    const QVector<double> weights = stepWeights();
    const QVector<double> centres = displayStepCenters();
    const QVector<double> widths = labelWidths();
    const double y = centreY();
    const double dot = dotDiameter();
    const double halo = haloDiameter();
    const double line = textLineHeight();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(surface);
    painter.drawRoundedRect(QRectF(rect()), 8 * pr, 8 * pr);
    painter.setOpacity(isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity);

    painter.setBrush(quaternary);
    painter.drawRoundedRect(QRectF(centres.first(), y - pr, centres.last() - centres.first(), 2 * pr), pr,
                            pr);
    double fill = count > 1 ? pr * weights.at(0) : 0.0;
    for (int i = 1; i < count; ++i) {
        fill += (centres.at(i) - centres.at(0)) * weights.at(i);
    }
    const double lastWeight = weights.last();
    const QColor progressColour = blendColors(accent, success, success, 1 - lastWeight, lastWeight, 0);
    painter.setBrush(progressColour);
    painter.drawRoundedRect(QRectF(centres.first(), y - pr, fill, 2 * pr), pr, pr);

    painter.setFont(textFont(10));
    painter.setPen(progressColour);
    painter.drawText(QRectF(12 * pr, 2 * pr, width() - 24 * pr, line),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     tr("STEP %1 OF %2").arg(m_step).arg(count));

    const QStringList labels = stepLabels();
    const QFont numbers = numberFont();
    const double numberHeight = qMax(QFontMetricsF(numbers).height(), dot);
    double before = 0.0;
    for (int i = 0; i < count; ++i) {
        const double cur = weights.at(i);
        const double after = qMax(1.0 - before - cur, 0.0);
        const bool last = i == count - 1;
        const QColor c = last ? success : accent;
        const QPointF centre(centres.at(i), y);
        painter.setPen(Qt::NoPen);
        QColor haloColour = c;
        haloColour.setAlphaF(c.alphaF() * cur);
        painter.setBrush(haloColour);
        painter.drawEllipse(centre, halo / 2, halo / 2);
        painter.setBrush(blendColors(quaternary, c, success, before, cur, after));
        painter.drawEllipse(centre, dot / 2, dot / 2);
        painter.setBrush(blendColors(surface, c, success, before, cur, after));
        painter.drawEllipse(centre, (dot - 4 * pr) / 2, (dot - 4 * pr) / 2);
        const QColor f2 = last ? theme.successForeground : theme.accentForeground;
        painter.setPen(blendColors(muted, f2, theme.successForeground, before, cur, after));
        painter.setFont(numbers);
        painter.drawText(QRectF(centre.x() - dot / 2, y - numberHeight / 2, dot, numberHeight),
                         Qt::AlignCenter, QString::number(i + 1));
        painter.setPen(blendColors(muted, c, success, before, cur, after));
        painter.setFont(textFont(10));
        painter.drawText(QRectF(centre.x() - widths.at(i) / 2, y + halo / 2 + 6 * pr, widths.at(i), line),
                         Qt::AlignCenter | Qt::TextSingleLine, labels.at(i));
        before += cur;
    }
}

void StepProgress::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(isEnabled() && stepAt(event->localPos()) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    BaseWidget::mouseMoveEvent(event);
}

void StepProgress::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        m_pressedStep = stepAt(event->localPos());
        if (m_pressedStep > 0) {
            event->accept();
            return;
        }
    }
    BaseWidget::mousePressEvent(event);
}

void StepProgress::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int pressed = m_pressedStep;
        m_pressedStep = 0;
        if (pressed > 0) {
            event->accept();
            if (isEnabled() && stepAt(event->localPos()) == pressed) {
                emit sigStepRequested(pressed);
            }
            return;
        }
    }
    BaseWidget::mouseReleaseEvent(event);
}

void StepProgress::leaveEvent(QEvent* event)
{
    unsetCursor();
    BaseWidget::leaveEvent(event);
}

void StepProgress::endRun()
{
    m_transition->stop();
    m_transitionProgress = 1.0;
    m_pressedStep = 0;
    unsetCursor();
}

void StepProgress::hideEvent(QHideEvent* event)
{
    BaseWidget::hideEvent(event);
    endRun();
}

void StepProgress::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            endRun();
        }
        update();
        break;
    case QEvent::LanguageChange:
    case QEvent::FontChange:
        updateMetrics();
        updateAccessibility();
        break;
    default:
        break;
    }
}

void StepProgress::onPixelRatioChanged()
{
    updateMetrics();
}

void StepProgress::updateMetrics()
{
    m_pressedStep = 0;
    unsetCursor();
    const QSize hint = sizeHint();
    setMinimumWidth(hint.width());
    setFixedHeight(hint.height());
    if (m_lastHintWidth == -1 || width() == m_lastHintWidth) {
        resize(hint);
    }
    m_lastHintWidth = hint.width();
    updateGeometry();
    update();
}

void StepProgress::updateAccessibility()
{
    setAccessibleName(tr("Tutorial progress"));
    setAccessibleDescription(tr("Step %1 of %2: %3").arg(m_step).arg(stepCount()).arg(stepLabel(m_step)));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}
