#pragma once

#include "base/OcrDialogParams.h"
#include "base/OcrLanguageInfo.h"
#include "base/OptOutToast.h"
#include "ocr/OcrTextMapping.h"
#include "platform/kits/JuxOcrError.h"
#include "widget/JuxDialog.h"

#include <QPair>
#include <QPolygonF>
#include <QVector>

#include <functional>

class ButtonRowFitter;
class JuxFlatButton;
class JuxIconButton;
class JuxImageView;
class RotatingLabel;
class OcrSpeechOutput;
class QCheckBox;
class QLabel;
class QGraphicsItemGroup;
class QAbstractButton;
class QContextMenuEvent;
class QMenu;
class QPushButton;
class QVariantAnimation;
class QScreen;
class QSplitter;
class QTextEdit;
class QWidget;

namespace JuxOcr {
class JuxOcrObject;
}

// Recognises an image and shows its text beside it to be copied; in the direct-copy mode it
// stays hidden, copies the text and ends.
class OcrConfirmedDialog : public JuxDialog
{
    Q_OBJECT
public:
    OcrConfirmedDialog(const OcrDialogParams& params, QWidget* parent);
    ~OcrConfirmedDialog() override;

    int exec() override;
    void accept() override;
    void reject() override;

    void startRecognition(const JuxOcr::OcrLanguageInfo& info);
    bool isCopyDirectlyChecked() const;
    QString textToCopy() const;
    bool copyTextToClipboard();
    void copyAndClose();
    void copyByShortcut();
    void copyImageToClipboard();
    void setLayoutType(int layout);
    void setRemoveSpaces(bool on);
    void setPunctuationType(int punctuation);
    // 0 reads vertical columns right to left, 1 left to right.
    void setVerticalReadingOrder(int order);
    // 1 large, 0 medium, -1 small: each step is four points on the text's own size.
    void setFontSizeStep(int step);
    int punctuationType() const { return mParams.punctuationType; }
    int verticalReadingOrder() const { return mVerticalOrder; }
    int fontSizeStep() const { return mFontSizeStep; }
    double baseFontPointSize() const { return mBaseFontPointSize; }

    // Speech: the Speak button reads the text (or its selection); its popup saves the speech.
    void speakText(const QString& text);
    void saveSpeechAudio(const QString& text);
    // The save run once the target is chosen; `filter` is the file dialog's chosen filter.
    void saveSpeechAudioTo(const QString& text, const QString& path, const QString& filter);
    void stopSpeech();
    QString speechLanguage() const;
    OcrSpeechOutput* speechOutput() const { return mSpeech; }
    JuxIconButton* speakButton() const { return mSpeakButton; }
    QMenu* speechPopup() const { return mSpeechPopup; }

    static void showCopySuccessToast();
    static void showNoTextToast();
    // The questions that switch the two toasts off; closing either toast by hand asks its own.
    static void askHideCopySuccessToast();
    static void askHideNoTextToast();
    // A failed recognition is told whatever the toast settings say: it is no "nothing found".
    static void showRecognitionFailedToast(const QString& reason);

    // For the tests and the screenshot's hand-off.
    QTextEdit* textEdit() const { return mTextEdit; }
    JuxImageView* imageView() const { return mImageView; }
    QCheckBox* copyDirectlyCheckBox() const { return mCopyDirectly; }
    QPushButton* languageButton() const { return mLanguageButton; }
    QWidget* loadingPage() const { return mLoadingPage; }
    QWidget* resultPage() const { return mResultPage; }
    bool isRecognizing() const { return mOcr != nullptr; }
    JuxOcr::TextBlockList result() const { return mParams.ocrResult; }
    JuxOcr::OcrLanguageInfo currentLanguage() const { return mCurrentLanguage; }
    int directResult() const { return mDirectResult; }
    int layoutType() const { return mParams.layoutType; }
    // Geometry: 1 when the image sits above the text (a flat image), 0 beside it.
    int imagePlacement() const;
    bool isImageShown() const;
    QSize contentDefaultWindowSize(double ratio) const;
    QList<int> splitterSizes(bool shown) const;
    int splitterHandleWidth(bool shown) const;
    int shadowMargin() const { return outerShadowMargin(); }
    QSplitter* splitter() const { return mSplitter; }
    QWidget* imageFrame() const { return mImageFrame; }
    QCheckBox* showOriginalCheckBox() const { return mShowOriginal; }

