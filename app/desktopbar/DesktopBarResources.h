#pragma once

#include <QString>

// Registers the desktop bar's embedded style sheet and pictures; safe to call more than once.
void initDesktopBarResources();

// The bar's style sheet: a developer's copy "res/qss/desktopbar.qss" beside the program when
// there is one (never one in the working directory), else the embedded sheet.
QString desktopBarStyleSheetPath();
