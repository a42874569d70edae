#include "tutorial/engine/MotionSceneTree.h"

#include "tutorial/engine/SceneFormat.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

// Font sizes beyond this are not design data; the fitting search stays short.
constexpr double kMaxFontSize = 1024.0;
constexpr double kEdgeSlack = 0.1;
constexpr double kMeasureHeight = 100000.0;
constexpr double kBackgroundShare = 0.65;

QRectF rectOf(const QJsonValue& value)
{
    const QJsonArray r = value.toArray();
    return QRectF(SceneFormat::number(r.at(0)), SceneFormat::number(r.at(1)), SceneFormat::number(r.at(2)),
                  SceneFormat::number(r.at(3)));
}

QTransform matrixOf(const QJsonValue& value)
{
    const QJsonArray m = value.toArray();
    return QTransform(SceneFormat::number(m.at(0)), SceneFormat::number(m.at(1)), SceneFormat::number(m.at(2)),
                      SceneFormat::number(m.at(3)), 0, 0);
}

bool overlap(double aStart, double aEnd, double bStart, double bEnd)
{
    return bEnd > aStart && aEnd > bStart;
}

bool textFits(QFont font, int pixelSize, const QString& text, const QRectF& box)
{
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    return metrics.height() <= box.height() && metrics.horizontalAdvance(text) + 1 <= box.width();
}

