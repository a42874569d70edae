#include "tablerec/JuxTableRecDialog.h"
#include "base/DialogUtils.h"

#include "network/JuxNetworkReply.h"
#include "ocr/OcrPopupPlacement.h"
#include "widget/ButtonRowFitter.h"
#include "widget/RotatingLabel.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "tablerec/JuxTableRecExcelHeaderView.h"
#include "tablerec/JuxTableRecExcelItemDelegate.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/TablePictureView.h"
#include "tablerec/TableRowFitter.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxFlatButton.h"
#include "utils/ShownText.h"
#include "style/ProgramStyleSheet.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

// Q_INIT_RESOURCE must stand outside any namespace.
static bool initTableRecResources()
{
    Q_INIT_RESOURCE(JuxTableRecDialog);
    return true;
}

namespace TableRecKeys {
const QString kBorderStyle = QStringLiteral("TableRec.BorderStyle");
const QString kContentAlignment = QStringLiteral("TableRec.ContentAlignment");
const QString kCloseSourcePin = QStringLiteral("TableRec.CloseSourcePinAfterRecognition");
const QString kTopmost = QStringLiteral("TableRec.WindowTopmost");
const QString kShowOriginal = QStringLiteral("TableRec.ShowOriginalImage");

int readChoice(const QString& key, int high)
{
    bool ok = false;
    const int value = LocalStorage.get(key, 0).toInt(&ok);
    return ok && value >= 0 && value <= high ? value : 0;
}
} // namespace TableRecKeys

JuxTableRecDialog::JuxTableRecDialog(const TableRecParams& params, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), tableRecStyleSheet()}),
      mSourceImage(params.image), mTableData(params.tableData), mTableFilePath(params.tableFilePath),
      mAutoRecognize(params.autoRecognize)
{
    mWorkbook = new JuxTableRecWorkbook(this);
    mSpreadsheetName = spreadsheetAppName();
    if (mTableFilePath.isEmpty()) {
        mTableFilePath = defaultTableFilePath();
    }
    initUi();
    // An edited table exists nowhere else until it is saved or opened in a spreadsheet.
    setCloseQuestion([this] { return mayCloseEdited(); });
    if (!mSourceImage.isNull()) {
        mLoadingImageView->setImage(mSourceImage);
        mOriginalImageView->setImage(mSourceImage);
    }
    updateOriginalImageVisibility();

    if (!mTableData.isEmpty()) {
        if (!setTableData(mTableData)) {
            showErrorState(tr("Table recognition failed: %1").arg(tr("Failed to load recognized table data.")));
        }
    } else if (QFileInfo::exists(mTableFilePath)) {
        // A table that cannot be read leaves its file as it is and says so.
        if (mWorkbook->loadFromFile(mTableFilePath)) {
            mEditHistory.clear();
            attachWorkbookModel();
            mUnsavedEdits = false;
            showContentState();
        } else {
            showErrorState(tr("The saved table could not be read."));
        }
    } else if (mAutoRecognize) {
        if (checkImageSize(mSourceImage, this)) {
            showLoadingState();
            QTimer::singleShot(0, this, [this] { startRecognition(); });
        } else {
            QTimer::singleShot(0, this, [this] { reject(); });
        }
    } else {
        showContentState();
    }
}

JuxTableRecDialog::~JuxTableRecDialog()
{
    if (mShowOriginal) {
        LocalStorage.set(TableRecKeys::kShowOriginal, mShowOriginal->isChecked());
    }
    dropPendingReply();
    mOriginalAlignments.clear();
    mEditHistory.clear();
}

QString JuxTableRecDialog::tableRecStyleSheet()
{
    static const bool registered = initTableRecResources();
    Q_UNUSED(registered)
    return programStyleSheet(QStringLiteral("res/JuxTableRecDialog.qss"), QStringLiteral(":/JuxTableRecDialog/JuxTableRecDialog"));
}

