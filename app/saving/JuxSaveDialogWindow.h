#pragma once

#include "saving/JuxImagePreviewMode.h"
#include "saving/JuxPdfOutput.h"
#include "saving/JuxSaveImageEncoder.h"
#include "saving/JuxSaveWorker.h"
#include "widget/JuxDialog.h"

#include <QImage>
#include <QList>
#include <QPair>

class JuxImagePreview;
class QHBoxLayout;
class QVBoxLayout;
class JuxPdfRefreshWorker;
class JuxSaveImageStatusBar;
class JuxSaveSettingsPanel;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// The program's own save window for one image: a live preview of the image as the chosen format,
// size and quality encode it, the settings beside it, a background save with overwrite
// confirmation, and a success page with follow-up actions.
class JuxSaveDialogWindow : public JuxDialog
{
    Q_OBJECT
    Q_PROPERTY(double pixelRatio READ pixelRatio)
public:
    JuxSaveDialogWindow(const QImage& image, QWidget* parent, const QString& savePathTemplate, int quality);
    ~JuxSaveDialogWindow() override;

    bool outputExif = false;

    void setSavePath(const QString& folder);
    // The picture exists only here (the overlay that took it has gone): Escape and Ctrl+W ask
    // before they close the window unsaved.
    void setOnlyCopy(bool only) { mOnlyCopy = only; }
    void addPathTag(const QString& name, const QString& path);
    QList<QPair<QString, QString>> pathTags() const;
    double pixelRatio() const { return mPixelRatio; }

    // True when saving may go on (no file there, replacing confirmed, or "don't ask again").
    static bool ConfirmOverwriteExistingFile(QWidget* parent, const QString& path);
    static bool hasTranslucentPixels(const QImage& image);
    static QString wrappablePath(const QString& path);
    static QString saveFailedMessage(const QString& path, const QString& reason);

    JuxSaveSettingsPanel* settingsPanel() const { return mPanel; }
    JuxImagePreview* preview() const { return mPreview; }
    JuxImagePreviewMode* previewModeWidget() const { return mPreviewMode; }
    JuxSaveImageStatusBar* statusBar() const { return mStatusBar; }
    QStackedWidget* rightStack() const { return mRightStack; }
    // True while the preview stands above the settings in their scrolling column (a window too
    // narrow for the two side by side).
    bool isPreviewAboveSettings() const { return mPreviewAbove; }
    QWidget* successPage() const { return mSuccessPage; }
    QPushButton* openFolderButton() const { return mOpenFolderButton; }
    QPushButton* copyFileButton() const { return mCopyFileButton; }
    QPushButton* copyPathButton() const { return mCopyPathButton; }
    QCheckBox* successTipCheck() const { return mSuccessTipCheck; }
    QLabel* classicDialogLink() const { return mClassicLink; }
    QString savedFilePath() const { return mSavedFilePath; }
    bool isSaving() const { return mSaving; }
    bool isEncodingBusy() const { return mEncodingBusy; }
    int previewGeneration() const { return mPreviewGeneration; }
    // Whether the shown preview was encoded from the current choices and no pass is running.
    bool isPreviewCurrent() const;
    JuxSaveRequest buildSaveRequest(const QString& target) const;
    QString currentTargetPath() const;

signals:
    void pathTagsChanged();
    void sigSwitchToClassicRequested(QString currentSavePath);
    void fileSaved(QString filePath);
    void sigSaveQualityConfirmed(int quality);

public slots:
    void onSaveClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void onWindowResizeStarted() override;
    void onWindowResizeFinished(bool sizeChanged) override;

private:
    // The question of every way the user closes the window (setCloseQuestion).
    bool mayCloseUnsaved();
    void buildUi();
    QWidget* buildSuccessPage();
    void initConnections();
    void initSaveConnections();
    void applyGeometry();
    void fitColumns();
    bool isPdfFormat() const;
    void refreshPreview();
    void requestPdfRefresh();
    void updateLoadingIndicator();
    EncodeRequest currentEncodeRequest() const;
    void onEncodeStarted();
    void onEncodeFinished(const QByteArray& imageData, const QImage& encodedImage);
    void onEncodeError(const QString& message);
    void onPdfRefreshFinished(int generation, const JuxPdfRefreshResult& result);
    void onPreviewModeChanged(JuxImagePreviewMode::PreviewMode mode);
    void onSaveFinished(int generation, const JuxSaveResult& result);
    void updateSavingText();
    void showSaveSuccessToast();
    void showSaveFailed(const QString& path, const QString& reason);
    void closeLater();
    void onReturnPressed();
    void onClassicLinkActivated(const QString& link);

    QImage mSource;
    QString mSavedFilePath;
    bool mOnlyCopy = false;
    double mPixelRatio = 1.0;
    bool mEncodingBusy = false;
    bool mResizing = false;
    bool mPdfRefreshBusy = false;
    bool mSaving = false;
    bool mCloseScheduled = false;
    int mPreviewGeneration = 0;
    int mSaveGeneration = 0;
    int mSavingDots = 1;
    QString mSavedButtonText;
    JuxSaveImageEncoder* mEncoder = nullptr;
    JuxPdfRefreshWorker* mPdfWorker = nullptr;
    JuxSaveWorker* mSaveWorker = nullptr;
    QTimer* mSavingTimer = nullptr;

    QWidget* mContent = nullptr;
    QHBoxLayout* mContentLayout = nullptr;
    QWidget* mPreviewColumn = nullptr;
    QVBoxLayout* mSettingsColumnLayout = nullptr;
    QWidget* mSaveRow = nullptr;
    bool mPreviewAbove = false;
    QStackedWidget* mRightStack = nullptr;
    QWidget* mConfigPage = nullptr;
    QWidget* mSuccessPage = nullptr;
    QLabel* mClassicLink = nullptr;
    JuxImagePreview* mPreview = nullptr;
    JuxImagePreviewMode* mPreviewMode = nullptr;
    JuxSaveImageStatusBar* mStatusBar = nullptr;
    JuxSaveSettingsPanel* mPanel = nullptr;
    QPushButton* mOpenFolderButton = nullptr;
    QPushButton* mCopyFileButton = nullptr;
    QPushButton* mCopyPathButton = nullptr;
    QCheckBox* mSuccessTipCheck = nullptr;
};
