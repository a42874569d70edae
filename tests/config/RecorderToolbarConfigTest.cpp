// A choice on the recording tool bar goes through the program's store into its file.
#include "ConfigTestSupport.h"

#include "configuration/ConfStorage.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/FloatPlaneFps.h"
#include "movie/widgets/JuxRecordFpsLabel.h"
#include "utils/FileUtils.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class RecorderToolbarSettings : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(QStringLiteral("JuxMovie.record.fps"), false);
    }
};

TEST_F(RecorderToolbarSettings, ChoosingThirtyFpsReachesTheConfigurationFile)
{
    JuxRecordFpsLabel label;
    QListWidget* list = label.fpsPanel()->list();
    QListWidgetItem* thirty = list->findItems(QStringLiteral("30FPS"), Qt::MatchExactly).value(0);
    ASSERT_NE(thirty, nullptr);
    emit list->itemClicked(thirty);
    EXPECT_EQ(gJuxMovieConfig.record.fps, 30);
    EXPECT_EQ(ConfStorage::instance()->get<int>(QStringLiteral("JuxMovie.record.fps")), 30);

    ConfStorage::instance()->saveToLocalConfFile();
    QFile file(getConfigFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(saved.value("JuxMovie.record.fps").toObject().value("v").toInt(), 30);
}

} // namespace
