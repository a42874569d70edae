#include "saving/JuxPdfOutput.h"

#include "platform/files/SafeFile.h"
#include "platform/kits/JuxVision.h"
#include "saving/JuxPdfSettings.h"
#include "utils/FileUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <limits>

namespace JuxPdfOutputDetail {

constexpr int kPdfDpi = 300;
constexpr int kSplitDirectionRows = 1;
constexpr float kSplitTolerance = 0.05f;

// The texts' context, where lupdate can see it.
struct PdfOutputTexts
{
    Q_DECLARE_TR_FUNCTIONS(JuxPdfOutput)
};

double aspectOf(const QSizeF& size)
{
    return size.height() > 0 ? size.width() / size.height() : 0;
}

// The common scale of all strips on the printable area.
double stripScale(const QRectF& paint, const QVector<QImage>& strips)
{
    QSize largest;
    for (const QImage& strip : strips) {
        if (!strip.isNull()) {
            largest = largest.expandedTo(strip.size());
        }
    }
    if (largest.isEmpty()) {
        return 1;
    }
    return qMin(paint.width() / largest.width(), paint.height() / largest.height());
}

// The largest page image rendered: what a 32-bit image of Qt could always hold. A page beyond it
// (an "Original Size" page of a very long image) would take gigabytes and could end the process.
constexpr qint64 kMaxPageBytes = std::numeric_limits<int>::max();

// Page `index`; null when its image is too large or cannot be allocated.
QImage renderPage(const QPageLayout& layout, const QVector<QImage>& strips, int index, int dpi, double scale)
{
    const QRectF paint = QRectF(layout.paintRectPixels(dpi));
    const QSize full = layout.fullRectPixels(dpi).size();
    if (qint64(full.width()) * qint64(full.height()) * 4 > kMaxPageBytes) {
        return QImage();
    }
    QImage page(full, QImage::Format_ARGB32);
    if (page.isNull()) {
        return page;
    }
    page.fill(Qt::white);
    const QImage& strip = strips.at(index);
    if (!strip.isNull()) {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF size(strip.width() * scale, strip.height() * scale);
        const double x = paint.x() + (paint.width() - size.width()) / 2;
        const double y = strips.size() == 1 ? paint.y() + (paint.height() - size.height()) / 2 : paint.y();
        painter.drawImage(QRectF(QPointF(x, y), size), strip);
    }
    return page;
}

bool fail(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
    return false;
}

} // namespace JuxPdfOutputDetail

QPageLayout pageLayoutForImage(const QImage& image, const JuxPdfSettings* settings)
{
    if (!settings) {
        return QPageLayout();
    }
    const double dpiX = image.dotsPerMeterX() * 0.0254 >= 1 ? image.dotsPerMeterX() * 0.0254 : 96;
    const double dpiY = image.dotsPerMeterY() * 0.0254 >= 1 ? image.dotsPerMeterY() * 0.0254 : 96;
    return settings->pageLayout(image.size(), dpiX, dpiY);
}

bool canSplitIntoPages(const QImage& image, const QPageLayout& layout, const JuxPdfSettings* settings)
{
    if (image.isNull() || !settings || settings->pageSize() == JuxPdfSettings::OriginalSize) {
        return false;
    }
    const QRect paint = layout.paintRectPixels(JuxPdfOutputDetail::kPdfDpi);
    if (paint.width() <= 0 || paint.height() <= 0) {
        return false;
    }
    const double imageAspect = JuxPdfOutputDetail::aspectOf(image.size());
    const double paintAspect = JuxPdfOutputDetail::aspectOf(paint.size());
    return imageAspect > 0 && paintAspect > 0 && imageAspect < paintAspect - 0.0001;
}

QVector<QImage> splitImageForPages(const QImage& image, const QPageLayout& layout, bool paging)
{
    if (image.isNull()) {
        return {};
    }
    if (!paging) {
        return {image};
    }
    const QRect paint = layout.paintRectPixels(JuxPdfOutputDetail::kPdfDpi);
    const double paintAspect = JuxPdfOutputDetail::aspectOf(paint.size());
    int pageHeight = image.height();
    if (paint.height() > 0 && paintAspect > 0) {
        pageHeight = qMax(1, int(std::lround(image.width() / paintAspect)));
    }
    if (pageHeight > 0 && pageHeight < image.height()) {
        return SplitImage(image, SplitDirection(JuxPdfOutputDetail::kSplitDirectionRows), pageHeight,
                          JuxPdfOutputDetail::kSplitTolerance);
    }
    return {image};
}

