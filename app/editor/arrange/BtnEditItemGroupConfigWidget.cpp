#include "editor/arrange/BtnEditItemGroupConfigWidget.h"

#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"
#include "editor/EditItemOrder.h"
#include "editor/arrange/EditItemColumn.h"
#include "editor/arrange/EditItemIconLabel.h"
#include "editor/arrange/EditItemOrderNotifier.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "platform/kits/JuxIconLabel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace BtnEditItemGroupConfigWidgetDetail {

QPointer<BtnEditItemGroupConfigWidget>& instance()
{
    static QPointer<BtnEditItemGroupConfigWidget> dialog;
    return dialog;
}

} // namespace BtnEditItemGroupConfigWidgetDetail

BtnEditItemGroupConfigWidget::BtnEditItemGroupConfigWidget(QWidget* parent, bool recordMode)
    : QFrame(parent), mRecordMode(recordMode)
{
    mPixelRatio = getPixelRatio(QCursor::pos());
    if (mPixelRatio <= 0) {
        mPixelRatio = 1.0;
    }
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/BtnEditItemGroupConfigWidget")};
    params.pixelRatio = getPixelRatio(static_cast<const QWidget*>(this));
    params.withCommonWindowQss = false;
    params.themeMode = 0; // the current mode, and the next one when it changes
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(tr("Edit Annotation Toolbar Configuration"));
    SetWindowTopmost(this, true, JuxWindowTypeEditDialog);
    setupUi();
    loadConfig();
}

BtnEditItemGroupConfigWidget::~BtnEditItemGroupConfigWidget()
{
    mColumnSlides.stopAll();
    delete mDragSnapshot;
}

BtnEditItemGroupConfigWidget* BtnEditItemGroupConfigWidget::current()
{
    return BtnEditItemGroupConfigWidgetDetail::instance().data();
}

BtnEditItemGroupConfigWidget* BtnEditItemGroupConfigWidget::open(bool recordMode, QWidget* centreOver)
{
    QPointer<BtnEditItemGroupConfigWidget>& existing = BtnEditItemGroupConfigWidgetDetail::instance();
    if (existing) {
        if (existing->isMinimized()) {
            existing->showNormal();
        } else {
            existing->show();
        }
        existing->raise();
        existing->activateWindow();
        return existing;
    }
    // The overlay would take the clicks meant for the dialog.
    QList<QPointer<QWidget>> ignoring;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QByteArray cls = top->metaObject()->className();
        if (top->isVisible() && (cls == "ScreenShotWindow" || cls == "AuxiliaryShotWindow")) {
            SetWindowIgnoreMouse(top, true);
            ignoring.append(top);
        }
    }
    auto* dialog = new BtnEditItemGroupConfigWidget(nullptr, recordMode);
    existing = dialog;
    QObject::connect(dialog, &QObject::destroyed, [ignoring]() {
        for (const QPointer<QWidget>& window : ignoring) {
            if (window) {
                SetWindowIgnoreMouse(window, false);
            }
        }
    });
    if (centreOver) {
        QRect geometry = dialog->frameGeometry();
        geometry.moveCenter(centreOver->frameGeometry().center());
        dialog->move(geometry.topLeft());
    }
    dialog->show();
    return dialog;
}

