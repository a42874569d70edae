// The translation window while it is open: the waiting face, the image display modes, the
// settings menu, rating, copying, the character counts, the retranslate mask, the zoom bar,
// closing and the events of its text panes.
#include "translation/JuxTranslateDialog.h"

#include "translation/TranslateDialogKeys.h"

#include "base/seams/UsageTrackSeam.h"
#include "notification/JuxToastsMessage.h"
#include "utils/CompactImageMime.h"
#include "widget/RotatingLabel.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/TranslateDialogGlyphs.h"
#include "translation/TranslateLanguages.h"
#include "translation/TranslateMenuStyle.h"
#include "translation/TranslateToolbarComboBox.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace TranslateDialogStates {


// The top-left corner that keeps a popup of `size` at `at` inside the screen's work area.
QPoint keepOnScreen(QPoint at, QSize size)
{
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return at;
    }
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size());
    return QPoint(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())),
                  std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
}

} // namespace TranslateDialogStates

void JuxTranslateDialog::showWaitingState()
{
    if (isVisible()) {
        mWaitingCentre = frameGeometry().center();
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        mWaitingCentre = screen ? screen->availableGeometry().center() : QPoint();
    }
    const double r = std::max(mPixelRatio, 0.01);
    mWaitingFrame->show();
    mContentWidget->hide();
    if (mErrorWidget) {
        mErrorWidget->hide();
    }
    setFixedSize(waitingFaceSize(r));
    moveCenteredOn(mWaitingCentre);
    if (mSpinnerAnimation->state() != QAbstractAnimation::Running) {
        mSpinnerAnimation->start();
    }
}

void JuxTranslateDialog::setImageDisplayMode(int mode)
{
    if (!mImageMode || !mContentSplitter || !mImageSection) {
        return;
    }
    const int clamped = std::clamp(mode, 0, 2);
    if (mDisplayModeCombo && mDisplayModeCombo->currentData().toInt() != clamped) {
        const QSignalBlocker blocker(mDisplayModeCombo);
        mDisplayModeCombo->setCurrentIndex(mDisplayModeCombo->findData(clamped));
    }
    LocalStorage.set(QLatin1String(TranslateDialogKeys::kImageDisplayMode), clamped);
    LocalStorage.save();
    mContentSplitter->setVisible(mode != ImageOnly);
    mImageSection->setVisible(mode < TextOnly);
    if (mImageSplitter && mode <= TextAndImage && !mSizeSaved) {
        mImageSplitter->setSizes({1, 1});
    }
    if (mode >= TextOnly || !mResultView) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        fitWindowToImage();
        mResultView->fitToViewIfPending();
        initZoomModeButton();
    });
}

void JuxTranslateDialog::loadShowOriginalText()
{
    mShowOriginalText = LocalStorage.get(QLatin1String(TranslateDialogKeys::kShowOriginalText), true).toBool();
}

void JuxTranslateDialog::onShowOriginalTextToggled(bool checked)
{
    LocalStorage.set(QLatin1String(TranslateDialogKeys::kShowOriginalText), checked);
    LocalStorage.save();
    setShowOriginalText(checked);
    updateMinimumSize(mPixelRatio, nullptr);
    refreshTextLayout(true);
}

void JuxTranslateDialog::setShowOriginalText(bool show)
{
    mShowOriginalText = show;
    if (mShowOriginalCheckBox && mShowOriginalCheckBox->isChecked() != show) {
        const QSignalBlocker blocker(mShowOriginalCheckBox);
        mShowOriginalCheckBox->setChecked(show);
    }
    if (mSourceGroup) {
        mSourceGroup->setVisible(show);
    }
    applySourcePaneSplit();
}

void JuxTranslateDialog::applySourcePaneSplit()
{
    if (!mContentSplitter) {
        return;
    }
    const QSignalBlocker blocker(mContentSplitter);
    if (mShowOriginalText) {
        mContentSplitter->setHandleWidth(int(std::lround(std::max(mPixelRatio, 0.01) * 17)));
        mContentSplitter->setSizes({1, 1});
    } else {
        mContentSplitter->setHandleWidth(0);
        mContentSplitter->setSizes({0, 1});
    }
}

