#include "movie/playback/MouseTrackFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

// JSON numbers arrive as doubles; out-of-range ones would make the casts undefined.
qint64 clampedInteger(const QJsonValue& value, qint64 limit)
{
    const double d = value.toDouble(0);
    if (!std::isfinite(d)) {
        return 0;
    }
    return qint64(std::llround(qBound(-double(limit), d, double(limit))));
}

int frameOf(const QJsonObject& o)
{
    return int(clampedInteger(o.value(QLatin1String("frame")), MouseTrackFiles::FrameLimit));
}

int coordinate(const QJsonObject& o, const char* key)
{
    return int(clampedInteger(o.value(QLatin1String(key)), 1 << 24));
}

qint64 timestampOf(const QJsonValue& value)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 t = value.toString().toLongLong(&ok);
        return ok ? t : 0;
    }
    return clampedInteger(value, qint64(1) << 52);
}

} // namespace

QVector<MouseActionRecord> MouseTrackFiles::readEvents(const QByteArray& bytes, const QString& defaultAction,
                                                       bool* ok)
{
    QVector<MouseActionRecord> records;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    *ok = doc.isArray();
    if (!*ok) {
        return records;
    }
    const QJsonArray array = doc.array();
    records.reserve(array.size());
    for (const QJsonValue& value : array) {
        if (!value.isObject()) {
            continue;
        }
        const QJsonObject o = value.toObject();
        MouseActionRecord r;
        r.horizontal = o.value(QLatin1String("horizontal")).toBool(false);
        r.frame = frameOf(o);
        r.position = QPoint(coordinate(o, "x"), coordinate(o, "y"));
        r.action = o.value(QLatin1String("action")).toString(defaultAction);
        r.button = o.value(QLatin1String("button")).toString();
        r.cursor = o.value(QLatin1String("cursor")).toString();
        r.delta = int(clampedInteger(o.value(QLatin1String("delta")), 1 << 30));
        r.timestamp = timestampOf(o.value(QLatin1String("timestamp")));
        records.append(r);
    }
    // Playback finds events by binary search on the frame.
    std::stable_sort(
        records.begin(), records.end(),
        [](const MouseActionRecord& a, const MouseActionRecord& b) { return a.frame < b.frame; });
    return records;
}

bool MouseTrackFiles::isPlainFileName(const QString& name)
{
    // Qt takes a name that starts with a colon for a resource path.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && !QDir::isAbsolutePath(name);
}

MouseTrackFiles::CursorList MouseTrackFiles::readCursors(const QByteArray& bytes)
{
    CursorList list;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    list.ok = doc.isObject();
    if (!list.ok) {
        return list;
    }
    for (const QJsonValue& value : doc.object().value(QLatin1String("cursors")).toArray()) {
        if (!value.isObject()) {
            continue;
        }
        const QJsonObject o = value.toObject();
        const QString name = o.value(QLatin1String("image")).toString();
        if (!isPlainFileName(name)) {
            list.rejectedNames.append(name);
            continue;
        }
        CursorEntry entry;
        entry.id = o.value(QLatin1String("id")).toString();
        entry.fileName = name;
        const QJsonValue ratio = o.value(QLatin1String("device_pixel_ratio"));
        const double r = ratio.isUndefined() ? 1.0 : ratio.toDouble(0);
        // A cursor is never drawn at more than a few device pixels per logical one.
        entry.pixelRatio = (r > 0 && r <= 64) ? r : 0;
        const double divisor = qMax(entry.pixelRatio, 1.0);
        entry.hotspot = QPoint(int(std::lround(coordinate(o, "hotspot_x") / divisor)),
                               int(std::lround(coordinate(o, "hotspot_y") / divisor)));
        list.entries.append(entry);
    }
    return list;
}