QVector<QImage> renderPdfPages(const QPageLayout& layout, const QVector<QImage>& strips, int dpi)
{
    if (strips.isEmpty()) {
        return {};
    }
    const QRectF paint = QRectF(layout.paintRectPixels(dpi));
    if (paint.isEmpty() || layout.fullRectPixels(dpi).isEmpty()) {
        return strips;
    }
    const double scale = JuxPdfOutputDetail::stripScale(paint, strips);
    QVector<QImage> pages;
    pages.reserve(strips.size());
    for (int i = 0; i < strips.size(); ++i) {
        pages.append(JuxPdfOutputDetail::renderPage(layout, strips, i, dpi, scale));
    }
    return pages;
}

bool writePdfDocument(QIODevice* device, const QPageLayout& layout, const QVector<QImage>& strips,
                      QString* error)
{
    if (!device) {
        return JuxPdfOutputDetail::fail(
            error, JuxPdfOutputDetail::PdfOutputTexts::tr("The PDF output device is unavailable."));
    }
    if (strips.isEmpty()) {
        return JuxPdfOutputDetail::fail(error,
                                        JuxPdfOutputDetail::PdfOutputTexts::tr("Source image is empty"));
    }
    QPdfWriter writer(device);
    writer.setPageLayout(layout);
    writer.setResolution(JuxPdfOutputDetail::kPdfDpi);
    const int dpi = writer.resolution();
    const QRectF paint = QRectF(layout.paintRectPixels(dpi));
    const bool drawable = !paint.isEmpty() && !layout.fullRectPixels(dpi).isEmpty();
    const double scale = JuxPdfOutputDetail::stripScale(paint, strips);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return JuxPdfOutputDetail::fail(error, pdfErrorText(device, JuxPdfOutputDetail::PdfOutputTexts::tr(
                                                                        "Failed to start PDF rendering.")));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < strips.size(); ++i) {
        // One page image at a time: a long document never holds all its pages.
        const QImage page =
            drawable ? JuxPdfOutputDetail::renderPage(layout, strips, i, dpi, scale) : strips.at(i);
        const QRect part = layout.paintRectPixels(dpi).intersected(page.rect());
        if (page.isNull() || part.isEmpty()) {
            painter.end();
            return JuxPdfOutputDetail::fail(
                error,
                pdfErrorText(device, JuxPdfOutputDetail::PdfOutputTexts::tr("Failed to render PDF pages.")));
        }
        if (i >= 1 && !writer.newPage()) {
            painter.end();
            return JuxPdfOutputDetail::fail(error,
                                            pdfErrorText(device, JuxPdfOutputDetail::PdfOutputTexts::tr(
                                                                     "Failed to create a new PDF page.")));
        }
        painter.drawImage(QPointF(0, 0), page, QRectF(part));
    }
    if (!painter.end()) {
        return JuxPdfOutputDetail::fail(error, pdfErrorText(device, JuxPdfOutputDetail::PdfOutputTexts::tr(
                                                                        "Failed to finish PDF rendering.")));
    }
    return true;
}

qint64 estimatePdfSize(const QPageLayout& layout, const QVector<QImage>& strips, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        JuxPdfOutputDetail::fail(
            error, JuxPdfOutputDetail::PdfOutputTexts::tr("The PDF output device is unavailable."));
        return -1;
    }
    if (!writePdfDocument(&buffer, layout, strips, error)) {
        return -1;
    }
    return bytes.size();
}

QString pdfErrorText(QIODevice* device, const QString& stepText)
{
    if (auto* file = qobject_cast<velmo::platform::SafeFile*>(device)) {
        if (file->error() != QFileDevice::NoError) {
            return SaveFailureText(*file);
        }
    }
    if (!stepText.trimmed().isEmpty()) {
        return stepText.trimmed();
    }
    if (device && !device->errorString().trimmed().isEmpty()) {
        return device->errorString().trimmed();
    }
    return JuxPdfOutputDetail::PdfOutputTexts::tr("The PDF could not be generated. Please try again.");
}

JuxPdfRefreshResult buildPdfPreview(const JuxPdfRefreshRequest& request)
{
    JuxPdfRefreshResult result;
    const QVector<QImage> strips = splitImageForPages(request.image, request.pageLayout, request.paging);
    result.pages = renderPdfPages(request.pageLayout, strips, JuxPdfOutputDetail::kPdfDpi);
    result.estimatedBytes = estimatePdfSize(request.pageLayout, strips, &result.errorMessage);
    return result;
}
