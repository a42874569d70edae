// The image pin's text: recognition of its source image, the layer of recognised or translated
// text over the picture, its selection, marks and copy commands.
#include "pins/PinGraphicView.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrLanguage.h"
#include "ocr/OcrTextLayerItem.h"
#include "pins/kinds/image/JuxFloatTextLayerItem.h"
#include "pins/kinds/image/PinGraphicsPixmapItem.h"
#include "pins/kinds/image/PinImageRecord.h"
#include "platform/kits/JuxOcrObject.h"
#include "saving/ClipboardUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/ThreadUtils.h"
#include "widget/JuxBubbleMenu.h"
#include "widget/LanguageRemade.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsItem>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace PinWindowPixmapText {
const QString kManual = QStringLiteral("HideOcrLayerManual");
const QString kMark = QStringLiteral("HideOcrLayerMark");
const QString kRoiMode = QStringLiteral("HideOcrLayerRoiMode");
const QString kOcrTextJson = QStringLiteral("OcrTextJson");
const QString kSelectable = QStringLiteral("OcrTextSelectable");
constexpr int kSelectionDialogBit = 2;
constexpr int kAllTextDialogBit = 4;
const char* const kConfirmationKey = "System.Text Recognition.CopyTextConfirmation";

PinWindowPixmap::TextMenuQuestion& textMenuQuestion()
{
    static PinWindowPixmap::TextMenuQuestion question;
    return question;
}

int ocrLayoutSetting()
{
    return GlobalSettings::instance().system.ocrLayout;
}

bool dialogWanted(int bit)
{
    return (GlobalSettings::instance().system.copyTextConfirmation & bit) != 0;
}

QJsonDocument toDocument(const QVariant& value)
{
    if (value.canConvert<QJsonDocument>()) {
        return value.value<QJsonDocument>();
    }
    if (value.canConvert<QJsonObject>()) {
        return QJsonDocument(value.toJsonObject());
    }
    return QJsonDocument::fromVariant(value);
}
} // namespace PinWindowPixmapText

using namespace PinWindowPixmapText;

void PinWindowPixmap::setTextMenuQuestion(TextMenuQuestion question)
{
    textMenuQuestion() = std::move(question);
}

int PinWindowPixmap::ocrState() const
{
    if (mOcrObject) {
        return 1;
    }
    if (!mOcrResult.isEmpty()) {
        return 2;
    }
    return mOcrResult.getLanguage().isEmpty() ? 0 : 3;
}

void PinWindowPixmap::detectText(const JuxOcr::OcrLanguageInfo& language)
{
    cancelOcr();
    JuxOcr::JuxOcrParams params;
    if (!language.isAvailable()) {
        showTips(tr("Language not supported"));
        return;
    }
    params.detModelPath = language.extraModelPath;
    params.recModelPath = language.modelPath;
    params.languageCode = language.languageCode;
    // A stored source is read when the recognition's turn comes: behind thirty others it waits
    // as nothing.
    if (JuxOcr::JuxOcrObject::PictureReader stored = storedSourceReader()) {
        qInfo() << "[PinWindowPixmap::detectText] Recognising the stored source image, language:"
                << language.languageCode;
        mOcrObject = new JuxOcr::JuxOcrObject(std::move(stored), params, JuxOcr::OcrModeLayout, this);
    } else {
        const QImage image = sourceImageForRecognition();
        LogMemorySnapshot(QStringLiteral("PinWindowPixmap OCR submitted imageBytes=%1")
                              .arg(qint64(image.height()) * image.bytesPerLine()));
        qInfo() << "[PinWindowPixmap::detectText] Recognising the source image, language:"
                << language.languageCode;
        mOcrObject = new JuxOcr::JuxOcrObject(image, params, JuxOcr::OcrModeLayout, this);
    }
    mOcrResult = JuxOcr::TextBlockList();
    connect(mOcrObject, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished, this, &PinWindowPixmap::onOcrFinished);
    connect(mOcrObject, &JuxOcr::JuxOcrObject::sigError, this, &PinWindowPixmap::onOcrError);
    if (mOcrObject->hasError()) {
        qWarning().noquote() << "[PinWindowPixmap::detectText] Failed to start OCR:"
                             << mOcrObject->getError().toString();
        cancelOcr();
    }
}

