#pragma once

#include <QMap>
#include <QString>

namespace velmo::style {

// Rounds to the nearest integer with halves going up (-2.5 gives -2), clamped to the int range.
int roundHalfUp(double value);

// The scale, variable, point-size and system rules on one sheet. Every rule is matched on the
// unchanged sheet and replaced at the positions it matched, so a short match never rewrites the
// tail of a longer one ("1pt" inside "21pt") and inserted variable text is never scanned again.
// A line tagged for another system than "win" is emptied whole.
QString handleQssCore(const QString& sheet, double ratio, const QMap<QString, QString>& vars);

// Empties the lines tagged for the other mode ("mode#dark" in light mode, "mode#light" in dark).
QString removeOtherModeLines(const QString& sheet, bool lightMode);

} // namespace velmo::style
