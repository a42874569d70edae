#include "ocr/OcrConfirmedDialog.h"
#include "base/seams/UsageTrackSeam.h"

#include "utils/CompactImageMime.h"
#include "widget/ButtonRowFitter.h"

#include "notification/JuxToastsMessage.h"
#include "ocr/LanguageConfig.h"
#include "ocr/OcrLanguageMenu.h"
#include "ocr/OcrMenuStyle.h"
#include "ocr/OcrPopupPlacement.h"
#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/JuxOcrObject.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ScreenChangeWatch.h"
#include "utils/JuxLocalStorage.h"
#include "utils/ShownText.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxImageView.h"
#include "widget/LayoutHelpers.h"
#include "widget/RotatingLabel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace OcrDialogKeys {
const QString kLayoutType = QStringLiteral("Ocr.LayoutType");
const QString kPunctuationType = QStringLiteral("Ocr.PunctuationType");
const QString kVerticalReadingOrder = QStringLiteral("Ocr.VerticalReadingOrder");
const QString kHighlightSelectedText = QStringLiteral("Ocr.HighlightSelectedText");
const QString kShowOriginalImage = QStringLiteral("Ocr.ShowOriginalImage");
const QString kCopyTextOnClose = QStringLiteral("Ocr.CopyTextOnClose");
const QString kCloseAfterCopyAll = QStringLiteral("Ocr.CloseAfterCopyAllText");
const QString kCloseAfterCopySelected = QStringLiteral("Ocr.CloseAfterCopySelectedText");
const QString kCloseSourcePin = QStringLiteral("Ocr.CloseSourcePinAfterRecognition");
const QString kTopmost = QStringLiteral("Ocr.ConfirmedDialogTopmost");
const QString kSuccessToast = QStringLiteral("Ocr.SuccessToast.ShowToast");
const QString kNoTextToast = QStringLiteral("Ocr.NoTextToast.ShowToast");
const QString kSuccessToastDontAsk = QStringLiteral("Ocr.SuccessToast.DontAskAgain");
const QString kNoTextToastDontAsk = QStringLiteral("Ocr.NoTextToast.DontAskAgain");
const QString kTextFontSize = QStringLiteral("Ocr.TextFontSize");
constexpr int kPointsPerFontStep = 4;

// A stored value of the wrong type or out of range reads as its default.
int readInt(const QString& key, int fallback, int low, int high)
{
    const QVariant v = LocalStorage.get(key, fallback);
    bool ok = false;
    const int value = v.toInt(&ok);
    const bool numeric = v.userType() == QMetaType::Int || v.userType() == QMetaType::LongLong ||
                         v.userType() == QMetaType::QString || v.userType() == QMetaType::UInt;
    return ok && numeric && value >= low && value <= high ? value : fallback;
}

bool readBool(const QString& key, bool fallback)
{
    const QVariant v = LocalStorage.get(key, fallback);
    if (v.userType() == QMetaType::Bool) {
        return v.toBool();
    }
    const QString s = v.toString().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("false")) {
        return s == QLatin1String("true");
    }
    return fallback;
}
} // namespace OcrDialogKeys

