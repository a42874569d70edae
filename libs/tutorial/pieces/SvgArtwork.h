#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

#include <QSvgRenderer>

// One themed SVG illustration at a fixed logical size in a lesson scene; the file is read again
// with the new colours on the first paint after a theme change.
class VELMOTUTORIAL_EXPORT SvgArtwork : public SceneGraphic
{
    Q_OBJECT
public:
    SvgArtwork(const QString& resourcePath, const QSizeF& logicalSize, QWidget* parent = nullptr);

    // Only this part of the drawing fills the piece from the next paint on; a null box leaves the
    // box in force until the next reload.
    void setViewBox(const QRectF& viewBox);

protected:
    QSizeF logicalSize() const override;
    void paintGraphic(QPainter& painter) override;
    void onThemeChanged() override;

private:
    QString m_resourcePath;
    QSizeF m_logicalSize;
    QRectF m_viewBox;
    QSvgRenderer m_renderer;
};
