#pragma once

#include "network/JuxNetworkReply.h"
#include "platform/kits/JuxOcrError.h"
#include "platform/kits/JuxOcrParams.h"
#include "translation/OcrBlockRecord.h"
#include "translation/TranslateDialogParams.h"
#include "translation/TranslateRequest.h"
#include "widget/JuxDialog.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QSizeF>

#include <functional>

class GradientBorderFrame;
class ImageTranslateResultWidget;
class JuxFlatButton;
class JuxToggleButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScreen;
class QSplitter;
class QTextEdit;
class QVariantAnimation;
class TranslateSpeechControl;
class RotatingLabel;
class TranslateToolbarComboBox;

namespace JuxOcr {
class JuxOcrObject;
}

// The "Velmo Translation" window: one text or one image translated by the service's AI
// translation, shown beside its source. An image is recognised here first, part by part, and
// its blocks go out as texts or as pictures of their regions; the result view paints every
// block over with its translation. Each opener creates a window without parent, sets
// delete-on-close, connects what it needs and shows it; the result JSON goes back through
// sigTranslateFinished and reopens the window later without a request while it still fits.
class JuxTranslateDialog : public JuxDialog
{
    Q_OBJECT
public:
    enum ImageDisplayMode
    {
        TextAndImage = 0,
        ImageOnly = 1,
        TextOnly = 2
    };

    JuxTranslateDialog(const TranslateImageParams& params, QWidget* parent = nullptr);
    JuxTranslateDialog(const TranslateTextParams& params, QWidget* parent = nullptr);
    JuxTranslateDialog(const TranslateResultParams& params, QWidget* parent = nullptr);
    ~JuxTranslateDialog() override;

    // Pictures over 30000 pixels high or 8000 wide are refused with a message box (modal on
    // `parent`); true when the image may be translated.
    static bool checkImageSize(const QImage& image, QWidget* parent);
    // The pin that opened the window is about to close: no speech cache is written back.
    void detachSourcePin();
    // It still writes speech back into its opener's caches.
    bool isAttachedToSourcePin() const { return mSourceSpeechCache || mTranslatedSpeechCache; }

    // The ratio of the screen at a global point. Tests stand in for screens of other ratios,
    // which one X server cannot give; an empty function restores the real screens.
    static void setScreenRatioLookup(std::function<double(const QPoint&)> lookup);
    static double screenRatioAt(const QPoint& pos);
    // Tests shorten the service's time-outs (0: the real ones); the requests keep theirs.
    static void setRequestTimeoutForTest(int timeoutMs);

    // The state the tests and the openers read.
    TranslateDialogKind kind() const { return mKind; }
    bool isImageMode() const { return mImageMode; }
    QString sourceLanguageCode() const;
    QString targetLanguage() const { return mTargetLanguage; }
    QString fallbackLanguage() const { return mFallbackLanguage; }
    QString defaultSourceLanguage() const { return mDefaultSourceLanguage; }
    QString defaultTargetLanguage() const { return mDefaultTargetLanguage; }
    const QJsonObject& result() const { return mResult; }
    const QJsonArray& requestBlocks() const { return mRequestBlocks; }
    const LastTranslationRequest& lastRequest() const { return mLastRequest; }
    bool isRequestInFlight() const { return mCurrentReply != nullptr; }
    bool isRecognizing() const { return mRunningRecognition != nullptr; }
    double pixelRatio() const { return mPixelRatio; }
    TranslateSpeechControl* speechControl() const { return mSpeech; }
    bool autoFitTextHeights() const { return mAutoFitTextHeights; }
    bool showOriginalText() const { return mShowOriginalText; }
    QSize minimumDialogSize() const { return QSize(mMinimumWidth, mMinimumHeight); }
    QPoint waitingCentre() const { return mWaitingCentre; }

