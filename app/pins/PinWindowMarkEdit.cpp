#include "pins/PinWindowMarkEdit.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWriteFailures.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"
#include "utils/LogSafe.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace PinWindowMarkEditDetail {
const QString kEditMode = QStringLiteral("EnterEditMode");
} // namespace PinWindowMarkEditDetail

PinWindowMarkEdit::PinWindowMarkEdit(QWidget* parent) : PinWindowTransfer(parent) {}

PinWindowMarkEdit::~PinWindowMarkEdit()
{
    if (mMarkBar) {
        mMarkBar->deleteLater();
    }
    if (mEditManage) {
        // Gone before the window's children, so that nothing it signals reaches a pin half
        // taken apart.
        disconnect(mEditManage, nullptr, this, nullptr);
        delete mEditManage;
        mEditManage = nullptr;
    }
}

ActionsBar* PinWindowMarkEdit::markBar() const
{
    return mMarkBar.data();
}

bool PinWindowMarkEdit::hasMarkLayer() const
{
    // Animated images repaint every frame under the marks and live window regions have no canvas
    // of their own.
    const QString kind = kindName();
    return kind != QLatin1String("DynamicImage") && kind != QLatin1String("WinRoi");
}

QRectF PinWindowMarkEdit::textRectAt(QPointF scenePoint)
{
    Q_UNUSED(scenePoint);
    return QRectF();
}

TrigerGraphicEditManage* PinWindowMarkEdit::getEditManage()
{
    if (mEditManage) {
        return mEditManage;
    }
    const QRect src = srcGeometry();
    mEditManage = new TrigerGraphicEditManage(QRectF(0, 0, src.width(), src.height()), view(),
                                              TrigerGraphicEditManage::PinWindow);
    connect(mEditManage, &TrigerGraphicEditManage::sigEditModeEnable, this,
            &PinWindowMarkEdit::onEditModeEnable);
    connect(mEditManage, &TrigerGraphicEditManage::sigActionBarChange, this,
            &PinWindowMarkEdit::adjustActionBar);
    scene()->addItem(mEditManage);
    mEditManage->setVisible(!isHideMark());
    mEditManage->setQuickMarkRectProvider([this](QPointF point) { return textRectAt(point); });
    return mEditManage;
}

void PinWindowMarkEdit::setMarkEnable(bool enable)
{
    if (enable == isMarkEnable()) {
        return;
    }
    if (enable && (isMousePenetration() || !hasMarkLayer())) {
        return;
    }
    TrigerGraphicEditManage* manage = getEditManage();
    if (enable) {
        // The screen's ratio, as the overlay's bar takes it: the device ratio stays 1 where the
        // window system leaves the scaling to the program.
        QScreen* screen = markBarScreen();
        ActionsBar* bar = ActionsBar::create(screen ? getPixelRatio(screen)
                                                    : getPixelRatio(static_cast<const QWidget*>(this)),
                                             ActionsBarModeOwnedWindow, this);
        if (!bar) {
            qWarning() << "[PinWindowMarkEdit::setMarkEnable] The mark bar could not be made";
            return;
        }
        mMarkBar = bar;
        onEditModeEnable(true);
        manage->initMarkBar(bar, 0, true);
        QAbstractButton* save = bar->addButton(QChar(0xE61D), tr("Save"), 0);
        connect(save, &QAbstractButton::clicked, this, [this]() {
            if (QAction* action = actionSaveToFile()) {
                action->trigger();
            }
        });
        QAbstractButton* done = bar->addButton(QChar(0xE61B), tr("Done"), 0);
        connect(done, &QAbstractButton::clicked, this, &PinWindowMarkEdit::sigDoneBtnClicked);
        bar->prepareReAdjustSize(true);
        // Placed before it is shown: a window manager may leave a window moved right after its
        // map where it was mapped.
        adjustActionBar();
        if (mMarkBar && !mMarkBar->isVisible()) {
            mMarkBar->show();
        }
        if (mMarkBar) {
            SetWindowTopmost(mMarkBar, isWinStaysOnTop());
        }
        activateWindow();
        if (auto* pinView = qobject_cast<PinGraphicView*>(view())) {
            pinView->setSceneInput(true);
        }
        manage->setEditEnable(true);
        if (GlobalSettings::instance().mark.rememberLastToolInPin) {
            manage->restoreLastEditType();
        }
    } else {
        manage->exitEditMode();
        if (mMarkBar) {
            mMarkBar->deleteLater();
        }
        mMarkBar = nullptr;
        onEditModeEnable(false);
        saveMarks();
        manage->setEditEnable(false);
        if (auto* pinView = qobject_cast<PinGraphicView*>(view())) {
            pinView->setSceneInput(false);
        }
    }
    if (QAction* mark = actionShowMarkBar()) {
        const bool blocked = mark->blockSignals(true);
        mark->setChecked(enable);
        mark->blockSignals(blocked);
    }
}

