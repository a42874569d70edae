#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

#include <QJsonArray>
#include <QRectF>
#include <QStringList>
#include <QVector>

class AnnotationDocument;
class AnnotationPath;
class CaptureSelectionOverlay;
class ClickRipple;
class SvgArtwork;

// The engine of the annotation tool lessons: a keyframed vector scene file turned into live
// scene pieces. Each keyframe is a motion phase; each layer (by name) becomes a document, tool
// bar, cursor, ripple, path, magnifier or plain mark; clicks come from ripples that rise or move,
// and a cursor rides the tip of the path it draws.
class VELMOTUTORIAL_EXPORT AnnotationAnimation : public SceneAnimation
{
    Q_OBJECT
public:
    struct Layer
    {
        QWidget* graphic = nullptr;
        QString name;
        QVector<int> frameNodes;
        int revealPhase = -1;
    };
    struct Click
    {
        int layer = -1;
        int phase = 0;
        int cursorLayer = -1;
        ClickRipple* ripple = nullptr;
    };
    struct Drawing
    {
        int pathLayer = -1;
        int cursorLayer = -1;
    };

    // Read-only views for the lessons' checks.
    const QVector<Layer>& sceneLayers() const { return m_layers; }
    const QVector<Click>& sceneClicks() const { return m_clicks; }
    const QVector<Drawing>& sceneDrawings() const { return m_drawings; }
    QRectF captureRegion() const { return captureBounds(); }
    QPointF clickPoint(int click) const;

protected:
    AnnotationAnimation(const QString& scenePath, const QVector<int>& stepPhases,
                        const QStringList& stepNames, QWidget* parent = nullptr);

    void applySceneFrame(double ms) override;
    QSizeF sceneSize() const override;

private:
    void createLayers(const QVector<QVector<int>>& frameLayers);
    void createDrawings();
    void createClicks();
    QRectF captureBounds() const;
    QRectF layerBounds(const Layer& layer, int frame) const;
    double layerOpacity(const Layer& layer, int frame) const;
    QRectF frameBounds(int layer, int frame) const;
    QPointF cursorHotSpot(int layer, int frame) const;
    QPointF clickCenter(const Click& click) const;
    double drawingProgress(const AnnotationPath* path, double ms) const;
    QChar toolIcon(int node) const;
    QString nodeName(int node) const;
    AnnotationPath* pathOf(const Drawing& drawing) const;

    QJsonArray m_sceneNodes;
    QVector<QRectF> m_nodeRects;
    QVector<double> m_nodeOpacities;
    QVector<Layer> m_layers;
    QVector<Click> m_clicks;
    QVector<Drawing> m_drawings;
    MotionSequence m_motion;
    int m_frameCount = 0;
    SvgArtwork* m_windowArtwork = nullptr;
    CaptureSelectionOverlay* m_maskOverlay = nullptr;
    CaptureSelectionOverlay* m_borderOverlay = nullptr;
    AnnotationDocument* m_documentLayer = nullptr;
    bool m_sensitiveDocument = false;
    double m_overflowHeight = 0.0;
};
