#include "saving/JuxSaveDialogWindow.h"

#include "base/DialogUtils.h"
#include "saving/JuxEditSavePath.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImagePreview.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxImageSizeMode.h"
#include "saving/JuxPathTag.h"
#include "saving/JuxPathTagBar.h"
#include "saving/JuxPdfRefreshWorker.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveImageStatusBar.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "saving/SaveWindowResources.h"
#include "style/PixelRatio.h"
#include "widget/CloseKeyShortcut.h"
#include "widget/JuxToggleButton.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace JuxSaveDialogWindowDetail {
int roundScaled(double n, double ratio)
{
    return int(std::lround(n * ratio));
}
} // namespace JuxSaveDialogWindowDetail

JuxSaveDialogWindow::JuxSaveDialogWindow(const QImage& image, QWidget* parent,
                                         const QString& savePathTemplate, int quality)
    : JuxDialog(parent,
                QList<QString>{QStringLiteral(":/JuxWidget/JuxToggleButtonQss")} + SaveWindowStyleSheets()),
      mSource(image)
{
    qRegisterMetaType<JuxSaveResult>("JuxSaveResult");
    qRegisterMetaType<JuxPdfRefreshResult>("JuxPdfRefreshResult");
    mPixelRatio = getPixelRatio(QCursor::pos());
    setObjectName(QStringLiteral("saveDialogWindow"));
    setWindowTitle(tr("Save Image"));
    setTitleIconChar(QChar(0xE6AC));
    refreshStyleSheet(mPixelRatio);
    buildUi();
    initConnections();
    enableSizeAdjustment(true);

    mPanel->nameInput()->setHasTransparency(hasTranslucentPixels(mSource));
    mPreview->setSourceImage(mSource);
    mStatusBar->setOriginalSize(mSource.size());
    mPanel->sizeMode()->setOriginalSize(mSource.width(), mSource.height());

    mEncoder = new JuxSaveImageEncoder(mSource, this);
    mPdfWorker = new JuxPdfRefreshWorker(this);
    mSaveWorker = new JuxSaveWorker(this);
    mSavingTimer = new QTimer(this);
    mSavingTimer->setInterval(500);
    connect(mSavingTimer, &QTimer::timeout, this, &JuxSaveDialogWindow::updateSavingText);
    mPdfWorker->start(QThread::InheritPriority);
    mSaveWorker->start(QThread::InheritPriority);
    connect(mPdfWorker, &JuxPdfRefreshWorker::refreshFinished, this,
            &JuxSaveDialogWindow::onPdfRefreshFinished, Qt::QueuedConnection);
    connect(mSaveWorker, &JuxSaveWorker::saveFinished, this, &JuxSaveDialogWindow::onSaveFinished,
            Qt::QueuedConnection);
    connect(mEncoder, &JuxSaveImageEncoder::encodeStarted, this, &JuxSaveDialogWindow::onEncodeStarted,
            Qt::QueuedConnection);
    connect(mEncoder, &JuxSaveImageEncoder::encodeFinished, this, &JuxSaveDialogWindow::onEncodeFinished,
            Qt::QueuedConnection);
    // A failed encoding must stop the spinner and say why; its bytes are gone with it.
    connect(mEncoder, &JuxSaveImageEncoder::encodeError, this, &JuxSaveDialogWindow::onEncodeError,
            Qt::QueuedConnection);

    mPanel->applySavePathTemplate(savePathTemplate);
    mPanel->qualityControl()->setQuality(quality);
    refreshPreview();
    QTimer::singleShot(0, this, [this] { mPanel->nameInput()->focusNameEdit(); });
    applyGeometry();
}

JuxSaveDialogWindow::~JuxSaveDialogWindow()
{
    ++mPreviewGeneration;
    ++mSaveGeneration;
    // A preview pass still running is abandoned, not waited for: the encoder goes on its own
    // once the pass ends, and its late results reach no one.
    if (mEncoder) {
        mEncoder->releaseWhenIdle();
        mEncoder = nullptr;
    }
    if (mPdfWorker) {
        mPdfWorker->stop();
        mPdfWorker->wait();
        delete mPdfWorker;
        mPdfWorker = nullptr;
    }
    if (mSaveWorker) {
        // A save in progress is finished before the window goes.
        mSaveWorker->stop();
        mSaveWorker->wait();
        delete mSaveWorker;
        mSaveWorker = nullptr;
    }
}

