#pragma once

#include "formularec/JuxFormulaRecGlobal.h"
#include "widget/JuxDialog.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>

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

    // Copying (JuxFormulaRecDialogCopy.cpp). The selection is the current formula row, or every
    // formula when the "All Formula" row (or none) is current; `type` a FormulaCopyMenu::CopyType.
    bool copyCurrentFormula(int type);
    QStringList selectedLatexList() const;
    QString currentLatexForFormula(int index) const;
    QString getFormulaMathML(int index) const;
    void handleCopyShortcut();
    void showCopyMenu();
    void scheduleHideCopyMenu();
    bool isCopyMenuHoverActive() const;
    void showCopySuccessMessage(const QString& text);
    static void handleCopySuccessMessageClose();
    // "block" for LaTeX in a display wrapper ($$, \[, equation, equation*), else "inline".
    static QString mathDisplayMode(const QString& latex);
    // Typst text in dollar signs that keep the display or inline character of its LaTeX source.
    static QString wrapTypstLikeSource(const QString& typst, const QString& source);

signals:
    void sigCloseSourcePinRequested();

public slots:
    void onFormulaRenderChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int S(double n) const;
    // The window's own sheet: a copy under "./res" wins over the built-in one.
    static QString formulaSheet();
    void initUI();
    QWidget* setupResultsPage(QWidget* parent);
    QWidget* setupLatexPane();
    QWidget* setupFormulaImagePane();
    QWidget* setupLoadingWidget(QWidget* parent);
    QWidget* setupNoFormulaWidget(QWidget* parent);
    void loadSettings();
    void initSettingsMenu();
    void popupSettingsMenu();
    QPoint settingsMenuPosition() const;
    void styleFormulaMenu(QMenu* menu, double ratio);
    void initCopyMenu();
    void styleCopyMenu(FormulaCopyMenu* menu, double ratio);
    void refreshFormulaMenusForDpi(double ratio);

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
    void resetContentSplitterSizes();
    void updateErrorPageIconSize();
    void updateFormulaCountBadgeShape();

    double mPixelRatio = 1.0;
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
    JuxFlatButton* mCopyButton = nullptr;
    FormulaCopyMenu* mCopyMenu = nullptr;
    JuxFlatButton* mSettingsButton = nullptr;
    QMenu* mSettingsMenu = nullptr;
    RotatingLabel* mLoadingIcon = nullptr;
    FixedHintJuxImageView* mLoadingImageView = nullptr;
    QVariantAnimation* mLoadingAnimation = nullptr;
    QLabel* mNoFormulaIcon = nullptr;
    QLabel* mNoFormulaText = nullptr;
    QPushButton* mNoFormulaCloseButton = nullptr;
};