void PinWindowPixmap::enterEvent(QEvent* event)
{
    PinWindow::enterEvent(event);
    if (mOcrObject) {
        mOcrObject->prefer();
    }
}

void PinWindowPixmap::onActivationChanged()
{
    PinWindow::onActivationChanged();
    if (mOcrObject && isActiveWindow()) {
        mOcrObject->prefer();
    }
}

void PinWindowPixmap::releaseOcrObject(JuxOcr::JuxOcrObject* object, const char* reason)
{
    disconnect(object, nullptr, this, nullptr);
    object->deleteLater();
    if (object == mOcrObject) {
        mOcrObject = nullptr;
    }
    ScheduleMemoryPressureRelief(QString::fromLatin1(reason));
}

void PinWindowPixmap::cancelOcr()
{
    if (!mOcrObject) {
        return;
    }
    mOcrObject->cancel();
    releaseOcrObject(mOcrObject, "PinWindowPixmap OCR canceled");
}

JuxOcr::JuxOcrObject* PinWindowPixmap::currentOcrSender()
{
    auto* object = qobject_cast<JuxOcr::JuxOcrObject*>(sender());
    if (object && object != mOcrObject) {
        // A recognition replaced meanwhile: only released.
        object->deleteLater();
        return nullptr;
    }
    return object;
}

void PinWindowPixmap::onOcrError(const JuxOcr::JuxOcrError& error)
{
    if (JuxOcr::JuxOcrObject* object = currentOcrSender()) {
        qWarning().noquote() << "[PinWindowPixmap::onOcrError] OCR failed:" << error.toString();
        releaseOcrObject(object, "PinWindowPixmap OCR failed");
    }
}

void PinWindowPixmap::onOcrFinished()
{
    if (JuxOcr::JuxOcrObject* object = currentOcrSender()) {
        const JuxOcr::TextBlockList result = object->getLayoutResult();
        releaseOcrObject(object, "PinWindowPixmap OCR finished");
        onOcrResult(result);
    }
}

void PinWindowPixmap::onOcrLanguageChosen(const JuxOcr::OcrLanguageInfo& language)
{
    detectText(language);
    showTips(tr("Detecting..."));
}

void PinWindowPixmap::onOcrResult(const JuxOcr::TextBlockList& list)
{
    destroyTextLayer();
    mOcrResult = list;
    if (!mOcrResult.isLogicalPixel()) {
        mOcrResult.scaleCoordinates(1.0 / qMax(imageDevicePixelRatio(1.0), 1.0));
        mOcrResult = JuxOcr::TextBlockList(mOcrResult.blocks(), mOcrResult.getLanguage(), true);
    }
    // A new result drops the marks of the old one.
    setOcrTextJson(mOcrResult.toJson());
    if (mOcrResult.isEmpty() && mOcrResult.getLanguage().isEmpty()) {
        return;
    }
    refreshTextLayer();
    if (mTextLayer && !mTextLayer->isTranslationLayer() && mImageRecord) {
        mImageRecord->setValue(QStringLiteral("OcrResult"), mTextLayer->allText(ocrLayoutSetting()));
    }
    if (!data.contains(kSelectable)) {
        setOcrTextSelectable(GlobalSettings::instance().pin.defaultTextSelectable);
    }
    setLayerHidden(kManual, !ocrTextSelectable(false));
    qInfo() << "[PinWindowPixmap::onOcrResult] Recognition result taken, blocks:"
            << mOcrResult.blocks().size();
}

void PinWindowPixmap::destroyTextLayer()
{
    delete mTextLayer;
    mTextLayer = nullptr;
}

