// The translated image: its size from texts and bars, the step names along the stage, and which
// phrase, mask, frame and copy button each stage shows.
#include "PieceTestSupport.h"
#include "tutorial/pieces/TranslatedImage.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace piecetest;

namespace {

// Narrow two-line texts: every pair below gives the same size.
const QString kSource = QStringLiteral("Hello\nworld");
const QString kTranslated = QStringLiteral("Hallo\nWelt");

QImage renderAt(double stage, const QString& source, const QString& translated)
{
    TranslatedImage image(nullptr);
    image.setText(source, translated);
    image.setStage(stage);
    image.resize(image.sizeHint());
    return render(image);
}

} // namespace

TEST(TranslatedImageMetrics, EmptyTextsAndLineCounts)
{
    LookScope scope({false, 1.0});
    TranslatedImage image(nullptr);
    EXPECT_EQ(image.logicalSize(), QSizeF(296, 274));
    EXPECT_EQ(image.targetLanguageName(), QStringLiteral("English"));
    EXPECT_EQ(image.copyCenter(), QPointF(272, 274 - 17));

    // Two source lines and three translated ones size the phrase for three, like three and three.
    image.setText(QStringLiteral("a\nb"), QStringLiteral("a\nb\nc"));
    const double mixed = image.logicalSize().height();
    image.setText(QStringLiteral("a\nb\nc"), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(image.logicalSize().height(), mixed);
    EXPECT_GT(mixed, 274);
}

TEST(TranslatedImageMetrics, LongLanguageNamesWidenTheBar)
{
    LookScope scope({false, 1.0});
    TranslatedImage image(nullptr);
    QSignalSpy size(&image, &SceneGraphic::sigSizeHintChanged);
    image.setTargetLanguageName(QString(60, QLatin1Char('W')));
    image.setTargetLanguageName(QString(60, QLatin1Char('W')));
    EXPECT_EQ(size.count(), 1);
    EXPECT_GT(image.logicalSize().width(), 296);
    // The same texts again still re-measure: the lesson relies on it after a language change.
    image.setText(QString(), QString());
    image.setText(QString(), QString());
    EXPECT_EQ(size.count(), 3);
}

TEST(TranslatedImageStages, StepNameFollowsTheRoundedStage)
{
    const std::pair<double, const char*> cases[] = {
        {-1, "Original image"}, {0, "Original image"},  {0.49, "Original image"}, {0.5, "Detecting text"},
        {1.49, "Detecting text"}, {1.5, "Replacing text"}, {2.5, "Translated image"}, {3, "Translated image"},
        {9, "Translated image"}};
    TranslatedImage image(nullptr);
    for (const auto& c : cases) {
        image.setStage(c.first);
        EXPECT_EQ(image.stepName(), QLatin1String(c.second)) << c.first;
    }
}

TEST(TranslatedImageStages, EachEndShowsOnlyItsOwnPhrase)
{
    LookScope scope({false, 1.0});
    const QString otherSource = QStringLiteral("Goodbye\nall");
    const QString otherTranslation = QStringLiteral("Bis bald\nalle");
    EXPECT_EQ(renderAt(3, kSource, kTranslated).copy(0, 0, 296, 200),
              renderAt(3, otherSource, kTranslated).copy(0, 0, 296, 200))
        << "the source phrase must be gone at stage 3";
    EXPECT_EQ(renderAt(0, kSource, kTranslated).copy(0, 0, 296, 200),
              renderAt(0, kSource, otherTranslation).copy(0, 0, 296, 200))
        << "the translation must not show at stage 0";
    EXPECT_NE(renderAt(3, kSource, kTranslated), renderAt(3, kSource, otherTranslation));
}

TEST(TranslatedImageStages, ScanBarFrameAndCopyButtonAlongTheStage)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    TranslatedImage image(nullptr);
    const double w = image.logicalSize().width();
    const double h = image.logicalSize().height();
    const double bh = 34;
    const QRectF phrase(24, bh + 70, w - 48, 64 + 10);
    const QPointF scanAtHalf(phrase.x() + (phrase.width() - 4) * 0.5 + 1, phrase.center().y());
    const QPointF button(w - 38, h - bh + 4);
    const QColor statusBar = surfaceSecondary(t);
    struct Case
    {
        double stage;
        bool scanBar;
        double buttonOpacity;
    };
    const Case cases[] = {{0, false, 0.36}, {1, true, 0.36}, {2.5, false, 0.68}, {3, false, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        image.setStage(c.stage);
        image.resize(image.sizeHint());
        const QImage shot = render(image);
        if (c.scanBar) {
            EXPECT_COLOUR(at(shot, scanAtHalf.x(), scanAtHalf.y()), accent(t));
        } else {
            EXPECT_NE(at(shot, scanAtHalf.x(), scanAtHalf.y()), accent(t));
        }
        EXPECT_COLOUR(at(shot, button.x(), button.y()), over(withAlpha(accentSoft(t), c.buttonOpacity * accentSoft(t).alphaF()), statusBar));
    }
}
