#pragma once

class QWidget;

// The pixel ratio of the save window a widget sits in (its "pixelRatio" property), else 1.0.
// Sizes in the save window are design lengths times this ratio.
double SaveWindowPixelRatio(const QWidget* widget);