    QWidget* waitingFrame() const;
    QWidget* contentWidget() const { return mContentWidget; }
    QWidget* errorWidget() const { return mErrorWidget; }
    QLabel* errorTextLabel() const { return mErrorTextLabel; }
    JuxFlatButton* retryButton() const { return mRetryButton; }
    QComboBox* sourceLanguageComboBox() const;
    QComboBox* targetLanguageComboBox() const;
    QComboBox* displayModeComboBox() const;
    QTextEdit* sourceTextEdit() const { return mSourceTextEdit; }
    QTextEdit* translatedTextEdit() const { return mTranslatedTextEdit; }
    QSplitter* contentSplitter() const { return mContentSplitter; }
    QSplitter* imageSplitter() const { return mImageSplitter; }
    QWidget* imageSection() const { return mImageSection; }
    ImageTranslateResultWidget* resultView() const { return mResultView; }
    QWidget* retranslateMask() const { return mRetranslateMask; }
    QWidget* ratingWidget() const { return mRatingWidget; }
    QMenu* settingsMenu() const { return mSettingsMenu; }
    QLabel* zoomLabel() const { return mZoomLabel; }
    QVariantAnimation* spinnerAnimation() const { return mSpinnerAnimation; }

    // What the window's controls do, also for the tests and the openers.
    void swapLanguages();
    void retryLastTranslation();
    void selectDefaultSourceLanguage(int index);
    void selectDefaultTargetLanguage(int index);
    void setImageDisplayMode(int mode);
    void copySourceImage();
    void zoomIn();
    void zoomOut();
    void toggleZoomMode();
    void popupSettingsMenu();
    void changePixelRatio(double ratio);
    void fitWindowToImage();
    // The screen's size, work area or density changed under the shown window: it takes the ratio
    // that fits there and keeps within the work area.
    void onScreenChanged();

    // Code points, a surrogate pair counting once.
    static int codePointCount(const QString& text);
    // Two for each CJK, Hangul or Kana unit, one for every other UTF-16 unit.
    static int weightedTextLength(const QString& text);

signals:
    void sigTranslateFinished(QJsonObject translateResult);
    void sigTranslateError(QString errorString);
    void sigTargetLanguageChanged(QString language);
    void sigCloseSourcePinRequested();

public slots:
    void onSourceLanguageChanged(int index);
    void onTargetLanguageChanged(int index);
    void onShowOriginalTextToggled(bool checked);
    void onTranslateFinished(QByteArray responseData);
    void onTranslateError(QString errorString);
    void onThumbsUpClicked();
    void onThumbsDownClicked();
    void onSourceCopyClicked();
    void onTranslatedCopyClicked();
    void onSourceTextChanged();
    void onRetranslateButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction and widgets.
    void initCommon(const QString& targetLanguage, const QString& fallbackLanguage, SpeechAudioCache* sourceCache,
                    SpeechAudioCache* translatedCache);
    void initDialog();
    void setupUi();
    void setupWaitingFrame(QWidget* body);
    void setupToolbar(QWidget* content);
    void setupContentSplitter();
    QWidget* setupTextGroup(bool source, QWidget* parent);
    void setupImagePane(QWidget* content);
    void setupImageToolbar(QWidget* section);
    void setupErrorWidget();
    void setupSettingsMenu();
    QMenu* createDefaultLanguageMenu(const QString& title, QComboBox* box, bool sourceSide);

    // States, view modes and menus.
    void showWaitingState();
    void loadShowOriginalText();
    void setShowOriginalText(bool show);
    void applySourcePaneSplit();
    void onTopmostChanged(bool on);
    void onDefaultLanguageChosen(QAction* action, bool sourceSide);
    void fadeOutRating();
    void showCopiedToast();
    void updateCharacterCounts();
    void setRetranslateMaskVisible(bool show);
    void updateRetranslateMaskGeometry();
    void updateZoomLabel(int fallbackPercent);
    void updateZoomModeButton();
    void initZoomModeButton();
    void updateAutoDetectItemText(const QString& detectedLanguage);
    void runImageFit();
    void fitTextPanesToContent();
    int findLanguageIndex(QComboBox* box, const QString& code) const;
    static void checkActionsByData(QWidget* menu, int value);

