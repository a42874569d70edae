// The result window: its size from the header and content, the placement of both children, the
// fade, and the card, header strip and shadow it paints.
#include "PieceTestSupport.h"
#include "tutorial/pieces/ResultWindow.h"
#include "tutorial/pieces/ResultWindowHeader.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace piecetest;

namespace {

// A content piece whose design size the test sets.
class Content : public SceneGraphic
{
public:
    explicit Content(QSizeF size) : m_size(size) {}
    QSizeF logicalSize() const override { return m_size; }
    void resizeTo(QSizeF size)
    {
        m_size = size;
        emit sigSizeHintChanged();
    }

protected:
    void paintGraphic(QPainter& painter) override { painter.fillRect(QRectF(QPointF(), m_size), Qt::magenta); }

private:
    QSizeF m_size;
};

} // namespace

TEST(ResultWindowLayout, SampleContentGivesTheCardAndPlacesBothChildren)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double s = look.ratio;
        auto* content = new Content(QSizeF(200, 100));
        ResultWindow window(content);
        ASSERT_EQ(window.header()->logicalSize(), QSizeF(328, 44)) << "header metrics above the minimum";
        EXPECT_EQ(window.contentSize(), QSizeF(328, 176));
        EXPECT_EQ(window.contentOrigin(), QPointF(16, 58));
        EXPECT_EQ(window.sizeHint(), QSize(qRound(364 * s), qRound(212 * s)));
        EXPECT_EQ(content->parentWidget(), &window);
        EXPECT_EQ(content->geometry(), QRect(qRound(34 * s), qRound(76 * s), qRound(200 * s), qRound(100 * s)));
        EXPECT_EQ(window.header()->geometry(), QRect(qRound(18 * s), qRound(18 * s), qRound(328 * s), qRound(44 * s)));
        EXPECT_TRUE(window.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

TEST(ResultWindowLayout, WideContentOrTitleWidensTheCard)
{
    LookScope scope({false, 1.0});
    auto* content = new Content(QSizeF(400, 60));
    ResultWindow window(content);
    EXPECT_EQ(window.contentSize(), QSizeF(432, 44 + 14 + 60 + 18));

    window.setContentMargins(QMarginsF(16, 8, 16, 8));
    EXPECT_EQ(window.contentSize(), QSizeF(432, 44 + 8 + 60 + 8));
    EXPECT_EQ(content->pos(), QPoint(34, 44 + 8 + 18));

    // A title longer than everything else widens the header and, through it, the card.
    content->resizeTo(QSizeF(40, 40));
    const QString title(120, QLatin1Char('W'));
    window.setTitle(title);
    const double header = window.header()->logicalSize().width();
    EXPECT_GT(header, 328);
    EXPECT_EQ(window.contentSize().width(), header);
    EXPECT_EQ(window.header()->width(), qRound(header));
}

TEST(ResultWindowLayout, HidingTheCopyButtonNarrowsALongHeaderAndKeepsItsCentre)
{
    LookScope scope({false, 1.0});
    ResultWindowHeader header;
    header.setTitle(QString(80, QLatin1Char('W')));
    const QSizeF shown = header.logicalSize();
    const QPointF centre = header.copyCenter();
    header.setCopyVisible(false);
    const QSizeF hidden = header.logicalSize();
    // The button's width plus the 10 units beside it.
    const double copyWidth = (centre.x() - 10) * 2;
    EXPECT_DOUBLE_EQ(shown.width() - hidden.width(), copyWidth + 10);
    EXPECT_EQ(header.copyCenter(), centre);
    EXPECT_GE(copyWidth, 74);

    // Short titles keep the minimum either way.
    header.setTitle(QStringLiteral("OK"));
    EXPECT_EQ(header.logicalSize().width(), 328);
    header.setCopyVisible(true);
    EXPECT_EQ(header.logicalSize().width(), 328);
}

TEST(ResultWindowLayout, FollowsTheContentsNewSizeAndAnnouncesItOncePerChange)
{
    LookScope scope({false, 1.0});
    auto* content = new Content(QSizeF(200, 100));
    ResultWindow window(content);
    QSignalSpy announced(&window, &ResultWindow::sigSizeHintChanged);
    content->resizeTo(QSizeF(300, 150));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(window.sizeHint(), QSize(332 + 36, 44 + 14 + 150 + 18 + 36));
    EXPECT_EQ(content->size(), QSize(300, 150));

    window.setTitle(QStringLiteral("Text"));
    window.setTitle(QStringLiteral("Text"));
    EXPECT_EQ(announced.count(), 2);
    window.setCopyVisible(true); // already visible
    EXPECT_EQ(announced.count(), 2);
}

TEST(ResultWindowFade, OpacityIsClampedIntoTheEffect)
{
    LookScope scope({false, 1.0});
    const std::pair<double, double> cases[] = {
        {0.4, 0.4}, {1.7, 1.0}, {-0.2, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    ResultWindow window(new Content(QSizeF(10, 10)));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(window.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0) << "a new window is opaque";
    for (const auto& c : cases) {
        window.setOpacity(c.first);
        EXPECT_DOUBLE_EQ(effect->opacity(), c.second) << c.first;
    }
}

TEST(ResultWindowPaint, CardHeaderStripAndShadowInEveryLook)
{
    using namespace TutorialColors;
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double s = look.ratio;
        ResultWindow window(new Content(QSizeF(200, 100)));
        window.resize(window.sizeHint());
        const QImage image = render(window);
        const JuxWidget2::SemanticTheme& t = scope.theme();
        // Header strip beside the title, its bottom line, the card below it, the content.
        EXPECT_COLOUR(at(image, 330 * s, 24 * s), surface(t));
        EXPECT_COLOUR(at(image, 330 * s, 61.5 * s), divider(t));
        EXPECT_COLOUR(at(image, 330 * s, 150 * s), surface(t));
        EXPECT_COLOUR(at(image, 100 * s, 120 * s), QColor(Qt::magenta));
        // The card's outline at its bottom edge; the shadow falls below the card, not above it.
        EXPECT_COLOUR(at(image, 180 * s, 193.6 * s), divider(t));
        EXPECT_GT(qAlpha(image.pixel(180 * s, 200 * s)), 0);
        EXPECT_EQ(qAlpha(image.pixel(180 * s, 2 * s)), 0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}
