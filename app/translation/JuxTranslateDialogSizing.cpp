// The translation window's sizes: text panes that take the height of their text until the user
// sizes them by hand, an image window that grows to show its image, and every length scaled by
// the pixel ratio of the screen the window is on.
#include "translation/JuxTranslateDialog.h"

#include "ocr/OcrPopupPlacement.h"
#include "translation/GradientBorderFrame.h"
#include "widget/RotatingLabel.h"
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/VelmoIcon.h"
#include "style/PixelRatio.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/TranslateDialogGlyphs.h"
#include "translation/TranslateMenuStyle.h"
#include "translation/TranslateToolbarComboBox.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxToggleButton.h"
#include "widget/DpiAwareCursor.h"
#include "widget/LayoutHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace TranslateDialogSizing {

int scaled(double value, double ratio)
{
    return int(std::lround(value * ratio));
}

std::function<double(const QPoint&)>& ratioLookup()
{
    static std::function<double(const QPoint&)> lookup;
    return lookup;
}

void setMargins(QWidget* widget, int left, int top, int right, int bottom)
{
    if (widget && widget->layout()) {
        widget->layout()->setContentsMargins(left, top, right, bottom);
    }
}

void setSpacing(QWidget* widget, int spacing)
{
    if (widget && widget->layout()) {
        widget->layout()->setSpacing(spacing);
    }
}

void invalidate(QWidget* widget)
{
    if (widget && widget->layout()) {
        widget->layout()->invalidate();
        widget->updateGeometry();
    }
}

void activate(QWidget* widget)
{
    if (widget && widget->layout()) {
        widget->layout()->activate();
    }
}

// The dialog keeps its own width; other widgets take their hint, within their maximum.
QSize preferredWidgetSize(QWidget* dialog, QWidget* target)
{
    QSize s = target->sizeHint();
    if (!s.isValid() || s.isEmpty()) {
        s = target->minimumSizeHint();
    }
    if (!s.isValid() || s.isEmpty()) {
        return QSize();
    }
    const int width = target == dialog ? dialog->width() : std::min(s.width(), target->maximumWidth());
    return QSize(width, std::min(s.height(), target->maximumHeight()));
}

// The sum of a group's content heights in its vertical box layout.
int groupContentHeight(QWidget* group, QWidget* edit, QWidget* bottom)
{
    auto* layout = qobject_cast<QVBoxLayout*>(group ? group->layout() : nullptr);
    if (!layout || !edit) {
        return 0;
    }
    const QMargins m = layout->contentsMargins();
    const int b = bottom ? std::max(bottom->sizeHint().height(), bottom->height()) : 0;
    // A height the edit was just fixed to counts before the layout has moved it there.
    const int h = edit->minimumHeight() == edit->maximumHeight() ? edit->minimumHeight() : edit->height();
    return m.top() + h + layout->spacing() + m.bottom() + b;
}

} // namespace TranslateDialogSizing

void JuxTranslateDialog::setScreenRatioLookup(std::function<double(const QPoint&)> lookup)
{
    TranslateDialogSizing::ratioLookup() = std::move(lookup);
}

double JuxTranslateDialog::screenRatioAt(const QPoint& pos)
{
    const auto& lookup = TranslateDialogSizing::ratioLookup();
    return lookup ? lookup(pos) : getPixelRatio(pos);
}

QScreen* JuxTranslateDialog::screenAtFrameCentre() const
{
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    return screen ? screen : QGuiApplication::primaryScreen();
}

double JuxTranslateDialog::ratioAtCentre() const
{
    return fittedRatioAt(frameGeometry().center());
}

double JuxTranslateDialog::fittedRatioAt(const QPoint& pos) const
{
    const double ratio = screenRatioAt(pos);
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    // Never below 1: at 1 there is nothing to measure.
    if (!screen || ratio <= 1.0) {
        return ratio;
    }
    // The window at ratio 1: its designed minimum, or what its tool bar needs where that is
    // wider (long language names), measured at the ratio it is laid out at now.
    const double now = std::max(mPixelRatio, 0.01);
    QSizeF design = mImageMode ? QSizeF(760, 480) : QSizeF(463, 385);
    if (layout()) {
        design.setWidth(std::max(design.width(), layout()->minimumSize().width() / now));
    }
    return fittingPixelRatio(ratio, design, screen->availableGeometry().size());
}

