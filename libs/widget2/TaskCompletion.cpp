#include "widget2/TaskCompletion.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

namespace TaskCompletionLook {

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor faded(const QColor& c, double f)
{
    QColor out = c;
    out.setAlphaF(c.alphaF() * std::clamp(f, 0.0, 1.0));
    return out;
}

constexpr double kCloseEnd = 13.0 / 36.0;

} // namespace TaskCompletionLook

TaskCompletion::TaskCompletion(QWidget* parent) : TaskCompletion(QString(), State::Incomplete, parent) {}

TaskCompletion::TaskCompletion(const QString& taskName, QWidget* parent)
    : TaskCompletion(taskName, State::Incomplete, parent)
{
}

TaskCompletion::TaskCompletion(const QString& taskName, State state, QWidget* parent)
    : BaseWidget(parent), mAnimation(new QPropertyAnimation(this, "visualPosition", this)),
      mTaskName(taskName), mState(state), mVisualPosition(positionOf(state))
{
    qRegisterMetaType<JuxWidget2::TaskCompletion::State>("JuxWidget2::TaskCompletion::State");
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    mAnimation->setEasingCurve(QEasingCurve::Linear);
    updateAccessibility();
    updateMetrics();
}

TaskCompletion::~TaskCompletion() = default;

double TaskCompletion::positionOf(State state)
{
    switch (state) {
    case State::Celebrating:
        return 1.0;
    case State::Completed:
        return 2.0;
    default:
        return 0.0;
    }
}

void TaskCompletion::setState(State state)
{
    if (state == mState) {
        return;
    }
    mState = state;
    updateAccessibility();
    startStateTransition(true);
    emit sigStateChanged(state);
}

void TaskCompletion::setState(State state, bool animated)
{
    if (state == mState && animated) {
        return;
    }
    const bool changed = state != mState;
    mState = state;
    updateAccessibility();
    startStateTransition(animated);
    if (changed) {
        emit sigStateChanged(state);
    }
}

void TaskCompletion::setTaskName(const QString& name)
{
    if (name == mTaskName) {
        return;
    }
    mTaskName = name;
    updateAccessibility();
    updateMetrics();
    emit sigTaskNameChanged(mTaskName);
}

void TaskCompletion::setTransitionPaused(bool paused)
{
    mTransitionPaused = paused;
    if (paused && mAnimation->state() == QAbstractAnimation::Running) {
        mAnimation->pause();
    } else if (!paused && mAnimation->state() == QAbstractAnimation::Paused) {
        if (AnimationEnable() && isVisible() && isEnabled()) {
            mAnimation->resume();
        } else {
            mAnimation->stop();
            setVisualPosition(positionOf(mState));
        }
    }
}

void TaskCompletion::setVisualPosition(double v)
{
    v = std::clamp(v, 0.0, 2.0);
    if (qFuzzyCompare(v + 1.0, mVisualPosition + 1.0)) {
        return;
    }
    mVisualPosition = v;
    update();
}

void TaskCompletion::startStateTransition(bool animated)
{
    const double target = positionOf(mState);
    mAnimation->stop();
    if (!(animated && AnimationEnable() && isVisible() && isEnabled())) {
        setVisualPosition(target);
        return;
    }
    const double v = mVisualPosition;
    if (qFuzzyCompare(v + 1.0, target + 1.0)) {
        return;
    }
    mAnimation->setKeyValues({});
    mAnimation->setStartValue(v);
    int duration = 100;
    if (qFuzzyCompare(target, 2.0) && v < 1.0) {
        const int k = qRound((1.0 - v) * 720.0);
        duration = k + 320;
        mAnimation->setKeyValueAt(double(k) / duration, 1.0);
    } else if (qFuzzyCompare(target, 2.0)) {
        duration = std::max(1, qRound((2.0 - v) * 320.0));
    } else if (qFuzzyCompare(target, 1.0) && v < 1.0) {
        duration = std::max(1, qRound((1.0 - v) * 720.0));
    }
    mAnimation->setDuration(duration);
    mAnimation->setEndValue(target);
    mAnimation->start();
    if (mTransitionPaused) {
        mAnimation->pause();
    }
}

