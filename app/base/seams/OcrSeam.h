#pragma once

#include "base/OcrDialogParams.h"
#include "base/OcrLanguageInfo.h"
#include "base/seams/SeamSlot.h"

#include <QList>

class QDialog;
class QWidget;

// Text recognition: its language list, model downloads and the result dialog. The defaults are
// the real services once the languages are set up at start; tests install stand-ins.
class OcrSeam
{
public:
    virtual ~OcrSeam() = default;
    static OcrSeam& current() { return SeamSlot<OcrSeam>::get(); }
    static void install(OcrSeam* impl) { SeamSlot<OcrSeam>::install(impl); }

    virtual QList<JuxOcr::OcrLanguageInfo> languages();
    virtual QString defaultLanguage();
    virtual void downloadModel(const QString& code);
    // The result dialog (it has the signal sigRemoveSpacesChanged(bool)); null when unavailable.
    virtual QDialog* createConfirmedDialog(const OcrDialogParams& params, QWidget* parent);
};
