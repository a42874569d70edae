// The formula window on a screen of another pixel ratio: every metric is rebuilt from the new
// ratio alone, so moving back and forth never accumulates rounding.
#include "formularec/FixedHintJuxImageView.h"
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/SrcImageView.h"
#include "style/PixelRatio.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxFlatButton.h"
#include "widget/LayoutHelpers.h"
#include "widget/RotatingLabel.h"
#include "utils/ShownText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>

namespace {

constexpr int kNoSizeLimit = 16777215;

std::function<double(const QPoint&)>& formulaRatioLookup()
{
    static std::function<double(const QPoint&)> lookup;
    return lookup;
}

QRect formulaVirtualScreen(const QRect& fallback)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect all = screen ? screen->virtualGeometry() : QRect();
    return all.isValid() ? all : fallback;
}

void setFormulaLayoutMetrics(QWidget* owner, int margin, int spacing)
{
    JuxWidget::SetLayoutMargins(owner, margin, margin, margin, margin);
    if (spacing >= 0) {
        JuxWidget::SetLayoutSpacing(owner, spacing);
    }
}

void repolishForRatio(QWidget* widget)
{
    if (!widget) {
        return;
    }
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->updateGeometry();
    widget->update();
}

} // namespace

void JuxFormulaRecDialog::setScreenRatioLookup(std::function<double(const QPoint&)> lookup)
{
    formulaRatioLookup() = std::move(lookup);
}

double JuxFormulaRecDialog::screenRatioAt(const QPoint& pos)
{
    return formulaRatioLookup() ? formulaRatioLookup()(pos) : getPixelRatio(pos);
}

double JuxFormulaRecDialog::ratioOver(const QRect& rect) const
{
    const QRect onScreen = rect.intersected(formulaVirtualScreen(rect));
    return screenRatioAt(onScreen.isEmpty() ? rect.center() : onScreen.center());
}

void JuxFormulaRecDialog::moveEvent(QMoveEvent* event)
{
    JuxDialog::moveEvent(event);
    if (mDpiChangeInProgress) {
        return;
    }
    const int m = outerShadowMargin();
    const double ratio = ratioOver(frameGeometry().adjusted(m, m, -m, -m));
    if (qAbs(ratio - mPixelRatio) >= 0.01) {
        onPixelRatioChanged(ratio);
    }
}

void JuxFormulaRecDialog::onPixelRatioChanged(double ratio)
{
    const double old = qMax(mPixelRatio, 0.01);
    if (ratio <= 0 || mDpiChangeInProgress || qAbs(ratio - old) < 0.01) {
        return;
    }
    mDpiChangeInProgress = true;
    const int m = outerShadowMargin();
    const QRect visible = frameGeometry().adjusted(m, m, -m, -m);
    if (visible.width() <= 0 || visible.height() <= 0) {
        mDpiChangeInProgress = false;
        return;
    }
    const bool fixedPage = mNoFormulaWidget->isVisible() || (mLoadingWidget->isVisible() && !mMainWidget->isVisible());

    const QRect target = JuxWidget::ScaleRectAboutPoint(visible, QCursor::pos(), old, ratio);
    if (qAbs(ratioOver(target) - ratio) >= 0.01) {
        // The rescaled window would land on a screen of yet another ratio.
        mDpiChangeInProgress = false;
        return;
    }

    // The rebuild and the new size scroll both views; they show again what they showed.
    const QPointF viewCentre = mDisplay->viewCentre();
    const int editorTopLine = mEditor->verticalScrollBar()->value();
    setUpdatesEnabled(false);
    updateQSS(ratio);
    refreshWholeLayoutForDpi(old, ratio);
    const int grown = outerShadowMargin();
    QRect outer = target.adjusted(-grown, -grown, grown, grown);
    if (layout()) {
        layout()->activate();
    }
    if (fixedPage) {
        outer.setSize(loadingSize());
    }
    applyPageSizeLimits(fixedPage);
    setGeometry(outer);
    if (isWindowDragging()) {
        syncDragOffsetToCursor();
    }
    resetContentSplitterSizes();
    mDisplay->recentreAfterRescale(viewCentre, ratio / old);
    mEditor->verticalScrollBar()->setValue(editorTopLine);
    mDpiChangeInProgress = false;
    setUpdatesEnabled(true);
    update();
}

void JuxFormulaRecDialog::updateQSS(double ratio)
{
    if (ratio <= 0) {
        ratio = isVisible() ? ratioOver(geometry()) : screenRatioAt(QCursor::pos());
    }
    mPixelRatio = ratio;
    refreshStyleSheet(ratio);
    updateFormulaCountBadgeShape();
}

void JuxFormulaRecDialog::applyPageSizeLimits(bool fixedPage)
{
    if (fixedPage) {
        setFixedSize(loadingSize());
        return;
    }
    setMinimumSize(minimumDialogSize(originalShown()));
    setMaximumSize(kNoSizeLimit, kNoSizeLimit);
}

