#pragma once

#include "widget2/SweepEffect.h"

#include <QImage>

namespace JuxWidget2 {

// A sweep whose light shows only along the edges of the widget's content, as a glow whose mask
// comes from the image-analysis kit (edge detection, then the glow around the edges). Edges are
// detected again only when the content changed, the glow only when its inputs changed.
class JUXWIDGET2_EXPORT EdgeSweepEffect : public SweepEffect
{
    Q_OBJECT
    Q_PROPERTY(double edgeThreshold READ edgeThreshold WRITE setEdgeThreshold NOTIFY sigEdgeParametersChanged)
    Q_PROPERTY(double edgeStrength READ edgeStrength WRITE setEdgeStrength NOTIFY sigEdgeParametersChanged)
    Q_PROPERTY(double glowRadius READ glowRadius WRITE setGlowRadius NOTIFY sigEdgeParametersChanged)
public:
    explicit EdgeSweepEffect(QObject* parent = nullptr);
    ~EdgeSweepEffect() override;

    double edgeThreshold() const { return mEdgeThreshold; }
    void setEdgeThreshold(double threshold);
    double edgeStrength() const { return mEdgeStrength; }
    void setEdgeStrength(double strength);
    double glowRadius() const { return mGlowRadius; }
    void setGlowRadius(double radius);

    // For tests: how often edges were detected and the mask built.
    int edgeDetectionCountForTest() const { return mDetections; }
    int maskBuildCountForTest() const { return mMaskBuilds; }

signals:
    void sigEdgeParametersChanged();

protected:
    void sourceChanged(ChangeFlags flags) override;
    void drawLight(QPainter* painter, const QPixmap& source) override;

private:
    void prepareEdges(const QPixmap& source);
    void clearCache();
    void edgeParameterChanged();

    QImage mAnalysedImage;
    QImage mEdgeImage;
    QPixmap mEdgeMask;
    QPixmap mLight;
    qint64 mSourceKey = 0;
    QSize mSourceSize;
    double mSourceRatio = 0.0;
    double mEdgeThreshold = 0.08;
    double mEdgeStrength = 3.0;
    double mGlowRadius = 3.0;
    bool mMaskDirty = true;
    int mDetections = 0;
    int mMaskBuilds = 0;
};

} // namespace JuxWidget2
