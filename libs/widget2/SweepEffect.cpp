#include "widget2/SweepEffect.h"

#include "widget2/ThemeControl.h"

#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <array>
#include <cmath>

namespace JuxWidget2 {

namespace SweepTemplate {

constexpr int kProfileSteps = 4096;
constexpr double kMaxTemplatePixels = 4194304.0;

// The alpha profile across the band, as a fraction of the colour's alpha, at distance x from
// the band's centre line.
double profile(SweepEffect::Mode mode, double x, double sigma, double core)
{
    const double root2Sigma = std::sqrt(2.0) * sigma;
    if (mode == SweepEffect::Mode::Sweep) {
        if (sigma <= 0.0) {
            return std::abs(x) < core ? 1.0 : 0.0;
        }
        const double g = std::erf(core / root2Sigma);
        if (g < 0.0001) {
            return std::exp(-x * x / (2.0 * sigma * sigma));
        }
        return (std::erf((x + core) / root2Sigma) - std::erf((x - core) / root2Sigma)) / (2.0 * g);
    }
    const double reveal = sigma <= 0.0 ? (x >= 0.0 ? 1.0 : 0.0) : (1.0 + std::erf(x / root2Sigma)) / 2.0;
    return mode == SweepEffect::Mode::Reveal ? reveal : 1.0 - reveal;
}

} // namespace SweepTemplate

SweepEffect::SweepEffect(QObject* parent) : QGraphicsEffect(parent), mAnimation(new QVariantAnimation(this))
{
    mAnimation->setStartValue(0.0);
    mAnimation->setEndValue(1.0);
    mAnimation->setDuration(4000);
    mAnimation->setLoopCount(-1);
    mAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(mAnimation, &QVariantAnimation::valueChanged, this, &SweepEffect::onAnimationValue);
    connect(mAnimation, &QVariantAnimation::stateChanged, this,
            [this](QAbstractAnimation::State state) { emit sigStateChanged(state); });
    connect(mAnimation, &QVariantAnimation::finished, this, [this] {
        if (!mSuppressFinish) {
            emit sigFinished();
        }
    });
    connect(this, &QGraphicsEffect::enabledChanged, this, [this](bool enabled) {
        if (!enabled) {
            stopSuppressed();
            releasePixmaps();
        }
    });
}

SweepEffect::~SweepEffect()
{
    // No signals from a dying effect.
    mAnimation->disconnect(this);
}

bool SweepEffect::setBoundedValue(double& field, double value, double min, double max)
{
    if (!std::isfinite(value)) {
        return false;
    }
    value = std::max(std::min(value, max), min);
    if (value == field) {
        return false;
    }
    field = value;
    update();
    return true;
}

void SweepEffect::markTemplateDirty()
{
    mTemplateDirty = true;
    update();
    emit sigParametersChanged();
}

void SweepEffect::setMode(Mode mode)
{
    if (mode < Mode::Sweep || mode > Mode::Cover || mode == mMode) {
        return;
    }
    mMode = mode;
    markTemplateDirty();
}

void SweepEffect::setColor(const QColor& color)
{
    if (!color.isValid() || color == mColor) {
        return;
    }
    mColor = color;
    markTemplateDirty();
}

void SweepEffect::setOpacity(double opacity)
{
    if (setBoundedValue(mOpacity, opacity, 0.0, 1.0)) {
        emit sigParametersChanged();
    }
}

void SweepEffect::setAngle(double degrees)
{
    if (!std::isfinite(degrees)) {
        return;
    }
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    if (setBoundedValue(mAngle, wrapped, 0.0, 360.0)) {
        markTemplateDirty();
    }
}

void SweepEffect::setWidthRatio(double ratio)
{
    if (setBoundedValue(mWidthRatio, ratio, 0.01, 2.0)) {
        markTemplateDirty();
    }
}

void SweepEffect::setSoftness(double softness)
{
    if (setBoundedValue(mSoftness, softness, 0.0, 1.0)) {
        markTemplateDirty();
    }
}

void SweepEffect::setProgress(double progress)
{
    if (setBoundedValue(mProgress, progress, 0.0, 1.0)) {
        emit sigProgressChanged(mProgress);
    }
}

void SweepEffect::setStartProgress(double progress)
{
    if (setBoundedValue(mStartProgress, progress, 0.0, 1.0)) {
        emit sigParametersChanged();
    }
}

int SweepEffect::duration() const
{
    return mAnimation->duration();
}

void SweepEffect::setDuration(int ms)
{
    ms = std::max(ms, 0);
    if (ms == mAnimation->duration()) {
        return;
    }
    if (ms == 0 && mAnimation->state() != QAbstractAnimation::Stopped) {
        stopSuppressed();
        mAnimation->setDuration(0);
        emit sigParametersChanged();
        finishImmediately();
        return;
    }
    mAnimation->setDuration(ms);
    emit sigParametersChanged();
}

int SweepEffect::loopCount() const
{
    return mAnimation->loopCount();
}

void SweepEffect::setLoopCount(int count)
{
    if (count != -1 && count < 1) {
        count = 1;
    }
    if (count == mAnimation->loopCount()) {
        return;
    }
    mAnimation->setLoopCount(count);
    emit sigParametersChanged();
}

QEasingCurve SweepEffect::easingCurve() const
{
    return mAnimation->easingCurve();
}

void SweepEffect::setEasingCurve(const QEasingCurve& curve)
{
    mAnimation->setEasingCurve(curve);
    emit sigParametersChanged();
}

QAbstractAnimation::State SweepEffect::state() const
{
    return mAnimation->state();
}

void SweepEffect::stopSuppressed()
{
    const bool previous = mSuppressFinish;
    mSuppressFinish = true;
    mAnimation->stop();
    mSuppressFinish = previous;
}

void SweepEffect::start(bool animated)
{
    stopSuppressed();
    if (animated && isEnabled() && mAnimation->duration() != 0 &&
        ThemeControl::instance()->animationEnable()) {
        setProgress(mStartProgress);
        mAnimation->start();
        return;
    }
    finishImmediately();
}

void SweepEffect::finishImmediately()
{
    stopSuppressed();
    setProgress(1.0);
    emit sigFinished();
}

void SweepEffect::stop()
{
    stopSuppressed();
}

void SweepEffect::pause()
{
    if (mAnimation->state() == QAbstractAnimation::Running) {
        mAnimation->pause();
    }
}

void SweepEffect::resume()
{
    if (mAnimation->state() != QAbstractAnimation::Paused) {
        return;
    }
    if (ThemeControl::instance()->animationEnable()) {
        mAnimation->resume();
    } else {
        finishImmediately();
    }
}

void SweepEffect::onAnimationValue(const QVariant& value)
{
    // A stopped animation reports values when its duration or range is set: no sweep moves then.
    if (mAnimation->state() == QAbstractAnimation::Stopped) {
        return;
    }
    if (mAnimation->state() == QAbstractAnimation::Running && !ThemeControl::instance()->animationEnable()) {
        finishImmediately();
        return;
    }
    setProgress(mStartProgress + (1.0 - mStartProgress) * value.toDouble());
}

void SweepEffect::releasePixmaps()
{
    mComposite.clear();
    mTemplate = QPixmap();
    mTemplateImage = QImage();
    mSource = QPixmap();
    mSourceImage = QImage();
}

bool SweepEffect::wantsProgress() const
{
    switch (mMode) {
    case Mode::Sweep:
        return mProgress > 0.0 && mProgress < 1.0;
    case Mode::Reveal:
        return mProgress != 1.0;
    case Mode::Cover:
        return mProgress != 0.0;
    }
    return false;
}

void SweepEffect::draw(QPainter* painter)
{
    if (mOpacity == 0.0 || mColor.alpha() == 0 || !wantsProgress()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = currentSource(painter, &offset);
    if (source.isNull()) {
        return;
    }
    const double ratio = source.devicePixelRatioF();
    prepareTemplate(source.size(), ratio);
    // A template scaled down for its size is drawn back up smoothly, which only a painter does.
    const bool unscaled = qFuzzyCompare(mTemplate.devicePixelRatioF(), ratio);
    const QImage& composite =
        mComposesWithPainter || !unscaled ? composeWithPainter(source) : composeBand(source);
    // The source and its offset are in device coordinates: draw without the world transform.
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, composite);
    painter->restore();
}

QPixmap SweepEffect::currentSource(QPainter* painter, QPoint* offset)
{
    // Qt renders a widget's pixels afresh on every request, but keeps the last rendering in
    // QPixmapCache until the widget or one of its children asks for a repaint (a repaint the
    // effect itself asks for does not count). While that entry still shares our copy, the widget
    // looks as it did; a new painter transformation (the widget moved) or pixel ratio asks
    // again. Should the cache drop the entry for room, the pixels are merely taken again. So
    // nothing but this member may keep a copy of the source between frames.
    const QTransform transform = painter->worldTransform();
    const double deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (mSource.isNull() || mSource.isDetached() || transform != mSourceTransform ||
        deviceRatio != mSourceDeviceRatio) {
        ++mSourceRenders;
        mSource = sourcePixmap(Qt::DeviceCoordinates, &mSourceOffset, QGraphicsEffect::NoPad);
        mSourceImage = QImage();
        mSourceTransform = transform;
        mSourceDeviceRatio = deviceRatio;
    }
    *offset = mSourceOffset;
    return mSource;
}

const QImage& SweepEffect::composeWithPainter(const QPixmap& source)
{
    QImage& target = mComposite.paintTarget(source.size(), source.devicePixelRatioF());
    QPainter composite(&target);
    composite.setCompositionMode(QPainter::CompositionMode_Source);
    composite.drawPixmap(0, 0, source);
    composite.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    composite.setOpacity(mOpacity);
    drawLight(&composite, source);
    return target;
}

const QImage& SweepEffect::composeBand(const QPixmap& source)
{
    if (mSourceImage.isNull()) {
        mSourceImage = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (mTemplateImage.isNull()) {
        mTemplateImage = mTemplate.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const double ratio = source.devicePixelRatioF();
    const QPointF at = templatePosition(QSizeF(source.width() / ratio, source.height() / ratio));
    const QPoint lightAt(qRound(at.x() * ratio), qRound(at.y() * ratio));
    return mComposite.compose(mSourceImage, mTemplateImage, lightAt,
                              Internal::SweepComposite::constAlphaFor(mOpacity));
}

QPointF SweepEffect::templatePosition(const QSizeF& s) const
{
    const double tr = mTemplate.devicePixelRatioF();
    const QSizeF t(mTemplate.width() / tr, mTemplate.height() / tr);
    return QPointF((s.width() - t.width()) / 2 + (mProgress - 0.5) * mTravelX,
                   (s.height() - t.height()) / 2 + (mProgress - 0.5) * mTravelY);
}

void SweepEffect::drawLight(QPainter* painter, const QPixmap& source)
{
    if (mTemplate.isNull()) {
        return;
    }
    const double ratio = source.devicePixelRatioF();
    const QSizeF s(source.width() / ratio, source.height() / ratio);
    const double tr = mTemplate.devicePixelRatioF();
    const QSizeF t(mTemplate.width() / tr, mTemplate.height() / tr);
    QPointF at = templatePosition(s);
    if (qFuzzyCompare(tr, ratio)) {
        // Unscaled template: whole device pixels make the move a plain copy.
        at = QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio);
        painter->drawPixmap(at, mTemplate);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(at, t), mTemplate, QRectF(mTemplate.rect()));
}

void SweepEffect::prepareTemplate(const QSize& size, double ratio)
{
    if (!mTemplateDirty && !mTemplate.isNull() && size == mTemplateSourceSize && ratio == mTemplateRatio) {
        return;
    }
    ++mTemplateBuilds;
    const double w = size.width();
    const double h = size.height();
    const double theta = mAngle * M_PI / 180.0;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double L = w * std::abs(c) + h * std::abs(s);
    const double band = L * mWidthRatio;
    const double sigma = mSoftness * band / 6.0;
    const double core = mMode == Mode::Sweep ? (1.0 - mSoftness) * band / 2.0 : 0.0;
    const double e = std::max(4.0 * sigma + core, 0.5);
    const double D = 2.0 * e;
    const bool horizontal = std::abs(c) >= std::abs(s);
    mTravelX = horizontal ? (L + D) / c / ratio : 0.0;
    mTravelY = horizontal ? 0.0 : (L + D) / s / ratio;
    double tw = w;
    double th = h;
    if (mMode == Mode::Sweep) {
        if (horizontal) {
            tw = (D + h * std::abs(s)) / std::abs(c) + 4.0;
        } else {
            th = (D + w * std::abs(c)) / std::abs(s) + 4.0;
        }
    } else if (horizontal) {
        tw = w + std::abs((L + D) / c) + 4.0;
    } else {
        th = h + std::abs((L + D) / s) + 4.0;
    }
    const double k = std::min(1.0, std::sqrt(SweepTemplate::kMaxTemplatePixels / std::max(tw * th, 1.0)));
    const int W = std::max(int(std::ceil(tw * k)), 1);
    const int H = std::max(int(std::ceil(th * k)), 1);

    std::array<QRgb, SweepTemplate::kProfileSteps + 1> table;
    for (int i = 0; i <= SweepTemplate::kProfileSteps; ++i) {
        const double x = (2.0 * i / SweepTemplate::kProfileSteps - 1.0) * e;
        const double a = std::clamp(SweepTemplate::profile(mMode, x, sigma, core), 0.0, 1.0);
        const int alpha = qRound(mColor.alpha() * a);
        table[size_t(i)] = qPremultiply(qRgba(mColor.red(), mColor.green(), mColor.blue(), alpha));
    }
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    const double scale = SweepTemplate::kProfileSteps / (k * D);
    for (int y = 0; y < H; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = (y + 0.5 - H / 2.0) * s;
        for (int x = 0; x < W; ++x) {
            const double along = (x + 0.5 - W / 2.0) * c + dy;
            const int index = std::clamp(qRound(along * scale + SweepTemplate::kProfileSteps / 2.0), 0,
                                         SweepTemplate::kProfileSteps);
            line[x] = table[size_t(index)];
        }
    }
    image.setDevicePixelRatio(k * ratio);
    mTemplate = QPixmap::fromImage(image);
    mTemplateImage = QImage();
    mTemplateSourceSize = size;
    mTemplateRatio = ratio;
    mTemplateDirty = false;
}

void SweepEffect::sourceChanged(ChangeFlags flags)
{
    if (flags & QGraphicsEffect::SourceDetached) {
        stopSuppressed();
        releasePixmaps();
    }
    // Any change of the source: its pixels are taken again at the next frame.
    mSource = QPixmap();
    mSourceImage = QImage();
    QGraphicsEffect::sourceChanged(flags);
}

} // namespace JuxWidget2
