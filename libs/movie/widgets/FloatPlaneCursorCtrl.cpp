#include "movie/widgets/FloatPlaneCursorCtrl.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/CursorCtrlWidget.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "movie/widgets/SettingBits.h"
#include "widget/JuxSlider.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QtMath>

FloatPlaneCursorCtrl::FloatPlaneCursorCtrl(bool showClickOptions, bool hasMouseTrack, CursorCtrlWidget* label)
    : PlaybackFloatPanel(nullptr), mLabel(label)
{
    auto& mouse = gJuxMovieConfig.playback.mouse;
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QGridLayout(central);
    mLayout->setColumnStretch(0, 1);
    mLayout->setColumnStretch(1, 1);

    auto* showCursor = new QCheckBox(tr("Show cursor"), central);
    showCursor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    showCursor->setChecked(mouse.enable);
    mLayout->addWidget(showCursor, 0, 0, 1, 2);
    connect(showCursor, &QCheckBox::stateChanged, this, [this, &mouse](int state) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.mouse.enable"), mouse.enable,
                           state == Qt::Checked);
        notifyLabel();
    });

    auto* sizeLabel = new QLabel(tr("Cursor size"), central);
    sizeLabel->setObjectName(QStringLiteral("cursorSizeLabel"));
    mLayout->addWidget(sizeLabel, 1, 0, 1, 2);
    auto* sizeSlider = new JuxSlider(central);
    sizeSlider->setObjectName(QStringLiteral("cursorSizeSlider"));
    sizeSlider->setRange(50, 200);
    sizeSlider->setTicksVisible(false);
    sizeSlider->setValue(mouse.size);
    mLayout->addWidget(sizeSlider, 2, 0, 1, 2);
    connect(sizeSlider, &JuxSlider::valueChanged, this, [this, &mouse](double value) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.mouse.size"), mouse.size,
                           qBound(50, qRound(value), 200));
        notifyLabel();
    });

    int row = 3;
    if (showClickOptions && hasMouseTrack) {
        addClickBox(tr("Left click"), 1, 3, 0);
        addClickBox(tr("Right click"), 2, 3, 1);
        addClickBox(tr("Middle click"), 4, 4, 0);
        auto* wheel = new QCheckBox(tr("Wheel"), central);
        wheel->setChecked(mouse.showWheel);
        mLayout->addWidget(wheel, 4, 1);
        connect(wheel, &QCheckBox::stateChanged, this, [this, &mouse](int state) {
            writeRecordSetting(QStringLiteral("JuxMovie.playback.mouse.showWheel"), mouse.showWheel,
                               state == Qt::Checked);
            notifyLabel();
        });
        row = 5;
    }

    mLayout->addWidget(new QLabel(tr("Animation speed"), central), row, 0, 1, 2);
    auto* speedSlider = new JuxSlider(central);
    speedSlider->setSingleStep(0.05);
    speedSlider->setRangeFloat(0.2, 1.8);
    speedSlider->setTicksVisible(false);
    speedSlider->setValueFloat(mouse.animationSpeed);
    mLayout->addWidget(speedSlider, row + 1, 0, 1, 2);
    connect(speedSlider, &JuxSlider::valueChanged, this, [this, &mouse](double value) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.mouse.animationSpeed"), mouse.animationSpeed,
                           qBound(0.2, value, 1.8));
        notifyLabel();
    });
    updateQSS();
}

QCheckBox* FloatPlaneCursorCtrl::addClickBox(const QString& text, int bitValue, int row, int column)
{
    auto* box = new QCheckBox(text, centralWidget());
    box->setChecked((gJuxMovieConfig.playback.mouse.showActionButton & bitValue) != 0);
    mLayout->addWidget(box, row, column);
    connect(box, &QCheckBox::stateChanged, this, [this, bitValue](int state) {
        int& buttons = gJuxMovieConfig.playback.mouse.showActionButton;
        writeRecordSetting(QStringLiteral("JuxMovie.playback.mouse.showActionButton"), buttons,
                           withSettingBit(buttons, bitValue, state));
        notifyLabel();
    });
    return box;
}

void FloatPlaneCursorCtrl::notifyLabel()
{
    if (mLabel) {
        emit mLabel->sigConfigUpdated();
    }
}

void FloatPlaneCursorCtrl::updateQSS()
{
    PlaybackFloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
}
