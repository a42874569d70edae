// The translation window's own recognition of an image: the size check, the parts of a tall
// image, one recognition after the other, and the blocks the image request is made of; and the
// reopening of an earlier result.
#include "translation/JuxTranslateDialog.h"

#include "network/JuxNetwork.h"
#include "notification/JuxMsgBox.h"
#include "platform/kits/JuxOcrObject.h"
#include "platform/kits/JuxVision.h"
#include "translation/ImageTranslateBlock.h"
#include "translation/TranslateLanguages.h"
#include "translation/TranslateRequest.h"

#include <QComboBox>
#include <QDebug>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace TranslateImageRecognition {

constexpr int kMaxImageHeight = 30000;
constexpr int kMaxImageWidth = 8000;
constexpr int kPartHeight = 4000;
constexpr float kSplitTolerance = 0.05f;

} // namespace TranslateImageRecognition

bool JuxTranslateDialog::checkImageSize(const QImage& image, QWidget* parent)
{
    QString message;
    if (image.height() > TranslateImageRecognition::kMaxImageHeight) {
        message = tr("The current image is over 30000 pixels high and cannot be translated.");
    } else if (image.width() > TranslateImageRecognition::kMaxImageWidth) {
        message = tr("The current image is over 8000 pixels wide and cannot be translated.");
    }
    if (message.isEmpty()) {
        return true;
    }
    JuxMsgBox box(parent);
    box.setTitle(tr("Image Too Large"));
    box.setMessage(message);
    box.setNotAskAgainVisible(false);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    return false;
}

void JuxTranslateDialog::failImageTooLarge()
{
    emit sigTranslateError(tr("The current image size is not supported for translation."));
    // The window may still be under construction; it goes once its opener has let go of it.
    QTimer::singleShot(0, this, &QWidget::close);
}

QList<QImage> JuxTranslateDialog::splitImageForRecognition(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    if (image.height() < TranslateImageRecognition::kPartHeight) {
        return {image};
    }
    const QVector<QImage> parts = SplitImage(image, SplitHorizontal, TranslateImageRecognition::kPartHeight, TranslateImageRecognition::kSplitTolerance);
    return parts.isEmpty() ? QList<QImage>{image} : parts.toList();
}

void JuxTranslateDialog::startImageTranslation()
{
    if (mSourceImage.isNull()) {
        onTranslateError(tr("Source image is empty"));
        return;
    }
    if (!checkImageSize(mSourceImage, this)) {
        failImageTooLarge();
        return;
    }
    if (mOcrParams.detModelPath.isEmpty() || mOcrParams.recModelPath.isEmpty()) {
        onTranslateError(tr("OCR model is not available for image translation."));
        return;
    }
    dropRecognition();
    mImageParts = splitImageForRecognition(mSourceImage);
    if (mImageParts.isEmpty()) {
        mImageParts = {mSourceImage};
    }
    mPartOffsets.clear();
    int above = 0;
    for (const QImage& part : mImageParts) {
        mPartOffsets << above;
        above += part.height();
    }
    mRequestBlocks = QJsonArray();
    mPartIndex = -1;
    qInfo() << "[JuxTranslateDialog::startImageTranslation] Recognising image. parts=" << mImageParts.size()
            << "size=" << mSourceImage.size();
    recognizeNextPart();
}

void JuxTranslateDialog::dropRecognition()
{
    if (mRunningRecognition) {
        mRunningRecognition->disconnect(this);
        mRunningRecognition->cancel();
        mRunningRecognition->deleteLater();
        mRunningRecognition = nullptr;
    }
}

void JuxTranslateDialog::recognizeNextPart()
{
    ++mPartIndex;
    if (mPartIndex >= mImageParts.size()) {
        mRunningRecognition = nullptr;
        mImageParts.clear();
        mPartOffsets.clear();
        mPartIndex = -1;
        sendImageTranslation(false);
        return;
    }
    // Parts are read in their own pixels; the ratio is applied to the blocks afterwards.
    QImage part = mImageParts[mPartIndex];
    part.setDevicePixelRatio(1.0);
    auto* recognition = new JuxOcr::JuxOcrObject(part, mOcrParams, JuxOcr::OcrModeLayout, this);
    connect(recognition, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished, this, &JuxTranslateDialog::onPartRecognized);
    connect(recognition, &JuxOcr::JuxOcrObject::sigError, this, &JuxTranslateDialog::onPartRecognitionError);
    mRunningRecognition = recognition;
    if (recognition->hasError()) {
        const QString error = recognition->getError().toString();
        dropRecognition();
        mImageParts.clear();
        mPartOffsets.clear();
        mPartIndex = -1;
        onTranslateError(error);
    }
}

