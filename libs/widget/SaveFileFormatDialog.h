#pragma once

#include "utils/SaveFileFormats.h"
#include "widget/JuxWidgetGlobal.h"

#include <QFileDialog>

#include <functional>

// Asked whether an existing file may be replaced; true replaces it.
using ConfirmReplace = std::function<bool(const QString& path)>;

// A blocking save dialog offering `filters` with `filters[chosen]` selected; its answer follows
// the rule above. Whether an existing file is replaced is asked of the file that will be written,
// not of the name as typed: by the dialog, or by `confirmReplace` once it has closed when that is
// given (a refusal gives the empty answer).
JUXWIDGET_EXPORT SaveFileChoice GetSaveFileWithFormatByDialog(QWidget* parent, const QString& caption,
                                                              const QString& start,
                                                              const QStringList& filters, int chosen,
                                                              QFileDialog::Options options = {},
                                                              bool centerOnCursorScreen = false,
                                                              const ConfirmReplace& confirmReplace = {});
