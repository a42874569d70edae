#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "widget2/BaseWidget.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ScreenshotParameters;

namespace JuxWidget2 {
class Divider;
class PushButton;
class SingleRowInput;
} // namespace JuxWidget2

// The preset manager's right column: one preset's title, description and parameters, new or
// edited. It tracks unsaved changes (dirty) and whether the preset could be saved (valid), and
// leaves every action to the manager through its signals.
class ScreenshotPresetForm : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    enum class Mode
    {
        New = 0,
        Edit = 1,
    };
    Q_ENUM(Mode)

    explicit ScreenshotPresetForm(QWidget* parent = nullptr);
    ~ScreenshotPresetForm() override;

    void setMode(Mode mode);
    Mode mode() const { return mMode; }
    void setPreset(const PresetShotRect& preset);
    PresetShotRect currentPreset() const;
    bool isDirty() const;
    bool isValid() const;

    ScreenshotParameters* parametersEditor() const { return mEditor; }
    JuxWidget2::SingleRowInput* titleInput() const { return mTitleInput; }
    JuxWidget2::SingleRowInput* descriptionInput() const { return mDescriptionInput; }
    JuxWidget2::PushButton* primaryButton() const { return mPrimary; }
    JuxWidget2::PushButton* cancelButton() const { return mCancel; }
    JuxWidget2::PushButton* copyButton() const { return mCopy; }
    JuxWidget2::PushButton* deleteButton() const { return mDelete; }
    QLabel* headerLabel() const { return mHeaderLabel; }

    QSize sizeHint() const override;

signals:
    void sigCancelRequested();
    void sigSaveRequested(PresetShotRect preset);
    void sigCopyRequested();
    void sigDeleteRequested();
    void sigDirtyChanged(bool dirty);
    void sigValidityChanged(bool valid);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void onFieldChanged();
    void onPrimaryClicked();
    void updateModeTexts();
    void updateHeader();
    void updateButtons();
    void retranslate();
    void applyMetrics();
    void applyColours();
    void distributeHeight(int total);
    void distributeStoredHeight(int fallback);
    void placeDividers();
    int px(double v) const;

    QWidget* mHeader = nullptr;
    QLabel* mHeaderLabel = nullptr;
    JuxWidget2::PushButton* mCopy = nullptr;
    JuxWidget2::PushButton* mDelete = nullptr;
    QWidget* mBody = nullptr;
    QWidget* mFields = nullptr;
    QLabel* mTitleLabel = nullptr;
    JuxWidget2::SingleRowInput* mTitleInput = nullptr;
    QLabel* mDescriptionLabel = nullptr;
    JuxWidget2::SingleRowInput* mDescriptionInput = nullptr;
    JuxWidget2::Divider* mInnerDivider = nullptr;
    ScreenshotParameters* mEditor = nullptr;
    JuxWidget2::Divider* mOuterDivider = nullptr;
    QWidget* mFooter = nullptr;
    JuxWidget2::PushButton* mCancel = nullptr;
    JuxWidget2::PushButton* mPrimary = nullptr;
    QVBoxLayout* mLayout = nullptr;
    QHBoxLayout* mHeaderLayout = nullptr;
    QVBoxLayout* mBodyLayout = nullptr;
    QHBoxLayout* mFieldsLayout = nullptr;
    QVBoxLayout* mTitleColumn = nullptr;
    QVBoxLayout* mDescriptionColumn = nullptr;
    QHBoxLayout* mFooterLayout = nullptr;
    PresetShotRect mBaseline;
    PresetShotRect mSource;
    QString mHeaderText;
    Mode mMode = Mode::Edit;
    bool dirty = false;
    bool valid = false;
    bool loading = false;
    int storedHeight = -1;
};
