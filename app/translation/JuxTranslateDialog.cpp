// The translation window's construction: the three openers, the widget tree and its hand-over
// to the run.
#include "translation/JuxTranslateDialog.h"

#include "translation/TranslateSpeechControl.h"

#include "translation/TranslateDialogKeys.h"

#include "network/JuxNetworkReply.h"
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/JuxOcrObject.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "translation/GradientBorderFrame.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/TranslateDialogGlyphs.h"
#include "translation/TranslateLanguages.h"
#include "translation/TranslateResultJson.h"
#include "translation/TranslateToolbarComboBox.h"
#include "utils/JuxLocalStorage.h"
#include "widget/CloseKeyShortcut.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxToggleButton.h"
#include "widget/LayoutHelpers.h"
#include "widget/RotatingLabel.h"
#include "style/ScreenChangeWatch.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

// Outside any namespace: the resource's initialiser is declared where it is called.
static void registerTranslationResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translation);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace TranslateDialogSetup {


QString resolveLanguage(const QString& code)
{
    if (code == QLatin1String("follow_software")) {
        return qApp ? qApp->property("AppLanguage").toString() : QString();
    }
    return code;
}

QWidget* box(QWidget* parent, const QString& name, QBoxLayout::Direction direction)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    auto* layout = new QBoxLayout(direction, widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

JuxIconButton* iconButton(QWidget* parent, const QString& name, QChar glyph, const QString& tip)
{
    auto* button = new JuxIconButton(parent);
    button->setObjectName(name);
    button->setIconChar(glyph);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QTextEdit* textEdit(QWidget* parent, const QString& name, const QString& placeholder, bool readOnly)
{
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(name);
    edit->setAcceptRichText(false);
    edit->setReadOnly(readOnly);
    edit->setPlaceholderText(placeholder);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return edit;
}

} // namespace TranslateDialogSetup

JuxTranslateDialog::JuxTranslateDialog(const TranslateImageParams& params, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), QStringLiteral(":/JuxWidget/JuxToggleButtonQss"),
                         QStringLiteral(":/JuxTranslateEngine/JuxTranslateDialogQss")}),
      mKind(TranslateDialogImage)
{
    mSourceImage = params.image;
    mOcrParams = params.ocrParams;
    mImageMode = true;
    initCommon(params.targetLanguage, params.fallbackLanguage, params.sourceSpeechCache, params.translatedSpeechCache);
    initDialog();
    showWaitingState();
    startImageTranslation();
}

JuxTranslateDialog::JuxTranslateDialog(const TranslateTextParams& params, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), QStringLiteral(":/JuxWidget/JuxToggleButtonQss"),
                         QStringLiteral(":/JuxTranslateEngine/JuxTranslateDialogQss")}),
      mKind(TranslateDialogText)
{
    mResult.insert(QStringLiteral("sourceText"), params.text);
    initCommon(params.targetLanguage, params.fallbackLanguage, params.sourceSpeechCache, params.translatedSpeechCache);
    initDialog();
    showWaitingState();
    startTextTranslation();
}

JuxTranslateDialog::JuxTranslateDialog(const TranslateResultParams& params, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), QStringLiteral(":/JuxWidget/JuxToggleButtonQss"),
                         QStringLiteral(":/JuxTranslateEngine/JuxTranslateDialogQss")}),
      mKind(TranslateDialogEarlierResult)
{
    mSourceImage = params.image;
    mResult = params.result;
    mImageMode = mResult.value(QStringLiteral("version")).toString() == QLatin1String("v3") && !mSourceImage.isNull();
    initCommon(params.targetLanguage, params.fallbackLanguage, params.sourceSpeechCache, params.translatedSpeechCache);
    const QString storedSource = mResult.value(QStringLiteral("sourceLang")).toString();
    if (!storedSource.isEmpty()) {
        mSourceLanguage = storedSource;
    }
    if (mImageMode) {
        TranslateResultJson::convertResultToLogical(mResult, mSourceImage.devicePixelRatio());
    }
    initDialog();
    if (mImageMode) {
        refreshRequestBlocks(mResult);
    }
    showEarlierResult();
    // The text panes take the height of their text once they are laid out, at the first show.
    mTextFitOnShow = !mContentWidget->isHidden();
}

