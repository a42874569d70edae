// Every style sheet of the program as the theme's pre-processor leaves it: no variable reference
// may stay unresolved. The pre-processor resolves one reference per line (it reads a name up to
// the line's last parenthesis), so a rule written on one line with two references keeps them as
// written, and Qt drops those declarations: a card without its background, text in the default
// black.
#include "style/JuxStyleTheme.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList sheetFiles()
{
    QStringList files;
    for (const char* folder : {"app", "libs", "platform"}) {
        QDirIterator it(QStringLiteral(VELMO_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.qss")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
    }
    files.sort();
    return files;
}

} // namespace

TEST(SheetSources, EveryVariableReferenceResolvesInBothModes)
{
    const QStringList files = sheetFiles();
    ASSERT_FALSE(files.isEmpty()) << "no style sheets under " VELMO_SOURCE_DIR;
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode saved = theme->mode();
    for (const auto mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        theme->setThemeMode(mode);
        for (const QString& path : files) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QString out = theme->handleQss(lines.at(i), 1.0);
                EXPECT_FALSE(out.contains(QLatin1String("var("))) << qPrintable(path) << ":" << i + 1 << ": "
                                                                   << qPrintable(lines.at(i).trimmed());
            }
        }
    }
    theme->setThemeMode(saved);
}
