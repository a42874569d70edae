#pragma once

class QString;
class QWidget;

// Lines on standard output, flushed at once, for the tests that drive the demo from outside.
void demoSay(const QString& line);
// "geometry <name> <x> <y> <width> <height>" of the widget on the screen.
void demoPrintGeometry(const QString& name, const QWidget* widget);
