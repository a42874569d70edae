#include "smarttools/objdet/ObjDetListBuilder.h"

#include "smarttools/objdet/SensitiveText.h"

#include <algorithm>
#include <climits>

namespace {

QRectF shapeBounds(const ObjDetObject& object)
{
    return object.polygon.size() >= 3 ? pointsBoundingRect(object.polygon) : object.rect;
}

// Horizontal distance from x to t at height y; INT_MAX when y is above or below t.
int gap(double x, double y, const QRectF& t)
{
    if (y < t.top() || y > t.bottom()) {
        return INT_MAX;
    }
    if (x < t.left()) {
        return static_cast<int>(t.left() - x);
    }
    if (x > t.right()) {
        return static_cast<int>(x - t.right());
    }
    return 0;
}

bool nicknameBeside(const QRectF& a, const QRectF& t)
{
    const double y = a.top() + 0.2 * a.height();
    const int half = static_cast<int>(a.width() * 0.5);
    if ((gap(a.left(), y, t) < half || gap(a.right(), y, t) < half) && a.height() >= t.height()) {
        return true;
    }
    const double y2 = a.top() + 0.45 * a.height();
    const int limit = static_cast<int>(a.width() / 2.5);
    const bool far = gap(a.left(), y2, t) >= limit && gap(a.right(), y2, t) >= limit;
    const bool tall = t.height() > a.height() + a.height() / 10;
    const bool below = t.bottom() > a.bottom() + a.height() / 10;
    return !(far || tall || below);
}

} // namespace

QVector<ObjDetObject> ObjDetListBuilder::build(const QVector<ObjDetObject>& regions,
                                               const QVector<ParsedBlock>& blocks, const ParsedCodes& codes)
{
    m_objects.clear();
    m_textIds.clear();
    m_largestId = -1;
    for (const ObjDetObject& region : regions) {
        if (isKnownObjDetKind(region.kind)) {
            append(region);
        }
    }
    std::stable_sort(m_objects.begin(), m_objects.end(),
                     [](const ObjDetObject& a, const ObjDetObject& b) { return a.id < b.id; });
    for (const ParsedBlock& block : blocks) {
        addTextBlock(block);
    }
    // A text without corners has no place on the image, so it makes no object.
    const int placed = std::min(codes.texts.size(), codes.corners.size());
    for (int i = 0; i < placed; ++i) {
        addCode(codes.texts.at(i), codes.corners.at(i));
    }
    removeHiddenText(m_objects);
    removeNearDuplicates(m_objects);
    removeContained(m_objects);
    inferNicknames(m_objects);
    return m_objects;
}

int ObjDetListBuilder::nextId() const
{
    return m_largestId + 1;
}

void ObjDetListBuilder::append(const ObjDetObject& object)
{
    m_largestId = std::max(m_largestId, object.id);
    m_objects.append(object);
}

int ObjDetListBuilder::idForText(const QString& key)
{
    if (key.isEmpty()) {
        return nextId();
    }
    const auto found = m_textIds.constFind(key);
    if (found != m_textIds.constEnd()) {
        return found.value();
    }
    const int id = nextId();
    m_textIds.insert(key, id);
    return id;
}

QVector<QRect> ObjDetListBuilder::shieldedRects(const QVector<ParsedBlock>& blocks, const ParsedCodes& codes)
{
    QVector<QRect> rects;
    for (const ParsedBlock& block : blocks) {
        rects.append(truncatedBoundingRect(block.box));
    }
    for (const QVector<QPointF>& corners : codes.corners) {
        rects.append(codeRect(corners));
    }
    return rects;
}

void ObjDetListBuilder::addTextBlock(const ParsedBlock& block)
{
    QString blockText;
    for (const ParsedLine& line : block.lines) {
        if (!blockText.isEmpty()) {
            blockText += QLatin1Char(' ');
        }
        blockText += line.text;
    }
    ObjDetObject text;
    text.text = normaliseObjDetText(blockText);
    text.id = idForText(text.text);
    text.rect = pointsBoundingRect(block.box);
    text.kind = ObjDetText;
    text.polygon = block.box;
    append(text);
    for (const ParsedLine& line : block.lines) {
        QVector<SensitiveMatch> matches = findSensitiveText(line.text, m_phones);
        placeMatches(matches, line);
        for (const SensitiveMatch& match : matches) {
            if (match.polygon.size() <= 3) {
                continue;
            }
            ObjDetObject object;
            object.rect = pointsBoundingRect(match.polygon);
            object.kind = match.kind;
            object.text = normaliseObjDetText(line.text.mid(match.start, match.end - match.start + 1));
            object.id = idForText(object.text);
            object.polygon = match.polygon;
            append(object);
        }
    }
}

