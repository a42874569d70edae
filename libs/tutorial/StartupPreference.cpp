#include "tutorial/StartupPreference.h"

#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialMetrics.h"
#include "tutorial/pieces/TutorialColors.h"
#include "widget2/JuxTooltip.h"
#include "widget2/SwitchToggle.h"

#include <QHBoxLayout>
#include <QLabel>

namespace JuxTutorial {

StartupPreference::StartupPreference(QWidget* parent)
    : PreferenceRow(parent), titleLabel(new QLabel(this)), toggle(new JuxWidget2::SwitchToggle(this)),
      rowLayout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("startupPreference"));
    toggle->setObjectName(QStringLiteral("startupToggle"));
    titleLabel->setTextFormat(Qt::PlainText);
    watchTitle(titleLabel, toggle);
    rowLayout->addWidget(titleLabel);
    rowLayout->addWidget(toggle);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    toggle->setChecked(true);
    retranslate();
    updateMetrics();
    onThemeChanged();
    refresh();
}

bool StartupPreference::apply()
{
    if (!CanSetStartup()) {
        return false;
    }
    const bool value = toggle->isChecked();
    if (hasSavedValue && savedValue == value) {
        return true;
    }
    if (SetStartupEnabled(value)) {
        hasSavedValue = true;
        savedValue = value;
        return true;
    }
    reportFailure();
    return false;
}

void StartupPreference::commit()
{
    if (!committed && toggle->isChecked() && CanSetStartup()) {
        if (hasSavedValue && savedValue) {
            committed = true;
        } else if (SetStartupEnabled(true)) {
            hasSavedValue = true;
            savedValue = true;
            committed = true;
        } else {
            reportFailure();
        }
    }
    refresh();
}

void StartupPreference::refresh()
{
    const bool can = CanSetStartup();
    setEnabled(can);
    titleLabel->setCursor(can ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setVisible(!committed);
}

void StartupPreference::reset()
{
    committed = false;
    toggle->setChecked(true);
    refresh();
}

void StartupPreference::reportFailure()
{
    qWarning("[StartupPreference::reportFailure] Cannot save startup setting");
    JuxWidget2::JuxTooltip::showText(toggle->mapToGlobal(toggle->rect().bottomLeft()),
                                     tr("Couldn't save this setting. Please try again."), toggle, QRect(), -1,
                                     QKeySequence());
}

void StartupPreference::retranslate()
{
    titleLabel->setText(tr("Start Velmo at login"));
    toggle->setAccessibleName(titleLabel->text());
    updateGeometry();
}

void StartupPreference::updateMetrics()
{
    const double pr = PixelRatio();
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(TutorialMetrics::scaled(8, pr));
    titleLabel->setFont(TutorialMetrics::pixelFont(font(), 13, font().weight(), pr));
}

void StartupPreference::onThemeChanged()
{
    setTextColour(titleLabel, TutorialColors::mutedForeground(ColorTheme()));
}

} // namespace JuxTutorial