void JuxTranslateDialog::setupSettingsMenu()
{
    if (!mSettingsButton || !mSourceCombo || !mTargetCombo) {
        return;
    }
    mSettingsMenu = new QMenu(mSettingsButton);
    mSettingsMenu->setObjectName(QStringLiteral("translateSettingsMenu"));
    mSourceDefaultMenu = createDefaultLanguageMenu(tr("Default source language"), mSourceCombo, true);
    mTargetDefaultMenu = createDefaultLanguageMenu(tr("Default target language"), mTargetCombo, false);
    mShowOriginalAction = mSettingsMenu->addAction(tr("Show original text"));
    mShowOriginalAction->setCheckable(true);
    mShowOriginalAction->setChecked(mShowOriginalText);
    connect(mShowOriginalAction, &QAction::toggled, this, [this](bool on) {
        if (mShowOriginalCheckBox) {
            mShowOriginalCheckBox->setChecked(on);
        }
    });
    mWindowOnTopAction = mSettingsMenu->addAction(tr("Window on top"));
    mWindowOnTopAction->setCheckable(true);
    mWindowOnTopAction->setChecked(LocalStorage.get(QLatin1String(TranslateDialogKeys::kWindowTopmost), true).toBool());
    connect(mWindowOnTopAction, &QAction::toggled, this, [this](bool on) { setTopmost(on, false); });
    mSettingsMenu->addSeparator();
    mAutoCloseAction = mSettingsMenu->addAction(tr("Auto-close Pin After Translation"));
    mAutoCloseAction->setCheckable(true);
    mAutoCloseAction->setChecked(LocalStorage.get(QLatin1String(TranslateDialogKeys::kCloseSourcePin), false).toBool());
    connect(mAutoCloseAction, &QAction::toggled, this,
            [](bool on) { LocalStorage.set(QLatin1String(TranslateDialogKeys::kCloseSourcePin), on); });
    connect(this, &JuxDialog::sigTopmostChanged, this, [this](bool on) {
        const QSignalBlocker blocker(mWindowOnTopAction);
        mWindowOnTopAction->setChecked(on);
    });
    TranslateMenuStyle::applyTranslateMenuStyleTree(mSettingsMenu, mPixelRatio, false);
    connect(mSettingsButton, &QAbstractButton::clicked, this, &JuxTranslateDialog::popupSettingsMenu);
}

QMenu* JuxTranslateDialog::createDefaultLanguageMenu(const QString& title, QComboBox* box, bool sourceSide)
{
    auto* menu = new QMenu(title, mSettingsMenu);
    menu->setObjectName(QStringLiteral("translateSettingsSubMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const QString current = normalizeTranslateLanguage(sourceSide ? mDefaultSourceLanguage : mDefaultTargetLanguage);
    for (int i = 0; i < box->count(); ++i) {
        QAction* action = menu->addAction(box->itemText(i));
        action->setCheckable(true);
        action->setChecked(normalizeTranslateLanguage(box->itemData(i).toString()) == current);
        action->setData(i);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, action, sourceSide] { onDefaultLanguageChosen(action, sourceSide); });
    }
    mSettingsMenu->addMenu(menu);
    return menu;
}

void JuxTranslateDialog::onDefaultLanguageChosen(QAction* action, bool sourceSide)
{
    const int index = action->data().toInt();
    if (sourceSide) {
        selectDefaultSourceLanguage(index);
    } else {
        selectDefaultTargetLanguage(index);
    }
}

int JuxTranslateDialog::findLanguageIndex(QComboBox* box, const QString& code) const
{
    const QString wanted = normalizeTranslateLanguage(code);
    for (int i = 0; box && i < box->count(); ++i) {
        if (normalizeTranslateLanguage(box->itemData(i).toString()) == wanted) {
            return i;
        }
    }
    return -1;
}

void JuxTranslateDialog::checkActionsByData(QWidget* menu, int value)
{
    for (QAction* action : menu->actions()) {
        action->setChecked(action->data().toInt() == value);
    }
}

void JuxTranslateDialog::popupSettingsMenu()
{
    if (!mSettingsMenu) {
        return;
    }
    TranslateMenuStyle::applyTranslateMenuStyleTree(mSettingsMenu, mPixelRatio, false);
    checkActionsByData(mSourceDefaultMenu, std::max(0, findLanguageIndex(mSourceCombo, mDefaultSourceLanguage)));
    checkActionsByData(mTargetDefaultMenu, std::max(0, findLanguageIndex(mTargetCombo, mDefaultTargetLanguage)));
    {
        const QSignalBlocker original(mShowOriginalAction);
        mShowOriginalAction->setChecked(mShowOriginalText);
        const QSignalBlocker topmost(mWindowOnTopAction);
        mWindowOnTopAction->setChecked(LocalStorage.get(QLatin1String(TranslateDialogKeys::kWindowTopmost), true).toBool());
    }
    const QPoint at = mSettingsButton->mapToGlobal(mSettingsButton->rect().bottomLeft());
    mSettingsMenu->popup(TranslateDialogStates::keepOnScreen(at, mSettingsMenu->sizeHint()));
}

void JuxTranslateDialog::onTopmostChanged(bool on)
{
    LocalStorage.set(QLatin1String(TranslateDialogKeys::kWindowTopmost), on);
    LocalStorage.save();
    UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogTopMostClick"),
                                         QJsonObject{{QStringLiteral("TopMost"), on}});
}