TaskCompletion::State TaskCompletion::displayedState() const
{
    const double v = mVisualPosition;
    if (v < TaskCompletionLook::kCloseEnd) {
        return State::Incomplete;
    }
    if (v < 1.0 && !qFuzzyCompare(v, 1.0)) {
        return State::Celebrating;
    }
    if (qFuzzyCompare(v, 1.0)) {
        return mState == State::Celebrating ? State::Celebrating : State::Completed;
    }
    return State::Completed;
}

QString TaskCompletion::statusText(State state) const
{
    switch (state) {
    case State::Celebrating:
        return tr("Great move");
    case State::Completed:
        return tr("Completed");
    default:
        return tr("To do");
    }
}

TaskCompletion::TaskVisual TaskCompletion::visualAt(double v) const
{
    using TaskCompletionLook::mix;
    const SemanticTheme& t = ColorTheme();
    TaskVisual vis;
    if (v <= 1.0) {
        const double p = std::clamp(v, 0.0, 1.0);
        const double a = std::clamp(p / TaskCompletionLook::kCloseEnd, 0.0, 1.0);
        const double b = std::clamp((p - TaskCompletionLook::kCloseEnd) / (23.0 / 36.0), 0.0, 1.0);
        const double e = 1.0 - std::pow(1.0 - a, 3);
        vis.pulse = 1.0 - std::pow(1.0 - b, 3);
        vis.cardFill = mix(t.surface, t.accentSubtle, e);
        vis.cardBorder = mix(t.border, t.accent, e);
        vis.markColor = t.accent;
        vis.statusColor = mix(t.textSecondary, t.accent, e);
        vis.haloOpacity = vis.dotOpacity = 0.35 + 0.65 * e;
        vis.haloWidth = 2.0 + e;
        vis.haloRadius = 17.0 - 0.5 * e;
        vis.circleSize = 28.0 + 4.0 * e;
        vis.circleOpacity = 0.45 + 0.55 * e;
        vis.dashClosure = e;
        vis.dotSize = 6.0 + 10.0 * e;
    } else {
        const double u = std::clamp(v - 1.0, 0.0, 1.0);
        const double q = u < 0.5 ? 4.0 * u * u * u : 1.0 - std::pow(2.0 - 2.0 * u, 3) / 2.0;
        vis.cardFill = mix(t.accentSubtle, t.successSubtle, q);
        vis.cardBorder = vis.markColor = mix(t.accent, t.success, q);
        vis.statusColor = mix(t.accent, t.successText, q);
        vis.circleOpacity = vis.dashClosure = vis.dotOpacity = 1.0;
        vis.haloOpacity = 1.0 - 0.55 * q;
        vis.haloWidth = 3.0 - q;
        vis.haloRadius = 16.5 + 0.5 * q;
        vis.circleSize = 32.0 - 4.0 * q;
        vis.dotSize = 16.0 - 4.0 * q;
        vis.pulse = 1.0;
    }
    return vis;
}

double TaskCompletion::layoutText(const QString& text, bool bold, double width, QPainter* painter,
                                  const QPointF& origin) const
{
    const double r = PixelRatio();
    QFont f = font();
    f.setPixelSize(std::max(1, qRound(r * (bold ? 13 : 11))));
    f.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar(0x2028));
    QTextLayout layout(shown, f);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1.0));
        line.setPosition(QPointF(0.0, y));
        y += line.height();
    }
    layout.endLayout();
    if (painter) {
        layout.draw(painter, origin);
    }
    return std::max(QFontMetricsF(f).height(), y);
}

double TaskCompletion::statusHeight(double width) const
{
    double h = 0.0;
    for (State s : {State::Incomplete, State::Celebrating, State::Completed}) {
        h = std::max(h, layoutText(statusText(s), false, width));
    }
    return h;
}

QSize TaskCompletion::minimumSizeHint() const
{
    const double r = PixelRatio();
    return QSize(qRound(300 * r), qRound(56 * r));
}

QSize TaskCompletion::sizeHint() const
{
    const int w = minimumSizeHint().width();
    return QSize(w, heightForWidth(w));
}

int TaskCompletion::heightForWidth(int width) const
{
    const double r = PixelRatio();
    const double t = std::max(width - 66.0 * r, 1.0);
    const double n = layoutText(mTaskName, true, t);
    const double s = statusHeight(t);
    return std::max(qRound(56 * r), int(std::ceil(s + n + r + 20.0 * r)));
}