    // Sizing and pixel ratio.
    void moveCenteredOn(const QPoint& centre);
    void updateMinimumSize(double ratio, QScreen* screen);
    void fitToContent(QWidget* target);
    void refreshTextLayout(bool keepSize);
    void fitTextEditHeight(QTextEdit* edit);
    void releaseTextEditHeights();
    void distributePaneHeights();
    void restoreSplitterSizesAtMinimum();
    void restoreSavedSplitterSizes();
    void applyPixelRatioLayout(double ratio);
    void onContentSplitterMoved();
    void invalidateTextLayouts();
    // The waiting face's fixed size: the design size, taller where the layout needs more.
    QSize waitingFaceSize(double ratio);
    void updatePaneMinimumWidths();
    double ratioAtCentre() const;
    // The screen's ratio at a global point, lowered where the window would not fit its work
    // area at it (a small screen at a high ratio).
    double fittedRatioAt(const QPoint& pos) const;
    // The default size and place at opening, and every metric, at mPixelRatio.
    void applyOpeningGeometry();
    QScreen* screenAtFrameCentre() const;

    // Requests.
    void startTextTranslation();
    void retranslate(bool clearFallback);
    void sendImageTranslation(bool omitFallback);
    void sendTranslationRequest();
    void rerequestInPlace();
    void rememberSize();
    void saveSplitterSizes();
    bool isSourceEdited() const;

    // Replies.
    void showTranslationResult(const QJsonObject& result, bool fromReply);
    void showFallbackLanguageTip(const QString& sourceLanguage, const QString& fallbackLanguage);
    void leaveWaitingState(bool keepSavedSize);
    void clearLastRequest();
    void refreshRequestBlocks(const QJsonObject& result);
    void finishSuccess(const QJsonObject& result);

    // Image recognition.
    void startImageTranslation();
    static QList<QImage> splitImageForRecognition(const QImage& image);
    void recognizeNextPart();
    void onPartRecognized();
    void onPartRecognitionError(const JuxOcr::JuxOcrError& error);
    void dropRecognition();
    void failImageTooLarge();
    QString cropBlockPicture(const QJsonObject& block) const;

    // Earlier results.
    void showEarlierResult();

    TranslateDialogKind mKind = TranslateDialogImage;
    int mMinimumWidth = 0;
    int mMinimumHeight = 0;
    double mPixelRatio = 1.0;
    bool mApplyingPixelRatio = false;
    QList<int> mSavedContentSizes;
    QList<int> mRetranslateContentSizes;
    QList<int> mRetranslateImageSizes;
    bool mZoomModeInitialised = false;
    bool mNextZoomFits = true;
    bool mAutoFitTextHeights = true;
    bool mCentrePending = true;
    bool mSizeSaved = false;
    bool mCloseReported = false;
    bool mShowOriginalText = true;
    bool mWindowFittedToImage = false;
    bool mFitOnShow = false;
    bool mTextFitOnShow = false;
    QSize mSavedSize;
    QSizeF mSavedLogicalSize;
    QImage mSourceImage;
    bool mImageMode = false;
    QPoint mWaitingCentre;
    JuxOcr::JuxOcrParams mOcrParams;

    // Recognition and request state.
    JuxOcr::JuxOcrObject* mRunningRecognition = nullptr;
    QList<QImage> mImageParts;
    QList<int> mPartOffsets;
    int mPartIndex = -1;
    QJsonArray mRequestBlocks;
    bool mTextReplyExpected = false;
    QString mDefaultSourceLanguage = QStringLiteral("auto");
    QString mDefaultTargetLanguage;
    QString mSourceLanguage = QStringLiteral("auto");
    QString mTargetLanguage;
    QString mFallbackLanguage;
    QJsonObject mResult;
    QString mShownSourceText;
    QPointer<JuxNetworkReply> mCurrentReply;
    LastTranslationRequest mLastRequest;

