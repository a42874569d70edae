#include "widget2/JuxFolderTree.h"

#include "widget2/AnimatedValue.h"
#include "widget2/FolderTreeEditController.h"
#include "widget2/FolderTreeInput.h"
#include "widget2/FolderTreePainter.h"
#include "widget2/JuxFolderDragPreview.h"
#include "widget2/JuxFolderTreeSectionLabel.h"
#include "widget2/ScrollBar.h"
#include "widget2/SingleRowInput.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUuid>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

JuxFolderTree::JuxFolderTree(QWidget* parent)
    : BaseWidget(parent), mScrollBar(new ScrollBar(Qt::Vertical, this)),
      mLabel(new JuxFolderTreeSectionLabel(this)), mExpandAnimation(new QVariantAnimation(this)),
      mGroupAnimation(new QVariantAnimation(this)), mHoverAnimation(new QVariantAnimation(this)),
      mSelectionAnimation(new QVariantAnimation(this)), mEditor(new SingleRowInput(this)), mEdit(nullptr),
      mPreview(new JuxFolderDragPreview(this))
{
    setAccessibleName(tr("Folder tree"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    mScrollBar->hide();
    mLabel->hide();
    mEditor->setEmbedded(true);
    mEditor->setInputAccessibleName(tr("Folder name"));
    mEditor->hide();
    mEdit = new Internal::FolderTreeEditController(this, mEditor);
    connect(mLabel, &JuxFolderTreeSectionLabel::sigExpandedChanged, this, &JuxFolderTree::setGroupExpanded);
    connect(mLabel, &JuxFolderTreeSectionLabel::sigAddRequested, this, &JuxFolderTree::triggerAddFolder);
    connect(mScrollBar, &ScrollBar::sigValueChanged, this, [this] {
        mEdit->updateGeometry();
        update();
    });

    mExpandAnimation->setDuration(180);
    mExpandAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mExpandAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setRowsProgress(v.toDouble()); });
    connect(mExpandAnimation, &QVariantAnimation::finished, this, [this] {
        mAnimatingFolderId.clear();
        rebuildRows();
    });
    mGroupAnimation->setDuration(180);
    mGroupAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mGroupAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setGroupProgress(v.toDouble()); });
    connect(mGroupAnimation, &QVariantAnimation::finished, this, &JuxFolderTree::onGroupAnimationFinished);
    mHoverAnimation->setDuration(120);
    mHoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mHoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        mHoverProgress = v.toDouble();
        update();
    });
    connect(mHoverAnimation, &QVariantAnimation::finished, this, [this] { mFadingHoverId.clear(); });
    mSelectionAnimation->setDuration(120);
    mSelectionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mSelectionAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        mSelectionProgress = v.toDouble();
        update();
    });
    connect(mSelectionAnimation, &QVariantAnimation::finished, this, [this] { mPreviousSelectedId.clear(); });
    updateScrollBar();
}

JuxFolderTree::~JuxFolderTree()
{
    // The children outlive this object's members: nothing they report may reach back into it.
    mEditor->disconnect();
    mScrollBar->disconnect(this);
    mLabel->disconnect(this);
}

bool JuxFolderTree::addFolder(const Folder& folder, const QString& beforeId)
{
    if (!mModel.addFolder(folder, beforeId)) {
        return false;
    }
    rebuildRows();
    return true;
}

bool JuxFolderTree::setFolders(const QVector<Folder>& folders)
{
    Internal::FolderTreeModel checked;
    if (!checked.setFolders(folders)) {
        return false;
    }
    mEdit->finish(false);
    mModel = std::move(checked);
    mSelectedId.clear();
    mSelectionAnimation->stop();
    mPreviousSelectedId.clear();
    mSearchText.clear();
    mSearchCollapsedIds.clear();
    mSavedExpandedStates.clear();
    rebuildRows();
    mScrollBar->setValue(0);
    return true;
}

