#pragma once

#include "core/OcrDialogParams.h"
#include "core/OcrLanguageInfo.h"
#include "ocr/OcrTextMapping.h"
#include "platform/kits/JuxOcrError.h"
#include "widget/JuxDialog.h"

#include <QPolygonF>
#include <QVector>

class JuxImageView;
class QCheckBox;
class QGraphicsItemGroup;
class QMenu;
class QPushButton;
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

    static void showCopySuccessToast();
    static void showNoTextToast();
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onRecognitionFinished();
    void onJuxOcrError(JuxOcr::JuxOcrError error);
    void onTextSelectionChanged();

private:
    void buildPages();
    QMenu* buildLayoutMenu(QWidget* parent);
    QMenu* buildCopySettingsMenu(QWidget* parent);
    void showLoadingPage();
    void showResultPage();
    void renderText(const JuxOcr::TextBlockList& result);
    void updateLanguageButton();
    void showLanguageMenu();
    void dropRecognition();
    void copyOnClose();
    void finishDirect(int result);

    OcrDialogParams mParams;
    bool mCloseAfterCopyAll = true;
    bool mCloseAfterCopySelected = false;
    bool mCopyTextOnClose = false;
    bool mHighlightSelectedText = true;
    bool mTextCopied = false;
    int mVerticalOrder = 0;
    int mDirectResult = -1;
    JuxOcr::JuxOcrObject* mOcr = nullptr;
    JuxOcr::OcrLanguageInfo mCurrentLanguage;
    OcrCharacterMap mCharacterMap;
    QVector<QPolygonF> mPolygons;
    QVector<QPolygonF> mHighlighted;
    QGraphicsItemGroup* mHighlightGroup = nullptr;

    QWidget* mLoadingPage = nullptr;
    QWidget* mResultPage = nullptr;
    JuxImageView* mLoadingView = nullptr;
    JuxImageView* mImageView = nullptr;
    QTextEdit* mTextEdit = nullptr;
    QSplitter* mSplitter = nullptr;
    QCheckBox* mShowOriginal = nullptr;
    QCheckBox* mCopyDirectly = nullptr;
    QWidget* mLanguageBlock = nullptr;
    QPushButton* mLanguageButton = nullptr;
    QPushButton* mLayoutButton = nullptr;
};
