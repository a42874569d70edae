#include "screenshot/custom/PresetShotRect.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

namespace {

int clampDelay(double ms)
{
    if (!std::isfinite(ms) || ms < 1) {
        return 0;
    }
    if (ms > PresetShotRect::kMaxDelayMs) {
        return PresetShotRect::kMaxDelayMs;
    }
    return static_cast<int>(std::floor(ms + 0.5));
}

bool integral(const QJsonValue& v, int* out)
{
    if (!v.isDouble()) {
        return false;
    }
    const double d = v.toDouble();
    if (std::floor(d) != d || std::abs(d) > 1000000000) {
        return false;
    }
    *out = static_cast<int>(d);
    return true;
}

// {"a": n, "b": n} or "n x n"
bool readPair(const QJsonValue& value, const char* a, const char* b, int* first, int* second)
{
    if (value.isObject()) {
        const QJsonObject obj = value.toObject();
        return integral(obj.value(QLatin1String(a)), first) && integral(obj.value(QLatin1String(b)), second);
    }
    if (value.isString()) {
        static const QRegularExpression re(QStringLiteral("^\\s*(-?\\d+)\\s*x\\s*(-?\\d+)\\s*$"));
        const QRegularExpressionMatch m = re.match(value.toString());
        if (m.hasMatch()) {
            bool ok1 = false;
            bool ok2 = false;
            *first = m.captured(1).toInt(&ok1);
            *second = m.captured(2).toInt(&ok2);
            // The same bound as the object form, so a stored preset reads back as written.
            return ok1 && ok2 && qAbs(qint64(*first)) <= 1000000000 && qAbs(qint64(*second)) <= 1000000000;
        }
    }
    return false;
}

} // namespace

void PresetShotRect::normalize()
{
    if (!hasSize || size.width() <= 0 || size.height() <= 0) {
        hasSize = false;
        size = QSize();
        isFixedRatio = false;
    }
    if (!hasPosition) {
        position = QPoint(0, 0);
    }
    delayMs = clampDelay(delayMs);
}

QString PresetShotRect::displayText() const
{
    if (hasPosition && hasSize) {
        return QStringLiteral("%1,%2 %3x%4").arg(position.x()).arg(position.y()).arg(size.width()).arg(size.height());
    }
    if (hasPosition) {
        return QStringLiteral("%1,%2").arg(position.x()).arg(position.y());
    }
    if (hasSize) {
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    return QString();
}

QString PresetShotRect::displayName() const
{
    return isBuiltIn ? QCoreApplication::translate("PresetShotRects", name.toUtf8().constData()) : name;
}

QString PresetShotRect::displayDescription() const
{
    return isBuiltIn ? QCoreApplication::translate("PresetShotRects", description.toUtf8().constData()) : description;
}

PresetShotRect PresetShotRect::fromJson(const QJsonObject& object)
{
    PresetShotRect r;
    r.name = object.value(QLatin1String("name")).toString();
    r.description = object.value(QLatin1String("description")).toString();
    r.isBuiltIn = object.value(QLatin1String("isBuiltIn")).toBool();
    int w = 0;
    int h = 0;
    if (readPair(object.value(QLatin1String("size")), "width", "height", &w, &h)) {
        r.hasSize = true;
        r.size = QSize(w, h);
    }
    const QJsonValue pos = object.contains(QLatin1String("position")) ? object.value(QLatin1String("position"))
                                                                       : object.value(QLatin1String("pos"));
    int x = 0;
    int y = 0;
    if (readPair(pos, "x", "y", &x, &y)) {
        r.hasPosition = true;
        r.position = QPoint(x, y);
    }
    r.isFixedRatio = object.value(QLatin1String("isFixedRatio")).toBool();
    const QJsonValue delay = object.value(QLatin1String("delayMs"));
    r.delayMs = delay.isDouble() ? clampDelay(delay.toDouble()) : 0;
    r.normalize();
    return r;
}

QJsonObject PresetShotRect::toJson() const
{
    QJsonObject obj;
    obj.insert(QStringLiteral("name"), name);
    obj.insert(QStringLiteral("description"), description);
    obj.insert(QStringLiteral("isBuiltIn"), isBuiltIn);
    obj.insert(QStringLiteral("isFixedRatio"), isFixedRatio);
    obj.insert(QStringLiteral("delayMs"), delayMs);
    if (hasSize) {
        obj.insert(QStringLiteral("size"), QJsonObject{{"width", size.width()}, {"height", size.height()}});
    }
    if (hasPosition) {
        obj.insert(QStringLiteral("position"), QJsonObject{{"x", position.x()}, {"y", position.y()}});
    }
    return obj;
}

bool PresetShotRect::isValid() const
{
    if (!hasSize && !hasPosition) {
        return false;
    }
    return !hasSize || (size.width() >= 1 && size.height() >= 1);
}

bool PresetShotRect::sameValues(const PresetShotRect& o) const
{
    return name == o.name && description == o.description && hasSize == o.hasSize && hasPosition == o.hasPosition &&
           isFixedRatio == o.isFixedRatio && delayMs == o.delayMs && (!hasSize || size == o.size) &&
           (!hasPosition || position == o.position);
}

bool PresetShotRect::operator==(const PresetShotRect& o) const
{
    return sameValues(o) && isBuiltIn == o.isBuiltIn;
}