void BtnEditItemGroupConfigWidget::setupUi()
{
    const double r = mPixelRatio;
    QFont font = JuxStyleTheme::instance()->getMainFont();
    font.setPixelSize(JuxStyleTheme::ptToPx(14, r));
    setFont(font);
    auto* root = new QVBoxLayout(this);
    // The dialog sizes itself from its content (adjustDialogSize), not from the layout's hints.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->setContentsMargins(int(8 * r), int(8 * r), int(8 * r), int(8 * r));
    root->setSpacing(0);

    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(int(8 * r), int(8 * r), int(8 * r), 0);
    contentLayout->setSpacing(int(8 * r));

    mColumnsContainer = new QWidget(content);
    mColumnsContainer->setObjectName(QStringLiteral("ColumnsContainer"));
    mColumnsLayout = new QHBoxLayout(mColumnsContainer);
    mColumnsLayout->setContentsMargins(int(8 * r), int(8 * r), int(8 * r), int(8 * r));
    mColumnsLayout->setSpacing(int(8 * r));
    mColumnsLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    mNewColumn = new QWidget(mColumnsContainer);
    mNewColumn->setObjectName(QStringLiteral("NewEditItemColumn"));
    mNewColumn->setFixedWidth(int(56 * r));
    mNewColumn->setAcceptDrops(true);
    auto* newLayout = new QVBoxLayout(mNewColumn);
    newLayout->setContentsMargins(int(2 * r), int(5 * r), int(2 * r), int(5 * r));
    newLayout->setSpacing(0);
    auto* topSpacer = new QWidget(mNewColumn);
    topSpacer->setObjectName(QStringLiteral("TopSpacer"));
    auto* topSpacerLayout = new QVBoxLayout(topSpacer);
    topSpacerLayout->setContentsMargins(0, int(4 * r), 0, int(4 * r));
    auto* spacerBlock = new QWidget(topSpacer);
    spacerBlock->setFixedHeight(int(20 * r));
    topSpacerLayout->addWidget(spacerBlock);
    auto* plusFrame = new QWidget(mNewColumn);
    plusFrame->setObjectName(QStringLiteral("NewColumnIconsContainer"));
    auto* plusLayout = new QVBoxLayout(plusFrame);
    plusLayout->setContentsMargins(0, 0, 0, 0);
    plusLayout->setAlignment(Qt::AlignCenter);
    auto* plus = new JuxIconLabel(plusFrame);
    plus->setObjectName(QStringLiteral("PlusIconLabel"));
    plus->setIconChar(QChar(0xE663));
    plus->setIconSize(int(24 * r));
    plus->setFixedSize(int(24 * r), int(24 * r));
    plusLayout->addWidget(plus);
    newLayout->addWidget(topSpacer);
    newLayout->addWidget(plusFrame, 1);
    mColumnsLayout->addWidget(mNewColumn);

    mRecycleColumn = new QWidget(content);
    mRecycleColumn->setObjectName(QStringLiteral("RecycleColumn"));
    mRecycleColumn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    mRecycleColumn->setAcceptDrops(true);
    auto* recycleLayout = new QVBoxLayout(mRecycleColumn);
    recycleLayout->setContentsMargins(int(8 * r), 0, int(8 * r), int(8 * r));
    recycleLayout->setSpacing(int(4 * r));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(int(4 * r));
    header->setAlignment(Qt::AlignCenter);
    auto* hide = new JuxIconLabel(mRecycleColumn);
    hide->setObjectName(QStringLiteral("RecycleHideIcon"));
    hide->setIconChar(QChar(0xE662));
    hide->setIconSize(int(16 * r));
    hide->setFixedSize(int(16 * r), int(16 * r));
    mRecycleHintLabel = new QLabel(tr("Drag annotation tools below to hide"), mRecycleColumn);
    mRecycleHintLabel->setObjectName(QStringLiteral("RecycleHintLabel"));
    mRecycleHintLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(hide);
    header->addWidget(mRecycleHintLabel);
    recycleLayout->addLayout(header);
    mRecycleIconsWidget = new QWidget(mRecycleColumn);
    mRecycleIconsWidget->setObjectName(QStringLiteral("RecycleIconsWidget"));
    mRecycleIconsWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mRecycleIconsWidget->setFixedHeight(int(56 * r));
    mRecycleIconsLayout = new QHBoxLayout(mRecycleIconsWidget);
    mRecycleIconsLayout->setContentsMargins(int(4 * r), int(4 * r), int(4 * r), int(4 * r));
    mRecycleIconsLayout->setSpacing(int(8 * r));
    mRecycleIconsLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    recycleLayout->addWidget(mRecycleIconsWidget);

    contentLayout->addWidget(mColumnsContainer, 60);
    contentLayout->addWidget(mRecycleColumn, 40);
    root->addWidget(content);

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("FooterWidget"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(int(8 * r), 0, int(8 * r), 0);
    footerLayout->setSpacing(int(8 * r));
    footerLayout->addStretch();
    auto* restore = new QPushButton(tr("Restore Defaults"), footer);
    restore->setObjectName(QStringLiteral("BtnRestore"));
    restore->setFont(font);
    connect(restore, &QPushButton::clicked, this, &BtnEditItemGroupConfigWidget::onRestoreDefaults);
    footerLayout->addWidget(restore);
    root->addWidget(footer);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("BottomSpacer"));
    bottom->setFixedHeight(int(8 * r));
    root->addWidget(bottom);

    mNewColumn->installEventFilter(this);
    mRecycleColumn->installEventFilter(this);
}