bool JuxFolderTree::removeFolder(const QString& id)
{
    if (!mModel.contains(id)) {
        return false;
    }
    const bool selectionGoes =
        !mSelectedId.isEmpty() && (mSelectedId == id || mModel.isDescendantOf(mSelectedId, id));
    const bool editGoes =
        !mEditingId.isEmpty() && (mEditingId == id || mModel.isDescendantOf(mEditingId, id));
    mModel.removeFolder(id);
    if (selectionGoes) {
        mSelectionAnimation->stop();
        mSelectedId.clear();
        mPreviousSelectedId.clear();
        emit sigFolderSelected(QString());
    }
    if (editGoes) {
        mEdit->drop();
    }
    mSearchCollapsedIds.remove(id);
    if (!mModel.contains(mPressedId)) {
        mPressedId.clear();
    }
    rebuildRows();
    return true;
}

bool JuxFolderTree::renameFolder(const QString& id, const QString& name)
{
    if (!mModel.renameFolder(id, name)) {
        return false;
    }
    rebuildRows();
    return true;
}

bool JuxFolderTree::moveFolder(const QString& id, const QString& newParentId, const QString& beforeId)
{
    bool changed = false;
    if (!mModel.moveFolder(id, newParentId, beforeId, mHierarchyChangesAllowed, &changed)) {
        return false;
    }
    if (changed) {
        rebuildRows();
        ensureRowVisible(id);
    }
    return true;
}

void JuxFolderTree::clear()
{
    mEdit->finish(false);
    mModel.clear();
    mSelectedId.clear();
    mSelectionAnimation->stop();
    mPreviousSelectedId.clear();
    mSearchText.clear();
    mSearchCollapsedIds.clear();
    mSavedExpandedStates.clear();
    rebuildRows();
}

void JuxFolderTree::setFolderCount(const QString& id, int count)
{
    if (Internal::FolderTreeModel::Node* node = mModel.node(id)) {
        node->folder.count = count;
        update();
    }
}

void JuxFolderTree::setFolderEnabled(const QString& id, bool enabled)
{
    Internal::FolderTreeModel::Node* node = mModel.node(id);
    if (!node || node->folder.enabled == enabled) {
        return;
    }
    node->folder.enabled = enabled;
    if (!enabled) {
        if (mSelectedId == id) {
            setSelectedFolder(QString());
        }
        if (mEditingId == id) {
            mEdit->finish(false);
        }
        if (mHoveredId == id) {
            setHoveredFolder(QString());
        }
    }
    update();
}

bool JuxFolderTree::isFolderExpanded(const QString& id) const
{
    const Internal::FolderTreeModel::Node* node = mModel.node(id);
    if (!node) {
        return false;
    }
    return isSearching() ? !mSearchCollapsedIds.contains(id) : node->folder.expanded;
}

bool JuxFolderTree::setFolderExpanded(const QString& id, bool expanded)
{
    if (!mAnimatingFolderId.isEmpty() && mAnimatingFolderId != id) {
        finishExpandAnimation();
    }
    Internal::FolderTreeModel::Node* node = mModel.node(id);
    if (!node || node->childIds.isEmpty()) {
        return false;
    }
    if (isSearching() && std::none_of(node->childIds.cbegin(), node->childIds.cend(),
                                      [this](const QString& c) { return mSearchVisibleIds.contains(c); })) {
        return false;
    }
    if (isFolderExpanded(id) == expanded) {
        return true;
    }
    if (!isSearching()) {
        node->folder.expanded = expanded;
    } else if (expanded) {
        mSearchCollapsedIds.remove(id);
    } else {
        mSearchCollapsedIds.insert(id);
    }
    if (!expanded && !mSelectedId.isEmpty() && mModel.isDescendantOf(mSelectedId, id)) {
        setSelectedFolder(id);
    }
    startExpandAnimation(id, expanded);
    if (expanded) {
        emit sigFolderExpanded(id);
    } else {
        emit sigFolderCollapsed(id);
    }
    return true;
}

