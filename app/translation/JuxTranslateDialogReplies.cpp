// The translation window's replies: the text reply, the block reply checked against the request
// and merged with it, the result shown and handed out, the fallback tip and the error face.
#include "translation/JuxTranslateDialog.h"

#include "translation/TranslateDialogKeys.h"

#include "auth/pages/SignInOffer.h"
#include "base/seams/UsageTrackSeam.h"
#include "notification/JuxMsgBox.h"
#include "platform/kits/JuxIconButton.h"
#include "style/PixelRatio.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/TranslateLanguages.h"
#include "translation/TranslateTextReply.h"
#include "translation/TranslateTextWrap.h"
#include "utils/ShownText.h"
#include "translation/TranslateV3Reply.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "widget/JuxFlatButton.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace TranslateDialogReplies {


} // namespace TranslateDialogReplies

void JuxTranslateDialog::onTranslateFinished(QByteArray responseData)
{
    QPoint centre = frameGeometry().center();
    if (std::abs(fittedRatioAt(centre) - mPixelRatio) >= 0.01) {
        changePixelRatio(fittedRatioAt(centre));
        centre = frameGeometry().center();
    }
    const bool keepPlace = mSizeSaved && mSavedSize.isValid();
    mCurrentReply = nullptr;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(responseData, &parseError);
    if (!document.isObject()) {
        qWarning().noquote() << "[JuxTranslateDialog::onTranslateFinished] Reply is not a JSON object. bodyHash=" +
                                    hashBytesForLog(responseData);
        onTranslateError(tr("Invalid response format"));
        return;
    }
    QJsonObject reply = document.object();
    if (mTextReplyExpected) {
        const TranslateTextReply::Reply read = TranslateTextReply::read(reply);
        mTextReplyExpected = false;
        if (read.translated.isEmpty()) {
            onTranslateError(tr("Translation result is empty"));
            return;
        }
        mResult.insert(QStringLiteral("sourceText"), mSourceTextEdit->toPlainText());
        mResult.insert(QStringLiteral("translatedText"), read.translated);
        mResult.insert(QStringLiteral("sourceLang"), sourceLanguageCode());
        mResult.insert(QStringLiteral("targetLang"), mTargetLanguage);
        for (auto it = read.languages.begin(); it != read.languages.end(); ++it) {
            mResult.insert(it.key(), it.value());
        }
        showTranslationResult(mResult, false);
        leaveWaitingState(false);
        finishSuccess(mResult);
        return;
    }
    if (mImageMode) {
        QString error;
        if (!TranslateV3Reply::validate(reply, mRequestBlocks, &error)) {
            qWarning().noquote() << "[JuxTranslateDialog::onTranslateFinished] Block reply refused." << error;
            onTranslateError(tr("Invalid V3 translation response: %1").arg(error));
            return;
        }
        reply = TranslateV3Reply::merge(reply, mRequestBlocks);
        refreshRequestBlocks(reply);
    }
    const QString dst = reply.value(QStringLiteral("dstLang")).toString();
    if (!dst.isEmpty() && mTargetCombo) {
        const int index = mTargetCombo->findData(dst);
        if (index >= 0) {
            const QSignalBlocker blocker(mTargetCombo);
            mTargetCombo->setCurrentIndex(index);
        }
    }
    reply.insert(QStringLiteral("sourceLang"), sourceLanguageCode());
    reply.insert(QStringLiteral("targetLang"), mTargetLanguage);
    if (!mFallbackLanguage.isEmpty()) {
        reply.insert(QStringLiteral("backupLang"), mFallbackLanguage);
    }
    if (reply.contains(QStringLiteral("ocrText"))) {
        reply.insert(QStringLiteral("sourceText"), reply.value(QStringLiteral("ocrText")).toString());
    } else if (mResult.contains(QStringLiteral("sourceText"))) {
        reply.insert(QStringLiteral("sourceText"), mResult.value(QStringLiteral("sourceText")));
    }
    mResult = reply;
    UsageTrackSeam::current().trackEvent(
        QStringLiteral("TranslateDialogSuccess"),
        QJsonObject{{QStringLiteral("SourceLang"), reply.value(QStringLiteral("srcLang")).toString()},
                    {QStringLiteral("TargetLang"), reply.value(QStringLiteral("dstLang")).toString()}});
    showTranslationResult(mResult, true);
    leaveWaitingState(false);
    if (mCentrePending) {
        mCentrePending = false;
        if (!keepPlace) {
            QScreen* screen = QGuiApplication::screenAt(centre);
            if (!screen) {
                screen = QGuiApplication::primaryScreen();
            }
            QPoint topLeft = centre - QPoint(width() / 2, height() / 2);
            if (screen) {
                const QRect a = screen->availableGeometry();
                topLeft.setX(std::max(a.left(), std::min(a.right() + 1 - width(), topLeft.x())));
                topLeft.setY(std::max(a.top(), std::min(a.bottom() + 1 - height(), topLeft.y())));
            }
            move(topLeft);
        }
    }
    finishSuccess(mResult);
}