void JuxTranslateDialog::onThumbsUpClicked()
{
    mThumbsUpButton->setChecked(true);
    mThumbsDownButton->setChecked(false);
    fadeOutRating();
}

void JuxTranslateDialog::onThumbsDownClicked()
{
    mThumbsDownButton->setChecked(true);
    mThumbsUpButton->setChecked(false);
    fadeOutRating();
}

void JuxTranslateDialog::fadeOutRating()
{
    if (mRatingWidget->isHidden()) {
        return;
    }
    mThumbsUpButton->setEnabled(false);
    mThumbsDownButton->setEnabled(false);
    auto* effect = new QGraphicsOpacityEffect(mRatingWidget);
    effect->setOpacity(1.0);
    mRatingWidget->setGraphicsEffect(effect);
    if (mRatingAnimation) {
        mRatingAnimation->stop();
        delete mRatingAnimation;
    }
    auto* animation = new QVariantAnimation(this);
    mRatingAnimation = animation;
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setDuration(1000);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation, &QVariantAnimation::valueChanged, effect,
            [effect](const QVariant& value) { effect->setOpacity(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        mRatingWidget->hide();
        mRatingWidget->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void JuxTranslateDialog::showCopiedToast()
{
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = tr("Copied to clipboard successfully");
    params.displayTime = 1500;
    JuxToastsMessage::showMessage(params, this);
}

void JuxTranslateDialog::onSourceCopyClicked()
{
    const QString text = mSourceTextEdit->toPlainText();
    if (text.isEmpty()) {
        return;
    }
    UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogCopyClick"),
                                         QJsonObject{{QStringLiteral("CopyType"), QStringLiteral("Source")}});
    QGuiApplication::clipboard()->setText(text);
    showCopiedToast();
}

void JuxTranslateDialog::onTranslatedCopyClicked()
{
    const QString text = mTranslatedTextEdit->toPlainText();
    if (text.isEmpty()) {
        return;
    }
    UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogCopyClick"),
                                         QJsonObject{{QStringLiteral("CopyType"), QStringLiteral("Translated")}});
    QGuiApplication::clipboard()->setText(text);
    showCopiedToast();
}

void JuxTranslateDialog::copySourceImage()
{
    if (!mResultView) {
        return;
    }
    const QImage image = mResultView->renderTranslatedImage();
    if (image.isNull()) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(new CompactImageMime(image), QClipboard::Clipboard);
    showCopiedToast();
}

void JuxTranslateDialog::onSourceTextChanged()
{
    updateCharacterCounts();
    setRetranslateMaskVisible(mSourceTextEdit->toPlainText() != mShownSourceText);
}

int JuxTranslateDialog::codePointCount(const QString& text)
{
    return text.toUcs4().size();
}

int JuxTranslateDialog::weightedTextLength(const QString& text)
{
    int length = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool wide = (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) ||
                          (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0x3040 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF);
        length += wide ? 2 : 1;
    }
    return length;
}

void JuxTranslateDialog::updateCharacterCounts()
{
    mSourceCountLabel->setText(QString::number(codePointCount(mSourceTextEdit->toPlainText())));
    mTranslatedCountLabel->setText(QString::number(codePointCount(mTranslatedTextEdit->toPlainText())));
}

void JuxTranslateDialog::setRetranslateMaskVisible(bool show)
{
    updateRetranslateMaskGeometry();
    mRetranslateMask->setVisible(show && !mContentWidget->isHidden() && mTranslatedGroup->isVisibleTo(this));
    if (!mRetranslateMask->isHidden()) {
        mRetranslateMask->raise();
    }
}

void JuxTranslateDialog::updateRetranslateMaskGeometry()
{
    if (!mRetranslateMask || !mTranslatedGroup) {
        return;
    }
    mRetranslateMask->setGeometry(mTranslatedGroup->rect());
    if (!mRetranslateMask->isHidden()) {
        mRetranslateMask->raise();
    }
}

void JuxTranslateDialog::zoomIn()
{
    if (!mResultView) {
        return;
    }
    const int ceiling = std::max(1, int(std::floor(mResultView->maximumScale() * 100)));
    const int now = int(std::lround(mResultView->currentScale() * 100));
    mResultView->scaleAtPoint(mResultView->visualCenter(), std::min(ceiling, now + 10) / 100.0);
}

void JuxTranslateDialog::zoomOut()
{
    if (!mResultView) {
        return;
    }
    const int now = int(std::lround(mResultView->currentScale() * 100));
    mResultView->scaleAtPoint(mResultView->visualCenter(), std::max(1, now - 10) / 100.0);
}

void JuxTranslateDialog::toggleZoomMode()
{
    if (!mResultView) {
        return;
    }
    if (mNextZoomFits) {
        mResultView->fitInView(true);
    } else {
        mResultView->showActualSize();
    }
    mNextZoomFits = !mNextZoomFits;
    updateZoomModeButton();
}

