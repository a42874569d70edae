#include "tutorial/FloatingBallPreference.h"

#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialMetrics.h"
#include "tutorial/pieces/TutorialColors.h"
#include "widget2/SwitchToggle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace JuxTutorial {

FloatingBallPreference::FloatingBallPreference(QWidget* parent)
    : PreferenceRow(parent), titleLabel(new QLabel(this)), descriptionLabel(new QLabel(this)),
      errorLabel(new QLabel(this)), toggle(new JuxWidget2::SwitchToggle(this)), rowLayout(new QHBoxLayout),
      mainLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("floatingBallPreference"));
    errorLabel->setObjectName(QStringLiteral("floatingBallSettingError"));
    toggle->setObjectName(QStringLiteral("floatingBallToggle"));
    for (QLabel* label : {titleLabel, descriptionLabel, errorLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    errorLabel->hide();
    watchTitle(titleLabel, toggle);
    rowLayout->addWidget(titleLabel, 1);
    rowLayout->addWidget(toggle, 0, Qt::AlignVCenter);
    mainLayout->addLayout(rowLayout);
    mainLayout->addWidget(descriptionLabel);
    mainLayout->addWidget(errorLabel);

    connect(toggle, &JuxWidget2::SwitchToggle::sigToggled, this, &FloatingBallPreference::onToggled);
    retranslate();
    updateMetrics();
    onThemeChanged();
    refresh();
}

void FloatingBallPreference::refresh()
{
    const bool wasBlocked = toggle->blockSignals(true);
    toggle->setChecked(IsFloatingBallEnabled());
    toggle->setEnabled(CanSetFloatingBall());
    toggle->blockSignals(wasBlocked);
    titleLabel->setCursor(toggle->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FloatingBallPreference::onToggled(bool checked)
{
    const bool saved = SetFloatingBallEnabled(checked);
    refresh();
    errorLabel->setVisible(!saved);
    emit sigSizeHintChanged();
    emit sigChanged(checked, saved);
}

void FloatingBallPreference::retranslate()
{
    titleLabel->setText(tr("Show the desktop floating ball"));
    descriptionLabel->setText(tr("Prefer a quieter desktop? Turn it off and keep using shortcuts. "
                                 "You can turn it back on in Settings."));
    errorLabel->setText(tr("Couldn't save this setting. Please try again."));
    toggle->setAccessibleName(titleLabel->text());
    toggle->setAccessibleDescription(descriptionLabel->text());
    emit sigSizeHintChanged();
}

void FloatingBallPreference::updateMetrics()
{
    const double pr = PixelRatio();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(TutorialMetrics::scaled(6, pr));
    rowLayout->setSpacing(TutorialMetrics::scaled(12, pr));
    titleLabel->setFont(TutorialMetrics::pixelFont(font(), 14, 63, pr));
    descriptionLabel->setFont(TutorialMetrics::pixelFont(font(), 13, 50, pr));
    errorLabel->setFont(TutorialMetrics::pixelFont(font(), 13, 50, pr));
    updateGeometry();
    emit sigSizeHintChanged();
}

void FloatingBallPreference::onThemeChanged()
{
    const auto& theme = ColorTheme();
    setTextColour(titleLabel, TutorialColors::foreground(theme));
    setTextColour(descriptionLabel, TutorialColors::mutedForeground(theme));
    setTextColour(errorLabel, TutorialColors::danger(theme));
}

} // namespace JuxTutorial
