// Every switch between two of the save window's formats leaves the window showing the new
// format: the source and the encoded picture (or the PDF's pages) in the preview, and the
// estimated size of what Save would write in that format.
#include "SavingTestSupport.h"

#include "saving/JuxImageNameInput.h"
#include "saving/JuxImagePreview.h"
#include "saving/JuxImagePreviewEncodeLoading.h"
#include "saving/JuxImagePreviewImageItem.h"
#include "saving/JuxImagePreviewMode.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxImageSizeMode.h"
#include "saving/JuxPdfOutput.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveImageEncoder.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "support/WindowManagerSession.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxToggleButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Four flat quarters: a point of the preview shows one colour whatever the scale.
QImage quarters(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(200, 40, 40));
    painter.fillRect(w, 0, size.width() - w, h, QColor(40, 160, 60));
    painter.fillRect(0, h, w, size.height() - h, QColor(30, 60, 200));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(230, 200, 30));
    return image;
}

// The size of the picture encoded on its own by the save window's encoder.
qint64 encodedSize(const QImage& image, const EncodeRequest& request)
{
    JuxSaveImageEncoder encoder(image);
    qint64 bytes = -1;
    QObject::connect(&encoder, &JuxSaveImageEncoder::encodeFinished, &encoder,
                     [&](const QByteArray& data, const QImage&) { bytes = data.size(); });
    encoder.requestEncode(request);
    (void)QTest::qWaitFor([&] { return bytes >= 0; }, 20000);
    return bytes;
}

bool near(QColor a, QColor b)
{
    constexpr int kTolerance = 12;
    return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

class SaveWindowFormats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savingtest::SaveSettings::instance().reset();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
    }
    void TearDown() override { delete window.data(); }

    void open()
    {
        delete window.data();
        window = new JuxSaveDialogWindow(source, nullptr, QStringLiteral("formats"), 80);
        window->setSavePath(dir.path());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    }
    JuxSaveSettingsPanel* panel() const { return window->settingsPanel(); }
    // Picks the format in the list as a hand does: the box opened, the row clicked.
    void choose(const QString& format)
    {
        QComboBox* box = panel()->nameInput()->formatBox();
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
        const int row = box->findData(format);
        ASSERT_GE(row, 0) << format.toStdString();
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    }
    QString estimate() const { return panel()->fileSizeValueLabel()->text(); }

    // The preview and the estimate have caught up with the chosen format.
    bool settled(const QString& format)
    {
        if (format == QLatin1String("PDF")) {
            return QTest::qWaitFor(
                [&] {
                    return !window->preview()->pageItems().isEmpty() && estimate() != tr("Estimating...") &&
                           !window->preview()->loadingItem()->isVisible();
                },
                20000);
        }
        return QTest::qWaitFor(
            [&] { return window->isPreviewCurrent() && estimate() != tr("Estimating..."); }, 20000);
    }
    static QString tr(const char* text) { return JuxSaveSettingsPanel::tr(text); }

    // What the preview's viewport shows at the middle of the picture's top left quarter.
    QColor shownAtFirstQuarter(const QGraphicsItem* item)
    {
        JuxImagePreview* preview = window->preview();
        const QRectF r = item->sceneBoundingRect();
        const QPoint at = preview->mapFromScene(r.topLeft() + QPointF(r.width() / 4, r.height() / 4));
        const QImage shown = preview->viewport()->grab().toImage();
        const double ratio = shown.devicePixelRatio();
        const QPoint pixel(int(at.x() * ratio), int(at.y() * ratio));
        return shown.rect().contains(pixel) ? shown.pixelColor(pixel) : QColor();
    }

    // The preview in `mode` (0 the source, 1 the encoded picture) shows the picture.
    void expectPictureShown(int mode, const char* which)
    {
        window->previewModeWidget()->toggle()->setCurrentIndex(mode);
        QCoreApplication::processEvents();
        JuxImagePreview* preview = window->preview();
        ASSERT_EQ(preview->previewMode(), mode) << which;
        const JuxImagePreviewImageItem* item =
            mode == 0 ? static_cast<const JuxImagePreviewImageItem*>(preview->sourceItem())
                      : static_cast<const JuxImagePreviewImageItem*>(preview->encodedItem());
        EXPECT_FALSE(preview->isPdfMode()) << which;
        EXPECT_TRUE(item->isVisible()) << which;
        EXPECT_EQ(item->image().size(), source.size()) << which;
        EXPECT_TRUE(near(shownAtFirstQuarter(item), QColor(200, 40, 40)))
            << which << ": shown " << qPrintable(shownAtFirstQuarter(item).name());
    }

    QImage source = quarters(QSize(751, 451));
    QTemporaryDir dir;
    QPointer<JuxSaveDialogWindow> window;
};

TEST_F(SaveWindowFormats, EverySwitchShowsTheNewFormatsPreviewAndSize)
{
    const QStringList formats = JuxImageNameInput::formats();
    int pairs = 0;
    for (const QString& from : formats) {
        for (const QString& to : formats) {
            if (from == to) {
                continue;
            }
            ++pairs;
            const std::string name = QString(from + QStringLiteral(" to ") + to).toStdString();
            SCOPED_TRACE(name);
            open();
            choose(from);
            ASSERT_TRUE(settled(from)) << estimate().toStdString();
            const QString before = estimate();
            // The user had looked at the far corner of what the preview showed.
            JuxImagePreview* preview = window->preview();
            const QGraphicsItem* shown = from == QLatin1String("PDF")
                                             ? static_cast<const QGraphicsItem*>(preview->pageGroup())
                                             : static_cast<const QGraphicsItem*>(preview->sourceItem());
            if (shown) {
                preview->centerOn(shown->sceneBoundingRect().bottomRight());
            }
            choose(to);
            ASSERT_EQ(panel()->nameInput()->currentFormat(), to);
            ASSERT_TRUE(settled(to)) << estimate().toStdString();
            if (to == QLatin1String("PDF")) {
                EXPECT_TRUE(window->preview()->isPdfMode());
                JuxPdfRefreshRequest request;
                request.image = source;
                request.pageLayout = pageLayoutForImage(source, panel()->pdfSettings());
                EXPECT_EQ(estimate(),
                          JuxImageQualityControl::formatBytes(buildPdfPreview(request).estimatedBytes));
                continue;
            }
            EncodeRequest request;
            request.format = to.toLower();
            request.quality = panel()->qualityControl()->quality();
            const qint64 bytes = encodedSize(source, request);
            EXPECT_EQ(estimate(), JuxImageQualityControl::formatBytes(bytes))
                << "before the switch: " << before.toStdString();
            expectPictureShown(0, "source");
            expectPictureShown(1, "encoded");
        }
    }
    EXPECT_EQ(pairs, 30);
}

} // namespace
