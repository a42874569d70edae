#pragma once

#include "tutorial/engine/MotionGraphicNode.h"
#include "tutorial/engine/MotionSceneTree.h"
#include "tutorial/engine/SceneGraphic.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>

// One layer of a vector scene drawn through all the scene's frames: the tween between two
// frames at a progress, with matched children tweening, unmatched ones fading, and loading rings
// turning with the elapsed time. Prepared once per language or font; recoloured per theme.
class VELMOTUTORIAL_EXPORT MotionGraphic : public SceneGraphic
{
    Q_OBJECT
public:
    // sceneNodes: the whole node table; frameSources: this layer's root per frame, or -1;
    // wrapText: measure texts word by word (boxes grow downwards) instead of line by line.
    MotionGraphic(const QJsonArray& sceneNodes, const QVector<int>& frameSources, QWidget* parent = nullptr,
                  bool wrapText = false);

    void setFrame(int from, int to, double progress);
    void setElapsed(double milliseconds);
    // The layout box of the first node of that name in the frame's tree, in the root's units.
    QRectF nodeBounds(const QString& name, int frame) const;
    QSizeF logicalSize() const override;

    static QChar iconForName(const QString& name);
    static QChar iconForText(const QString& value);

protected:
    QColor color(const QJsonObject& paint) const;
    void hideNodes(const QStringList& names);
    void paintGraphic(QPainter& painter) override;
    void onThemeChanged() override;
    void changeEvent(QEvent* event) override;
    // Draws a node in place of its own drawing when it returns true; its children, clip and
    // deferred stroke are still drawn.
    virtual bool paintCustomNode(QPainter& painter, const MotionGraphicNode& node, const QRectF& box);

private:
    void updateMetrics();
    MotionSceneTree::Context context() const;
    void paintNode(QPainter& painter, int a, int b, double t, bool root);
    void paintShape(QPainter& painter, int a, int b, double t, const MotionGraphicNode& style,
                    const QRectF& box, bool deferredStroke);
    void paintVector(QPainter& painter, MotionGraphicNode& node, const QSizeF& size, double alpha);

    MotionSceneTree m_tree;
    QJsonArray m_sceneNodes;
    QVector<int> m_frameSources;
    QSet<QString> m_hidden;
    int m_from = -1;
    int m_to = -1;
    double m_progress = 0.0;
    double m_elapsed = 0.0;
    bool m_wrapText = false;
    bool m_vectorTooLargeWarned = false;
};