OcrConfirmedDialog::OcrConfirmedDialog(const OcrDialogParams& params, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), OcrMenuStyle::confirmedDialogQss()}),
      mParams(params)
{
    mParams.layoutType = OcrDialogKeys::readInt(OcrDialogKeys::kLayoutType, params.layoutType, 0, 2);
    mParams.punctuationType =
        OcrDialogKeys::readInt(OcrDialogKeys::kPunctuationType, params.punctuationType, 0, 2);
    mVerticalOrder = OcrDialogKeys::readInt(OcrDialogKeys::kVerticalReadingOrder, 0, 0, 1);
    mFontSizeStep = OcrDialogKeys::readInt(OcrDialogKeys::kTextFontSize, 0, -1, 1);
    mHighlightSelectedText = OcrDialogKeys::readBool(OcrDialogKeys::kHighlightSelectedText, false);
    mCopyTextOnClose = OcrDialogKeys::readBool(OcrDialogKeys::kCopyTextOnClose, false);
    mCloseAfterCopyAll = OcrDialogKeys::readBool(OcrDialogKeys::kCloseAfterCopyAll, true);
    mCloseAfterCopySelected = OcrDialogKeys::readBool(OcrDialogKeys::kCloseAfterCopySelected, false);

    setWindowTitle(tr("Velmo Text Recognition"));
    setTitleIconChar(QChar(0xE6AC));
    auto* closeShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    buildPages();
    mBaseFontPointSize = baseFontPointSizeOf(mTextEdit);
    applyTextFontSize();
    showTopmostButton(true);
    showMaximizeButton(true);

    setTopmost(OcrDialogKeys::readBool(OcrDialogKeys::kTopmost, true), false);
    connect(this, &JuxDialog::sigTopmostChanged, this, [](bool on) {
        LocalStorage.set(OcrDialogKeys::kTopmost, on);
        LocalStorage.save();
    });

    if (!mParams.showLanguageMenu) {
        mLanguageBlock->hide();
    }
    if (!mParams.image.isNull()) {
        mLoadingView->setImage(mParams.image);
        mImageView->setImage(mParams.image);
    }
    if (!mParams.presetText.isEmpty()) {
        setShownText(mParams.removeSpaces ? removeSpacesFromText(mParams.presetText) : mParams.presetText);
    }
    updateImageVisibility();
    // The metrics first: the first window size counts the panels' margins. Where the window
    // would not fit the work area at the screen's ratio, it opens at a smaller one.
    const double fitted = fittedRatioAt(QCursor::pos());
    applyPixelRatio(fitted < screenRatioAt(QCursor::pos()) ? fitted : layoutRatio());
    applyInitialGeometry();
    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
    }
    enableSizeAdjustment(true);
    connect(new ScreenChangeWatch(this), &ScreenChangeWatch::sigScreenChanged, this,
            &OcrConfirmedDialog::onScreenChanged);

    if (!mParams.presetText.isEmpty()) {
        mLanguageBlock->hide();
        mLayoutButton->hide();
        showResultPage();
    } else if (mParams.image.isNull()) {
        showResultPage();
    } else if (!mParams.ocrResult.isEmpty()) {
        if (JuxOcr::LanguageConfig::isInitialized()) {
            mCurrentLanguage = JuxOcr::LanguageConfig::instance().languageInfo(mParams.language);
            if (mCurrentLanguage.isEmpty()) {
                mCurrentLanguage = JuxOcr::LanguageConfig::instance().defaultLanguageInfo();
            }
        }
        updateLanguageButton();
        renderText(mParams.ocrResult);
    } else {
        JuxOcr::OcrLanguageInfo info;
        if (JuxOcr::LanguageConfig::isInitialized()) {
            const JuxOcr::LanguageConfig& config = JuxOcr::LanguageConfig::instance();
            info = config.languageInfo(JuxOcr::LanguageConfig::resolveCode(mParams.language));
            if (mParams.language.isEmpty() || !info.isAvailable()) {
                info = config.defaultLanguageInfo();
            }
        }
        mParams.language = info.languageCode;
        startRecognition(info);
    }
    if (!mParams.image.isNull() && mParams.presetText.isEmpty() && mParams.showLanguageMenu) {
        buildLanguageMenu(mParams.language);
    }
    if (mParams.copyDirectly) {
        hide();
    } else if (mParams.copyWhenRead && !mOcr) {
        copyTextToClipboard();
    }
}

OcrConfirmedDialog::~OcrConfirmedDialog()
{
    LocalStorage.set(OcrDialogKeys::kShowOriginalImage, mShowOriginal->isChecked());
    dropRecognition();
}

