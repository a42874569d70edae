#pragma once

#include <QMap>
#include <QString>

namespace velmo::style {

// The semantic colour tokens of both modes ("foreground/muted" ...).
void fillColorTokens(QMap<QString, QString>& light, QMap<QString, QString>& dark);
// The older variables ("ColorMain", "ColorBg0" ...) of both modes, without the derived shades
// of the main colour and without "FontMain".
void fillLegacyVariables(QMap<QString, QString>& light, QMap<QString, QString>& dark);

} // namespace velmo::style