void JuxTranslateDialog::moveCenteredOn(const QPoint& centre)
{
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen) {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    QRect r(QPoint(0, 0), size());
    r.moveCenter(centre);
    if (screen) {
        const QRect a = screen->availableGeometry();
        const int x = r.width() >= a.width() ? a.left() : std::max(a.left(), std::min(r.left(), a.right() + 1 - r.width()));
        const int y =
            r.height() >= a.height() ? a.top() : std::max(a.top(), std::min(r.top(), a.bottom() + 1 - r.height()));
        r.moveTopLeft(QPoint(x, y));
    }
    move(r.topLeft());
}

void JuxTranslateDialog::updateMinimumSize(double ratio, QScreen* screen)
{
    const double r = std::max(ratio, 0.01);
    QSize size = mImageMode ? QSize(TranslateDialogSizing::scaled(760, r), TranslateDialogSizing::scaled(480, r)) : QSize(TranslateDialogSizing::scaled(463, r), TranslateDialogSizing::scaled(385, r));
    if (!screen) {
        screen = QGuiApplication::screenAt(frameGeometry().center());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    // Never narrower than the tool bar and panes need: longer language names than the design
    // width allows would otherwise overlap.
    if (layout()) {
        layout()->invalidate();
        size.setWidth(std::max(size.width(), layout()->minimumSize().width()));
    }
    if (screen) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    mMinimumWidth = size.width();
    mMinimumHeight = size.height();
    setMinimumSize(size);
}

void JuxTranslateDialog::fitTextEditHeight(QTextEdit* edit)
{
    if (!edit || !edit->document() || !mAutoFitTextHeights) {
        return;
    }
    const double r = ratioAtCentre();
    QTextDocument* document = edit->document();
    document->setTextWidth(std::max(1, edit->viewport()->width()));
    const int h = int(std::ceil(document->size().height())) + 2 * int(document->documentMargin()) + 2;
    edit->setFixedHeight(std::max(TranslateDialogSizing::scaled(30, r), std::min(TranslateDialogSizing::scaled(220, r), h)));
}

void JuxTranslateDialog::releaseTextEditHeights()
{
    const double r = ratioAtCentre();
    for (QTextEdit* edit : {mSourceTextEdit, mTranslatedTextEdit}) {
        if (edit) {
            edit->setMinimumHeight(TranslateDialogSizing::scaled(30, r));
            edit->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    for (QWidget* group : {mSourceGroup, mTranslatedGroup}) {
        if (group) {
            group->setMinimumHeight(0);
        }
    }
    if (mContentWidget && mTranslatedSection) {
        mTranslatedSection->setMinimumHeight(0);
    }
}

void JuxTranslateDialog::distributePaneHeights()
{
    if (!mAutoFitTextHeights || !mContentSplitter || mContentSplitter->count() != 2 || mContentWidget->isHidden() ||
        !mTranslatedGroup || !mTranslatedTextEdit || !mTranslatedSection ||
        !qobject_cast<QVBoxLayout*>(mTranslatedGroup->layout()) ||
        !qobject_cast<QVBoxLayout*>(mTranslatedSection->layout())) {
        return;
    }
    const int g = TranslateDialogSizing::groupContentHeight(mTranslatedGroup, mTranslatedTextEdit, mTranslatedBottomBlock);
    const int s = g + mTranslatedSection->layout()->spacing();
    int f = 0;
    if (mShowOriginalText && mSourceGroup && mSourceTextEdit) {
        f = TranslateDialogSizing::groupContentHeight(mSourceGroup, mSourceTextEdit, mSourceButtonBlock);
        mSourceGroup->setMinimumHeight(f);
    } else if (mSourceGroup) {
        mSourceGroup->setMinimumHeight(0);
    }
    mTranslatedGroup->setMinimumHeight(g);
    mTranslatedSection->setMinimumHeight(s);
    if (f + s > 0) {
        mContentSplitter->setSizes(mShowOriginalText ? QList<int>{f, s} : QList<int>{0, std::max(1, s)});
        mSavedContentSizes = mContentSplitter->sizes();
    }
}

void JuxTranslateDialog::onContentSplitterMoved()
{
    if (minimumHeight() < height()) {
        if (mAutoFitTextHeights) {
            releaseTextEditHeights();
            mAutoFitTextHeights = false;
        }
        mSavedContentSizes = mContentSplitter->sizes();
    } else if (!mSavedContentSizes.isEmpty()) {
        // At the minimum height there is no room to give: the panes keep their share.
        const QSignalBlocker blocker(mContentSplitter);
        mContentSplitter->setSizes(mSavedContentSizes);
    }
}

void JuxTranslateDialog::restoreSplitterSizesAtMinimum()
{
    if (!mContentSplitter || mContentSplitter->count() < 2 || !mShowOriginalText) {
        return;
    }
    if (height() <= minimumHeight() && !mSavedContentSizes.isEmpty()) {
        const QSignalBlocker blocker(mContentSplitter);
        mContentSplitter->setSizes(mSavedContentSizes);
    }
}

void JuxTranslateDialog::restoreSavedSplitterSizes()
{
    if (mContentSplitter && mRetranslateContentSizes.size() == mContentSplitter->count()) {
        mContentSplitter->setSizes(mRetranslateContentSizes);
    }
    if (mImageSplitter && mRetranslateImageSizes.size() == mImageSplitter->count()) {
        mImageSplitter->setSizes(mRetranslateImageSizes);
    }
}

void JuxTranslateDialog::invalidateTextLayouts()
{
    for (QWidget* w : {mSourceGroup, mTranslatedGroup, mTranslatedSection, mContentWidget, mBody, mContainer}) {
        TranslateDialogSizing::invalidate(w);
    }
    if (layout()) {
        layout()->invalidate();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QSize JuxTranslateDialog::waitingFaceSize(double ratio)
{
    // The design height leaves the gradient frame's lower edge under a taller title bar.
    ensurePolished();
    invalidateTextLayouts();
    const int height = layout() ? layout()->totalMinimumSize().height() : 0;
    return QSize(TranslateDialogSizing::scaled(563, ratio), std::max(TranslateDialogSizing::scaled(172, ratio), height));
}

void JuxTranslateDialog::fitToContent(QWidget* target)
{
    if (!target) {
        return;
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    invalidateTextLayouts();
    TranslateDialogSizing::activate(target);
    if (target == this) {
        distributePaneHeights();
        invalidateTextLayouts();
        TranslateDialogSizing::activate(this);
    } else {
        target->adjustSize();
    }
    const QSize p = TranslateDialogSizing::preferredWidgetSize(this, target);
    if (!p.isValid() || p.isEmpty()) {
        return;
    }
    resize(p);
    TranslateDialogSizing::activate(target);
    if (target != this) {
        target->adjustSize();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize q = TranslateDialogSizing::preferredWidgetSize(this, target);
    if (q.isValid() && !q.isEmpty() && q != p) {
        resize(q);
    }
    restoreSplitterSizesAtMinimum();
    if (!mAutoFitTextHeights) {
        releaseTextEditHeights();
    }
    setMinimumSize(mMinimumWidth, mMinimumHeight);
}

void JuxTranslateDialog::refreshTextLayout(bool keepSize)
{
    if (!mContentWidget || mContentWidget->isHidden()) {
        return;
    }
    QSize remembered;
    bool wasManual = true;
    if (keepSize) {
        remembered = size();
    } else {
        wasManual = !mAutoFitTextHeights;
    }
    mAutoFitTextHeights = true;
    releaseTextEditHeights();
    applySourcePaneSplit();
    invalidateTextLayouts();
    TranslateDialogSizing::activate(mContainer);
    TranslateDialogSizing::activate(this);
    if (mShowOriginalText) {
        fitTextEditHeight(mSourceTextEdit);
    }
    fitTextEditHeight(mTranslatedTextEdit);
    for (QWidget* w : {mBody, mTranslatedSection, mTranslatedGroup}) {
        TranslateDialogSizing::activate(w);
    }
    if (mShowOriginalText) {
        TranslateDialogSizing::activate(mSourceGroup);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (keepSize && remembered.isValid()) {
        resize(remembered);
        applySourcePaneSplit();
        TranslateDialogSizing::activate(mBody);
        if (mContentSplitter && mShowOriginalText) {
            mSavedContentSizes = mContentSplitter->sizes();
        }
        restoreSplitterSizesAtMinimum();
        mAutoFitTextHeights = false;
        releaseTextEditHeights();
        TranslateDialogSizing::activate(mBody);
    } else if (!keepSize) {
        fitToContent(this);
    }
    if (wasManual) {
        mAutoFitTextHeights = false;
        releaseTextEditHeights();
        restoreSavedSplitterSizes();
        TranslateDialogSizing::activate(mBody);
    }
}

void JuxTranslateDialog::fitWindowToImage()
{
    if (mWindowFittedToImage || !mImageMode || mSourceImage.isNull() || !mImageSection ||
        !mImageSection->isVisibleTo(this) || !mResultView || !mResultView->viewport()) {
        return;
    }
    TranslateDialogSizing::activate(mBody);
    TranslateDialogSizing::activate(mContentWidget);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize viewport = mResultView->viewport()->size();
    if (viewport.width() <= 0 || viewport.height() <= 0) {
        return;
    }
    const double d = std::max(1.0, mSourceImage.devicePixelRatio());
    const double logicalWidth = mSourceImage.width() / d;
    const double logicalHeight = mSourceImage.height() / d;
    const int border = 2 * std::max(1, TranslateDialogSizing::scaled(10, mPixelRatio));
    const int wantedWidth = border + int(std::ceil(logicalWidth)) + std::max(0, width() - viewport.width());
    const int wantedHeight = mResultView->topReservedHeight() + int(std::ceil(logicalHeight)) + border +
                             std::max(0, height() - viewport.height());
    QSize wanted(std::max(mMinimumWidth, wantedWidth), std::max(mMinimumHeight, wantedHeight));
    QScreen* screen = screenAtFrameCentre();
    if (screen) {
        const QSize available = screen->availableGeometry().size();
        if (available.width() < wanted.width() || available.height() < wanted.height()) {
            wanted = available;
        }
    }
    int textSide = 0;
    if (mContentSplitter && mContentSplitter->isVisibleTo(this) && mImageSplitter) {
        const QList<int> sizes = mImageSplitter->sizes();
        textSide = sizes.isEmpty() ? mContentSplitter->width() : sizes.first();
    }
    resize(wanted);
    TranslateDialogSizing::activate(mBody);
    TranslateDialogSizing::activate(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (textSide > 0 && mContentSplitter->isVisibleTo(this)) {
        const int room = std::max(1, mImageSplitter->width() - mImageSplitter->handleWidth());
        const int text = std::max(mContentSplitter->minimumWidth(), std::min(room, textSide));
        mImageSplitter->setSizes({text, std::max(1, room - text)});
    }
    if (screen) {
        moveCenteredOn(screen->availableGeometry().center());
    }
    mWindowFittedToImage = true;
}

void JuxTranslateDialog::applyPixelRatioLayout(double ratio)
{
    const double r = std::max(ratio, 0.01);
    refreshStyleSheet(r);
    TranslateToolbarComboBox::updateComboWidths(mSourceCombo, mTargetCombo, mDisplayModeCombo, r);
    const int s16 = TranslateDialogSizing::scaled(16, r);
    const int s8 = TranslateDialogSizing::scaled(8, r);
    TranslateDialogSizing::setSpacing(mBody, s16);
    TranslateDialogSizing::setMargins(mWaitingFrame, s16, s16, s16, s16);
    TranslateDialogSizing::setSpacing(mWaitingContent, s8);
    TranslateDialogSizing::setSpacing(mContentWidget, s8);
    TranslateDialogSizing::setSpacing(mToolbar, TranslateDialogSizing::scaled(12, r));
    for (QWidget* group : {mSourceGroup, mTranslatedGroup}) {
        TranslateDialogSizing::setMargins(group, s16, s16, s16, s8);
        TranslateDialogSizing::setSpacing(group, s16);
    }
    TranslateDialogSizing::setSpacing(mSourceButtonBlock, s8);
    TranslateDialogSizing::setSpacing(mTranslatedButtonBlock, s8);
    TranslateDialogSizing::setSpacing(mTranslatedSection, s16);
    TranslateDialogSizing::setSpacing(mRatingWidget, s16);
    TranslateDialogSizing::setSpacing(mRatingIconsBlock, s8);
    if (mModeWrapper) {
        TranslateDialogSizing::setMargins(mModeWrapper, 0, TranslateDialogSizing::scaled(12, r), 0, 0);
    }
    const int s1 = TranslateDialogSizing::scaled(1, r);
    TranslateDialogSizing::setMargins(mImageSection, s1, s1, s1, s1);
    TranslateDialogSizing::setMargins(mImageToolbar, s16, s16, s16, s16);
    TranslateDialogSizing::setSpacing(mImageToolbar, s16);
    if (mContentSplitter) {
        mContentSplitter->setHandleWidth(mShowOriginalText ? TranslateDialogSizing::scaled(17, r) : 0);
        JuxWidget::RefreshSplitterHandles(mContentSplitter, r);
    }
    if (mImageSplitter) {
        mImageSplitter->setHandleWidth(TranslateDialogSizing::scaled(17, r));
        JuxWidget::RefreshSplitterHandles(mImageSplitter, r);
    }
    if (mErrorIconLabel) {
        mErrorIconLabel->setPixmap(VelmoIcon::Pixmap(TranslateGlyph::kError, QColor(255, 85, 85), TranslateDialogSizing::scaled(128, r)));
        mErrorTextLabel->updateGeometry();
        TranslateDialogSizing::activate(mErrorWidget);
    }
    const int icon = TranslateDialogSizing::scaled(24, r);
    mWaitingIcon->setFixedSize(icon, icon);
    const QPixmap ball(QStringLiteral(":/JuxTranslateEngine/transBall"));
    mWaitingIcon->setPixmap(ball.isNull() ? QPixmap()
                                          : ball.scaled(icon, icon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mWaitingText->setText(tr("AI translating, please wait..."));
    mSwapButton->setFixedSize(TranslateDialogSizing::scaled(34, r), TranslateDialogSizing::scaled(34, r));
    mSettingsButton->setPixelRatio(r);
    if (mRetryButton) {
        mRetryButton->setPixelRatio(r);
    }
    if (mModeToggle) {
        mModeToggle->setPixelRatio(r);
    }
    if (mResultView) {
        mResultView->setViewPixelRatio(r);
        mResultView->setTopReservedHeight(TranslateDialogSizing::scaled(34, r) + TranslateDialogSizing::scaled(12, r));
    }
    updateCharacterCounts();
    TranslateMenuStyle::applyTranslateMenuStyleTree(mSettingsMenu, r, false);
    updatePaneMinimumWidths();
    updateRetranslateMaskGeometry();
    updateMinimumSize(r, nullptr);
    if (!mApplyingPixelRatio) {
        if (mAutoFitTextHeights) {
            fitTextEditHeight(mSourceTextEdit);
            fitTextEditHeight(mTranslatedTextEdit);
        } else {
            releaseTextEditHeights();
        }
        if ((mContentWidget && !mContentWidget->isHidden()) || (mErrorWidget && !mErrorWidget->isHidden())) {
            fitToContent(this);
        }
    }
}

void JuxTranslateDialog::updatePaneMinimumWidths()
{
    if (!mImageMode || !mContentSplitter || !mImageSection) {
        return;
    }
    const double r = std::max(mPixelRatio, 0.01);
    // Never narrower than the text side's own rows need (the rating question is read whole).
    ensurePolished();
    invalidateTextLayouts();
    mContentSplitter->setMinimumWidth(0);
    mContentSplitter->setMinimumWidth(
        std::max(TranslateDialogSizing::scaled(300, r), mContentSplitter->minimumSizeHint().width()));
    mImageSection->setMinimumWidth(TranslateDialogSizing::scaled(300, r));
}

void JuxTranslateDialog::changePixelRatio(double x)
{
    if (x <= 0 || mApplyingPixelRatio) {
        return;
    }
    const double a = std::max(mPixelRatio, 0.01);
    if (std::abs(x - a) < 0.01) {
        return;
    }
    mApplyingPixelRatio = true;
    const int shadow = outerShadowMargin();
    const QRect frame = shadow > 0 ? frameGeometry().adjusted(shadow, shadow, -shadow, -shadow) : frameGeometry();
    if (frame.isEmpty()) {
        mApplyingPixelRatio = false;
        return;
    }
    const bool waitingOnly = !mWaitingFrame->isHidden() && mContentWidget->isHidden();
    const int w = std::max(1, int(std::lround(frame.width() / a * x)));
    const int h = std::max(1, int(std::lround(frame.height() / a * x)));
    const QPoint c = QCursor::pos();
    const int left = int(std::lround(c.x() - double(w) / std::max(frame.width(), 1) * (c.x() - frame.left())));
    const int top = int(std::lround(c.y() - double(h) / std::max(frame.height(), 1) * (c.y() - frame.top())));
    const QRect candidate(left, top, w, h);
    const QRect visible = candidate.intersected(OcrPopupPlacement::virtualDesktopGeometry(candidate));
    const QPoint probe = visible.isEmpty() ? candidate.center() : visible.center();
    // A window that would land on a screen of yet another ratio stays as it is.
    if (std::abs(fittedRatioAt(probe) - x) >= 0.01) {
        mApplyingPixelRatio = false;
        return;
    }
    mPixelRatio = x;
    setUpdatesEnabled(false);
    applyPixelRatioLayout(x);
    const int grown = outerShadowMargin();
    const QRect geometry = candidate.adjusted(-grown, -grown, grown, grown);
    TranslateDialogSizing::activate(mBody);
    if (waitingOnly) {
        setFixedSize(waitingFaceSize(x));
        move(geometry.topLeft());
    } else {
        setMinimumSize(mMinimumWidth, mMinimumHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(geometry);
        if (mAutoFitTextHeights) {
            fitTextEditHeight(mSourceTextEdit);
            fitTextEditHeight(mTranslatedTextEdit);
        } else {
            releaseTextEditHeights();
        }
    }
    syncDragOffsetToCursor();
    mApplyingPixelRatio = false;
    setUpdatesEnabled(true);
    repaint();
}

void JuxTranslateDialog::onScreenChanged()
{
    if (mApplyingPixelRatio) {
        return;
    }
    const int shadow = outerShadowMargin();
    const QRect frame = shadow > 0 ? frameGeometry().adjusted(shadow, shadow, -shadow, -shadow) : frameGeometry();
    const QRect visible = frame.intersected(OcrPopupPlacement::virtualDesktopGeometry(frame));
    const QPoint centre = visible.isEmpty() ? frame.center() : visible.center();
    const double ratio = fittedRatioAt(centre);
    const bool waitingOnly = !mWaitingFrame->isHidden() && mContentWidget->isHidden();
    if (std::abs(ratio - mPixelRatio) >= 0.01) {
        mPixelRatio = ratio;
        // Not while the waiting face shows: its content is laid out when the reply comes.
        const QScopedValueRollback<bool> waiting(mApplyingPixelRatio, waitingOnly);
        applyPixelRatioLayout(ratio);
    }
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    updateMinimumSize(mPixelRatio, screen);
    if (waitingOnly) {
        setFixedSize(waitingFaceSize(mPixelRatio).boundedTo(screen ? screen->availableGeometry().size()
                                                                   : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    } else {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (mImageMode) {
            mWindowFittedToImage = false;
            fitWindowToImage();
        }
        if (screen) {
            resize(size().boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize()));
        }
    }
    moveCenteredOn(centre);
    qInfo() << "[JuxTranslateDialog::onScreenChanged] ratio" << mPixelRatio << "size" << size();
}

void JuxTranslateDialog::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (mApplyingPixelRatio) {
        return;
    }
    const int shadow = outerShadowMargin();
    const QRect frame = shadow > 0 ? frameGeometry().adjusted(shadow, shadow, -shadow, -shadow) : frameGeometry();
    const QRect visible = frame.intersected(OcrPopupPlacement::virtualDesktopGeometry(frame));
    const double ratio = fittedRatioAt(visible.isEmpty() ? frame.center() : visible.center());
    if (std::abs(ratio - mPixelRatio) >= 0.01) {
        changePixelRatio(ratio);
    }
}

void JuxTranslateDialog::resizeEvent(QResizeEvent* event)
{
    JuxDialog::resizeEvent(event);
    updateRetranslateMaskGeometry();
    restoreSplitterSizesAtMinimum();
}
