#include "translation/TranslateDialogBinding.h"

#include "base/GlobalSettings.h"
#include "configuration/ZuvConfManage.h"
#include "ocr/OcrLanguage.h"
#include "translation/JuxTranslateDialog.h"

void ApplyOcrLanguageToParams(TranslateImageParams& params)
{
    const JuxOcr::OcrLanguageInfo language = GetOcrLanguage();
    params.ocrParams.detModelPath = language.extraModelPath;
    params.ocrParams.recModelPath = language.modelPath;
    params.ocrParams.languageCode = language.languageCode;
}

void BindTranslateLanguageConfig(JuxTranslateDialog* dialog)
{
    if (!dialog) {
        return;
    }
    QObject::connect(dialog, &JuxTranslateDialog::sigTargetLanguageChanged, dialog, [](const QString& language) {
        QString& setting = GlobalSettings::instance().system.translateLanguage;
        if (language.isEmpty() || language == setting) {
            return;
        }
        // The bound variable itself: no change callback runs for a choice made in the window.
        setting = language;
        ZuvConf::ZuvConfManage::instance()->saveToFile();
    });
}
