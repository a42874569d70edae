#pragma once

#include <QImage>
#include <QMetaType>
#include <QPageLayout>
#include <QString>
#include <QVector>

class JuxPdfSettings;
class QIODevice;

// PDF output of the save window: the page layout for an image, the cutting of a tall image into
// page strips, the page images, the document (one image per page) and its size estimate.

struct JuxPdfRefreshRequest
{
    int generation = 0;
    QImage image;
    QPageLayout pageLayout;
    bool paging = false;
};

struct JuxPdfRefreshResult
{
    QVector<QImage> pages;
    qint64 estimatedBytes = -1;
    QString errorMessage;
};
Q_DECLARE_METATYPE(JuxPdfRefreshResult)

// The page the settings give for the image, its resolution taken from the image (96 dpi when it
// stores none). A default layout without settings.
QPageLayout pageLayoutForImage(const QImage& image, const JuxPdfSettings* settings);
// Whether the image is relatively taller than the printable area (never for "Original Size").
bool canSplitIntoPages(const QImage& image, const QPageLayout& layout, const JuxPdfSettings* settings);
// The page strips: the whole image, or with paging its horizontal bands of one page's height.
QVector<QImage> splitImageForPages(const QImage& image, const QPageLayout& layout, bool paging);
// One page image per strip at `dpi`: white pages, every strip at one common scale, a lone strip
// centred, several top aligned. A page too large to hold in memory is a null image.
QVector<QImage> renderPdfPages(const QPageLayout& layout, const QVector<QImage>& strips, int dpi);
// Writes the document at 300 dpi, rendering one page at a time. False with a message in *error.
bool writePdfDocument(QIODevice* device, const QPageLayout& layout, const QVector<QImage>& strips,
                      QString* error);
// The document's size in bytes, written into memory; -1 with a message in *error.
qint64 estimatePdfSize(const QPageLayout& layout, const QVector<QImage>& strips, QString* error);
// The message for a failed step: the file's own error when it has one, else the step's text.
QString pdfErrorText(QIODevice* device, const QString& stepText);
// The preview: pages and estimated size of the request.
JuxPdfRefreshResult buildPdfPreview(const JuxPdfRefreshRequest& request);
