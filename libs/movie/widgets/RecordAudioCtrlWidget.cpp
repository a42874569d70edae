#include "movie/widgets/RecordAudioCtrlWidget.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/FloatPlaneRecordAudioCtrl.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "notification/JuxMsgBox.h"
#include "platform/media/AudioDeviceProbe.h"

#include <QCheckBox>
#include <QEvent>

RecordAudioCtrlWidget::RecordAudioCtrlWidget(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("RecordAudioCtrlWidget"));
    setText(QString(QChar(0xECA6)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Sound"));
    mPanel = new FloatPlaneRecordAudioCtrl(this);
    setPanel(mPanel);
    initializeDeviceStatus();
}

void RecordAudioCtrlWidget::probeDevices()
{
    // Bounded: a missing or hung sound server counts as no device.
    const velmo::platform::AudioDevicePresence presence = velmo::platform::probeAudioDevices();
    mHasOutput = presence.defaultOutput;
    mHasMicrophone = presence.microphone;
}

QList<RecordAudioCtrlWidget::Option> RecordAudioCtrlWidget::options() const
{
    return {{mPanel->systemAudioBox(), mHasOutput, tr("No system audio device detected"),
             tr("No system audio playback device detected.")},
            {mPanel->microphoneBox(), mHasMicrophone, tr("No microphone device detected"),
             tr("No microphone device detected.")}};
}

void RecordAudioCtrlWidget::initializeDeviceStatus()
{
    probeDevices();
    for (const Option& option : options()) {
        if (!option.hasDevice) {
            showNoDevice(option.box, option.noDeviceTip);
        }
    }
}

void RecordAudioCtrlWidget::showNoDevice(QCheckBox* box, const QString& toolTip)
{
    box->setEnabled(false);
    box->setChecked(false);
    box->setToolTip(toolTip);
    box->removeEventFilter(this);
    box->installEventFilter(this);
}

void RecordAudioCtrlWidget::setAudioOptionsEnabled(bool enabled)
{
    mOptionsLocked = !enabled;
    for (const Option& option : options()) {
        if (!option.hasDevice) {
            showNoDevice(option.box, option.noDeviceTip);
            continue;
        }
        option.box->setEnabled(enabled);
        option.box->removeEventFilter(this);
        if (enabled) {
            option.box->setToolTip(QString());
        } else {
            option.box->setToolTip(tr("Cannot modify during recording"));
            option.box->installEventFilter(this);
        }
    }
}

void RecordAudioCtrlWidget::updateDeviceStatus()
{
    if (mOptionsLocked) {
        // A recording holds its devices; the lock stays as it is.
        return;
    }
    probeDevices();
    for (const Option& option : options()) {
        if (!option.hasDevice) {
            showNoDevice(option.box, option.noDeviceTip);
        } else if (!option.box->isEnabled()) {
            option.box->setEnabled(true);
            option.box->setToolTip(QString());
            option.box->removeEventFilter(this);
        }
    }
}

bool RecordAudioCtrlWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress) {
        return LabelWidthFloatPanel::eventFilter(watched, event);
    }
    for (const Option& option : options()) {
        if (watched != option.box || option.box->isEnabled()) {
            continue;
        }
        if (!option.hasDevice) {
            showNoDeviceWarning(option);
        } else if (mOptionsLocked && !gJuxMovieConfig.record.dontShowRecordingWarning) {
            showLockedWarning();
        }
        return true;
    }
    return LabelWidthFloatPanel::eventFilter(watched, event);
}

void RecordAudioCtrlWidget::showNoDeviceWarning(const Option& option)
{
    JuxMsgBox::warning(window(), tr("Device Not Available"),
                       option.noDeviceMessage + QLatin1Char('\n') +
                           tr("Please check your audio device settings."),
                       QMessageBox::Ok);
}

void RecordAudioCtrlWidget::showLockedWarning()
{
    JuxMsgBox box(window());
    box.setTitle(tr("Cannot Modify"));
    box.setMessage(tr("Cannot modify audio recording settings during recording.") + QLatin1Char('\n') +
                   tr("Please stop recording first."));
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(tr("Don't show this message again"));
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    if (box.isNotAskAgain()) {
        writeRecordSetting(QStringLiteral("JuxMovie.record.dontShowRecordingWarning"),
                           gJuxMovieConfig.record.dontShowRecordingWarning, true);
    }
}