void PinWindowMarkEdit::onEditModeEnable(bool enable)
{
    // The bar being open is editing too, with a tool or without one.
    if (enable || isMarkEnable()) {
        cursorModes.insert(PinWindowMarkEditDetail::kEditMode);
        blockingModes.insert(PinWindowMarkEditDetail::kEditMode);
        return;
    }
    cursorModes.remove(PinWindowMarkEditDetail::kEditMode);
    blockingModes.remove(PinWindowMarkEditDetail::kEditMode);
    if (cursorModes.isEmpty()) {
        unsetCursor();
    }
}

QScreen* PinWindowMarkEdit::markBarScreen() const
{
    QScreen* screen = QGuiApplication::screenAt(contentRect().center().toPoint());
    if (!screen && windowHandle()) {
        screen = windowHandle()->screen();
    }
    return screen;
}

void PinWindowMarkEdit::adjustActionBar()
{
    if (!mMarkBar) {
        return;
    }
    QScreen* screen = markBarScreen();
    if (!screen) {
        qWarning() << "[PinWindowMarkEdit::adjustActionBar] No screen is available for the pin window";
        return;
    }
    mMarkBar->updateLimitRefRectGlobal(screen->availableGeometry());
    if (!mMarkBar) {
        return;
    }
    mMarkBar->updatePrimaryRefRectGlobal(contentRect().toRect());
    if (!mMarkBar) {
        return;
    }
    mMarkBar->resetPixelRatio(float(getPixelRatio(screen)));
    if (!mMarkBar) {
        return;
    }
    mMarkBar->setVisible(true);
    if (!mMarkBar) {
        qWarning() << "[PinWindowMarkEdit::adjustActionBar] Action bar was destroyed while becoming visible";
        return;
    }
    mMarkBar->raise();
}

void PinWindowMarkEdit::setHideMark(bool hide)
{
    if (mEditManage) {
        mEditManage->setVisible(!hide);
    }
    if (hide != isHideMark()) {
        data.setBool(QStringLiteral("HideMark"), hide);
    }
}

QAction* PinWindowMarkEdit::actionClearMark()
{
    if (!mClearMark) {
        mClearMark = new QAction(tr("Clear Mark"), this);
        mClearMark->setObjectName(QStringLiteral("ClearMark"));
        connect(mClearMark, &QAction::triggered, this, [this]() {
            getEditManage()->clearAllItems();
            saveMarks();
        });
    }
    return mClearMark;
}

QString PinWindowMarkEdit::marksFilePath()
{
    return getSaveFilePath(QStringLiteral("mark"));
}

bool PinWindowMarkEdit::restoreMarks()
{
    const QString path = marksFilePath();
    if (path.isEmpty() || !QFile::exists(path)) {
        return true;
    }
    if (!getEditManage()->loadFromFile(path)) {
        // The file stays as it is: the next change of marks replaces it.
        qWarning().noquote()
            << "[PinWindowMarkEdit::restoreMarks] The marks file is damaged; the pin opens without marks"
            << describePathForLog(path);
        return false;
    }
    mEditManage->setVisible(!isHideMark());
    return true;
}

bool PinWindowMarkEdit::saveMarks()
{
    const QString path = marksFilePath();
    if (path.isEmpty()) {
        return false;
    }
    QString failure;
    const bool written = getEditManage()->saveToFile(path, &failure);
    PinWriteFailures::note(written, failure);
    return written;
}