    // The image panel's zoom tools.
    void zoomImageIn();
    void zoomImageOut();
    void toggleImageZoomMode();
    void fitImageViews();
    bool isImageAtActualSize() const { return mAtActualSize; }
    QLabel* zoomLabel() const { return mZoomLabel; }
    JuxIconButton* zoomModeButton() const { return mZoomModeButton; }

    // Pixel ratio: every metric follows the ratio of the screen the dialog is on. Moving onto a
    // screen of another ratio rescales the window about the cursor.
    double pixelRatio() const { return layoutRatio(); }
    void applyPixelRatio(double ratio);
    void rescaleToPixelRatio(double ratio);
    // The ratio of the screen at a global point. Tests stand in for screens of other ratios,
    // which the offscreen platform cannot give; an empty function restores the real screens.
    static void setScreenRatioLookup(std::function<double(const QPoint&)> lookup);
    static double screenRatioAt(const QPoint& pos);
    void fitWindowToContent();
    RotatingLabel* spinner() const { return mSpinner; }
    QVariantAnimation* spinnerAnimation() const { return mSpinnerAnimation; }
    QMenu* layoutMenu() const { return mLayoutMenu; }
    QMenu* copySettingsMenu() const { return mCopySettingsMenu; }
    QMenu* languageMenu() const { return mLanguageMenu; }
    void showLanguageMenu();
    void showLayoutMenu();
    void showCopySettingsMenu();

    // Polygons of the characters marked in the image for the text edit's selection.
    const QVector<QPolygonF>& highlightedPolygons() const { return mHighlighted; }

signals:
    void sigRemoveSpacesChanged(bool removeSpaces);
    void sigDirectCopyFinished();
    void sigRecognitionFinished(JuxOcr::TextBlockList ocrResult);
    void sigCloseSourcePinRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onRecognitionFinished();
    void onJuxOcrError(JuxOcr::JuxOcrError error);
    void onTextSelectionChanged();
    void onScreenChanged();

private:
    static OptOutToast copySuccessToast();
    static OptOutToast noTextToast();
    void buildPages();
    void buildLoadingPage(QWidget* body);
    void buildLanguageMenu(const QString& code);
    void showTextEditMenu(QContextMenuEvent* event);
    void followPixelRatioAt(const QRect& frame);
    void moveCentreTo(const QPoint& centre);
    QScreen* screenAtFrameCentre() const;
    QMenu* buildLayoutMenu(QWidget* parent);
    QMenu* buildCopySettingsMenu(QWidget* parent);
    void addLayoutChoices(QMenu* menu, const QString& title, const QVector<QPair<QString, int>>& choices,
                          int current, const std::function<void(int)>& choose);
    void rerender();
    void applyTextFontSize();
    static double baseFontPointSizeOf(QTextEdit* edit);
    void showLoadingPage();
    void showResultPage();
    void renderText(const JuxOcr::TextBlockList& result);
    void setShownText(const QString& text);
    void updateLanguageButton();
    void leaveLoadingPage();
    void dropRecognition();
    void copyOnClose();
    void finishDirect(int result);
    // `type` is a JuxToastsMessage::ToastType.
    static void showToast(int type, const QString& text, int displayMs, bool closeButton, QWidget* parent);
    void buildSpeech(QWidget* parent);
    double layoutRatio() const;
    // The screen's ratio at a global point, lowered where the window's minimum size would not
    // fit the work area at it (a small screen at a high ratio).
    double fittedRatioAt(const QPoint& pos) const;
    void useOwnRatio(double ratio);
    // The width the window needs for its rows whole: the action row with every title, the choice
    // to copy directly beside the language.
    int neededWidth() const;
    // The least widths of the text and image columns, from the hints their sheets give them now.
    int textColumnMinimum() const;
    int imageColumnMinimum() const;
    void applyImagePlacement();
    int widestTextLine() const;
    int imageToolbarHeight() const;
    int textPanelHorizontalExtra() const;
    int textPanelHeightForWidth(int width) const;
    void restoreSplitterSizes();
    void updateImageVisibility();
    void updateMinimumSize(double ratio, QScreen* screen);
    void applyInitialGeometry();
    void sizeToResult();
    QWidget* buildImageToolbar(QWidget* parent);
    void zoomImageToPercent(int percent);
    void updateZoomLabel();
    void updateZoomModeButton();
    static void fitImageView(JuxImageView* view);
    void onSpeakClicked();
    void updateSpeakButton();
    void onSpeechError(const QString& message);
    void onSpeechAudioSaved(bool ok, const QString& failure);
    void showSpeechPopup();
    void startSpeechHoverCheck();
    bool filterSpeechEvent(QObject* watched, QEvent* event);

