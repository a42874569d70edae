#include "configuration/ConfFileFormat.h"

#include <cmath>
#include <limits>

namespace {
const QString kSystemSuffix = QStringLiteral("s.win");
} // namespace

const QString ConfFileFormat::kTime = QStringLiteral("t");
const QString ConfFileFormat::kValue = QStringLiteral("v");
const QString ConfFileFormat::kRemoved = QStringLiteral("d");

QString ConfFileFormat::memberName(const QString& key, bool systemIndependent)
{
    // A key holding '#' written plain would read back as a member of another system ("K#x"):
    // it always carries this system's suffix, which reads back into the whole key.
    return systemIndependent || key.contains(QLatin1Char('#')) ? key + QLatin1Char('#') + kSystemSuffix : key;
}

bool ConfFileFormat::keyOfMember(const QString& member, QString* key)
{
    const int hash = member.lastIndexOf(QLatin1Char('#'));
    if (hash < 0) {
        *key = member;
        return true;
    }
    if (member.midRef(hash + 1) != kSystemSuffix) {
        return false;
    }
    *key = member.left(hash);
    return true;
}

QJsonValue ConfFileFormat::timeToJson(const QDateTime& time)
{
    return QJsonValue(time.toSecsSinceEpoch());
}

qint64 ConfFileFormat::secondsFromJson(const QJsonValue& json)
{
    if (!json.isDouble()) {
        return 0;
    }
    const double d = json.toDouble();
    if (d != std::floor(d) || d < std::numeric_limits<qint32>::min() ||
        d > std::numeric_limits<qint32>::max()) {
        return 0;
    }
    return static_cast<qint64>(d);
}

QDateTime ConfFileFormat::timeFromJson(const QJsonValue& json)
{
    return QDateTime::fromSecsSinceEpoch(secondsFromJson(json));
}

void ConfFileFormat::migrate(QJsonObject* conf)
{
    const QString saveAndCopy = QStringLiteral("Save.SaveAndCopy");
    const QString afterSaveActions = QStringLiteral("Save.AfterSaveActions");
    if (conf->contains(saveAndCopy) && !conf->contains(afterSaveActions)) {
        QJsonObject entry = conf->value(saveAndCopy).toObject();
        entry.insert(kValue, 1);
        conf->insert(afterSaveActions, entry);
        conf->remove(saveAndCopy);
    }

    const QString pinAutoText = QStringLiteral("Pin.Image.PinAutoText");
    if (conf->contains(pinAutoText)) {
        const QJsonObject old = conf->value(pinAutoText).toObject();
        if (old.contains(kValue)) {
            QJsonObject entry;
            entry.insert(kValue, old.value(kValue).toVariant().toBool());
            if (old.contains(kTime)) {
                entry.insert(kTime, old.value(kTime));
            }
            conf->insert(QStringLiteral("Pin.defalutTextSelectable"), entry);
        }
        conf->remove(pinAutoText);
    }
}
