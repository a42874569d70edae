#pragma once

#include "style/PixelRatio.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QScreen>

// Gives the controls of the second control set an exact pixel ratio whatever the screen's dpi
// (100 on the offscreen platform), through the UI scale factor; restores 1.0 afterwards.
struct ScreenRatio
{
    explicit ScreenRatio(double wanted = 1.0) { set(wanted); }
    ~ScreenRatio() { JuxWidget2::ThemeControl::instance()->setUiScaleFactor(1.0); }
    static void set(double wanted)
    {
        JuxWidget2::ThemeControl::instance()->setUiScaleFactor(
            wanted / getPixelRatio(QGuiApplication::primaryScreen()));
    }
};
