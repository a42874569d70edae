// The AVIF grid container: a picture libavif coded is taken out of its file, and cells are put
// together into one grid file that libavif's decoder (avifdec) reads back as the whole picture.
#include "platform/kits/AvifGrid.h"

#include "support/ChildProcess.h"
#include "support/ImageTools.h"

#include <QImage>
#include <QTemporaryDir>

#include <avif/avif.h>
#include <gtest/gtest.h>

namespace {

// A single-image AVIF of the picture, coded without loss by libavif (identity matrix).
QByteArray codeLosslessly(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    avifImage* image = avifImageCreate(rgba.width(), rgba.height(), 8, AVIF_PIXEL_FORMAT_YUV444);
    image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
    image->yuvRange = AVIF_RANGE_FULL;
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.pixels = const_cast<uint8_t*>(rgba.constBits());
    rgb.rowBytes = uint32_t(rgba.bytesPerLine());
    rgb.ignoreAlpha = AVIF_TRUE;
    avifImageRGBToYUV(image, &rgb);
    avifEncoder* encoder = avifEncoderCreate();
    encoder->speed = 10;
    encoder->minQuantizer = encoder->maxQuantizer = AVIF_QUANTIZER_LOSSLESS;
    avifRWData output = AVIF_DATA_EMPTY;
    const avifResult result = avifEncoderWrite(encoder, image, &output);
    QByteArray bytes = result == AVIF_RESULT_OK ? QByteArray(reinterpret_cast<const char*>(output.data), int(output.size))
                                                : QByteArray();
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    avifImageDestroy(image);
    return bytes;
}

QImage picture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 3 % 256, (x ^ y) % 256));
        }
    }
    return image;
}

} // namespace

TEST(AvifGrid, CellsMakeTheWholePicture)
{
    const QImage whole = picture(QSize(230, 130));
    AvifGridLayout layout;
    layout.columns = 3;
    layout.rows = 2;
    layout.cell = QSize(80, 70); // the last column and row reach past the picture
    layout.output = whole.size();
    QVector<AvifCodedImage> cells;
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            QImage cell(layout.cell, QImage::Format_RGB32);
            cell.fill(Qt::black);
            for (int y = 0; y < layout.cell.height(); ++y) {
                for (int x = 0; x < layout.cell.width(); ++x) {
                    const QPoint at(column * layout.cell.width() + x, row * layout.cell.height() + y);
                    if (whole.rect().contains(at)) {
                        cell.setPixel(x, y, whole.pixel(at));
                    }
                }
            }
            AvifCodedImage coded;
            ASSERT_TRUE(ReadAvifCodedImage(codeLosslessly(cell), &coded));
            EXPECT_EQ(coded.av1C.mid(4, 4), QByteArray("av1C"));
            EXPECT_FALSE(coded.payload.isEmpty());
            cells << coded;
        }
    }
    AvifColourInfo colour;
    colour.matrix = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
    const QByteArray grid = WriteAvifGrid(cells, layout, colour, QByteArray());
    ASSERT_FALSE(grid.isEmpty());

    QTemporaryDir dir;
    const QString avif = dir.filePath(QStringLiteral("grid.avif"));
    const QString png = dir.filePath(QStringLiteral("grid.png"));
    ASSERT_TRUE(velmo::test::writeBytes(avif, grid));
    const velmo::test::ChildResult decoded = velmo::test::runChild(QStringLiteral("avifdec"), {avif, png});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), whole);
}

TEST(AvifGrid, RefusesWhatIsNoSingleCodedPictureOrDoesNotFitTheLayout)
{
    const QByteArray file = codeLosslessly(picture(QSize(64, 64)));
    AvifCodedImage coded;
    ASSERT_TRUE(ReadAvifCodedImage(file, &coded));
    for (const QByteArray& bad : {QByteArray(), QByteArray("not an avif file at all"), file.left(file.size() / 2),
                                  file.left(40)}) {
        AvifCodedImage none;
        EXPECT_FALSE(ReadAvifCodedImage(bad, &none)) << bad.size();
    }
    struct Case
    {
        const char* name;
        QSize cell;
        QSize output;
        int cells;
        bool written;
    };
    const Case cases[] = {
        {"fits", {64, 64}, {100, 60}, 2, true},
        {"one cell for two", {64, 64}, {128, 64}, 1, false},
        {"wider than its cells", {64, 64}, {129, 64}, 2, false},
        {"the second column empty", {64, 64}, {64, 64}, 2, false},
        {"cells too small", {32, 64}, {60, 64}, 2, false},
    };
    for (const Case& c : cases) {
        AvifGridLayout layout;
        layout.columns = 2;
        layout.rows = 1;
        layout.cell = c.cell;
        layout.output = c.output;
        EXPECT_EQ(!WriteAvifGrid(QVector<AvifCodedImage>(c.cells, coded), layout, {}, {}).isEmpty(), c.written)
            << c.name;
    }
}