bool JuxFolderTree::setSelectedFolder(const QString& id)
{
    if (!id.isEmpty()) {
        const Internal::FolderTreeModel::Node* node = mModel.node(id);
        if (!node || !node->folder.enabled) {
            return false;
        }
    }
    if (id == mSelectedId) {
        return true;
    }
    mPreviousSelectedId = mSelectedId;
    mSelectedId = id;
    restartSelectionFade();
    ensureRowVisible(id);
    update();
    emit sigFolderSelected(id);
    return true;
}

void JuxFolderTree::setSearchText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        clearSearch();
        return;
    }
    if (trimmed == mSearchText) {
        return;
    }
    if (!isSearching()) {
        mSavedSelectedId = mSelectedId;
        mSavedScrollValue = mScrollBar->value();
        mSavedExpandedStates.clear();
        for (const QString& id : mModel.ids()) {
            mSavedExpandedStates.insert(id, mModel.node(id)->folder.expanded);
        }
    }
    mSearchText = trimmed;
    mSearchCollapsedIds.clear();
    rebuildRows();
    mScrollBar->setValue(0);
}

void JuxFolderTree::clearSearch()
{
    if (!isSearching()) {
        return;
    }
    mSearchText.clear();
    mSearchCollapsedIds.clear();
    for (auto it = mSavedExpandedStates.constBegin(); it != mSavedExpandedStates.constEnd(); ++it) {
        if (Internal::FolderTreeModel::Node* node = mModel.node(it.key())) {
            node->folder.expanded = it.value();
        }
    }
    mSavedExpandedStates.clear();
    rebuildRows();
    mScrollBar->setValue(mSavedScrollValue);
    setSelectedFolder(mSavedSelectedId);
    mSavedSelectedId.clear();
}

void JuxFolderTree::setHierarchyChangesAllowed(bool allowed)
{
    if (allowed == mHierarchyChangesAllowed) {
        return;
    }
    mHierarchyChangesAllowed = allowed;
    resetDrag();
}

void JuxFolderTree::triggerAddFolder()
{
    if (!isEnabled()) {
        return;
    }
    if (mLabelVisible && !mLabel->isExpanded()) {
        setGroupExpanded(true);
    }
    clearSearch();
    Folder folder;
    folder.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    folder.name = tr("New folder");
    QString beforeId;
    if (const Internal::FolderTreeModel::Node* selected = mModel.node(mSelectedId)) {
        folder.parentId = selected->folder.parentId;
        const QStringList siblings = mModel.childIds(folder.parentId);
        const int at = siblings.indexOf(mSelectedId);
        beforeId = at + 1 < siblings.size() ? siblings.at(at + 1) : QString();
    }
    if (!addFolder(folder, beforeId)) {
        return;
    }
    setSelectedFolder(folder.id);
    dropFadedSelection();
    mEdit->start(folder.id, true);
}

void JuxFolderTree::triggerRemoveSelectedFolder()
{
    if (!isEnabled() || mSelectedId.isEmpty()) {
        return;
    }
    const QString id = mSelectedId;
    if (removeFolder(id)) {
        emit sigFolderRemoved(id);
    }
}

bool JuxFolderTree::beginRenameSelectedFolder()
{
    if (!isEnabled() || !rowsVisible() || mSelectedId.isEmpty() || !mModel.folder(mSelectedId).enabled) {
        return false;
    }
    mEdit->start(mSelectedId, false);
    return true;
}

void JuxFolderTree::restartSelectionFade()
{
    mSelectionAnimation->stop();
    mSelectionProgress = 1.0;
    if (AnimationEnable() && isVisible()) {
        mSelectionAnimation->setStartValue(0.0);
        mSelectionAnimation->setEndValue(1.0);
        mSelectionProgress = 0.0;
        mSelectionAnimation->start();
    } else {
        mPreviousSelectedId.clear();
    }
}

