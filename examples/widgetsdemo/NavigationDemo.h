#pragma once

class QWidget;

// The folder tree (with its section label), the sidebar, two task rows and a label under a
// sweep of light, side by side; user actions are printed.
QWidget* createNavigationControls(QWidget* parent);
