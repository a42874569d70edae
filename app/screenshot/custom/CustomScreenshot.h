#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "screenshot/custom/CustomShotWindowBase.h"

#include <QList>
#include <QPointer>
#include <QRect>

class CustomPresetDialog;
class CustomScreenshotContent;
class ScreenShotView;

namespace JuxWidget2 {
class WindowTitleBar;
}

// The custom screenshot window: a fixed size, position, ratio lock and delay, typed in or taken
// from a preset or the last screenshot area. Stand-alone (no view) its Start asks the command
// object for a possibly delayed screenshot with that selection; bound to a running overlay's view
// its Start moves and resizes the view's selection.
class CustomScreenshot : public CustomShotWindowBase
{
    Q_OBJECT
public:
    // What Start asks of the command object in the stand-alone window.
    struct StartRequest
    {
        bool countdown = false; // delayScreenShotWithTips, else delayScreenShot
        double seconds = 0.0;
        bool hasPosition = false;
        QPoint position;
        bool hasSize = false;
        QSize size;
        QRect shotRect;         // countdown only
        QSize shotSize{-1, -1}; // countdown only
        double ratio = -1.0;
    };

    // Opens the stand-alone window, or brings the one open to the front.
    static void open();
    static CustomScreenshot* standAloneWindow();
    // Opens a window bound to a running overlay's view, window-modal, in the middle of the
    // screen under the cursor (again after a change of pixel ratio).
    static void openOverShot(ScreenShotView* shotView);

    explicit CustomScreenshot(ScreenShotView* shotView);
    ~CustomScreenshot() override;

    CustomScreenshotContent* content() const { return mContent; }
    CustomPresetDialog* presetManager() const { return mPresetManager; }
    QList<PresetShotRect> presets() const { return mPresets; }

    // "x, y - w x h", "x, y", "w x h" or empty.
    static QString presetDescription(const PresetShotRect& p);
    static StartRequest startRequestFor(const PresetShotRect& p);
    // p with the newest area record's position and size; p unchanged when the record cannot be
    // read whole or holds no "rect". wholeTopLeft is the desktop's top-left corner.
    static PresetShotRect withShotAreaRecord(const PresetShotRect& p, const QByteArray& record, const QPoint& wholeTopLeft);

protected:
    void closeEvent(QCloseEvent* event) override;
    void relayout() override { adjustWindowSize(); }
    QString translatedTitle() const override { return tr("Custom Screenshot"); }

private:
    void adjustWindowSize();
    void reloadPresets();
    void applyPreset(int index);
    void onParametersChanged(const PresetShotRect& parameters);
    void applyLastShotArea();
    void addPresetFromParameters();
    void openPresetManager(const PresetShotRect* preset);
    void startCustomScreenshot();
    void loadParameters(const PresetShotRect& p);

    QPointer<ScreenShotView> mShotView;
    JuxWidget2::WindowTitleBar* mTitleBar = nullptr;
    CustomScreenshotContent* mContent = nullptr;
    CustomPresetDialog* mPresetManager = nullptr;
    QList<PresetShotRect> mPresets;
    bool applyingPreset = false;
};
