#include "TextKindsFixture.h"

#include "editor/items/watermark/WatermarkActions.h"
#include "editor/items/watermark/WatermarkConfig.h"
#include "editor/items/watermark/WatermarkInputDialog.h"
#include "editor/items/watermark/WatermarkItem.h"
#include "editor/items/watermark/WatermarkLineEdit.h"

#include "support/ScreenDpi.h"
#include "support/StoreFolder.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace velmo::test {
namespace {

struct TimeCase
{
    const char* text;
    const char* expected;
    bool unclosed;
};

class FormatTimeString : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(FormatTimeString, ExpandsTimePartsBetweenDollarSigns)
{
    const QDateTime time(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    QString error;
    EXPECT_EQ(formatTimeString(QString::fromUtf8(GetParam().text), time, &error), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(!error.isEmpty(), GetParam().unclosed);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTimeString,
                         ::testing::Values(TimeCase{"plain", "plain", false}, TimeCase{"$$", "$", false},
                                           TimeCase{"a $$ b", "a $ b", false},
                                           TimeCase{"$yyyy$ year", "2021 year", false},
                                           TimeCase{"$yyyy-MM-dd HH:mm:ss$", "2021-03-04 05:06:07", false},
                                           TimeCase{"x $yyyy$ $MM", "x $yyyy$ $MM", true},
                                           TimeCase{"price $5", "price $5", true},
                                           TimeCase{"\xE5\xB9\xB4$yyyy$", "\xE5\xB9\xB4" "2021", false}));

class WatermarkTest : public TextKindsFixture
{
protected:
    WatermarkItem* make(const QString& text)
    {
        set("MarkBar.Watermark.Text", text);
        return WatermarkItem::getRelateItem(canvas.manage, true);
    }
};

TEST_F(WatermarkTest, OnePerCanvasAndNoneWithoutText)
{
    EXPECT_EQ(WatermarkItem::getRelateItem(canvas.manage, true), nullptr);
    WatermarkItem* item = make(QStringLiteral("Velmo"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(WatermarkItem::getRelateItem(canvas.manage, true), item);
    EXPECT_EQ(WatermarkItem::getRelateItem(canvas.manage, false), item);
    EXPECT_EQ(item->zValue(), WatermarkItem::kZValue);
    EXPECT_FALSE(item->acceptHoverEvents());
    EXPECT_EQ(item->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_EQ(recordCount(), 1); // recorded as added
}

TEST_F(WatermarkTest, TilesRiseAtFortyFiveDegreesAtTheDefaultAngle)
{
    WatermarkItem* item = make(QStringLiteral("Velmo"));
    item->refreshBrush();
    const QPointF along = item->tileBrush().transform().map(QPointF(1, 0));
    EXPECT_NEAR(along.x(), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(along.y(), -std::sqrt(0.5), 1e-9); // up on screen
}

TEST_F(WatermarkTest, AnchoredTileSitsAtItsPlaceAndIgnoresTheAngle)
{
    set("MarkBar.Watermark.Position", 5);
    WatermarkItem* item = make(QStringLiteral("Velmo"));
    const QRectF target = item->targetRect();
    EXPECT_NEAR(target.left(), 200 - item->tileSize().width() / 2.0, 1e-9);
    EXPECT_EQ(target.top(), 0);
    EXPECT_TRUE(item->tileBrush().transform().isIdentity());

    set("MarkBar.Watermark.Position", 1);
    item->initParams();
    const QRectF corner = item->targetRect();
    EXPECT_EQ(corner.bottomRight(), QPointF(400, 300));
}

TEST_F(WatermarkTest, GapZeroWithoutOutlineMakesTilesThatTouch)
{
    set("MarkBar.Watermark.Gap", 0.0);
    WatermarkItem* item = make(QStringLiteral("W"));
    item->refreshBrush();
    const QSize noGap = item->tileSize();
    set("MarkBar.Watermark.Gap", 50.0);
    item->initParams();
    item->refreshBrush();
    EXPECT_GT(item->tileSize().width(), noGap.width());
    EXPECT_GT(item->tileSize().height(), noGap.height());
}

TEST_F(WatermarkTest, DatePartsKeepTheCreationTimeAcrossSaveAndLoad)
{
    WatermarkItem* item = make(QStringLiteral("Made $yyyy$"));
    // A watermark made a year and more ago.
    const QDateTime made(QDate(2020, 6, 1), QTime(12, 0), Qt::LocalTime);
    item->setParam(QStringLiteral("CreateAt"), QVariant::fromValue<quint64>(quint64(made.toMSecsSinceEpoch())), true);
    const QByteArray bytes = canvas.manage->saveToBytes();

    TestCanvas other;
    ASSERT_TRUE(other.manage->loadFromBytes(bytes));
    WatermarkItem* loaded = WatermarkItem::getRelateItem(other.manage, false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->displayText(), QStringLiteral("Made 2020"));
    EXPECT_EQ(loaded->dumpSaveParams(), item->dumpSaveParams());
}

TEST_F(WatermarkTest, AMapWithoutOutlineDrawsWithoutIt)
{
    QMap<QString, QVariant> map{{QStringLiteral("EditTypeName"), QStringLiteral("Watermark")},
                                {QStringLiteral("ItemID"), QStringLiteral("Watermark.1")},
                                {QStringLiteral("Text"), QStringLiteral("old")},
                                {QStringLiteral("FontSize"), 18.0}};
    EditItem* item = canvas.manage->addItemByData(map);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->hasParam(QStringLiteral("Outline")));
    EXPECT_FALSE(item->getParam(QStringLiteral("Outline")).toBool());
}

struct HostileCase
{
    const char* name;
    double fontSize;
    double gap;
};

class WatermarkHostileMaps : public WatermarkTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(WatermarkHostileMaps, KeepTheTileWithinItsBound)
{
    const HostileCase& c = GetParam();
    QMap<QString, QVariant> map{{QStringLiteral("EditTypeName"), QStringLiteral("Watermark")},
                                {QStringLiteral("ItemID"), QStringLiteral("Watermark.2")},
                                {QStringLiteral("Text"), QStringLiteral("Velmo\nVelmo")},
                                {QStringLiteral("FontSize"), c.fontSize},
                                {QStringLiteral("Gap"), c.gap},
                                {QStringLiteral("Outline"), true}};
    auto* item = dynamic_cast<WatermarkItem*>(canvas.manage->addItemByData(map));
    ASSERT_NE(item, nullptr);
    item->refreshBrush();
    EXPECT_GE(item->tileSize().width(), 1) << c.name;
    EXPECT_LE(item->tileSize().width(), WatermarkItem::kMaxTileSide) << c.name;
    EXPECT_LE(item->tileSize().height(), WatermarkItem::kMaxTileSide) << c.name;
    render();
}

INSTANTIATE_TEST_SUITE_P(
    Maps, WatermarkHostileMaps,
    ::testing::Values(HostileCase{"zero", 0, 0}, HostileCase{"negative", -50, -50},
                      HostileCase{"nan", std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::quiet_NaN()},
                      HostileCase{"huge", 1e9, 1e9},
                      HostileCase{"infinite", std::numeric_limits<double>::infinity(), 1e300}));

TEST_F(WatermarkTest, EmptyTextGivesATinyInvisibleTile)
{
    WatermarkItem* item = make(QStringLiteral("x"));
    item->setParam(QStringLiteral("Text"), QString(), true);
    item->applyParams(true, {});
    set("MarkBar.Watermark.Gap", 0.0);
    item->refreshBrush();
    EXPECT_GE(item->tileSize().width(), 1);
    EXPECT_GE(item->tileSize().height(), 1);
}

TEST_F(WatermarkTest, PaintsTheTextOverTheCanvas)
{
    set("MarkBar.Watermark.Opacity", 100.0);
    set("MarkBar.Watermark.Color", QColor(Qt::black));
    make(QStringLiteral("VELMO VELMO VELMO"));
    const QImage image = render();
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100); // tiles all over the canvas
}

TEST_F(WatermarkTest, OptionSetCreatesUpdatesAndRemovesWithUndo)
{
    WatermarkActions actions(canvas.manage);
    actions.onTextChanged(QStringLiteral("first"));
    WatermarkItem* item = WatermarkItem::getRelateItem(canvas.manage, false);
    ASSERT_NE(item, nullptr);
    actions.onOpacityChanged(60);
    EXPECT_EQ(item->getParam(QStringLiteral("Opacity")).toDouble(), 60.0);
    now += 5000;
    actions.onTextChanged(QString());
    EXPECT_TRUE(item->isDeletePending());
    QCoreApplication::processEvents();
    EXPECT_EQ(WatermarkItem::getRelateItem(canvas.manage, false), nullptr);
    canvas.manage->unredo()->undo();
    WatermarkItem* back = WatermarkItem::getRelateItem(canvas.manage, false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getParam(QStringLiteral("Text")).toString(), QStringLiteral("first"));
}

TEST(WatermarkInputDialogFormats, ElevenOfferedAndOldFormsMended)
{
    velmo::test::StoreFolder dir;
    LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    EXPECT_EQ(WatermarkInputDialog::timeFormats().size(), 11);
    EXPECT_EQ(WatermarkInputDialog::shortNameForTimeFormat(QStringLiteral("$yyyyMMddHHmmss$")), QStringLiteral("Compact"));
    EXPECT_EQ(WatermarkInputDialog::shortNameForTimeFormat(QStringLiteral("$nonsense$")), QStringLiteral("Time"));

    LocalStorage.set(WatermarkInputDialog::kLastFormatKey, QStringLiteral("$yyyy-MM-dd HH:mm:ss.SSS$"));
    WatermarkInputDialog millis(QStringLiteral("abc"));
    EXPECT_EQ(millis.selectedTimeFormat(), QStringLiteral("$yyyy-MM-dd HH:mm:ss.zzz$"));
    EXPECT_EQ(millis.addTimeButton()->text(), QStringLiteral("Milliseconds"));
    millis.addTimeButton()->click();
    EXPECT_EQ(millis.textEdit()->toPlainText(), QStringLiteral("abc$yyyy-MM-dd HH:mm:ss.zzz$"));

    LocalStorage.set(WatermarkInputDialog::kLastFormatKey, QStringLiteral("$bogus$"));
    WatermarkInputDialog fallback{QString()};
    EXPECT_EQ(fallback.selectedTimeFormat(), WatermarkInputDialog::kDefaultFormat);
}

// The dialog opens centred on the pointer, at the screen's scale, and whole on the screen
// wherever the pointer is: at each corner, each edge and the middle, at two ratios.
TEST(WatermarkInputDialogPlace, CentredOnThePointerAndWholeOnTheScreen)
{
    velmo::test::StoreFolder dir;
    LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    for (const qreal dpi : {96.0, 192.0}) {
        const ScopedScreenDpi scale(dpi);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QList<QPoint> pointers{area.topLeft(),    QPoint(area.center().x(), area.top()), area.topRight(),
                                     QPoint(area.left(), area.center().y()),  area.center(),
                                     QPoint(area.right(), area.center().y()), area.bottomLeft(),
                                     QPoint(area.center().x(), area.bottom()), area.bottomRight()};
        for (const QPoint& pointer : pointers) {
            SCOPED_TRACE(QStringLiteral("%1 dpi, pointer at %2,%3").arg(dpi).arg(pointer.x()).arg(pointer.y()).toStdString());
            QCursor::setPos(pointer);
            WatermarkInputDialog dialog{QString()};
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            const QRect shown = dialog.geometry();
            // The frame's width is known only once the window is framed: it may reach past the
            // edge by as much, which the window manager's placement takes up.
            const QMargins frame = dialog.windowHandle()->frameMargins();
            EXPECT_TRUE(area.marginsAdded(frame).contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                              << shown.height() << " outside " << area.width() << "x"
                                              << area.height();
            EXPECT_GE(shown.width(), qRound(350 * dpi / 96)) << "not at the screen's scale";
            EXPECT_GE(shown.height(), qRound(150 * dpi / 96)) << "not at the screen's scale";
            if (pointer == area.center()) {
                EXPECT_LE((shown.center() - pointer).manhattanLength(), 2) << "not centred on the pointer";
            }
        }
    }
}

TEST(WatermarkLineEditDisplay, FirstLineWithEllipsisOrPlaceholder)
{
    WatermarkLineEdit line(nullptr);
    line.resize(400, 30);
    line.setDisplayText(QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(line.text(), QStringLiteral("one..."));
    line.setDisplayText(QString());
    EXPECT_TRUE(line.text().isEmpty());
    EXPECT_EQ(line.placeholderText(), QStringLiteral("Input watermark"));
}

} // namespace
} // namespace velmo::test