void JuxTableRecDialog::applyTableRecStyle(QWidget* widget, double ratio)
{
    if (!widget) {
        return;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxStyle/MainQss"), tableRecStyleSheet()};
    params.pixelRatio = qMax(ratio, 0.01);
    theme->appleStyleTo(widget, params);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    for (QAction* action : widget->actions()) {
        if (QMenu* sub = action->menu()) {
            theme->preProcess(sub, true);
            applyTableRecStyle(sub, ratio);
        }
    }
}

void JuxTableRecDialog::initUi()
{
    setWindowTitle(tr("Velmo Table Recognition"));
    setTitleIconChar(QChar(0xE6AC));
    auto* closeShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    mPixelRatio = currentPixelRatio();

    mBodyWidget = new QWidget(this);
    mBodyWidget->setObjectName(QStringLiteral("tableRecBodyWidget"));
    mBodyWidget->setAttribute(Qt::WA_StyledBackground);
    auto* bodyLayout = new QVBoxLayout(mBodyWidget);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    initLoadingWidget(mBodyWidget);
    initErrorWidget(mBodyWidget);
    initContentWidget(mBodyWidget);
    for (QWidget* pane : {mLoadingWidget, mErrorWidget, mContentWidget}) {
        bodyLayout->addWidget(pane);
        pane->hide();
    }
    setMainWidget(mBodyWidget);
    showTopmostButton(true);
    showMaximizeButton(true);

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    updateMinimumSize(mPixelRatio, screen);
    fitSizeToScreen(preferredDialogSize(mPixelRatio), screen ? screen->availableGeometry().center() : QPoint(), screen);
    applyPixelRatio(mPixelRatio);

    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
    }
    enableSizeAdjustment(true);

    setTopmost(LocalStorage.get(TableRecKeys::kTopmost, true).toBool(), false);
    connect(this, &JuxDialog::sigTopmostChanged, this, [](bool on) {
        LocalStorage.set(TableRecKeys::kTopmost, on);
        LocalStorage.save();
    });
}