bool JuxSaveDialogWindow::hasTranslucentPixels(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel()) {
        return false;
    }
    // Scan lines are read as 32-bit pixels: other alpha formats are converted first.
    const QImage argb =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 255) {
                return true;
            }
        }
    }
    return false;
}

void JuxSaveDialogWindow::buildUi()
{
    using JuxSaveDialogWindowDetail::roundScaled;
    const double r = mPixelRatio;
    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("saveDialogMainWidget"));
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    auto* content = new QWidget(main);
    content->setObjectName(QStringLiteral("contentWidget"));
    mContent = content;
    content->installEventFilter(this);
    auto* contentLayout = new QHBoxLayout(content);
    mContentLayout = contentLayout;
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(roundScaled(16, r));
    mainLayout->addWidget(content, 1);
    // The widgets read the window's ratio through their window: make it the main widget first.
    setMainWidget(main);

    auto* left = new QWidget(content);
    mPreviewColumn = left;
    left->setObjectName(QStringLiteral("imageAndStatusWidget"));
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(4);
    auto* previewBlock = new QWidget(left);
    previewBlock->setObjectName(QStringLiteral("imagePreviewBlock"));
    previewBlock->setAttribute(Qt::WA_StyledBackground);
    auto* grid = new QGridLayout(previewBlock);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    mPreview = new JuxImagePreview(previewBlock);
    mPreview->setObjectName(QStringLiteral("imagePreviewArea"));
    mPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mPreview->setTopReservedHeight(roundScaled(12, r) + roundScaled(34, r));
    auto* overlay = new QWidget(previewBlock);
    auto* overlayLayout = new QVBoxLayout(overlay);
    overlayLayout->setContentsMargins(0, roundScaled(12, r), 0, 0);
    overlayLayout->setSpacing(0);
    mPreviewMode = new JuxImagePreviewMode(overlay);
    overlayLayout->addWidget(mPreviewMode, 0, Qt::AlignHCenter);
    grid->addWidget(mPreview, 0, 0);
    grid->addWidget(overlay, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    overlay->raise();
    auto* statusBlock = new QWidget(left);
    statusBlock->setObjectName(QStringLiteral("statusBarBlock"));
    auto* statusLayout = new QHBoxLayout(statusBlock);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(8);
    mStatusBar = new JuxSaveImageStatusBar(statusBlock);
    mStatusBar->setObjectName(QStringLiteral("statusBarWidget"));
    statusLayout->addWidget(mStatusBar, 0, Qt::AlignLeft);
    leftLayout->addWidget(previewBlock, 1);
    leftLayout->addWidget(statusBlock, 0);

    mRightStack = new QStackedWidget(content);
    mRightStack->setObjectName(QStringLiteral("rightStack"));
    mRightStack->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mConfigPage = new QWidget(mRightStack);
    mConfigPage->setObjectName(QStringLiteral("configPage"));
    auto* configLayout = new QVBoxLayout(mConfigPage);
    configLayout->setContentsMargins(0, 0, 0, 0);
    configLayout->setSpacing(0);
    // Where the screen is too low for the panel (a high ratio on a small screen) it scrolls
    // instead of squeezing its rows over each other.
    auto* panelArea = new QScrollArea(mConfigPage);
    panelArea->setObjectName(QStringLiteral("settingsPanelArea"));
    panelArea->setFrameShape(QFrame::NoFrame);
    panelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelArea->setWidgetResizable(true);
    // The scrolling column: the settings, and the preview above them where the window is too
    // narrow for the two side by side.
    auto* settingsColumn = new QWidget(mConfigPage);
    settingsColumn->setObjectName(QStringLiteral("settingsColumn"));
    // As wide as the area shows it, as it was in the page's fixed column.
    settingsColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mSettingsColumnLayout = new QVBoxLayout(settingsColumn);
    mSettingsColumnLayout->setContentsMargins(0, 0, 0, 0);
    mSettingsColumnLayout->setSpacing(roundScaled(12, r));
    mPanel = new JuxSaveSettingsPanel(settingsColumn);
    // At its own width: the column leaves room for the scroll bar beside it.
    mSettingsColumnLayout->addWidget(mPanel, 1, Qt::AlignLeft);
    panelArea->setWidget(settingsColumn);
    auto* switchBlock = new QWidget(mConfigPage);
    switchBlock->setObjectName(QStringLiteral("switchDialogStyleBlock"));
    auto* switchLayout = new QHBoxLayout(switchBlock);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(0);
    mClassicLink = new QLabel(switchBlock);
    mClassicLink->setObjectName(QStringLiteral("useClassicDialogLink"));
    mClassicLink->setCursor(Qt::PointingHandCursor);
    mClassicLink->setProperty("NoWindowDrag", true);
    mClassicLink->setTextFormat(Qt::RichText);
    mClassicLink->setOpenExternalLinks(false);
    mClassicLink->setText(tr("<a href=\"switchToClassic\"><span style=\"text-decoration: underline; "
                             "color:#83838b;\">Use classic dialog</span></a>"));
    switchLayout->addStretch();
    switchLayout->addWidget(mClassicLink, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Save stands below the scrolling column: reachable and whole however low the window.
    mSaveRow = mPanel->takeSaveRow();
    mSaveRow->setParent(mConfigPage);
    mSaveRow->layout()->setContentsMargins(0, roundScaled(12, r), 0, roundScaled(24, r));
    // As wide as the settings above it, which leave room for the column's scroll bar.
    mPanel->installEventFilter(this);
    configLayout->addWidget(panelArea, 1);
    configLayout->addWidget(mSaveRow, 0, Qt::AlignLeft);
    configLayout->addWidget(switchBlock, 0, Qt::AlignBottom);
    mSuccessPage = buildSuccessPage();
    mRightStack->addWidget(mConfigPage);
    mRightStack->addWidget(mSuccessPage);
    mRightStack->setCurrentWidget(mConfigPage);
    contentLayout->addWidget(left, 1);
    contentLayout->addWidget(mRightStack, 0);
}

void JuxSaveDialogWindow::initConnections()
{
    connect(mPanel, &JuxSaveSettingsPanel::saveClicked, this, &JuxSaveDialogWindow::onSaveClicked);
    connect(mPanel, &JuxSaveSettingsPanel::pathTagsChanged, this, &JuxSaveDialogWindow::pathTagsChanged);
    connect(mPanel, &JuxSaveSettingsPanel::formatChanged, this, &JuxSaveDialogWindow::refreshPreview);
    connect(mPanel, &JuxSaveSettingsPanel::sizeChanged, this, &JuxSaveDialogWindow::refreshPreview);
    connect(mPanel, &JuxSaveSettingsPanel::qualityChanged, this, &JuxSaveDialogWindow::refreshPreview);
    if (JuxPdfSettings* pdf = mPanel->pdfSettings()) {
        connect(pdf, &JuxPdfSettings::pageSizeChanged, this, &JuxSaveDialogWindow::refreshPreview);
        connect(pdf, &JuxPdfSettings::orientationChanged, this, &JuxSaveDialogWindow::refreshPreview);
        connect(pdf, &JuxPdfSettings::marginPresetChanged, this, &JuxSaveDialogWindow::refreshPreview);
        connect(pdf, &JuxPdfSettings::pageModeChanged, this, &JuxSaveDialogWindow::refreshPreview);
    }
    connect(mPreviewMode, &JuxImagePreviewMode::previewModeChanged, this,
            &JuxSaveDialogWindow::onPreviewModeChanged);
    connect(mPreview, &JuxImageView::zoomLevelChanged, mStatusBar, &JuxSaveImageStatusBar::setZoomPercent);
    setCloseQuestion([this] { return mayCloseUnsaved(); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        AddCloseKeyShortcut(this, key, [this] { closeAsUser(); });
    }
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &JuxSaveDialogWindow::onReturnPressed);
    }
    initSaveConnections();
}