JuxTranslateDialog::~JuxTranslateDialog()
{
    if (mCurrentReply) {
        mCurrentReply->abortAndDeleteLater();
    }
    dropRecognition();
}

void JuxTranslateDialog::initCommon(const QString& targetLanguage, const QString& fallbackLanguage,
                                    SpeechAudioCache* sourceCache, SpeechAudioCache* translatedCache)
{
    registerTranslationResources();
    setAttribute(Qt::WA_DeleteOnClose);
    const QString target = TranslateDialogSetup::resolveLanguage(targetLanguage);
    mTargetLanguage = target.isEmpty() ? QStringLiteral("zh-CN") : target;
    mFallbackLanguage = TranslateDialogSetup::resolveLanguage(fallbackLanguage);
    mDefaultTargetLanguage = mTargetLanguage;
    mSourceSpeechCache = sourceCache;
    mTranslatedSpeechCache = translatedCache;
    if (sourceCache) {
        mSourceSpeech = *sourceCache;
    }
    if (translatedCache) {
        mTranslatedSpeech = *translatedCache;
    }
}

void JuxTranslateDialog::detachSourcePin()
{
    mSourceSpeechCache = nullptr;
    mTranslatedSpeechCache = nullptr;
    if (mSpeech) {
        mSpeech->detachCaches();
    }
}

void JuxTranslateDialog::initDialog()
{
    setWindowTitle(tr("Velmo Translation"));
    setTitleIconChar(TranslateGlyph::kTranslate);
    mDefaultSourceLanguage = LocalStorage.get(QLatin1String(TranslateDialogKeys::kDefaultSourceLanguage), QStringLiteral("auto")).toString();
    if (!(mKind == TranslateDialogEarlierResult && mResult.contains(QStringLiteral("sourceLang")))) {
        mSourceLanguage = mDefaultSourceLanguage;
    }
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        AddCloseKeyShortcut(this, keys, [this] { close(); });
    }
    setupUi();
    setMainWidget(mBody);
    mContainer = container();
    if (QWidget* title = titleBar()) {
        title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    showTopmostButton(true);
    showMaximizeButton(true);
    mPixelRatio = currentPixelRatio();
    setupErrorWidget();

    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
    }
    applyOpeningGeometry();
    // Laid out at the screen's ratio, the window tells whether it fits the work area at it (the
    // tool bar's width follows the language): where it does not, it opens at a smaller one.
    const double fitted = fittedRatioAt(QCursor::pos());
    if (fitted < screenRatioAt(QCursor::pos()) && std::abs(fitted - mPixelRatio) >= 0.01) {
        mPixelRatio = fitted;
        applyOpeningGeometry();
    }
    enableSizeAdjustment(true);
    connect(new ScreenChangeWatch(this), &ScreenChangeWatch::sigScreenChanged, this,
            &JuxTranslateDialog::onScreenChanged);
    setTopmost(LocalStorage.get(QLatin1String(TranslateDialogKeys::kWindowTopmost), true).toBool(), false);
    // Restoring the stored state at opening is no change of the user's.
    connect(this, &JuxDialog::sigTopmostChanged, this, &JuxTranslateDialog::onTopmostChanged);
}

void JuxTranslateDialog::setupUi()
{
    mBody = new QWidget(this);
    mBody->setObjectName(QStringLiteral("translateBodyWidget"));
    mBody->setAttribute(Qt::WA_StyledBackground);
    mBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* bodyLayout = new QVBoxLayout(mBody);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    setupWaitingFrame(mBody);

    mContentWidget = new QWidget(mBody);
    auto* contentLayout = new QVBoxLayout(mContentWidget);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    setupToolbar(mContentWidget);
    contentLayout->addWidget(mToolbar);
    loadShowOriginalText();
    setupSettingsMenu();
    setupContentSplitter();
    if (mImageMode) {
        setupImagePane(mContentWidget);
        contentLayout->addWidget(mImageSplitter, 1);
        setImageDisplayMode(mDisplayModeCombo->currentData().toInt());
    } else {
        contentLayout->addWidget(mContentSplitter, 1);
    }
    bodyLayout->addWidget(mContentWidget);
    mContentWidget->hide();
    mSpeech = new TranslateSpeechControl(this, {mSourceTextEdit, mSourceTTSButton, mSourceSpeechCache},
                                         {mTranslatedTextEdit, mTranslatedTTSButton, mTranslatedSpeechCache},
                                         [this] { return mResult; }, [this] { return mPixelRatio; });
}

