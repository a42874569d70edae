// The translation window's requests: the text and the image request, the last request and its
// retry, and the re-requests after a change of language, a swap or an edited source text.
#include "translation/JuxTranslateDialog.h"

#include "base/seams/UsageTrackSeam.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/TranslateLanguages.h"
#include "translation/TranslateRequest.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"

#include <QComboBox>
#include <QDebug>
#include <QSplitter>
#include <QTextEdit>

#include <algorithm>

namespace TranslateDialogRequests {

const char* const kTextEndpoint = "TranslateTextAI";
const char* const kImageEndpoint = "TranslateImageAI";

int& timeoutForTest()
{
    static int timeoutMs = 0;
    return timeoutMs;
}

} // namespace TranslateDialogRequests

void JuxTranslateDialog::setRequestTimeoutForTest(int timeoutMs)
{
    TranslateDialogRequests::timeoutForTest() = timeoutMs;
}

QString JuxTranslateDialog::sourceLanguageCode() const
{
    if (mSourceCombo && mSourceCombo->currentIndex() >= 0) {
        const QString code = mSourceCombo->currentData().toString();
        if (!code.isEmpty()) {
            return code;
        }
    }
    return mSourceLanguage.isEmpty() ? QStringLiteral("auto") : mSourceLanguage;
}

bool JuxTranslateDialog::isSourceEdited() const
{
    return mSourceTextEdit && mSourceTextEdit->toPlainText() != mShownSourceText;
}

void JuxTranslateDialog::startTextTranslation()
{
    const QString text = mResult.value(QStringLiteral("sourceText")).toString();
    if (text.isEmpty()) {
        onTranslateError(tr("Source text is empty"));
        return;
    }
    mLastRequest.endpoint = QLatin1String(TranslateDialogRequests::kTextEndpoint);
    mLastRequest.body = TranslateRequest::textBody(text, sourceLanguageCode(), mTargetLanguage, mFallbackLanguage);
    mLastRequest.timeoutMs = TranslateRequest::kTextTimeoutMs;
    mLastRequest.textReply = mTextReplyExpected;
    mLastRequest.retryable = false;
    qInfo().noquote() << "[JuxTranslateDialog::startTextTranslation] Translating text." << describeTextForLog(text);
    sendTranslationRequest();
}

void JuxTranslateDialog::rememberSize()
{
    const double r = std::max(mPixelRatio, 0.01);
    mSavedSize = size();
    mSavedLogicalSize = QSizeF(width() / r, height() / r);
    mSizeSaved = true;
    saveSplitterSizes();
}

void JuxTranslateDialog::saveSplitterSizes()
{
    mRetranslateContentSizes = mContentSplitter ? mContentSplitter->sizes() : QList<int>();
    mRetranslateImageSizes = mImageSplitter ? mImageSplitter->sizes() : QList<int>();
}

void JuxTranslateDialog::retranslate(bool clearFallback)
{
    const QString sourceText =
        mSourceTextEdit ? mSourceTextEdit->toPlainText() : mResult.value(QStringLiteral("sourceText")).toString();
    mResult.insert(QStringLiteral("sourceText"), sourceText);
    mSourceLanguage = sourceLanguageCode();
    if (mTargetCombo && mTargetCombo->currentIndex() >= 0 && !mTargetCombo->currentData().toString().isEmpty()) {
        mTargetLanguage = mTargetCombo->currentData().toString();
    }
    rememberSize();
    const QString fallback = mFallbackLanguage;
    if (clearFallback) {
        mFallbackLanguage.clear();
    }
    updateRetranslateMaskGeometry();
    mRetranslateMask->hide();
    showWaitingState();
    startTextTranslation();
    mFallbackLanguage = fallback;
}

void JuxTranslateDialog::sendImageTranslation(bool omitFallback)
{
    if (mSourceImage.isNull()) {
        onTranslateError(tr("Source image is empty"));
        return;
    }
    if (!checkImageSize(mSourceImage, this)) {
        failImageTooLarge();
        return;
    }
    const TranslateRequest::ImageRequest request = TranslateRequest::imageRequest(
        mRequestBlocks, sourceLanguageCode(), mTargetLanguage, omitFallback ? QString() : mFallbackLanguage);
    if (!request.error.isEmpty()) {
        onTranslateError(request.error);
        return;
    }
    mRequestBlocks = request.keptBlocks;
    mLastRequest.endpoint = QLatin1String(TranslateDialogRequests::kImageEndpoint);
    mLastRequest.body = request.body;
    mLastRequest.timeoutMs = TranslateRequest::imageTimeoutMs(request.blockCount);
    mLastRequest.textReply = mTextReplyExpected;
    mLastRequest.retryable = false;
    qInfo() << "[JuxTranslateDialog::sendImageTranslation] Translating image blocks. count=" << request.blockCount;
    sendTranslationRequest();
}

void JuxTranslateDialog::sendTranslationRequest()
{
    if (mCurrentReply) {
        mCurrentReply->abortAndDeleteLater();
        mCurrentReply = nullptr;
    }
    if (!mLastRequest.isValid()) {
        onTranslateError(tr("Failed to send translation request"));
        return;
    }
    JuxNetwork::PostParams params;
    params.api = mLastRequest.endpoint;
    params.body = mLastRequest.body;
    params.timeoutMs = TranslateDialogRequests::timeoutForTest() > 0 ? TranslateDialogRequests::timeoutForTest()
                                                                      : mLastRequest.timeoutMs;
    params.checkJsonError = true;
    params.ignoreSslErrors = false;
    params.followRedirects = false;
    params.retryTransientErrors = true;
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    if (!reply) {
        onTranslateError(tr("Failed to send translation request"));
        return;
    }
    qInfo().noquote() << "[JuxTranslateDialog::sendTranslationRequest] endpoint=" + mLastRequest.endpoint
                      << "bodyHash=" + hashBytesForLog(mLastRequest.body)
                      << "timeoutMs=" + QString::number(mLastRequest.timeoutMs);
    mCurrentReply = reply;
    connect(reply, &JuxNetworkReply::replyFinished, this, [this, reply](const QByteArray& body) {
        if (reply == mCurrentReply) {
            onTranslateFinished(body);
        }
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this, reply](const QString& message) {
        if (reply != mCurrentReply) {
            return;
        }
        mLastRequest.retryable = reply->isRetryableNetworkError() && mLastRequest.isValid();
        mCurrentReply = nullptr;
        onTranslateError(message);
    });
}

