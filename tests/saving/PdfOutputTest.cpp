// PDF output: the page layout from the choices and the image's resolution, cutting a tall image
// into pages, the rendered pages, the document as pdfinfo and pdfimages see it, and failures
// that come back as messages.
#include "SavingTestSupport.h"

#include "platform/files/SafeFile.h"
#include "saving/JuxPdfOutput.h"
#include "saving/JuxPdfRefreshWorker.h"
#include "saving/JuxPdfSettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using savingtest::pattern;
using savingtest::tool;

QImage tallImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < height; y += 40) {
        for (int x = 10; x < width - 10; ++x) {
            image.setPixel(x, y + 5, qRgb(20, 40, y % 256));
        }
    }
    return image;
}

void choose(JuxPdfSettings& settings, int group, int id)
{
    settings.button(group, id)->click();
}

TEST(PdfSettings, StartsOnA4PortraitNormalSinglePage)
{
    JuxPdfSettings settings;
    EXPECT_EQ(settings.pageSize(), JuxPdfSettings::A4Paper);
    EXPECT_EQ(settings.orientation(), JuxPdfSettings::Portrait);
    EXPECT_EQ(settings.marginPreset(), JuxPdfSettings::MarginNormal);
    EXPECT_EQ(settings.pageMode(), JuxPdfSettings::SinglePage);
    EXPECT_TRUE(settings.block(JuxPdfSettings::PageModeGroup)->isHidden());
    settings.setPagingAvailable(true);
    EXPECT_FALSE(settings.block(JuxPdfSettings::PageModeGroup)->isHidden());
}

TEST(PdfSettings, OriginalSizeResetsAndLocksTheOtherChoices)
{
    JuxPdfSettings settings;
    settings.setPagingAvailable(true);
    choose(settings, JuxPdfSettings::OrientationGroup, JuxPdfSettings::Landscape);
    choose(settings, JuxPdfSettings::MarginGroup, JuxPdfSettings::MarginWide);
    QSignalSpy spy(&settings, &JuxPdfSettings::pageSizeChanged);
    choose(settings, JuxPdfSettings::PageSizeGroup, JuxPdfSettings::OriginalSize);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(settings.orientation(), JuxPdfSettings::Portrait);
    EXPECT_EQ(settings.marginPreset(), JuxPdfSettings::MarginNone);
    EXPECT_FALSE(settings.button(JuxPdfSettings::MarginGroup, 0)->isEnabled());
    EXPECT_TRUE(settings.block(JuxPdfSettings::OrientationGroup)->isHidden());
    EXPECT_TRUE(settings.block(JuxPdfSettings::PageModeGroup)->isHidden());
    choose(settings, JuxPdfSettings::PageSizeGroup, JuxPdfSettings::A3Paper);
    EXPECT_TRUE(settings.button(JuxPdfSettings::MarginGroup, 0)->isEnabled());
    EXPECT_FALSE(settings.block(JuxPdfSettings::PageModeGroup)->isHidden());
}