bool JuxSaveDialogWindow::mayCloseUnsaved()
{
    // A key pressed or a button clicked by mistake must not throw away a shot that exists
    // nowhere else.
    return !mOnlyCopy || !mSavedFilePath.isEmpty() ||
           DialogUtils::ConfirmOnClose(this, tr("Close without saving? The screenshot will be lost."),
                                       QStringLiteral("Screenshot.ConfirmOnCloseByKey"), 0);
}

bool JuxSaveDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mContent && event->type() == QEvent::Resize) {
        fitColumns();
    }
    if (watched == mPanel && event->type() == QEvent::Resize) {
        mSaveRow->setFixedWidth(mPanel->width());
    }
    return JuxDialog::eventFilter(watched, event);
}

void JuxSaveDialogWindow::fitColumns()
{
    using JuxSaveDialogWindowDetail::roundScaled;
    // The settings column has a fixed width; a preview narrower than its own controls would cut
    // them and the column both.
    const int needed =
        mPreviewColumn->minimumSizeHint().width() + mContentLayout->spacing() + mRightStack->minimumWidth();
    const bool above = mContent->width() < needed;
    if (above == mPreviewAbove) {
        return;
    }
    mPreviewAbove = above;
    if (above) {
        mContentLayout->removeWidget(mPreviewColumn);
        mPreviewColumn->setParent(mSettingsColumnLayout->parentWidget());
        mPreviewColumn->setFixedHeight(roundScaled(140, mPixelRatio));
        mSettingsColumnLayout->insertWidget(0, mPreviewColumn);
        mContentLayout->setAlignment(mRightStack, Qt::AlignHCenter);
    } else {
        mSettingsColumnLayout->removeWidget(mPreviewColumn);
        mPreviewColumn->setParent(mContent);
        mPreviewColumn->setMinimumHeight(0);
        mPreviewColumn->setMaximumHeight(QWIDGETSIZE_MAX);
        mContentLayout->insertWidget(0, mPreviewColumn, 1);
        mContentLayout->setAlignment(mRightStack, Qt::Alignment());
    }
    mPreviewColumn->show();
}

