#include "movie/widgets/FloatPlaneKeyboardCtrl.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/KeyboardCtrlWidget.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "movie/widgets/SettingBits.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxSlider.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

FloatPlaneKeyboardCtrl::FloatPlaneKeyboardCtrl(KeyboardCtrlWidget* label)
    : PlaybackFloatPanel(label), mLabel(label)
{
    auto& keyboard = gJuxMovieConfig.playback.keyboard;
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QGridLayout(central);

    addKindBox(tr("Modifier Keys"), tr("Ctrl, Shift, Alt, Win/Meta"), 4, 0, 0);
    addKindBox(tr("Character Keys"), tr("A-Z, 0-9"), 1, 0, 1);
    addKindBox(tr("Combinations Keys"), tr("Ctrl+A, ALT+B, Shift/Ctrl/Alt/Win+C, ..."), 8, 1, 0);
    addKindBox(tr("Other Keys"), tr("F1-F12, ESC, TAB, SPACE, ENTER, ..."), 2, 1, 1);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(0);
    auto* sizeLabel = new QLabel(tr("Font Size"), central);
    sizeLabel->setObjectName(QStringLiteral("keyboardFontSizeLabel"));
    auto* sizeSlider = new JuxSlider(central);
    sizeSlider->setObjectName(QStringLiteral("keyboardFontSizeSlider"));
    sizeSlider->setRange(12, 48);
    sizeSlider->setTicksVisible(false);
    sizeSlider->setValue(keyboard.fontSizePx);
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(sizeSlider);
    mLayout->addLayout(sizeRow, 2, 0, 1, 2);
    connect(sizeSlider, &JuxSlider::valueChanged, this, [this, &keyboard](double value) {
        writeRecordSetting(QStringLiteral("JuxMovie.playback.keyboard.fontSizePx"), keyboard.fontSizePx,
                           int(value));
        notifyLabel();
    });

    addColorButton(tr("Key Text"), QStringLiteral("JuxMovie.playback.keyboard.fontColor"), keyboard.fontColor,
                   0);
    addColorButton(tr("Background"), QStringLiteral("JuxMovie.playback.keyboard.bgColor"), keyboard.bgColor,
                   1);
    updateQSS();
}

void FloatPlaneKeyboardCtrl::addKindBox(const QString& text, const QString& tooltip, int bitValue, int row,
                                        int column)
{
    auto* box = new QCheckBox(text, centralWidget());
    box->setToolTip(tooltip);
    box->setChecked((gJuxMovieConfig.playback.keyboard.showKeyType & bitValue) != 0);
    mLayout->addWidget(box, row, column);
    connect(box, &QCheckBox::stateChanged, this, [this, bitValue](int state) {
        int& kinds = gJuxMovieConfig.playback.keyboard.showKeyType;
        writeRecordSetting(QStringLiteral("JuxMovie.playback.keyboard.showKeyType"), kinds,
                           withSettingBit(kinds, bitValue, state));
        notifyLabel();
    });
}

void FloatPlaneKeyboardCtrl::addColorButton(const QString& text, const QString& key, QColor& member,
                                            int column)
{
    auto* button = new ColorSelectButton(centralWidget());
    button->setText(text);
    button->setColor(member);
    mLayout->addWidget(button, 3, column);
    connect(button, &ColorSelectButton::sigColorChanged, this, [this, key, &member](const QColor& colour) {
        writeRecordSetting(key, member, colour);
        notifyLabel();
    });
}

void FloatPlaneKeyboardCtrl::notifyLabel()
{
    if (mLabel) {
        emit mLabel->sigConfigUpdated();
    }
}

void FloatPlaneKeyboardCtrl::updateQSS()
{
    PlaybackFloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
}
