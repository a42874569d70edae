#pragma once

#include <QString>

// The keys of the pin's stored data that the parts of PinWindowTransfer share, and its zoom range.
namespace PinWindowTransferDetail {
const QString kCenterPos = QStringLiteral("CenterPos");
const QString kTransform = QStringLiteral("Transform");
const QString kScaleVal = QStringLiteral("WinScaleVal");
const QString kOpacity = QStringLiteral("WinOpacity");
const QString kOpacityBeforePenetration = QStringLiteral("WinOpacityBeforePenetration");
const QString kLockMode = QStringLiteral("EnterLockMode");
const QString kRoi = QStringLiteral("ROI");
constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 100.0;
} // namespace PinWindowTransferDetail