    OcrDialogParams mParams;
    bool mCloseAfterCopyAll = true;
    bool mCloseAfterCopySelected = false;
    bool mCopyTextOnClose = false;
    bool mHighlightSelectedText = true;
    bool mTextCopied = false;
    int mVerticalOrder = 0;
    int mFontSizeStep = 0;
    double mBaseFontPointSize = -1;
    int mDirectResult = -1;
    JuxOcr::JuxOcrObject* mOcr = nullptr;
    JuxOcr::OcrLanguageInfo mCurrentLanguage;
    OcrCharacterMap mCharacterMap;
    QVector<QPolygonF> mPolygons;
    QVector<QPolygonF> mHighlighted;
    QGraphicsItemGroup* mHighlightGroup = nullptr;

    QWidget* mBodyWidget = nullptr;
    QWidget* mLoadingPage = nullptr;
    QWidget* mLoadingStatusBlock = nullptr;
    QWidget* mLoadingImageFrame = nullptr;
    RotatingLabel* mSpinner = nullptr;
    QVariantAnimation* mSpinnerAnimation = nullptr;
    QWidget* mActionBlock = nullptr;
    ButtonRowFitter* mActionRowFitter = nullptr;
    QWidget* mBottomRow = nullptr;
    QList<JuxFlatButton*> mActionButtons;
    QWidget* mTextFrame = nullptr;
    QWidget* mImageToolbar = nullptr;
    bool mRescaling = false;
    QWidget* mResultPage = nullptr;
    JuxImageView* mLoadingView = nullptr;
    JuxImageView* mImageView = nullptr;
    QTextEdit* mTextEdit = nullptr;
    QSplitter* mSplitter = nullptr;
    QWidget* mImageFrame = nullptr;
    QSize mMinimumSize;
    bool mInitialSizingPending = true;
    bool mInitialFitPending = true;
    bool mInitialZoomDecided = false;
    bool mAtActualSize = false;
    QLabel* mZoomLabel = nullptr;
    JuxIconButton* mZoomModeButton = nullptr;
    QCheckBox* mShowOriginal = nullptr;
    QCheckBox* mCopyDirectly = nullptr;
    QWidget* mLanguageBlock = nullptr;
    QPushButton* mLanguageButton = nullptr;
    JuxFlatButton* mLayoutButton = nullptr;
    JuxFlatButton* mCopySettingsButton = nullptr;
    QMenu* mLayoutMenu = nullptr;
    QMenu* mCopySettingsMenu = nullptr;
    QMenu* mLanguageMenu = nullptr;
    JuxIconButton* mSpeakButton = nullptr;
    QMenu* mSpeechPopup = nullptr;
    OcrSpeechOutput* mSpeech = nullptr;
};