// --- loading and saving ------------------------------------------------------------------------

void BtnEditItemGroupConfigWidget::loadConfig()
{
    for (EditItemColumn* column : mColumns) {
        mColumnsLayout->removeWidget(column);
        column->hide();
        column->deleteLater();
    }
    mColumns.clear();
    for (EditItemIconLabel* icon : mRecycleIcons) {
        disconnect(icon, nullptr, this, nullptr);
        mRecycleIconsLayout->removeWidget(icon);
        icon->hide();
        icon->deleteLater();
        if (icon == mDraggedIcon) {
            clearIconDrag();
        }
    }
    mRecycleIcons.clear();
    updateRecycleMinimumWidth();
    // A damaged order may name a kind twice or not at all: each kind shows in one place only.
    QSet<QString> placed;
    const QJsonArray valid = getEditItemOrderValid();
    for (int i = 0; i < valid.size(); ++i) {
        createColumn(valid.at(i).toObject(), mColumns.size(), nullptr, &placed);
    }
    removeEmptyColumns();
    for (const QJsonValue& value : getEditItemOrderRecycle()) {
        const QString name = value.toString();
        if (placed.contains(name)) {
            continue;
        }
        if (EditItemIconLabel* icon = createEditItemIcon(name)) {
            placed.insert(name);
            addIconToRecycle(icon);
        }
    }
    updateAllIconsBlockedState();
    adjustDialogSize();
}

void BtnEditItemGroupConfigWidget::createColumn(const QJsonObject& group, int index, EditItemIconLabel* reuse,
                                                QSet<QString>* placed)
{
    auto* column = new EditItemColumn(mColumnsContainer, mPixelRatio);
    column->setColumnIndex(index);
    column->setObjectName(QStringLiteral("EditItemColumn"));
    for (const QJsonValue& value : group.value(QStringLiteral("list")).toArray()) {
        const QString name = value.toString();
        if (placed && placed->contains(name)) {
            continue;
        }
        EditItemIconLabel* icon = nullptr;
        if (reuse && reuse->editItemName() == name) {
            icon = reuse;
            reuse = nullptr;
        } else {
            icon = createEditItemIcon(name);
        }
        if (icon) {
            column->addEditItemIcon(icon);
            if (placed) {
                placed->insert(name);
            }
        }
    }
    connect(column, &EditItemColumn::sigEditItemDropped, this,
            &BtnEditItemGroupConfigWidget::moveEditItemToColumn);
    connect(column, &EditItemColumn::sigColumnDragStarted, this,
            &BtnEditItemGroupConfigWidget::onColumnDragStarted);
    connect(column, &EditItemColumn::sigColumnDragging, this,
            &BtnEditItemGroupConfigWidget::onColumnDragging);
    connect(column, &EditItemColumn::sigColumnDragFinished, this,
            &BtnEditItemGroupConfigWidget::onColumnDragFinished);
    connect(column, &EditItemColumn::sigIconsContainerHeightChanged, this,
            &BtnEditItemGroupConfigWidget::adjustDialogSize);
    mColumnsLayout->insertWidget(mColumnsLayout->indexOf(mNewColumn), column);
    column->setFixedWidth(int(64 * mPixelRatio));
    mColumns.append(column);
}

