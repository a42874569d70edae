#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "base/ColorMatrixOps.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>

#include <climits>
#include <memory>

namespace {

class ImageProcessingTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSaved = GlobalSettings::instance().pin;
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSaved;
        PinFixture::TearDown();
    }
    PinWindowPixmap* pinImage(const QImage& image)
    {
        QMimeData mime;
        mime.setImageData(image);
        return qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    }
    static QImage solid(QColor colour, bool alpha = false)
    {
        QImage image(40, 40, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    static QRgb shown(PinWindowPixmap* pin) { return pin->pixmap().toImage().pixel(5, 5); }
    GlobalSettings::Pin mSaved;
};

} // namespace

TEST(ColorMatrixOps, PixelsAndOrderOfFactors)
{
    struct Case
    {
        const char* name;
        ColorMatrix matrix;
        QRgb in;
        QRgb out;
    };
    const Case cases[] = {
        {"grayscale", ColorMatrix::grayscale(), qRgb(255, 0, 0), qRgb(76, 76, 76)},
        {"invert", ColorMatrix::invert(), qRgb(10, 20, 30), qRgb(245, 235, 225)},
        {"brightness", ColorMatrix::brightness(0.1f), qRgb(0, 0, 0), qRgb(26, 26, 26)},
        {"identity", ColorMatrix::identity(), qRgb(1, 2, 3), qRgb(1, 2, 3)},
        // The left factor acts first: invert, then darker.
        {"invert then darker", ColorMatrix::invert() * ColorMatrix::brightness(-0.1f), qRgb(0, 0, 0),
         qRgb(230, 230, 230)},
        {"darker then invert", ColorMatrix::brightness(-0.1f) * ColorMatrix::invert(), qRgb(0, 0, 0),
         qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(QColor::fromRgba(c.in));
        ImageColorTransform(image, c.matrix);
        EXPECT_EQ(image.pixel(1, 1), c.out);
    }
    QImage translucent(1, 1, QImage::Format_ARGB32);
    translucent.fill(QColor(0, 0, 0, 100));
    ImageColorTransform(translucent, ColorMatrix::invert());
    EXPECT_EQ(qAlpha(translucent.pixel(0, 0)), 100);
}

TEST_F(ImageProcessingTest, GrayscaleToggleDropsAllColourProcessing)
{
    PinWindowPixmap* pin = pinImage(solid(QColor(200, 40, 10)));
    ASSERT_NE(pin, nullptr);
    const QRgb source = shown(pin);
    pin->imgProcessGrayscale();
    EXPECT_EQ(qRed(shown(pin)), qGreen(shown(pin)));
    pin->imgProcessAddBrightness(0.1);
    pin->imgProcessGrayscale();
    EXPECT_FALSE(pin->hasColorMatrix());
    EXPECT_EQ(shown(pin), source);

    // Steps accumulate as products.
    pin->imgProcessAddBrightness(0.1);
    pin->imgProcessAddBrightness(0.1);
    EXPECT_TRUE(pin->colorMatrix() == ColorMatrix::brightness(0.1f) * ColorMatrix::brightness(0.1f));
    pin->saveData();
    EXPECT_FALSE(pin->pinData().isDirty());
    // A product equal to the stored matrix changes nothing that needs saving.
    pin->combineColorMatrix(ColorMatrix::identity());
    EXPECT_FALSE(pin->pinData().isDirty());
    pin->resetColorMatrix();
    EXPECT_FALSE(pin->hasColorMatrix());
}

// Rotation, grayscale and their reset are all found again in the data file after a restart.
TEST_F(ImageProcessingTest, ProcessingAndItsResetSurviveARestart)
{
    PinWindowPixmap* pin = pinImage(solid(QColor(200, 40, 10)));
    ASSERT_NE(pin, nullptr);
    pin->rotateToRight();
    pin->imgProcessGrayscale();
    pin->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowPixmap*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->hasColorMatrix());
    EXPECT_EQ(qRed(shown(back)), qGreen(shown(back)));
    EXPECT_NEAR(back->viewTransform().m12(), 1.0, 1e-9);

    back->resetAllProcessing();
    back->saveData();
    next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* reset = qobject_cast<PinWindowPixmap*>(next->pins().first());
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->hasColorMatrix());
    EXPECT_TRUE(reset->viewTransform().isIdentity());
    EXPECT_EQ(shown(reset), QColor(200, 40, 10).rgb());
}

