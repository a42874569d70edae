#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/MotionGraphicNode.h"

#include <QHash>
#include <QJsonArray>
#include <QPair>
#include <QSizeF>
#include <QVector>

#include <functional>

// The prepared trees of one vector scene layer: a clone of the layer's root per frame, with
// translated and measured texts and boxes grown to fit them, and the pairing of children by name
// between two nodes. Plain data; the widget that paints it supplies fonts and colours.
class VELMOTUTORIAL_EXPORT MotionSceneTree
{
public:
    struct Context
    {
        std::function<QFont(double pixelSize, int weight)> font;
        std::function<QColor(const QJsonObject& paint)> color;
        bool wrapText = false;
    };

    // Trees deeper than this are cut, and no more nodes than this are cloned per preparation.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxNodes = 100000;
    // Scene texts are labels; longer ones are cut so that drawing a frame stays cheap.
    static constexpr int kMaxTextLength = 1000;

    // Clones and prepares the root of every frame; the same source shares one tree.
    void prepare(const QJsonArray& sceneNodes, const QVector<int>& frameSources, const Context& context);

    QVector<MotionGraphicNode>& nodes() { return m_nodes; }
    const QVector<MotionGraphicNode>& nodes() const { return m_nodes; }
    const QVector<int>& frameRoots() const { return m_frameRoots; }
    // The largest root box; invalid when no frame shows the layer.
    QSizeF logicalSize() const { return m_logicalSize; }
    bool hasMultiply() const { return m_multiply; }
    bool isRotating() const { return m_rotating; }

    // Children of a and b paired by name, in paint order; -1 marks a side without a partner.
    const QVector<QPair<int, int>>& childPairs(int a, int b) const;
    // The layout box of the first node called name below node, in node's coordinates.
    QRectF nodeBounds(int node, const QString& name, bool root) const;
    // Re-resolves every node's colours and drops its vector drawing.
    void recolor(const Context& context);

private:
    int cloneNode(const QJsonArray& sceneNodes, int source, QVector<int>& path);
    void prepareNode(int index, const Context& context);
    void prepareText(MotionGraphicNode& node, const QJsonObject& text, const Context& context);
    void growChildren(int index);
    void growBackgrounds(int index);
    void buildTextPath(MotionGraphicNode& node) const;

    QVector<MotionGraphicNode> m_nodes;
    QVector<int> m_frameRoots;
    QSizeF m_logicalSize;
    bool m_multiply = false;
    bool m_rotating = false;
    bool m_clonesCut = false;
    bool m_textsCut = false;
    QVector<bool> m_prepared;
    mutable QHash<QPair<int, int>, QVector<QPair<int, int>>> m_pairCache;
};