void JuxSaveDialogWindow::applyGeometry()
{
    using JuxSaveDialogWindowDetail::roundScaled;
    const double r = mPixelRatio;
    const QSize minimum(roundScaled(768, r), roundScaled(717, r));
    const QSize preferred(roundScaled(1066, r), roundScaled(808, r));
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        setMinimumSize(std::min(minimum.width(), area.width()), std::min(minimum.height(), area.height()));
        resize(std::min(preferred.width(), area.width()), std::min(preferred.height(), area.height()));
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(area.center());
        move(frame.topLeft());
    } else {
        setMinimumSize(minimum);
        resize(preferred);
    }
    mPixelRatio = getPixelRatio(geometry().center());
    refreshStyleSheet(mPixelRatio);
}

bool JuxSaveDialogWindow::isPdfFormat() const
{
    return mPanel && mPanel->nameInput() &&
           mPanel->nameInput()->currentFormat().compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
}

EncodeRequest JuxSaveDialogWindow::currentEncodeRequest() const
{
    EncodeRequest request;
    request.format = mPanel->nameInput()->currentFormat().toLower();
    request.quality = mPanel->qualityControl()->quality();
    const JuxImageSizeMode* size = mPanel->sizeMode();
    if (size->outputWidth() != mSource.width() || size->outputHeight() != mSource.height()) {
        request.targetSize = QSize(size->outputWidth(), size->outputHeight());
    }
    return request;
}

bool JuxSaveDialogWindow::isPreviewCurrent() const
{
    return !mEncodingBusy && mEncoder && !mEncoder->encodedDataFor(currentEncodeRequest()).isEmpty();
}

void JuxSaveDialogWindow::refreshPreview()
{
    using JuxSaveDialogWindowDetail::roundScaled;
    if (!mPanel || !mPanel->nameInput()) {
        return;
    }
    const bool pdf = isPdfFormat();
    if (QWidget* overlay = mPreviewMode->parentWidget()) {
        overlay->setVisible(!pdf);
    }
    mPreview->setTopReservedHeight(pdf ? 0 : roundScaled(12, mPixelRatio) + roundScaled(34, mPixelRatio));
    if (pdf) {
        mPreview->setPdfPages(true, {});
        mStatusBar->setOutputSize(mSource.size());
        JuxPdfSettings* settings = mPanel->pdfSettings();
        const QPageLayout layout = pageLayoutForImage(mSource, settings);
        const bool canPage = canSplitIntoPages(mSource, layout, settings);
        if (settings) {
            settings->setPagingAvailable(canPage);
            if (!canPage && settings->pageMode() != JuxPdfSettings::SinglePage) {
                settings->setPageMode(JuxPdfSettings::SinglePage);
            }
            ++mPreviewGeneration;
            mPdfRefreshBusy = true;
            mPreview->showLoading();
            mPanel->showEstimating();
            requestPdfRefresh();
        }
        return;
    }
    ++mPreviewGeneration;
    mPdfRefreshBusy = false;
    updateLoadingIndicator();
    mPreview->setPdfPages(false, {});
    if (!mEncoder) {
        return;
    }
    const EncodeRequest request = currentEncodeRequest();
    const QByteArray encoded = mEncoder->encodedDataFor(request);
    if (!encoded.isEmpty() && !mEncodingBusy) {
        // Back from the PDF to the choices encoded last: the encoder starts no pass for them, and
        // the preview and the size still show the PDF's.
        onEncodeFinished(encoded, mEncoder->lastEncodedImage());
        return;
    }
    mEncoder->requestEncode(request);
}

