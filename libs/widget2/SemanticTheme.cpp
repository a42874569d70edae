#include "widget2/SemanticTheme.h"

namespace JuxWidget2 {

namespace {
QColor rgbA(int r, int g, int b, double alpha)
{
    QColor c(r, g, b);
    c.setAlphaF(alpha);
    return c;
}
} // namespace

bool SemanticTheme::operator==(const SemanticTheme& o) const
{
    return accentForeground == o.accentForeground && accent == o.accent && accentHover == o.accentHover &&
           accentSubtle == o.accentSubtle && accentText == o.accentText &&
           accentSubtleHover == o.accentSubtleHover && background == o.background &&
           foreground == o.foreground && backgroundSecondary == o.backgroundSecondary &&
           backgroundTertiary == o.backgroundTertiary && backgroundQuaternary == o.backgroundQuaternary &&
           textPrimary == o.textPrimary && textSecondary == o.textSecondary && textStrong == o.textStrong &&
           textHeading == o.textHeading && textBody == o.textBody && surface == o.surface &&
           surfaceHover == o.surfaceHover && surfacePressed == o.surfacePressed &&
           surfaceActive == o.surfaceActive && ghostBackground == o.ghostBackground &&
           ghostHover == o.ghostHover && ghostPressed == o.ghostPressed && ghostActive == o.ghostActive &&
           ghostForeground == o.ghostForeground && ghostForegroundHover == o.ghostForegroundHover &&
           mutedBackgroundTranslucent == o.mutedBackgroundTranslucent &&
           mutedBackground == o.mutedBackground && successHover == o.successHover && success == o.success &&
           successForeground == o.successForeground && successSubtle == o.successSubtle &&
           successSubtleHover == o.successSubtleHover && successText == o.successText &&
           warningForeground == o.warningForeground && warningHover == o.warningHover &&
           warning == o.warning && warningSubtle == o.warningSubtle &&
           warningSubtleHover == o.warningSubtleHover && warningText == o.warningText &&
           dangerForeground == o.dangerForeground && dangerHover == o.dangerHover && danger == o.danger &&
           dangerSubtle == o.dangerSubtle && dangerSubtleHover == o.dangerSubtleHover &&
           dangerText == o.dangerText && textPlaceholder == o.textPlaceholder &&
           controlBackground == o.controlBackground && controlBackgroundHover == o.controlBackgroundHover &&
           controlBackgroundPressed == o.controlBackgroundPressed &&
           controlForeground == o.controlForeground && overlayNone == o.overlayNone &&
           overlayNoneTinted == o.overlayNoneTinted && shadowSoft == o.shadowSoft &&
           shadowMedium == o.shadowMedium && backdrop == o.backdrop && border == o.border &&
           shadowNone == o.shadowNone && focusRing == o.focusRing && overlayStrong == o.overlayStrong &&
           surfaceElevated == o.surfaceElevated &&
           surfaceElevatedTranslucent == o.surfaceElevatedTranslucent &&
           surfaceHighlight == o.surfaceHighlight && surfaceRaised == o.surfaceRaised;
}

namespace Internal {

SemanticTheme defaultLightTheme()
{
    SemanticTheme t;
    t.accentForeground = QColor(252, 252, 252);
    t.accent = QColor(4, 133, 247);
    t.accentHover = QColor(53, 146, 249);
    t.accentSubtle = rgbA(4, 133, 247, 0.15);
    t.accentText = QColor(4, 133, 247);
    t.accentSubtleHover = rgbA(4, 133, 247, 0.2);
    t.background = QColor(245, 245, 245);
    t.foreground = QColor(24, 24, 27);
    t.backgroundSecondary = QColor(235, 235, 235);
    t.backgroundTertiary = QColor(225, 225, 225);
    t.backgroundQuaternary = QColor(210, 210, 211);
    t.textPrimary = QColor(24, 24, 27);
    t.textSecondary = QColor(113, 113, 122);
    t.textStrong = QColor(24, 24, 27);
    t.textHeading = QColor(24, 24, 27);
    t.textBody = QColor(24, 24, 27);
    t.surface = QColor(255, 255, 255);
    t.surfaceHover = QColor(239, 239, 239);
    t.surfacePressed = QColor(234, 234, 234);
    t.surfaceActive = QColor(218, 218, 219);
    t.ghostBackground = rgbA(255, 255, 255, 0.0001);
    t.ghostHover = QColor::fromRgbF(0.9307767153, 0.9307767153, 0.9307767153, 1.0);
    t.ghostPressed = QColor(231, 231, 232);
    t.ghostActive = QColor::fromRgbF(0.9307767153, 0.9307767153, 0.9307767153, 1.0);
    t.ghostForeground = QColor(24, 24, 27);
    t.ghostForegroundHover = QColor(24, 24, 27);
    t.mutedBackgroundTranslucent = rgbA(235, 235, 236, 0.8);
    t.mutedBackground = QColor(235, 235, 236);
    t.successHover = QColor(33, 181, 93);
    t.success = QColor(23, 201, 100);
    t.successForeground = QColor(252, 252, 252);
    t.successSubtle = rgbA(23, 201, 100, 0.15);
    t.successSubtleHover = rgbA(23, 201, 100, 0.2);
    t.successText = QColor(23, 201, 100);
    t.warningForeground = QColor(252, 252, 252);
    t.warningHover = QColor(220, 149, 42);
    t.warning = QColor(245, 165, 36);
    t.warningSubtle = rgbA(245, 165, 36, 0.15);
    t.warningSubtleHover = rgbA(220, 149, 42, 0.2);
    t.warningText = QColor(245, 165, 36);
    t.dangerForeground = QColor(252, 252, 252);
    t.dangerHover = QColor(255, 85, 81);
    t.danger = QColor(255, 56, 60);
    t.dangerSubtle = rgbA(255, 56, 60, 0.15);
    t.dangerSubtleHover = rgbA(255, 85, 81, 0.2);
    t.dangerText = QColor(255, 56, 60);
    t.textPlaceholder = QColor(113, 113, 122);
    t.controlBackground = QColor(255, 255, 255);
    t.controlBackgroundHover = rgbA(249, 249, 249, 0.92);
    t.controlBackgroundPressed = QColor(255, 255, 255);
    t.controlForeground = QColor(24, 24, 27);
    t.overlayNone = rgbA(0, 0, 0, 0);
    t.overlayNoneTinted = rgbA(193, 193, 193, 0);
    t.shadowSoft = rgbA(0, 0, 0, 0.04);
    t.shadowMedium = rgbA(0, 0, 0, 0.06);
    t.backdrop = rgbA(0, 0, 0, 0.5);
    t.border = QColor(228, 228, 231);
    t.shadowNone = rgbA(0, 0, 0, 0);
    t.focusRing = QColor(4, 133, 247);
    t.overlayStrong = rgbA(0, 0, 0, 0.3);
    t.surfaceElevated = QColor(255, 255, 255);
    t.surfaceElevatedTranslucent = rgbA(255, 255, 255, 0.7);
    t.surfaceHighlight = QColor(255, 255, 255);
    t.surfaceRaised = QColor(255, 255, 255);
    return t;
}

SemanticTheme defaultDarkTheme()
{
    SemanticTheme t;
    t.accentForeground = QColor(252, 252, 252);
    t.accent = QColor(4, 133, 247);
    t.accentHover = QColor(53, 146, 249);
    t.accentSubtle = rgbA(4, 133, 247, 0.15);
    t.accentText = QColor(4, 133, 247);
    t.accentSubtleHover = rgbA(4, 133, 247, 0.2);
    t.background = QColor(6, 6, 7);
    t.foreground = QColor(252, 252, 252);
    t.backgroundSecondary = QColor(12, 12, 14);
    t.backgroundTertiary = QColor(19, 19, 22);
    t.backgroundQuaternary = QColor(31, 31, 34);
    t.textPrimary = QColor(252, 252, 252);
    t.textSecondary = QColor(161, 161, 170);
    t.textStrong = QColor(252, 252, 252);
    t.textHeading = QColor(252, 252, 252);
    t.textBody = QColor(252, 252, 252);
    t.surface = QColor(24, 24, 27);
    t.surfaceHover = QColor(35, 35, 38);
    t.surfacePressed = QColor(39, 39, 42);
    t.surfaceActive = QColor(50, 50, 53);
    t.ghostBackground = rgbA(0, 0, 0, 0.0001);
    t.ghostHover = QColor(37, 37, 40);
    t.ghostPressed = QColor(41, 41, 44);
    t.ghostActive = QColor(37, 37, 40);
    t.ghostForeground = QColor(252, 252, 252);
    t.ghostForegroundHover = QColor(252, 252, 252);
    t.mutedBackgroundTranslucent = rgbA(39, 39, 42, 0.8);
    t.mutedBackground = QColor(39, 39, 42);
    t.successHover = QColor(33, 181, 93);
    t.success = QColor(23, 201, 100);
    t.successForeground = QColor(252, 252, 252);
    t.successSubtle = rgbA(23, 201, 100, 0.15);
    t.successSubtleHover = rgbA(23, 201, 100, 0.2);
    t.successText = QColor(23, 201, 100);
    t.warningForeground = QColor(252, 252, 252);
    t.warningHover = QColor(222, 165, 76);
    t.warning = QColor(247, 183, 80);
    t.warningSubtle = rgbA(247, 183, 80, 0.15);
    t.warningSubtleHover = rgbA(222, 165, 76, 0.2);
    t.warningText = QColor(247, 183, 80);
    t.dangerForeground = QColor(252, 252, 252);
    t.dangerHover = QColor(225, 84, 81);
    t.danger = QColor(219, 59, 62);
    t.dangerSubtle = rgbA(219, 59, 62, 0.15);
    t.dangerSubtleHover = rgbA(225, 84, 81, 0.2);
    t.dangerText = QColor(219, 59, 62);
    t.textPlaceholder = QColor(161, 161, 170);
    t.controlBackground = QColor(39, 39, 42);
    t.controlBackgroundHover = QColor::fromRgbF(0.2012018114, 0.2012018114, 0.2012018114, 1.0);
    t.controlBackgroundPressed = QColor(39, 39, 42);
    t.controlForeground = QColor(252, 252, 252);
    t.overlayNone = rgbA(255, 255, 255, 0);
    t.overlayNoneTinted = rgbA(70, 70, 70, 0);
    t.shadowSoft = rgbA(255, 255, 255, 0);
    t.shadowMedium = rgbA(255, 255, 255, 0);
    t.backdrop = rgbA(0, 0, 0, 0.5);
    t.border = QColor(75, 75, 79);
    t.shadowNone = rgbA(255, 255, 255, 0);
    t.focusRing = QColor(4, 133, 247);
    t.overlayStrong = rgbA(255, 255, 255, 0.3);
    t.surfaceElevated = QColor(24, 24, 27);
    t.surfaceElevatedTranslucent = rgbA(24, 24, 27, 0.7);
    t.surfaceHighlight = QColor::fromRgbF(0.9038461447, 0.9230768681, 1.0, 0.16);
    t.surfaceRaised = QColor(34, 35, 38);
    return t;
}

} // namespace Internal

} // namespace JuxWidget2
