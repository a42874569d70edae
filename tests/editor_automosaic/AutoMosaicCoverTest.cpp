// The cover of detected codes and numbers against every strength the tool bar's slider offers:
// the canvas as an export renders it, read with zbarimg and tesseract.
#include "AutoMosaicTestFixture.h"

#include "editor/items/automosaic/AutoMosaicCoverFloor.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"
#include "support/ChildProcess.h"
#include "support/OcrTextImage.h"
#include "support/QrCodeImage.h"

#include <QPainter>
#include <QRegularExpression>

using velmo::test::AutoMosaicTestFixture;
using velmo::test::TestCanvas;

namespace {

const QString kPhone = QStringLiteral("13800138000");

// The bounds of the dark pixels of `image` inside `within`.
QRect inkBounds(const QImage& image, const QRect& within)
{
    QRect bounds;
    const QRect area = within & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

class AutoMosaicCover : public AutoMosaicTestFixture
{
protected:
    void SetUp() override
    {
        AutoMosaicTestFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        QImage page(kArea.size(), QImage::Format_RGB32);
        page.fill(QColor(0xf4, 0xf4, 0xf4));
        for (int size = 3; size <= 8; ++size) {
            const QPoint origin(20 + (size - 3) % 3 * 320, 20 + (size - 3) / 3 * 300);
            velmo::test::paintQrCode(page, QStringLiteral("https://example.org/s%1").arg(size), origin, size);
            const QRect code = inkBounds(page, QRect(origin, QSize(300, 290)));
            objects << object(ObjDetQRCode, QRectF(code),
                              {QPointF(code.topLeft()), QPointF(code.topRight() + QPoint(1, 0)),
                               QPointF(code.bottomRight() + QPoint(1, 1)), QPointF(code.bottomLeft() + QPoint(0, 1))});
        }
        const QImage line = velmo::test::renderTextImage({kPhone}, 14);
        const QPoint lineAt(20, 620);
        QPainter(&page).drawImage(lineAt, line);
        objects << object(ObjDetPhone, QRectF(inkBounds(page, QRect(lineAt, line.size()))));
        QGraphicsPixmapItem* background = large.scene->addPixmap(QPixmap::fromImage(page));
        background->setZValue(-1);
        shown = page;
    }

    QImage exported() const
    {
        QList<QGraphicsItem*> hidden;
        for (QGraphicsItem* item : large.scene->items()) {
            if (dynamic_cast<JuxMosaicObjDetGraphicItem*>(item) && item->isVisible()) {
                item->hide();
                hidden << item;
            }
        }
        const QImage image =
            RenderSceneImage(large.scene, QSize(), QRectF(kArea), QPainterFlag::NoItemBoard).toImage();
        for (QGraphicsItem* item : hidden) {
            item->show();
        }
        return image;
    }

    velmo::test::ChildResult zbar(const QImage& image)
    {
        const QString file = dir.filePath(QStringLiteral("read.png"));
        image.save(file);
        return velmo::test::runChild(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), file});
    }

    static QString digitsRead(const QImage& image)
    {
        QString digits = velmo::test::tesseractProgramWords(image).join(QString());
        return digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    }

    static bool holdsPartOfThePhone(const QString& digits)
    {
        for (int i = 0; i + 4 <= kPhone.size(); ++i) {
            if (digits.contains(kPhone.mid(i, 4))) {
                return true;
            }
        }
        return false;
    }

    const QRect kArea{0, 0, 1000, 700};
    TestCanvas large{QRectF(0, 0, 1000, 700)};
    QVector<Object> objects;
    QImage shown;
    QTemporaryDir dir;
};

} // namespace

