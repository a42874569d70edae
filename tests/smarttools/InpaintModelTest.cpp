// The network path on ONNX Runtime with tiny test networks: what it paints, when mode 2 uses it,
// and the outputs and model bytes it refuses.
#include "InpaintTestImages.h"

#include "smarttools/inpaint/InpaintImage.h"
#include "smarttools/inpaint/MiGan.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace SmartInpaint;
using namespace inpaint_test;

namespace {

QByteArray modelBytes(const char* name)
{
    QFile file(QStringLiteral(VELMO_INPAINT_MODELS "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

InpaintOptions withModel(int mode, const QByteArray& model)
{
    InpaintOptions options;
    options.mode = mode;
    options.modelData = reinterpret_cast<const uint8_t*>(model.constData());
    options.modelSize = uint64_t(model.size());
    return options;
}

bool fullyTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return !image.isNull();
}

TEST(InpaintModel, TheNetworkFillsTheMaskInModeOneAndWhereSynthesisGivesUpInModeTwo)
{
    const QByteArray grey = modelBytes("grey200.onnx");
    const QSize size(120, 80);
    const QRect area(40, 25, 40, 30);
    const QImage mask = rectMask(size, area);
    QImage grey200(size, QImage::Format_RGB888);
    grey200.fill(QColor(200, 200, 200));
    QImage white(size, QImage::Format_RGB888);
    white.fill(Qt::white);
    struct Case
    {
        const char* name;
        int mode;
        QImage image;
        QImage expected;
    };
    const Case cases[] = {
        {"mode 1 on text", NeuralModel, textOnWhite(size, QRect(45, 30, 30, 20)), grey200},
        {"mode 2 on two areas", SynthesisThenModel, whiteLeftBlackRight(size), grey200},
        {"mode 2 on text", SynthesisThenModel, textOnWhite(size, QRect(45, 30, 30, 20)), white},
    };
    for (const Case& c : cases) {
        const InpaintOptions options = withModel(c.mode, grey);
        const QImage out = inpaintImage(c.image, mask, &options);
        ASSERT_EQ(out.size(), size) << c.name;
        EXPECT_EQ(opaqueOutsideMask(out, mask), 0) << c.name;
        const MaskedComparison compared = compareMasked(out, c.expected, mask);
        EXPECT_LE(compared.worst, 1) << c.name;
        EXPECT_TRUE(compared.opaque) << c.name;
    }
}

TEST(InpaintModel, UnusableNetworksAndBytesGiveATransparentResult)
{
    struct Case
    {
        const char* name;
        QByteArray model;
        const char* printed; // the line on standard output, if any
    };
    const Case cases[] = {
        {"output 8 pixels larger", modelBytes("enlarged.onnx"), nullptr},
        // Float data read as bytes would give a picture of noise, or read past the tensor's end.
        {"float output", modelBytes("float_result.onnx"), nullptr},
        {"empty bytes", QByteArray(), "ONNX Runtime Exception: "},
        {"corrupt bytes", modelBytes("grey200.onnx").left(100) + QByteArray(50, '\x7f'), "ONNX Runtime Exception: "},
    };
    const QImage image = textOnWhite({100, 60}, QRect(30, 20, 40, 20));
    const QImage mask = rectMask({100, 60}, QRect(25, 15, 50, 30));
    for (const Case& c : cases) {
        const InpaintOptions options = withModel(NeuralModel, c.model);
        testing::internal::CaptureStdout();
        const QImage out = inpaintImage(image, mask, &options);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(fullyTransparent(out)) << c.name;
        if (c.printed) {
            EXPECT_EQ(printed.rfind(c.printed, 0), 0u) << c.name << ": " << printed;
        } else {
            EXPECT_EQ(printed, "") << c.name;
        }
    }
}

TEST(InpaintModel, LargeCropsRunReducedAndAreBlendedBack)
{
    const QByteArray grey = modelBytes("grey200.onnx");
    const InpaintOptions options = withModel(NeuralModel, grey);
    struct Case
    {
        QSize crop;
        bool blended;
    };
    for (const Case& c : {Case{{800, 600}, false}, Case{{2000, 1000}, true}}) {
        QImage crop(c.crop, QImage::Format_RGB888);
        crop.fill(QColor(10, 20, 30));
        const QRect area(c.crop.width() / 4, c.crop.height() / 4, c.crop.width() / 2, c.crop.height() / 2);
        const QImage mask = rectMask(c.crop, area);
        const QImage out = MiGan(crop, mask, &options);
        ASSERT_EQ(out.size(), c.crop);
        EXPECT_EQ(out.pixel(area.center()), qRgb(200, 200, 200)) << str(c.crop);
        EXPECT_EQ(out.pixel(2, 2), qRgb(10, 20, 30)) << str(c.crop);
        // Blending softens the edge: the pixel just inside the mask is mixed.
        const QRgb edge = out.pixel(area.left(), area.center().y());
        EXPECT_EQ(qRed(edge) != 200, c.blended) << str(c.crop);
    }
}

} // namespace
