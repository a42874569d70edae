#include "colorpalette/ColorBlockPainter.h"
#include "colorpalette/ColorDragData.h"
#include "colorpalette/JuxColorBlock.h"
#include "colorpalette/JuxColorBlockListWidget.h"
#include "colorpalette/JuxColorBlockMain.h"
#include "colorpalette/JuxColorPalette.h"
#include "widget/WheelEventLimit.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

JuxColorPalette::Params pickParams(const QString& colours, int blockSize = 32)
{
    JuxColorPalette::Params p;
    p.blockSize = blockSize;
    p.mode = JuxColorPalette::PaletteModePick;
    p.paletteString = colours;
    return p;
}

QString manyColours(int n)
{
    QString s;
    for (int i = 0; i < n; ++i) {
        s += QColor::fromHsv(i * 5, 200, 200).name() + QLatin1Char(',');
    }
    return s;
}

std::unique_ptr<QMimeData> blockDrag(JuxColorPalette* palette, int index, const QColor& colour)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(colour.name(QColor::HexArgb));
    data->setData(QLatin1String(ColorDragData::kColorIndexMime), ColorDragData::encodeIndex(index));
    data->setData(QLatin1String(ColorDragData::kPaletteMime), ColorDragData::paletteMarker(palette));
    return data;
}