void PinWindowMarkEdit::onParentWindowTempHideForSaveDialog()
{
    mHiddenForSaveDialog = true;
    mBarVisibleBeforeSaveDialog = false;
    if (mMarkBar && mMarkBar->isVisible()) {
        mBarVisibleBeforeSaveDialog = true;
        mMarkBar->hide();
    }
}

void PinWindowMarkEdit::onParentWindowRestoreFromSaveDialog()
{
    mHiddenForSaveDialog = false;
    if (mMarkBar && mBarVisibleBeforeSaveDialog) {
        mMarkBar->show();
        adjustActionBar();
    }
    mBarVisibleBeforeSaveDialog = false;
    raise();
    activateWindow();
}

void PinWindowMarkEdit::setVisible(bool visible)
{
    PinWindowTransfer::setVisible(visible);
    if (visible || mHiddenForSaveDialog) {
        return;
    }
    QAction* mark = actionShowMarkBar();
    if (mark && mark->isChecked()) {
        mark->trigger();
    } else if (!mark && isMarkEnable()) {
        setMarkEnable(false);
    }
}

void PinWindowMarkEdit::moveEvent(QMoveEvent* event)
{
    PinWindowTransfer::moveEvent(event);
    if (isMarkEnable()) {
        adjustActionBar();
    }
}

void PinWindowMarkEdit::resizeEvent(QResizeEvent* event)
{
    PinWindowTransfer::resizeEvent(event);
    if (mEditManage) {
        // The handles keep their size on the screen whatever the pin's zoom.
        mEditManage->updateItemsViewScale(true);
    }
    if (isMarkEnable()) {
        adjustActionBar();
    }
}

void PinWindowMarkEdit::onActivationChanged()
{
    PinWindowTransfer::onActivationChanged();
    if (mMarkBar && mMarkBar->isVisible() && isActiveWindow()) {
        mMarkBar->raise();
    }
}

void PinWindowMarkEdit::setDisplayMode(int mode, QPoint globalPos)
{
    PinWindowTransfer::setDisplayMode(mode, globalPos);
    if (isMarkEnable()) {
        setMarkEnable(false);
    }
}

void PinWindowMarkEdit::setMousePenetration(bool enable)
{
    if (enable && isMarkEnable()) {
        setMarkEnable(false);
    }
    PinWindowTransfer::setMousePenetration(enable);
}

void PinWindowMarkEdit::undoMark()
{
    if (mEditManage) {
        mEditManage->unredo()->undo();
        saveMarksOutsideEditing();
    }
}

void PinWindowMarkEdit::redoMark()
{
    if (mEditManage) {
        mEditManage->unredo()->redo();
        saveMarksOutsideEditing();
    }
}

void PinWindowMarkEdit::saveMarksOutsideEditing()
{
    // Editing writes the marks when it ends; outside it nothing else would, and the next start
    // would bring back what the undo took away.
    if (!isMarkEnable()) {
        saveMarks();
    }
}

void PinWindowMarkEdit::clearAllMark()
{
    if (hasMarkLayer()) {
        actionClearMark()->trigger();
    }
}

void PinWindowMarkEdit::setMarkItemReoperateEnable(bool enable)
{
    TrigerGraphicEditManage* manage = getEditManage();
    manage->setItemReoperateEnable(enable);
    manage->updateItemsEditable();
}

bool PinWindowMarkEdit::isMarkItemReoperateEnable()
{
    return getEditManage()->isItemReoperateEnable();
}

void PinWindowMarkEdit::switchMarkEditTypeTo(const QString& editType)
{
    QAction* mark = actionShowMarkBar();
    if (!mark) {
        return;
    }
    if (!mark->isChecked()) {
        mark->trigger();
    }
    if (isMarkEnable()) {
        getEditManage()->switchEditTypeTo(editType);
    }
}

bool PinWindowMarkEdit::copyScreenColorAndApplyToMark()
{
    if (!isMarkEnable() || !mEditManage || !mEditManage->isEditMode()) {
        return false;
    }
    const QColor color = GetScreenPixelColor(QCursor::pos());
    if (!color.isValid() || !mEditManage->applyColorToCurrentTool(color)) {
        return false;
    }
    showTips(tr("Color Applied"));
    return true;
}