void JuxTranslateDialog::setupWaitingFrame(QWidget* body)
{
    mWaitingFrame = new GradientBorderFrame(body);
    mWaitingFrame->setObjectName(QStringLiteral("waitingFrame"));
    mWaitingFrame->setAttribute(Qt::WA_StyledBackground);
    auto* frameLayout = new QHBoxLayout(mWaitingFrame);
    frameLayout->setAlignment(Qt::AlignCenter);
    mWaitingContent = TranslateDialogSetup::box(mWaitingFrame, QStringLiteral("waitingContentBlock"), QBoxLayout::LeftToRight);
    mWaitingIcon = new RotatingLabel(mWaitingContent);
    mWaitingIcon->setObjectName(QStringLiteral("waitingIconLabel"));
    mWaitingIcon->setAlignment(Qt::AlignCenter);
    mWaitingText = new QLabel(mWaitingContent);
    mWaitingText->setObjectName(QStringLiteral("waitingTextLabel"));
    mWaitingContent->layout()->addWidget(mWaitingIcon);
    static_cast<QBoxLayout*>(mWaitingContent->layout())->setAlignment(mWaitingIcon, Qt::AlignVCenter);
    static_cast<QBoxLayout*>(mWaitingContent->layout())->addWidget(mWaitingText, 1, Qt::AlignVCenter);
    frameLayout->addWidget(mWaitingContent);
    mSpinnerAnimation = mWaitingIcon->makeTurningAnimation(this);
    body->layout()->addWidget(mWaitingFrame);
    mWaitingFrame->hide();
}

void JuxTranslateDialog::setupToolbar(QWidget* content)
{
    mToolbar = TranslateDialogSetup::box(content, QStringLiteral("translateToolbarWidget"), QBoxLayout::LeftToRight);
    auto* layout = static_cast<QBoxLayout*>(mToolbar->layout());
    const auto prepare = [](TranslateToolbarComboBox* combo, const QString& name) {
        combo->setObjectName(name);
        combo->setProperty("translateToolbarComboBox", true);
        combo->setFocusPolicy(Qt::NoFocus);
    };
    mSourceCombo = new TranslateToolbarComboBox(mToolbar);
    prepare(mSourceCombo, QStringLiteral("sourceLanguageComboBox"));
    fillTranslateLanguageComboBox(mSourceCombo, true, mSourceLanguage);
    JuxStyleTheme::instance()->preProcess(mSourceCombo);
    connect(mSourceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxTranslateDialog::onSourceLanguageChanged);
    mSwapButton = TranslateDialogSetup::iconButton(mToolbar, QStringLiteral("languageSwapButton"), TranslateGlyph::kSwap, tr("Swap languages"));
    connect(mSwapButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::swapLanguages);
    mTargetCombo = new TranslateToolbarComboBox(mToolbar);
    prepare(mTargetCombo, QStringLiteral("targetLanguageComboBox"));
    fillTranslateLanguageComboBox(mTargetCombo, false, mTargetLanguage);
    JuxStyleTheme::instance()->preProcess(mTargetCombo);
    connect(mTargetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxTranslateDialog::onTargetLanguageChanged);
    mSettingsButton = new JuxFlatButton(TranslateGlyph::kSettings, tr("Settings"), mToolbar);
    mSettingsButton->setObjectName(QStringLiteral("translateSettingsButton"));
    mSettingsButton->setPixelRatio(mPixelRatio);
    mSettingsButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(mSourceCombo);
    layout->addWidget(mSwapButton);
    layout->addWidget(mTargetCombo);
    layout->addWidget(mSettingsButton);
    layout->addStretch();
    if (mImageMode) {
        mDisplayModeCombo = new TranslateToolbarComboBox(mToolbar);
        prepare(mDisplayModeCombo, QStringLiteral("displayModeComboBox"));
        mDisplayModeCombo->addItem(QIcon(), tr("Show Text and Image"), int(TextAndImage));
        mDisplayModeCombo->addItem(QIcon(), tr("Show Image Only"), int(ImageOnly));
        mDisplayModeCombo->addItem(QIcon(), tr("Show Text Only"), int(TextOnly));
        const int stored = std::clamp(LocalStorage.get(QLatin1String(TranslateDialogKeys::kImageDisplayMode), 0).toInt(), 0, 2);
        mDisplayModeCombo->setCurrentIndex(mDisplayModeCombo->findData(stored));
        JuxStyleTheme::instance()->preProcess(mDisplayModeCombo);
        connect(mDisplayModeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int index) { setImageDisplayMode(mDisplayModeCombo->itemData(index).toInt()); });
        layout->addWidget(mDisplayModeCombo);
    }
    TranslateToolbarComboBox::updateComboWidths(mSourceCombo, mTargetCombo, mDisplayModeCombo, mPixelRatio);
}

