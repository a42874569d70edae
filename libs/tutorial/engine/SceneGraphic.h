#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QPainter>
#include <QPixmap>

// The base of the drawn scene pieces: a fixed design size that scales with the pixel ratio, an
// artwork cache redrawn only after an invalidation, and an opacity and composition mode applied
// when the cache is put on screen. Pieces take no mouse input and run no timers: the lessons
// drive them frame by frame. GUI thread only.
class VELMOTUTORIAL_EXPORT SceneGraphic : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit SceneGraphic(QWidget* parent = nullptr);

    // Clamped to 0..1 (NaN gives 0); repaints from the cache.
    void setOpacity(double opacity);
    double opacity() const;
    void setCompositionMode(QPainter::CompositionMode mode);
    QPainter::CompositionMode compositionMode() const;

    QSize sizeHint() const override;
    // The design size of the piece; public so that a container can lay pieces out by it.
    virtual QSizeF logicalSize() const = 0;

signals:
    void sigSizeHintChanged();
    void sigArtworkChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

    // Draws the whole piece in design units; the painter is already scaled.
    virtual void paintGraphic(QPainter& painter) = 0;

    void invalidateGraphic();
    QFont sceneFont(double pixelSize, int weight) const;
    // Fills the glyph's outline, sized to the shorter side of the rectangle and centred in it.
    void drawIcon(QPainter& painter, const QRectF& rect, QChar icon, const QColor& color) const;

private:
    void remeasure();
    void drawArtwork(const QPoint& at, const QPixmap& artwork);

    QPixmap m_cache;
    bool m_dirty = true;
    QPainter::CompositionMode m_compositionMode = QPainter::CompositionMode_SourceOver;
    double m_opacity = 1.0;
};