TEST_F(AutoMosaicCover, NoCodeDecodesAndNoFourDigitsOfTheNumberAreReadAtAnySliderValue)
{
    const velmo::test::ChildResult before = zbar(shown);
    for (int size = 3; size <= 8; ++size) {
        ASSERT_TRUE(before.out.contains(QStringLiteral("https://example.org/s%1").arg(size))) << qPrintable(before.out);
    }
    ASSERT_TRUE(digitsRead(shown).contains(kPhone));

    EditItemAutoMosaic* item = newItem(large);
    item->applyDetectedObjects(objects, QRectF(kArea), QPointF(0, 0));
    ASSERT_EQ(regionItems(item), objects.size()) << "codes and the phone number are masked at once";

    struct Slider
    {
        int mode;
        const char* key;
        int low;
        int high;
    };
    // The ranges the tool bar's slider offers for mosaic and blur.
    const Slider sliders[] = {{0, "MosaicStrength", 2, 28}, {1, "BlurStrength", 3, 50}};
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    for (const Slider& slider : sliders) {
        ConfStorage::instance()->set(config.key("MosaicMode"), slider.mode);
        for (int value = slider.low; value <= slider.high; ++value) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(slider.key)).arg(value).toStdString());
            ConfStorage::instance()->set(config.key(slider.key), double(value));
            item->initParams();
            const QImage covered = exported();
            const velmo::test::ChildResult read = zbar(covered);
            EXPECT_EQ(read.exitCode, 4) << qPrintable(read.out);
            if (value == slider.low || value == slider.high) {
                EXPECT_FALSE(holdsPartOfThePhone(digitsRead(covered)));
            }
        }
    }
}

TEST_F(AutoMosaicCover, TheSliderValueIsKeptAndRulesWhereNoObjectNeedsMore)
{
    // A strip whose every column has its own grey, where the user adds a rectangle of no object's.
    const QRect strip(600, 600, 60, 40);
    QImage page = shown;
    for (int x = strip.left(); x <= strip.right(); ++x) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            page.setPixel(x, y, qRgb(3 * (x - strip.left()), 3 * (x - strip.left()), 3 * (x - strip.left())));
        }
    }
    large.scene->addPixmap(QPixmap::fromImage(page))->setZValue(-0.5);
    EditItemAutoMosaic* item = newItem(large);
    item->applyDetectedObjects({objects.first()}, QRectF(kArea), QPointF(0, 0));
    item->setRectsMasked({QRectF(strip)}, true);
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    ConfStorage::instance()->set(config.key("MosaicStrength"), 3.0);
    item->initParams();
    ASSERT_EQ(regionItems(item), 2);
    for (const AutoMosaicRegion& region : item->regions()) {
        EXPECT_EQ(region.item->getParam(QStringLiteral("MosaicStrength")).toDouble(), 3.0)
            << "the region keeps the slider's value";
        region.item->saveParamsToConfig();
    }
    EXPECT_EQ(config.mosaicStrength, 3.0) << "the stored setting is the slider's";

    // The user's rectangle is pixelated in hard-edged cells of the slider's 3 pixels.
    const QImage covered = exported();
    QVector<int> runs{1};
    for (int x = strip.left() + 1; x <= strip.right(); ++x) {
        if (covered.pixel(x, strip.center().y()) == covered.pixel(x - 1, strip.center().y())) {
            ++runs.last();
        } else {
            runs << 1;
        }
    }
    EXPECT_EQ(runs, QVector<int>(20, 3));

}

TEST(AutoMosaicCoverFloor, GrowsWithWhatItHidesAndLeavesOtherKindsToTheSlider)
{
    struct Case
    {
        const char* name;
        int kind;
        QRectF rect;
        double cell;
        double blur;
    };
    const Case cases[] = {
        {"code of 100 px", ObjDetQRCode, QRectF(0, 0, 100, 100), 20, 25},
        {"code measured by its shorter side", ObjDetQRCode, QRectF(0, 0, 200, 50), 10, 12.5},
        {"line of 24 px", ObjDetPhone, QRectF(0, 0, 300, 24), 12, 24},
        {"tall block of text", ObjDetText, QRectF(0, 0, 300, 400), 32, 64},
        {"button", ObjDetButton, QRectF(0, 0, 100, 40), 0, 0},
        {"avatar", ObjDetAvatar, QRectF(0, 0, 64, 64), 0, 0},
        {"empty", ObjDetQRCode, QRectF(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AutoMosaicCoverFloor floor = AutoMosaicCoverFloor::forObject(c.kind, c.rect);
        EXPECT_DOUBLE_EQ(floor.mosaicCell, c.cell);
        EXPECT_DOUBLE_EQ(floor.blurRadius, c.blur);
    }
}
