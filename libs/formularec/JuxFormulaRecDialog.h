#pragma once

#include "formularec/JuxFormulaRecGlobal.h"
#include "widget/JuxDialog.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

#include <functional>

class FixedHintJuxImageView;
class FormulaCopyMenu;
class FormulaCountBadgeLabel;
class JuxFormulaDisplayWidget;
class JuxFormulaListWidget;
class JuxFormulaRecInterface;
class JuxFormulaRender;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class JuxFlatButton;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QVariantAnimation;
class RotatingLabel;
class SrcImageView;

// The formula window: recognises the formulas in one image, lists them, shows them typeset and
// in a LaTeX editor that re-typesets on every change, and deletes them. Callers make one per
// recognition, without a parent and deleted on close.
class JUXFORMULAREC_EXPORT JuxFormulaRecDialog : public JuxDialog
{
    Q_OBJECT
public:
    struct Params
    {
        bool reserved = false;
    };
    enum MessageType
    {
        MessageSuccess = 0,
        MessageInfo = 1,
        MessageWarning = 2,
        MessageError = 3,
    };

    explicit JuxFormulaRecDialog(const Params& params, QWidget* parent = nullptr);
    ~JuxFormulaRecDialog() override;

    void recognize(const QImage& image);
    void onRecognizeFinished(const QStringList& results);
    void onRecognizeError(const QString& error);
    void setLoadingIndicator(bool on);

    // Both depend on the screen under the cursor; the loading size does not.
    QSize defaultDialogSize(bool showOriginal) const;
    QSize minimumDialogSize(bool showOriginal) const;
    QSize loadingSize() const;

    // Pixel ratio: X11 sends no per-window DPI message, so moveEvent notices a screen of another
    // ratio and rebuilds every metric, sheet, menu and rendered formula for it.
    double pixelRatio() const { return mPixelRatio; }
    int shadowMargin() const { return outerShadowMargin(); }
    void onPixelRatioChanged(double ratio);
    void updateQSS(double ratio);
    // Tests put a screen of any ratio anywhere, from the first one the window takes; empty
    // restores the real screens.
    static void setScreenRatioLookup(std::function<double(const QPoint&)> lookup);

    // Copying (JuxFormulaRecDialogCopy.cpp). The selection is the current formula row, or every
    // formula when the "All Formula" row (or none) is current; `type` a FormulaCopyMenu::CopyType.
    bool copyCurrentFormula(int type);
    QStringList selectedLatexList() const;
    QString currentLatexForFormula(int index) const;
    QString getFormulaMathML(int index) const;
    void handleCopyShortcut();
    // Under the Copy button, whose top-left on the screen is `buttonOrigin`; without it, where the
    // toolkit places the button.
    void showCopyMenu(const QPoint& buttonOrigin);
    void showCopyMenu();
    void scheduleHideCopyMenu();
    bool isCopyMenuHoverActive() const;
    void showCopySuccessMessage(const QString& text);
    static void handleCopySuccessMessageClose();
    // "block" for LaTeX in a display wrapper ($$, \[, equation, equation*), else "inline".
    static QString mathDisplayMode(const QString& latex);
    // Typst text in dollar signs that keep the display or inline character of its LaTeX source.
    static QString wrapTypstLikeSource(const QString& typst, const QString& source);

