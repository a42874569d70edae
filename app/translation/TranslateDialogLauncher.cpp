#include "translation/TranslateDialogLauncher.h"

#include "base/GlobalSettings.h"
#include "translation/TranslateDialogBinding.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateFallback.h"
#include "utils/LogSafe.h"

#include <QApplication>
#include <QDebug>
#include <QMimeData>
#include <QPixmap>

namespace TranslateDialogLauncher {

namespace {

QString resolved(const QString& code)
{
    return code == QLatin1String("follow_software") && qApp ? qApp->property("AppLanguage").toString() : code;
}

void present(JuxTranslateDialog* dialog)
{
    BindTranslateLanguageConfig(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

QString configuredTargetLanguage()
{
    return resolved(GlobalSettings::instance().system.translateLanguage);
}

QString configuredFallbackLanguage()
{
    return resolved(translateFallbackLanguage());
}

JuxTranslateDialog* openImageTranslation(const QImage& image, QWidget* parent)
{
    if (image.isNull() || !JuxTranslateDialog::checkImageSize(image, parent)) {
        return nullptr;
    }
    TranslateImageParams params;
    params.image = image;
    params.targetLanguage = configuredTargetLanguage();
    params.fallbackLanguage = configuredFallbackLanguage();
    ApplyOcrLanguageToParams(params);
    auto* dialog = new JuxTranslateDialog(params, nullptr);
    present(dialog);
    return dialog;
}

JuxTranslateDialog* openTextTranslation(const QString& text, const QString& target, const QString& fallback)
{
    TranslateTextParams params;
    params.text = text;
    params.targetLanguage = target;
    params.fallbackLanguage = fallback;
    auto* dialog = new JuxTranslateDialog(params, nullptr);
    present(dialog);
    return dialog;
}

bool translateClipboardData(const QMimeData* data, bool* handled)
{
    *handled = false;
    if (!data) {
        return false;
    }
    QImage image;
    if (data->hasImage()) {
        const QVariant value = data->imageData();
        image = value.canConvert<QImage>() ? value.value<QImage>() : value.value<QPixmap>().toImage();
    }
    if (!image.isNull()) {
        *handled = true;
        qInfo() << "[TranslateDialogLauncher::translateClipboardData] Translating the clipboard's image. size="
                << image.size();
        return openImageTranslation(image, nullptr) != nullptr;
    }
    if (data->hasText()) {
        *handled = true;
        qInfo().noquote() << "[TranslateDialogLauncher::translateClipboardData] Translating the clipboard's text."
                          << describeTextForLog(data->text());
        return openTextTranslation(data->text(), configuredTargetLanguage(), configuredFallbackLanguage()) != nullptr;
    }
    return false;
}

} // namespace TranslateDialogLauncher