QWidget* JuxTranslateDialog::setupTextGroup(bool source, QWidget* parent)
{
    auto* group = new QFrame(parent);
    group->setObjectName(source ? QStringLiteral("sourceGroupFrame") : QStringLiteral("translatedGroupFrame"));
    group->setFrameShape(QFrame::NoFrame);
    group->setAttribute(Qt::WA_StyledBackground);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(group);
    QTextEdit* edit = source ? TranslateDialogSetup::textEdit(group, QStringLiteral("sourceTextEdit"), tr("Recognized text will appear here..."), false)
                             : TranslateDialogSetup::textEdit(group, QStringLiteral("translatedTextEdit"), tr("Translation will appear here..."), true);
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
    layout->addWidget(edit, 1);
    QWidget* buttons = TranslateDialogSetup::box(group, source ? QStringLiteral("sourceButtonBlock") : QStringLiteral("translatedButtonBlock"),
                           QBoxLayout::LeftToRight);
    JuxIconButton* copy = TranslateDialogSetup::iconButton(buttons, source ? QStringLiteral("sourceCopyButton") : QStringLiteral("translatedCopyButton"),
                                     TranslateGlyph::kCopy, tr("Copy"));
    JuxIconButton* speak = TranslateDialogSetup::iconButton(buttons, source ? QStringLiteral("sourceTTSButton") : QStringLiteral("translatedTTSButton"),
                                      TranslateGlyph::kSpeak, tr("Speak"));
    auto* count = new QLabel(QStringLiteral("0"), buttons);
    count->setObjectName(source ? QStringLiteral("sourceCharacterCountLabel") : QStringLiteral("translatedCharacterCountLabel"));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    copy->setEnabled(false);
    speak->setEnabled(false);
    buttons->layout()->addWidget(copy);
    buttons->layout()->addWidget(speak);
    buttons->layout()->addWidget(count);
    if (source) {
        mSourceTextEdit = edit;
        mSourceButtonBlock = buttons;
        mSourceCopyButton = copy;
        mSourceTTSButton = speak;
        mSourceCountLabel = count;
        connect(edit, &QTextEdit::textChanged, this, &JuxTranslateDialog::onSourceTextChanged);
        connect(copy, &QAbstractButton::clicked, this, &JuxTranslateDialog::onSourceCopyClicked);
        layout->addWidget(buttons, 0);
        return group;
    }
    mTranslatedTextEdit = edit;
    mTranslatedButtonBlock = buttons;
    mTranslatedCopyButton = copy;
    mTranslatedTTSButton = speak;
    mTranslatedCountLabel = count;
    connect(copy, &QAbstractButton::clicked, this, &JuxTranslateDialog::onTranslatedCopyClicked);
    group->installEventFilter(this);
    mTranslatedBottomBlock = TranslateDialogSetup::box(group, QStringLiteral("translatedBottomBlock"), QBoxLayout::LeftToRight);
    auto* bottom = static_cast<QBoxLayout*>(mTranslatedBottomBlock->layout());
    bottom->addWidget(buttons);
    bottom->addStretch();
    mRatingWidget = TranslateDialogSetup::box(mTranslatedBottomBlock, QStringLiteral("ratingWidget"), QBoxLayout::LeftToRight);
    auto* ratingLabel = new QLabel(tr("Please rate this translation:"), mRatingWidget);
    ratingLabel->setObjectName(QStringLiteral("ratingLabel"));
    // Read whole or not at all: the pane is never narrower than the question.
    ratingLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    mRatingIconsBlock = TranslateDialogSetup::box(mRatingWidget, QStringLiteral("ratingIconsBlock"), QBoxLayout::LeftToRight);
    mThumbsUpButton = TranslateDialogSetup::iconButton(mRatingIconsBlock, QStringLiteral("thumbsUpButton"), TranslateGlyph::kThumbsUp, QString());
    mThumbsDownButton =
        TranslateDialogSetup::iconButton(mRatingIconsBlock, QStringLiteral("thumbsDownButton"), TranslateGlyph::kThumbsDown, QString());
    for (JuxIconButton* thumb : {mThumbsUpButton, mThumbsDownButton}) {
        thumb->setCheckable(true);
        thumb->setAutoExclusive(true);
        thumb->setEnabled(false);
        mRatingIconsBlock->layout()->addWidget(thumb);
    }
    connect(mThumbsUpButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::onThumbsUpClicked);
    connect(mThumbsDownButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::onThumbsDownClicked);
    mRatingWidget->layout()->addWidget(ratingLabel);
    mRatingWidget->layout()->addWidget(mRatingIconsBlock);
    bottom->addWidget(mRatingWidget);
    mRatingWidget->hide();
    layout->addWidget(mTranslatedBottomBlock, 0);

    mRetranslateMask = new QWidget(group);
    mRetranslateMask->setObjectName(QStringLiteral("retranslateMaskWidget"));
    mRetranslateMask->setAttribute(Qt::WA_StyledBackground);
    auto* maskLayout = new QVBoxLayout(mRetranslateMask);
    maskLayout->setContentsMargins(0, 0, 0, 0);
    maskLayout->setSpacing(0);
    maskLayout->setAlignment(Qt::AlignCenter);
    mRetranslateButton = new QPushButton(tr("Retranslate"), mRetranslateMask);
    mRetranslateButton->setObjectName(QStringLiteral("retranslateButton"));
    mRetranslateButton->setFocusPolicy(Qt::NoFocus);
    mRetranslateButton->setCursor(Qt::PointingHandCursor);
    connect(mRetranslateButton, &QPushButton::clicked, this, &JuxTranslateDialog::onRetranslateButtonClicked);
    maskLayout->addWidget(mRetranslateButton, 0, Qt::AlignCenter);
    mRetranslateMask->hide();
    return group;
}