void PinWindowPixmap::refreshTextLayer()
{
    if (imageDisplayMode() == 1) {
        if (!(mTextLayer && mTextLayer->isTranslationLayer() &&
              mTextLayer->language() == mTranslateBlocks.lang)) {
            destroyTextLayer();
            if (!mTranslateBlocks.blocks.isEmpty() && mImageItem) {
                mTextLayer = new JuxFloatTextLayerItem(mTranslateBlocks, this, mImageItem);
            }
        }
    } else if (!(mTextLayer && !mTextLayer->isTranslationLayer() &&
                 mTextLayer->language() == mOcrResult.getLanguage())) {
        destroyTextLayer();
        if (!mOcrResult.isEmpty() && mImageItem) {
            mTextLayer = new JuxFloatTextLayerItem(mOcrResult, this, mImageItem);
            mTextLayer->setHighlightChangedCallback([this]() {
                if (mTextLayer) {
                    setOcrTextHighlightData(mTextLayer->highlightData());
                }
            });
            mTextLayer->setBubbleMenuClosedCallback([this]() {
                if (!LocalStorage.get(QStringLiteral("BubbleMenu.CloseNoAsk"), true).toBool()) {
                    return;
                }
                QTimer::singleShot(50, this, [this]() { askStopTextMenus(); });
            });
            const QJsonObject marks = getOcrTextHighlightData();
            if (!marks.isEmpty()) {
                mTextLayer->setHighlightData(marks);
            }
        }
    }
    if (mTextLayer) {
        mTextLayer->graphicsItem()->setVisible(mLayerHideReasons.isEmpty());
    }
}

void PinWindowPixmap::askStopTextMenus()
{
    bool dontAsk = false;
    int button = 0;
    if (textMenuQuestion()) {
        button = textMenuQuestion()(&dontAsk);
    } else {
        JuxMsgBox box(this);
        box.setTitle(tr("Tip"));
        box.setMessage(tr("Do you want to stop displaying text menus in the future?"));
        box.setButton(JuxMsgBox::ButtonCancel, tr("Continue to show"), JuxMsgBox::ButtonColorNone);
        box.setButton(JuxMsgBox::ButtonConfirm, tr("Don't show again"), JuxMsgBox::ButtonColorDanger);
        box.setNotAskAgainVisible(true);
        box.setNotAskAgainText(tr("Don't ask again"));
        button = box.exec() == JuxMsgBox::ButtonConfirm ? 1 : 0;
        dontAsk = box.isNotAskAgain();
    }
    if (dontAsk) {
        LocalStorage.set(QStringLiteral("BubbleMenu.CloseNoAsk"), false);
        LocalStorage.save();
    }
    if (button == 1) {
        ConfStorage::instance()->set(QStringLiteral("Pin.Image.ShowTextPopupMenu"), false);
        GlobalSettings::instance().pin.imageShowTextPopupMenu = false;
    }
}

void PinWindowPixmap::setLayerHidden(const QString& reason, bool hidden)
{
    if (hidden) {
        mLayerHideReasons.insert(reason);
    } else {
        mLayerHideReasons.remove(reason);
    }
    if (mTextLayer) {
        mTextLayer->graphicsItem()->setVisible(mLayerHideReasons.isEmpty());
    }
}

bool PinWindowPixmap::isTextLayerVisible() const
{
    return mTextLayer && mTextLayer->graphicsItem()->isVisible();
}

bool PinWindowPixmap::ocrTextSelectable(bool fallback) const
{
    return data.contains(kSelectable) ? data.getBool(kSelectable, fallback) : fallback;
}

void PinWindowPixmap::setOcrTextSelectable(bool enable)
{
    if (!data.contains(kSelectable) || data.getBool(kSelectable, !enable) != enable) {
        data.setValue(kSelectable, enable);
    }
}

bool PinWindowPixmap::isTextSelectable()
{
    return ocrTextSelectable(GlobalSettings::instance().pin.defaultTextSelectable);
}

void PinWindowPixmap::setTextSelectable(bool enable)
{
    const int state = ocrState();
    if (state == 1) {
        return;
    }
    if (state == 0 && enable) {
        showTips(tr("Recognizing text..."));
        setOcrTextSelectable(true);
        detectText(GetOcrLanguage());
        return;
    }
    if (state == 3 && enable) {
        showTips(tr("No text detected"));
        return;
    }
    setOcrTextSelectable(enable);
    setLayerHidden(kManual, !enable);
}

