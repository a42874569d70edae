#pragma once

#include "editor/PointInfoHost.h"

#include <QGraphicsView>

#include <functional>

// The view that shows a pin's content: no frame, no scroll bars, a transparent background.
// Mouse and wheel input the content does not take goes on to the pin window, which moves,
// zooms and closes the pin. It hosts the magnifier's loupe, which enlarges the content under
// the cursor as the pin shows it, turned and zoomed.
class PinGraphicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PinGraphicView(QGraphicsScene* scene, QWidget* parent);
    // While the pin's marks are being edited the scene takes the mouse first.
    void setSceneInput(bool on) { mSceneInput = on; }
    bool sceneInput() const { return mSceneInput; }
    // Outside mark editing, left presses at scene points this answers true for go to the scene
    // first (text lying over the picture); a press the scene takes keeps its moves and release.
    using ScenePressFilter = std::function<bool(QPointF scenePos)>;
    void setScenePressFilter(ScenePressFilter filter) { mScenePressFilter = std::move(filter); }
    PointInfoHost* pointInfoHost() { return &mPointInfoHost; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Keys run the pin's shortcuts first, marked as key-made for the confirmations.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Drops belong to the pin window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool runPinShortcut(QKeyEvent* event, bool press);
    // A text annotation being typed into takes its keys before the pin's shortcuts.
    bool sceneTakesKeys() const;

    bool sceneWantsPress(QMouseEvent* event) const;

    bool mSceneInput = false;
    ScenePressFilter mScenePressFilter;
    bool mScenePressTaken = false;
    PointInfoHost mPointInfoHost;
};