void JuxTableRecDialog::initLoadingWidget(QWidget* body)
{
    mLoadingWidget = new QWidget(body);
    mLoadingWidget->setObjectName(QStringLiteral("loadingWidget"));
    auto* layout = new QVBoxLayout(mLoadingWidget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* outer = new QWidget(mLoadingWidget);
    outer->setObjectName(QStringLiteral("loadingStatusOuterWidget"));
    auto* outerLayout = new QHBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    mLoadingStatusBlock = new QWidget(outer);
    mLoadingStatusBlock->setObjectName(QStringLiteral("loadingStatusBlock"));
    auto* statusLayout = new QHBoxLayout(mLoadingStatusBlock);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    mLoadingIcon = new RotatingLabel(mLoadingStatusBlock);
    mLoadingIcon->setObjectName(QStringLiteral("loadingIconLabel"));
    mLoadingIcon->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(tr("AI is recognizing the table, please wait..."), mLoadingStatusBlock);
    text->setObjectName(QStringLiteral("loadingTextLabel"));
    statusLayout->addWidget(mLoadingIcon, 0, Qt::AlignVCenter);
    statusLayout->addWidget(text, 0, Qt::AlignVCenter);
    outerLayout->addStretch();
    outerLayout->addWidget(mLoadingStatusBlock, 0, Qt::AlignCenter);
    outerLayout->addStretch();

    mLoadingImageFrame = new QFrame(mLoadingWidget);
    mLoadingImageFrame->setObjectName(QStringLiteral("loadingImageFrame"));
    mLoadingImageFrame->setFrameShape(QFrame::NoFrame);
    mLoadingImageFrame->setAttribute(Qt::WA_StyledBackground);
    auto* frameLayout = new QVBoxLayout(mLoadingImageFrame);
    frameLayout->setSpacing(0);
    mLoadingImageView = new TablePictureView(mLoadingImageFrame);
    mLoadingImageView->setObjectName(QStringLiteral("loadingImageView"));
    mLoadingImageView->setDotBackgroundEnabled(true);
    mLoadingImageView->setDragMode(QGraphicsView::ScrollHandDrag);
    frameLayout->addWidget(mLoadingImageView);
    layout->addWidget(outer);
    layout->addWidget(mLoadingImageFrame, 1);

    mLoadingAnimation = mLoadingIcon->makeTurningAnimation(this);
}

void JuxTableRecDialog::initErrorWidget(QWidget* body)
{
    mErrorWidget = new QWidget(body);
    mErrorWidget->setObjectName(QStringLiteral("errorWidget"));
    mErrorWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(mErrorWidget);
    layout->setSpacing(0);
    mErrorIconLabel = new QLabel(mErrorWidget);
    mErrorIconLabel->setObjectName(QStringLiteral("errorIconLabel"));
    mErrorIconLabel->setAlignment(Qt::AlignCenter);
    mErrorTextLabel = new QLabel(mErrorWidget);
    mErrorTextLabel->setObjectName(QStringLiteral("errorTextLabel"));
    mErrorTextLabel->setAlignment(Qt::AlignCenter);
    mErrorTextLabel->setWordWrap(true);
    mErrorTextLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addStretch();
    layout->addWidget(mErrorIconLabel, 0, Qt::AlignHCenter);
    layout->addWidget(mErrorTextLabel);
    layout->addStretch();
}

void JuxTableRecDialog::initContentWidget(QWidget* body)
{
    mContentWidget = new QWidget(body);
    mContentWidget->setObjectName(QStringLiteral("contentWidget"));
    auto* layout = new QVBoxLayout(mContentWidget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QWidget(mContentWidget);
    row->setObjectName(QStringLiteral("contentActionRow"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    mActionButtonBlock = new QWidget(row);
    mActionButtonBlock->setObjectName(QStringLiteral("actionButtonBlock"));
    auto* buttons = new QHBoxLayout(mActionButtonBlock);
    buttons->setContentsMargins(0, 0, 0, 0);
    struct ButtonSpec
    {
        const char* name;
        QString text;
        ushort glyph;
    };
    const ButtonSpec specs[] = {
        {"btnSaveTable", tr("Save"), 0xE61D},
        {"btnPrintTable", tr("Print"), 0xE690},
        {"btnOpenExcel", openInSpreadsheetTitle(mSpreadsheetName), 0xE6B1},
        {"btnCopyTable", tr("Copy"), 0xE607},
        {"btnTableSettings", tr("Settings"), 0xE695},
    };
    for (const ButtonSpec& spec : specs) {
        auto* button = new JuxFlatButton(QChar(spec.glyph), spec.text, mActionButtonBlock);
        button->setObjectName(QLatin1String(spec.name));
        buttons->addWidget(button);
        mActionButtons << button;
    }
    mActionButtons.at(0)->setPrimary(true);
    mSettingsButton = mActionButtons.at(4);
    connect(mActionButtons.at(0), &QAbstractButton::clicked, this, [this] { saveTableAs(); });
    connect(mActionButtons.at(1), &QAbstractButton::clicked, this, [this] { printTable(); });
    connect(mActionButtons.at(2), &QAbstractButton::clicked, this, [this] { openTableInSpreadsheet(); });
    connect(mActionButtons.at(3), &QAbstractButton::clicked, this, [this] { copyTableToClipboard(false); });

    mShowOriginal = new QCheckBox(tr("Show original image"), row);
    mShowOriginal->setObjectName(QStringLiteral("showOriginalCheckBox"));
    mShowOriginal->setChecked(LocalStorage.get(TableRecKeys::kShowOriginal, true).toBool());
    mShowOriginal->setFocusPolicy(Qt::NoFocus);
    mShowOriginal->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(mActionButtonBlock, 0, Qt::AlignVCenter);
    rowLayout->addStretch();
    rowLayout->addWidget(mShowOriginal, 0, Qt::AlignVCenter);
    new ButtonRowFitter(row, mActionButtons);

    mSplitter = new QSplitter(Qt::Horizontal, mContentWidget);
    mSplitter->setObjectName(QStringLiteral("tableRecContentSplitter"));
    mSplitter->setChildrenCollapsible(false);

    mTableFrame = new QFrame(mSplitter);
    mTableFrame->setObjectName(QStringLiteral("tableFrame"));
    mTableFrame->setFrameShape(QFrame::NoFrame);
    mTableFrame->setAttribute(Qt::WA_StyledBackground);
    auto* tableFrameLayout = new QVBoxLayout(mTableFrame);
    tableFrameLayout->setSpacing(0);
    mTableViewFrame = new QFrame(mTableFrame);
    mTableViewFrame->setObjectName(QStringLiteral("tableViewFrame"));
    mTableViewFrame->setFrameShape(QFrame::NoFrame);
    mTableViewFrame->setAttribute(Qt::WA_StyledBackground);
    auto* viewFrameLayout = new QVBoxLayout(mTableViewFrame);
    viewFrameLayout->setSpacing(0);
    tableFrameLayout->addWidget(mTableViewFrame);

    mTableView = new JuxTableRecExcelTableView(mTableViewFrame);
    mTableView->setObjectName(QStringLiteral("tableView"));
    mTableView->setFrameShape(QFrame::NoFrame);
    mTableView->setAlternatingRowColors(false);
    mTableView->setSelectionBehavior(QAbstractItemView::SelectItems);
    mTableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mTableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    mTableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mTableView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed);
    mTableView->setItemDelegate(new JuxTableRecExcelItemDelegate(mTableView));
    mRowFitter = new TableRowFitter(mTableView);
    auto* horizontal = new JuxTableRecExcelHeaderView(Qt::Horizontal, mTableView);
    auto* vertical = new JuxTableRecExcelHeaderView(Qt::Vertical, mTableView);
    mTableView->setHorizontalHeader(horizontal);
    mTableView->setVerticalHeader(vertical);
    for (QHeaderView* header : {static_cast<QHeaderView*>(horizontal), static_cast<QHeaderView*>(vertical)}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setHighlightSections(true);
        header->setDefaultAlignment(Qt::AlignCenter);
    }
    mTableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    applyTableFonts(mTableView, 1.0, mPixelRatio);
    viewFrameLayout->addWidget(mTableView);

    mImageFrame = new QFrame(mSplitter);
    mImageFrame->setObjectName(QStringLiteral("imageFrame"));
    mImageFrame->setFrameShape(QFrame::NoFrame);
    mImageFrame->setAttribute(Qt::WA_StyledBackground);
    auto* imageLayout = new QVBoxLayout(mImageFrame);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(0);
    mOriginalImageView = new TablePictureView(mImageFrame);
    mOriginalImageView->setObjectName(QStringLiteral("originalImageView"));
    mOriginalImageView->setDotBackgroundEnabled(true);
    mOriginalImageView->setDragMode(QGraphicsView::ScrollHandDrag);
    imageLayout->addWidget(mOriginalImageView);
    mSplitter->addWidget(mTableFrame);
    mSplitter->addWidget(mImageFrame);

    layout->addWidget(row);
    layout->addWidget(mSplitter, 1);

    buildSettingsMenu(mSettingsButton);
    connect(mShowOriginal, &QCheckBox::toggled, this, [this](bool on) {
        LocalStorage.set(TableRecKeys::kShowOriginal, on);
        updateOriginalImageVisibility();
    });
    connect(mTableView, &JuxTableRecExcelTableView::sigCopyContextMenuRequested, this,
            &JuxTableRecDialog::showTableContextMenu);
    connect(horizontal, &JuxTableRecExcelHeaderView::sigContextMenuRequested, this,
            &JuxTableRecDialog::showTableContextMenu);
    connect(vertical, &JuxTableRecExcelHeaderView::sigContextMenuRequested, this,
            &JuxTableRecDialog::showTableContextMenu);
    // The first row is fitted to its text once in sight: the table's least height follows.
    connect(vertical, &QHeaderView::sectionResized, this, [this](int row) {
        if (row == 0) {
            updateTableViewMinimum();
        }
    });
    connect(mTableView, &JuxTableRecExcelTableView::sigZoomRequested, this, &JuxTableRecDialog::zoomTable);
    connect(mTableView, &JuxTableRecExcelTableView::sigClearCellsRequested, this, &JuxTableRecDialog::clearCells);
    connect(mTableView, &JuxTableRecExcelTableView::sigDeleteSelectedRowsOrColumnsRequested, this,
            &JuxTableRecDialog::deleteSelectedRowsOrColumns);
    connect(mTableView, &JuxTableRecExcelTableView::sigUndoRequested, this, &JuxTableRecDialog::undoLastTableEdit);
    connect(mTableView, &JuxTableRecExcelTableView::sigRedoRequested, this, &JuxTableRecDialog::redoLastTableEdit);
    auto* copy = new QShortcut(QKeySequence::Copy, mTableView);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, [this] { copyTableToClipboard(true); });
}

void JuxTableRecDialog::addChoiceMenu(const QString& title, const QStringList& labels, int current,
                                      const std::function<void(int)>& choose)
{
    auto* sub = new QMenu(title, mSettingsMenu);
    JuxStyleTheme::instance()->preProcess(sub, true);
    applyTableRecStyle(sub, mPixelRatio);
    auto* group = new QActionGroup(sub);
    group->setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        QAction* action = sub->addAction(labels.at(i));
        action->setCheckable(true);
        action->setData(i);
        action->setChecked(i == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [choose, action] { choose(action->data().toInt()); });
    }
    mSettingsMenu->addMenu(sub);
}

void JuxTableRecDialog::buildSettingsMenu(JuxFlatButton* button)
{
    mBorderStyle = TableRecKeys::readChoice(TableRecKeys::kBorderStyle, 2);
    mContentAlignment = TableRecKeys::readChoice(TableRecKeys::kContentAlignment, 3);
    mSettingsMenu = new QMenu(button);
    mSettingsMenu->setObjectName(QStringLiteral("tableSettingsMenu"));
    JuxStyleTheme::instance()->preProcess(mSettingsMenu, false);
    applyTableRecStyle(mSettingsMenu, mPixelRatio);

    addChoiceMenu(tr("Table Border Style"), {tr("No Borders"), tr("Outer Border"), tr("All Cell Borders")},
                  mBorderStyle, [this](int value) {
                      mBorderStyle = value >= 0 && value <= 2 ? value : 0;
                      LocalStorage.set(TableRecKeys::kBorderStyle, mBorderStyle);
                      rewriteTableFile();
                  });
    addChoiceMenu(tr("Content Alignment"), {tr("Auto"), tr("Left"), tr("Center"), tr("Right")}, mContentAlignment,
                  [this](int value) {
                      mContentAlignment = value >= 0 && value <= 3 ? value : 0;
                      LocalStorage.set(TableRecKeys::kContentAlignment, mContentAlignment);
                      applyContentAlignment();
                      rewriteTableFile();
                  });
    mSettingsMenu->addSeparator();
    QAction* closePin = mSettingsMenu->addAction(tr("Auto-close Pin After Recognition"));
    closePin->setCheckable(true);
    closePin->setChecked(LocalStorage.get(TableRecKeys::kCloseSourcePin, false).toBool());
    connect(closePin, &QAction::toggled, this, [](bool on) { LocalStorage.set(TableRecKeys::kCloseSourcePin, on); });
    connect(button, &QAbstractButton::clicked, this, &JuxTableRecDialog::popupSettingsMenu);
}

void JuxTableRecDialog::rewriteTableFile()
{
    if (!mTableFilePath.isEmpty() && !mWorkbook->isEmpty()) {
        saveTableToFile(mTableFilePath);
    }
}

void JuxTableRecDialog::restyleSettingsMenu()
{
    mSettingsMenu->setStyleSheet(QString());
    applyTableRecStyle(mSettingsMenu, mPixelRatio);
    mSettingsMenu->adjustSize();
    mSettingsMenu->updateGeometry();
    mSettingsMenu->update();
}

void JuxTableRecDialog::popupSettingsMenu()
{
    if (!mSettingsButton || !mSettingsMenu) {
        return;
    }
    restyleSettingsMenu();
    const QPoint anchor = mSettingsButton->mapToGlobal(mSettingsButton->rect().bottomLeft());
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen && mSettingsButton->window()->windowHandle()) {
        screen = mSettingsButton->window()->windowHandle()->screen();
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        mSettingsMenu->setMaximumSize(screen->availableSize());
    }
    mSettingsMenu->ensurePolished();
    mSettingsMenu->popup(OcrPopupPlacement::popupTopLeftOnScreen(anchor, mSettingsMenu->sizeHint(), screen));
}