TEST(PdfLayout, PageFromTheChoicesAndTheImagesResolution)
{
    struct LayoutCase
    {
        const char* name;
        int pageSize;
        int orientation;
        int margins;
        int dpi;
        QSizeF pageMm;
        QMarginsF marginsMm;
    };
    const LayoutCase cases[] = {
        {"A4 portrait normal", JuxPdfSettings::A4Paper, JuxPdfSettings::Portrait,
         JuxPdfSettings::MarginNormal, 0, QSizeF(210, 297), QMarginsF(31.8, 25.4, 31.8, 25.4)},
        {"A3 landscape narrow", JuxPdfSettings::A3Paper, JuxPdfSettings::Landscape,
         JuxPdfSettings::MarginNarrow, 0, QSizeF(420, 297), QMarginsF(12.7, 12.7, 12.7, 12.7)},
        {"original at 96 dpi", JuxPdfSettings::OriginalSize, 0, 0, 96,
         QSizeF(960 / 96.0 * 25.4, 480 / 96.0 * 25.4), QMarginsF()},
        {"original at 144 dpi", JuxPdfSettings::OriginalSize, 0, 0, 144,
         QSizeF(960 / 144.0 * 25.4, 480 / 144.0 * 25.4), QMarginsF()},
        {"original at 72 dpi", JuxPdfSettings::OriginalSize, 0, 0, 72,
         QSizeF(960 / 72.0 * 25.4, 480 / 72.0 * 25.4), QMarginsF()},
    };
    for (const LayoutCase& c : cases) {
        JuxPdfSettings settings;
        choose(settings, JuxPdfSettings::PageSizeGroup, c.pageSize);
        if (c.pageSize != JuxPdfSettings::OriginalSize) {
            choose(settings, JuxPdfSettings::OrientationGroup, c.orientation);
            choose(settings, JuxPdfSettings::MarginGroup, c.margins);
        }
        QImage image(960, 480, QImage::Format_RGB32);
        if (c.dpi > 0) {
            image.setDotsPerMeterX(int(std::lround(c.dpi / 0.0254)));
            image.setDotsPerMeterY(int(std::lround(c.dpi / 0.0254)));
        }
        const QPageLayout layout = pageLayoutForImage(image, &settings);
        const QSizeF page = layout.fullRect(QPageLayout::Millimeter).size();
        EXPECT_NEAR(page.width(), c.pageMm.width(), 0.2) << c.name;
        EXPECT_NEAR(page.height(), c.pageMm.height(), 0.2) << c.name;
        EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).left(), c.marginsMm.left(), 0.01) << c.name;
        EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).top(), c.marginsMm.top(), 0.01) << c.name;
        EXPECT_FALSE(canSplitIntoPages(tallImage(100, 5000), layout, &settings) &&
                     c.pageSize == JuxPdfSettings::OriginalSize)
            << c.name;
    }
    EXPECT_EQ(pageLayoutForImage(QImage(10, 10, QImage::Format_RGB32), nullptr).pageSize().id(),
              QPageLayout().pageSize().id());
}

// The first row of the column that is not white, or -1.
int firstDarkRow(const QImage& page, int x)
{
    for (int y = 0; y < page.height(); ++y) {
        if (qGray(page.pixel(x, y)) < 200) {
            return y;
        }
    }
    return -1;
}

TEST(PdfPages, TallImagesSplitIntoTopAlignedPages)
{
    JuxPdfSettings settings;
    const QImage image = tallImage(1000, 4000);
    const QPageLayout layout = pageLayoutForImage(image, &settings);
    EXPECT_TRUE(canSplitIntoPages(image, layout, &settings));
    EXPECT_FALSE(canSplitIntoPages(tallImage(3000, 500), layout, &settings));

    const QRect paint = layout.paintRectPixels(300);
    const int pageHeight = int(std::lround(1000 / (double(paint.width()) / paint.height())));
    const QVector<QImage> strips = splitImageForPages(image, layout, true);
    ASSERT_EQ(strips.size(), 3);
    int total = 0;
    for (const QImage& strip : strips) {
        EXPECT_LE(strip.height(), pageHeight);
        EXPECT_EQ(strip.width(), 1000);
        total += strip.height();
    }
    EXPECT_EQ(total, 4000);
    const QVector<QImage> pages = renderPdfPages(layout, strips, 100);
    ASSERT_EQ(pages.size(), strips.size());
    const QRect paint100 = layout.paintRectPixels(100);
    EXPECT_EQ(pages.first().size(), layout.fullRectPixels(100).size());
    // The short last page starts at the top of the printable area, not in its middle.
    const int lastTop = firstDarkRow(pages.last(), paint100.center().x());
    EXPECT_GE(lastTop, paint100.top());
    EXPECT_LT(lastTop, paint100.top() + 30);

    const QVector<QImage> single = splitImageForPages(image, layout, false);
    ASSERT_EQ(single.size(), 1);
    const QVector<QImage> centred = renderPdfPages(layout, single, 100);
    ASSERT_EQ(centred.size(), 1);
    // One page scaled to the printable height and centred across: white beside it.
    EXPECT_EQ(centred.first().pixel(paint100.left() + 2, paint100.center().y()), qRgb(255, 255, 255));
    EXPECT_NE(firstDarkRow(centred.first(), paint100.center().x()), -1);
}

