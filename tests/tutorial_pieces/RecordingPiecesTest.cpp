// The recording tool bars in both modes with their knob and glyphs, and the recorded application
// window with its sliding card, trail and tinted capture frame.
#include "PieceTestSupport.h"
#include "tutorial/pieces/RecordingToolbar.h"
#include "tutorial/pieces/SoftwareSkeleton.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace piecetest;

TEST(RecordingToolbarMetrics, PlaybackIsWiderAndTenUnitsTaller)
{
    LookScope scope({false, 1.0});
    RecordingToolbar recording(false);
    RecordingToolbar playback(true);
    EXPECT_EQ(recording.logicalSize(), QSizeF(126, 40));
    EXPECT_EQ(playback.logicalSize(), QSizeF(228, 50));
}

TEST(RecordingToolbarKnob, StaysInsideTheBarAndCentresOnTheFillsEnd)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    const std::pair<double, double> cases[] = {{0, 0}, {0.5, 110}, {1, 220}, {0.01, 0}, {1.5, 220}};
    RecordingToolbar bar(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        bar.setFrame(1, true, c.first);
        EXPECT_DOUBLE_EQ(bar.knobX(), c.second);
        const QImage image = shown(bar);
        EXPECT_COLOUR(at(image, c.second + 4, 4), accent(t));
    }
    bar.setFrame(1, true, 0.5);
    const QImage half = shown(bar);
    EXPECT_COLOUR(at(half, 60, 3), accent(t)) << "filled part";
    EXPECT_COLOUR(at(half, 170, 3), surfaceQuaternary(t)) << "rest of the track";
    EXPECT_EQ(qAlpha(half.pixel(60, 8)), 0) << "transparent between the bar and the body";
}

TEST(RecordingToolbarFrame, UnchangedFrameDoesNotRepaintAndActiveSwapsTheRightGlyph)
{
    LookScope scope({false, 1.0});
    RecordingToolbar recording(false);
    QSignalSpy artwork(&recording, &SceneGraphic::sigArtworkChanged);
    recording.setFrame(0, false, 0.0);
    EXPECT_EQ(artwork.count(), 0);

    const QRect rightButton(126 - 48, 4, 40, 32);
    const QImage idle = shown(recording).copy(rightButton);
    recording.setFrame(0, true, 0.0);
    EXPECT_NE(shown(recording).copy(rightButton), idle) << "record glyph turns into the recording glyph";
    EXPECT_EQ(recording.seconds(), 0);

    // In playback mode the right button is always the copy button; only the left one follows.
    RecordingToolbar playback(true);
    const QRect right(228 - 48, 14, 40, 32);
    const QRect left(8, 14, 40, 32);
    const QImage stopped = shown(playback);
    playback.setFrame(0, true, 0.0);
    const QImage playing = shown(playback);
    EXPECT_EQ(playing.copy(right), stopped.copy(right));
    EXPECT_NE(playing.copy(left), stopped.copy(left));
}

TEST(SoftwareSkeletonFrame, TintBlendsTheFrameChannelByChannel)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    SoftwareSkeleton skeleton(nullptr);
    QSignalSpy artwork(&skeleton, &SceneGraphic::sigArtworkChanged);
    skeleton.setFrame(92, 0, 0);
    EXPECT_EQ(artwork.count(), 0);
    const QColor a = accent(t);
    const QColor d = danger(t);
    const QColor mid = QColor::fromRgbF((a.redF() + d.redF()) / 2, (a.greenF() + d.greenF()) / 2,
                                        (a.blueF() + d.blueF()) / 2);
    const std::pair<double, QColor> cases[] = {{0, a}, {1, d}, {0.5, mid}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        skeleton.setFrame(92, 0, c.first);
        EXPECT_COLOUR(skeleton.frameColor(), c.second);
        EXPECT_EQ(skeleton.frameColor().alpha(), 255);
        EXPECT_COLOUR(at(shown(skeleton), 1, 110), c.second);
    }
}

TEST(SoftwareSkeletonFrame, ListStaysOverTheSlidingCardAndTheTrailOverBoth)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    SoftwareSkeleton skeleton(nullptr);
    // The first list row's dot at (198, 107); the card would cover it from x = 150.
    skeleton.setFrame(150, 0, 0);
    const QImage overlapped = shown(skeleton);
    EXPECT_COLOUR(at(overlapped, 202, 111), accent(t));
    EXPECT_COLOUR(at(overlapped, 170, 149), surface(t)) << "card body";
    EXPECT_COLOUR(at(overlapped, 140, 124), surfaceSecondary(t)) << "no trail at length 0";

    skeleton.setFrame(110, 18, 1);
    const QImage trailed = shown(skeleton);
    EXPECT_COLOUR(at(trailed, 140, 124), accent(t)) << "trail over the card";
    EXPECT_COLOUR(at(trailed, 152, 124), surface(t)) << "trail ends at 132 + 18";
}