void JuxFolderTree::dropFadedSelection()
{
    mSelectionAnimation->stop();
    mPreviousSelectedId.clear();
    mSelectionProgress = 1.0;
    update();
}

void JuxFolderTree::setHoveredFolder(const QString& id)
{
    if (id == mHoveredId) {
        return;
    }
    const double current =
        mHoveredId.isEmpty() ? 0.0 : mHoverInStart + (1.0 - mHoverInStart) * mHoverProgress;
    const double oldFadeOut = mFadeOutStart;
    const bool resumes = !id.isEmpty() && id == mFadingHoverId;
    mFadeOutStart = current;
    mFadingHoverId = mHoveredId;
    mHoverInStart = resumes ? (1.0 - mHoverProgress) * oldFadeOut : 0.0;
    mHoveredId = id;
    mHoverAnimation->stop();
    if (AnimationEnable() && isVisible()) {
        mHoverProgress = 0.0;
        mHoverAnimation->setStartValue(0.0);
        mHoverAnimation->setEndValue(1.0);
        mHoverAnimation->start();
    } else {
        mHoverProgress = 1.0;
        update();
    }
}

void JuxFolderTree::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Internal::FolderTreePainter::paint(*this, painter, event->rect());
}

QRect JuxFolderTree::rowRectForTest(const QString& id) const
{
    const int row = mRows.indexOf(id);
    return row < 0 ? QRect() : rowRect(row).toAlignedRect();
}

Internal::FolderTreeGeometry JuxFolderTree::geometryNow() const
{
    Internal::FolderTreeGeometry g;
    g.r = PixelRatio();
    g.width = width();
    g.height = height();
    g.labelH = groupLabelHeight();
    g.scroll = mScrollBar->value();
    g.scrollBarWidth = mScrollBar->isVisibleTo(this) ? mScrollBar->width() : 0;
    g.rowCount = mRows.count();
    g.rowsVisible = rowsVisible();
    g.animating = !mAnimatingFolderId.isEmpty();
    g.animStartRow = mAnimStartRow;
    g.animRowCount = mAnimRowCount;
    g.rowsProgress = mRowsProgress;
    return g;
}

QRectF JuxFolderTree::selectionRect(int row) const
{
    return geometryNow().selectionRect(row, row >= 0 && row < mRows.count() ? mRows.at(row).depth : 0);
}

bool JuxFolderTree::isDisclosureHit(int row, const QPoint& pos) const
{
    return row >= 0 && row < mRows.count() && geometryNow().isDisclosureHit(mRows.at(row).depth, pos);
}

bool JuxFolderTree::rowsVisible() const
{
    return !mLabelVisible || mLabel->isExpanded();
}

int JuxFolderTree::groupLabelHeight() const
{
    return mLabelVisible ? mLabel->sizeHint().height() : 0;
}

void JuxFolderTree::rebuildRows()
{
    mExpandAnimation->stop();
    mAnimatingFolderId.clear();
    mRowsProgress = 1.0;
    mSearchVisibleIds.clear();
    if (isSearching()) {
        mSearchVisibleIds = mModel.searchMatches(mSearchText);
    }
    mRows.rebuild(mModel, isSearching() ? &mSearchVisibleIds : nullptr,
                  [this](const QString& id) { return isFolderExpanded(id); });
    mLabel->setCount(mModel.size());
    updateScrollBar();
    mEdit->updateGeometry();
    if (mScrollMode == ExternalScroll) {
        updateGeometry();
    }
    update();
}

void JuxFolderTree::finishExpandAnimation()
{
    if (mAnimatingFolderId.isEmpty()) {
        return;
    }
    mExpandAnimation->stop();
    mAnimatingFolderId.clear();
    rebuildRows();
}