void OcrConfirmedDialog::buildPages()
{
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("ocrBodyWidget"));
    body->setAttribute(Qt::WA_StyledBackground);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    buildLoadingPage(body);

    mResultPage = new QWidget(body);
    mResultPage->setObjectName(QStringLiteral("contentWidget"));
    auto* resultLayout = new QVBoxLayout(mResultPage);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    auto* actionRow = new QWidget(mResultPage);
    actionRow->setObjectName(QStringLiteral("contentActionRow"));
    auto* actionRowLayout = new QHBoxLayout(actionRow);
    actionRowLayout->setContentsMargins(0, 0, 0, 0);
    actionRowLayout->setSpacing(0);
    mActionBlock = new QWidget(actionRow);
    mActionBlock->setObjectName(QStringLiteral("actionButtonBlock"));
    auto* actionLayout = new QHBoxLayout(mActionBlock);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    auto* copyButton = new JuxFlatButton(QChar(0xE607), tr("Copy"), mActionBlock);
    copyButton->setObjectName(QStringLiteral("btnCopyText"));
    copyButton->setPrimary(true);
    connect(copyButton, &QAbstractButton::clicked, this, &OcrConfirmedDialog::copyAndClose);
    mLayoutButton = new JuxFlatButton(QChar(0xF307), tr("Layout Settings"), mActionBlock);
    mLayoutButton->setObjectName(QStringLiteral("btnLayoutSettings"));
    mLayoutMenu = buildLayoutMenu(this);
    connect(mLayoutButton, &QAbstractButton::clicked, this, &OcrConfirmedDialog::showLayoutMenu);
    mCopySettingsButton = new JuxFlatButton(QChar(0xE695), tr("Settings"), mActionBlock);
    mCopySettingsButton->setObjectName(QStringLiteral("btnCopySettings"));
    mCopySettingsMenu = buildCopySettingsMenu(mCopySettingsButton);
    connect(mCopySettingsButton, &QAbstractButton::clicked, this, &OcrConfirmedDialog::showCopySettingsMenu);
    buildSpeech(mActionBlock);
    mActionButtons = {copyButton, mLayoutButton, mCopySettingsButton};
    // Too narrow for every title (a long language): the glyphs alone, the titles as tooltips.
    mActionRowFitter = new ButtonRowFitter(actionRow, mActionButtons);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{copyButton, mSpeakButton, mLayoutButton,
                                                                      mCopySettingsButton}) {
        b->setFocusPolicy(Qt::NoFocus);
        actionLayout->addWidget(b, 0, Qt::AlignVCenter);
    }
    mShowOriginal = new QCheckBox(tr("Show original image"), actionRow);
    mShowOriginal->setObjectName(QStringLiteral("showOriginalCheckBox"));
    mShowOriginal->setFocusPolicy(Qt::NoFocus);
    mShowOriginal->setCursor(Qt::PointingHandCursor);
    mShowOriginal->setChecked(OcrDialogKeys::readBool(OcrDialogKeys::kShowOriginalImage, true));
    actionRowLayout->addWidget(mActionBlock, 0, Qt::AlignVCenter);
    actionRowLayout->addStretch();
    actionRowLayout->addWidget(mShowOriginal, 0, Qt::AlignVCenter);
    resultLayout->addWidget(actionRow);

    mSplitter = new QSplitter(Qt::Horizontal, mResultPage);
    mSplitter->setObjectName(QStringLiteral("ocrContentSplitter"));
    mSplitter->setChildrenCollapsible(false);
    auto* textFrame = new QFrame(mSplitter);
    mTextFrame = textFrame;
    textFrame->setObjectName(QStringLiteral("textFrame"));
    textFrame->setFrameShape(QFrame::NoFrame);
    auto* textLayout = new QVBoxLayout(textFrame);
    mTextEdit = new QTextEdit(textFrame);
    mTextEdit->setObjectName(QStringLiteral("ocrTextEdit"));
    mTextEdit->setAcceptRichText(false);
    mTextEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    mTextEdit->setWordWrapMode(QTextOption::WordWrap);
    mTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mTextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette palette = mTextEdit->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    mTextEdit->setPalette(palette);
    mTextEdit->installEventFilter(this);
    mTextEdit->viewport()->installEventFilter(this);
    connect(mTextEdit, &QTextEdit::selectionChanged, this, &OcrConfirmedDialog::onTextSelectionChanged);
    connect(mTextEdit, &QTextEdit::textChanged, this, &OcrConfirmedDialog::updateSpeakButton);
    textLayout->addWidget(mTextEdit);
    auto* imageFrame = new QFrame(mSplitter);
    mImageFrame = imageFrame;
    imageFrame->setObjectName(QStringLiteral("imageFrame"));
    imageFrame->setFrameShape(QFrame::NoFrame);
    auto* imageLayout = new QVBoxLayout(imageFrame);
    imageLayout->setSpacing(0);
    mImageView = new JuxImageView(imageFrame);
    mImageView->setObjectName(QStringLiteral("originalImageView"));
    mImageView->setDotBackgroundEnabled(true);
    mImageView->setDragMode(QGraphicsView::ScrollHandDrag);
    imageLayout->addWidget(mImageView);
    mImageToolbar = buildImageToolbar(imageFrame);
    imageLayout->addWidget(mImageToolbar);
    mSplitter->addWidget(textFrame);
    mSplitter->addWidget(imageFrame);
    resultLayout->addWidget(mSplitter, 1);
    connect(mShowOriginal, &QCheckBox::toggled, this, [this](bool on) {
        LocalStorage.set(OcrDialogKeys::kShowOriginalImage, on);
        updateImageVisibility();
    });

    auto* bottomRow = new QWidget(mResultPage);
    mBottomRow = bottomRow;
    bottomRow->setObjectName(QStringLiteral("bottomRowWidget"));
    auto* bottomLayout = new QHBoxLayout(bottomRow);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    mCopyDirectly = new QCheckBox(tr("Next time copy the text directly"), bottomRow);
    mCopyDirectly->setObjectName(QStringLiteral("cboxCopyDirectly"));
    mCopyDirectly->setFocusPolicy(Qt::NoFocus);
    mCopyDirectly->setCursor(Qt::PointingHandCursor);
    bottomLayout->addWidget(mCopyDirectly, 0, Qt::AlignVCenter);
    bottomLayout->addStretch();
    mLanguageBlock = new QWidget(bottomRow);
    mLanguageBlock->setObjectName(QStringLiteral("languageBlock"));
    auto* languageLayout = new QHBoxLayout(mLanguageBlock);
    languageLayout->setContentsMargins(0, 0, 0, 0);
    languageLayout->setSpacing(0);
    mLanguageButton = new QPushButton(mLanguageBlock);
    mLanguageButton->setObjectName(QStringLiteral("btnLanguage"));
    mLanguageButton->setFlat(true);
    mLanguageButton->setFocusPolicy(Qt::NoFocus);
    mLanguageButton->setCursor(Qt::PointingHandCursor);
    connect(mLanguageButton, &QPushButton::clicked, this, &OcrConfirmedDialog::showLanguageMenu);
    languageLayout->addWidget(mLanguageButton);
    bottomLayout->addWidget(mLanguageBlock, 0, Qt::AlignVCenter);
    resultLayout->addWidget(bottomRow);

    bodyLayout->addWidget(mLoadingPage);
    bodyLayout->addWidget(mResultPage);
    mLoadingPage->hide();
    mResultPage->hide();
    setMainWidget(body);
    mBodyWidget = body;
}

