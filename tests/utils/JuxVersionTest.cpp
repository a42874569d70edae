#include "utils/JuxVersion.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(Version, ThreeParts)
{
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("3.4.5.6789"));
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"2", "2.0.0"},   {"1.2.3.4", "1.2.3"}, {"1.2", "1.2.0"},
        {"1..3", "1..3"}, {"", "3.4.5"},        {"7.", "7..0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JuxVersion3Part(QString::fromLatin1(c.in)), QLatin1String(c.out)) << c.in;
    }
    EXPECT_EQ(JuxVersion(), QStringLiteral("3.4.5.6789"));
    QCoreApplication::setApplicationVersion(saved);
}
