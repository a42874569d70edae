#include "movie/widgets/FloatPlaneRecordAudioCtrl.h"

#include "movie/widgets/RecordAudioCtrlWidget.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"

#include <QCheckBox>
#include <QVBoxLayout>

FloatPlaneRecordAudioCtrl::FloatPlaneRecordAudioCtrl(RecordAudioCtrlWidget* label)
    : FloatPanel(nullptr), mLabel(label)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QVBoxLayout(central);
    auto& record = gJuxMovieConfig.record;
    mSystemAudio = new QCheckBox(tr("Record System Audio"), central);
    mSystemAudio->setChecked(record.recordSystemAudio);
    mMicrophone = new QCheckBox(tr("Record Microphone Audio"), central);
    mMicrophone->setChecked(record.recordMicrophone);
    mLayout->addWidget(mSystemAudio);
    mLayout->addWidget(mMicrophone);
    connect(mSystemAudio, &QCheckBox::stateChanged, this, [&record](int state) {
        writeRecordSetting(QStringLiteral("JuxMovie.record.recordSystemAudio"), record.recordSystemAudio,
                           state == Qt::Checked);
    });
    connect(mMicrophone, &QCheckBox::stateChanged, this, [&record](int state) {
        writeRecordSetting(QStringLiteral("JuxMovie.record.recordMicrophone"), record.recordMicrophone,
                           state == Qt::Checked);
    });
    updateQSS();
}

void FloatPlaneRecordAudioCtrl::beforeVisible(bool visible)
{
    FloatPanel::beforeVisible(visible);
    if (visible && mLabel) {
        mLabel->updateDeviceStatus();
    }
}

void FloatPlaneRecordAudioCtrl::updateQSS()
{
    FloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
    applyLockedCheckBoxStyle(centralWidget(), qssPixelRatio);
}
