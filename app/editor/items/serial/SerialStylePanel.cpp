#include "editor/items/serial/SerialStylePanel.h"

#include "editor/items/serial/SerialStyleButton.h"

#include <QHBoxLayout>
#include <QVariant>

SerialStylePanel::SerialStylePanel(QWidget* parent) : FloatPanel(parent, QssModeNormal)
{
    updateQSS();
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const double ratio = qssPixelRatio > 0 ? qssPixelRatio : 1.0;
    // The rounded triangle (4) needs a pointer to read well and is not offered as a default.
    for (int style : {0, 1, 2, 3, 5}) {
        auto* button = new SerialStyleButton(ratio, style, central);
        button->setProperty("SerialStyle", style);
        button->setNumber(mNumber);
        row->addWidget(button);
        mButtons.append(button);
        connect(button, &SerialStyleButton::sigStyleChanged, this, [this](int chosen) {
            setStyle(chosen);
            emit sigStyleChanged(chosen);
        });
    }
    setCentralWidget(central);
}

void SerialStylePanel::updateQSS()
{
    FloatPanel::updateQSS();
}

void SerialStylePanel::setNumber(int number)
{
    mNumber = number;
    for (SerialStyleButton* button : mButtons) {
        button->setNumber(number);
    }
}

void SerialStylePanel::setStyle(int style)
{
    for (SerialStyleButton* button : mButtons) {
        button->setChecked(button->property("SerialStyle").toInt() == style);
    }
}
