#pragma once

#include <QString>
#include <QStringList>

namespace velmo::platform {

// A freedesktop.org desktop entry (".desktop" file) of type Application, written with the
// quoting rules of its Exec key, so a program path with blanks, quotes, dollars, backslashes or
// percent signs still reaches exec() as one argument.
class DesktopEntry
{
public:
    QString name;
    QStringList exec;  // program and fixed arguments, each quoted on its own
    QString fieldCode; // appended unquoted, e.g. "%u" or "%f"
    QStringList mimeTypes;
    bool noDisplay = true;

    // The whole file's text.
    QString toText() const;
    // Writes the file atomically; false when it could not be written.
    bool write(const QString& filePath) const;

    // One argument of the Exec key: double-quoted, with `"`, `` ` ``, `$` and `\` escaped and
    // `%` doubled.
    static QString quoteExecArgument(const QString& argument);
    // A value as the file stores it: backslash, newline, tab and carriage return escaped, and a
    // leading blank kept.
    static QString escapeValue(const QString& value);

    // The entry a mimeapps.list text (what xdg-mime and the desktops write) names first for
    // `mimeType` in its [Default Applications] group; empty when none.
    static QString defaultApplication(const QString& mimeappsList, const QString& mimeType);
};

} // namespace velmo::platform
