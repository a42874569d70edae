#include "translation/TranslateBlock.h"

#include <QStringList>

namespace {

const char* const kCornerKeys[4] = {"pt0", "pt1", "pt2", "pt3"};

QString pointText(const QPoint& point)
{
    return QString::number(point.x()) + QLatin1Char(',') + QString::number(point.y());
}

} // namespace

TranslateBlock::TranslateBlock(const QJsonObject& object)
{
    QPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        const QString key = QLatin1String(kCornerKeys[i]);
        if (!object.contains(key)) {
            return;
        }
        const QStringList parts = object.value(key).toString().split(QLatin1Char(','));
        if (parts.size() != 2) {
            return;
        }
        corners[i] = QPoint(parts[0].toInt(), parts[1].toInt());
    }
    pt0 = corners[0];
    pt1 = corners[1];
    pt2 = corners[2];
    pt3 = corners[3];
    text = object.value(QStringLiteral("text")).toString();
    srcText = object.value(QStringLiteral("srcText")).toString();
}

QJsonObject TranslateBlock::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("pt0"), pointText(pt0));
    object.insert(QStringLiteral("pt1"), pointText(pt1));
    object.insert(QStringLiteral("pt2"), pointText(pt2));
    object.insert(QStringLiteral("pt3"), pointText(pt3));
    object.insert(QStringLiteral("text"), text);
    object.insert(QStringLiteral("srcText"), srcText);
    return object;
}