void JuxFolderTree::startExpandAnimation(const QString& id, bool expand)
{
    if (id != mAnimatingFolderId) {
        if (expand) {
            rebuildRows();
        }
        const int row = mRows.indexOf(id);
        mAnimStartRow = row + 1;
        mAnimRowCount = row < 0 ? 0 : mRows.subtreeRowCount(row);
        mRowsProgress = expand ? 0.0 : 1.0;
    }
    mExpandAnimation->stop();
    if (mAnimRowCount > 0 && AnimationEnable() && isVisible() && rowsVisible()) {
        mAnimatingFolderId = id;
        mExpandAnimation->setStartValue(mRowsProgress);
        mExpandAnimation->setEndValue(expand ? 1.0 : 0.0);
        mExpandAnimation->start();
        updateScrollBar();
        updateGeometry();
        update();
        return;
    }
    mAnimatingFolderId.clear();
    rebuildRows();
}

void JuxFolderTree::setRowsProgress(double progress)
{
    mRowsProgress = std::clamp(progress, 0.0, 1.0);
    updateScrollBar();
    mEdit->updateGeometry();
    updateGeometry();
    update();
}

void JuxFolderTree::releaseHeightLimits()
{
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void JuxFolderTree::fixHeight(int h)
{
    if (minimumHeight() != h || maximumHeight() != h) {
        setFixedHeight(h);
    }
}

void JuxFolderTree::updateScrollBar()
{
    const int labelH = groupLabelHeight();
    mLabel->setGeometry(0, 0, width(), labelH);
    if (mScrollMode == InternalScroll) {
        if (mGroupAnimation->state() == QAbstractAnimation::Running) {
            fixHeight(sizeHint().height());
        }
        const int viewport = std::max(height() - labelH, 0);
        const double contentRows = mGroupProgress > 0.0 ? geometryNow().visibleRowCount() : 0.0;
        const int maximum = std::max(int(std::ceil(rowHeight() * contentRows - viewport)), 0);
        mScrollBar->setPageStep(viewport);
        mScrollBar->setSingleStep(qRound(32 * PixelRatio()));
        mScrollBar->setRange(0, maximum);
        mScrollBar->setVisible(maximum >= 1);
        const int w = mScrollBar->sizeHint().width();
        mScrollBar->setGeometry(width() - w, labelH, w, viewport);
        mScrollBar->raise();
    } else {
        mScrollBar->setRange(0, 0);
        mScrollBar->hide();
        fixHeight(sizeHint().height());
    }
}

QSize JuxFolderTree::sizeHint() const
{
    const double r = PixelRatio();
    const int labelH = groupLabelHeight();
    const double factor = mLabelVisible ? mGroupProgress : 1.0;
    const bool groupRunning = mGroupAnimation->state() == QAbstractAnimation::Running;
    const double base = groupRunning && mSavedExpandedHeight > 0 ? mSavedExpandedHeight : qRound(320 * r);
    double h;
    if (mScrollMode == InternalScroll) {
        h = (base - labelH) * factor + labelH;
    } else {
        double n = geometryNow().visibleRowCount();
        if (!mLabelVisible) {
            n = std::max(n, 1.0);
        }
        h = rowHeight() * n * factor + labelH;
    }
    return QSize(qRound(256 * r), int(std::ceil(h - 1e-9)));
}

void JuxFolderTree::updateSizePolicy()
{
    const bool groupRunning = mGroupAnimation->state() == QAbstractAnimation::Running;
    const bool fixed =
        mScrollMode == ExternalScroll || (mLabelVisible && !mLabel->isExpanded()) || groupRunning;
    setSizePolicy(QSizePolicy::Preferred, fixed ? QSizePolicy::Fixed : QSizePolicy::Expanding);
}

void JuxFolderTree::setScrollMode(ScrollMode mode)
{
    if (mode == mScrollMode) {
        return;
    }
    resetDrag();
    finishExpandAnimation();
    mGroupAnimation->stop();
    mGroupProgress = mLabelVisible && !mLabel->isExpanded() ? 0.0 : 1.0;
    mSavedExpandedHeight = 0;
    mScrollMode = mode;
    if (mode == InternalScroll) {
        releaseHeightLimits();
    }
    updateSizePolicy();
    mScrollBar->setValue(0);
    updateScrollBar();
    mEdit->updateGeometry();
    updateGeometry();
    update();
}

void JuxFolderTree::setGroupLabelVisible(bool visible)
{
    if (visible == mLabelVisible) {
        return;
    }
    if (visible && !mLabel->isExpanded()) {
        mEdit->finish(true);
    }
    finishExpandAnimation();
    mGroupAnimation->stop();
    if (visible && !mLabel->isExpanded()) {
        mGroupProgress = 0.0;
    } else {
        mGroupProgress = 1.0;
        if (!visible && mScrollMode == InternalScroll) {
            releaseHeightLimits();
        }
    }
    mLabelVisible = visible;
    mLabel->setVisible(visible);
    updateSizePolicy();
    updateScrollBar();
    mEdit->updateGeometry();
    updateGeometry();
    update();
}

bool JuxFolderTree::isGroupExpanded() const
{
    return mLabel->isExpanded();
}

void JuxFolderTree::setGroupLabelText(const QString& text)
{
    mLabel->setText(text);
}

QString JuxFolderTree::groupLabelText() const
{
    return mLabel->text();
}

void JuxFolderTree::setGroupExpanded(bool expanded)
{
    if (expanded == mLabel->isExpanded()) {
        return;
    }
    if (!expanded) {
        finishExpandAnimation();
        mEdit->finish(true);
        resetDrag();
        if (mScrollMode == InternalScroll && mGroupProgress >= 1.0) {
            mSavedExpandedHeight = height();
        }
    }
    mLabel->setExpanded(expanded);
    mGroupAnimation->stop();
    if (mLabelVisible && AnimationEnable() && isVisible()) {
        mGroupAnimation->setStartValue(mGroupProgress);
        mGroupAnimation->setEndValue(expanded ? 1.0 : 0.0);
        mGroupAnimation->start();
    } else {
        mGroupProgress = mLabelVisible && !expanded ? 0.0 : 1.0;
        if (mScrollMode == InternalScroll) {
            if (mLabelVisible && !expanded) {
                fixHeight(groupLabelHeight());
            } else {
                releaseHeightLimits();
                if (mSavedExpandedHeight > 0) {
                    resize(width(), mSavedExpandedHeight);
                }
            }
        }
    }
    updateSizePolicy();
    updateScrollBar();
    mEdit->updateGeometry();
    updateGeometry();
    update();
    emit sigGroupExpandedChanged(expanded);
}

void JuxFolderTree::setGroupProgress(double progress)
{
    mGroupProgress = std::clamp(progress, 0.0, 1.0);
    updateScrollBar();
    updateGeometry();
    update();
}

void JuxFolderTree::onGroupAnimationFinished()
{
    if (mScrollMode == InternalScroll && (!mLabelVisible || mLabel->isExpanded())) {
        releaseHeightLimits();
    }
    updateSizePolicy();
    updateScrollBar();
    updateGeometry();
}

void JuxFolderTree::ensureRowVisible(const QString& id)
{
    const int row = mRows.indexOf(id);
    if (row < 0 || !rowsVisible()) {
        return;
    }
    const QRectF rect = rowRect(row);
    if (mScrollMode == ExternalScroll) {
        emit sigEnsureRowVisible(rect.toAlignedRect());
        return;
    }
    const int labelH = groupLabelHeight();
    const int scroll = mScrollBar->value();
    const int y = qRound(scroll + rect.top() - labelH);
    if (y < scroll) {
        mScrollBar->setValue(y);
    } else if (y + rowHeight() > height() + scroll - labelH) {
        mScrollBar->setValue(int(std::ceil(labelH + rowHeight() + y - height())));
    }
}

void JuxFolderTree::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    updateScrollBar();
    mEdit->updateGeometry();
}