TEST(PdfDocument, MultiPageA4AsPdfToolsSeeIt)
{
    QTemporaryDir dir;
    JuxPdfSettings settings;
    const QImage image = tallImage(1000, 5000);
    const QPageLayout layout = pageLayoutForImage(image, &settings);
    const QVector<QImage> strips = splitImageForPages(image, layout, true);
    const QString path = dir.filePath(QStringLiteral("doc.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString error;
    ASSERT_TRUE(writePdfDocument(&file, layout, strips, &error)) << error.toStdString();
    file.close();
    const QString info = tool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(strips.size()))))
        << info.toStdString();
    const QStringList images = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two header lines, then one line per image with its page number first.
    ASSERT_EQ(images.size(), 2 + strips.size());
    for (int i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(images.at(2 + i).simplified().section(QLatin1Char(' '), 0, 0).toInt(), i + 1);
    }
    QString estimateError;
    const qint64 estimate = estimatePdfSize(layout, strips, &estimateError);
    EXPECT_NEAR(double(estimate), double(QFileInfo(path).size()), QFileInfo(path).size() * 0.05);
}

TEST(PdfDocument, FailuresComeBackAsMessages)
{
    JuxPdfSettings settings;
    const QPageLayout layout = pageLayoutForImage(pattern(10, 10), &settings);
    QString error;
    EXPECT_FALSE(writePdfDocument(nullptr, layout, {pattern(10, 10)}, &error));
    EXPECT_EQ(error, QStringLiteral("The PDF output device is unavailable."));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writePdfDocument(&buffer, layout, {}, &error));
    EXPECT_EQ(error, QStringLiteral("Source image is empty"));

    // "Original Size" of a long 96-dpi image: its 300-dpi page is beyond what an image can hold.
    choose(settings, JuxPdfSettings::PageSizeGroup, JuxPdfSettings::OriginalSize);
    QImage longImage(10, 7000000, QImage::Format_Grayscale8);
    ASSERT_FALSE(longImage.isNull());
    longImage.fill(128);
    longImage.setDotsPerMeterX(3780);
    longImage.setDotsPerMeterY(3780);
    const QPageLayout original = pageLayoutForImage(longImage, &settings);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writePdfDocument(&out, original, {longImage}, &error));
    EXPECT_EQ(error, QStringLiteral("Failed to render PDF pages."));
}

TEST(PdfErrorText, FileErrorWithItsPathFirstThenStepThenDevice)
{
    QTemporaryDir dir;
    velmo::platform::SafeFile missing(dir.filePath(QStringLiteral("no/such/file.pdf")));
    EXPECT_FALSE(missing.open(QIODevice::WriteOnly));
    // What failed and where.
    const QString text = pdfErrorText(&missing, QStringLiteral("Step"));
    EXPECT_NE(text, QStringLiteral("Step"));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(missing.fileName()))) << text.toStdString();
    QBuffer buffer;
    EXPECT_EQ(pdfErrorText(&buffer, QStringLiteral("  Step  ")), QStringLiteral("Step"));
    EXPECT_EQ(pdfErrorText(nullptr, QString()),
              QStringLiteral("The PDF could not be generated. Please try again."));
}

TEST(PdfRefreshWorker, AnswersTheNewestRequestWithItsGeneration)
{
    qRegisterMetaType<JuxPdfRefreshResult>("JuxPdfRefreshResult");
    JuxPdfRefreshWorker worker;
    QSignalSpy spy(&worker, &JuxPdfRefreshWorker::refreshFinished);
    JuxPdfSettings settings;
    JuxPdfRefreshRequest request;
    request.image = tallImage(600, 3000);
    request.pageLayout = pageLayoutForImage(request.image, &settings);
    request.paging = true;
    for (int generation = 1; generation <= 3; ++generation) {
        request.generation = generation;
        worker.requestRefresh(request);
    }
    worker.start();
    // Rendering the pages takes seconds of CPU; on a loaded machine many times that.
    ASSERT_TRUE(spy.wait(180000));
    QTest::qWait(200);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().at(0).toInt(), 3);
    const auto result = spy.first().at(1).value<JuxPdfRefreshResult>();
    EXPECT_GT(result.pages.size(), 1);
    EXPECT_GT(result.estimatedBytes, 0);
    EXPECT_TRUE(result.errorMessage.isEmpty());
}

} // namespace
