#pragma once

#include "base/OcrDialogParams.h"
#include "base/OcrLanguageInfo.h"

class QDialog;
class QWidget;

// The language text recognition uses now: the configured one (or the interface language for
// "follow_software") when its model is there, else the default language's entry.
JuxOcr::OcrLanguageInfo GetOcrLanguage();

// The result dialog with the remove-spaces choice taken from, and written back to, the settings.
// Owned by the caller (and the parent); null when text recognition is not available.
QDialog* CreateOcrConfirmedDialog(OcrDialogParams params, QWidget* parent);
