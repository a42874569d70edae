#include "SegmentedControl.h"

#include "style/PixelRatio.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOption>

namespace JuxAuth {

namespace {

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

SegmentedControl::SegmentedControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(qRound(24 * getPixelRatio(this)));
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_slider = new QWidget(this);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setAttribute(Qt::WA_StyledBackground, true);
    m_slider->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_slider->hide();

    m_animation = new QPropertyAnimation(m_slider, "geometry", this);
    m_animation->setDuration(350);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, &SegmentedControl::repaintAll);
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        restoreStacking();
        update();
    });
}

void SegmentedControl::addSegment(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("segmentLabel"));
    label->setProperty("selected", false);
    addSegmentWidget(label);
}

void SegmentedControl::addSegmentWidget(QWidget* widget)
{
    if (!widget || m_segments.contains(widget)) {
        return;
    }
    widget->setStyleSheet(widget->styleSheet() + QStringLiteral("background-color: transparent;"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_layout->addWidget(widget);
    m_segments.append(widget);
    widget->installEventFilter(this);
    m_slider->lower();

    if (m_segments.size() == 1) {
        m_currentIndex = 0;
        markSelected(0, true);
        // The segment has its geometry only once the layout ran.
        QMetaObject::invokeMethod(
            this,
            [this] {
                placeSliderNow();
                m_slider->show();
                restoreStacking();
                update();
            },
            Qt::QueuedConnection);
    }
}

int SegmentedControl::segmentAt(int x) const
{
    const int n = m_segments.size();
    if (n == 0) {
        return -1;
    }
    if (n == 1) {
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        const QRect g = m_segments[i]->geometry();
        const int left = i == 0 ? 0 : (m_segments[i - 1]->geometry().right() + g.left()) / 2;
        const int right = i == n - 1 ? width() : (g.right() + m_segments[i + 1]->geometry().left()) / 2;
        if (x >= left && x < right) {
            return i;
        }
    }
    return n - 1;
}

void SegmentedControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_segments.size() || index == m_currentIndex) {
        return;
    }
    const int old = m_currentIndex;
    m_currentIndex = index;
    if (old >= 0 && old < m_segments.size()) {
        markSelected(old, false);
    }
    markSelected(index, true);

    if (old == -1 || !isVisible()) {
        m_animation->stop();
        placeSliderNow();
        m_slider->show();
    } else {
        m_animation->stop();
        const QRect target = sliderTarget();
        m_slider->show();
        restoreStacking();
        m_animation->setStartValue(m_slider->geometry());
        m_animation->setEndValue(target);
        update();
        m_animation->start();
    }
    emit currentIndexChanged(index);
}

bool SegmentedControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const int index = m_segments.indexOf(qobject_cast<QWidget*>(watched));
        if (index >= 0 && index != m_currentIndex) {
            setCurrentIndex(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = segmentAt(event->pos().x());
        if (index >= 0 && index != m_currentIndex) {
            setCurrentIndex(index);
        }
    }
    QWidget::mousePressEvent(event);
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void SegmentedControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_currentIndex >= 0 && m_currentIndex < m_segments.size()) {
        // A running glide would end at the old place.
        m_animation->stop();
        placeSliderNow();
    }
}

QRect SegmentedControl::sliderTarget() const
{
    QRect target = m_segments[m_currentIndex]->geometry();
    target.moveTop((height() - target.height()) / 2);
    return target;
}

void SegmentedControl::placeSliderNow()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_segments.size()) {
        return;
    }
    m_slider->setGeometry(sliderTarget());
    restoreStacking();
    update();
}

void SegmentedControl::restoreStacking()
{
    m_slider->lower();
    for (QWidget* segment : qAsConst(m_segments)) {
        segment->raise();
    }
}

void SegmentedControl::markSelected(int index, bool selected)
{
    if (auto* label = qobject_cast<QLabel*>(m_segments[index])) {
        label->setProperty("selected", selected);
        repolish(label);
    }
}

void SegmentedControl::repaintAll()
{
    update();
    m_slider->update();
    for (QWidget* segment : qAsConst(m_segments)) {
        segment->update();
    }
}

} // namespace JuxAuth
