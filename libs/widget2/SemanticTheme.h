#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QColor>

namespace JuxWidget2 {

// The 64 named colours of one colour mode of the second control set. Fields accentForeground to
// accentSubtleHover and focusRing follow the accent colour; the others keep their defaults.
struct JUXWIDGET2_EXPORT SemanticTheme
{
    QColor accentForeground;
    QColor accent;
    QColor accentHover;
    QColor accentSubtle;
    QColor accentText;
    QColor accentSubtleHover;
    QColor background;
    QColor foreground;
    QColor backgroundSecondary;
    QColor backgroundTertiary;
    QColor backgroundQuaternary;
    QColor textPrimary;
    QColor textSecondary;
    QColor textStrong;
    QColor textHeading;
    QColor textBody;
    QColor surface;
    QColor surfaceHover;
    QColor surfacePressed;
    QColor surfaceActive;
    QColor ghostBackground;
    QColor ghostHover;
    QColor ghostPressed;
    QColor ghostActive;
    QColor ghostForeground;
    QColor ghostForegroundHover;
    QColor mutedBackgroundTranslucent;
    QColor mutedBackground;
    QColor successHover;
    QColor success;
    QColor successForeground;
    QColor successSubtle;
    QColor successSubtleHover;
    QColor successText;
    QColor warningForeground;
    QColor warningHover;
    QColor warning;
    QColor warningSubtle;
    QColor warningSubtleHover;
    QColor warningText;
    QColor dangerForeground;
    QColor dangerHover;
    QColor danger;
    QColor dangerSubtle;
    QColor dangerSubtleHover;
    QColor dangerText;
    QColor textPlaceholder;
    QColor controlBackground;
    QColor controlBackgroundHover;
    QColor controlBackgroundPressed;
    QColor controlForeground;
    QColor overlayNone;
    QColor overlayNoneTinted;
    QColor shadowSoft;
    QColor shadowMedium;
    QColor backdrop;
    QColor border;
    QColor shadowNone;
    QColor focusRing;
    QColor overlayStrong;
    QColor surfaceElevated;
    QColor surfaceElevatedTranslucent;
    QColor surfaceHighlight;
    QColor surfaceRaised;

    bool operator==(const SemanticTheme& other) const;
    bool operator!=(const SemanticTheme& other) const { return !(*this == other); }
};

namespace Internal {
// Pristine records with the built-in colours of each mode.
JUXWIDGET2_EXPORT SemanticTheme defaultLightTheme();
JUXWIDGET2_EXPORT SemanticTheme defaultDarkTheme();
} // namespace Internal

} // namespace JuxWidget2
