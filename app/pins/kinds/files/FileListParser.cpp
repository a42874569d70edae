#include "pins/kinds/files/FileListParser.h"

#include <QString>
#include <QStringList>

QList<QUrl> ParseFileListText(const QByteArray& bytes)
{
    QList<QUrl> urls;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QUrl url(line, QUrl::TolerantMode);
        if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            urls << url;
        }
    }
    return urls;
}