void TaskCompletion::updateAccessibility()
{
    const QString name = mTaskName;
    const QString description = statusText(mState);
    const bool nameChanged = accessibleName() != name;
    const bool descriptionChanged = accessibleDescription() != description;
    setAccessibleName(name);
    setAccessibleDescription(description);
    if (QAccessible::isActive()) {
        if (nameChanged) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (descriptionChanged) {
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TaskCompletion::updateMetrics()
{
    const QSize hint = sizeHint();
    if (mMetricsWidth >= 0 && width() != mMetricsWidth) {
        setMinimumWidth(hint.width());
        setMinimumHeight(heightForWidth(width()));
    } else {
        setMinimumWidth(hint.width());
        setMinimumHeight(heightForWidth(hint.width()));
        resize(hint);
    }
    mMetricsWidth = hint.width();
    updateGeometry();
    update();
}

void TaskCompletion::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    setMinimumHeight(heightForWidth(width()));
}

void TaskCompletion::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            mAnimation->stop();
            setVisualPosition(positionOf(mState));
        }
        update();
        break;
    case QEvent::FontChange:
        updateMetrics();
        break;
    case QEvent::LanguageChange:
        updateAccessibility();
        updateMetrics();
        break;
    default:
        break;
    }
}

void TaskCompletion::onPixelRatioChanged()
{
    updateMetrics();
}

void TaskCompletion::paintEvent(QPaintEvent*)
{
    const double r = PixelRatio();
    const SemanticTheme& theme = ColorTheme();
    const TaskVisual vis = visualAt(mVisualPosition);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(isEnabled() ? 1.0 : 0.5);
    QPen border(vis.cardBorder, r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(border);
    p.setBrush(vis.cardFill);
    p.drawRoundedRect(QRectF(rect()).adjusted(r / 2, r / 2, -r / 2, -r / 2), 8 * r, 8 * r);
    drawStatusMark(p, QRectF(10 * r, (height() - 36 * r) / 2, 36 * r, 36 * r), vis, r);
    const double t = std::max(width() - 56.0 * r - 10.0 * r, 0.0);
    const double n = layoutText(mTaskName, true, t);
    const double s = statusHeight(t);
    const double top = (height() - (s + n + r)) / 2;
    p.setPen(theme.textPrimary);
    layoutText(mTaskName, true, t, &p, QPointF(56 * r, top));
    p.setPen(vis.statusColor);
    layoutText(statusText(displayedState()), false, t, &p, QPointF(56 * r, top + n + r));
}

void TaskCompletion::drawStatusMark(QPainter& p, const QRectF& square, const TaskVisual& vis, double r) const
{
    using TaskCompletionLook::faded;
    const QPointF c = square.center();
    auto circle = [&](double diameter) { p.drawEllipse(c, diameter / 2, diameter / 2); };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faded(vis.markColor, 0.15 * vis.haloOpacity), vis.haloWidth * r));
    circle(std::max(0.0, 2 * vis.haloRadius * r));
    if (vis.pulse > 0.0 && vis.pulse < 1.0) {
        const double b = vis.dotSize / 2 + 2;
        const double radius = ((17 - b) * vis.pulse + b) * r;
        p.setPen(QPen(faded(vis.markColor, (1 - vis.pulse) * 0.28), 2 * r));
        circle(2 * radius);
    }
    p.setPen(
        QPen(faded(vis.markColor, vis.circleOpacity), 2 * r, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    const double d = std::max(0.0, vis.circleSize * r - 2 * r);
    const QRectF box(c.x() - d / 2, c.y() - d / 2, d, d);
    if (vis.dashClosure < 0.999) {
        const double sweep = 20 + 25 * vis.dashClosure;
        for (int i = 0; i < 8; ++i) {
            const double start = i * 45 - 90 + (45 - sweep) / 2;
            p.drawArc(box, qRound(start * 16), qRound(sweep * 16));
        }
    } else {
        p.drawEllipse(box);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(faded(vis.markColor, vis.dotOpacity));
    circle(vis.dotSize * r);
}

} // namespace JuxWidget2
