#include "screenshot/FloatPanelShadow.h"

#include "screenshot/ShotConfSetters.h"
#include "base/ShotSettings.h"
#include "style/PixelRatio.h"
#include "widget/ColorRadioButton.h"
#include "widget/JuxSlider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

double blurStrength()
{
    return ShotSettings::getDouble(QStringLiteral("PostProcess.blur.strength"), 8.0);
}

double borderStrength()
{
    return ShotSettings::getDouble(QStringLiteral("PostProcess.border.strength"), 8.0);
}

} // namespace

FloatPanelShadow::FloatPanelShadow(QWidget* parent) : FloatPanel(parent, QssModeInfoBar)
{
    auto* central = new QWidget(this);
    mContent = new QVBoxLayout(central);
    mContent->setContentsMargins(6, 6, 6, 6);
    mContent->setSpacing(12);

    auto* modules = new QHBoxLayout;
    modules->setSpacing(2);
    mShadow = new ColorRadioButton(central);
    mShadow->setObjectName(QStringLiteral("radShadow"));
    mShadow->setText(tr("Shadow"));
    mShadow->setColor(ShotSettings::getColor(QStringLiteral("PostProcess.blur.color"), QColor(Qt::gray)));
    mBorder = new ColorRadioButton(central);
    mBorder->setObjectName(QStringLiteral("radBorder"));
    mBorder->setText(tr("Border"));
    mBorder->setColor(ShotSettings::getColor(QStringLiteral("PostProcess.border.color"), QColor(Qt::white)));
    for (ColorRadioButton* button : {mShadow, mBorder}) {
        button->setColorMode(ColorRadioButton::ColorModeCustom);
        button->setRelatePanel(this);
        modules->addWidget(button);
    }
    mContent->addLayout(modules);

    auto* strength = new QHBoxLayout;
    strength->setContentsMargins(0, 0, 0, 0);
    strength->setSpacing(12);
    mSliderRow = createFloatPanelSlider(central, strength, QString());
    mSliderRow.title->setText(tr("Strength"));
    const double r = getPixelRatio(this);
    JuxSlider* slider = mSliderRow.slider;
    slider->setRangeFloat(1, 50);
    slider->setSingleStep(1);
    slider->setTicksVisible(false);
    slider->setTrackHeight(qRound(20 * r));
    slider->setHandleWidth(qRound(20 * r));
    slider->setHandleHeight(qRound(14 * r));
    mContent->addLayout(strength);

    mKeep = new QCheckBox(tr("Enable every screenshot"), central);
    mKeep->setObjectName(QStringLiteral("cboxKeepSettings"));
    mContent->addWidget(mKeep);
    setCentralWidget(central);

    mKeep->setChecked(ShotSettings::getBool(QStringLiteral("PostProcess.Shot.EnableForEveryShot"), false));
    const int module = ShotSettings::getInt(QStringLiteral("PostProcess.Shot.Modules"), ModuleShadow);
    if (module == ModuleShadow) {
        mShadow->setChecked(true);
        showStrength(blurStrength());
    } else if (module == ModuleBorder) {
        mBorder->setChecked(true);
        showStrength(borderStrength());
    }

    connect(mShadow, &ColorRadioButton::sigColorChanged, this, [this](const QColor& color) {
        setConfPostProcessBlurColor(color);
        emit sigShadowParamsUpdated();
    });
    connect(mBorder, &ColorRadioButton::sigColorChanged, this, [this](const QColor& color) {
        setConfPostProcessBorderColor(color);
        emit sigShadowParamsUpdated();
    });
    connect(mKeep, &QCheckBox::toggled, this, [this](bool on) {
        setConfPostProcessShotEnableForEveryShot(on);
        emit sigShadowParamsUpdated();
    });
    connect(slider, &JuxSlider::valueChanged, this, &FloatPanelShadow::onStrengthChanged);
    connect(mShadow, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            onModuleChecked(ModuleShadow);
        }
    });
    connect(mBorder, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            onModuleChecked(ModuleBorder);
        }
    });
}

void FloatPanelShadow::showStrength(double strength)
{
    const QSignalBlocker blocker(mSliderRow.slider);
    mSliderRow.slider->setValueFloat(strength);
    setSliderValueLabel(mSliderRow.valueLabel, int(strength), 0, QString());
}

void FloatPanelShadow::onModuleChecked(int module)
{
    setConfPostProcessShotModules(module);
    showStrength(module == ModuleShadow ? blurStrength() : borderStrength());
    emit sigShadowParamsUpdated();
}

void FloatPanelShadow::onStrengthChanged(double value)
{
    const int v = int(value);
    setSliderValueLabel(mSliderRow.valueLabel, v, 0, QString());
    if (mShadow->isChecked()) {
        setConfPostProcessBlurStrength(v);
    } else if (mBorder->isChecked()) {
        setConfPostProcessBorderStrength(v);
    } else {
        return;
    }
    emit sigShadowParamsUpdated();
}

void FloatPanelShadow::updateQSS()
{
    FloatPanel::updateQSS();
    const int m = qRound(6 * (qssPixelRatio > 0 ? qssPixelRatio : 1.0));
    mContent->setContentsMargins(m, m, m, m);
    mContent->setSpacing(qRound(12 * (qssPixelRatio > 0 ? qssPixelRatio : 1.0)));
}
