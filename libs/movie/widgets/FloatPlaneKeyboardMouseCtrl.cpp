#include "movie/widgets/FloatPlaneKeyboardMouseCtrl.h"

#include "movie/widgets/RecordPanelLayout.h"

#include "movie/widgets/RecordSettingWriter.h"

#include <QCheckBox>
#include <QVBoxLayout>

FloatPlaneKeyboardMouseCtrl::FloatPlaneKeyboardMouseCtrl() : FloatPanel(nullptr)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QVBoxLayout(central);
    mKeyboard = new QCheckBox(tr("Record Keyboard Actions"), central);
    mKeyboard->setChecked(gJuxMovieConfig.record.keyboard);
    mMouse = new QCheckBox(tr("Record Mouse Actions"), central);
    mMouse->setChecked(gJuxMovieConfig.record.mouse);
    mLayout->addWidget(mKeyboard);
    mLayout->addWidget(mMouse);
    connect(mKeyboard, &QCheckBox::stateChanged, this, &FloatPlaneKeyboardMouseCtrl::onKeyboardChanged);
    connect(mMouse, &QCheckBox::stateChanged, this, &FloatPlaneKeyboardMouseCtrl::onMouseChanged);
    updateQSS();
}

void FloatPlaneKeyboardMouseCtrl::setRecordingActive(bool active)
{
    mRecording = active;
    // A track that is off when the recording starts does not exist in it.
    mKeyboard->setEnabled(!active || mKeyboard->isChecked());
    mMouse->setEnabled(!active || mMouse->isChecked());
}

void FloatPlaneKeyboardMouseCtrl::onKeyboardChanged(int state)
{
    onTrackSwitched(QStringLiteral("JuxMovie.record.keyboard"), gJuxMovieConfig.record.keyboard, state,
                    &FloatPlaneKeyboardMouseCtrl::sigKeyboardRecordingChanged);
}

void FloatPlaneKeyboardMouseCtrl::onMouseChanged(int state)
{
    onTrackSwitched(QStringLiteral("JuxMovie.record.mouse"), gJuxMovieConfig.record.mouse, state,
                    &FloatPlaneKeyboardMouseCtrl::sigMouseRecordingChanged);
}

void FloatPlaneKeyboardMouseCtrl::onTrackSwitched(const QString& key, bool& member, int state,
                                                  void (FloatPlaneKeyboardMouseCtrl::*recorderSwitch)(bool))
{
    const bool enabled = state == Qt::Checked;
    writeRecordSetting(key, member, enabled);
    if (mRecording) {
        emit(this->*recorderSwitch)(enabled);
    }
    emit sigConfigUpdated();
}

void FloatPlaneKeyboardMouseCtrl::updateQSS()
{
    FloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
    applyLockedCheckBoxStyle(centralWidget(), qssPixelRatio);
}
