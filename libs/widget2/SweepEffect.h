#pragma once

#include "widget2/JuxWidget2Global.h"
#include "widget2/SweepComposite.h"

#include <QAbstractAnimation>
#include <QColor>
#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>
#include <QTransform>

class QVariantAnimation;

namespace JuxWidget2 {

// A band of light that sweeps over a widget (Sweep), or a soft colour edge that uncovers
// (Reveal) or covers (Cover) it. The band is one template image, rebuilt only when the mode, the
// colour, the angle, the width, the softness, the source size or the pixel ratio change, and
// then only moved; the light lands only on pixels the widget paints. With the global animation
// switch off the sweep jumps to its end. The widget's pixels are taken again only when the widget
// asked for a repaint of its own (or moved), and a frame of a moving band composes only the
// band's rectangle.
class JUXWIDGET2_EXPORT SweepEffect : public QGraphicsEffect
{
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY sigParametersChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY sigParametersChanged)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY sigParametersChanged)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY sigParametersChanged)
    Q_PROPERTY(double widthRatio READ widthRatio WRITE setWidthRatio NOTIFY sigParametersChanged)
    Q_PROPERTY(double softness READ softness WRITE setSoftness NOTIFY sigParametersChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY sigProgressChanged)
    Q_PROPERTY(double startProgress READ startProgress WRITE setStartProgress NOTIFY sigParametersChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY sigParametersChanged)
    Q_PROPERTY(int loopCount READ loopCount WRITE setLoopCount NOTIFY sigParametersChanged)
    Q_PROPERTY(QEasingCurve easingCurve READ easingCurve WRITE setEasingCurve NOTIFY sigParametersChanged)
    Q_PROPERTY(QAbstractAnimation::State state READ state NOTIFY sigStateChanged)
public:
    enum class Mode
    {
        Sweep = 0,
        Reveal = 1,
        Cover = 2,
    };
    Q_ENUM(Mode)

    explicit SweepEffect(QObject* parent = nullptr);
    ~SweepEffect() override;

    Mode mode() const { return mMode; }
    void setMode(Mode mode);
    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    double opacity() const { return mOpacity; }
    void setOpacity(double opacity);
    double angle() const { return mAngle; }
    void setAngle(double degrees);
    double widthRatio() const { return mWidthRatio; }
    void setWidthRatio(double ratio);
    double softness() const { return mSoftness; }
    void setSoftness(double softness);
    double progress() const { return mProgress; }
    void setProgress(double progress);
    double startProgress() const { return mStartProgress; }
    void setStartProgress(double progress);
    int duration() const;
    void setDuration(int ms);
    int loopCount() const;
    void setLoopCount(int count);
    QEasingCurve easingCurve() const;
    void setEasingCurve(const QEasingCurve& curve);
    QAbstractAnimation::State state() const;

    void start(bool animated = true);
    void stop();
    void pause();
    void resume();

    // For tests and benchmarks: the band template and how often it was built; the last frame
    // before it was drawn; how often the widget's pixels were taken.
    QPixmap templateForTest() const { return mTemplate; }
    QImage compositeForTest() const { return mComposite.image(); }
    int sourceRenderCountForTest() const { return mSourceRenders; }
    int templateBuildCountForTest() const { return mTemplateBuilds; }
    void prepareTemplateForTest(const QSize& size, double ratio) { prepareTemplate(size, ratio); }

signals:
    void sigParametersChanged();
    void sigProgressChanged(double progress);
    void sigStateChanged(QAbstractAnimation::State state);
    void sigFinished();

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;
    // Paints the band into a painter over the source (logical units of the source).
    virtual void drawLight(QPainter* painter, const QPixmap& source);
    // The double setters' rule: non-finite refused; limited to [min, max]; stored and repainted
    // only on a change.
    bool setBoundedValue(double& field, double value, double min, double max);
    void releasePixmaps();
    void stopSuppressed();
    // For a subclass whose drawLight() paints more than the bare band template: each frame is
    // then composed with a painter around drawLight().
    void setComposesWithPainter(bool on) { mComposesWithPainter = on; }

private:
    bool wantsProgress() const;
    void prepareTemplate(const QSize& size, double ratio);
    void finishImmediately();
    void onAnimationValue(const QVariant& value);
    void markTemplateDirty();
    QPixmap currentSource(QPainter* painter, QPoint* offset);
    QPointF templatePosition(const QSizeF& source) const;
    const QImage& composeWithPainter(const QPixmap& source);
    const QImage& composeBand(const QPixmap& source);

    QVariantAnimation* mAnimation;
    Internal::SweepComposite mComposite;
    QPixmap mTemplate;
    QImage mTemplateImage;
    QPixmap mSource;
    QImage mSourceImage;
    QPoint mSourceOffset;
    QTransform mSourceTransform;
    double mSourceDeviceRatio = 0.0;
    QSize mTemplateSourceSize;
    double mTemplateRatio = 0.0;
    double mTravelX = 0.0;
    double mTravelY = 0.0;
    bool mTemplateDirty = true;
    Mode mMode = Mode::Sweep;
    QColor mColor = Qt::white;
    double mOpacity = 0.65;
    double mAngle = 30.0;
    double mWidthRatio = 0.65;
    double mSoftness = 1.0;
    double mProgress = 0.0;
    double mStartProgress = 0.1;
    bool mSuppressFinish = false;
    bool mComposesWithPainter = false;
    int mTemplateBuilds = 0;
    int mSourceRenders = 0;
};

} // namespace JuxWidget2
