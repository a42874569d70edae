#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace JuxAuth {

// One of the account library's sheets: a developer copy in "ThirdParty/JuxAuthOS/res/" beside the
// program when there is one, else the built-in resource. The working directory is never consulted,
// so a file in whatever folder Velmo was started from cannot restyle the dialogs.
JUXAUTH_EXPORT QString authStyleSheetPath(const QString& fileName);

// Applies the named sheets (in order) through the theme's pre-processor now and again after every
// theme change for as long as the widget lives. ratio 0: the widget's own.
JUXAUTH_EXPORT void applyAuthStyleSheets(QWidget* widget, const QStringList& fileNames, bool withCommonWindowQss,
                                         double ratio = 0);

} // namespace JuxAuth
