#include "platform/desktop/DesktopEntry.h"
#include "platform/files/SafeFile.h"

namespace velmo::platform {

QString DesktopEntry::quoteExecArgument(const QString& argument)
{
    QString out;
    out.reserve(argument.size() + 8);
    out += QLatin1Char('"');
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('%')) {
            out += QStringLiteral("%%");
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString DesktopEntry::escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\')) {
            out += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\t')) {
            out += QStringLiteral("\\t");
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\r");
        } else if (c == QLatin1Char(' ') && i == 0) {
            out += QStringLiteral("\\s");
        } else {
            out += c;
        }
    }
    return out;
}

QString DesktopEntry::toText() const
{
    QStringList args;
    for (const QString& a : exec) {
        args << quoteExecArgument(a);
    }
    if (!fieldCode.isEmpty()) {
        args << fieldCode;
    }
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + escapeValue(name) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + escapeValue(args.join(QLatin1Char(' '))) + QLatin1Char('\n');
    if (!mimeTypes.isEmpty()) {
        text += QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QStringLiteral(";\n");
    }
    text += QStringLiteral("Terminal=false\n");
    if (noDisplay) {
        text += QStringLiteral("NoDisplay=true\n");
    }
    return text;
}

bool DesktopEntry::write(const QString& filePath) const
{
    return SafeFile::writeAll(filePath, toText().toUtf8());
}

QString DesktopEntry::defaultApplication(const QString& mimeappsList, const QString& mimeType)
{
    bool inDefaults = false;
    for (const QString& raw : mimeappsList.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line == QLatin1String("[Default Applications]");
        } else if (inDefaults && line.section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
            return line.section(QLatin1Char('='), 1).section(QLatin1Char(';'), 0, 0).trimmed();
        }
    }
    return QString();
}

} // namespace velmo::platform