void JuxTranslateDialog::setupContentSplitter()
{
    mContentSplitter = new QSplitter(Qt::Vertical, mContentWidget);
    mContentSplitter->setObjectName(QStringLiteral("contentSplitter"));
    mContentSplitter->setChildrenCollapsible(false);
    mSourceGroup = setupTextGroup(true, mContentSplitter);
    mTranslatedSection = TranslateDialogSetup::box(mContentSplitter, QStringLiteral("translatedSection"), QBoxLayout::TopToBottom);
    mShowOriginalCheckBox = new QCheckBox(tr("Show original text"), mTranslatedSection);
    mShowOriginalCheckBox->setObjectName(QStringLiteral("showOriginalCheckBox"));
    connect(mShowOriginalCheckBox, &QCheckBox::toggled, this, &JuxTranslateDialog::onShowOriginalTextToggled);
    mShowOriginalCheckBox->hide();
    mTranslatedSection->layout()->addWidget(mShowOriginalCheckBox);
    mTranslatedGroup = setupTextGroup(false, mTranslatedSection);
    static_cast<QBoxLayout*>(mTranslatedSection->layout())->addWidget(mTranslatedGroup, 1);
    mContentSplitter->addWidget(mSourceGroup);
    mContentSplitter->addWidget(mTranslatedSection);
    JuxWidget::RefreshSplitterHandles(mContentSplitter, mPixelRatio);
    connect(mContentSplitter, &QSplitter::splitterMoved, this, &JuxTranslateDialog::onContentSplitterMoved);
    mSavedContentSizes = mContentSplitter->sizes();
    loadShowOriginalText();
    setShowOriginalText(mShowOriginalText);
}

