#pragma once

#include "widget2/JuxWidget2Global.h"
#include "widget2/SemanticTheme.h"

#include <QWidget>

namespace JuxWidget2 {

class BaseWindow;
class ThemeControl;

// The base of every control of the second control set: the colour record that applies to it, the
// pixel ratio every size is multiplied by, and the animation switch; the hooks run when colours or
// the pixel ratio change.
class JUXWIDGET2_EXPORT BaseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseWidget(QWidget* parent = nullptr);

protected:
    virtual void onPixelRatioChanged();
    virtual void onThemeChanged();

    // The record of the nearest enclosing BaseWindow, else the global current one.
    const SemanticTheme& ColorTheme() const;
    // The ratio of the nearest enclosing BaseWindow, else the screen's ratio times the UI scale.
    double PixelRatio() const;
    bool AnimationEnable() const;

private:
    friend class BaseWindow;
    friend class ThemeControl;
    friend class WindowTitleBar;

    void refreshTheme();
    static void refreshTheme(QWidget* widget);
    void refreshPixelRatioMetrics();
    static void refreshPixelRatioMetrics(QWidget* widget);
};

} // namespace JuxWidget2
