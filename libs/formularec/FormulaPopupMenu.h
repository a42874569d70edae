#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

class QMenu;

// A context menu of the formula views: frameless, without the system shadow, in the formula
// window's sheet at the given pixel ratio.
JUXFORMULAREC_EXPORT void styleFormulaPopupMenu(QMenu* menu, double pixelRatio);