void JuxTranslateDialog::finishSuccess(const QJsonObject& result)
{
    clearLastRequest();
    emit sigTranslateFinished(result);
    if (LocalStorage.get(QLatin1String(TranslateDialogKeys::kCloseSourcePin), false).toBool()) {
        emit sigCloseSourcePinRequested();
    }
}

void JuxTranslateDialog::refreshRequestBlocks(const QJsonObject& result)
{
    mRequestBlocks = TranslateV3Reply::refreshRequestBlocks(
        result, mRequestBlocks, [this](const QJsonObject& block) { return cropBlockPicture(block); });
}

void JuxTranslateDialog::showTranslationResult(const QJsonObject& result, bool fromReply)
{
    mWaitingFrame->hide();
    mErrorWidget->hide();
    mContentWidget->show();
    updateAutoDetectItemText(result.value(QStringLiteral("srcLang")).toString());
    if (fromReply && mImageMode && mResultView) {
        mResultView->setSourceImage(mSourceImage);
        mResultView->setTranslationResult(result);
    }
    if (result.contains(QStringLiteral("sourceText"))) {
        const QSignalBlocker blocker(mSourceTextEdit);
        TranslateTextWrap::setPlainText(mSourceTextEdit, result.value(QStringLiteral("sourceText")).toString());
    }
    mShownSourceText = mSourceTextEdit ? mSourceTextEdit->toPlainText() : result.value(QStringLiteral("sourceText")).toString();
    mResult.insert(QStringLiteral("sourceText"), mShownSourceText);
    const QString translated = result.contains(QStringLiteral("translatedText"))
                                   ? result.value(QStringLiteral("translatedText")).toString()
                                   : result.value(QStringLiteral("result")).toString();
    TranslateTextWrap::setPlainText(mTranslatedTextEdit, translated, TranslateTextWrap::kMaxShownChars);
    updateCharacterCounts();
    setRetranslateMaskVisible(mSourceTextEdit->toPlainText() != mShownSourceText);
    loadShowOriginalText();
    setShowOriginalText(mShowOriginalText);
    if (mImageMode && mDisplayModeCombo) {
        setImageDisplayMode(mDisplayModeCombo->currentData().toInt());
    }
    if (mSizeSaved) {
        restoreSavedSplitterSizes();
    }
    updateMinimumSize(mPixelRatio, nullptr);
    for (JuxIconButton* thumb : {mThumbsUpButton, mThumbsDownButton}) {
        thumb->setAutoExclusive(false);
        thumb->setChecked(false);
        thumb->setAutoExclusive(true);
        thumb->setEnabled(false);
    }
    mRatingWidget->hide();
    if (!mSizeSaved) {
        mAutoFitTextHeights = true;
        refreshTextLayout(false);
    }
    if (fromReply && mImageMode && mResultView) {
        if (mKind == TranslateDialogEarlierResult && !isVisible()) {
            mFitOnShow = true;
        } else {
            QTimer::singleShot(0, this, [this] { runImageFit(); });
        }
    }
    const bool hasSource = !mSourceTextEdit->toPlainText().isEmpty();
    mSourceCopyButton->setEnabled(hasSource);
    mSourceTTSButton->setEnabled(hasSource);
    const bool hasTranslation = !translated.isEmpty();
    mTranslatedCopyButton->setEnabled(hasTranslation);
    mTranslatedTTSButton->setEnabled(hasTranslation);
    if (hasTranslation) {
        mRatingWidget->setGraphicsEffect(nullptr);
        mRatingWidget->show();
        mThumbsUpButton->setEnabled(true);
        mThumbsDownButton->setEnabled(true);
        updatePaneMinimumWidths();
        updateMinimumSize(mPixelRatio, nullptr);
    }
    const QString src = result.value(QStringLiteral("srcLang")).toString();
    const QString target = result.value(QStringLiteral("targetLang")).toString();
    const QString dst = result.value(QStringLiteral("dstLang")).toString();
    if (result.contains(QStringLiteral("srcLang")) && result.contains(QStringLiteral("targetLang")) &&
        result.contains(QStringLiteral("dstLang")) && normalizeTranslateLanguage(src) == normalizeTranslateLanguage(target) &&
        normalizeTranslateLanguage(dst) != normalizeTranslateLanguage(src) &&
        !LocalStorage.get(QLatin1String(TranslateDialogKeys::kFallbackNoAsk), false).toBool()) {
        QTimer::singleShot(100, this, [this, src, dst] { showFallbackLanguageTip(src, dst); });
    }
}