void JuxTranslateDialog::updateZoomModeButton()
{
    if (!mZoomModeButton) {
        return;
    }
    mZoomModeButton->setIconChar(mNextZoomFits ? TranslateGlyph::kFit : TranslateGlyph::kActualSize);
    mZoomModeButton->setToolTip(mNextZoomFits ? tr("Fit to window") : tr("Actual size"));
}

void JuxTranslateDialog::updateZoomLabel(int fallbackPercent)
{
    if (!mZoomLabel) {
        return;
    }
    const int percent = mResultView ? int(std::lround(mResultView->currentScale() * 100)) : fallbackPercent;
    mZoomLabel->setText(QStringLiteral("%1%").arg(percent));
}

void JuxTranslateDialog::initZoomModeButton()
{
    if (mZoomModeInitialised || !mZoomModeButton || !mResultView || !mResultView->isVisible() ||
        !mResultView->viewport() || mResultView->viewport()->width() <= 0 || mResultView->viewport()->height() <= 0) {
        return;
    }
    mZoomModeInitialised = true;
    mNextZoomFits = std::abs(mResultView->currentScale() - 1.0) < 0.001;
    updateZoomModeButton();
}

void JuxTranslateDialog::updateAutoDetectItemText(const QString& detectedLanguage)
{
    if (!mSourceCombo) {
        return;
    }
    const int index = mSourceCombo->findData(QStringLiteral("auto"));
    if (index < 0) {
        return;
    }
    QString text = tr("Auto Detect");
    if (mSourceCombo->currentData().toString() == QLatin1String("auto") && !detectedLanguage.isEmpty() &&
        detectedLanguage != QLatin1String("auto")) {
        // The service reports short codes ("en"): named as the offered language they stand for.
        const QString name = detectedLanguageDisplayName(detectedLanguage);
        if (!name.isEmpty()) {
            text += QStringLiteral("(%1)").arg(name);
        }
    }
    if (mSourceCombo->itemText(index) != text) {
        mSourceCombo->setItemText(index, text);
        TranslateToolbarComboBox::updateComboWidths(mSourceCombo, mTargetCombo, mDisplayModeCombo, mPixelRatio);
        updateMinimumSize(mPixelRatio, nullptr);
    }
}

void JuxTranslateDialog::runImageFit()
{
    fitWindowToImage();
    if (mKind == TranslateDialogEarlierResult) {
        refreshTextLayout(true);
    }
    if (mResultView) {
        mResultView->fitToViewIfPending();
        initZoomModeButton();
    }
}

void JuxTranslateDialog::closeEvent(QCloseEvent* event)
{
    for (QFileDialog* dialog : findChildren<QFileDialog*>()) {
        dialog->reject();
    }
    if (!mCloseReported) {
        mCloseReported = true;
        const QString rating = mThumbsUpButton->isChecked()     ? QStringLiteral("good")
                               : mThumbsDownButton->isChecked() ? QStringLiteral("bad")
                                                                : QStringLiteral("none");
        UsageTrackSeam::current().trackEvent(QStringLiteral("TranslateDialogClose"),
                                             QJsonObject{{QStringLiteral("Rating"), rating}});
    }
    JuxDialog::closeEvent(event);
}

bool JuxTranslateDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool edit = watched == mSourceTextEdit || watched == mTranslatedTextEdit ||
                      (mSourceTextEdit && watched == mSourceTextEdit->viewport()) ||
                      (mTranslatedTextEdit && watched == mTranslatedTextEdit->viewport());
    if (edit && event->type() == QEvent::ContextMenu) {
        QTextEdit* target = (watched == mSourceTextEdit || watched == mSourceTextEdit->viewport()) ? mSourceTextEdit
                                                                                                 : mTranslatedTextEdit;
        auto* contextEvent = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = target->createStandardContextMenu(target->viewport()->mapFromGlobal(contextEvent->globalPos()));
        JuxStyleTheme::instance()->preProcess(menu, false);
        menu->exec(contextEvent->globalPos());
        delete menu;
        return true;
    }
    if (watched == mTranslatedGroup &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        updateRetranslateMaskGeometry();
    }
    return JuxDialog::eventFilter(watched, event);
}

void JuxTranslateDialog::showEvent(QShowEvent* event)
{
    JuxDialog::showEvent(event);
    updatePaneMinimumWidths();
    if (mTextFitOnShow) {
        mTextFitOnShow = false;
        fitTextPanesToContent();
        QScreen* screen = screenAtFrameCentre();
        if (screen && !mImageMode) {
            moveCenteredOn(screen->availableGeometry().center());
        }
    }
    if (mFitOnShow) {
        mFitOnShow = false;
        runImageFit();
    }
}
