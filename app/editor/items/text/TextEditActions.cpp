#include "editor/items/text/TextEditActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "configuration/ConfStorage.h"
#include "editor/items/text/FloatPanelTextBackground.h"
#include "editor/items/text/FloatPanelTextOutline.h"
#include "editor/items/text/MarkTextConfig.h"
#include "style/PixelRatio.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/IconButtonWithFloatPanel.h"
#include "widget/WheelEventLimit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QFontComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QWheelEvent>

const QStringList TextEditActions::kFontSizes = {
    QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
    QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
    QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
    QStringLiteral("22"), QStringLiteral("26"), QStringLiteral("28"), QStringLiteral("36"),
    QStringLiteral("48"), QStringLiteral("56"), QStringLiteral("72")};

TextEditActions::TextEditActions(QObject* parent) : EditActions(parent), mCursor(Qt::IBeamCursor)
{
    mMinimumSize = 5 * getPixelRatio(QCursor::pos());
    MarkTextConfig& config = MarkTextConfig::instance();
    if (config.size > MarkTextConfig::kMaxSize) {
        MarkConfigBase::setIfDifferent(config.key("Size"), config.size, 72.0);
    } else if (mMinimumSize > config.size || !std::isfinite(config.size)) {
        MarkConfigBase::setIfDifferent(config.key("Size"), config.size, MarkTextConfig::kDefaultSize);
    }
}

EditActions* TextEditActions::create(QObject* parent)
{
    return new TextEditActions(parent);
}

template <class T> void TextEditActions::change(const char* param, const T& current, const T& value)
{
    MarkConfigBase::setIfDifferent(MarkTextConfig::instance().key(param), current, value);
    emit sigConfigUpdated();
}

void TextEditActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    QWidget* host = bar->getLayer(layer);
    mBold = bar->addButton(QChar(0xE62C), tr("Bold"), layer);
    mBold->setCheckable(true);
    connect(mBold, &QAbstractButton::toggled, this, &TextEditActions::onBoldToggled);
    mItalic = bar->addButton(QChar(0xE610), tr("Italics"), layer);
    mItalic->setCheckable(true);
    connect(mItalic, &QAbstractButton::toggled, this, &TextEditActions::onItalicToggled);

    mOutlineButton = new IconButtonWithFloatPanel(host);
    mOutlineButton->setIconChar(QChar(0xE619));
    mOutlineButton->setCheckable(true);
    mOutlineButton->setToolTip(tr("Text outline"));
    bar->addWidget(mOutlineButton, layer);
    mOutlinePanel = new FloatPanelTextOutline(mOutlineButton);
    mOutlineButton->setPanel(mOutlinePanel);
    connect(mOutlineButton, &QAbstractButton::toggled, this, &TextEditActions::onOutlineToggled);
    connect(mOutlinePanel, &FloatPanelTextOutline::sigOutlineSizeChanged, this,
            &TextEditActions::onOutlineSizeChanged);
    connect(mOutlinePanel, &FloatPanelTextOutline::sigColorChanged, this,
            &TextEditActions::onOutlineColorChanged);

    mBackgroundButton = new IconButtonWithFloatPanel(host);
    mBackgroundButton->setIconChar(QChar(0xE640));
    mBackgroundButton->setCheckable(true);
    mBackgroundButton->setToolTip(tr("Text background"));
    bar->addWidget(mBackgroundButton, layer);
    mBackgroundPanel = new FloatPanelTextBackground(mBackgroundButton);
    mBackgroundButton->setPanel(mBackgroundPanel);
    connect(mBackgroundButton, &QAbstractButton::toggled, this, &TextEditActions::onBackgroundToggled);
    connect(mBackgroundPanel, &FloatPanelTextBackground::sigColorChanged, this,
            &TextEditActions::onBackgroundColorChanged);
    connect(mBackgroundPanel, &FloatPanelTextBackground::sigOpacityChanged, this,
            &TextEditActions::onBackgroundOpacityChanged);
    connect(mBackgroundPanel, &FloatPanelTextBackground::sigRoundedChanged, this,
            &TextEditActions::onBackgroundRoundedChanged);
    connect(mBackgroundPanel, &FloatPanelTextBackground::sigPaddingChanged, this,
            &TextEditActions::onBackgroundPaddingChanged);

    bar->addGapLine(layer, 2, 4, 0.5);
    mFamily = new QFontComboBox(host);
    mFamily->setObjectName(QStringLiteral("FontFamilyCombox"));
    mFamily->setToolTip(tr("Font family"));
    bar->addWidget(mFamily, layer);
    connect(mFamily, &QComboBox::currentTextChanged, this, &TextEditActions::onFamilyChanged);

    mSize = new QComboBox(host);
    mSize->setObjectName(QStringLiteral("FontSizeCombox"));
    mSize->setEditable(true);
    mSize->addItems(kFontSizes);
    mSize->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), mSize));
    mSize->setToolTip(tr("Font size"));
    ComboBoxWheelSwitcher::Install(mSize, 40);
    bar->addWidget(mSize, layer);
    connect(mSize, &QComboBox::currentTextChanged, this, &TextEditActions::onSizeTextChanged);
    connect(bar, &ActionsBar::sigWheelEvent, this, &TextEditActions::onBarWheel);

    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &TextEditActions::onColorChanged);
    refreshWidgets();
}