void JuxTranslateDialog::retryLastTranslation()
{
    if (!mLastRequest.isValid()) {
        qWarning() << "[JuxTranslateDialog::retryLastTranslation] No translation request to retry.";
        return;
    }
    qInfo().noquote() << "[JuxTranslateDialog::retryLastTranslation] Retrying translation request. endpoint=" +
                             mLastRequest.endpoint;
    UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogRetryClick"), QJsonObject());
    mTextReplyExpected = mLastRequest.textReply;
    showWaitingState();
    mLastRequest.retryable = false;
    sendTranslationRequest();
}

void JuxTranslateDialog::rerequestInPlace()
{
    if (mImageMode) {
        rememberSize();
        showWaitingState();
        sendImageTranslation(true);
        return;
    }
    if (mSourceTextEdit || mResult.contains(QStringLiteral("sourceText"))) {
        retranslate(true);
    }
}

void JuxTranslateDialog::onSourceLanguageChanged(int index)
{
    if (index < 0) {
        return;
    }
    QString code = mSourceCombo->itemData(index).toString();
    if (code.isEmpty()) {
        code = QStringLiteral("auto");
    }
    updateAutoDetectItemText(QString());
    const bool edited = isSourceEdited();
    if (code != mSourceLanguage || edited) {
        mSourceLanguage = code;
        UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogSourceLanguageChange"),
                                             QJsonObject{{QStringLiteral("Language"), code}});
        rerequestInPlace();
    }
}

void JuxTranslateDialog::onTargetLanguageChanged(int index)
{
    if (index < 0) {
        return;
    }
    const QString code = mTargetCombo->itemData(index).toString();
    const QString shown = mResult.value(QStringLiteral("dstLang")).toString();
    const bool edited = isSourceEdited();
    mTargetLanguage = code;
    UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogTargetLanguageChange"),
                                         QJsonObject{{QStringLiteral("Language"), code}});
    if (normalizeTranslateLanguage(code) != normalizeTranslateLanguage(shown) || edited) {
        rerequestInPlace();
    }
}

void JuxTranslateDialog::swapLanguages()
{
    QString source = sourceLanguageCode();
    if (source == QLatin1String("auto")) {
        source = mResult.value(QStringLiteral("srcLang")).toString();
    }
    if (source.isEmpty() || source == QLatin1String("auto")) {
        return;
    }
    const QString target = mTargetLanguage;
    const bool sourceBlocked = mSourceCombo->blockSignals(true);
    const bool targetBlocked = mTargetCombo->blockSignals(true);
    const int sourceIndex = findLanguageIndex(mSourceCombo, target);
    if (sourceIndex >= 0) {
        mSourceCombo->setCurrentIndex(sourceIndex);
    }
    const int targetIndex = findLanguageIndex(mTargetCombo, source);
    if (targetIndex >= 0) {
        mTargetCombo->setCurrentIndex(targetIndex);
    }
    mSourceLanguage = sourceLanguageCode();
    mTargetLanguage = mTargetCombo->currentData().toString();
    updateAutoDetectItemText(QString());
    if (mImageMode) {
        rerequestInPlace();
    } else {
        retranslate(true);
    }
    mSourceCombo->blockSignals(sourceBlocked);
    mTargetCombo->blockSignals(targetBlocked);
}

void JuxTranslateDialog::selectDefaultSourceLanguage(int index)
{
    if (index < 0 || index >= mSourceCombo->count()) {
        return;
    }
    QString code = mSourceCombo->itemData(index).toString();
    if (code.isEmpty()) {
        code = QStringLiteral("auto");
    }
    if (normalizeTranslateLanguage(code) != normalizeTranslateLanguage(mDefaultSourceLanguage)) {
        mDefaultSourceLanguage = code;
        LocalStorage.set(QStringLiteral("Translate.DefaultSourceLanguage"), code);
        LocalStorage.save();
    }
    if (normalizeTranslateLanguage(sourceLanguageCode()) != normalizeTranslateLanguage(code)) {
        mSourceCombo->setCurrentIndex(index);
    }
}

void JuxTranslateDialog::selectDefaultTargetLanguage(int index)
{
    if (index < 0 || index >= mTargetCombo->count()) {
        return;
    }
    const QString code = mTargetCombo->itemData(index).toString();
    if (code.isEmpty()) {
        return;
    }
    if (normalizeTranslateLanguage(code) != normalizeTranslateLanguage(mDefaultTargetLanguage)) {
        mDefaultTargetLanguage = code;
        emit sigTargetLanguageChanged(code);
    }
    if (normalizeTranslateLanguage(mTargetCombo->currentData().toString()) != normalizeTranslateLanguage(code)) {
        mTargetCombo->setCurrentIndex(index);
    }
}

void JuxTranslateDialog::onRetranslateButtonClicked()
{
    UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogRetranslateClick"), QJsonObject());
    if (mImageMode) {
        mTextReplyExpected = true;
    }
    retranslate(true);
}
