// Translation of an image pin's picture: in the pin itself, which then shows the translated
// picture with its blocks, or in the translation window, which borrows the pin's speech.
#include "pins/kinds/image/PinWindowPixmap.h"

#include "base/GlobalSettings.h"
#include "translation/TranslateDialogBinding.h"
#include "base/seams/AppEventsSeam.h"
#include "pins/PinWriteFailures.h"
#include "pins/kinds/image/JuxFloatTextLayerItem.h"
#include "platform/files/SafeFile.h"
#include "translation/JuxTranslate.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateFallback.h"
#include "translation/TranslateLanguageMenu.h"
#include "translation/TranslateLanguages.h"
#include "utils/FileUtils.h"
#include "widget/LanguageRemade.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QMenu>

namespace PinWindowPixmapTranslation {
const QString kTranslateJson = QStringLiteral("TranslateJson");
}

using namespace PinWindowPixmapTranslation;

bool PinWindowPixmap::isTranslateState() const
{
    return imageDisplayMode() != 0;
}

int PinWindowPixmap::translateState() const
{
    if (mTranslateRequest) {
        return 1;
    }
    if (data.contains(kTranslateJson) && mTranslateBlocks.blocks.isEmpty()) {
        return 3;
    }
    return QFile::exists(const_cast<PinWindowPixmap*>(this)->getSaveFilePath(QStringLiteral("translate"))) ? 2 : 0;
}

void PinWindowPixmap::translate(bool checked)
{
    if (!checked) {
        setImageDisplayMode(0);
        return;
    }
    if (GlobalSettings::instance().system.translationMode == 2) {
        translateTo(mTranslateBlocks.lang.isEmpty() ? GlobalSettings::instance().system.translateLanguage
                                                    : mTranslateBlocks.lang);
    } else {
        translateImageToText();
    }
}

void PinWindowPixmap::releaseTranslateRequest()
{
    if (mTranslateRequest) {
        // Disconnected first: a replaced request that still finishes must not count as the current one.
        disconnect(mTranslateRequest, nullptr, this, nullptr);
        mTranslateRequest->deleteLater();
        mTranslateRequest = nullptr;
    }
}

void PinWindowPixmap::translateTo(const QString& languageCode)
{
    if (languageCode != mTranslateBlocks.lang) {
        mTranslateBlocks = TranslateBlockList();
        data.remove(kTranslateJson);
        QFile::remove(getSaveFilePath(QStringLiteral("translate")));
        releaseTranslateRequest();
        setImageDisplayMode(0);
    }
    switch (translateState()) {
    case 3:
        showTips(tr("No content to translate"));
        return;
    case 1:
    case 2:
        setImageDisplayMode(1);
        return;
    default:
        break;
    }
    mTranslateRequest = new JuxTranslate(this, 0);
    mTranslateRequest->setProperty("requestedLanguage", languageCode);
    connect(mTranslateRequest, &JuxTranslate::sigTranslateFinished, this, &PinWindowPixmap::onTranslateFinished);
    setImageDisplayMode(1);
    // The mode may already have been 1, so the loading label is brought up here too.
    refreshPixmap();
    mTranslateRequest->translateImage(sourcePixmapForRecognition(), languageCode, QStringLiteral("auto"));
}

void PinWindowPixmap::onTranslateFinished()
{
    auto* request = qobject_cast<JuxTranslate*>(sender());
    if (!request || request != mTranslateRequest) {
        // A request replaced meanwhile: only released.
        if (request) {
            request->deleteLater();
        }
        return;
    }
    if (!request->errorString.isEmpty()) {
        showTips(request->errorString);
        releaseTranslateRequest();
        setImageDisplayMode(0);
        refreshPixmap();
        return;
    }
    mTranslateBlocks = request->blocks;
    if (mTranslateBlocks.lang.isEmpty()) {
        // What was asked for, so the same choice later finds this translation.
        mTranslateBlocks.lang = request->property("requestedLanguage").toString();
    }
    data.setValue(kTranslateJson, QVariant::fromValue(mTranslateBlocks.toJson()));
    if (mTranslateBlocks.blocks.isEmpty()) {
        releaseTranslateRequest();
        if (imageDisplayMode() == 1) {
            setImageDisplayMode(0);
            showTips(tr("No content to translate"));
        }
        refreshPixmap();
        return;
    }
    const QString path = getSaveFilePath(QStringLiteral("translate"));
    velmo::platform::WriteFailure failure;
    const bool written = velmo::platform::SafeFile::writeAll(path, request->renderImage, &failure);
    PinWriteFailures::note(written, written ? QString() : SaveFailureText(failure, path));
    if (!written) {
        qWarning() << "[PinWindowPixmap::onTranslateFinished] Writing the translation failed:"
                   << failure.detail;
        releaseTranslateRequest();
        return;
    }
    releaseTranslateRequest();
    if (imageDisplayMode() == 1) {
        refreshPixmap();
        AppEventsSeam::current().reportFeatureUsed(5);
    }
}

