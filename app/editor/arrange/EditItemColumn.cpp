#include "editor/arrange/EditItemColumn.h"

#include "editor/arrange/ColumnHandle.h"
#include "editor/arrange/EditItemIconLabel.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QVBoxLayout>

#include <algorithm>

EditItemColumn::EditItemColumn(QWidget* parent, double pixelRatio)
    : QFrame(parent)
    , mPixelRatio(pixelRatio > 0 ? pixelRatio : 1.0)
{
    const double r = mPixelRatio;
    setAcceptDrops(true);
    mOuterLayout = new QVBoxLayout(this);
    mOuterLayout->setContentsMargins(0, 0, 0, 0);
    mOuterLayout->setSpacing(0);
    mOuterLayout->setAlignment(Qt::AlignTop);

    mHandleContainer = new QWidget(this);
    mHandleContainer->setObjectName(QStringLiteral("HandleContainer"));
    auto* handleLayout = new QVBoxLayout(mHandleContainer);
    handleLayout->setContentsMargins(0, int(4 * r), 0, int(4 * r));
    handleLayout->setSpacing(0);
    mHandle = new ColumnHandle(mHandleContainer);
    mHandle->setIconChar(QChar(0xE623));
    mHandle->setIconSize(int(20 * r));
    mHandle->setRotation(90);
    handleLayout->addWidget(mHandle, 0, Qt::AlignHCenter);
    connect(mHandle, &ColumnHandle::sigDragStarted, this, &EditItemColumn::onHandleDragStarted);
    connect(mHandle, &ColumnHandle::sigDragging, this, &EditItemColumn::onHandleDragging);
    connect(mHandle, &ColumnHandle::sigDragFinished, this, &EditItemColumn::onHandleDragFinished);

    mIconsContainer = new QWidget(this);
    mIconsContainer->setObjectName(QStringLiteral("IconsContainer"));
    mIconsLayout = new QVBoxLayout(mIconsContainer);
    mIconsLayout->setContentsMargins(0, int(8 * r), 0, int(8 * r));
    mIconsLayout->setSpacing(int(16 * r));
    mIconsLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    mOuterLayout->addWidget(mHandleContainer);
    mOuterLayout->addWidget(mIconsContainer, 1);
}

EditItemColumn::~EditItemColumn()
{
    restoreIconLayout();
}

QStringList EditItemColumn::editItemNames() const
{
    QStringList names;
    for (QWidget* icon : mIcons) {
        if (auto* label = qobject_cast<EditItemIconLabel*>(icon)) {
            names.append(label->editItemName());
        }
    }
    return names;
}

bool EditItemColumn::hasEditItem(const QString& name) const
{
    return editItemNames().contains(name);
}

void EditItemColumn::addEditItemIcon(QWidget* icon)
{
    insertAt(icon, -1, "[EditItemColumn::addEditItemIcon] Icon already exists:");
}

void EditItemColumn::insertEditItemIcon(QWidget* icon, int index)
{
    insertAt(icon, index, "[EditItemColumn::insertEditItemIcon] Icon already exists:");
}

void EditItemColumn::insertAt(QWidget* icon, int index, const char* where)
{
    if (!icon || mIcons.contains(icon)) {
        return;
    }
    auto* label = qobject_cast<EditItemIconLabel*>(icon);
    if (label && hasEditItem(label->editItemName())) {
        qWarning() << where << label->editItemName();
        return;
    }
    if (index < 0 || index > mIcons.size()) {
        index = mIcons.size();
    }
    mIcons.insert(index, icon);
    icon->setParent(mIconsContainer);
    icon->show();
    mIconsLayout->insertWidget(std::min(index, mIconsLayout->count()), icon, 0, Qt::AlignHCenter);
    if (label) {
        disconnect(label, &EditItemIconLabel::sigDragStarted, this, nullptr);
        disconnect(label, &EditItemIconLabel::sigDragFinished, this, nullptr);
        connect(label, &EditItemIconLabel::sigDragStarted, this, &EditItemColumn::detachDraggedIcon);
        connect(label, &EditItemIconLabel::sigDragFinished, this, &EditItemColumn::clearDraggedIcon);
    }
}

void EditItemColumn::removeEditItemIcon(QWidget* icon)
{
    if (!mIcons.contains(icon)) {
        return;
    }
    if (auto* label = qobject_cast<EditItemIconLabel*>(icon)) {
        disconnect(label, &EditItemIconLabel::sigDragStarted, this, nullptr);
        disconnect(label, &EditItemIconLabel::sigDragFinished, this, nullptr);
    }
    mIcons.removeAll(icon);
    mIconsLayout->removeWidget(icon);
    mIconSlides.stop(icon);
    icon->setParent(nullptr);
}

void EditItemColumn::detachDraggedIcon(EditItemIconLabel* icon)
{
    if (mIcons.contains(icon)) {
        mDraggedIcon = icon;
        setMinimumHeight(height());
        removeEditItemIcon(icon);
    }
    icon->hide();
}

