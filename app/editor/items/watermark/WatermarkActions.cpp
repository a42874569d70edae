#include "editor/items/watermark/WatermarkActions.h"

#include "actionsbar/ActionsBar.h"
#include "configuration/ConfStorage.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/watermark/FloatPanelWatermarkStyle.h"
#include "editor/items/watermark/WatermarkConfig.h"
#include "editor/items/watermark/WatermarkItem.h"
#include "editor/items/watermark/WatermarkLineEdit.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/IconLabelWithFloatPanel.h"
#include "widget/WheelEventLimit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontComboBox>
#include <QSignalBlocker>
#include <QWheelEvent>

WatermarkActions::WatermarkActions(QObject* parent) : EditActions(parent) {}

EditActions* WatermarkActions::create(QObject* parent)
{
    return new WatermarkActions(parent);
}

TrigerGraphicEditManage* WatermarkActions::manage() const
{
    return qobject_cast<TrigerGraphicEditManage*>(parent());
}

QComboBox* WatermarkActions::createPositionCombo(ActionsBar* bar, int layer)
{
    auto* box = new QComboBox(bar->getLayer(layer));
    ComboBoxWheelSwitcher::Install(box, 40);
    box->setEditable(false);
    box->setToolTip(tr("Position"));
    // In the order of the stored position values.
    const char* names[] = {QT_TR_NOOP("Tile"),          QT_TR_NOOP("Bottom right"), QT_TR_NOOP("Bottom left"),
                           QT_TR_NOOP("Top right"),     QT_TR_NOOP("Top left"),     QT_TR_NOOP("Top center"),
                           QT_TR_NOOP("Bottom center"), QT_TR_NOOP("Center")};
    for (int i = 0; i < 8; ++i) {
        box->addItem(tr(names[i]), i);
    }
    bar->addWidget(box, layer);
    return box;
}

void WatermarkActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    if (WatermarkItem* item = WatermarkItem::getRelateItem(manage(), true)) {
        // The bar shows this canvas's watermark.
        item->saveParamsToConfig();
    }
    QWidget* host = bar->getLayer(layer);
    mLineEdit = new WatermarkLineEdit(host);
    // As wide as its placeholder needs in the language shown.
    bar->addWidget(mLineEdit, layer, nullptr, true);
    connect(mLineEdit, &WatermarkLineEdit::sigTextChange, this, &WatermarkActions::onTextChanged);

    bar->addGap(4, layer);
    bar->addGapLine(layer, 2, 4, 0.5);
    bar->addGap(4, layer);
    mPosition = createPositionCombo(bar, layer);
    connect(mPosition, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onPositionChanged(mPosition ? mPosition->itemData(index).toInt() : index); });

    mStyleLabel = new IconLabelWithFloatPanel(host);
    mStyleLabel->setIconChar(QChar(0xE831));
    mStyleLabel->setIconSize(23);
    mStyleLabel->setFixedSize(31, 38);
    mStyleLabel->setProperty("TessalIcon", QStringLiteral("1"));
    mStyleLabel->setToolTip(tr("Watermark Style"));
    bar->addWidget(mStyleLabel, layer);
    mPanel = new FloatPanelWatermarkStyle(mStyleLabel);
    mStyleLabel->setPanel(mPanel);
    connect(mPanel, &FloatPanelWatermarkStyle::sigOpacityChanged, this, &WatermarkActions::onOpacityChanged);
    connect(mPanel, &FloatPanelWatermarkStyle::sigSizeChanged, this, &WatermarkActions::onSizeChanged);
    connect(mPanel, &FloatPanelWatermarkStyle::sigGapChanged, this, &WatermarkActions::onGapChanged);
    connect(mPanel, &FloatPanelWatermarkStyle::sigColorChanged, this, &WatermarkActions::onColorChanged);

    mOutline = bar->addButton(QChar(0xE619), tr("Outline"), layer);
    mOutline->setCheckable(true);
    connect(mOutline, &QAbstractButton::clicked, this, &WatermarkActions::onOutlineClicked);

    mFont = new QFontComboBox(host);
    mFont->setObjectName(QStringLiteral("FontFamilyCombox"));
    mFont->setToolTip(tr("Font family"));
    bar->addWidget(mFont, layer);
    connect(mFont, &QComboBox::currentTextChanged, this, &WatermarkActions::onFamilyChanged);

    connect(bar, &ActionsBar::sigWheelEvent, this,
            [](QWheelEvent* event) { JuxWidget::WheelEventLimit(event, 50, false); });
    refreshWidgets();
}

void WatermarkActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const WatermarkConfig& config = WatermarkConfig::instance();
    if (mFont) {
        mFont->setCurrentText(config.fontFamily);
    }
    if (mPosition) {
        mPosition->setCurrentIndex(qBound(0, config.position, 7));
    }
    if (mPanel) {
        mPanel->setOpacity(config.opacity);
        mPanel->setFontSize(config.fontSize);
        mPanel->setGap(config.gap);
        mPanel->setColor(config.currentColor());
    }
    if (mLineEdit) {
        mLineEdit->setDisplayText(config.text);
    }
    if (mOutline) {
        const QSignalBlocker buttonBlock(mOutline);
        mOutline->setChecked(config.outline);
    }
}

bool WatermarkActions::setColor(const QColor& color)
{
    if (!mPanel) {
        return false;
    }
    mPanel->setColor(color);
    onColorChanged(color);
    return true;
}

void WatermarkActions::applyToItem()
{
    const QString text = WatermarkConfig::instance().text;
    WatermarkItem* item = WatermarkItem::getRelateItem(manage(), !text.isEmpty());
    if (!item) {
        return;
    }
    if (text.isEmpty()) {
        item->deleteSelf();
        return;
    }
    item->initParams();
}

void WatermarkActions::onTextChanged(const QString& text)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    if (config.text != text) {
        ConfStorage::instance()->set(config.key("Text"), text);
    }
    applyToItem();
}

void WatermarkActions::onPositionChanged(int position)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Position"), config.position, position);
    applyToItem();
}

void WatermarkActions::onOpacityChanged(double value)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Opacity"), config.opacity, value);
    applyToItem();
}

void WatermarkActions::onSizeChanged(double value)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("FontSize"), config.fontSize, value);
    applyToItem();
}

void WatermarkActions::onGapChanged(double value)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Gap"), config.gap, value);
    applyToItem();
}

void WatermarkActions::onColorChanged(const QColor& color)
{
    WatermarkConfig::instance().setColor(color);
    applyToItem();
}

void WatermarkActions::onOutlineClicked(bool on)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Outline"), config.outline, on);
    applyToItem();
}

void WatermarkActions::onFamilyChanged(const QString& family)
{
    WatermarkConfig& config = WatermarkConfig::instance();
    if (config.fontFamily != family) {
        ConfStorage::instance()->set(config.key("FontFamily"), family);
    }
    applyToItem();
}
