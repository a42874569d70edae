#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QPushButton>

#include <functional>

class FloatPanel;

// A checkable push button that carries a float panel (shown while it is checked and hovered) and
// draws a small drop arrow in its bottom-right corner. Unlike the other hosts it owns its panel.
class JUXWIDGET_EXPORT ButtonWithFloatPanel : public QPushButton
{
    Q_OBJECT
public:
    explicit ButtonWithFloatPanel(QWidget* parent = nullptr);
    ~ButtonWithFloatPanel() override;

    void setPanel(FloatPanel* panel);
    // The panel `maker` returns is made at the button's first hover, or by makePanel: a panel
    // most uses of the button never show costs its making nowhere else.
    void setPanelMaker(std::function<FloatPanel*()> maker);
    FloatPanel* makePanel();
    // The panel made so far, if any.
    FloatPanel* panel() const { return mPanel; }
    void setDispalyArrow(bool display) { displayArrow = display; }
    bool isArrowDisplayed() const { return displayArrow; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool displayArrow = true;
    FloatPanel* mPanel = nullptr;
    std::function<FloatPanel*()> mMaker;
};