void JuxTranslateDialog::showFallbackLanguageTip(const QString& sourceLanguage, const QString& fallbackLanguage)
{
    JuxMsgBox box(nullptr);
    box.setProperty(kOwnPixelRatioProperty, mPixelRatio);
    box.setTitle(tr("Tip"));
    box.setMessage(tr("Detected that the source language (%1) is the same as the target language. \nIt has been "
                      "translated to the fallback language (%2) for you.\n\nYou can set the fallback language in the "
                      "settings page.")
                       .arg(detectedLanguageDisplayName(sourceLanguage), detectedLanguageDisplayName(fallbackLanguage)));
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(tr("Don't remind again"));
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    if (box.isNotAskAgain()) {
        LocalStorage.set(QLatin1String(TranslateDialogKeys::kFallbackNoAsk), true);
        LocalStorage.save();
    }
}

void JuxTranslateDialog::onTranslateError(QString errorString)
{
    const bool retryable = mLastRequest.retryable;
    UsageTrackSeam::current().trackFailure(QStringLiteral("translation"), QStringLiteral("request_failed"),
                                           QStringLiteral("translate"));
    qWarning().noquote() << "[JuxTranslateDialog::onTranslateError] Translation failed." << describeTextForLog(errorString)
                         << "retryable=" + QString::number(retryable);
    mLastRequest.retryable = false;
    mTextReplyExpected = false;
    if (!retryable) {
        clearLastRequest();
    }
    mCurrentReply = nullptr;
    leaveWaitingState(retryable);
    mErrorTextLabel->setText(tr("Translation failed: %1").arg(ShownText::line(errorString)));
    mErrorTextLabel->updateGeometry();
    mErrorTextLabel->adjustSize();
    mRetryButton->setVisible(retryable);
    mWaitingFrame->hide();
    mContentWidget->hide();
    mErrorWidget->show();
    mErrorWidget->layout()->activate();
    fitToContent(this);
    if (retryable && !mWaitingCentre.isNull()) {
        moveCenteredOn(mWaitingCentre);
    }
    emit sigTranslateError(errorString);
    JuxAuth::SignInOffer::offerFor(errorString, this);
}

void JuxTranslateDialog::leaveWaitingState(bool keepSavedSize)
{
    const bool restore = mSizeSaved && mSavedSize.isValid();
    mWaitingFrame->hide();
    mErrorWidget->hide();
    mContentWidget->show();
    mSpinnerAnimation->stop();
    setMinimumSize(mMinimumWidth, mMinimumHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (restore) {
        const double r = std::max(mPixelRatio, 0.01);
        QSize target = mSavedSize;
        if (!mSavedLogicalSize.isEmpty()) {
            target = QSize(int(std::floor(mSavedLogicalSize.width() * r + 0.5)),
                           int(std::floor(mSavedLogicalSize.height() * r + 0.5)));
        }
        resize(target);
        mAutoFitTextHeights = false;
        releaseTextEditHeights();
    } else {
        fitTextPanesToContent();
    }
    if (layout()) {
        layout()->activate();
    }
    if (!keepSavedSize) {
        mSizeSaved = false;
        mSavedSize = QSize();
        mSavedLogicalSize = QSizeF();
    }
    if (!mWaitingCentre.isNull()) {
        moveCenteredOn(mWaitingCentre);
    }
}

void JuxTranslateDialog::fitTextPanesToContent()
{
    mAutoFitTextHeights = true;
    fitTextEditHeight(mSourceTextEdit);
    fitTextEditHeight(mTranslatedTextEdit);
    fitToContent(this);
    // From here on the panes are the user's to size.
    mAutoFitTextHeights = false;
    releaseTextEditHeights();
    // The panes keep the heights their texts were given; an even split would scroll the longer.
    if (mShowOriginalText && mContentSplitter) {
        mSavedContentSizes = mContentSplitter->sizes();
    }
    restoreSplitterSizesAtMinimum();
}

void JuxTranslateDialog::clearLastRequest()
{
    mLastRequest.clear();
}
