#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include "support/LogCapture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

TEST(MainQss, BurstReloadsOnceAfterTheLastCall)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    LogCapture log;
    qApp->setStyleSheet(QString());
    // Three calls 40 ms apart, within the 100 ms pause a reload waits for. A loaded machine that
    // took longer between them, or to look, proves nothing of the pause.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    theme->loadMainQss();
    QTest::qWait(40);
    theme->setThemeMode(JuxStyleTheme::Light);
    const bool secondInTime = sinceFirst.elapsed() < 90;
    QTest::qWait(40);
    QElapsedTimer sinceLast;
    sinceLast.start();
    theme->loadMainQss();
    const bool burst = secondInTime && sinceFirst.elapsed() < 90;
    QTest::qWait(60);
    if (burst && sinceFirst.elapsed() >= 100 && sinceLast.elapsed() < 95) {
        EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "a pause from the first call, not the last";
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 2000));
    // Past the 100 ms pause a second reload would wait for.
    QTest::qWait(150);
    if (burst) {
        EXPECT_EQ(log.count(QStringLiteral("Loading main QSS")), 1);
        EXPECT_EQ(log.count(QStringLiteral("Main QSS loaded")), 1);
    }

    const QString sheet = qApp->styleSheet();
    const double ratio = getPixelRatio();
    EXPECT_TRUE(sheet.contains(QStringLiteral("padding-top: %1px;").arg(qFloor(5 * ratio + 0.5))));
    EXPECT_TRUE(sheet.contains(QStringLiteral("icon-size: %1px;/*sys#win*/").arg(qFloor(24 * ratio + 0.5))));
    EXPECT_FALSE(sheet.contains(QStringLiteral("sys#mac")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("background: #b9b9b9;")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("#555555")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("font: normal %1px \"").arg(JuxStyleTheme::ptToPx(11, ratio))));
    EXPECT_EQ(JuxStyleTheme::instance()->getVar(QStringLiteral("PixelRatio")),
              QString::number(ratio, 'f', 3));
    EXPECT_FALSE(sheet.contains(QStringLiteral("var(")));
}

TEST(MainQss, UnchangedValuesCauseNoReload)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    LogCapture log;
    theme->setThemeMode(theme->mode());
    theme->setIconSizeScale(theme->iconSizeScale());
    // Twice the 100 ms pause after which a reload would come.
    QTest::qWait(200);
    EXPECT_EQ(log.count(QStringLiteral("Loading main QSS")), 0);
}

TEST(MainQss, AFileInTheWorkingFolderIsNotTheProgramsSheet)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir().mkpath(dir.filePath(QStringLiteral("res/qss")));
    QFile f(dir.filePath(QStringLiteral("res/qss/main.qss")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QToolTip { margin: sca(3)px; }");
    f.close();
    QDir::setCurrent(dir.path());
    qApp->setStyleSheet(QString());
    JuxStyleTheme::instance()->loadMainQss();
    EXPECT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 2000));
    EXPECT_NE(qApp->styleSheet(), QStringLiteral("QToolTip { margin: 3px; }"));
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("/*sys#win*/"))) << "the built-in sheet";
    QDir::setCurrent(old);
}
