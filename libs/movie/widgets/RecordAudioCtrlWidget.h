#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

class FloatPlaneRecordAudioCtrl;
class QCheckBox;

// The tool-bar label that chooses system audio and microphone recording. An option without its
// device is switched off, greyed out and explained; during a recording both are locked.
class JUXMOVIE_EXPORT RecordAudioCtrlWidget : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit RecordAudioCtrlWidget(QWidget* parent = nullptr);

    // False while a recording runs, true once it ended.
    void setAudioOptionsEnabled(bool enabled);
    // Asks for the devices again; called each time the panel is about to show.
    void updateDeviceStatus();

    FloatPlaneRecordAudioCtrl* audioPanel() const { return mPanel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Option
    {
        QCheckBox* box;
        bool hasDevice;
        QString noDeviceTip;
        QString noDeviceMessage;
    };

    void initializeDeviceStatus();
    void probeDevices();
    QList<Option> options() const;
    void showNoDevice(QCheckBox* box, const QString& toolTip);
    void showNoDeviceWarning(const Option& option);
    void showLockedWarning();

    FloatPlaneRecordAudioCtrl* mPanel = nullptr;
    bool mOptionsLocked = false;
    bool mHasOutput = false;
    bool mHasMicrophone = false;
};