// The largest pixel size, not above the font's, at which the text fits its box on one line; 1
// when none does. A search instead of a countdown keeps huge sizes from costing a measure each.
int fittingPixelSize(const QFont& font, const QString& text, const QRectF& box)
{
    int low = 1;
    int high = font.pixelSize();
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (textFits(font, middle, text, box)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

} // namespace

void MotionSceneTree::prepare(const QJsonArray& sceneNodes, const QVector<int>& frameSources, const Context& context)
{
    m_nodes.clear();
    m_frameRoots.clear();
    m_pairCache.clear();
    m_logicalSize = QSizeF(-1, -1);
    m_clonesCut = false;
    m_textsCut = false;
    QHash<int, int> clonedSources;
    for (int source : frameSources) {
        auto earlier = clonedSources.constFind(source);
        if (earlier != clonedSources.constEnd()) {
            m_frameRoots.append(earlier.value());
            continue;
        }
        QVector<int> path;
        const int root = cloneNode(sceneNodes, source, path);
        clonedSources.insert(source, root);
        m_frameRoots.append(root);
    }
    m_prepared = QVector<bool>(m_nodes.size(), false);
    for (int root : qAsConst(m_frameRoots)) {
        if (root < 0) {
            continue;
        }
        prepareNode(root, context);
        const QSizeF size = m_nodes.at(root).layoutRect.size();
        m_logicalSize = QSizeF(std::max(m_logicalSize.width(), size.width()),
                               std::max(m_logicalSize.height(), size.height()));
    }
    m_multiply = std::any_of(m_nodes.cbegin(), m_nodes.cend(), [](const MotionGraphicNode& n) { return n.multiply; });
    m_rotating = std::any_of(m_nodes.cbegin(), m_nodes.cend(),
                             [](const MotionGraphicNode& n) { return !n.arcPath.isEmpty() && n.rotationPeriod > 0; });
}

int MotionSceneTree::cloneNode(const QJsonArray& sceneNodes, int source, QVector<int>& path)
{
    if (source < 0 || source >= sceneNodes.size()) {
        return -1;
    }
    if (m_nodes.size() >= kMaxNodes) {
        if (!m_clonesCut) {
            qWarning() << "[MotionSceneTree::cloneNode] Too many nodes, the rest dropped";
            m_clonesCut = true;
        }
        return -1;
    }
    const int index = m_nodes.size();
    MotionGraphicNode blank;
    blank.json = sceneNodes.at(source).toObject();
    const QJsonArray sourceChildren = blank.json.value(QLatin1String("children")).toArray();
    m_nodes.append(blank);

    QJsonArray children;
    if (!sourceChildren.isEmpty() && path.size() >= kMaxDepth) {
        qWarning() << "[MotionSceneTree::cloneNode] Nesting deeper than" << kMaxDepth
                   << "levels, children cut";
    } else {
        path.append(source);
        for (const QJsonValue& value : sourceChildren) {
            const double number = value.toDouble(-1.0);
            if (number < 0 || number >= sceneNodes.size() || number != std::floor(number)) {
                continue;
            }
            const int child = static_cast<int>(number);
            if (path.contains(child)) {
                qWarning() << "[MotionSceneTree::cloneNode] Node" << source << "lists its ancestor" << child
                           << "as a child; child dropped";
                continue;
            }
            const int clone = cloneNode(sceneNodes, child, path);
            if (clone >= 0) {
                children.append(clone);
            }
        }
        path.removeLast();
    }
    m_nodes[index].json.insert(QLatin1String("children"), children);
    return index;
}

namespace {

MotionGraphicNode::StrokeAlign strokeAlignOf(const QJsonObject& json)
{
    using Align = MotionGraphicNode::StrokeAlign;
    const QJsonValue value = json.value(QLatin1String("strokeAlign"));
    if (value.isUndefined()) {
        return Align::None;
    }
    const QString align = value.toString();
    if (align == QLatin1String("OUTSIDE")) {
        return Align::Outside;
    }
    return align == QLatin1String("CENTER") ? Align::Center : Align::Inside;
}

} // namespace

void MotionSceneTree::prepareNode(int index, const Context& context)
{
    if (m_prepared.at(index)) {
        return;
    }
    m_prepared[index] = true;
    MotionGraphicNode& node = m_nodes[index];
    const QJsonObject& json = node.json;
    node.type = json.value(QLatin1String("type")).toString();
    node.isText = node.type == QLatin1String("TEXT");
    node.isEllipse = node.type == QLatin1String("ELLIPSE");
    node.hasFillPaths = json.contains(QLatin1String("fillPaths"));
    node.strokeAlign = strokeAlignOf(json);
    node.name = json.value(QLatin1String("name")).toString();
    node.rect = rectOf(json.value(QLatin1String("rect")));
    node.layoutRect = node.rect;
    node.matrix = matrixOf(json.value(QLatin1String("matrix")));
    node.opacity = SceneFormat::number(json.value(QLatin1String("opacity")));
    node.radius = SceneFormat::number(json.value(QLatin1String("radius")));
    node.strokeWidth = SceneFormat::number(json.value(QLatin1String("strokeWidth")));
    node.clip = json.value(QLatin1String("clip")).toBool();
    node.multiply = json.value(QLatin1String("blend")).toString() == QLatin1String("multiply");
    node.fill = context.color(json.value(QLatin1String("fill")).toObject());
    node.stroke = context.color(json.value(QLatin1String("stroke")).toObject());
    node.icon = SceneFormat::iconForName(json.value(QLatin1String("icon")).toString());

    const QJsonObject arc = json.value(QLatin1String("arc")).toObject();
    if (!arc.isEmpty()) {
        node.arcPath = SceneFormat::arcPath(arc);
        node.rotationPeriod = SceneFormat::number(json.value(QLatin1String("rotationPeriod")));
    }
    const QJsonObject text = json.value(QLatin1String("text")).toObject();
    if (!text.isEmpty()) {
        prepareText(node, text, context);
    }
    QVector<int> children;
    for (const QJsonValue& value : json.value(QLatin1String("children")).toArray()) {
        children.append(value.toInt());
    }
    node.children = children;
    for (int child : children) {
        prepareNode(child, context);
    }
    growChildren(index);
    growBackgrounds(index);
}

void MotionSceneTree::prepareText(MotionGraphicNode& node, const QJsonObject& text, const Context& context)
{
    const QString value = text.value(QLatin1String("value")).toString();
    node.icon = SceneFormat::iconForText(value);
    if (node.icon.isNull()) {
        node.text = QCoreApplication::translate("MotionGraphic", value.toUtf8().constData());
    }
    if (node.text.size() > kMaxTextLength) {
        if (!m_textsCut) {
            qWarning() << "[MotionSceneTree::prepareText] Text longer than" << kMaxTextLength
                       << "characters cut";
            m_textsCut = true;
        }
        node.text.truncate(kMaxTextLength);
    }
    const QString style = text.value(QLatin1String("font")).toObject().value(QLatin1String("style")).toString();
    const double size = std::min(SceneFormat::number(text.value(QLatin1String("size"))), kMaxFontSize);
    node.font = context.font(size, SceneFormat::fontWeight(style));
    node.font.setItalic(SceneFormat::isItalic(style));
    node.alignment = SceneFormat::alignment(text.value(QLatin1String("align")).toString(),
                                            text.value(QLatin1String("vertical")).toString());
    if (node.text.isEmpty()) {
        return;
    }
    if (text.value(QLatin1String("fit")).toBool()) {
        node.font.setPixelSize(fittingPixelSize(node.font, node.text, node.rect));
    }
    const QFontMetricsF metrics(node.font);
    const QStringList pieces = context.wrapText ? node.text.split(QRegularExpression(QStringLiteral("\\s+")))
                                                : node.text.split(QLatin1Char('\n'));
    double widest = 0.0;
    for (const QString& piece : pieces) {
        widest = std::max(widest, metrics.horizontalAdvance(piece));
    }
    const double width = std::max(node.rect.width(), widest + 1);
    const QRectF measured = metrics.boundingRect(QRectF(0, 0, width, kMeasureHeight),
                                                 node.alignment | Qt::TextWordWrap, node.text);
    node.layoutRect.setSize(QSizeF(width, std::max(node.rect.height(), measured.height())));
    if (node.strokeWidth > 0 && node.stroke.alpha() > 0) {
        buildTextPath(node);
    }
}

void MotionSceneTree::buildTextPath(MotionGraphicNode& node) const
{
    QTextLayout layout(node.text, node.font);
    QTextOption option(Qt::Alignment(node.alignment & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(node.layoutRect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double offset = 0.0;
    if (node.alignment & Qt::AlignVCenter) {
        offset = (node.layoutRect.height() - height) / 2;
    } else if (node.alignment & Qt::AlignBottom) {
        offset = node.layoutRect.height() - height;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        // Outlining a glyph runs the font's hinting; a text repeats few glyphs many times.
        QHash<quint32, QPainterPath> outlines;
        for (int i = 0; i < glyphs.size(); ++i) {
            auto outline = outlines.find(glyphs.at(i));
            if (outline == outlines.end()) {
                outline = outlines.insert(glyphs.at(i), raw.pathForGlyph(glyphs.at(i)));
            }
            path.addPath(outline.value().translated(positions.at(i) + QPointF(0, offset)));
        }
    }
    node.textPath = path;
}

void MotionSceneTree::growChildren(int index)
{
    MotionGraphicNode& node = m_nodes[index];
    for (int a : qAsConst(node.children)) {
        MotionGraphicNode& A = m_nodes[a];
        for (int b : qAsConst(node.children)) {
            if (b == a) {
                continue;
            }
            const MotionGraphicNode& B = m_nodes.at(b);
            const bool overlapsVertically = overlap(A.rect.top(), A.rect.bottom(), B.rect.top(), B.rect.bottom());
            const bool overlapsHorizontally = overlap(A.rect.left(), A.rect.right(), B.rect.left(), B.rect.right());
            if (B.layoutRect.width() > B.rect.width() && B.rect.right() <= A.rect.left() + kEdgeSlack &&
                overlapsVertically) {
                A.layoutRect.moveLeft(
                    std::max(A.rect.left() + (B.layoutRect.right() - B.rect.right()), A.layoutRect.left()));
            }
            if (B.layoutRect.height() > B.rect.height() && B.rect.bottom() <= A.rect.top() + kEdgeSlack &&
                overlapsHorizontally) {
                A.layoutRect.moveTop(
                    std::max(A.rect.top() + (B.layoutRect.bottom() - B.rect.bottom()), A.layoutRect.top()));
            }
        }
        node.layoutRect.setWidth(
            std::max(node.rect.width() + (A.layoutRect.right() - A.rect.right()), node.layoutRect.width()));
        node.layoutRect.setHeight(
            std::max(node.rect.height() + (A.layoutRect.bottom() - A.rect.bottom()), node.layoutRect.height()));
    }
}

void MotionSceneTree::growBackgrounds(int index)
{
    MotionGraphicNode& node = m_nodes[index];
    for (int a : qAsConst(node.children)) {
        MotionGraphicNode& A = m_nodes[a];
        if (A.type == QLatin1String("TEXT") || !A.icon.isNull() || !A.children.isEmpty()) {
            continue;
        }
        const QRectF holder = A.rect.adjusted(-kEdgeSlack, -kEdgeSlack, kEdgeSlack, kEdgeSlack);
        for (int d : qAsConst(node.children)) {
            const MotionGraphicNode& D = m_nodes.at(d);
            if (d == a || D.text.isEmpty() || !holder.contains(D.rect)) {
                continue;
            }
            A.layoutRect.setWidth(std::max(A.rect.width() + (D.layoutRect.right() - D.rect.right()), A.layoutRect.width()));
            A.layoutRect.setHeight(
                std::max(A.rect.height() + (D.layoutRect.bottom() - D.rect.bottom()), A.layoutRect.height()));
        }
        if (A.rect.width() > kBackgroundShare * node.rect.width()) {
            A.layoutRect.setWidth(
                std::max(A.rect.width() + (node.layoutRect.width() - node.rect.width()), A.layoutRect.width()));
        }
        if (A.rect.height() > kBackgroundShare * node.rect.height()) {
            A.layoutRect.setHeight(
                std::max(A.rect.height() + (node.layoutRect.height() - node.rect.height()), A.layoutRect.height()));
        }
    }
}

const QVector<QPair<int, int>>& MotionSceneTree::childPairs(int a, int b) const
{
    const QPair<int, int> key(a, b);
    auto cached = m_pairCache.constFind(key);
    if (cached != m_pairCache.constEnd()) {
        return cached.value();
    }
    static const QVector<int> none;
    const QVector<int>& first = a >= 0 ? m_nodes.at(a).children : none;
    const QVector<int>& second = b >= 0 ? m_nodes.at(b).children : none;
    QVector<QPair<int, int>> pairs;
    QVector<bool> taken(second.size(), false);
    for (int c : first) {
        int partner = -1;
        for (int j = 0; j < second.size(); ++j) {
            if (!taken.at(j) && m_nodes.at(second.at(j)).name == m_nodes.at(c).name) {
                taken[j] = true;
                partner = second.at(j);
                break;
            }
        }
        pairs.append(qMakePair(c, partner));
    }
    for (int j = 0; j < second.size(); ++j) {
        if (!taken.at(j)) {
            pairs.append(qMakePair(-1, second.at(j)));
        }
    }
    return m_pairCache.insert(key, pairs).value();
}

QRectF MotionSceneTree::nodeBounds(int index, const QString& name, bool root) const
{
    if (index < 0) {
        return QRectF();
    }
    const MotionGraphicNode& node = m_nodes.at(index);
    QRectF r;
    if (node.name == name) {
        r = QRectF(QPointF(0, 0), node.layoutRect.size());
    } else {
        for (int child : node.children) {
            r = nodeBounds(child, name, false);
            if (!r.isEmpty()) {
                break;
            }
        }
    }
    if (r.isEmpty()) {
        return QRectF();
    }
    if (node.arcPath.isEmpty()) {
        r = node.matrix.mapRect(r);
    }
    if (!root) {
        r.translate(node.layoutRect.topLeft());
    }
    return r;
}

void MotionSceneTree::recolor(const Context& context)
{
    for (MotionGraphicNode& node : m_nodes) {
        node.fill = context.color(node.json.value(QLatin1String("fill")).toObject());
        node.stroke = context.color(node.json.value(QLatin1String("stroke")).toObject());
        node.vectorCache = QPixmap();
    }
}
