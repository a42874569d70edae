#include "editor/EditActions.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "colorpalette/JuxColorPalette.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/FloatPanelRoundRadius.h"
#include "editor/QLineShapeComboBox.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/RectButtonWheelEventFilter.h"
#include "platform/kits/JuxIconLabel.h"
#include "style/FontUtils.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/IconButtonWithFloatPanel.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFontComboBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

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

JuxColorPalette* EditActions::addColorPalette(EditActions* optionSet, ActionsBar* bar, int layer,
                                              bool markerPalette)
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
    const QString key =
        markerPalette ? QStringLiteral("Mark.Palette.Mark") : QStringLiteral("Mark.Palette.Common");
    palette->setPaletteChangedCallback(
        [key](const QString& value) { ConfStorage::instance()->set(key, value); });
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

EditCtrl::MagnificationSizeCtrl* EditActions::addMagnificationSizeCtrl(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    auto* control = new EditCtrl::MagnificationSizeCtrl(bar->getLayer(layer));
    bar->addWidget(control, layer, nullptr, true);
    return control;
}

QLineShapeComboBox* EditActions::addLineShapeCombo(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    auto* box = new QLineShapeComboBox(bar->getLayer(layer));
    box->setObjectName(QStringLiteral("LineShapeComboBox"));
    box->setEditable(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setToolTip(tr("Arrow style"));
    box->setFixedSize(100, bar->buttonHeight());
    bar->addWidget(box, layer, nullptr, false);
    return box;
}

JuxFontComboBox* EditActions::addFontFamilyCombo(ActionsBar* bar, int layer, bool withIconLabel,
                                                 QLabel** iconLabelOut)
{
    if (!bar) {
        return nullptr;
    }
    if (withIconLabel) {
        QLabel* icon = bar->addIconLabel(QChar(0xE611), layer);
        icon->setAccessibleName(tr("Font family"));
        if (iconLabelOut) {
            *iconLabelOut = icon;
        }
    }
    auto* box = new JuxFontComboBox(bar->getLayer(layer), 1);
    ComboBoxWheelSwitcher::Install(box, 40);
    box->setObjectName(QStringLiteral("FontFamilyCombox"));
    box->setEditable(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->addItems(GetAvailableFontFamilies());
    box->setToolTip(tr("Font family"));
    bar->addWidget(box, layer, nullptr, false);
    return box;
}

JuxComboBox* EditActions::addFontSizeCombo(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    bar->addIconLabel(QChar(0xE60B), layer)->setAccessibleName(tr("Font size"));
    auto* box = new JuxComboBox(bar->getLayer(layer), 1, false);
    ComboBoxWheelSwitcher::Install(box, 40);
    box->setObjectName(QStringLiteral("FontSizeCombox"));
    box->setEditable(true);
    box->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("\\d*\\.?\\d*")), box));
    box->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                   QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                   QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                   QStringLiteral("22"), QStringLiteral("26"), QStringLiteral("28"), QStringLiteral("36"),
                   QStringLiteral("48"), QStringLiteral("56"), QStringLiteral("72")});
    box->setFixedSize(80, bar->buttonHeight());
    box->lineEdit()->setReadOnly(true);
    box->setToolTip(tr("Font size"));
    bar->addWidget(box, layer, nullptr, false);
    return box;
}

JuxComboBox* EditActions::addBlendModeCombo(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    auto* box = new JuxComboBox(bar->getLayer(layer), 1, false);
    ComboBoxWheelSwitcher::Install(box, 40);
    box->setFixedSize(120, bar->buttonHeight());
    box->setEditable(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setToolTip(tr("Blend mode"));
    box->addItem(tr("Multiply"));
    box->addItem(tr("Translucent"));
    bar->addWidget(box, layer, nullptr, false);
    return box;
}

namespace {
// The bar's sheet gives the label its font (larger on a scaled screen) after the button is made:
// the button's width follows the label's text in the font it has.
class WidthFromLabel : public QObject
{
public:
    WidthFromLabel(QPushButton* button, QLabel* label) : QObject(button), mButton(button), mLabel(label)
    {
        label->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mLabel && (event->type() == QEvent::FontChange ||
                                  event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)) {
            fit();
        }
        return false;
    }

private:
    void fit() { mButton->setFixedWidth(mLabel->fontMetrics().horizontalAdvance(mLabel->text()) + 38); }

    QPushButton* mButton;
    QLabel* mLabel;
};
} // namespace

QPushButton* EditActions::addIconTextButton(ActionsBar* bar, int layer, QChar glyph, const QString& text,
                                            const QColor& color, const QString& toolTip)
{
    if (!bar) {
        return nullptr;
    }
    auto* button = new QPushButton(bar->getLayer(layer));
    button->setFocusPolicy(Qt::NoFocus);
    if (!toolTip.isEmpty()) {
        button->setToolTip(toolTip);
    }
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->setAlignment(Qt::AlignCenter);
    auto* icon = new JuxIconLabel(button);
    icon->setIconChar(glyph);
    icon->setIconColor(color);
    icon->setIconSize(16);
    icon->setFixedSize(16, 16);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* label = new QLabel(text, button);
    label->setStyleSheet(QStringLiteral("QLabel{ color: %1; padding: 0px; }").arg(color.name()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    row->addWidget(label);
    new WidthFromLabel(button, label);
    bar->addWidget(button, layer, nullptr, true);
    return button;
}

namespace EditActionsGroups {
// Two exclusive bar buttons of a layer, in the group in the given order.
BtnRadioGroup* twoButtonGroup(ActionsBar* bar, int layer, QAbstractButton* first, const QVariant& firstMode,
                              QAbstractButton* second, const QVariant& secondMode)
{
    auto* group = new BtnRadioGroup(bar->getLayer(layer));
    group->exclusive = true;
    group->addButton(first, firstMode);
    group->addButton(second, secondMode);
    return group;
}
} // namespace EditActionsGroups

BtnRadioGroup* EditActions::addPathModeGroup(ActionsBar* bar, int layer, int freePathMode)
{
    if (!bar) {
        return nullptr;
    }
    QAbstractButton* rectangle = bar->addButton(QChar(0xE618), tr("Rectangle"), layer, nullptr);
    QAbstractButton* pencil =
        bar->addButton(QChar(freePathMode == 1 ? 0xE65F : 0xE660), tr("Pencil"), layer, nullptr);
    return EditActionsGroups::twoButtonGroup(bar, layer, pencil, freePathMode, rectangle, 2);
}

BtnRadioGroup* EditActions::addStraightCurveGroup(ActionsBar* bar, int layer)
{
    if (!bar) {
        return nullptr;
    }
    QAbstractButton* broken = bar->addButton(QChar(0xE600), tr("Broken line"), layer, nullptr);
    QAbstractButton* curve = bar->addButton(QChar(0xE644), tr("Curve"), layer, nullptr);
    return EditActionsGroups::twoButtonGroup(bar, layer, broken, 0, curve, 1);
}

IconButtonWithFloatPanel* EditActions::createRectRoundButton(QWidget* parent,
                                                             std::function<void(double)> onRadiusChanged,
                                                             std::function<double()> currentRadius)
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