TEST_F(ImageProcessingTest, TurnsFlipsAndResetKeepTheCentre)
{
    GlobalSettings::instance().pin.defaultTransparency = 90;
    PinWindowPixmap* pin = pinImage(solid(Qt::blue).scaled(60, 30));
    ASSERT_NE(pin, nullptr);
    const QPointF centre = pin->contentRect().center();
    const QSizeF size = pin->contentRect().size();
    pin->rotateToRight();
    EXPECT_EQ(pin->contentRect().size(), size.transposed());
    EXPECT_EQ(pin->contentRect().center(), centre);
    for (int i = 0; i < 3; ++i) {
        pin->rotateToRight();
    }
    EXPECT_TRUE(qFuzzyCompare(pin->viewTransform().m11(), 1.0));
    EXPECT_NEAR(pin->viewTransform().m12(), 0.0, 1e-9);
    EXPECT_EQ(pin->contentRect().center(), centre);

    pin->horizontalFlip();
    pin->verticalFlip();
    EXPECT_NEAR(pin->viewTransform().m11(), -1.0, 1e-9);
    EXPECT_NEAR(pin->viewTransform().m22(), -1.0, 1e-9);

    pin->addOpacity(-0.5);
    pin->resetAllProcessing();
    EXPECT_TRUE(pin->viewTransform().isIdentity());
    EXPECT_DOUBLE_EQ(pin->windowOpacityValue(), double(90.0f / 100.0f));
}

TEST_F(ImageProcessingTest, BackgroundBehindTransparentPixels)
{
    PinWindowPixmap* opaque = pinImage(solid(Qt::green));
    ASSERT_NE(opaque, nullptr);
    opaque->pinData().setValue(QStringLiteral("TransparentLayer"), 2);
    opaque->updateTransparentBackground();
    EXPECT_EQ(opaque->transparentBackgroundBrush().style(), Qt::NoBrush);
    std::unique_ptr<QMenu> opaqueMenu(new QMenu);
    opaque->fillMenu(opaqueMenu.get());
    EXPECT_EQ(opaque->transparentLayerMenu(), nullptr);

    PinWindowPixmap* clear = pinImage(solid(QColor(0, 0, 255, 10), true));
    ASSERT_NE(clear, nullptr);
    struct Case
    {
        int layer;
        Qt::BrushStyle style;
        int alpha;
    };
    const Case cases[] = {{2, Qt::TexturePattern, -1}, {1, Qt::SolidPattern, 1}, {0, Qt::NoBrush, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        clear->pinData().setValue(QStringLiteral("TransparentLayer"), c.layer);
        clear->updateTransparentBackground();
        EXPECT_EQ(clear->transparentBackgroundBrush().style(), c.style);
        if (c.alpha >= 0) {
            EXPECT_EQ(clear->transparentBackgroundBrush().color().alpha(), c.alpha);
        }
    }
    // The menu's choice is stored and applied at once.
    std::unique_ptr<QMenu> menu(new QMenu);
    clear->fillMenu(menu.get());
    ASSERT_NE(clear->transparentLayerMenu(), nullptr);
    for (QAction* action : clear->transparentLayerMenu()->actions()) {
        if (action->property("TransparentLayer").toInt() == 2) {
            action->trigger();
        }
    }
    EXPECT_EQ(clear->transparentLayer(-1), 2);
    EXPECT_EQ(clear->transparentBackgroundBrush().style(), Qt::TexturePattern);
    // A pin with its own border radius has no background there, nor the menu that would choose one.
    clear->pinData().setValue(QStringLiteral("WinBorderRadius"), 4.0);
    clear->updateTransparentBackground();
    EXPECT_EQ(clear->transparentBackgroundBrush().style(), Qt::NoBrush);
    std::unique_ptr<QMenu> rounded(new QMenu);
    clear->fillMenu(rounded.get());
    EXPECT_FALSE(pinMenuEntries(rounded.get()).contains(QStringLiteral("Transparent Layer")));
}

TEST_F(ImageProcessingTest, CutOutReplacesOnlyWhenANewPinCame)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(200, 150, qRgb(9, 9, 9)));
    ASSERT_NE(pin, nullptr);
    pin->show();
    // Outside thumbnail mode nothing happens.
    pin->cutOut();
    settle();
    ASSERT_EQ(route()->pins().size(), 1);

    pin->setDisplayMode(1, QPoint(INT_MIN, INT_MIN));
    ASSERT_TRUE(pin->isDisplayRoiMode());
    // No kind takes the cut: the source stays.
    const int types = GlobalSettings::instance().pin.pinSupportedType;
    GlobalSettings::instance().pin.pinSupportedType = 0;
    pin->cutOut();
    settle();
    GlobalSettings::instance().pin.pinSupportedType = types;
    ASSERT_EQ(route()->pins().size(), 1);
    EXPECT_EQ(route()->pins().first(), pin);

    pin->cutOut();
    settle();
    ASSERT_EQ(route()->pins().size(), 1);
    EXPECT_NE(route()->pins().first(), pin);
    EXPECT_TRUE(qobject_cast<PinWindowPixmap*>(route()->pins().first()) != nullptr);
}