void JuxFolderTree::onPixelRatioChanged()
{
    finishExpandAnimation();
    mGroupAnimation->stop();
    mGroupProgress = mLabelVisible ? (mLabel->isExpanded() ? 1.0 : 0.0) : 1.0;
    mSavedExpandedHeight = 0;
    if (mScrollMode == InternalScroll) {
        if (mLabelVisible && !mLabel->isExpanded()) {
            fixHeight(groupLabelHeight());
            updateGeometry();
            updateScrollBar();
            mEdit->updateGeometry();
            return;
        }
        releaseHeightLimits();
    }
    updateGeometry();
    updateScrollBar();
    mEdit->updateGeometry();
}

QRectF JuxFolderTree::deleteTargetRect() const
{
    QRectF area = rect();
    if (mScrollMode == ExternalScroll) {
        area = QRectF(visibleRegion().boundingRect()).intersected(rect());
    }
    const double sbW = mScrollBar->isVisibleTo(this) ? mScrollBar->width() : 0.0;
    return Internal::FolderTreeGeometry::deleteTargetRect(area, rect(), groupLabelHeight(), sbW,
                                                          PixelRatio());
}

void JuxFolderTree::resetDrag()
{
    mPreview->hide();
    mPressedId.clear();
    mDropTargetId.clear();
    mDropPosition = DropPosition::None;
    mDragging = false;
    update();
}

