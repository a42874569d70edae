#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "widget2/DropdownSelect.h"

#include <QList>

// The preset drop-down of the custom screenshot window: the actions "Last Screenshot Area",
// "Add to preset list" and "Manage preset list", then one option per preset (value index + 1).
class ScreenshotPresetSelect : public JuxWidget2::DropdownSelect
{
    Q_OBJECT
public:
    static constexpr quint64 kLastShotAreaValue = quint64(-15);
    static constexpr quint64 kAddPresetValue = quint64(-14);
    static constexpr quint64 kManagePresetsValue = quint64(-13);

    explicit ScreenshotPresetSelect(QWidget* parent = nullptr);
    ~ScreenshotPresetSelect() override;

    // Rebuilds the items without emitting a selection; no option is selected afterwards.
    void setPresets(const QList<PresetShotRect>& presets, bool hasLastShotArea);
    void clearSelection() { setValue(0); }

signals:
    void sigLastShotAreaRequested();
    void sigAddPresetRequested();
    void sigManagePresetsRequested();
    void sigPresetSelected(int index);

protected:
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void onActionTriggered(quint64 value);
    void onSelectValueChanged(const quint64& value);
    void applyMetrics();

    QList<PresetShotRect> mPresets;
    bool hasLastShotArea = false;
};
