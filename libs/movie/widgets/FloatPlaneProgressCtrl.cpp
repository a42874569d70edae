#include "movie/widgets/FloatPlaneProgressCtrl.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/ProgressCtrlWidget.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxSlider.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kBarStyle = 1;

} // namespace

FloatPlaneProgressCtrl::FloatPlaneProgressCtrl(ProgressCtrlWidget* label)
    : PlaybackFloatPanel(label), mLabel(label)
{
    auto& progress = gJuxMovieConfig.playback.progress;
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QVBoxLayout(central);

    mShowProgress = new QCheckBox(tr("Show progress"), central);
    mShowProgress->setObjectName(QStringLiteral("progressCheckBox"));
    mShowProgress->setChecked(progress.enable);
    mLayout->addWidget(mShowProgress);
    connect(mShowProgress, &QCheckBox::stateChanged, this, [this, &progress](int state) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.enable"), progress.enable,
                           state == Qt::Checked);
        notifyLabel();
    });

    auto* styleRow = new QHBoxLayout;
    mSectionLabel = new QLabel(tr("Countdown Style"), central);
    mSectionLabel->setObjectName(QStringLiteral("progressSectionLabel"));
    mSectionLabel->setContentsMargins(0, 0, 0, 0);
    auto* text = new QRadioButton(tr("Text"), central);
    auto* bar = new QRadioButton(tr("Progress Bar"), central);
    auto* styles = new QButtonGroup(this);
    for (QRadioButton* button : {text, bar}) {
        button->setObjectName(QStringLiteral("progressRadioButton"));
    }
    styles->addButton(text, 0);
    styles->addButton(bar, kBarStyle);
    (progress.displayMode != 0 ? bar : text)->setChecked(true);
    styleRow->addWidget(mSectionLabel);
    styleRow->addWidget(text);
    styleRow->addWidget(bar);
    mLayout->addLayout(styleRow);
    connect(styles, &QButtonGroup::idClicked, this, &FloatPlaneProgressCtrl::onStyleChosen);

    auto* sizeRow = new QHBoxLayout;
    mFontSizeLabel = new QLabel(tr("Font Size"), central);
    mFontSizeLabel->setObjectName(QStringLiteral("progressFontSizeLabel"));
    mFontSizeLabel->setContentsMargins(0, 0, 0, 0);
    auto* sizeSlider = new JuxSlider(central);
    sizeSlider->setObjectName(QStringLiteral("slidSize"));
    sizeSlider->setRange(12, 48);
    sizeSlider->setValue(progress.size);
    sizeRow->addWidget(mFontSizeLabel);
    sizeRow->addWidget(sizeSlider);
    mLayout->addLayout(sizeRow);
    connect(sizeSlider, &JuxSlider::valueChanged, this, [this, &progress](double value) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.size"), progress.size, int(value));
        notifyLabel();
    });

    mColorRow = new QHBoxLayout;
    mForeground = new ColorSelectButton(central);
    mForeground->setText(tr("Foreground"));
    mBackground = new ColorSelectButton(central);
    mBackground->setText(tr("Background"));
    mColorRow->addWidget(mForeground);
    mColorRow->addWidget(mBackground);
    mLayout->addLayout(mColorRow);
    refreshColorButtons();
    connect(mForeground, &ColorSelectButton::sigColorChanged, this,
            [this](const QColor& colour) { onColorPicked(true, colour); });
    connect(mBackground, &ColorSelectButton::sigColorChanged, this,
            [this](const QColor& colour) { onColorPicked(false, colour); });
    updateQSS();
}

void FloatPlaneProgressCtrl::onStyleChosen(int mode)
{
    writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.displayMode"),
                       gJuxMovieConfig.playback.progress.displayMode, mode);
    refreshColorButtons();
    notifyLabel();
}

void FloatPlaneProgressCtrl::onColorPicked(bool foreground, const QColor& colour)
{
    auto& progress = gJuxMovieConfig.playback.progress;
    if (progress.displayMode == kBarStyle) {
        if (foreground) {
            writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.progressBarFgColor"),
                               progress.progressBarFgColor, colour);
        } else {
            writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.progressBarBgColor"),
                               progress.progressBarBgColor, colour);
        }
    } else if (foreground) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.fgColor"), progress.fgColor, colour);
    } else {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.progress.bgColor"), progress.bgColor, colour);
    }
    notifyLabel();
}

void FloatPlaneProgressCtrl::refreshColorButtons()
{
    const auto& progress = gJuxMovieConfig.playback.progress;
    const bool bar = progress.displayMode == kBarStyle;
    const QSignalBlocker blockForeground(mForeground);
    const QSignalBlocker blockBackground(mBackground);
    mForeground->setColor(bar ? progress.progressBarFgColor : progress.fgColor);
    mBackground->setColor(bar ? progress.progressBarBgColor : progress.bgColor);
}

void FloatPlaneProgressCtrl::notifyLabel()
{
    if (mLabel) {
        emit mLabel->sigConfigUpdated();
    }
}

void FloatPlaneProgressCtrl::updateQSS()
{
    PlaybackFloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
    if (mColorRow) {
        mColorRow->setSpacing(int(6 * qssPixelRatio));
    }
}