void ObjDetListBuilder::addCode(const QString& text, const QVector<QPointF>& corners)
{
    ObjDetObject object;
    object.text = normaliseObjDetText(text);
    object.id = idForText(object.text);
    object.rect = QRectF(codeRect(corners));
    object.kind = ObjDetQRCode;
    object.polygon = corners;
    append(object);
}

void ObjDetListBuilder::removeHiddenText(QVector<ObjDetObject>& objects)
{
    int i = 0;
    while (i < objects.size()) {
        const ObjDetObject& candidate = objects.at(i);
        bool hidden = false;
        if (candidate.kind == ObjDetText && !candidate.text.isEmpty()) {
            const double areaI = rectArea(candidate.rect);
            for (int j = 0; j < objects.size() && !hidden; ++j) {
                const ObjDetObject& other = objects.at(j);
                if (j == i || !isSpecificObjDetKind(other.kind) || other.text != candidate.text) {
                    continue;
                }
                const QRectF overlap = candidate.rect.intersected(other.rect);
                const double areaJ = rectArea(other.rect);
                hidden = !overlap.isEmpty() && areaI > 0 && areaJ > 0 && rectArea(overlap) >= 0.9 * areaI &&
                         rectArea(overlap) >= 0.9 * areaJ;
            }
        }
        if (hidden) {
            objects.remove(i);
        } else {
            ++i;
        }
    }
}

void ObjDetListBuilder::removeNearDuplicates(QVector<ObjDetObject>& objects)
{
    int i = 0;
    while (i < objects.size()) {
        int j = i + 1;
        while (j < objects.size() && !nearlySame(objects.at(i).rect, objects.at(j).rect)) {
            ++j;
        }
        if (j >= objects.size()) {
            ++i;
            continue;
        }
        const int priorityI = objDetKindPriority(objects.at(i).kind);
        const int priorityJ = objDetKindPriority(objects.at(j).kind);
        const bool removeJ = priorityI != priorityJ ? priorityJ < priorityI
                                                    : objects.at(i).text.size() >= objects.at(j).text.size();
        if (removeJ) {
            objects.remove(j);
            ++i;
        } else {
            objects.remove(i);
        }
    }
}

void ObjDetListBuilder::removeContained(QVector<ObjDetObject>& objects)
{
    // Areas and outlines do not change while objects are removed: measured once, kept in step.
    QVector<double> areas;
    QVector<QRectF> bounds;
    for (const ObjDetObject& object : objects) {
        areas.append(shapeArea(object));
        bounds.append(shapeBounds(object));
    }
    int i = 0;
    while (i < objects.size()) {
        const ObjDetObject& inner = objects.at(i);
        const double a = areas.at(i);
        bool removed = false;
        for (int j = 0; j < objects.size() && !removed; ++j) {
            const double b = areas.at(j);
            // Only a smaller shape can go; the costly overlap is measured for those alone.
            if (j == i || !(a < b) || std::min(a, b) <= 0 || !bounds.at(i).intersects(bounds.at(j))) {
                continue;
            }
            const ObjDetObject& outer = objects.at(j);
            const double o = shapeOverlap(inner, outer);
            const bool specificInGeneric = isSpecificObjDetKind(inner.kind) &&
                                           isKnownObjDetKind(outer.kind) && !isSpecificObjDetKind(outer.kind);
            // A code or an address inside a plain shape (a button, the white square around a
            // code) is what is private there: it stays, or masking the shape's object hides less.
            const bool moreTelling = objDetKindPriority(inner.kind) > objDetKindPriority(outer.kind);
            removed = o > 0 && o > 0.95 * std::min(a, b) && !specificInGeneric && !moreTelling;
        }
        if (removed) {
            objects.remove(i);
            areas.remove(i);
            bounds.remove(i);
        } else {
            ++i;
        }
    }
}

void ObjDetListBuilder::inferNicknames(QVector<ObjDetObject>& objects)
{
    for (int a = 0; a < objects.size(); ++a) {
        if (objects.at(a).kind != ObjDetAvatar) {
            continue;
        }
        const QRectF avatar = objects.at(a).rect;
        for (int t = 0; t < objects.size(); ++t) {
            if (objects.at(t).kind != ObjDetText || !nicknameBeside(avatar, objects.at(t).rect)) {
                continue;
            }
            const int id = objects.at(t).id;
            for (ObjDetObject& object : objects) {
                if (object.id == id) {
                    object.kind = ObjDetNickname;
                }
            }
            break;
        }
    }
}
