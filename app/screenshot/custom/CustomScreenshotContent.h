#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "widget2/BaseWidget.h"

#include <QSize>

class QHBoxLayout;
class QVBoxLayout;
class ScreenshotParameters;
class ScreenshotPresetSelect;

namespace JuxWidget2 {
class PushButton;
}

// The custom screenshot window's body: the parameters editor above a footer with the preset
// drop-down, Cancel and Start. It asks for its size through sigPreferredSizeChanged.
class CustomScreenshotContent : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit CustomScreenshotContent(QWidget* parent = nullptr);
    ~CustomScreenshotContent() override;

    ScreenshotParameters* parametersEditor() const { return mEditor; }
    ScreenshotPresetSelect* presetSelect() const { return mSelect; }
    JuxWidget2::PushButton* cancelButton() const { return mCancel; }
    JuxWidget2::PushButton* startButton() const { return mStart; }
    void setPresets(const QList<PresetShotRect>& presets, bool hasLastShotArea);
    void resetPresetSelection();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigCancelRequested();
    void sigLastShotAreaRequested();
    void sigAddPresetRequested();
    void sigManagePresetsRequested();
    void sigPresetSelected(int index);
    void sigPreferredSizeChanged(QSize size);
    void sigStartRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void retranslate();
    void applyMetrics();
    void layoutSections(int height);
    void refreshPreferredSize();

    QVBoxLayout* mMainLayout = nullptr;
    QWidget* mParametersArea = nullptr;
    QHBoxLayout* mParametersLayout = nullptr;
    QWidget* mFooter = nullptr;
    QHBoxLayout* mFooterLayout = nullptr;
    ScreenshotParameters* mEditor = nullptr;
    ScreenshotPresetSelect* mSelect = nullptr;
    JuxWidget2::PushButton* mCancel = nullptr;
    JuxWidget2::PushButton* mStart = nullptr;
    QSize mLastPreferredSize;
};
