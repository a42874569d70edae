#pragma once

#include "widget2/SemanticTheme.h"

#include <QColor>

// The tutorial's names for the colours of the second control set's record, at the same positions
// of the record: the artwork and the pieces are written against these names.
namespace TutorialColors {

// Disabled pieces paint at this share of their opacity.
constexpr double kDisabledOpacity = 0.45;

inline QColor accent(const JuxWidget2::SemanticTheme& t)
{
    return t.accent;
}
inline QColor accentSoft(const JuxWidget2::SemanticTheme& t)
{
    return t.accentSubtle;
}
inline QColor backgroundSecondary(const JuxWidget2::SemanticTheme& t)
{
    return t.backgroundSecondary;
}
inline QColor foreground(const JuxWidget2::SemanticTheme& t)
{
    return t.textPrimary;
}
inline QColor mutedForeground(const JuxWidget2::SemanticTheme& t)
{
    return t.textSecondary;
}
inline QColor surface(const JuxWidget2::SemanticTheme& t)
{
    return t.surface;
}
inline QColor surfaceSecondary(const JuxWidget2::SemanticTheme& t)
{
    return t.surfaceHover;
}
inline QColor surfaceTertiary(const JuxWidget2::SemanticTheme& t)
{
    return t.surfacePressed;
}
inline QColor surfaceQuaternary(const JuxWidget2::SemanticTheme& t)
{
    return t.surfaceActive;
}
inline QColor defaultFill(const JuxWidget2::SemanticTheme& t)
{
    return t.mutedBackground;
}
inline QColor success(const JuxWidget2::SemanticTheme& t)
{
    return t.success;
}
inline QColor successSoft(const JuxWidget2::SemanticTheme& t)
{
    return t.successSubtle;
}
inline QColor dangerSoft(const JuxWidget2::SemanticTheme& t)
{
    return t.dangerSubtle;
}
inline QColor danger(const JuxWidget2::SemanticTheme& t)
{
    return t.danger;
}
inline QColor divider(const JuxWidget2::SemanticTheme& t)
{
    return t.border;
}

} // namespace TutorialColors