    // Speech caches of the opener: copied at construction, given up by detachSourcePin.
    SpeechAudioCache* mSourceSpeechCache = nullptr;
    SpeechAudioCache* mTranslatedSpeechCache = nullptr;
    SpeechAudioCache mSourceSpeech;
    SpeechAudioCache mTranslatedSpeech;
    TranslateSpeechControl* mSpeech = nullptr;
    QPointer<QVariantAnimation> mRatingAnimation;
    QVariantAnimation* mSpinnerAnimation = nullptr;

    // Widgets.
    QWidget* mContainer = nullptr;
    QWidget* mBody = nullptr;
    GradientBorderFrame* mWaitingFrame = nullptr;
    QWidget* mWaitingContent = nullptr;
    RotatingLabel* mWaitingIcon = nullptr;
    QLabel* mWaitingText = nullptr;
    QWidget* mContentWidget = nullptr;
    QWidget* mToolbar = nullptr;
    TranslateToolbarComboBox* mSourceCombo = nullptr;
    JuxIconButton* mSwapButton = nullptr;
    TranslateToolbarComboBox* mTargetCombo = nullptr;
    JuxFlatButton* mSettingsButton = nullptr;
    TranslateToolbarComboBox* mDisplayModeCombo = nullptr;
    QSplitter* mContentSplitter = nullptr;
    QWidget* mSourceGroup = nullptr;
    QTextEdit* mSourceTextEdit = nullptr;
    QWidget* mSourceButtonBlock = nullptr;
    JuxIconButton* mSourceCopyButton = nullptr;
    JuxIconButton* mSourceTTSButton = nullptr;
    QLabel* mSourceCountLabel = nullptr;
    QWidget* mTranslatedSection = nullptr;
    QCheckBox* mShowOriginalCheckBox = nullptr;
    QWidget* mTranslatedGroup = nullptr;
    QTextEdit* mTranslatedTextEdit = nullptr;
    QWidget* mTranslatedBottomBlock = nullptr;
    QWidget* mTranslatedButtonBlock = nullptr;
    JuxIconButton* mTranslatedCopyButton = nullptr;
    JuxIconButton* mTranslatedTTSButton = nullptr;
    QLabel* mTranslatedCountLabel = nullptr;
    QWidget* mRatingWidget = nullptr;
    QWidget* mRatingIconsBlock = nullptr;
    JuxIconButton* mThumbsUpButton = nullptr;
    JuxIconButton* mThumbsDownButton = nullptr;
    QWidget* mRetranslateMask = nullptr;
    QPushButton* mRetranslateButton = nullptr;
    QSplitter* mImageSplitter = nullptr;
    QWidget* mImageSection = nullptr;
    QWidget* mImagePreview = nullptr;
    ImageTranslateResultWidget* mResultView = nullptr;
    QWidget* mModeWrapper = nullptr;
    QWidget* mModeBlock = nullptr;
    JuxToggleButton* mModeToggle = nullptr;
    QWidget* mImageToolbar = nullptr;
    JuxIconButton* mZoomModeButton = nullptr;
    QLabel* mZoomLabel = nullptr;
    QWidget* mErrorWidget = nullptr;
    QLabel* mErrorIconLabel = nullptr;
    QLabel* mErrorTextLabel = nullptr;
    JuxFlatButton* mRetryButton = nullptr;
    QMenu* mSettingsMenu = nullptr;
    QMenu* mSourceDefaultMenu = nullptr;
    QMenu* mTargetDefaultMenu = nullptr;
    QAction* mShowOriginalAction = nullptr;
    QAction* mWindowOnTopAction = nullptr;
    QAction* mAutoCloseAction = nullptr;
};
