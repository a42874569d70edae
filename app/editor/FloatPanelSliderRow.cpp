#include "editor/FloatPanelSliderRow.h"

#include "style/PixelRatio.h"
#include "widget/JuxSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

void setSliderValueLabel(QLabel* label, double value, int decimals, const QString& suffix)
{
    if (!label) {
        return;
    }
    QString text = decimals <= 0 ? QString::number(qRound(value)) : QString::number(value, 'f', decimals);
    if (!suffix.isEmpty()) {
        text += suffix;
    }
    label->setText(text);
}

FloatPanelSliderRow createFloatPanelSlider(QWidget* parent, QLayout* layout, const QString& suffix)
{
    FloatPanelSliderRow row;
    row.title = new QLabel(parent);
    row.title->setObjectName(QStringLiteral("FloatPanelSliderTitle"));
    row.title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row.slider = new JuxSlider(parent);
    row.slider->setObjectName(QStringLiteral("FloatPanelSlider"));
    row.slider->setTicksVisible(false);
    row.valueLabel = new QLabel(parent);
    row.valueLabel->setObjectName(QStringLiteral("FloatPanelSliderValue"));
    row.valueLabel->setMinimumWidth(int(getPixelRatio(parent) * 36));
    row.valueLabel->setAlignment(Qt::AlignCenter);
    row.valueLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    if (layout) {
        layout->addWidget(row.title);
        layout->addWidget(row.slider);
        layout->addWidget(row.valueLabel);
    }
    QLabel* valueLabel = row.valueLabel;
    const int decimals = row.slider->singleStep() < 1 ? 1 : 0;
    QObject::connect(row.slider, &JuxSlider::valueChanged, valueLabel,
                     [valueLabel, decimals, suffix](double value) {
                         setSliderValueLabel(valueLabel, value, decimals, suffix);
                     });
    setSliderValueLabel(valueLabel, row.slider->value(), decimals, suffix);
    return row;
}

FloatPanelSliderRow createFloatPanelSliderPage(QMainWindow* panel, int rowSpacing, const QString& suffix,
                                               QVBoxLayout** column)
{
    auto* central = new QWidget(panel);
    auto* lines = new QVBoxLayout(central);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(rowSpacing);
    lines->addLayout(row);
    FloatPanelSliderRow slider = createFloatPanelSlider(central, row, suffix);
    panel->setCentralWidget(central);
    if (column) {
        *column = lines;
    }
    return slider;
}