bool PinWindowPixmap::selectAllText()
{
    if (!mTextLayer || !mLayerHideReasons.isEmpty()) {
        return false;
    }
    mTextLayer->selectAll();
    return true;
}

QJsonDocument PinWindowPixmap::ocrTextDocument() const
{
    return toDocument(data.value(kOcrTextJson));
}

void PinWindowPixmap::setOcrTextJson(const QJsonDocument& document)
{
    if (!data.contains(kOcrTextJson) || ocrTextDocument() != document) {
        data.setValue(kOcrTextJson, QVariant::fromValue(document));
    }
}

QJsonObject PinWindowPixmap::getOcrTextHighlightData() const
{
    if (!hasOcrTextJson()) {
        qWarning() << "[PinWindowPixmap::getOcrTextHighlightData] getOcrTextHighlightData without ocr data";
        return {};
    }
    const QJsonDocument document = ocrTextDocument();
    if (!document.isObject()) {
        qWarning()
            << "[PinWindowPixmap::getOcrTextHighlightData] getOcrTextHighlightData ocr data is not object";
        return {};
    }
    return document.object().value(QStringLiteral("highlightData")).toObject();
}

void PinWindowPixmap::setOcrTextHighlightData(const QJsonObject& marks)
{
    if (!hasOcrTextJson()) {
        qWarning() << "[PinWindowPixmap::setOcrTextHighlightData] setOcrTextHighlightData without ocr data";
        return;
    }
    const QJsonDocument document = ocrTextDocument();
    if (!document.isObject()) {
        qWarning()
            << "[PinWindowPixmap::setOcrTextHighlightData] setOcrTextHighlightData ocr data is not object";
        return;
    }
    QJsonObject object = document.object();
    object.insert(QStringLiteral("highlightData"), marks);
    setOcrTextJson(QJsonDocument(object));
}

bool PinWindowPixmap::restoreOcrResult()
{
    if (!hasOcrTextJson()) {
        return false;
    }
    bool ok = false;
    JuxOcr::TextBlockList stored = JuxOcr::TextBlockList::fromJson(ocrTextDocument(), &ok);
    if (!ok || stored.getLanguage().isEmpty() || !stored.isLogicalPixel()) {
        qWarning()
            << "[PinWindowPixmap::restoreOcrResult] stored recognition result unreadable, recognising again";
        return false;
    }
    mOcrResult = stored;
    qInfo() << "[PinWindowPixmap::restoreOcrResult] Stored recognition result taken, blocks:"
            << stored.blocks().size();
    return true;
}

void PinWindowPixmap::restoreTranslateBlocks()
{
    if (!data.contains(QStringLiteral("TranslateJson"))) {
        return;
    }
    mTranslateBlocks = TranslateBlockList(toDocument(data.value(QStringLiteral("TranslateJson"))));
    if (!mTranslateBlocks.logicalCoordinates) {
        mTranslateBlocks.toLogicalCoordinates(1.0 / qMax(imageDevicePixelRatio(1.0), 1.0));
        data.setValue(QStringLiteral("TranslateJson"), QVariant::fromValue(mTranslateBlocks.toJson()));
    }
}

void PinWindowPixmap::initTextLayer(bool restored)
{
    // Presses on the text select it; elsewhere they stay the pin's (move, zoom, close).
    if (view()) {
        view()->setScenePressFilter(
            [this](QPointF scenePos) { return isTextLayerVisible() && !textRectAt(scenePos).isNull(); });
    }
    const bool selectable = isTextSelectable();
    // Without a model the pin stays unrecognised and quiet: a tip on every new pin would only
    // repeat that recognition is not set up.
    auto recogniseIfPossible = [this]() {
        const JuxOcr::OcrLanguageInfo language = GetOcrLanguage();
        if (language.isAvailable()) {
            detectText(language);
        } else {
            qInfo() << "[PinWindowPixmap::initTextLayer] no recognition language available";
        }
    };
    if (!restored) {
        if (selectable) {
            recogniseIfPossible();
        }
        return;
    }
    setOcrTextSelectable(selectable);
    if (selectable) {
        // A stored result comes back with its marks; only a pin without one is recognised.
        if (!restoreOcrResult()) {
            recogniseIfPossible();
        }
    } else {
        restoreOcrResult();
        setLayerHidden(kManual, true);
    }
    restoreTranslateBlocks();
    refreshTextLayer();
}

