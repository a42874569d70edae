#include "screenshot/custom/ScreenshotPresetSelect.h"

#include "widget2/DropdownItem.h"

#include <QEvent>

#include <cmath>

ScreenshotPresetSelect::ScreenshotPresetSelect(QWidget* parent) : DropdownSelect(DropdownSelect::Single, parent)
{
    setObjectName(QStringLiteral("customScreenshotPresetSelect"));
    setAccessibleName(tr("Screenshot preset"));
    setEmptyTitle(tr("Presets..."));
    connect(this, &DropdownSelect::sigActionTriggered, this, &ScreenshotPresetSelect::onActionTriggered);
    connect(this, &DropdownSelect::sigValueChanged, this, &ScreenshotPresetSelect::onSelectValueChanged);
    applyMetrics();
    setPresets({}, false);
}

ScreenshotPresetSelect::~ScreenshotPresetSelect() = default;

void ScreenshotPresetSelect::setPresets(const QList<PresetShotRect>& presets, bool lastShotArea)
{
    using JuxWidget2::DropdownItem;
    mPresets = presets;
    hasLastShotArea = lastShotArea;
    const bool wasBlocked = blockSignals(true);
    clearItems();
    auto item = [](const QString& text, quint64 value, const QString& description, int kind) {
        DropdownItem i;
        i.text = text;
        i.value = value;
        i.description = description;
        i.kind = kind;
        return i;
    };
    if (hasLastShotArea) {
        addItem(item(tr("Last Screenshot Area"), kLastShotAreaValue, QString(), DropdownItem::Action));
    }
    addItem(item(tr("Add to preset list"), kAddPresetValue, QString(), DropdownItem::Action));
    addItem(item(tr("Manage preset list"), kManagePresetsValue, QString(), DropdownItem::Action));
    if (!mPresets.isEmpty()) {
        addItem(item(QString(), 0, QString(), DropdownItem::Separator));
    }
    for (int i = 0; i < mPresets.size(); ++i) {
        addItem(item(mPresets[i].displayName(), static_cast<quint64>(i) + 1, mPresets[i].displayDescription().trimmed(),
                     DropdownItem::Option));
    }
    setValue(0);
    blockSignals(wasBlocked);
}

void ScreenshotPresetSelect::onActionTriggered(quint64 value)
{
    if (value == kLastShotAreaValue) {
        emit sigLastShotAreaRequested();
    } else if (value == kAddPresetValue) {
        emit sigAddPresetRequested();
    } else if (value == kManagePresetsValue) {
        emit sigManagePresetsRequested();
    }
}

void ScreenshotPresetSelect::onSelectValueChanged(const quint64& value)
{
    if (value != 0 && value - 1 < static_cast<quint64>(mPresets.size())) {
        emit sigPresetSelected(static_cast<int>(value - 1));
    }
}

void ScreenshotPresetSelect::applyMetrics()
{
    const double r = PixelRatio();
    setFixedSize(static_cast<int>(std::lround(120 * r)), static_cast<int>(std::lround(24 * r)));
    updateGeometry();
}

void ScreenshotPresetSelect::changeEvent(QEvent* event)
{
    DropdownSelect::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Screenshot preset"));
        setEmptyTitle(tr("Presets..."));
        setPresets(mPresets, hasLastShotArea);
    }
}

void ScreenshotPresetSelect::onPixelRatioChanged()
{
    DropdownSelect::onPixelRatioChanged();
    applyMetrics();
}
