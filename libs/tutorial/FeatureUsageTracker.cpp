#include "tutorial/FeatureUsageTracker.h"
#include "utils/AppBound.h"

#include "utils/JuxLocalStorage.h"

namespace JuxTutorial {

namespace {

const char* const kUsedFeaturesKey = "Tutorial/UsedFeatures";
constexpr int kMinimumBytes = (NoFeature + 7) / 8;

} // namespace

FeatureUsageTracker* FeatureUsageTracker::instance()
{
    return AppBound<FeatureUsageTracker>::get([] { return new FeatureUsageTracker; });
}

FeatureUsageTracker::FeatureUsageTracker() : QObject(nullptr)
{
    registerFeatureMetaType();
    reload();
}

bool FeatureUsageTracker::hasBeenUsed(Feature feature) const
{
    if (!isKnownFeature(feature)) {
        return false;
    }
    const int index = feature / 8;
    return index < m_usedBits.size() && (static_cast<unsigned char>(m_usedBits.at(index)) >> (feature % 8)) & 1u;
}

void FeatureUsageTracker::reload()
{
    QByteArray bits = LocalStorage.get(QLatin1String(kUsedFeaturesKey), QVariant(QByteArray())).toByteArray();
    if (bits.size() < kMinimumBytes) {
        bits.append(QByteArray(kMinimumBytes - bits.size(), '\0'));
    }
    m_usedBits = bits;
}

QByteArray FeatureUsageTracker::usedBits() const
{
    return m_usedBits;
}

void FeatureUsageTracker::onFeatureUsed(Feature feature)
{
    if (!isKnownFeature(feature)) {
        return;
    }
    if (hasBeenUsed(feature)) {
        emit sigFeatureUsed(feature);
        return;
    }
    const int index = feature / 8;
    if (index >= m_usedBits.size()) {
        m_usedBits.append(QByteArray(index + 1 - m_usedBits.size(), '\0'));
    }
    m_usedBits[index] = static_cast<char>(static_cast<unsigned char>(m_usedBits.at(index)) | (1u << (feature % 8)));
    LocalStorage.set(QLatin1String(kUsedFeaturesKey), QVariant(m_usedBits));
    LocalStorage.save();
    emit sigFeatureUsed(feature);
}

} // namespace JuxTutorial