QMenu* OcrConfirmedDialog::buildLayoutMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ocrLayoutMenu"));
    JuxStyleTheme::instance()->preProcess(menu, false);
    auto* layouts = new QActionGroup(menu);
    const QStringList names = {tr("Auto"), tr("Remove Line Breaks"), tr("Multi Line")};
    for (int i = 0; i < names.size(); ++i) {
        QAction* a = menu->addAction(names[i]);
        a->setCheckable(true);
        a->setChecked(i == mParams.layoutType);
        layouts->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { setLayoutType(i); });
    }
    menu->addSeparator();
    QAction* spaces = menu->addAction(tr("Remove Spaces"));
    spaces->setCheckable(true);
    spaces->setChecked(mParams.removeSpaces);
    connect(spaces, &QAction::toggled, this, &OcrConfirmedDialog::setRemoveSpaces);
    QAction* onClose = menu->addAction(tr("Copy Text on Close"));
    onClose->setCheckable(true);
    onClose->setChecked(mCopyTextOnClose);
    connect(onClose, &QAction::toggled, this, [this](bool on) {
        mCopyTextOnClose = on;
        LocalStorage.set(OcrDialogKeys::kCopyTextOnClose, on);
    });
    QAction* highlight = menu->addAction(tr("Highlight Selected Text"));
    highlight->setCheckable(true);
    highlight->setChecked(mHighlightSelectedText);
    connect(highlight, &QAction::toggled, this, [this](bool on) {
        mHighlightSelectedText = on;
        LocalStorage.set(OcrDialogKeys::kHighlightSelectedText, on);
        onTextSelectionChanged();
    });
    menu->addSeparator();
    addLayoutChoices(menu, tr("Punctuation"),
                     {{tr("None"), 0}, {tr("English symbols"), 1}, {tr("Chinese and Japanese symbols"), 2}},
                     mParams.punctuationType, [this](int value) { setPunctuationType(value); });
    addLayoutChoices(menu, tr("Vertical Text"), {{tr("Right to Left"), 0}, {tr("Left to Right"), 1}},
                     mVerticalOrder, [this](int value) { setVerticalReadingOrder(value); });
    addLayoutChoices(menu, tr("Font Size"), {{tr("Large"), 1}, {tr("Medium"), 0}, {tr("Small"), -1}},
                     mFontSizeStep, [this](int value) { setFontSizeStep(value); });
    OcrMenuStyle::applyMenuStyle(menu, layoutRatio());
    return menu;
}

void OcrConfirmedDialog::addLayoutChoices(QMenu* menu, const QString& title,
                                          const QVector<QPair<QString, int>>& choices, int current,
                                          const std::function<void(int)>& choose)
{
    QMenu* sub = menu->addMenu(title);
    sub->setObjectName(QStringLiteral("ocrLayoutSubMenu"));
    JuxStyleTheme::instance()->preProcess(sub, true);
    auto* group = new QActionGroup(sub);
    for (const auto& choice : choices) {
        QAction* action = sub->addAction(choice.first);
        action->setCheckable(true);
        action->setChecked(choice.second == current);
        action->setData(choice.second);
        group->addAction(action);
        const int value = choice.second;
        connect(action, &QAction::triggered, this, [choose, value] { choose(value); });
    }
}

void OcrConfirmedDialog::rerender()
{
    if (!mParams.ocrResult.isEmpty()) {
        renderText(mParams.ocrResult);
    }
}