void JuxTableRecDialog::showLoadingState()
{
    mErrorWidget->hide();
    mContentWidget->hide();
    mLoadingWidget->show();
    if (mLoadingAnimation->state() != QAbstractAnimation::Running) {
        mLoadingAnimation->start();
    }
    const QPoint centre = frameGeometry().center();
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const double r = qMax(mPixelRatio, 0.01);
    QSize size(qRound(960 * r), qRound(720 * r));
    if (screen) {
        size = size.boundedTo(screen->availableSize());
    }
    setFixedSize(size);
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
    if (screen) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - size.width() + 1)));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - size.height() + 1)));
    }
    move(topLeft);
    QTimer::singleShot(0, this, [this] { fitImagesInViews(); });
}

void JuxTableRecDialog::showErrorState(const QString& message)
{
    mLoadingWidget->hide();
    mContentWidget->hide();
    mErrorWidget->show();
    if (mLoadingAnimation->state() == QAbstractAnimation::Running) {
        mLoadingAnimation->stop();
    }
    mErrorTextLabel->setText(ShownText::line(message));
    mErrorTextLabel->updateGeometry();
    setMinimumSize(mMinimumDialogSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (mBodyWidget->layout()) {
        mBodyWidget->layout()->activate();
    }
}

void JuxTableRecDialog::showContentState()
{
    mLoadingWidget->hide();
    mErrorWidget->hide();
    mContentWidget->show();
    updateOriginalImageVisibility();
    if (maximumWidth() == QWIDGETSIZE_MAX) {
        updateMinimumSize(mPixelRatio, nullptr);
    }
    if (mInitialSplitPending) {
        fitSizeToScreen(preferredDialogSize(mPixelRatio), frameGeometry().center(), screenAtFrameCentre());
    }
    QTimer::singleShot(0, this, [this] {
        applySplitterSizes();
        fitDialogToStackedImage();
        fitImagesInViews();
    });
}

void JuxTableRecDialog::leaveLoadingState()
{
    const bool wasLoading = mLoadingWidget->isVisible();
    mLoadingWidget->hide();
    if (mLoadingAnimation->state() == QAbstractAnimation::Running) {
        mLoadingAnimation->stop();
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showContentState();
    setMinimumSize(mMinimumDialogSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (wasLoading) {
        fitSizeToScreen(preferredDialogSize(mPixelRatio), frameGeometry().center(), screenAtFrameCentre());
    }
}

void JuxTableRecDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeAsUser();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JuxTableRecDialog::closeEvent(QCloseEvent* event)
{
    dropPendingReply();
    QDialog::closeEvent(event);
}

bool JuxTableRecDialog::mayCloseEdited()
{
    return !mUnsavedEdits ||
           DialogUtils::ConfirmOnClose(this, tr("Close without saving? The changes to the table will be lost."),
                                       QStringLiteral("Screenshot.ConfirmOnCloseByKey"), 0);
}

void JuxTableRecDialog::dropPendingReply()
{
    if (mCurrentReply) {
        JuxNetworkReply* reply = mCurrentReply;
        disconnect(reply, nullptr, this, nullptr);
        reply->abortAndDeleteLater();
    }
    mCurrentReply = nullptr;
    mRecognizing = false;
}

bool JuxTableRecDialog::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    // X11 has no per-window DPI message: a change of screen ratio reaches moveEvent instead.
    return QWidget::nativeEvent(eventType, message, result);
}