void PinWindowPixmap::setMarkEnable(bool enable)
{
    PinWindow::setMarkEnable(enable);
    setLayerHidden(kMark, enable);
}

void PinWindowPixmap::setDisplayMode(int mode, QPoint globalPos)
{
    PinWindow::setDisplayMode(mode, globalPos);
    setLayerHidden(kRoiMode, mode == 1 && !GlobalSettings::instance().pin.textSelectableInRoiMode);
}

QRectF PinWindowPixmap::textRectAt(QPointF point)
{
    if (!mTextLayer) {
        return QRectF();
    }
    for (QGraphicsItem* block : mTextLayer->graphicsItem()->childItems()) {
        const QRectF bounds = block->boundingRect();
        if (bounds.contains(point)) {
            return bounds.adjusted(-2, -2, 2, 2);
        }
    }
    return QRectF();
}

void PinWindowPixmap::showOcrConfirmedDialog(const OcrDialogParams& params, int settingBit, bool takeResult)
{
    QDialog* dialog = CreateOcrConfirmedDialog(params, nullptr);
    if (!dialog) {
        showTips(tr("Language not supported"));
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* confirmed = qobject_cast<OcrConfirmedDialog*>(dialog)) {
        if (takeResult) {
            connect(confirmed, &OcrConfirmedDialog::sigRecognitionFinished, this,
                    &PinWindowPixmap::onOcrResult);
        }
        connect(confirmed, &OcrConfirmedDialog::sigCloseSourcePinRequested, this,
                &PinWindowBase::closePinNoConfirm);
        QPointer<OcrConfirmedDialog> guard(confirmed);
        connect(confirmed, &QDialog::finished, this, [guard, settingBit]() {
            if (guard && guard->isCopyDirectlyChecked()) {
                const int bits = GlobalSettings::instance().system.copyTextConfirmation & ~settingBit;
                ConfStorage::instance()->set(QLatin1String(kConfirmationKey), bits);
                GlobalSettings::instance().system.copyTextConfirmation = bits;
            }
        });
    }
    dialog->show();
}

void PinWindowPixmap::copyFloatSelectedText()
{
    if (!mTextLayer) {
        return;
    }
    mTextLayer->closeBubbleMenu();
    const QString text = mTextLayer->selectedText(ocrLayoutSetting());
    if (!dialogWanted(kSelectionDialogBit) || mTextLayer->isTranslationLayer()) {
        ClipboardUtils::ClipSetText(text);
        OcrConfirmedDialog::showCopySuccessToast();
        return;
    }
    OcrDialogParams params;
    params.presetText = text;
    params.copyWhenRead = true;
    showOcrConfirmedDialog(params, kSelectionDialogBit, false);
}

void PinWindowPixmap::copyFloatAllText()
{
    if (!mTextLayer) {
        return;
    }
    mTextLayer->closeBubbleMenu();
    if (!dialogWanted(kAllTextDialogBit) || mTextLayer->isTranslationLayer()) {
        ClipboardUtils::ClipSetText(mTextLayer->allText(ocrLayoutSetting()));
        OcrConfirmedDialog::showCopySuccessToast();
        return;
    }
    OcrDialogParams params;
    params.ocrResult = mOcrResult;
    params.image = sourceImageForRecognition();
    params.language = mOcrResult.getLanguage();
    params.layoutType = ocrLayoutSetting();
    params.punctuationType = GlobalSettings::instance().system.punctuationProcessing;
    params.copyWhenRead = true;
    showOcrConfirmedDialog(params, kAllTextDialogBit, true);
}

