#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "screenshot/custom/CustomShotWindowBase.h"

#include <QList>

class PresetListPanel;
class PresetManagerContent;
class ScreenshotPresetForm;

namespace JuxWidget2 {
class Divider;
class WindowTitleBar;
} // namespace JuxWidget2

// "Manage Presets": the preset list beside the edit form over a working copy of the stored list.
// Every change is written at once and announced by sigPresetsChanged. Nothing replaces the
// form's content while it holds unsaved changes.
class CustomPresetDialog : public CustomShotWindowBase
{
    Q_OBJECT
public:
    explicit CustomPresetDialog(QWidget* parent = nullptr);
    ~CustomPresetDialog() override;

    // Shows the preset as a new, unsaved one; ignored while the form holds unsaved changes.
    void startNewPreset(const PresetShotRect& preset);

    PresetListPanel* listPanel() const { return mPanel; }
    ScreenshotPresetForm* form() const { return mForm; }
    const QList<PresetShotRect>& workingList() const { return mPresets; }
    int currentIndex() const { return mCurrentIndex; }

signals:
    void sigPresetsChanged();

protected:
    void relayout() override { adjustDialogSize(); }
    QString translatedTitle() const override { return tr("Manage Presets"); }

private:
    void reloadPresets();
    void onCurrentIndexChanged(int row);
    void selectPreset(int row);
    void selectRowSilently(int row);
    void startNew(const PresetShotRect& preset);
    void onNewRequested();
    void onSaveRequested(PresetShotRect preset);
    void onCopyRequested();
    void onDeleteRequested();
    void onPresetsReordered(const QList<PresetShotRect>& presets);
    void onRestoreDefaultsRequested();
    void storePresets();
    void adjustDialogSize();

    JuxWidget2::WindowTitleBar* mTitleBar = nullptr;
    PresetListPanel* mPanel = nullptr;
    JuxWidget2::Divider* mDivider = nullptr;
    ScreenshotPresetForm* mForm = nullptr;
    PresetManagerContent* mContent = nullptr;
    QList<PresetShotRect> mPresets;
    int mCurrentIndex = -1;
    bool syncing = false;
};
