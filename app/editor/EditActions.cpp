#include "editor/EditActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "config/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/FloatPanelRoundRadius.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/RectButtonWheelEventFilter.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/IconButtonWithFloatPanel.h"

EditActions::EditActions(QObject* parent) : QObject(parent) {}

EditActions::~EditActions() = default;

JuxColorPalette* EditActions::colorPalette() const
{
    return mPalette;
}

bool EditActions::setColor(const QColor& color)
{
    if (!mPalette || !color.isValid()) {
        return false;
    }
    mPalette->setMainColor(color, true);
    return true;
}

JuxColorPalette* EditActions::addColorPalette(EditActions* optionSet, ActionsBar* bar, int layer, bool markerPalette)
{
    if (!bar) {
        return nullptr;
    }
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    JuxColorPalette::Params params;
    params.blockSize = int(bar->buttonHeight() * bar->getPixelRatio() * 0.9);
    params.mode = JuxColorPalette::PaletteModePick;
    params.paletteString = markerPalette ? mark.paletteMark : mark.paletteCommon;
    params.paletteLayout = mark.paletteLayout;
    params.shape = 1;
    params.display = 0;
    auto* palette = new JuxColorPalette(params, bar->getLayer(layer));
    const QString key = markerPalette ? QStringLiteral("Mark.Palette.Mark") : QStringLiteral("Mark.Palette.Common");
    palette->setPaletteChangedCallback([key](const QString& value) { ConfStorage::instance()->set(key, value); });
    QObject::connect(bar, &ActionsBar::sigWheelEventWithCtrl, palette, &JuxColorPalette::applyWheelEvent);
    bar->addWidget(palette, layer, nullptr, true);
    if (optionSet) {
        optionSet->mPalette = palette;
    }
    return palette;
}

EditCtrl::PenSizeCtrl* EditActions::addPenSizeCtrl(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    auto* control = new EditCtrl::PenSizeCtrl(bar->getLayer(layer));
    QObject::connect(bar, &ActionsBar::sigWheelEvent, control, &EditCtrl::SizeCtrl::handleWheel);
    bar->addWidget(control, layer, nullptr, true);
    return control;
}

QPenStyleCombobox* EditActions::addPenStyleCombo(ActionsBar* bar, int layer, bool withFilling)
{
    if (!bar) {
        return nullptr;
    }
    auto* box = new QPenStyleCombobox(bar->getLayer(layer), withFilling);
    ComboBoxWheelSwitcher::Install(box, 40);
    box->setEditable(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedSize(100, bar->buttonHeight());
    box->setToolTip(tr("Line style"));
    bar->addWidget(box, layer, nullptr, false);
    return box;
}

EditCtrl::RoundedSizeCtrl* EditActions::addRoundedSizeCtrl(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    auto* control = new EditCtrl::RoundedSizeCtrl(bar->getLayer(layer));
    bar->addWidget(control, layer, nullptr, true);
    return control;
}

IconButtonWithFloatPanel* EditActions::createRectRoundButton(QWidget* parent, std::function<double()> currentRadius,
                                                             std::function<void(double)> onRadiusChanged)
{
    auto* button = new IconButtonWithFloatPanel(parent);
    button->setIconChar(QChar(0xE613));
    button->setToolTip(tr("Rectangle"));
    auto* panel = new FloatPanelRoundRadius(button, 0, 50, 0);
    button->setPanel(panel);
    if (currentRadius) {
        panel->setValueGetter(std::move(currentRadius));
    }
    button->installEventFilter(new RectButtonWheelEventFilter(button, panel));
    if (onRadiusChanged) {
        QObject::connect(panel, &FloatPanelRoundRadius::sigRoundRadiusChanged, button,
                         [cb = std::move(onRadiusChanged)](double value) { cb(value); });
    }
    return button;
}
