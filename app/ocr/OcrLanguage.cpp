#include "ocr/OcrLanguage.h"

#include "base/GlobalSettings.h"
#include "base/OcrRemoveSpacesLink.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/OcrSeam.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

constexpr int kFeatureCopyOcrDirectly = 3;

JuxOcr::OcrLanguageInfo findLanguage(const QList<JuxOcr::OcrLanguageInfo>& list, const QString& code)
{
    for (const JuxOcr::OcrLanguageInfo& info : list) {
        if (info.languageCode == code) {
            return info;
        }
    }
    return {};
}

} // namespace

JuxOcr::OcrLanguageInfo GetOcrLanguage()
{
    QString code = GlobalSettings::instance().system.ocrLanguage;
    if (code == QLatin1String("follow_software")) {
        code = qApp ? qApp->property("AppLanguage").toString() : QString();
    }
    OcrSeam& ocr = OcrSeam::current();
    const QList<JuxOcr::OcrLanguageInfo> list = ocr.languages();
    const JuxOcr::OcrLanguageInfo chosen = findLanguage(list, code);
    if (chosen.isAvailable()) {
        return chosen;
    }
    const QString defaultCode = ocr.defaultLanguage();
    const JuxOcr::OcrLanguageInfo fallback = findLanguage(list, defaultCode);
    if (fallback.isAvailable()) {
        return fallback;
    }
    if (!defaultCode.isEmpty()) {
        ocr.downloadModel(defaultCode);
    }
    for (const JuxOcr::OcrLanguageInfo& info : list) {
        if (info.isAvailable()) {
            return info;
        }
    }
    return {};
}

QDialog* CreateOcrConfirmedDialog(OcrDialogParams params, QWidget* parent)
{
    params.removeSpaces = GlobalSettings::instance().system.ocrRemoveSpaces;
    QDialog* dialog = OcrSeam::current().createConfirmedDialog(params, parent);
    if (!dialog) {
        return nullptr;
    }
    if (params.copyDirectly) {
        AppEventsSeam::current().reportFeatureUsed(kFeatureCopyOcrDirectly);
    }
    new OcrRemoveSpacesLink(dialog);
    return dialog;
}
