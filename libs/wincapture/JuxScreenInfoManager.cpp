#include "wincapture/JuxScreenInfoManager.h"

#include "platform/capture/MonitorSystem.h"

#include <QDebug>

#include <cmath>

using namespace velmo::platform;

namespace {
QString hexCode(int code)
{
    return QString::number(static_cast<quint32>(code), 16);
}
} // namespace

JuxScreenInfoManager::JuxScreenInfoManager()
{
    refreshScreenInfo();
}

JuxScreenInfoManager::JuxScreenInfoManager(const JuxScreenInfoManager& other) = default;
JuxScreenInfoManager& JuxScreenInfoManager::operator=(const JuxScreenInfoManager& other) = default;
JuxScreenInfoManager::~JuxScreenInfoManager() = default;

void JuxScreenInfoManager::refreshScreenInfo()
{
    mScreenInfos.clear();
    for (const MonitorRecord& monitor : MonitorSystem::instance().monitors()) {
        JuxScreenInfo info;
        info.geometry = monitor.geometry;
        info.availableGeometry = monitor.workArea;
        info.isPrimary = monitor.primary;
        info.gdiDeviceName = monitor.deviceName;
        info.monitor = monitor.handle;
        mScreenInfos.append(info);
    }
    enumDisplayConfig();
    enumDxgiInfo();
}

const QList<JuxScreenInfo>& JuxScreenInfoManager::getScreenInfos() const
{
    return mScreenInfos;
}

bool JuxScreenInfoManager::enumDisplayConfig()
{
    QVector<DisplayPathInfo> paths;
    if (!MonitorSystem::instance().displayPaths(paths)) {
        return false;
    }
    for (const DisplayPathInfo& path : std::as_const(paths)) {
        if (!path.sourceNameRead) {
            continue;
        }
        const int index = findScreenInfoIndexByGdiDeviceName(path.sourceDeviceName);
        if (index < 0 || !path.colorInfoRead) {
            continue;
        }
        JuxScreenInfo& info = mScreenInfos[index];
        if (!path.advancedColorSupported || !path.advancedColorEnabled) {
            info.advancedColor = false;
            continue;
        }
        info.advancedColor = true;
        if (path.whiteLevelRead) {
            // The system counts 1000 for 80 nits.
            info.sdrWhiteLevel = static_cast<float>(std::round(path.sdrWhiteLevel / 1000.0 * 80.0));
        }
    }
    return true;
}

bool JuxScreenInfoManager::enumDxgiInfo()
{
    const AdapterList list = MonitorSystem::instance().adapters();
    if (list.factoryError != 0) {
        qCritical().noquote() << "[JuxScreenInfoManager::enumDxgiInfo] Report: "
                              << "libs/wincapture/JuxScreenInfoManager.cpp"
                              << "(" << 188 << "), hr=0x" << hexCode(list.factoryError);
        return false;
    }
    for (int a = 0; a < list.adapters.size(); ++a) {
        const AdapterInfo& adapter = list.adapters[a];
        for (const OutputInfo& output : adapter.outputs) {
            if (!output.descriptionRead) {
                continue;
            }
            const int index = findScreenInfoIndexByHMONITOR(output.monitor);
            if (index < 0) {
                continue;
            }
            JuxScreenInfo& info = mScreenInfos[index];
            info.adapterDescription = adapter.description;
            info.hdrEnabled = output.hdrColorSpace;
            if (output.hasLuminance) {
                info.maxFullFrameLuminance = output.maxFullFrameLuminance;
                info.minLuminance = output.minLuminance;
                info.maxLuminance = output.maxLuminance;
            }
            if (output.rotation == 0 || output.rotation == 90 || output.rotation == 180 ||
                output.rotation == 270) {
                info.rotation = output.rotation;
            }
        }
        if (adapter.outputError != 0) {
            qWarning().noquote() << "[JuxScreenInfoManager::enumDxgiInfo] Failed to enumerate output"
                                 << "adapterIndex:" << a << "outputIndex:" << adapter.outputs.size()
                                 << "HRESULT:" << hexCode(adapter.outputError);
        }
    }
    if (list.adapterError != 0) {
        qWarning().noquote() << "[JuxScreenInfoManager::enumDxgiInfo] Failed to enumerate adapter"
                             << "adapterIndex:" << list.adapters.size()
                             << "HRESULT:" << hexCode(list.adapterError);
    }
    return true;
}

int JuxScreenInfoManager::findScreenInfoIndexByGdiDeviceName(const QString& name) const
{
    for (int i = 0; i < mScreenInfos.size(); ++i) {
        if (mScreenInfos[i].gdiDeviceName == name) {
            return i;
        }
    }
    return -1;
}

int JuxScreenInfoManager::findScreenInfoIndexByHMONITOR(MonitorHandle monitor) const
{
    for (int i = 0; i < mScreenInfos.size(); ++i) {
        if (mScreenInfos[i].monitor == monitor) {
            return i;
        }
    }
    return -1;
}

QString JuxScreenInfoManager::genScreenDesc(const JuxScreenInfo& info)
{
    auto flag = [](bool b) { return QString::number(b ? 1 : 0); };
    auto rect = [](const QRect& r) {
        return QStringLiteral("(%1, %2, %3, %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    };
    QString desc;
    desc += QStringLiteral("Screen: %1(%2)\n").arg(info.gdiDeviceName, info.adapterDescription);
    desc += QStringLiteral("\tGeometry: ") + rect(info.geometry) + QLatin1Char('\n');
    desc += QStringLiteral("\tAvailableGeometry: ") + rect(info.availableGeometry) + QLatin1Char('\n');
    desc += QStringLiteral("\tRotationAngle: %1\n").arg(info.rotation);
    desc += QStringLiteral("\tIsPrimary: %1\n").arg(flag(info.isPrimary));
    desc += QStringLiteral("\tAdvanced Color: %1\n").arg(flag(info.advancedColor));
    desc += QStringLiteral("\tHDR enabled: %1\n").arg(flag(info.hdrEnabled));
    desc +=
        QStringLiteral("\tMax Frame Brightness: %1\n").arg(static_cast<double>(info.maxFullFrameLuminance));
    desc += QStringLiteral("\tMin Brightness: %1\n").arg(static_cast<double>(info.minLuminance));
    desc += QStringLiteral("\tMax Brightness: %1\n").arg(static_cast<double>(info.maxLuminance));
    desc += QStringLiteral("\tSDR White Brightness: %1\n").arg(static_cast<double>(info.sdrWhiteLevel));
    desc += QStringLiteral("\tHDR White Brightness: %1\n").arg(static_cast<double>(info.hdrWhiteBrightness));
    return desc;
}

QString JuxScreenInfoManager::getScreensDesc() const
{
    QString desc =
        QStringLiteral("==============Screen count: %1================\n").arg(mScreenInfos.size());
    for (const JuxScreenInfo& info : mScreenInfos) {
        desc += genScreenDesc(info);
    }
    desc += QStringLiteral("==============End================\n");
    return desc;
}
