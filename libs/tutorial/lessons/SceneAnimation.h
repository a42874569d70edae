#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/AnimationWidget.h"

#include <QPixmap>

class ClickRipple;
class DemoCursor;
class DesktopSkeleton;
class SceneCrossfade;

// The base of the lessons drawn as a scene of child graphics over a stylised desktop. The scene
// is 436 logical units wide, centred in the widget and scaled by the pixel ratio; lessons place
// their graphics for a time in applySceneFrame. The last stretch of the timeline dissolves the
// final picture into the first, from two snapshots taken once until the scene changes.
class VELMOTUTORIAL_EXPORT SceneAnimation : public AnimationWidget
{
    Q_OBJECT
public:
    static constexpr double kSceneWidth = 436.0;
    static constexpr double kSceneHeight = 396.0;

    explicit SceneAnimation(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;
    void applyFrame(double ms) override;

    // Places and styles every graphic for that time; depends on nothing but the time and settings.
    virtual void applySceneFrame(double ms) = 0;
    virtual QSizeF sceneSize() const;
    // Length of the restart cross-fade in ms; below 1 counts as 1.
    virtual int resetDuration() const;

    void placeWidget(QWidget* widget, const QRectF& sceneRect);
    QPoint scenePosition(const QPointF& scenePoint) const;
    void refreshScene();
    // A cursor's 23 × 23 box at a scene point, with its opacity.
    void placeCursor(DemoCursor* cursor, const QPointF& topLeft, double opacity);
    // A ripple's 64 × 64 square centred on a scene point, played from its click.
    void placeRipple(ClickRipple* ripple, const QPointF& centre, double elapsed);
    double sceneRatio() const;
    // How far (in logical units) the 436-unit scene is shifted right inside a wider widget.
    double sceneOffset() const;

private:
    QPixmap snapshot() const;
    void clearCrossfade();
    void queueRefresh();

    DesktopSkeleton* m_backdrop;
    SceneCrossfade* m_crossfade;
    bool m_applying = false;
};
