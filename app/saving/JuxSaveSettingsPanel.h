#pragma once

#include <QWidget>

class JuxEditSavePath;
class JuxImageNameInput;
class JuxImageQualityControl;
class JuxImageSizeMode;
class JuxPathTag;
class JuxPathTagBar;
class JuxPdfSettings;
class JuxToggleButton;
class QLabel;
class QPushButton;

// The right-hand column of the save window: folder and folder tags, name and format, output
// size, quality or PDF pages, the estimated file size and the Save button.
class JuxSaveSettingsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit JuxSaveSettingsPanel(QWidget* parent = nullptr);

    void setEstimatedFileSize(qint64 bytes);
    void showEstimating();
    // The estimate line tells why the preview could not be encoded.
    void showEstimateError(const QString& reason);
    void applySavePathTemplate(const QString& pathTemplate);

    JuxEditSavePath* savePathEdit() const { return mSavePathEdit; }
    JuxPathTagBar* tagBar() const { return mTagBar; }
    JuxImageNameInput* nameInput() const { return mNameInput; }
    JuxToggleButton* sizeModeToggle() const { return mSizeModeToggle; }
    JuxImageSizeMode* sizeMode() const { return mSizeMode; }
    JuxImageQualityControl* qualityControl() const { return mQuality; }
    JuxPdfSettings* pdfSettings() const { return mPdfSettings; }
    QPushButton* saveButton() const { return mSaveButton; }
    QWidget* sizeBlock() const { return mSizeBlock; }
    QLabel* sizeQualityHint() const { return mSizeQualityHint; }
    QLabel* fileSizeValueLabel() const { return mFileSizeValue; }
    // The Save button's row leaves the panel's layout for the caller to place, e.g. below the
    // panel's scrolling column, where no scrolling hides or cuts it. The button stays the panel's.
    QWidget* takeSaveRow();

    // The tag flows: the name dialog, then the bar's own conflict prompts.
    void runAddTagFlow(const QString& path);
    void runEditTagFlow(JuxPathTag* tag);

signals:
    void saveClicked();
    void pathTagsChanged();
    void formatChanged(QString format);
    void sizeChanged(int width, int height);
    void qualityChanged(int quality);

private:
    void onFormatSwitched(const QString& format);
    void storeAspectLock(bool locked);
    void refreshSaveButton();

    JuxEditSavePath* mSavePathEdit = nullptr;
    JuxPathTagBar* mTagBar = nullptr;
    JuxImageNameInput* mNameInput = nullptr;
    JuxToggleButton* mSizeModeToggle = nullptr;
    JuxImageSizeMode* mSizeMode = nullptr;
    JuxImageQualityControl* mQuality = nullptr;
    JuxPdfSettings* mPdfSettings = nullptr;
    QPushButton* mSaveButton = nullptr;
    QWidget* mSaveRow = nullptr;
    QWidget* mSizeBlock = nullptr;
    QLabel* mSizeQualityHint = nullptr;
    QLabel* mFileSizeTitle = nullptr;
    QLabel* mFileSizeValue = nullptr;
    bool mPdfShown = false;
    double mScale = 1.0;
};