EditItemIconLabel* BtnEditItemGroupConfigWidget::createEditItemIcon(const QString& name)
{
    EditItemMeta* meta = EditItemMeta::get(name);
    if (!meta) {
        qWarning() << "[BtnEditItemGroupConfigWidget::createEditItemIcon] Edit item meta not found:" << name;
        return nullptr;
    }
    if (meta->unavailableWhileRecording) {
        mBlockedNames.insert(name);
    }
    auto* icon = new EditItemIconLabel(nullptr);
    icon->setObjectName(QStringLiteral("EditItemIconLabel"));
    icon->setEditItemName(name);
    icon->setIconChar(meta->icon);
    icon->setIconSize(int(32 * mPixelRatio));
    icon->setToolTip(QCoreApplication::translate("QObject", meta->title));
    connect(icon, &EditItemIconLabel::sigDragStarted, this, &BtnEditItemGroupConfigWidget::onIconDragStarted);
    connect(icon, &EditItemIconLabel::sigDragFinished, this,
            &BtnEditItemGroupConfigWidget::onIconDragFinished);
    updateIconBlockedState(icon);
    return icon;
}

void BtnEditItemGroupConfigWidget::saveConfig()
{
    QJsonArray valid;
    for (EditItemColumn* column : mColumns) {
        const QStringList names = column->editItemNames();
        if (names.isEmpty()) {
            continue;
        }
        valid.append(QJsonObject{{QStringLiteral("value"), names.first()},
                                 {QStringLiteral("list"), QJsonArray::fromStringList(names)}});
    }
    setEditItemOrder(valid, QJsonArray::fromStringList(recycleNames()));
    emit sigConfigChanged();
    emit EditItemOrderNotifier::instance()->sigOrderChanged();
}

void BtnEditItemGroupConfigWidget::onRestoreDefaults()
{
    ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, true);
    loadConfig();
    emit sigConfigChanged();
    emit EditItemOrderNotifier::instance()->sigOrderChanged();
}

// --- moving tools -------------------------------------------------------------------------------

QStringList BtnEditItemGroupConfigWidget::recycleNames() const
{
    QStringList names;
    for (EditItemIconLabel* icon : mRecycleIcons) {
        names.append(icon->editItemName());
    }
    return names;
}

EditItemColumn* BtnEditItemGroupConfigWidget::findColumnOf(const QString& name) const
{
    for (EditItemColumn* column : mColumns) {
        if (column->hasEditItem(name)) {
            return column;
        }
    }
    return nullptr;
}

// The dragged icon when it carries the name; otherwise the icon of that name is taken from where
// it stands, so that a kind never shows twice.
EditItemIconLabel* BtnEditItemGroupConfigWidget::iconFor(const QString& name)
{
    if (mDraggedIcon && mDraggedIcon->editItemName() == name) {
        return mDraggedIcon;
    }
    if (EditItemColumn* column = findColumnOf(name)) {
        for (QWidget* widget : column->editItemIcons()) {
            auto* icon = qobject_cast<EditItemIconLabel*>(widget);
            if (icon && icon->editItemName() == name) {
                column->removeEditItemIcon(icon);
                return icon;
            }
        }
    }
    for (EditItemIconLabel* icon : mRecycleIcons) {
        if (icon->editItemName() == name) {
            removeIconFromRecycle(icon);
            return icon;
        }
    }
    return createEditItemIcon(name);
}

void BtnEditItemGroupConfigWidget::moveEditItemToColumn(EditItemColumn* column, const QString& name,
                                                        int insertIndex)
{
    if (!column || !mColumns.contains(column)) {
        return;
    }
    if (column->hasEditItem(name)) {
        qWarning() << "[BtnEditItemGroupConfigWidget::moveEditItemToColumn] Icon already in target column:"
                   << name;
        return;
    }
    EditItemIconLabel* icon = iconFor(name);
    if (!icon) {
        return;
    }
    icon->show();
    if (insertIndex < 0) {
        column->addEditItemIcon(icon);
    } else {
        column->insertEditItemIcon(icon, insertIndex);
    }
    removeEmptyColumns();
    adjustDialogSize();
    saveConfig();
}

