#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QPointer>
#include <QRadioButton>

class FloatPanel;

// A radio button whose indicator is a colour swatch. In the custom mode a click on the selected
// swatch opens the colour chooser, keeping the float panel it sits in open meanwhile.
class JUXWIDGET_EXPORT ColorRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    enum ColorMode
    {
        ColorModeNormal = 0,
        ColorModeBlackWhite = 1,
        ColorModeCustom = 2,
    };

    explicit ColorRadioButton(QWidget* parent = nullptr);

    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    ColorMode colorMode() const { return mMode; }
    void setColorMode(ColorMode mode);
    void setShowAlphaChannel(bool show) { mShowAlpha = show; }
    void setRelatePanel(FloatPanel* panel);
    FloatPanel* relatePanel() const;

public slots:
    void onToggled(bool checked);
    void popupColorDialog();

signals:
    void sigColorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor mColor;
    ColorMode mMode = ColorModeNormal;
    bool mShowAlpha = false;
    QPointer<FloatPanel> mPanel;
};
