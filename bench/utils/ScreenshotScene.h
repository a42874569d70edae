#pragma once

#include <QImage>

// A screenshot-like image: a desktop with windows full of anti-aliased text, flat panels, icons
// and a photo region with smooth structure and sensor-like noise. Deterministic.
QImage makeScreenshotScene(int width, int height);