void BtnEditItemGroupConfigWidget::moveEditItemToRecycle(const QString& name)
{
    if (recycleNames().contains(name)) {
        qWarning() << "[BtnEditItemGroupConfigWidget::moveEditItemToRecycle] Icon already in recycle:"
                   << name;
        return;
    }
    EditItemIconLabel* icon = iconFor(name);
    if (!icon) {
        return;
    }
    icon->show();
    addIconToRecycle(icon);
    removeEmptyColumns();
    adjustDialogSize();
    saveConfig();
}

void BtnEditItemGroupConfigWidget::moveEditItemToNewColumn(const QString& name)
{
    EditItemIconLabel* icon = iconFor(name);
    if (!icon) {
        return;
    }
    createColumn(QJsonObject{{QStringLiteral("value"), name}, {QStringLiteral("list"), QJsonArray{name}}},
                 mColumns.size(), icon, nullptr);
    removeEmptyColumns();
    adjustDialogSize();
    saveConfig();
}

void BtnEditItemGroupConfigWidget::moveColumn(int from, int to)
{
    if (from < 0 || from >= mColumns.size() || to < 0 || to >= mColumns.size()) {
        return;
    }
    if (from != to) {
        mColumns.move(from, to);
    }
    relayoutColumns();
    if (from != to) {
        saveConfig();
    }
}

void BtnEditItemGroupConfigWidget::relayoutColumns()
{
    for (EditItemColumn* column : mColumns) {
        mColumnsLayout->removeWidget(column);
    }
    mColumnsLayout->removeWidget(mNewColumn);
    for (int i = 0; i < mColumns.size(); ++i) {
        mColumnsLayout->addWidget(mColumns.at(i));
        mColumns.at(i)->setColumnIndex(i);
    }
    mColumnsLayout->addWidget(mNewColumn);
}

void BtnEditItemGroupConfigWidget::removeEmptyColumns()
{
    bool removed = false;
    for (int i = mColumns.size() - 1; i >= 0; --i) {
        EditItemColumn* column = mColumns.at(i);
        if (column->editItemIcons().isEmpty()) {
            mColumns.removeAt(i);
            mColumnsLayout->removeWidget(column);
            column->hide();
            column->deleteLater();
            removed = true;
        }
    }
    for (int i = 0; i < mColumns.size(); ++i) {
        mColumns.at(i)->setColumnIndex(i);
    }
    if (removed) {
        adjustDialogSize();
    }
}

void BtnEditItemGroupConfigWidget::addIconToRecycle(EditItemIconLabel* icon)
{
    if (!icon || mRecycleIcons.contains(icon) || recycleNames().contains(icon->editItemName())) {
        return;
    }
    mRecycleIcons.append(icon);
    icon->setParent(mRecycleIconsWidget);
    icon->show();
    mRecycleIconsLayout->addWidget(icon);
    connect(icon, &EditItemIconLabel::sigDragStarted, this,
            &BtnEditItemGroupConfigWidget::onRecycleIconDragStarted, Qt::UniqueConnection);
    updateIconBlockedState(icon);
    updateRecycleMinimumWidth();
}

void BtnEditItemGroupConfigWidget::removeIconFromRecycle(EditItemIconLabel* icon)
{
    if (!mRecycleIcons.contains(icon)) {
        return;
    }
    disconnect(icon, &EditItemIconLabel::sigDragStarted, this,
               &BtnEditItemGroupConfigWidget::onRecycleIconDragStarted);
    mRecycleIcons.removeAll(icon);
    mRecycleIconsLayout->removeWidget(icon);
    icon->setParent(nullptr);
    updateRecycleMinimumWidth();
}

void BtnEditItemGroupConfigWidget::onRecycleIconDragStarted(EditItemIconLabel* icon)
{
    if (mRecycleIcons.contains(icon)) {
        removeIconFromRecycle(icon);
        icon->hide();
    }
}

