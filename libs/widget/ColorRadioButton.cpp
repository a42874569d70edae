#include "widget/ColorRadioButton.h"

#include "style/SharedStyles.h"
#include "widget/ColorRadioButtonProxyStyle.h"
#include "widget/DialogUtils.h"
#include "widget/FloatPanel.h"

#include <QMouseEvent>
#include <QTimer>

ColorRadioButton::ColorRadioButton(QWidget* parent) : QRadioButton(parent)
{
    if (parent) {
        mPanel = qobject_cast<FloatPanel*>(parent->parent());
    }
    setProperty("class", "ColorRadioButton");
    setStyle(SharedStyles::shared(QStringLiteral("ColorRadioButton"),
                                  [] { return new ColorRadioButtonProxyStyle; }));
    connect(this, &QRadioButton::toggled, this, &ColorRadioButton::onToggled);
}

void ColorRadioButton::setRelatePanel(FloatPanel* panel)
{
    mPanel = panel;
}

FloatPanel* ColorRadioButton::relatePanel() const
{
    return mPanel;
}

void ColorRadioButton::setColor(const QColor& color)
{
    mColor = color;
    update();
}

void ColorRadioButton::setColorMode(ColorMode mode)
{
    mMode = mode;
    update();
}

void ColorRadioButton::onToggled(bool checked)
{
    if (checked) {
        emit sigColorChanged(mColor);
    }
}

void ColorRadioButton::mousePressEvent(QMouseEvent* event)
{
    if (isChecked() && mMode == ColorModeCustom) {
        if (mPanel) {
            mPanel->setPreventHide(true);
        }
        QTimer::singleShot(0, this, &ColorRadioButton::popupColorDialog);
    }
    QRadioButton::mousePressEvent(event);
}

void ColorRadioButton::popupColorDialog()
{
    QPointer<ColorRadioButton> self(this);
    const QColor chosen = getColorByDialog(
        mColor, this, tr("Select Color"),
        [this](const QColor& colour) {
            mColor = colour;
            update();
            emit sigColorChanged(colour);
        },
        mShowAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions(), nullptr);
    if (!self) {
        return;
    }
    if (chosen.isValid()) {
        mColor = chosen;
        update();
        emit sigColorChanged(chosen);
    }
    if (mPanel) {
        mPanel->setPreventHide(false);
    }
}
