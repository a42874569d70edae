// Crossing between QImage and matrices, the working sizes and the blend back over the crop.
#include "InpaintTestImages.h"

#include "smarttools/inpaint/InpaintImageUtils.h"

#include <QColor>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

using namespace SmartInpaint;

namespace {

TEST(ImageToMat, EveryFormatGivesBlueGreenRedBytes)
{
    const QColor colour(10, 120, 230);
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                      QImage::Format_RGBA8888, QImage::Format_ARGB32_Premultiplied};
    for (QImage::Format format : formats) {
        QImage image(5, 3, format);
        image.fill(colour);
        const cv::Mat mat = imageToMat(image);
        ASSERT_EQ(mat.type(), CV_8UC3) << format;
        ASSERT_EQ(mat.cols, 5);
        ASSERT_EQ(mat.rows, 3);
        EXPECT_EQ(mat.at<cv::Vec3b>(2, 4), cv::Vec3b(230, 120, 10)) << format;
    }
}

TEST(ImageToMat, GreyAndIndexedImagesGiveTheirLookedUpColours)
{
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(77);
    EXPECT_EQ(imageToMat(grey).at<cv::Vec3b>(1, 1), cv::Vec3b(77, 77, 77));

    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(1);
    EXPECT_EQ(imageToMat(indexed).at<cv::Vec3b>(3, 3), cv::Vec3b(50, 100, 200));
}

TEST(MatToImage, ElementTypesMapToFormatsOrNull)
{
    struct Case
    {
        const char* name;
        cv::Mat mat;
        QImage::Format format; // Format_Invalid: null image
        QRgb pixel;
    };
    const Case cases[] = {
        {"empty", cv::Mat(), QImage::Format_Invalid, 0},
        {"grey", cv::Mat(2, 3, CV_8UC1, cv::Scalar(90)), QImage::Format_Grayscale8, qRgb(90, 90, 90)},
        {"bgr", cv::Mat(2, 3, CV_8UC3, cv::Scalar(30, 60, 90)), QImage::Format_RGB888, qRgb(90, 60, 30)},
        {"bgra", cv::Mat(2, 3, CV_8UC4, cv::Scalar(30, 60, 90, 255)), QImage::Format_RGBA8888, qRgb(90, 60, 30)},
        {"two channels", cv::Mat(2, 3, CV_8UC2, cv::Scalar(1, 2)), QImage::Format_Invalid, 0},
        {"float", cv::Mat(2, 3, CV_32FC3, cv::Scalar(0.5, 0.5, 0.5)), QImage::Format_Invalid, 0},
    };
    for (const Case& c : cases) {
        const QImage image = matToImage(c.mat);
        if (c.format == QImage::Format_Invalid) {
            EXPECT_TRUE(image.isNull()) << c.name;
            continue;
        }
        ASSERT_EQ(image.format(), c.format) << c.name;
        EXPECT_EQ(image.size(), QSize(3, 2)) << c.name;
        EXPECT_EQ(image.pixel(2, 1), c.pixel) << c.name;
    }
}

TEST(MatToImage, TheImageOwnsItsPixels)
{
    cv::Mat mat(4, 4, CV_8UC1, cv::Scalar(10));
    const QImage image = matToImage(mat);
    mat.setTo(cv::Scalar(200));
    EXPECT_EQ(qGray(image.pixel(0, 0)), 10);
}

TEST(PrepareWorkingPair, LargeImagesShrinkToTheCapOfTheirEngine)
{
    struct Case
    {
        QSize size;
        bool forModel;
        QSize working;
    };
    const Case cases[] = {
        {{2000, 1000}, true, {1448, 724}},
        {{2000, 1000}, false, {362, 181}},
        {{256, 256}, false, {256, 256}},
        {{1024, 1024}, true, {1024, 1024}},
        {{600, 400}, false, {313, 209}},
        {{800, 600}, true, {800, 600}},
    };
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_RGB888);
        image.fill(Qt::gray);
        QImage mask(c.size, QImage::Format_Grayscale8);
        mask.fill(255);
        const ImagePair pair = prepareWorkingPair(image, mask, c.forModel);
        EXPECT_EQ(QSize(pair.image.cols, pair.image.rows), c.working) << inpaint_test::str(c.size) << c.forModel;
        EXPECT_EQ(QSize(pair.mask.cols, pair.mask.rows), c.working) << inpaint_test::str(c.size) << c.forModel;
        EXPECT_EQ(pair.mask.type(), CV_8UC1);
    }
}

TEST(PrepareWorkingPair, AGreyMaskKeepsItsValues)
{
    QImage image(8, 8, QImage::Format_RGB888);
    image.fill(Qt::red);
    QImage mask(8, 8, QImage::Format_Grayscale8);
    mask.fill(0);
    mask.setPixel(3, 4, qRgb(255, 255, 255));
    const ImagePair pair = prepareWorkingPair(image, mask, false);
    EXPECT_EQ(pair.mask.at<uchar>(4, 3), 255);
    EXPECT_EQ(cv::countNonZero(pair.mask), 1);
}

TEST(BlendBack, AFullMaskTakesTheResultAndAnEmptyOneKeepsTheCrop)
{
    QImage crop(40, 30, QImage::Format_RGB888);
    crop.fill(QColor(0, 0, 255));
    const cv::Mat result(15, 20, CV_8UC3, cv::Scalar(0, 255, 0)); // green, half size
    QImage full(40, 30, QImage::Format_Grayscale8);
    full.fill(255);
    QImage none(40, 30, QImage::Format_Grayscale8);
    none.fill(0);

    const cv::Mat taken = blendBack(crop, full, result);
    ASSERT_EQ(taken.size(), cv::Size(40, 30));
    EXPECT_EQ(cv::countNonZero(taken.reshape(1) != cv::Mat(taken.size(), CV_8UC3, cv::Scalar(0, 255, 0)).reshape(1)),
              0)
        << "the reflected border keeps the softened mask at 1 up to the crop's edge";
    const cv::Mat kept = blendBack(crop, none, result);
    EXPECT_EQ(cv::countNonZero(kept.reshape(1) != cv::Mat(kept.size(), CV_8UC3, cv::Scalar(255, 0, 0)).reshape(1)), 0);
}

TEST(BlendBack, TheMaskEdgeIsMixed)
{
    QImage crop(40, 40, QImage::Format_RGB888);
    crop.fill(Qt::black);
    QImage mask(40, 40, QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < 40; ++y) {
        for (int x = 20; x < 40; ++x) {
            mask.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    const cv::Mat result(40, 40, CV_8UC3, cv::Scalar(200, 200, 200));
    const cv::Mat out = blendBack(crop, mask, result);
    EXPECT_EQ(out.at<cv::Vec3b>(20, 2)[0], 0);
    EXPECT_EQ(out.at<cv::Vec3b>(20, 37)[0], 200);
    const int edge = out.at<cv::Vec3b>(20, 20)[0];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 200);
}

} // namespace
