#include "screenshot/custom/CustomPresetDialog.h"

#include "screenshot/custom/PresetShotRects.h"
#include "notification/JuxMsgBox.h"
#include "screenshot/custom/PresetListPanel.h"
#include "screenshot/custom/PresetManagerContent.h"
#include "screenshot/custom/ScreenshotPresetForm.h"
#include "widget2/Divider.h"
#include "widget2/WindowTitleBar.h"

#include <QLayout>

#include <algorithm>
#include <cmath>

CustomPresetDialog::CustomPresetDialog(QWidget* parent) : CustomShotWindowBase(parent)
{
    mTitleBar = new JuxWidget2::WindowTitleBar(this);
    mPanel = new PresetListPanel(this);
    mDivider = new JuxWidget2::Divider(Qt::Vertical, this);
    mForm = new ScreenshotPresetForm(this);
    mContent = new PresetManagerContent(mPanel, mDivider, mForm, this);
    PresetShotRects::ensureRegistered();

    setUpToolWindow(QStringLiteral("customScreenshotPresetManager"), mTitleBar, mContent);
    mDivider->setLineOpacity(0.38);

    connect(mPanel, &PresetListPanel::sigCurrentIndexChanged, this, &CustomPresetDialog::onCurrentIndexChanged);
    connect(mPanel, &PresetListPanel::sigNewRequested, this, &CustomPresetDialog::onNewRequested);
    connect(mPanel, &PresetListPanel::sigPresetsReordered, this, &CustomPresetDialog::onPresetsReordered);
    connect(mPanel, &PresetListPanel::sigRestoreDefaultsRequested, this,
            &CustomPresetDialog::onRestoreDefaultsRequested);
    connect(mForm, &ScreenshotPresetForm::sigCancelRequested, this, &QWidget::close);
    connect(mForm, &ScreenshotPresetForm::sigSaveRequested, this, &CustomPresetDialog::onSaveRequested);
    connect(mForm, &ScreenshotPresetForm::sigCopyRequested, this, &CustomPresetDialog::onCopyRequested);
    connect(mForm, &ScreenshotPresetForm::sigDeleteRequested, this, &CustomPresetDialog::onDeleteRequested);
    connect(mForm, &ScreenshotPresetForm::sigDirtyChanged, mPanel,
            [this](bool dirty) { mPanel->setRestoreDefaultsEnabled(!dirty); });

    reloadPresets();
    adjustDialogSize();
}

CustomPresetDialog::~CustomPresetDialog() = default;

void CustomPresetDialog::reloadPresets()
{
    mPresets = PresetShotRects::getRects();
    mPanel->setPresets(mPresets);
    if (mPresets.isEmpty()) {
        onNewRequested();
        return;
    }
    mCurrentIndex = 0;
    selectRowSilently(0);
    mForm->setMode(ScreenshotPresetForm::Mode::Edit);
    mForm->setPreset(mPresets.first());
}

void CustomPresetDialog::selectRowSilently(int row)
{
    syncing = true;
    mPanel->setCurrentRow(row);
    syncing = false;
}

void CustomPresetDialog::onCurrentIndexChanged(int row)
{
    if (syncing || row == mCurrentIndex) {
        return;
    }
    if (mForm->isDirty()) {
        selectRowSilently(mCurrentIndex);
        return;
    }
    selectPreset(row);
}

void CustomPresetDialog::selectPreset(int row)
{
    if (row < 0 || row >= mPresets.size()) {
        return;
    }
    mCurrentIndex = row;
    selectRowSilently(row);
    mForm->setMode(ScreenshotPresetForm::Mode::Edit);
    mForm->setPreset(mPresets[row]);
}

void CustomPresetDialog::startNew(const PresetShotRect& preset)
{
    if (mForm->isDirty()) {
        return;
    }
    mCurrentIndex = -1;
    selectRowSilently(-1);
    mForm->setMode(ScreenshotPresetForm::Mode::New);
    mForm->setPreset(preset);
}

