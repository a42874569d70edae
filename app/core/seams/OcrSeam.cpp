#include "core/seams/OcrSeam.h"

QList<JuxOcr::OcrLanguageInfo> OcrSeam::languages()
{
    seamNotAvailable("OcrSeam::languages", false);
    return {};
}

QString OcrSeam::defaultLanguage()
{
    return QString();
}

void OcrSeam::downloadModel(const QString& code)
{
    Q_UNUSED(code);
    seamNotAvailable("OcrSeam::downloadModel", false);
}

QDialog* OcrSeam::createConfirmedDialog(const OcrDialogParams& params, QWidget* parent)
{
    Q_UNUSED(params);
    Q_UNUSED(parent);
    seamNotAvailable("OcrSeam::createConfirmedDialog", true);
    return nullptr;
}