void BtnEditItemGroupConfigWidget::updateRecycleMinimumWidth()
{
    const double r = mPixelRatio;
    const int m = mRecycleIcons.size();
    const int need = m == 0 ? int(8 * r) : int(8 * r) + m * int(32 * r) + (m - 1) * int(8 * r);
    int hint = mRecycleHintLabel->width();
    if (hint <= 0) {
        hint = mRecycleHintLabel->sizeHint().width();
    }
    mRecycleIconsWidget->setMinimumWidth(need > hint ? need : 0);
}

void BtnEditItemGroupConfigWidget::updateIconBlockedState(EditItemIconLabel* icon)
{
    if (mRecordMode && mBlockedNames.contains(icon->editItemName())) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(icon->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(icon);
            icon->setGraphicsEffect(effect);
        }
        effect->setOpacity(0.45);
        return;
    }
    icon->setGraphicsEffect(nullptr);
}

void BtnEditItemGroupConfigWidget::updateAllIconsBlockedState()
{
    for (EditItemColumn* column : mColumns) {
        for (QWidget* widget : column->editItemIcons()) {
            if (auto* icon = qobject_cast<EditItemIconLabel*>(widget)) {
                updateIconBlockedState(icon);
            }
        }
    }
    for (EditItemIconLabel* icon : mRecycleIcons) {
        updateIconBlockedState(icon);
    }
}

// --- icon drags ---------------------------------------------------------------------------------

void BtnEditItemGroupConfigWidget::clearIconDrag()
{
    mDraggedIcon = nullptr;
    mDragOriginColumn = nullptr;
    mDragOriginIndex = -1;
    mDragFromRecycle = false;
}

void BtnEditItemGroupConfigWidget::onIconDragStarted(EditItemIconLabel* icon)
{
    clearIconDrag();
    mDraggedIcon = icon;
    for (EditItemColumn* column : mColumns) {
        const int index = column->editItemIcons().indexOf(icon);
        if (index >= 0) {
            mDragOriginColumn = column;
            mDragOriginIndex = index;
            return;
        }
    }
    const int index = mRecycleIcons.indexOf(icon);
    if (index >= 0) {
        mDragFromRecycle = true;
        mDragOriginIndex = index;
    }
}

void BtnEditItemGroupConfigWidget::onIconDragFinished(EditItemIconLabel* icon)
{
    if (mDraggedIcon && mDraggedIcon == icon) {
        const QString name = icon->editItemName();
        if (!findColumnOf(name) && !recycleNames().contains(name)) {
            // The drop went nowhere: the tool goes back where it came from.
            icon->show();
            if (mDragOriginColumn && mColumns.contains(mDragOriginColumn.data())) {
                if (mDragOriginIndex < 0) {
                    mDragOriginColumn->addEditItemIcon(icon);
                } else {
                    mDragOriginColumn->insertEditItemIcon(icon, mDragOriginIndex);
                }
            } else {
                addIconToRecycle(icon);
            }
        }
    }
    clearIconDrag();
}

bool BtnEditItemGroupConfigWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mNewColumn && watched != mRecycleColumn) {
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == mNewColumn) {
            JuxToastsMessage::Params params;
            params.type = JuxToastsMessage::ToastWarning;
            params.text = tr("Drag tool icons to the new section.");
            params.displayTime = 2200;
            params.showCloseButton = false;
            JuxToastsMessage::showMessage(params, this);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(QLatin1String(EditItemIconLabel::kMimeType))) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString name = EditItemIconLabel::droppedName(drop->mimeData());
        if (name.isEmpty()) {
            drop->ignore();
            return true;
        }
        if (watched == mRecycleColumn) {
            moveEditItemToRecycle(name);
        } else {
            moveEditItemToNewColumn(name);
        }
        drop->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

// --- column drags -------------------------------------------------------------------------------

int BtnEditItemGroupConfigWidget::columnIndexAt(const QPoint& globalPos) const
{
    const int x = mColumnsContainer->mapFromGlobal(globalPos).x();
    int index = 0;
    for (EditItemColumn* column : mColumns) {
        if (column == mDraggedColumn) {
            continue;
        }
        if (column->x() + column->width() / 2 > x) {
            return index;
        }
        ++index;
    }
    return index;
}

