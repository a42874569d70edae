#pragma once

#include "widget/FloatPanel.h"

#include <QColor>

class ColorBtn;

// The floating panel of the comment dialog's "Text Style" button: text and background colours.
class FloatPanelEmbedTextStyle : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPanelEmbedTextStyle(QWidget* parent);

    // These only show a state; they announce nothing.
    void setTextColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    void setTextColorEnabled(bool enabled);
    void setBackgroundColorEnabled(bool enabled);

    QColor textColor() const { return mTextColor; }
    QColor backgroundColor() const { return mBackgroundColor; }
    ColorBtn* textButton() const { return mTextButton; }
    ColorBtn* backgroundButton() const { return mBackgroundButton; }

signals:
    void sigTextColorChanged(QColor color);
    void sigBackgroundColorChanged(QColor color);
    void sigTextColorEnableChanged(bool enabled);
    void sigBackgroundColorEnableChanged(bool enabled);

public slots:
    void onTextColorPicked(const QColor& color);
    void onTextToggled(bool checked);
    void onBackgroundColorPicked(const QColor& color);
    void onBackgroundToggled(bool checked);

private:
    ColorBtn* mTextButton = nullptr;
    ColorBtn* mBackgroundButton = nullptr;
    QColor mTextColor = Qt::black;
    QColor mBackgroundColor = Qt::transparent;
};