void CustomPresetDialog::onNewRequested()
{
    PresetShotRect blank;
    blank.hasSize = true;
    blank.size = QSize(500, 500);
    startNew(blank);
}

void CustomPresetDialog::startNewPreset(const PresetShotRect& preset)
{
    startNew(preset);
}

void CustomPresetDialog::storePresets()
{
    PresetShotRects::setRects(mPresets);
    mPanel->setPresets(mPresets);
    emit sigPresetsChanged();
}

void CustomPresetDialog::onSaveRequested(PresetShotRect preset)
{
    preset.isBuiltIn = false;
    if (mForm->mode() == ScreenshotPresetForm::Mode::New) {
        mPresets.append(preset);
        storePresets();
        selectPreset(mPresets.size() - 1);
        return;
    }
    if (mCurrentIndex < 0 || mCurrentIndex >= mPresets.size()) {
        return;
    }
    mPresets[mCurrentIndex] = preset;
    storePresets();
    selectPreset(mCurrentIndex);
}

void CustomPresetDialog::onCopyRequested()
{
    if (mCurrentIndex < 0 || mCurrentIndex >= mPresets.size() || !mForm->isValid()) {
        return;
    }
    PresetShotRect copy = mForm->currentPreset();
    copy.name = tr("%1 Copy").arg(copy.name);
    copy.isBuiltIn = false;
    mPresets.append(copy);
    storePresets();
    selectPreset(mPresets.size() - 1);
}

void CustomPresetDialog::onDeleteRequested()
{
    if (mCurrentIndex < 0 || mCurrentIndex >= mPresets.size()) {
        return;
    }
    const int old = mCurrentIndex;
    mPresets.removeAt(old);
    storePresets();
    if (!mPresets.isEmpty()) {
        selectPreset(std::min(old, int(mPresets.size()) - 1));
        return;
    }
    if (mForm->isDirty()) {
        // The edited preset is gone: keep what was typed as a new preset, so Save creates it
        // rather than doing nothing on a row that no longer exists.
        mCurrentIndex = -1;
        selectRowSilently(-1);
        mForm->setMode(ScreenshotPresetForm::Mode::New);
        return;
    }
    onNewRequested();
}

void CustomPresetDialog::onPresetsReordered(const QList<PresetShotRect>& presets)
{
    mPresets = presets;
    mCurrentIndex = mPanel->currentRow();
    PresetShotRects::setRects(mPresets);
    syncing = true;
    mPanel->setPresets(mPresets);
    syncing = false;
    emit sigPresetsChanged();
}

void CustomPresetDialog::onRestoreDefaultsRequested()
{
    if (mForm->isDirty()) {
        return;
    }
    JuxMsgBox box(this);
    box.setTitle(tr("Restore Default Presets"));
    box.setMessage(tr("This will remove all custom presets and restore the default presets. This action cannot be "
                      "undone."));
    box.setMsgType(JuxMsgBox::MsgType(1));
    box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("Restore"), JuxMsgBox::ButtonColorDanger);
    box.setDefaultButton(JuxMsgBox::ButtonCancel);
    if (box.exec() != 1) {
        return;
    }
    PresetShotRects::restoreDefaults();
    reloadPresets();
    emit sigPresetsChanged();
}

void CustomPresetDialog::adjustDialogSize()
{
    const int t = mTitleBar->sizeHint().height();
    const int h = std::max(mForm->sizeHint().height(), mPanel->sizeHint().height());
    mForm->setFixedHeight(h);
    mForm->updateGeometry();
    mPanel->updateGeometry();
    if (mContent->layout()) {
        mContent->layout()->invalidate();
        mContent->layout()->activate();
    }
    if (QLayout* own = QWidget::layout()) {
        own->invalidate();
        own->activate();
    }
    const int w =
        std::max(int(std::lround(720 * PixelRatio())), mForm->sizeHint().width() + mPanel->sizeHint().width());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(w, t + h);
    resize(w, t + h);
}