void OcrConfirmedDialog::setPunctuationType(int punctuation)
{
    mParams.punctuationType = punctuation;
    LocalStorage.set(OcrDialogKeys::kPunctuationType, punctuation);
    rerender();
}

void OcrConfirmedDialog::setVerticalReadingOrder(int order)
{
    mVerticalOrder = order;
    LocalStorage.set(OcrDialogKeys::kVerticalReadingOrder, order);
    LocalStorage.save();
    rerender();
}

void OcrConfirmedDialog::setFontSizeStep(int step)
{
    mFontSizeStep = step;
    LocalStorage.set(OcrDialogKeys::kTextFontSize, step);
    LocalStorage.save();
    applyTextFontSize();
}

double OcrConfirmedDialog::baseFontPointSizeOf(QTextEdit* edit)
{
    if (!edit) {
        return -1;
    }
    edit->ensurePolished();
    const QFont font = edit->font();
    if (font.pointSizeF() > 0) {
        return font.pointSizeF();
    }
    int pixels = font.pixelSize();
    if (pixels < 1) {
        pixels = QFontInfo(font).pixelSize();
    }
    if (pixels < 1) {
        return -1;
    }
    const double ratio = getPixelRatio(edit);
    int best = 1;
    for (int points = 1; points <= 256; ++points) {
        const int distance = qAbs(JuxStyleTheme::ptToPx(points, ratio) - pixels);
        if (distance < qAbs(JuxStyleTheme::ptToPx(best, ratio) - pixels)) {
            best = points;
        }
        if (distance == 0) {
            break;
        }
    }
    return best;
}

void OcrConfirmedDialog::applyTextFontSize()
{
    if (!mTextEdit || mBaseFontPointSize <= 0) {
        return;
    }
    const double points = mBaseFontPointSize + OcrDialogKeys::kPointsPerFontStep * mFontSizeStep;
    const int pixels = JuxStyleTheme::ptToPx(qMax(points, 1.0), layoutRatio());
    mTextEdit->setStyleSheet(QStringLiteral("QTextEdit#ocrTextEdit { font-size: %1px; }").arg(pixels));
    QFont font = mTextEdit->document()->defaultFont();
    font.setPixelSize(pixels);
    mTextEdit->document()->setDefaultFont(font);
}

QMenu* OcrConfirmedDialog::buildCopySettingsMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ocrCopySettingsMenu"));
    JuxStyleTheme::instance()->preProcess(menu, false);
    OcrMenuStyle::applyMenuStyle(menu, layoutRatio());
    QMenu* sub = menu->addMenu(tr("Auto-close Window"));
    sub->setObjectName(QStringLiteral("ocrCopySettingsSubMenu"));
    JuxStyleTheme::instance()->preProcess(sub, true);
    OcrMenuStyle::applyMenuStyle(sub, layoutRatio());
    QAction* all = sub->addAction(tr("Copy All Text"));
    all->setCheckable(true);
    all->setChecked(mCloseAfterCopyAll);
    connect(all, &QAction::toggled, this, [this](bool on) {
        mCloseAfterCopyAll = on;
        LocalStorage.set(OcrDialogKeys::kCloseAfterCopyAll, on);
    });
    QAction* selected = sub->addAction(tr("Copy Selected Text"));
    selected->setCheckable(true);
    selected->setChecked(mCloseAfterCopySelected);
    connect(selected, &QAction::toggled, this, [this](bool on) {
        mCloseAfterCopySelected = on;
        LocalStorage.set(OcrDialogKeys::kCloseAfterCopySelected, on);
    });
    menu->addSeparator();
    QAction* pin = menu->addAction(tr("Auto-close Pin After Recognition"));
    pin->setCheckable(true);
    pin->setChecked(OcrDialogKeys::readBool(OcrDialogKeys::kCloseSourcePin, false));
    connect(pin, &QAction::toggled, this,
            [](bool on) { LocalStorage.set(OcrDialogKeys::kCloseSourcePin, on); });
    OcrMenuStyle::applyMenuStyle(menu, layoutRatio());
    return menu;
}

void OcrConfirmedDialog::showLoadingPage()
{
    mResultPage->hide();
    mLoadingPage->show();
    if (mSpinnerAnimation->state() != QAbstractAnimation::Running) {
        mSpinnerAnimation->start();
    }
    // The loading page has one fixed size, kept around the window's centre and on its screen.
    const double r = layoutRatio();
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QSize size = JuxWidget::LimitSizeToScreen(QSize(qRound(824 * r), qRound(612 * r)), screen, 0);
    const QPoint centre = frameGeometry().center();
    setFixedSize(size);
    move(JuxWidget::BoundTopLeftToScreen(centre - rect().center(), size, screen, 0));
    QTimer::singleShot(0, this, [this] { fitImageViews(); });
}