void BtnEditItemGroupConfigWidget::onColumnDragStarted(EditItemColumn* column)
{
    const double r = mPixelRatio > 0 ? mPixelRatio : 1.0;
    mColumnSlides.stopAll();
    mDraggedColumn = column;
    mDragStartIndex = mDragTargetIndex = mColumns.indexOf(column);
    mGrabOffset = column->mapFromGlobal(QCursor::pos());
    // The row keeps its height while its columns are out of the layout.
    mColumnsContainer->setFixedHeight(mColumnsContainer->height());
    delete mDragSnapshot;
    mDragSnapshot = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    mDragSnapshot->setAttribute(Qt::WA_TranslucentBackground, true);
    mDragSnapshot->setWindowOpacity(0.8);
    mDragSnapshot->setPixmap(column->grab());
    mDragSnapshot->move(QCursor::pos() - mGrabOffset);
    mDragSnapshot->show();

    delete mColumnPlaceholder;
    mColumnPlaceholder = new QWidget(mColumnsContainer);
    mColumnPlaceholder->setObjectName(QStringLiteral("ColumnPlaceholder"));
    mColumnPlaceholder->setFixedSize(int(64 * r), column->height());
    mColumnPlaceholder->move(column->pos());
    mColumnPlaceholder->show();
    // The other columns and the plus leave the layout where they stand, free to slide aside.
    QList<QWidget*> others;
    for (EditItemColumn* other : mColumns) {
        others.append(other);
    }
    others.append(mNewColumn);
    for (QWidget* other : others) {
        const QPoint at = other->pos();
        mColumnsLayout->removeWidget(other);
        if (other != column) {
            other->move(at);
            other->show();
        }
    }
    column->hide();
}

void BtnEditItemGroupConfigWidget::onColumnDragging(EditItemColumn* column, QPoint globalPos)
{
    if (column != mDraggedColumn) {
        return;
    }
    if (mDragSnapshot) {
        mDragSnapshot->move(globalPos - mGrabOffset);
    }
    updateColumnDropPreview(globalPos);
}

void BtnEditItemGroupConfigWidget::updateColumnDropPreview(const QPoint& globalPos)
{
    if (!mDraggedColumn || !mColumnPlaceholder) {
        return;
    }
    const int target = columnIndexAt(globalPos);
    if (target == mDragTargetIndex) {
        return;
    }
    mDragTargetIndex = target;
    const double r = mPixelRatio > 0 ? mPixelRatio : 1.0;
    QList<QWidget*> row;
    for (EditItemColumn* column : mColumns) {
        if (column != mDraggedColumn) {
            row.append(column);
        }
    }
    row.insert(std::min(target, int(row.size())), mColumnPlaceholder);
    double x = 8 * r;
    for (QWidget* widget : row) {
        const QPoint slot(int(x), widget->y());
        if (widget == mColumnPlaceholder) {
            mColumnPlaceholder->move(slot);
        } else {
            mColumnSlides.slideTo(widget, slot);
        }
        x = int(x + 64 * r + 8 * r);
    }
    adjustDialogSize();
}

void BtnEditItemGroupConfigWidget::onColumnDragFinished(EditItemColumn* column)
{
    if (column != mDraggedColumn || !mColumnPlaceholder) {
        return;
    }
    mColumnSlides.stopAll();
    if (mDragSnapshot) {
        mDragSnapshot->hide();
        mDragSnapshot->deleteLater();
        mDragSnapshot = nullptr;
    }
    mColumnPlaceholder->hide();
    mColumnPlaceholder->deleteLater();
    mColumnPlaceholder = nullptr;
    column->show();
    const int target = std::max(0, std::min(mDragTargetIndex, int(mColumns.size()) - 1));
    const bool changed = mDragStartIndex >= 0 && target != mDragStartIndex;
    if (changed) {
        mColumns.move(mDragStartIndex, target);
    }
    relayoutColumns();
    mColumnsContainer->setMinimumHeight(0);
    mColumnsContainer->setMaximumHeight(QWIDGETSIZE_MAX);
    if (changed) {
        saveConfig();
    }
    mDraggedColumn = nullptr;
    mDragStartIndex = -1;
    mDragTargetIndex = -1;
}

