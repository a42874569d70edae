#include "screenshot/FloatRectInfo.h"

#include "screenshot/ShotConfSetters.h"
#include "screenshot/ShotInfoBar.h"
#include "base/ShotSettings.h"
#include "widget/JuxSliderSwitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

FloatRectInfo::FloatRectInfo(QWidget* parent) : FloatPanel(parent, QssModeInfoBar)
{
    auto* central = new QWidget(this);
    mOuter = new QVBoxLayout(central);
    mOuter->setObjectName(QStringLiteral("verticalLayout"));

    auto* unitSection = new QVBoxLayout;
    unitSection->setObjectName(QStringLiteral("unitSectionLayout"));
    unitSection->setContentsMargins(0, 0, 0, 0);
    unitSection->setSpacing(0);
    auto* radios = new QHBoxLayout;
    radios->setObjectName(QStringLiteral("horizontalLayout"));
    radios->setContentsMargins(0, 0, 0, 0);
    mPx = new QRadioButton(QStringLiteral("px"), central);
    mPx->setObjectName(QStringLiteral("radUnitPx"));
    mDp = new QRadioButton(QStringLiteral("dp"), central);
    mDp->setObjectName(QStringLiteral("radUnitDp"));
    radios->addWidget(mPx);
    radios->addWidget(mDp);
    unitSection->addLayout(radios);
    mNote = new QLabel(tr("* dp = px (pixels) \u00F7 screen scale"), central);
    mNote->setObjectName(QStringLiteral("lblDesc"));
    unitSection->addWidget(mNote);
    mOuter->addLayout(unitSection);

    auto* switches = new QVBoxLayout;
    switches->setObjectName(QStringLiteral("horizontalLayout_2"));
    switches->setSpacing(8);
    mPosSwitch = addSwitchRow(central, switches, tr("Position"), QStringLiteral("RectInfoDisplayPosSwitch"));
    mUnitSwitch = addSwitchRow(central, switches, tr("Unit"), QStringLiteral("RectInfoDisplayUnitSwitch"));
    mOuter->addLayout(switches);
    setCentralWidget(central);

    const int items = ShotSettings::getInt(QStringLiteral("Screenshot.SizeDisplayItems"), 7);
    mPosSwitch->setChecked(items & ShotInfoBar::ShowPosition);
    mUnitSwitch->setChecked(items & ShotInfoBar::ShowUnit);
    (ShotSettings::getInt(QStringLiteral("Screenshot.SizeUnit"), 0) != 0 ? mDp : mPx)->setChecked(true);

    connect(mPx, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            setConfScreenshotSizeUnit(0);
            emit sigRectInfoParamsUpdated();
        }
    });
    connect(mDp, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            setConfScreenshotSizeUnit(1);
            emit sigRectInfoParamsUpdated();
        }
    });
    connect(mPosSwitch, &JuxSliderSwitch::toggled, this, [this](bool on) {
        setConfScreenshotSizeDisplayItem(ShotInfoBar::ShowPosition, on);
        emit sigRectInfoParamsUpdated();
    });
    connect(mUnitSwitch, &JuxSliderSwitch::toggled, this, [this](bool on) {
        setConfScreenshotSizeDisplayItem(ShotInfoBar::ShowUnit, on);
        updateUnitSection();
        emit sigRectInfoParamsUpdated();
    });
    updateUnitSection();
}

JuxSliderSwitch* FloatRectInfo::addSwitchRow(QWidget* owner, QVBoxLayout* layout, const QString& label,
                                             const QString& name)
{
    auto* row = new QWidget(owner);
    row->setObjectName(QStringLiteral("RectInfoSwitchRow"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label, row);
    text->setObjectName(QStringLiteral("RectInfoSwitchLabel"));
    auto* toggle = new JuxSliderSwitch(row);
    toggle->setObjectName(name);
    toggle->setCheckable(true);
    rowLayout->addWidget(text);
    rowLayout->addStretch();
    rowLayout->addWidget(toggle);
    layout->addWidget(row);
    return toggle;
}

// The unit choice only matters while the unit is shown; the panel keeps its bottom edge so it
// does not jump away from the button it hangs above.
void FloatRectInfo::updateUnitSection()
{
    const bool shown = mUnitSwitch->isChecked();
    mPx->setVisible(shown);
    mDp->setVisible(shown);
    mNote->setVisible(shown);
    const bool visible = isVisible();
    const int oldBottom = geometry().bottom();
    if (QWidget* central = centralWidget()) {
        central->adjustSize();
    }
    adjustSize();
    if (visible) {
        move(x(), oldBottom - height() + 1);
    }
}

void FloatRectInfo::updateQSS()
{
    FloatPanel::updateQSS();
    const double r = qssPixelRatio > 0 ? qssPixelRatio : 1.0;
    mOuter->setContentsMargins(qRound(6 * r), qRound(2 * r), qRound(6 * r), qRound(2 * r));
    mOuter->setSpacing(qRound(2 * r));
}