void PinWindowPixmap::translateImageToText()
{
    QString target = GlobalSettings::instance().system.translateLanguage;
    QString fallback = translateFallbackLanguage();
    const QString app = qApp->property("AppLanguage").toString();
    if (target == QLatin1String("follow_software")) {
        target = app;
    }
    if (fallback == QLatin1String("follow_software")) {
        fallback = app;
    }
    translateImageToTextLanguage(target, fallback);
}

void PinWindowPixmap::translateImageToTextLanguage(const QString& languageCode)
{
    translateImageToTextLanguage(languageCode, QString());
}

void PinWindowPixmap::translateImageToTextLanguage(const QString& languageCode, const QString& fallbackLang)
{
    const QImage image = sourceImageForRecognition();
    if (!JuxTranslateDialog::checkImageSize(image, this)) {
        return;
    }
    JuxTranslateDialog* dialog = nullptr;
    if (mTranslateResult.value(QStringLiteral("version")).toString() == QLatin1String("v3") &&
        mTranslateResult.contains(QStringLiteral("dstLang")) &&
        isSameTranslateLanguage(mTranslateResult.value(QStringLiteral("dstLang")).toString(), languageCode)) {
        TranslateResultParams params;
        params.result = mTranslateResult;
        params.image = image;
        params.targetLanguage = languageCode;
        params.fallbackLanguage = fallbackLang;
        params.sourceSpeechCache = &mSourceSpeechCache;
        params.translatedSpeechCache = &mTranslationSpeechCache;
        dialog = new JuxTranslateDialog(params);
    } else {
        TranslateImageParams params;
        params.image = image;
        params.targetLanguage = languageCode;
        ApplyOcrLanguageToParams(params);
        params.fallbackLanguage = fallbackLang;
        params.sourceSpeechCache = &mSourceSpeechCache;
        params.translatedSpeechCache = &mTranslationSpeechCache;
        dialog = new JuxTranslateDialog(params);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    mTranslateDialogs.removeAll(nullptr);
    mTranslateDialogs << dialog;
    QPointer<JuxTranslateDialog> guard(dialog);
    connect(dialog, &JuxTranslateDialog::sigCloseSourcePinRequested, this, [this, guard]() {
        if (guard) {
            guard->detachSourcePin();
        }
        closePinNoConfirm();
    });
    BindTranslateLanguageConfig(dialog);
    connect(dialog, &JuxTranslateDialog::sigTranslateFinished, this,
            [this](const QJsonObject& result) { mTranslateResult = result; });
    dialog->show();
}

QList<JuxTranslateDialog*> PinWindowPixmap::translateDialogs() const
{
    QList<JuxTranslateDialog*> open;
    for (const QPointer<JuxTranslateDialog>& dialog : mTranslateDialogs) {
        if (dialog) {
            open << dialog.data();
        }
    }
    return open;
}

void PinWindowPixmap::detachTranslateDialogs()
{
    // The windows outlive the pin; they must stop using its speech caches.
    for (JuxTranslateDialog* dialog : translateDialogs()) {
        dialog->detachSourcePin();
    }
    mTranslateDialogs.clear();
}

QAction* PinWindowPixmap::actionTranslate()
{
    if (!mActionTranslate) {
        mActionTranslate = new QAction(tr("Translate"), this);
        LanguageRemade::mark(mActionTranslate);
        mActionTranslate->setCheckable(true);
        setBuiltInShortcut(mActionTranslate, 67);
        connect(mActionTranslate, &QAction::toggled, this, [this](bool checked) { translate(checked); });
    }
    mActionTranslate->blockSignals(true);
    mActionTranslate->setChecked(imageDisplayMode() == 1);
    mActionTranslate->blockSignals(false);
    return mActionTranslate;
}

void PinWindowPixmap::addTranslateMenuItems(QAction* before, QMenu* menu)
{
    insertMenuAction(menu, before, actionTranslate());
    QMenu* sub = secondaryMenu(tr("Translate to"), menu);
    menu->insertMenu(before, sub);
    if (GlobalSettings::instance().system.translationMode == 2) {
        auto* languages = new TranslateLanguageMenu(imageDisplayMode() == 1 ? mTranslateBlocks.lang : QString(), sub);
        connect(languages, &TranslateLanguageMenu::sigLanguageChanged, this, &PinWindowPixmap::translateTo);
    } else {
        auto* languages =
            new TranslateLanguageMenu(mTranslateResult.value(QStringLiteral("dstLang")).toString(), sub);
        connect(languages, &TranslateLanguageMenu::sigLanguageChanged, this,
                [this](const QString& code) { translateImageToTextLanguage(code); });
    }
}
