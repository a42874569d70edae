#include "editor/items/comment/FloatPanelEmbedTextStyle.h"

#include "editor/items/comment/ColorBtn.h"
#include "editor/items/comment/EmbedTextParam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace FloatPanelEmbedTextStyleRows {

ColorBtn* addRow(QVBoxLayout* column, QWidget* parent, const QString& title, const QString& label)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(title, parent));
    row->addStretch();
    auto* button = new ColorBtn(label, parent);
    button->setCheckable(true);
    button->setChecked(true);
    button->setProperty("IconFontButton", "1");
    button->setToolTip(title);
    row->addWidget(button);
    column->addLayout(row);
    return button;
}

} // namespace FloatPanelEmbedTextStyleRows

FloatPanelEmbedTextStyle::FloatPanelEmbedTextStyle(QWidget* parent) : FloatPanel(parent)
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    mTextButton = FloatPanelEmbedTextStyleRows::addRow(column, central, tr("Text Color"), QStringLiteral("T"));
    mBackgroundButton =
        FloatPanelEmbedTextStyleRows::addRow(column, central, tr("Background Color"), QStringLiteral("B"));
    setCentralWidget(central);
    mTextButton->setColor(mTextColor);
    mBackgroundButton->setColor(mBackgroundColor);
    connect(mTextButton, &ColorBtn::sigColorChanged, this, &FloatPanelEmbedTextStyle::onTextColorPicked);
    connect(mTextButton, &ColorBtn::toggled, this, &FloatPanelEmbedTextStyle::onTextToggled);
    connect(mBackgroundButton, &ColorBtn::sigColorChanged, this, &FloatPanelEmbedTextStyle::onBackgroundColorPicked);
    connect(mBackgroundButton, &ColorBtn::toggled, this, &FloatPanelEmbedTextStyle::onBackgroundToggled);
}

void FloatPanelEmbedTextStyle::onTextColorPicked(const QColor& color)
{
    mTextColor = EmbedTextParam::opaqueIfClear(color);
    mTextButton->setColor(mTextColor);
    if (mTextButton->isChecked()) {
        emit sigTextColorChanged(mTextColor);
    }
}

void FloatPanelEmbedTextStyle::onTextToggled(bool checked)
{
    if (!checked) {
        // The text always has a colour: unchecking is refused.
        const QSignalBlocker block(mTextButton);
        mTextButton->setChecked(true);
        return;
    }
    emit sigTextColorEnableChanged(true);
    emit sigTextColorChanged(mTextColor);
}

void FloatPanelEmbedTextStyle::onBackgroundColorPicked(const QColor& color)
{
    mBackgroundColor = EmbedTextParam::opaqueIfClear(color);
    mBackgroundButton->setColor(mBackgroundColor);
    if (mBackgroundButton->isChecked()) {
        emit sigBackgroundColorChanged(mBackgroundColor);
    }
}

void FloatPanelEmbedTextStyle::onBackgroundToggled(bool checked)
{
    emit sigBackgroundColorEnableChanged(checked);
    if (checked) {
        emit sigBackgroundColorChanged(mBackgroundColor);
    }
}

void FloatPanelEmbedTextStyle::setTextColor(const QColor& color)
{
    const QSignalBlocker block(this);
    mTextColor = color.isValid() ? EmbedTextParam::opaqueIfClear(color) : QColor(Qt::black);
    mTextButton->setColor(mTextColor);
}

void FloatPanelEmbedTextStyle::setBackgroundColor(const QColor& color)
{
    const QSignalBlocker block(this);
    mBackgroundColor = color.isValid() ? color : QColor(Qt::transparent);
    mBackgroundButton->setColor(mBackgroundColor);
}

void FloatPanelEmbedTextStyle::setTextColorEnabled(bool)
{
    const QSignalBlocker block(mTextButton);
    mTextButton->setChecked(true);
}

void FloatPanelEmbedTextStyle::setBackgroundColorEnabled(bool enabled)
{
    const QSignalBlocker block(mBackgroundButton);
    mBackgroundButton->setChecked(enabled);
}