bool JuxFolderTree::eventFilter(QObject* watched, QEvent* event)
{
    return BaseWidget::eventFilter(watched, event);
}

void JuxFolderTree::mousePressEvent(QMouseEvent* event)
{
    if (!Internal::FolderTreeInput::mousePress(*this, event)) {
        BaseWidget::mousePressEvent(event);
    }
}

void JuxFolderTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Internal::FolderTreeInput::mouseRelease(*this, event)) {
        BaseWidget::mouseReleaseEvent(event);
    }
}

void JuxFolderTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!Internal::FolderTreeInput::mouseDoubleClick(*this, event)) {
        BaseWidget::mouseDoubleClickEvent(event);
    }
}

void JuxFolderTree::mouseMoveEvent(QMouseEvent* event)
{
    Internal::FolderTreeInput::mouseMove(*this, event);
    BaseWidget::mouseMoveEvent(event);
}

void JuxFolderTree::wheelEvent(QWheelEvent* event)
{
    if (mScrollMode == ExternalScroll) {
        event->ignore();
        return;
    }
    if (mScrollBar->isVisibleTo(this) && mScrollBar->scrollByWheel(*event)) {
        event->accept();
        return;
    }
    BaseWidget::wheelEvent(event);
}

void JuxFolderTree::keyPressEvent(QKeyEvent* event)
{
    if (!Internal::FolderTreeInput::keyPress(*this, event)) {
        BaseWidget::keyPressEvent(event);
    }
}

void JuxFolderTree::focusInEvent(QFocusEvent* event)
{
    Internal::FolderTreeInput::focusChange(*this, event);
    BaseWidget::focusInEvent(event);
}

void JuxFolderTree::focusOutEvent(QFocusEvent* event)
{
    Internal::FolderTreeInput::focusChange(*this, event);
    BaseWidget::focusOutEvent(event);
}

void JuxFolderTree::leaveEvent(QEvent* event)
{
    Internal::FolderTreeInput::leave(*this);
    BaseWidget::leaveEvent(event);
}

void JuxFolderTree::hideEvent(QHideEvent* event)
{
    resetDrag();
    finishExpandAnimation();
    BaseWidget::hideEvent(event);
}

} // namespace JuxWidget2
