#include "widget/LoadingLabel.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <cmath>

namespace {

int scaled(int value, double factor)
{
    return static_cast<int>(std::round(value * factor));
}

} // namespace

LoadingLabel::LoadingLabel(QString text, QWidget* parent)
    : QWidget(parent), mText(std::move(text)), mTimer(new QTimer(this))
{
    if (parent) {
        const double r = getPixelRatio(parent);
        for (int* metric : {&mSpinnerSize, &mDashWidth, &mFontSize, &mLeftPadding, &mTopPadding,
                            &mRightPadding, &mBottomPadding, &mSpacing, &mCornerRadius}) {
            *metric = static_cast<int>(*metric * r);
        }
        parent->installEventFilter(this);
    }
    setFont(JuxStyleTheme::instance()->getMainFont());
    connect(mTimer, &QTimer::timeout, this, &LoadingLabel::onFrame);
    mTimer->setInterval(1000 / mFps);
    calculateSize();
    if (mFits) {
        mTimer->start();
    }
}

LoadingLabel::~LoadingLabel()
{
    mTimer->stop();
    if (parentWidget()) {
        parentWidget()->removeEventFilter(this);
    }
}

bool LoadingLabel::isAnimating() const
{
    return mTimer->isActive();
}

QSize LoadingLabel::sizeFor(double x) const
{
    QFont f = font();
    f.setPixelSize(qMax(1, scaled(mFontSize, x)));
    const QFontMetrics metrics(f);
    const int width = scaled(mLeftPadding, x) +
                      qMax(scaled(mSpinnerSize, x), metrics.horizontalAdvance(mText)) +
                      scaled(mRightPadding, x);
    const int height = scaled(mTopPadding, x) + scaled(mSpinnerSize, x) + scaled(mSpacing, x) +
                       metrics.height() + scaled(mBottomPadding, x);
    return QSize(width, height);
}

void LoadingLabel::calculateSize()
{
    if (mLaying) {
        return;
    }
    mLaying = true;
    const QSize limit = parentWidget() ? parentWidget()->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    bool found = false;
    for (double factor : {1.0, 0.5}) {
        const QSize size = sizeFor(factor);
        if (size.width() <= limit.width() && size.height() <= limit.height()) {
            mFitScale = factor;
            mFits = true;
            setFixedSize(size);
            show();
            if (!mTimer->isActive()) {
                mTimer->start();
            }
            found = true;
            break;
        }
    }
    if (!found) {
        mFits = false;
        setFixedSize(0, 0);
        hide();
        mTimer->stop();
    }
    mLaying = false;
}

void LoadingLabel::centre()
{
    QWidget* parent = parentWidget();
    if (!parent) {
        return;
    }
    if (size().isEmpty() || !mFits) {
        hide();
        return;
    }
    move(qMax(0, (parent->width() - width()) / 2), qMax(0, (parent->height() - height()) / 2));
    raise();
}

bool LoadingLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        calculateSize();
        centre();
    }
    return QWidget::eventFilter(watched, event);
}

void LoadingLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    calculateSize();
    centre();
    if (mFits && !mTimer->isActive()) {
        mTimer->start();
    }
}

void LoadingLabel::onFrame()
{
    mAngle = (mAngle + mStep) % 360;
    update();
}

void LoadingLabel::paintEvent(QPaintEvent*)
{
    if (!mFits) {
        return;
    }
    const double x = mFitScale;
    const int spinner = scaled(mSpinnerSize, x);
    const int dash = scaled(mDashWidth, x);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBackground);
    const int radius = scaled(mCornerRadius, x);
    painter.drawRoundedRect(rect(), radius, radius);

    const QRectF ring((width() - spinner) / 2, scaled(mTopPadding, x), spinner, spinner);
    const QPointF c = ring.center();
    const double r = (spinner - dash) / 2.0;
    for (int i = 0; i < 27; ++i) {
        QColor colour = mForeground;
        colour.setAlphaF(1.0 - i / 27.0);
        painter.setPen(QPen(colour, dash, Qt::SolidLine, Qt::RoundCap));
        const double a = qDegreesToRadians(static_cast<double>(i * 10 + mAngle));
        const double b = qDegreesToRadians(static_cast<double>(i * 10 + mAngle + 8));
        painter.drawLine(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)),
                         QPointF(c.x() + r * std::cos(b), c.y() + r * std::sin(b)));
    }

    QFont f = font();
    f.setPixelSize(qMax(1, scaled(mFontSize, x)));
    painter.setFont(f);
    painter.setPen(mForeground);
    const int top = scaled(mTopPadding, x) + spinner + scaled(mSpacing, x);
    const QRect textRect(scaled(mLeftPadding, x), top,
                         width() - scaled(mLeftPadding, x) - scaled(mRightPadding, x),
                         height() - top - scaled(mBottomPadding, x));
    painter.drawText(textRect, Qt::AlignCenter, mText);
}