void JuxTranslateDialog::onPartRecognitionError(const JuxOcr::JuxOcrError& error)
{
    dropRecognition();
    mImageParts.clear();
    mPartOffsets.clear();
    mPartIndex = -1;
    onTranslateError(error.toString());
}

void JuxTranslateDialog::onPartRecognized()
{
    if (!mRunningRecognition) {
        return;
    }
    const JuxOcr::TextBlockList pixelBlocks = mRunningRecognition->getLayoutResult();
    const double r = std::max(mSourceImage.devicePixelRatio(), 1.0);
    JuxOcr::TextBlockList logicalBlocks = pixelBlocks;
    logicalBlocks.scaleCoordinates(1.0 / r);
    const double yOffset = mPartOffsets.value(mPartIndex) / r;
    QImage part = mImageParts.value(mPartIndex);
    part.setDevicePixelRatio(1.0);
    QList<OcrBlockRecord> records;
    for (int i = 0; i < logicalBlocks.size(); ++i) {
        const JuxOcr::TextBlock& logical = logicalBlocks.blocks()[i];
        const QString id = QStringLiteral("part-%1-block-%2").arg(mPartIndex).arg(i);
        const QString text = logical.getConcatenatedTextInReadingOrder(true, 0);
        records << buildOcrBlockRecord(id, logical, pixelBlocks.blocks()[i], part, yOffset, text);
    }
    maskOverlappingCrops(records);
    for (const QJsonValue& block : requestBlocksOf(records)) {
        mRequestBlocks.append(block);
    }
    dropRecognition();
    recognizeNextPart();
}

QString JuxTranslateDialog::cropBlockPicture(const QJsonObject& block) const
{
    if (mSourceImage.isNull()) {
        return QString();
    }
    const double r = std::max(mSourceImage.devicePixelRatio(), 1.0);
    const QRectF logical = ImageTranslateBlocks::readPolygon(block).boundingRect();
    const QRect pixels =
        QRectF(logical.topLeft() * r, logical.size() * r).toAlignedRect().intersected(mSourceImage.rect());
    if (pixels.isEmpty()) {
        return QString();
    }
    QImage crop = mSourceImage.copy(pixels);
    crop.setDevicePixelRatio(1.0);
    return JuxNetwork::imageToBase64(crop);
}

void JuxTranslateDialog::showEarlierResult()
{
    if (!mResult.contains(QStringLiteral("targetLang"))) {
        showTranslationResult(mResult, true);
        return;
    }
    const QString dst = mResult.value(QStringLiteral("dstLang")).toString();
    const QString src = mResult.value(QStringLiteral("srcLang")).toString();
    const QJsonValue stored = mResult.value(QStringLiteral("sourceLang"));
    const QString storedSource = stored.isString() ? stored.toString() : QStringLiteral("auto");
    const bool sameSource = normalizeTranslateLanguage(storedSource) == normalizeTranslateLanguage(sourceLanguageCode());
    QString expected = mTargetLanguage;
    if (!mFallbackLanguage.isEmpty() && !src.isEmpty() &&
        normalizeTranslateLanguage(src) == normalizeTranslateLanguage(mTargetLanguage)) {
        expected = mFallbackLanguage;
    }
    if (normalizeTranslateLanguage(dst) == normalizeTranslateLanguage(expected) && sameSource) {
        const int index = mTargetCombo->findData(dst);
        if (index >= 0) {
            const QSignalBlocker blocker(mTargetCombo);
            mTargetCombo->setCurrentIndex(index);
        }
        showTranslationResult(mResult, true);
        return;
    }
    showWaitingState();
    if (mImageMode) {
        // The kept blocks carry the texts the service read: the image goes out again as blocks,
        // and its reply is read as the block reply it is.
        sendImageTranslation(true);
    } else {
        startTextTranslation();
    }
}