    // Saving: the chosen file gets the current formula, or every formula when the all-formulas
    // row (or no row) is current. Each writer replaces an existing file only once the new one is
    // complete, and shows its own toast on failure.
    static QStringList saveFilters();
    static QString suffixForSaveFilter(const QString& filter);
    void saveFormulaFile();
    bool saveFormulaImageToFile(const QString& path);
    bool saveSvgToFile(const QString& path);
    bool saveDocxToFile(const QString& path);
    // Writes the formulas as a Word document in a private folder of its own and hands it to the
    // desktop's handler for Word documents.
    void openDocx();

signals:
    void sigCloseSourcePinRequested();
    // The recognition failed with this text (shown in the dialog's message).
    void sigRecognizeFailed(const QString& error);

public slots:
    void onFormulaRenderChanged();

protected:
    void onThemeChanged() override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor and the typeset view each keep at least this height (logical pixels): both fit
    // the window at its smallest, 480 high, and at ratio 2 on a screen 1080 high.
    static constexpr int kPaneMinimumHeight = 120;
    int S(double n) const;
    // The source picture inside its pane's frame, while the pane is shown.
    int sourceViewMinimumWidth() const;
    // The share of their planned sizes the panes get on a screen too small for them.
    QSizeF paneScale() const;
    int paneS(double n, Qt::Orientation along) const;
    int listHeaderWidth() const;
    // The window's own sheet: a copy under "./res" wins over the built-in one.
    static QString formulaSheet();
    void initUI();
    QWidget* setupResultsPage(QWidget* parent);
    QLabel* hiddenCaption(const QString& name, const QString& text, QWidget* parent);
    QWidget* setupLatexPane();
    QWidget* setupFormulaImagePane();
    QWidget* setupLoadingWidget(QWidget* parent);
    QWidget* setupNoFormulaWidget(QWidget* parent);
    void loadSettings();
    QString defaultSaveBaseName() const;
    // The Office Math of the selection; false (after its toast) when there is none to write.
    bool officeMathList(QStringList* omml);
    void initSettingsMenu();
    void popupSettingsMenu();
    QPoint settingsMenuPosition() const;
    void styleFormulaMenu(QMenu* menu, double ratio);
    void initCopyMenu();
    void styleCopyMenu(FormulaCopyMenu* menu, double ratio);
    void refreshFormulaMenusForDpi(double ratio);
    static double screenRatioAt(const QPoint& pos);
    double ratioOver(const QRect& rect) const;
    void refreshWholeLayoutForDpi(double oldRatio, double newRatio);
    void refreshLayoutMetricsForDpi();
    void refreshFormulasForDpi(double ratio);
    void refreshLinkLabelsForDpi();
    void applyPageSizeLimits(bool fixedPage);

    QString latexForRender(const QString& latex) const;
    QString latexForDisplay(const QString& latex) const;
    int currentFormulaIndex() const;
    void refreshLatexEditorText();
    void setLatexEditorInvalid(bool invalid);
    void updateFormulaListSelection(int index);
    void onLatexTextChanged();
    void deleteFormula(int index);
    void updateFormulaCount();
    void showMessage(MessageType type, const QString& text);
    void showNoFormulaPage();
    void hideNoFormulaPage();
    void fitImageToView();
    void clearRenderers();

    bool originalShown() const;
    void applyOriginalImageVisibility(bool show, bool adjustWindow);
    void updateContentSplitterMinimums();
    void updateLatexPaneMinimums();
    void resetContentSplitterSizes();
    void updateErrorPageIconSize();
    void updateFormulaCountBadgeShape();

    double mPixelRatio = 1.0;
    bool mDpiChangeInProgress = false;
    QImage mSourceImage;
    QList<JuxFormulaRender*> mRenderers;
    JuxFormulaRecInterface* mRecognizer = nullptr;
    bool mRemoveSpaces = true;
    bool mCloseOtherWindowsOnNewRecognition = false;
    int mLatexFormat = 2;
    bool mCloseAfterCopyCurrentFormat = false;
    bool mCloseAfterCopySelectedText = false;

    QWidget* mMainWidget = nullptr;
    QWidget* mLoadingWidget = nullptr;
    QWidget* mNoFormulaWidget = nullptr;
    QWidget* mListPane = nullptr;
    QLabel* mListTitle = nullptr;
    FormulaCountBadgeLabel* mCountBadge = nullptr;
    JuxFormulaListWidget* mList = nullptr;
    QSplitter* mSplitter = nullptr;
    QSplitter* mSplitter2 = nullptr;
    QWidget* mMidWidget = nullptr;
    QFrame* mLatexFrame = nullptr;
    QFrame* mLatexEditorFrame = nullptr;
    QPlainTextEdit* mEditor = nullptr;
    QLabel* mLatexErrorLabel = nullptr;
    JuxFormulaDisplayWidget* mDisplay = nullptr;
    QWidget* mSrcImagePane = nullptr;
    SrcImageView* mViewOriginal = nullptr;
    QCheckBox* mOriginalBox = nullptr;
    JuxFlatButton* mSaveButton = nullptr;
    JuxFlatButton* mOpenDocxButton = nullptr;
    JuxFlatButton* mCopyButton = nullptr;
    FormulaCopyMenu* mCopyMenu = nullptr;
    // The Copy button's top-left on the screen as the pointer's last move over it told it.
    QPoint mCopyButtonOrigin;
    JuxFlatButton* mSettingsButton = nullptr;
    QMenu* mSettingsMenu = nullptr;
    RotatingLabel* mLoadingIcon = nullptr;
    FixedHintJuxImageView* mLoadingImageView = nullptr;
    QVariantAnimation* mLoadingAnimation = nullptr;
    QLabel* mNoFormulaIcon = nullptr;
    QLabel* mNoFormulaText = nullptr;
    QPushButton* mNoFormulaCloseButton = nullptr;
};
