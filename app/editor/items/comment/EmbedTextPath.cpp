#include "editor/items/comment/EmbedTextPath.h"

#include "utils/VariantBytes.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QTransform>

#include <cmath>

namespace EmbedTextPathGeometry {

QTransform turnAbout(const QPointF& centre, double degrees)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// QPainterPath values by the type id registered at start-up (RegisterStreamMetaTypes).
int pathTypeId()
{
    return QMetaType::type("QPainterPath");
}

QVariant pathToVariant(const QPainterPath& path)
{
    const int id = pathTypeId();
    return id == QMetaType::UnknownType ? QVariant() : QVariant(id, &path);
}

QPainterPath variantToPath(const QVariant& value)
{
    const int id = pathTypeId();
    if (id == QMetaType::UnknownType || value.userType() != id) {
        return QPainterPath();
    }
    return *static_cast<const QPainterPath*>(value.constData());
}

} // namespace EmbedTextPathGeometry

double EmbedTextPath::drawnRotation() const
{
    if (!follow) {
        return 0;
    }
    return isUpsideDown(angle) ? angle - 180 : angle;
}

void EmbedTextPath::rebuild(const QFont& font)
{
    const QFontMetricsF metrics(font);
    QRectF rect = metrics.boundingRect(text);
    rect.moveCenter(centre);
    QPainterPath glyphs;
    glyphs.addText(QPointF(rect.left(), rect.top() + metrics.ascent()), font, text);
    const double x = metrics.horizontalAdvance(QStringLiteral("x"));
    rect.adjust(-x, 0, x, 0);
    const double radius = qMax(2.0, 0.15 * qMin(rect.width(), rect.height()));
    QPainterPath box;
    box.addRoundedRect(rect, radius, radius);
    // QLineF angles run counter-clockwise on screen, painter rotations clockwise.
    const QTransform turn = EmbedTextPathGeometry::turnAbout(centre, -drawnRotation());
    glyphPath = turn.map(glyphs);
    boxPath = turn.map(box);
}

void EmbedTextPath::moveTo(const QPointF& newCentre, double newAngle)
{
    if (qFuzzyCompare(newCentre.x() + 1, centre.x() + 1) && qFuzzyCompare(newCentre.y() + 1, centre.y() + 1) &&
        newAngle == angle) {
        return;
    }
    const QPointF delta = newCentre - centre;
    if (follow) {
        if (isUpsideDown(angle) != isUpsideDown(newAngle)) {
            const QTransform flip = EmbedTextPathGeometry::turnAbout(boxPath.boundingRect().center(), 180);
            glyphPath = flip.map(glyphPath);
            boxPath = flip.map(boxPath);
        }
        QTransform t = QTransform::fromTranslate(delta.x(), delta.y());
        t *= EmbedTextPathGeometry::turnAbout(newCentre, angle - newAngle);
        glyphPath = t.map(glyphPath);
        boxPath = t.map(boxPath);
    } else {
        const QTransform t = QTransform::fromTranslate(delta.x(), delta.y());
        glyphPath = t.map(glyphPath);
        boxPath = t.map(boxPath);
    }
    centre = newCentre;
    angle = newAngle;
}

QVariantMap EmbedTextPath::toMap() const
{
    return QVariantMap{{QStringLiteral("id"), id},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("txtBound"), EmbedTextPathGeometry::pathToVariant(boxPath)},
                       {QStringLiteral("txtPath"), EmbedTextPathGeometry::pathToVariant(glyphPath)},
                       {QStringLiteral("center"), centre},
                       {QStringLiteral("angle"), angle}};
}

QByteArray EmbedTextPath::toBytes() const
{
    return toQByteArray(toMap());
}

bool EmbedTextPath::fromMap(const QVariantMap& map, EmbedTextPath* out)
{
    const QVariant id = map.value(QStringLiteral("id"));
    if (id.userType() != QMetaType::Int) {
        return false;
    }
    EmbedTextPath p;
    p.id = id.toInt();
    p.text = map.value(QStringLiteral("text")).toString();
    p.boxPath = EmbedTextPathGeometry::variantToPath(map.value(QStringLiteral("txtBound")));
    p.glyphPath = EmbedTextPathGeometry::variantToPath(map.value(QStringLiteral("txtPath")));
    const QVariant line = map.value(QStringLiteral("line"));
    if (line.userType() == QMetaType::QLineF) {
        p.centre = line.toLineF().center();
        p.angle = 0;
    } else {
        p.centre = map.value(QStringLiteral("center")).toPointF();
        bool ok = false;
        const double a = map.value(QStringLiteral("angle")).toDouble(&ok);
        p.angle = ok && std::isfinite(a) ? a : 0;
    }
    *out = p;
    return true;
}