void TextEditActions::showFontSize(double size)
{
    if (!mSize) {
        return;
    }
    const QSignalBlocker block(mSize);
    mSize->setEditText(formatFontSize(size));
}

void TextEditActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkTextConfig& config = MarkTextConfig::instance();
    if (mBold) {
        mBold->setChecked(config.bold);
    }
    if (mItalic) {
        mItalic->setChecked(config.italic);
    }
    if (mOutlineButton) {
        mOutlineButton->setChecked(config.outline);
    }
    if (mFamily) {
        mFamily->setCurrentText(config.family);
    }
    if (mSize) {
        mSize->setCurrentText(formatFontSize(config.size));
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(config.currentColor(), false);
    }
    if (mOutlinePanel) {
        mOutlinePanel->setColor(config.outlineColor);
        mOutlinePanel->setOutlineSize(int(config.outlineSize));
    }
    if (mBackgroundButton) {
        mBackgroundButton->setChecked(config.background);
    }
    if (mBackgroundPanel) {
        mBackgroundPanel->setColor(config.backgroundColor);
        mBackgroundPanel->setOpacity(int(config.backgroundOpacity));
        mBackgroundPanel->setRounded(int(config.backgroundRounded));
        mBackgroundPanel->setPadding(int(config.backgroundPadding));
    }
}

void TextEditActions::onBoldToggled(bool on)
{
    change("Blod", MarkTextConfig::instance().bold, on);
}

void TextEditActions::onItalicToggled(bool on)
{
    change("Italics", MarkTextConfig::instance().italic, on);
}

void TextEditActions::onOutlineToggled(bool on)
{
    change("Outline", MarkTextConfig::instance().outline, on);
}

void TextEditActions::onOutlineSizeChanged(double size)
{
    change("OutlineSize", MarkTextConfig::instance().outlineSize, size);
}

void TextEditActions::onOutlineColorChanged(const QColor& color)
{
    change("OutlineColor", MarkTextConfig::instance().outlineColor, color);
}

void TextEditActions::onBackgroundToggled(bool on)
{
    change("Background", MarkTextConfig::instance().background, on);
}

void TextEditActions::onBackgroundColorChanged(const QColor& color)
{
    change("BackgroundColor", MarkTextConfig::instance().backgroundColor, color);
}

void TextEditActions::onBackgroundOpacityChanged(double value)
{
    change("BackgroundOpacity", MarkTextConfig::instance().backgroundOpacity, value);
}

void TextEditActions::onBackgroundRoundedChanged(double value)
{
    change("BackgroundRounded", MarkTextConfig::instance().backgroundRounded, value);
}

void TextEditActions::onBackgroundPaddingChanged(double value)
{
    change("BackgroundPadding", MarkTextConfig::instance().backgroundPadding, value);
}

void TextEditActions::onFamilyChanged(const QString& family)
{
    MarkTextConfig& config = MarkTextConfig::instance();
    if (config.family != family) {
        ConfStorage::instance()->set(config.key("Family"), family);
    }
    emit sigConfigUpdated();
}

void TextEditActions::onSizeTextChanged(const QString& text)
{
    change("Size", MarkTextConfig::instance().size, text.toDouble());
}

void TextEditActions::onColorChanged(const QColor& color)
{
    MarkTextConfig::instance().setColor(color);
    emit sigConfigUpdated();
}

void TextEditActions::onBarWheel(QWheelEvent* event)
{
    if (!event || JuxWidget::WheelEventLimit(event, 50, false)) {
        return;
    }
    double size = MarkTextConfig::instance().size;
    if (event->angleDelta().y() > 0) {
        size += 1;
    } else if (event->angleDelta().y() < 0) {
        size -= 1;
    }
    size =
        std::max(std::max(std::min(size, MarkTextConfig::kMaxSize), MarkTextConfig::kMinSize), mMinimumSize);
    if (mSize) {
        mSize->setEditText(formatFontSize(size));
    } else {
        onSizeTextChanged(formatFontSize(size));
    }
}