void JuxFormulaRecDialog::refreshWholeLayoutForDpi(double oldRatio, double newRatio)
{
    Q_UNUSED(oldRatio)
    mPixelRatio = newRatio;
    refreshLayoutMetricsForDpi();
    refreshFormulasForDpi(newRatio);
    refreshLinkLabelsForDpi();
    for (QWidget* widget : {static_cast<QWidget*>(mCopyButton), static_cast<QWidget*>(mSaveButton),
                            static_cast<QWidget*>(mOpenDocxButton), static_cast<QWidget*>(mSettingsButton),
                            static_cast<QWidget*>(mOriginalBox), findChild<QWidget*>(QStringLiteral("formulaActionRowWidget"))}) {
        repolishForRatio(widget);
    }

    mLoadingIcon->setFixedSize(S(24), S(24));
    const QPixmap ball(QStringLiteral(":/JuxFormulaRec/transBall"));
    if (!ball.isNull()) {
        mLoadingIcon->setPixmap(ball.scaled(S(24), S(24), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    mLoadingImageView->setHintPixelRatio(newRatio);
    const bool fixedPage = mNoFormulaWidget->isVisible() || (mLoadingWidget->isVisible() && !mMainWidget->isVisible());
    applyPageSizeLimits(fixedPage);
    for (JuxImageView* view : {static_cast<JuxImageView*>(mLoadingImageView), static_cast<JuxImageView*>(mViewOriginal)}) {
        view->setPixelRatio(newRatio);
        view->setViewBorderMargin(qMax(1, qRound(newRatio)));
        view->rebuildDotBackgroundBrush();
        view->refreshDotBackground();
    }
    updateErrorPageIconSize();
    if (layout()) {
        layout()->activate();
    }
}

void JuxFormulaRecDialog::refreshLayoutMetricsForDpi()
{
    if (auto* stack = findChild<QWidget*>(QStringLiteral("formulaRecStackWidget"))) {
        setFormulaLayoutMetrics(stack, 0, -1);
    }
    setFormulaLayoutMetrics(mMainWidget, 0, S(16));
    setFormulaLayoutMetrics(findChild<QWidget*>(QStringLiteral("formulaActionRowWidget")), 0, S(8));
    setFormulaLayoutMetrics(findChild<QWidget*>(QStringLiteral("formulaContentRowWidget")), 0, S(10));
    setFormulaLayoutMetrics(mListPane, 0, S(6));
    auto* listFrame = findChild<QFrame*>(QStringLiteral("formulaListFrame"));
    setFormulaLayoutMetrics(listFrame, S(10), S(8));
    if (listFrame && listFrame->layout() && listFrame->layout()->count() > 0) {
        if (QLayout* header = listFrame->layout()->itemAt(0)->layout()) {
            header->setContentsMargins(mList->spacing(), 0, mList->spacing(), 0);
            header->setSpacing(S(8));
        }
    }
    updateFormulaCountBadgeShape();
    setFormulaLayoutMetrics(mLatexFrame, 0, S(6));
    mLatexErrorLabel->setFixedHeight(mLatexErrorLabel->isVisibleTo(this) ? S(20) : 0);
    for (const char* name : {"formulaImageFrame", "sourceImageFrame"}) {
        setFormulaLayoutMetrics(findChild<QFrame*>(QString::fromLatin1(name)), S(4), -1);
    }
    setFormulaLayoutMetrics(mNoFormulaWidget, 0, S(20));
    for (QSplitter* splitter : {mSplitter, mSplitter2}) {
        splitter->setHandleWidth(S(17));
        JuxWidget::RefreshSplitterHandles(splitter, mPixelRatio);
    }
    updateContentSplitterMinimums();

    setFormulaLayoutMetrics(mLoadingWidget, 0, S(16));
    if (auto* block = findChild<QWidget*>(QStringLiteral("loadingStatusBlock"))) {
        setFormulaLayoutMetrics(block, 0, S(8));
    }
    setFormulaLayoutMetrics(findChild<QFrame*>(QStringLiteral("loadingImageFrame")), S(4), -1);
}

void JuxFormulaRecDialog::refreshFormulasForDpi(double ratio)
{
    // The rebuilt list and view must come back on the same row, and the editor with the text the
    // user may still be typing (an invalid formula is not in its renderer).
    const int index = currentFormulaIndex();
    const QString editorText = mEditor->toPlainText();
    const int cursorPos = mEditor->textCursor().position();
    for (JuxFormulaRender* renderer : qAsConst(mRenderers)) {
        renderer->setPixelRatio(ratio);
        renderer->refreshRender();
    }
    if (!mRenderers.isEmpty()) {
        mDisplay->NewDisplayWidget(mRenderers);
    }
    mList->setPixelRatio(ratio);
    if (!mRenderers.isEmpty()) {
        const QSignalBlocker blocker(mList);
        mList->setFormulas(mRenderers);
    }
    if (!mRenderers.isEmpty()) {
        updateFormulaListSelection(index < mRenderers.size() ? index : -1);
    }
    if (mEditor->toPlainText() != editorText) {
        const QSignalBlocker blocker(mEditor);
        mEditor->setWordWrapMode(ShownText::wrapModeFor(editorText));
        mEditor->setPlainText(editorText);
    }
    QTextCursor cursor = mEditor->textCursor();
    cursor.setPosition(qBound(0, cursorPos, editorText.size()));
    mEditor->setTextCursor(cursor);
}

void JuxFormulaRecDialog::refreshLinkLabelsForDpi()
{
    for (JuxFlatButton* button : {mCopyButton, mSaveButton, mOpenDocxButton, mSettingsButton}) {
        if (button) {
            button->setPixelRatio(mPixelRatio);
            button->updateGeometry();
            button->update();
        }
    }
    if (mCopyMenu) {
        refreshFormulaMenusForDpi(mPixelRatio > 0 ? mPixelRatio : 0.01);
    }
}
