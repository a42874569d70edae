// The recording scene's live times: whole-second rounding, the "mm:ss" text, and redraws only
// when a shown second changes.
#include "tutorial/pieces/RecordingPlaybackScene.h"

#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const char* kScene = R"([
    {"name": "Recording scene", "type": "FRAME", "rect": [0, 0, 120, 60], "matrix": [1, 0, 0, 1], "opacity": 1,
     "children": [1, 2, 3, 4]},
    {"name": "Toolbar / Timer", "type": "TEXT", "rect": [0, 0, 120, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
     "fill": {"color": [0, 0, 0, 1]}, "text": {"value": "12:34 / 56:78", "size": 12}},
    {"name": "Start / Time", "type": "TEXT", "rect": [0, 20, 60, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
     "fill": {"color": [0, 0, 0, 1]}, "text": {"value": "99:99", "size": 12}},
    {"name": "End / Time", "type": "TEXT", "rect": [60, 20, 60, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
     "fill": {"color": [0, 0, 0, 1]}, "text": {"value": "99:99", "size": 12}},
    {"name": "Toolbar / Label", "type": "TEXT", "rect": [0, 40, 120, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
     "fill": {"color": [0, 0, 0, 1]}, "text": {"value": "Recording", "size": 12}}
])";

class Scene : public RecordingPlaybackScene
{
public:
    explicit Scene(int duration = 6)
        : RecordingPlaybackScene(QJsonDocument::fromJson(QByteArray(kScene)).array(), {0}, duration)
    {
    }

    QImage render()
    {
        QImage image(logicalSize().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintGraphic(painter);
        return image;
    }
};

// The image of one band of the scene.
QImage band(const QImage& image, int top, int left = 0, int width = 120)
{
    return image.copy(left, top, width, 20);
}

} // namespace

TEST(RecordingPlaybackTimes, TimeTextDropsHoursAndWrapsBackwards)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},  {3, "00:03"},     {59, "00:59"},    {61, "01:01"}, {3599, "59:59"},
        {3600, "00:00"}, {3661, "01:01"}, {-1, "59:59"}, {-61, "58:59"}, {std::numeric_limits<int>::max(), "14:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordingPlaybackScene::timeText(c.first), QLatin1String(c.second)) << c.first;
    }
}

TEST(RecordingPlaybackTimes, ShownSecondsRoundHalfUpAndReplaceTheStoredTexts)
{
    // Renders the scene at given times; a shown second equals what a whole value shows.
    auto at = [](double current, double start, double end) {
        Scene scene;
        scene.setTimes(current, start, end);
        return scene.render();
    };
    const QImage twoFour = at(2.4, 0, 6);
    const QImage twoFive = at(2.5, 0, 6);
    EXPECT_EQ(twoFour, at(2, 0, 6));
    EXPECT_EQ(twoFive, at(3, 0, 6));
    EXPECT_NE(band(twoFour, 0), band(twoFive, 0));

    // A new scene shows 0 and the duration; the trim texts follow their own values.
    const QImage fresh = Scene().render();
    EXPECT_EQ(fresh, at(0, 0, 6));
    const QImage trimmed = at(0, 1.5, 4.49);
    EXPECT_NE(band(trimmed, 20, 0, 60), band(fresh, 20, 0, 60));
    EXPECT_EQ(band(trimmed, 20, 0, 60), band(at(0, 2, 4), 20, 0, 60));
    EXPECT_EQ(band(trimmed, 20, 60, 60), band(at(0, 2, 4), 20, 60, 60));
    // Other nodes keep their drawing.
    EXPECT_EQ(band(trimmed, 40), band(fresh, 40));
    // Durations of an hour and more wrap.
    Scene hour(3600);
    Scene none(0);
    EXPECT_EQ(band(hour.render(), 0), band(none.render(), 0));
}

TEST(RecordingPlaybackTimes, RedrawsOnlyWhenAShownSecondChanges)
{
    Scene scene;
    QSignalSpy artwork(&scene, &SceneGraphic::sigArtworkChanged);
    scene.setTimes(0.2, 0, 6);
    scene.setTimes(0.4, -0.3, 5.6);
    EXPECT_EQ(artwork.count(), 0);
    scene.setTimes(0.5, 0, 6);
    EXPECT_EQ(artwork.count(), 1);
    scene.setTimes(0.9, 0, 6.4);
    EXPECT_EQ(artwork.count(), 1);
}