void PinWindowPixmap::copyOcrText()
{
    switch (ocrState()) {
    case 0:
    case 1:
        detectText(true);
        break;
    case 2:
        if (!mTextLayer) {
            qWarning() << "[PinWindowPixmap::copyOcrText] OCR text layer is unavailable";
            showTips(tr("No Text"));
            break;
        }
        if (mTextLayer->hasSelection()) {
            copyFloatSelectedText();
        } else {
            copyFloatAllText();
        }
        showTips(tr("Copy Detected Text"));
        break;
    default:
        break;
    }
}

void PinWindowPixmap::copyText()
{
    if (QAction* plain = actionCopyPlainText()) {
        plain->trigger();
        return;
    }
    if (!mTextLayer) {
        showTips(tr("No Text"));
        return;
    }
    if (mTextLayer->hasSelection()) {
        ClipboardUtils::ClipSetText(mTextLayer->selectedText(ocrLayoutSetting()));
        showTips(tr("Copy Selected Text"));
    } else {
        ClipboardUtils::ClipSetText(mTextLayer->allText(ocrLayoutSetting()));
        showTips(tr("Copy All Text"));
    }
}

void PinWindowPixmap::detectText(bool copy)
{
    cancelOcr();
    OcrDialogParams params;
    params.image = sourceImageForRecognition();
    params.language = GetOcrLanguage().languageCode;
    params.copyWhenRead = copy;
    showOcrConfirmedDialog(params, kAllTextDialogBit, true);
}

QAction* PinWindowPixmap::actionDetectText()
{
    if (!mActionDetectText) {
        mActionDetectText = new QAction(this);
        LanguageRemade::mark(mActionDetectText);
        connect(mActionDetectText, &QAction::triggered, this, [this]() { detectText(false); });
    }
    mActionDetectText->setText(ocrState() == 1 ? tr("Detecting Text") : tr("Detect Text"));
    mActionDetectText->setEnabled(true);
    return mActionDetectText;
}

QAction* PinWindowPixmap::actionCopyAllText()
{
    if (!mActionCopyAllText) {
        mActionCopyAllText = new QAction(tr("Copy All Text"), this);
        LanguageRemade::mark(mActionCopyAllText);
        setBuiltInShortcut(mActionCopyAllText, 59);
        connect(mActionCopyAllText, &QAction::triggered, this, &PinWindowPixmap::copyFloatAllText);
    }
    return mActionCopyAllText;
}

QAction* PinWindowPixmap::actionTextSelectable()
{
    if (!mActionTextSelectable) {
        mActionTextSelectable = new QAction(tr("Text Selectable"), this);
        LanguageRemade::mark(mActionTextSelectable);
        mActionTextSelectable->setCheckable(true);
        setBuiltInShortcut(mActionTextSelectable, 12, QStringLiteral("Image"));
        connect(mActionTextSelectable, &QAction::triggered, this, &PinWindowPixmap::setTextSelectable);
    }
    mActionTextSelectable->blockSignals(true);
    mActionTextSelectable->setChecked(ocrTextSelectable(true));
    mActionTextSelectable->blockSignals(false);
    return mActionTextSelectable;
}

QAction* PinWindowPixmap::actionCopySelectedText()
{
    if (!mActionCopySelectedText) {
        mActionCopySelectedText = new QAction(tr("Copy Selected Text"), this);
        LanguageRemade::mark(mActionCopySelectedText);
        connect(mActionCopySelectedText, &QAction::triggered, this, &PinWindowPixmap::copyFloatSelectedText);
    }
    return mActionCopySelectedText;
}

void PinWindowPixmap::addTextMenuItems(QAction* before, QMenu* menu)
{
    if (ocrState() != 2) {
        return;
    }
    if (mTextLayer && mLayerHideReasons.isEmpty() && mTextLayer->hasSelection()) {
        insertMenuAction(menu, before, actionCopySelectedText());
    }
    insertMenuAction(menu, before, actionTextSelectable());
}
