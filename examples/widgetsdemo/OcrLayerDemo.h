#pragma once

class QWidget;

// Known text recognised by the recognition kit and laid over its image as the selectable,
// markable text layer: drag to select, the bubble menu copies and marks.
QWidget* createOcrLayerDemo();