// Delivers drag-enter and, when accepted, drop; true when the drop was accepted. The palette's
// own drags move blocks from a drag of this program; these come from no drag at all, as another
// program's would, and such a drag is never taken as a move (ExternalDropAsCopy): they offer a
// copy as well.
bool dropOn(QWidget* target, const QMimeData* data)
{
    const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(QPoint(2, 2), offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(2, 2), offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void wheel(QWidget* target, int dy, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

TEST(JuxColorPalette, PaletteStringsRoundTrip)
{
    const struct
    {
        const char* name;
        QString in;
        int blocks;
        QString out;
    } rows[] = {
        {"invalid and empty parts skipped", "#ff0000,,zzz,#00ff00", 2, "#ff0000,#00ff00,"},
        {"translucent colours keep alpha", "#ff0000,#800000ff,", 2, "#ff0000,#800000ff,"},
        {"parts are not trimmed", " #ff0000,#0000ff", 1, "#0000ff,"},
        {"svg names", "red,transparent", 2, "#ff0000,#00000000,"},
        {"empty", "", 0, ""},
        {"60 colours give 51", manyColours(60), 51,
         JuxColorPalette::toPaletteString(JuxColorPalette::parsePaletteString(manyColours(51)))},
        // Invalid parts count towards the limit.
        {"limit counts invalid parts", "zzz," + manyColours(60), 50, QString()},
    };
    for (const auto& row : rows) {
        JuxColorPalette palette(pickParams(row.in));
        EXPECT_EQ(palette.blockList()->count(), row.blocks) << row.name;
        if (!row.out.isNull()) {
            EXPECT_EQ(palette.paletteString(), row.out) << row.name;
        }
    }
}

TEST(JuxColorPalette, LayoutByCount)
{
    const struct
    {
        int colours;
        int layout;
        int width;
        int blockSize;
    } rows[] = {{7, 0, 224, 32}, {8, 0, 64, 16}, {3, 1, 96, 32}, {3, 2, 32, 16}, {0, 0, 1, 32}};
    for (const auto& row : rows) {
        JuxColorPalette::Params p = pickParams(manyColours(row.colours));
        p.paletteLayout = row.layout;
        JuxColorPalette palette(p);
        EXPECT_EQ(palette.blockList()->width(), row.width) << row.colours << " " << row.layout;
        if (row.colours > 0) {
            EXPECT_EQ(palette.blockList()->block(0)->width(), row.blockSize);
        }
    }
}

TEST(JuxColorPalette, DeleteColor)
{
    JuxColorPalette palette(pickParams("#ff0000,#00ff00,#0000ff"));
    palette.deleteColor(99);
    EXPECT_EQ(palette.paletteString(), "#ff0000,#00ff00,");
    JuxColorPalette empty(pickParams(""));
    empty.deleteColor(0);
    EXPECT_EQ(empty.blockList()->count(), 0);
}

TEST(JuxColorPalette, DropRules)
{
    JuxColorPalette palette(pickParams("#ff0000,#00ff00,#0000ff"));
    JuxColorPalette other(pickParams("#111111,#222222"));
    QSignalSpy mainChanged(&palette, &JuxColorPalette::sigMainColorChanged);
    JuxColorBlock* first = palette.blockList()->block(0);
    JuxColorBlock* third = palette.blockList()->block(2);
    auto own0 = blockDrag(&palette, 0, Qt::red);
    auto own2 = blockDrag(&palette, 2, Qt::blue);
    auto foreign = blockDrag(&other, 1, QColor(0x22, 0x22, 0x22));
    auto text = std::make_unique<QMimeData>();
    text->setText(QStringLiteral("#abcdef"));
    auto junk = std::make_unique<QMimeData>();
    junk->setText(QStringLiteral("not a colour"));
    auto wide = blockDrag(&palette, 200, Qt::red);
    auto fromMain = std::make_unique<QMimeData>();
    fromMain->setText(QColor(10, 20, 30, 128).name(QColor::HexArgb));
    fromMain->setData(QLatin1String(ColorDragData::kMainColorMime), QByteArrayLiteral("#0a141e"));

    struct Row
    {
        const char* name;
        QWidget* target;
        const QMimeData* data;
        bool accepted;
        QString palette;
    };
    const Row rows[] = {
        {"block onto another block swaps", third, own0.get(), true, "#0000ff,#00ff00,#ff0000,"},
        {"block onto itself refused", first, own0.get(), false, "#0000ff,#00ff00,#ff0000,"},
        {"block of another palette refused", first, foreign.get(), false, "#0000ff,#00ff00,#ff0000,"},
        {"index beyond the list refused", first, wide.get(), true, "#0000ff,#00ff00,#ff0000,"},
        {"colour text recolours", first, text.get(), true, "#abcdef,#00ff00,#ff0000,"},
        {"invalid text refused", first, junk.get(), false, "#abcdef,#00ff00,#ff0000,"},
        {"main block onto block keeps alpha", third, fromMain.get(), true, "#abcdef,#00ff00,#800a141e,"},
        {"block onto main block", palette.mainBlock(), own2.get(), true, "#abcdef,#00ff00,#800a141e,"},
        {"main block onto itself refused", palette.mainBlock(), fromMain.get(), false,
         "#abcdef,#00ff00,#800a141e,"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(dropOn(row.target, row.data), row.accepted) << row.name;
        EXPECT_EQ(palette.paletteString(), row.palette) << row.name;
    }
    ASSERT_EQ(mainChanged.count(), 1);
    EXPECT_EQ(palette.getMainColor(), QColor(Qt::blue));
}

TEST(JuxColorPalette, BlocksBeyond127CanBeDragged)
{
    JuxColorPalette::Params p = pickParams(manyColours(10));
    p.mode = JuxColorPalette::PaletteModeEdit;
    JuxColorPalette palette(p);
    for (int i = 0; i < 140; ++i) {
        palette.addColor(QColor(i, 0, 0));
    }
    const int last = palette.blockList()->count() - 1;
    ASSERT_GE(last, 140);
    const QColor lastColour = palette.blockList()->block(last)->color();
    const QColor firstColour = palette.blockList()->block(0)->color();
    auto data = blockDrag(&palette, last, lastColour);
    EXPECT_TRUE(dropOn(palette.blockList()->block(0), data.get()));
    EXPECT_EQ(palette.blockList()->block(0)->color(), lastColour);
    EXPECT_EQ(palette.blockList()->block(last)->color(), firstColour);
}

TEST(JuxColorPalette, PickModeReportsChangesDebouncedAndOnce)
{
    int calls = 0;
    QString last;
    {
        JuxColorPalette palette(pickParams("#ff0000,#00ff00"));
        palette.setPaletteChangedCallback([&](const QString& s) {
            ++calls;
            last = s;
        });
        palette.setWaitingColor(0, Qt::blue);
        palette.setWaitingColor(1, Qt::yellow);
        EXPECT_EQ(calls, 0);
        // Reported while the palette lives, so a quit or crash does not lose it.
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 3000);
        EXPECT_EQ(last, "#0000ff,#ffff00,");
        palette.exchangeColor(0, 1);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(last, "#ffff00,#0000ff,");
}

TEST(JuxColorPalette, DropThenDestroyCallsOnce)
{
    int calls = 0;
    {
        JuxColorPalette palette(pickParams("#ff0000,#00ff00"));
        palette.setPaletteChangedCallback([&](const QString&) { ++calls; });
        auto text = std::make_unique<QMimeData>();
        text->setText(QStringLiteral("#123456"));
        dropOn(palette.blockList()->block(1), text.get());
    }
    EXPECT_EQ(calls, 1);
}

TEST(JuxColorPalette, EditModeReportsAtOnce)
{
    JuxColorPalette::Params p = pickParams("#ff0000");
    p.mode = JuxColorPalette::PaletteModeEdit;
    JuxColorPalette palette(p);
    QStringList reports;
    palette.setPaletteChangedCallback([&](const QString& s) { reports << s; });
    palette.addColor(QColor(0, 0, 255, 128));
    palette.deleteColor(0);
    EXPECT_EQ(reports, (QStringList{"#ff0000,#800000ff,", "#800000ff,"}));
    EXPECT_EQ(palette.mainBlock(), nullptr);
    EXPECT_EQ(palette.getMainColor(), QColor(0, 0, 0));
}

TEST(JuxColorPalette, WheelOnPaletteStepsAlpha)
{
    JuxWidget::setWheelEventClockForTest([] {
        static qint64 now = 0;
        return now += 100;
    });
    JuxColorPalette palette(pickParams(""));
    QSignalSpy spy(&palette, &JuxColorPalette::sigMainColorChanged);
    const struct
    {
        int alpha;
        int dy;
        int expected; // -1: nothing emitted
    } rows[] = {{245, 120, 255}, {255, 120, -1}, {50, -120, -1}, {100, -120, 80}};
    for (const auto& row : rows) {
        palette.setMainColor(QColor(10, 20, 30, row.alpha), false);
        spy.clear();
        QWheelEvent event(QPointF(), QPointF(), QPoint(), QPoint(0, row.dy), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        palette.applyWheelEvent(&event);
        if (row.expected < 0) {
            EXPECT_EQ(spy.count(), 0) << row.alpha;
        } else {
            ASSERT_EQ(spy.count(), 1) << row.alpha;
            EXPECT_EQ(spy.first().first().value<QColor>().alpha(), row.expected);
        }
    }
    JuxWidget::setWheelEventClockForTest({});
}

TEST(JuxColorPalette, MainBlockWheelAndInvalidColour)
{
    JuxColorPalette palette(pickParams(""));
    QSignalSpy spy(&palette, &JuxColorPalette::sigMainColorChanged);
    palette.setMainColor(QColor(), true);
    EXPECT_EQ(palette.getMainColor(), QColor(255, 255, 255));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.first().first().value<QColor>().isValid());
    palette.setMainColor(QColor::fromHslF(0.5, 0.5, 0.97), false);
    spy.clear();
    wheel(palette.mainBlock(), 120, Qt::ControlModifier);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_NEAR(spy.first().first().value<QColor>().lightnessF(), 0.97, 0.01);
}

TEST(ColorBlockPainter, GeometryAndBorder)
{
    EXPECT_EQ(colorBlockInset(32, false, false), 4);
    EXPECT_EQ(colorBlockInset(32, true, false), 1);
    EXPECT_EQ(colorBlockBorderColor(QColor::fromHsv(10, 100, 100)).toHsv().value(), 150);
    EXPECT_EQ(colorBlockBorderColor(QColor::fromHsv(10, 100, 200)).toHsv().value(), 150);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    EXPECT_EQ(paintColorBlock(&painter, 1, Qt::red, 32, false, false), QRect(5, 5, 22, 22));
    JuxColorBlockMain main(1, Qt::red, 28);
    EXPECT_EQ(main.ringWidth(), 2);
    EXPECT_EQ(main.ringGap(), 1);
    EXPECT_EQ(main.innerSwatchSize(), 22);
}
