#include "ProgressWindowSources.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

QStringList progressWindowSources()
{
    const QString root = QStringLiteral(VELMO_SOURCE_DIR);
    static const QRegularExpression made(QStringLiteral("\\bnew\\s+QProgressBar\\b"));
    QStringList found;
    for (const char* folder : {"app", "libs", "platform"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && made.match(QString::fromUtf8(file.readAll())).hasMatch()) {
                found << file.fileName().mid(root.size() + 1);
            }
        }
    }
    found.sort();
    return found;
}
