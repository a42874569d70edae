#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QColor>
#include <QPushButton>

namespace ZuvConf {

// A push button that shows a colour as a swatch; a click offers the colour chooser and emits
// sigColorChanged when the user picks a different colour.
class JUXCONFIGURATION_EXPORT ConfColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ConfColorButton(QWidget* parent = nullptr);

    // Shows `colour`, or `fallback` while `colour` is invalid; emits nothing.
    void setDisplayState(const QColor& colour, const QColor& fallback);
    QColor color() const { return mColor; }
    QColor shownColor() const { return mColor.isValid() ? mColor : mFallback; }

signals:
    void sigColorChanged(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onClicked();

    QColor mColor;
    QColor mFallback;
};

} // namespace ZuvConf
