// The recorder's settings in the program: a value an older version stored is repaired at start
// and written back; the recorder's rows on the screenshot page, in light and dark.
#include "ConfigTestSupport.h"
#include "PageLaidOut.h"
#include "VelmoCopy.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "style/JuxStyleTheme.h"
#include "support/Readability.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RecorderSettingsAtStart, AStoredEffectSizeOutsideItsRangeIsRepairedAndSaved)
{
    appx11::VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    const QString configDir = velmo.programDir() + QStringLiteral("/Config");
    ASSERT_TRUE(QDir().mkpath(configDir));
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QJsonObject conf{
            {"JuxMovie.playback.mouse.size", QJsonObject{{"t", now}, {"v", 1000}}},
            // A value in range stays as it was.
            {"JuxMovie.playback.keyboard.keepTime", QJsonObject{{"t", now}, {"v", 7}}},
        };
        QFile file(configDir + QStringLiteral("/VelmoConfig.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(conf).toJson());
    }
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    velmo.quitAndReadLog();
    ASSERT_EQ(velmo.primary().state(), QProcess::NotRunning);
    const QJsonObject saved =
        QJsonDocument::fromJson(velmo.dataFile(QStringLiteral("Config/VelmoConfig.json")).toUtf8()).object();
    EXPECT_EQ(saved.value("JuxMovie.playback.mouse.size").toObject().value("v").toInt(), 100);
    EXPECT_EQ(saved.value("JuxMovie.playback.keyboard.keepTime").toObject().value("v").toInt(), 7);
}

class RecorderRows : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        delete ZuvConf::ConfigurationWindow::instance();
        ConfStorage::instance()->setToDefault(QStringLiteral("JuxMovie.playback.keyboard.keepTime"), false);
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
    }
};

TEST_F(RecorderRows, TheirSectionOfTheScreenshotPageReadsInLightAndDark)
{
    // Kept where VELMO_SCREENSHOT_DIR says to look at them.
    const QTemporaryDir scratch;
    const QString target = qEnvironmentVariable("VELMO_SCREENSHOT_DIR", scratch.path());
    ASSERT_TRUE(QDir().mkpath(target));
    const QStringList expected = {"Exit recording after encoding",
                                  "Don't show audio recording warning again",
                                  "Enable hardware acceleration",
                                  "Smooth mouse track",
                                  "Toolbar display mode when recording",
                                  "Number of key history records",
                                  "Key display time in seconds",
                                  "Maximum number of character keys to merge",
                                  "Simplify mouse animations"};
    // One changed value shows its mark.
    ConfStorage::instance()->set(QStringLiteral("JuxMovie.playback.keyboard.keepTime"), 4);
    for (const auto& mode :
         {std::make_pair(JuxStyleTheme::Light, "light"), std::make_pair(JuxStyleTheme::Dark, "dark")}) {
        JuxStyleTheme::instance()->setThemeMode(mode.first);
        ZuvConf::ConfigurationWindow* window =
            ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
        window->resize(1200, 800);
        window->switchToView(QStringLiteral("Screenshot"));
        QLabel* section = nullptr;
        for (QLabel* label : window->classLabels()) {
            if (label->text() == QLatin1String("Dynamic Screenshot")) {
                section = label;
            }
        }
        ASSERT_NE(section, nullptr) << mode.second;
        QList<ZuvConf::ConfigItemWidget*> rows;
        QStringList labels;
        for (ZuvConf::ConfigItemWidget* row : window->pageRows()) {
            if (row->item()->secondName() == QLatin1String("Dynamic Screenshot")) {
                rows << row;
                labels << row->item()->descText();
            }
        }
        EXPECT_EQ(labels, expected) << mode.second;
        auto* scroll = window->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        ASSERT_TRUE(waitPageLaidOut(window)) << mode.second;
        scroll->verticalScrollBar()->setValue(section->mapTo(scroll->widget(), QPoint()).y() - 20);
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage();
        const QString path = target + QStringLiteral("/recorder-rows-%1.png").arg(QLatin1String(mode.second));
        ASSERT_TRUE(shot.save(path));
        const QImage saved(path);
        ASSERT_EQ(saved.size(), shot.size());
        // The section's name and each row's label stand out from what they are drawn on.
        QList<QWidget*> texts{section};
        for (ZuvConf::ConfigItemWidget* row : rows) {
            QWidget* label = row->label() ? row->label() : row->findChild<QCheckBox*>();
            if (label && label->isVisible()) {
                texts << label;
            }
        }
        for (QWidget* text : texts) {
            const QRect area(text->mapTo(window, QPoint()), text->size());
            if (!QRect(QPoint(), saved.size()).contains(area)) {
                continue; // scrolled out of the window
            }
            const velmo::test::AreaColours colours = velmo::test::areaColours(saved, area);
            EXPECT_GT(colours.contrasting, 15) << qPrintable(text->objectName()) << " in " << mode.second;
        }
        delete window;
    }
}

} // namespace
