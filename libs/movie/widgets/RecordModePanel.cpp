#include "movie/widgets/RecordModePanel.h"

#include "movie/widgets/RecordPanelLayout.h"

#include "movie/config/JuxMovieConfig.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

RecordModePanel::RecordModePanel(QAbstractButton* button) : FloatPanel(button)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QGridLayout(central);
    auto* title = new QLabel(tr("Recording Mode"), central);
    title->setObjectName(QStringLiteral("qualitySectionLabel"));
    mLayout->addWidget(title, 0, 0, 1, 2);
    mGroup = new QButtonGroup(this);
    const QString names[] = {tr("Normal Recording"), tr("Quick Recording")};
    for (int id = 0; id < 2; ++id) {
        auto* radio = new QRadioButton(names[id], central);
        radio->setObjectName(QStringLiteral("qualityRadioButton"));
        mGroup->addButton(radio, id);
        mLayout->addWidget(radio, id + 1, 0);
    }
    if (QAbstractButton* current = mGroup->button(gJuxMovieConfig.record.recordMode)) {
        current->setChecked(true);
    }
    connect(mGroup, &QButtonGroup::idToggled, this, &RecordModePanel::onModeToggled);
    updateQSS();
}

void RecordModePanel::setSelectedMode(int mode)
{
    QAbstractButton* button = mGroup->button(mode);
    if (!button) {
        return;
    }
    const QSignalBlocker blocker(mGroup);
    button->setChecked(true);
}

int RecordModePanel::selectedMode() const
{
    return mGroup->checkedId();
}

void RecordModePanel::onModeToggled(int id, bool checked)
{
    if (!checked) {
        return;
    }
    hideManual();
    emit sigRecordModeSelected(id);
}

void RecordModePanel::updateQSS()
{
    FloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
}