void JuxSaveDialogWindow::requestPdfRefresh()
{
    JuxPdfSettings* settings = mPanel ? mPanel->pdfSettings() : nullptr;
    if (isPdfFormat() && settings && mPdfWorker) {
        JuxPdfRefreshRequest request;
        request.generation = mPreviewGeneration;
        request.image = mSource;
        request.pageLayout = pageLayoutForImage(mSource, settings);
        request.paging = canSplitIntoPages(mSource, request.pageLayout, settings) &&
                         settings->pageMode() == JuxPdfSettings::MultiPage;
        mPdfWorker->requestRefresh(request);
        return;
    }
    mPdfRefreshBusy = false;
    updateLoadingIndicator();
}

void JuxSaveDialogWindow::updateLoadingIndicator()
{
    if (mEncodingBusy || mResizing || mPdfRefreshBusy) {
        mPreview->showLoading();
    } else {
        mPreview->hideLoading();
    }
}

void JuxSaveDialogWindow::onPdfRefreshFinished(int generation, const JuxPdfRefreshResult& result)
{
    if (!isPdfFormat() || generation != mPreviewGeneration) {
        return;
    }
    mPreview->setPdfPages(true, result.pages);
    if (mPanel) {
        if (result.estimatedBytes < 0) {
            qWarning().noquote() << "[JuxSaveDialogWindow::onPdfRefreshFinished] Failed to estimate PDF size:"
                                 << result.errorMessage;
        } else {
            mPanel->setEstimatedFileSize(result.estimatedBytes);
        }
    }
    mPdfRefreshBusy = false;
    updateLoadingIndicator();
}

void JuxSaveDialogWindow::onEncodeStarted()
{
    mEncodingBusy = true;
    updateLoadingIndicator();
    mPanel->showEstimating();
}

void JuxSaveDialogWindow::onEncodeFinished(const QByteArray& imageData, const QImage& encodedImage)
{
    mEncodingBusy = false;
    updateLoadingIndicator();
    if (isPdfFormat()) {
        return;
    }
    mPreview->setEncodedImage(encodedImage);
    mStatusBar->setOutputSize(encodedImage.size());
    mPanel->setEstimatedFileSize(imageData.size());
    mPanel->qualityControl()->reportEncodedSize(imageData.size(), mPanel->qualityControl()->quality());
}

void JuxSaveDialogWindow::onEncodeError(const QString& message)
{
    mEncodingBusy = false;
    updateLoadingIndicator();
    qWarning().noquote() << "[JuxSaveDialogWindow::onEncodeError] Preview encoding failed:" << message;
    if (isPdfFormat()) {
        return;
    }
    mPreview->setEncodedImage(QImage());
    mPanel->showEstimateError(message);
}

void JuxSaveDialogWindow::onPreviewModeChanged(JuxImagePreviewMode::PreviewMode mode)
{
    const int value = mode != JuxImagePreviewMode::Source ? 1 : 0;
    mPreview->setPreviewMode(value);
    mStatusBar->setPreviewMode(value);
    updateLoadingIndicator();
}

bool JuxSaveDialogWindow::focusNextPrevChild(bool next)
{
    if (!mPreviewMode) {
        return JuxDialog::focusNextPrevChild(next);
    }
    JuxToggleButton* toggle = mPreviewMode->toggle();
    toggle->setCurrentIndex(mPreviewMode->currentMode() == 0 ? 1 : 0);
    return true;
}

void JuxSaveDialogWindow::onWindowResizeStarted()
{
    mResizing = true;
    mPreview->showLoading();
}

void JuxSaveDialogWindow::onWindowResizeFinished(bool sizeChanged)
{
    mResizing = false;
    if (sizeChanged) {
        mPreview->fitInView(true);
    }
    updateLoadingIndicator();
}

void JuxSaveDialogWindow::setSavePath(const QString& folder)
{
    mPanel->savePathEdit()->setPath(folder);
}

void JuxSaveDialogWindow::addPathTag(const QString& name, const QString& path)
{
    mPanel->tagBar()->addTag(name, path);
}

QList<QPair<QString, QString>> JuxSaveDialogWindow::pathTags() const
{
    QList<QPair<QString, QString>> result;
    if (!mPanel || !mPanel->tagBar()) {
        return result;
    }
    for (const JuxPathTag* tag : mPanel->tagBar()->tags()) {
        result.append({tag->name(), tag->path()});
    }
    return result;
}