void OcrConfirmedDialog::leaveLoadingPage()
{
    mLoadingPage->hide();
    if (mSpinnerAnimation->state() == QAbstractAnimation::Running) {
        mSpinnerAnimation->stop();
    }
    setMinimumSize(mMinimumSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void OcrConfirmedDialog::showResultPage()
{
    if (mLoadingPage->isVisible()) {
        leaveLoadingPage();
    }
    mLoadingPage->hide();
    mResultPage->show();
    updateLanguageButton();
    updateImageVisibility();
    if (mInitialSizingPending) {
        sizeToResult();
    }
    updateSpeakButton();
    // The splitter has its real size only once the layouts have run.
    QTimer::singleShot(0, this, [this] {
        restoreSplitterSizes();
        fitWindowToContent();
        fitImageViews();
    });
}

void OcrConfirmedDialog::dropRecognition()
{
    if (mOcr) {
        disconnect(mOcr, nullptr, this, nullptr);
        mOcr->cancel();
        mOcr->deleteLater();
        mOcr = nullptr;
    }
}

void OcrConfirmedDialog::startRecognition(const JuxOcr::OcrLanguageInfo& info)
{
    dropRecognition();
    JuxOcr::JuxOcrParams params;
    params.detModelPath = info.extraModelPath;
    params.recModelPath = info.modelPath;
    params.languageCode = info.languageCode;
    mOcr = new JuxOcr::JuxOcrObject(mParams.image, params, JuxOcr::OcrModeLayout, this);
    connect(mOcr, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished, this,
            &OcrConfirmedDialog::onRecognitionFinished);
    connect(mOcr, &JuxOcr::JuxOcrObject::sigError, this, &OcrConfirmedDialog::onJuxOcrError);
    mCurrentLanguage = info;
    mParams.language = info.languageCode;
    updateLanguageButton();
    showLoadingPage();
    if (mOcr->hasError()) {
        onJuxOcrError(mOcr->getError());
    }
}

void OcrConfirmedDialog::onRecognitionFinished()
{
    auto* ocr = qobject_cast<JuxOcr::JuxOcrObject*>(sender());
    if (!ocr) {
        return;
    }
    if (ocr != mOcr) {
        ocr->deleteLater();
        return;
    }
    mParams.ocrResult = ocr->getLayoutResult();
    dropRecognition();
    if (!mParams.copyDirectly) {
        const double ratio = fittedRatioAt(frameGeometry().center());
        if (qAbs(ratio - layoutRatio()) >= 0.01) {
            rescaleToPixelRatio(ratio);
        }
    }
    QPointer<OcrConfirmedDialog> self(this);
    renderText(mParams.ocrResult);
    emit sigRecognitionFinished(mParams.ocrResult);
    if (!self) {
        return;
    }
    if (OcrDialogKeys::readBool(OcrDialogKeys::kCloseSourcePin, false)) {
        emit sigCloseSourcePinRequested();
        if (!self) {
            return;
        }
    }
    if (mParams.copyDirectly) {
        mTextCopied = true;
        copyTextToClipboard();
        accept();
    } else if (mParams.copyWhenRead) {
        copyTextToClipboard();
    }
}

void OcrConfirmedDialog::onJuxOcrError(JuxOcr::JuxOcrError error)
{
    auto* ocr = qobject_cast<JuxOcr::JuxOcrObject*>(sender());
    if (ocr && ocr != mOcr) {
        ocr->deleteLater();
        return;
    }
    if (!ocr && !mOcr) {
        return;
    }
    qWarning().noquote() << "[OcrConfirmedDialog::onJuxOcrError] OCR failed:" << error.toString();
    UsageTrackSeam::current().trackFailure(QStringLiteral("ocr"), QStringLiteral("recognition_failed"),
                                           QStringLiteral("recognize"));
    dropRecognition();
    showRecognitionFailedToast(error.toString());
    if (mParams.copyDirectly) {
        reject();
    } else {
        showResultPage();
    }
}

void OcrConfirmedDialog::setShownText(const QString& text)
{
    // Recognised text is laid out whole: a long paragraph must not take the window with it.
    mTextEdit->setWordWrapMode(ShownText::wrapModeFor(text));
    mTextEdit->setPlainText(text);
}

void OcrConfirmedDialog::renderText(const JuxOcr::TextBlockList& result)
{
    QString text = result.getText(mParams.layoutType, mParams.punctuationType, mVerticalOrder);
    if (mParams.removeSpaces) {
        text = removeSpacesFromText(text);
    }
    setShownText(text);
    // The character map and polygons follow the text's own order, so a selection finds them.
    clearCharacterMap(&mCharacterMap);
    mPolygons.clear();
    const double scale = result.isLogicalPixel() ? mParams.image.devicePixelRatio() : 1.0;
    int lineIndex = 0;
    int blockIndex = 0;
    for (const JuxOcr::TextBlock& block : result) {
        for (const JuxOcr::TextLineRow& row : block.getTextLineRowsInReadingOrder(mVerticalOrder)) {
            for (const JuxOcr::TextLine& line : row) {
                const JuxOcr::RotatedRect r = line.box.toRotatedRect();
                QTransform t;
                t.scale(scale, scale);
                t.translate(r.center.x(), r.center.y());
                t.rotate(r.angle);
                t.translate(-r.size.width() / 2, -r.size.height() / 2);
                for (int i = 0; i < line.text.size(); ++i) {
                    int polygon = -1;
                    if (i < line.charLefts.size() && i < line.charRights.size()) {
                        const QRectF box(line.charLefts[i], 0, line.charRights[i] - line.charLefts[i],
                                         r.size.height());
                        polygon = mPolygons.size();
                        mPolygons << t.map(QPolygonF(box));
                    }
                    appendCharacterEntry(&mCharacterMap, line.text[i], polygon, lineIndex, blockIndex);
                }
                ++lineIndex;
            }
        }
        ++blockIndex;
    }
    showResultPage();
    onTextSelectionChanged();
}

void OcrConfirmedDialog::onTextSelectionChanged()
{
    mHighlighted.clear();
    if (mHighlightGroup) {
        delete mHighlightGroup;
        mHighlightGroup = nullptr;
    }
    const QString selection = mTextEdit->textCursor().selectedText();
    if (!mHighlightSelectedText || selection.isEmpty() || !mImageView->imageScene()) {
        return;
    }
    for (int index :
         mapSelectionToCharacters(mCharacterMap, selection, mParams.layoutType, mParams.removeSpaces)) {
        mHighlighted << mPolygons.value(index);
    }
    mHighlightGroup = new QGraphicsItemGroup();
    for (const QPolygonF& polygon : mHighlighted) {
        auto* item = new QGraphicsPolygonItem(polygon);
        item->setBrush(QColor(51, 153, 255, 96));
        item->setPen(Qt::NoPen);
        mHighlightGroup->addToGroup(item);
    }
    mHighlightGroup->setZValue(10);
    if (QGraphicsItem* image = mImageView->imageGraphicsItem()) {
        mHighlightGroup->setParentItem(image);
    } else {
        mImageView->imageScene()->addItem(mHighlightGroup);
    }
}

void OcrConfirmedDialog::setLayoutType(int layout)
{
    mParams.layoutType = layout;
    LocalStorage.set(OcrDialogKeys::kLayoutType, layout);
    if (!mParams.ocrResult.isEmpty()) {
        renderText(mParams.ocrResult);
    }
}

void OcrConfirmedDialog::setRemoveSpaces(bool on)
{
    if (mParams.removeSpaces == on) {
        return;
    }
    mParams.removeSpaces = on;
    if (!mParams.ocrResult.isEmpty()) {
        renderText(mParams.ocrResult);
    } else if (!mParams.presetText.isEmpty()) {
        setShownText(on ? removeSpacesFromText(mParams.presetText) : mParams.presetText);
    }
    emit sigRemoveSpacesChanged(on);
}

void OcrConfirmedDialog::updateLanguageButton()
{
    QString name = JuxOcr::getLanguageString(mCurrentLanguage.languageCode);
    if (name.isEmpty() && JuxOcr::LanguageConfig::isInitialized()) {
        const JuxOcr::LanguageConfig& config = JuxOcr::LanguageConfig::instance();
        if (!mParams.language.isEmpty()) {
            name = JuxOcr::getLanguageString(config.languageInfo(mParams.language).languageCode);
        }
        if (name.isEmpty()) {
            name = JuxOcr::getLanguageString(config.defaultLanguageInfo().languageCode);
        }
    }
    mLanguageButton->setText(tr("Recognition Language:") + QLatin1Char(' ') + name);
}

bool OcrConfirmedDialog::isCopyDirectlyChecked() const
{
    return mCopyDirectly && mCopyDirectly->isChecked();
}

QString OcrConfirmedDialog::textToCopy() const
{
    if (!mTextEdit) {
        return QString();
    }
    const QTextCursor cursor = mTextEdit->textCursor();
    if (cursor.hasSelection()) {
        QString text = cursor.selectedText();
        text.replace(QChar(0x2029), QLatin1Char('\n'));
        text.replace(QChar(0x2028), QLatin1Char('\n'));
        return text;
    }
    return mTextEdit->toPlainText();
}

bool OcrConfirmedDialog::copyTextToClipboard()
{
    const QString text = textToCopy();
    if (text.isEmpty()) {
        showNoTextToast();
        return false;
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    showCopySuccessToast();
    return true;
}

void OcrConfirmedDialog::copyAndClose()
{
    mTextCopied = true;
    copyTextToClipboard();
    accept();
}

void OcrConfirmedDialog::copyByShortcut()
{
    const bool close = mTextEdit->textCursor().hasSelection() ? mCloseAfterCopySelected : mCloseAfterCopyAll;
    copyTextToClipboard();
    if (close) {
        mTextCopied = true;
        accept();
    }
}

void OcrConfirmedDialog::copyImageToClipboard()
{
    const QImage image = mImageView->image();
    if (image.isNull()) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(new CompactImageMime(image), QClipboard::Clipboard);
    showToast(JuxToastsMessage::ToastSuccess, tr("Copied to clipboard successfully"), 1500, false, this);
}

void OcrConfirmedDialog::showToast(int type, const QString& text, int displayMs, bool closeButton,
                                   QWidget* parent)
{
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastType(type);
    params.text = text;
    params.displayTime = displayMs;
    params.showCloseButton = closeButton;
    JuxToastsMessage::showMessage(params, parent);
}

OptOutToast OcrConfirmedDialog::copySuccessToast()
{
    return {OcrDialogKeys::kSuccessToast, OcrDialogKeys::kSuccessToastDontAsk,
            tr("Do you want to stop showing text copy success notifications in the future?")};
}

OptOutToast OcrConfirmedDialog::noTextToast()
{
    return {OcrDialogKeys::kNoTextToast, OcrDialogKeys::kNoTextToastDontAsk,
            tr("Do you want to stop showing notifications when no text is detected?")};
}

void OcrConfirmedDialog::showCopySuccessToast()
{
    copySuccessToast().show({JuxToastsMessage::ToastSuccess, tr("Text copied successfully"), 3000, true});
}

void OcrConfirmedDialog::showNoTextToast()
{
    noTextToast().show({JuxToastsMessage::ToastWarning, tr("No text detected"), 3000, true});
}

void OcrConfirmedDialog::askHideCopySuccessToast()
{
    copySuccessToast().askToStop();
}

void OcrConfirmedDialog::askHideNoTextToast()
{
    noTextToast().askToStop();
}

void OcrConfirmedDialog::showRecognitionFailedToast(const QString& reason)
{
    showToast(JuxToastsMessage::ToastError, tr("Text recognition failed: %1").arg(reason), 5000, true,
              nullptr);
}

void OcrConfirmedDialog::copyOnClose()
{
    if (!mTextCopied) {
        mTextCopied = true;
        if (mCopyTextOnClose) {
            copyTextToClipboard();
        }
    }
}

void OcrConfirmedDialog::finishDirect(int result)
{
    if (mDirectResult == -1) {
        mDirectResult = result;
        emit sigDirectCopyFinished();
    }
}

int OcrConfirmedDialog::exec()
{
    if (!mParams.copyDirectly) {
        return QDialog::exec();
    }
    QPointer<OcrConfirmedDialog> self(this);
    if (mDirectResult == -1) {
        QEventLoop loop;
        connect(this, &OcrConfirmedDialog::sigDirectCopyFinished, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return self ? mDirectResult : 0;
}

void OcrConfirmedDialog::accept()
{
    stopSpeech();
    copyOnClose();
    if (!mParams.copyDirectly) {
        QDialog::accept();
    } else {
        finishDirect(1);
    }
}

void OcrConfirmedDialog::reject()
{
    stopSpeech();
    copyOnClose();
    if (!mParams.copyDirectly) {
        QDialog::reject();
    } else {
        finishDirect(0);
    }
}

void OcrConfirmedDialog::closeEvent(QCloseEvent* event)
{
    stopSpeech();
    for (QFileDialog* dialog : findChildren<QFileDialog*>()) {
        dialog->reject();
    }
    copyOnClose();
    QDialog::closeEvent(event);
}

void OcrConfirmedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyByShortcut();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    JuxDialog::keyPressEvent(event);
}

bool OcrConfirmedDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool inTextEdit = mTextEdit && (watched == mTextEdit || watched == mTextEdit->viewport());
    if (inTextEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyByShortcut();
        return true;
    }
    if (inTextEdit && event->type() == QEvent::ContextMenu) {
        showTextEditMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (filterSpeechEvent(watched, event)) {
        return true;
    }
    return JuxDialog::eventFilter(watched, event);
}
