#include "systemutils/SelectionPathRules.h"

#include <QDir>
#include <QStandardPaths>

namespace {

bool isPosixForm(const QString& text)
{
    return text.startsWith(QLatin1Char('/'));
}

QChar separatorFor(const QString& text)
{
    return isPosixForm(text) ? QLatin1Char('/') : QLatin1Char('\\');
}

} // namespace

bool isAbsoluteSelectionPath(const QString& text)
{
    if (text.size() >= 3 && text.at(0).isLetter() && text.at(1) == QLatin1Char(':') &&
        (text.at(2) == QLatin1Char('\\') || text.at(2) == QLatin1Char('/'))) {
        return true;
    }
    return text.startsWith(QLatin1String("\\\\")) || isPosixForm(text);
}

QString joinSelectionPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) {
        return folder + name;
    }
    return folder + separatorFor(folder) + name;
}

QString cleanSelectionItemName(const QString& name)
{
    QString out = name.trimmed();
    if (!isAbsoluteSelectionPath(out)) {
        const int tab = out.indexOf(QLatin1Char('\t'));
        if (tab > 0) {
            out = out.left(tab).trimmed();
        }
    }
    return out;
}

QString normaliseSelectionFolder(const QString& text, DesktopFolderWords words)
{
    QString out = text.trimmed();
    const QChar sep = separatorFor(out);
    if (sep == QLatin1Char('\\')) {
        out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    const QString anyFile = sep + QStringLiteral("*.*");
    const QString any = sep + QStringLiteral("*");
    while (out.endsWith(anyFile) || out.endsWith(any)) {
        out.truncate(out.lastIndexOf(sep));
    }
    QStringList desktopNames = {QStringLiteral("Desktop"), QStringLiteral("\\\\Desktop")};
    if (words == DesktopFolderWords::EnglishAndChinese) {
        desktopNames << QStringLiteral("桌面") << QStringLiteral("\\\\桌面");
    }
    if (desktopNames.contains(out)) {
        out = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    }
    return out;
}
