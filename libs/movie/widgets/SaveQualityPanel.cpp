#include "movie/widgets/SaveQualityPanel.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

SaveQualityPanel::SaveQualityPanel(QAbstractButton* button) : PlaybackFloatPanel(button)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QGridLayout(central);
    mGroup = new QButtonGroup(this);
    initQualityWidget();
    if (button) {
        setAttachParentWidget(button);
    }
    updateQSS();
}

void SaveQualityPanel::initQualityWidget()
{
    QWidget* central = centralWidget();
    auto* heading = new QLabel(tr("Export Quality"), central);
    heading->setObjectName(QStringLiteral("qualitySectionLabel"));
    mLayout->addWidget(heading, 0, 0, 1, 2);
    const QString texts[] = {tr("Economy Quality"), tr("Standard Quality"), tr("Original Quality")};
    for (int id = 0; id < 3; ++id) {
        auto* choice = new QRadioButton(texts[id], central);
        choice->setObjectName(QStringLiteral("qualityRadioButton"));
        choice->setChecked(id == gJuxMovieConfig.encode.qualityLevel);
        mGroup->addButton(choice, id);
        mLayout->addWidget(choice, id + 1, 0);
    }
    connect(mGroup, &QButtonGroup::idClicked, this, &SaveQualityPanel::onQualityChosen);
}

void SaveQualityPanel::onQualityChosen(int quality)
{
    writeRecordSetting(QStringLiteral("JuxMovie.encode.qualityLevel"), gJuxMovieConfig.encode.qualityLevel,
                       quality);
    hideManual();
    emit qualitySelected(quality);
}

void SaveQualityPanel::updateQSS()
{
    PlaybackFloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
}