void JuxTranslateDialog::setupImagePane(QWidget* content)
{
    mImageSplitter = new QSplitter(Qt::Horizontal, content);
    mImageSplitter->setObjectName(QStringLiteral("imageTranslationSplitter"));
    mImageSplitter->setChildrenCollapsible(false);
    mImageSection = TranslateDialogSetup::box(content, QStringLiteral("imageTranslationSection"), QBoxLayout::TopToBottom);
    mImageSection->setAttribute(Qt::WA_StyledBackground);
    mImagePreview = new QWidget(mImageSection);
    mImagePreview->setObjectName(QStringLiteral("imageTranslationPreview"));
    mImagePreview->setAttribute(Qt::WA_StyledBackground);
    mImagePreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(mImagePreview);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    mResultView = new ImageTranslateResultWidget(mImagePreview);
    mResultView->setFont(mTranslatedTextEdit->font());
    mResultView->setViewPixelRatio(mPixelRatio);
    mResultView->setSourceImage(mSourceImage);
    grid->addWidget(mResultView, 0, 0);
    mModeWrapper = TranslateDialogSetup::box(mImagePreview, QStringLiteral("imageTranslationModeWrapper"), QBoxLayout::TopToBottom);
    mModeBlock = TranslateDialogSetup::box(mModeWrapper, QStringLiteral("imageTranslationModeBlock"), QBoxLayout::LeftToRight);
    mModeBlock->setAttribute(Qt::WA_StyledBackground);
    mModeToggle = new JuxToggleButton({tr("Translation"), tr("Original")}, mModeBlock);
    mModeToggle->setObjectName(QStringLiteral("imageTranslationModeToggle"));
    mModeToggle->setEqualWidth(true);
    mModeToggle->setCurrentIndex(0);
    mModeBlock->layout()->addWidget(mModeToggle);
    static_cast<QBoxLayout*>(mModeWrapper->layout())->addWidget(mModeBlock, 0, Qt::AlignHCenter);
    grid->addWidget(mModeWrapper, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    mModeWrapper->raise();
    connect(mModeToggle, &JuxToggleButton::sigCurrentIndexChanged, this,
            [this](int index) { mResultView->setShowOriginal(index != 0); });
    connect(mResultView, &JuxImageView::sigSelectedTextCopied, this, [this] { showCopiedToast(); });
    static_cast<QBoxLayout*>(mImageSection->layout())->addWidget(mImagePreview, 1);
    setupImageToolbar(mImageSection);
    mImageSplitter->addWidget(mContentSplitter);
    mImageSplitter->addWidget(mImageSection);
    mImageSplitter->setStretchFactor(0, 0);
    mImageSplitter->setStretchFactor(1, 1);
    JuxWidget::RefreshSplitterHandles(mImageSplitter, mPixelRatio);
    mImageSplitter->setSizes({1, 1});
}

void JuxTranslateDialog::setupImageToolbar(QWidget* section)
{
    mImageToolbar = TranslateDialogSetup::box(section, QStringLiteral("imageTranslationToolbar"), QBoxLayout::LeftToRight);
    mImageToolbar->setAttribute(Qt::WA_StyledBackground);
    mImageToolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    JuxIconButton* copy =
        TranslateDialogSetup::iconButton(mImageToolbar, QStringLiteral("imageTranslationCopyButton"), TranslateGlyph::kCopy, tr("Copy image"));
    JuxIconButton* zoomInButton =
        TranslateDialogSetup::iconButton(mImageToolbar, QStringLiteral("imageTranslationZoomInButton"), TranslateGlyph::kZoomIn, tr("Zoom in"));
    JuxIconButton* zoomOutButton = TranslateDialogSetup::iconButton(mImageToolbar, QStringLiteral("imageTranslationZoomOutButton"),
                                              TranslateGlyph::kZoomOut, tr("Zoom out"));
    mZoomLabel = new QLabel(mImageToolbar);
    mZoomLabel->setObjectName(QStringLiteral("imageTranslationZoomLabel"));
    mZoomLabel->setAlignment(Qt::AlignCenter);
    mZoomModeButton =
        TranslateDialogSetup::iconButton(mImageToolbar, QStringLiteral("imageTranslationZoomModeButton"), TranslateGlyph::kFit, QString());
    for (QWidget* widget : std::initializer_list<QWidget*>{copy, zoomInButton, zoomOutButton, mZoomLabel, mZoomModeButton}) {
        mImageToolbar->layout()->addWidget(widget);
    }
    static_cast<QBoxLayout*>(mImageToolbar->layout())->addStretch();
    connect(copy, &QAbstractButton::clicked, this, &JuxTranslateDialog::copySourceImage);
    connect(zoomInButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::zoomIn);
    connect(zoomOutButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::zoomOut);
    connect(mZoomModeButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::toggleZoomMode);
    connect(mResultView, &JuxImageView::zoomLevelChanged, this, &JuxTranslateDialog::updateZoomLabel);
    updateZoomModeButton();
    updateZoomLabel(mResultView->zoomLevel());
    static_cast<QBoxLayout*>(section->layout())->addWidget(mImageToolbar, 0);
}

void JuxTranslateDialog::setupErrorWidget()
{
    mErrorWidget = new QWidget(mBody);
    mErrorWidget->setObjectName(QStringLiteral("errorWidget"));
    mErrorWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(mErrorWidget);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mErrorIconLabel = new QLabel(mErrorWidget);
    mErrorIconLabel->setObjectName(QStringLiteral("errorIconLabel"));
    mErrorIconLabel->setAlignment(Qt::AlignCenter);
    mErrorIconLabel->setPixmap(VelmoIcon::Pixmap(TranslateGlyph::kError, QColor(255, 85, 85), 128));
    mErrorTextLabel = new QLabel(mErrorWidget);
    mErrorTextLabel->setObjectName(QStringLiteral("errorTextLabel"));
    mErrorTextLabel->setAlignment(Qt::AlignCenter);
    mErrorTextLabel->setWordWrap(true);
    mRetryButton = new JuxFlatButton(TranslateGlyph::kRetry, tr("Retry"), mErrorWidget);
    mRetryButton->setObjectName(QStringLiteral("translateRetryButton"));
    mRetryButton->setPixelRatio(mPixelRatio);
    mRetryButton->setPrimary(true);
    mRetryButton->setFocusPolicy(Qt::NoFocus);
    mRetryButton->hide();
    connect(mRetryButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::retryLastTranslation);
    layout->addWidget(mErrorIconLabel, 0, Qt::AlignHCenter);
    layout->addWidget(mErrorTextLabel);
    layout->addWidget(mRetryButton, 0, Qt::AlignHCenter);
    static_cast<QBoxLayout*>(mBody->layout())->addWidget(mErrorWidget, 1);
    mErrorWidget->hide();
}

QWidget* JuxTranslateDialog::waitingFrame() const
{
    return mWaitingFrame;
}

QComboBox* JuxTranslateDialog::sourceLanguageComboBox() const
{
    return mSourceCombo;
}

QComboBox* JuxTranslateDialog::targetLanguageComboBox() const
{
    return mTargetCombo;
}

QComboBox* JuxTranslateDialog::displayModeComboBox() const
{
    return mDisplayModeCombo;
}

void JuxTranslateDialog::applyOpeningGeometry()
{
    const double r = mPixelRatio;
    const auto scaled = [r](int v) { return int(std::lround(v * r)); };
    QSize defaultSize = mImageMode ? QSize(scaled(980), scaled(620)) : QSize(scaled(563), scaled(395));
    QSize minimum = mImageMode ? QSize(scaled(760), scaled(480)) : QSize(scaled(463), scaled(385));
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen) {
        const QSize available = screen->availableGeometry().size();
        defaultSize = defaultSize.boundedTo(available);
        minimum = minimum.boundedTo(available);
    }
    mMinimumWidth = minimum.width();
    mMinimumHeight = minimum.height();
    setMinimumSize(minimum);
    resize(defaultSize);
    if (screen) {
        moveCenteredOn(screen->availableGeometry().center());
    }
    applyPixelRatioLayout(mPixelRatio);
}