void EditItemColumn::clearDraggedIcon(EditItemIconLabel*)
{
    setMinimumHeight(0);
    mDraggedIcon = nullptr;
}

void EditItemColumn::onHandleDragStarted()
{
    emit sigColumnDragStarted(this);
}

void EditItemColumn::onHandleDragging(QPoint globalPos)
{
    emit sigColumnDragging(this, globalPos);
}

void EditItemColumn::onHandleDragFinished()
{
    emit sigColumnDragFinished(this);
}

int EditItemColumn::dropIndexAt(int y) const
{
    y -= mIconsLayout->contentsMargins().top();
    if (y < 0) {
        return 0;
    }
    const double slot = 32 * mPixelRatio + 16 * mPixelRatio;
    return std::min(int(y / slot), mIcons.size());
}

void EditItemColumn::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(EditItemIconLabel::kMimeType))) {
        event->acceptProposedAction();
    }
}

void EditItemColumn::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(EditItemIconLabel::kMimeType))) {
        return;
    }
    event->acceptProposedAction();
    const int index = dropIndexAt(mIconsContainer->mapFrom(this, event->pos()).y());
    if (mDropPlaceholder && index == mDropIndex) {
        return;
    }
    const int side = int(32 * mPixelRatio);
    if (!mDropPlaceholder) {
        mDropPlaceholder = new QWidget(mIconsContainer);
        mDropPlaceholder->setFixedSize(side, side);
        mDropPlaceholder->setStyleSheet(QStringLiteral(
            "background-color: rgba(100, 149, 237, 80); border: 2px dashed rgba(65, 105, 225, 150); border-radius: 4px;"));
    }
    mDropIndex = index;
    updateDropPreview(index, side);
}

void EditItemColumn::updateDropPreview(int index, int slot)
{
    const QMargins m = mIconsLayout->contentsMargins();
    int w = mIconsContainer->width();
    if (w <= 0) {
        w = width();
    }
    w -= m.left() + m.right();
    const int x = int((w - 32 * mPixelRatio) * 0.5 + m.left());
    if (mIcons.isEmpty()) {
        mDropPlaceholder->move(x, m.top());
        mDropPlaceholder->show();
        mIconsContainer->setMinimumHeight(slot + 2 * m.top());
        emit sigIconsContainerHeightChanged();
        return;
    }
    const int slotCount = mIcons.size() + (index >= 0 ? 1 : 0);
    int y = m.top();
    int iconIndex = 0;
    for (int j = 0; j < slotCount; ++j) {
        const bool more = j + 1 < slotCount;
        if (j == index) {
            mDropPlaceholder->move(x, y);
            mDropPlaceholder->show();
            y += slot;
            if (more) {
                y = int(y + 16 * mPixelRatio);
            }
            continue;
        }
        QWidget* icon = mIcons.at(iconIndex++);
        if (mIconsLayout->indexOf(icon) >= 0) {
            const QPoint at = icon->pos();
            mIconsLayout->removeWidget(icon);
            icon->setParent(mIconsContainer);
            icon->move(at);
            icon->show();
        }
        animateIconTo(icon, QPoint(x, y));
        y = int(y + 32 * mPixelRatio);
        if (more) {
            y = int(y + 16 * mPixelRatio);
        }
    }
    mIconsContainer->setMinimumHeight(y + m.bottom());
    emit sigIconsContainerHeightChanged();
}

void EditItemColumn::animateIconTo(QWidget* icon, const QPoint& target)
{
    mIconSlides.slideTo(icon, target);
}

void EditItemColumn::restoreIconLayout()
{
    mIconSlides.stopAll();
    for (QWidget* icon : mIcons) {
        if (mIconsLayout->indexOf(icon) < 0) {
            icon->setParent(mIconsContainer);
            mIconsLayout->addWidget(icon, 0, Qt::AlignHCenter);
        }
    }
    mIconsContainer->setMinimumHeight(0);
    mIconsContainer->setMaximumHeight(16777215);
    mIconsContainer->updateGeometry();
    updateGeometry();
}

void EditItemColumn::endPreview()
{
    if (mDropPlaceholder) {
        mDropPlaceholder->hide();
        mDropPlaceholder->deleteLater();
        mDropPlaceholder = nullptr;
    }
    mDropIndex = -1;
    if (!mDraggedIcon) {
        mIconsContainer->setMinimumHeight(0);
    }
    restoreIconLayout();
    emit sigIconsContainerHeightChanged();
}

void EditItemColumn::dragLeaveEvent(QDragLeaveEvent*)
{
    endPreview();
}

void EditItemColumn::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(EditItemIconLabel::kMimeType))) {
        return;
    }
    const QString name = EditItemIconLabel::droppedName(event->mimeData());
    const int index = mDropIndex;
    endPreview();
    if (name.isEmpty()) {
        event->ignore();
        return;
    }
    emit sigEditItemDropped(this, name, index);
    event->acceptProposedAction();
}