// --- size and window events ---------------------------------------------------------------------

void BtnEditItemGroupConfigWidget::adjustDialogSize()
{
    const double r = mPixelRatio;
    const int n = std::max(1, mColumns.size());
    const int m = mRecycleIcons.size();
    const int e = int(8 * r);
    const int icons = m == 0 ? e : int(32 * m * r + e + (m - 1) * e);
    const int wRecycle = int(int(40 * r) + int(20 * r) + e + icons + 16 * r + int(16 * r));
    const int wColumns = int(64 * n * r + 56 * r + (8 * n + 8) * r + 32 * r);
    const int width = std::max(wRecycle, wColumns);
    int d = 3;
    for (EditItemColumn* column : mColumns) {
        d = std::max(d, column->editItemIcons().size() + (column->hasDropPreview() ? 1 : 0));
    }
    const int ha = int(32 * d * r + 4 * r + 16 * (d - 1) * r + 4 * r);
    const int hb = int(ha + 28 * r + 32 * r);
    int footer = 0;
    if (QWidget* widget = findChild<QWidget*>(QStringLiteral("FooterWidget"))) {
        footer += widget->sizeHint().height();
    }
    if (QWidget* widget = findChild<QWidget*>(QStringLiteral("BottomSpacer"))) {
        footer += widget->height();
    }
    const int height = int(80 * r + hb + 8 * r + 32 * r + footer);
    for (EditItemColumn* column : mColumns) {
        if (column->hasDropPreview()) {
            continue;
        }
        column->setMinimumHeight(0);
        column->setMaximumHeight(16777215);
        column->iconsContainer()->setMinimumHeight(0);
        column->iconsContainer()->setMaximumHeight(16777215);
        column->adjustSize();
    }
    resize(width, height);
    setMinimumSize(width, height);
    setMaximumSize(width, height);
}

bool BtnEditItemGroupConfigWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate ||
        event->type() == QEvent::WindowStateChange) {
        SetWindowTopmost(this, true, JuxWindowTypeEditDialog);
    }
    return QFrame::event(event);
}

void BtnEditItemGroupConfigWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void BtnEditItemGroupConfigWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QByteArray cls = top->metaObject()->className();
        if (top != this && top->isVisible() && (cls == "PointInfoWidget" || cls == "ShortcutTipsWidget")) {
            top->hide();
        }
    }
}

void BtnEditItemGroupConfigWidget::closeEvent(QCloseEvent* event)
{
    bool everyColumnSingle = !mColumns.isEmpty();
    for (EditItemColumn* column : mColumns) {
        everyColumnSingle = everyColumnSingle && column->editItemIcons().size() <= 1;
    }
    if (everyColumnSingle && !LocalStorage.get(QLatin1String(kSingleColumnTipKey), false).toBool()) {
        JuxMsgBox box(nullptr);
        box.setIsTopmost(true);
        box.setMsgType(JuxMsgBox::MsgTypeInformation);
        box.setTitle(tr("Tip"));
        box.setMessage(
            tr("All annotation tools are in separate columns, so the toggle icon will not appear in the "
               "annotation toolbar. To change the annotation toolbar icons, go to:\nSystem Tray "
               "Right-click Menu -> Settings -> Annotation -> Annotation Button Adjustment"));
        box.setNotAskAgainVisible(true);
        box.setNotAskAgainText(tr("Don't prompt again"));
        box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
        box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
        box.exec();
        if (box.isNotAskAgain()) {
            LocalStorage.set(QLatin1String(kSingleColumnTipKey), true);
            LocalStorage.save();
        }
        if (box.isClosedByCancel()) {
            event->ignore();
            return;
        }
    }
    QFrame::closeEvent(event);
}
