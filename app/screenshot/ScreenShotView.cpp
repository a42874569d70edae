#include "screenshot/ScreenShotView.h"

#include "config/BuiltInShortcutManage.h"
#include "core/DialogUtils.h"
#include "core/ScriptEnums.h"
#include "core/Velmo.h"
#include "core/seams/SeamSlot.h"
#include "core/seams/ShotHandoffSeam.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "longshot/LongShotLauncher.h"
#include "ocr/OcrStartup.h"
#include "screenshot/custom/CustomScreenshot.h"
#include "utils/GeometryUtils.h"
#include "core/seams/UsageTrackSeam.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/QRCodeLayer.h"
#include "screenshot/ScreenMouseItem.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotModeButton.h"
#include "screenshot/ScreenShotModeSwitch.h"
#include "screenshot/ScreenShotQRCodeAction.h"
#include "screenshot/ShortcutTipsWidget.h"
#include "screenshot/ScreenShotEdit.h"
#include "screenshot/ShotEditHook.h"
#include "screenshot/ShotInfoBars.h"
#include "screenshot/ShotInfoButtonBar.h"
#include "screenshot/ShotLoupeRule.h"
#include "screenshot/ShotSettings.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowUtils.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"
#include "utils/QFPng.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QPointer>
#include <QScreen>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

ShotInfoBars* infoBarsOf(const ScreenShotView* view)
{
    return view->findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

namespace {

bool inside(int status)
{
    return status == ScreenShotView::StatusSelected || status == ScreenShotView::StatusEditing;
}

enum class HistoryStep
{
    Stay,
    Live,
    Load
};

// Steps an index into a history of `count` entries (-1 the newest, 0 the live shot); beyond the
// oldest the oldest stays.
HistoryStep stepHistoryIndex(int& index, int step, int count)
{
    if (step == 0) {
        return HistoryStep::Stay;
    }
    index += step;
    if (index >= 0) {
        index = 0;
        return HistoryStep::Live;
    }
    if (index < -count) {
        index = -count;
        return HistoryStep::Stay;
    }
    return HistoryStep::Load;
}

std::function<qint64()>& testClock()
{
    static std::function<qint64()> c;
    return c;
}

qint64 now()
{
    return testClock() ? testClock()() : QDateTime::currentMSecsSinceEpoch();
}

// Only the exact modifiers count; Qt reports Shift+Tab as Backtab.
bool keyMatches(const QKeyEvent* event, const QKeySequence& sequence)
{
    if (sequence.isEmpty()) {
        return false;
    }
    const int key = sequence[0] & ~int(Qt::KeyboardModifierMask);
    const int modifiers = sequence[0] & int(Qt::KeyboardModifierMask);
    const bool sameKey = key == event->key() || (key == Qt::Key_Tab && event->key() == Qt::Key_Backtab);
    return sameKey && modifiers == int(event->modifiers());
}

// The modifiers still held once the event's key is up: X11 reports a released modifier key
// among the modifiers of its own release.
Qt::KeyboardModifiers heldAfterRelease(const QKeyEvent* event)
{
    Qt::KeyboardModifiers held = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Control:
        held &= ~Qt::ControlModifier;
        break;
    case Qt::Key_Shift:
        held &= ~Qt::ShiftModifier;
        break;
    case Qt::Key_Alt:
        held &= ~Qt::AltModifier;
        break;
    case Qt::Key_Meta:
        held &= ~Qt::MetaModifier;
        break;
    default:
        break;
    }
    return held;
}

// An Alt this soon after the overlay came up belongs to the hotkey that opened it.
constexpr qint64 kAltAfterRefreshMs = 300;

} // namespace

void ScreenShotView::setClockForTest(std::function<qint64()> c)
{
    testClock() = std::move(c);
}

ScreenShotView::ScreenShotView(ScreenShotBgLayer* bgLayer, QWidget* parent) : TrigerGraphicView(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setStyleSheet(QStringLiteral("QGraphicsView{background: transparent;}"));
    viewport()->setStyleSheet(QStringLiteral("QAbstractScrollArea{background: transparent;}"));
    graphicScene()->setBackgroundBrush(Qt::transparent);
    mBgLayer = bgLayer;
    if (mBgLayer) {
        graphicScene()->addItem(mBgLayer);
    }
    mSelectItem = new TrigerGraphicRectSelectItem(this);
    graphicScene()->addItem(mSelectItem);
    connect(graphicScene(), &TrigerGraphicScene::sigSceneMouseUpdate, mSelectItem,
            &TrigerGraphicRectSelectItem::onSceneMouseUpdate);
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChangeEnd, this,
            &ScreenShotView::onSectionChangeEnd);
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionReset, this,
            [this]() { setScreenshotStatus(StatusSectionReset); });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChangeBegin, this, [this]() {
        setScreenshotStatus(StatusSelecting);
        setPreviewShadowBoard(false);
    });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionPresetChange, this, [this]() {
        setScreenshotStatus(StatusPresetSelected);
        updateQRCodeDisplayRect();
    });
    mModeSwitch = new ScreenShotModeSwitch(this);
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSelectModeChanged, this, [this]() {
        const QVector<ScreenShotModeButton*> buttons = mModeSwitch->buttons();
        if (!buttons.isEmpty() && buttons.first() && buttons.first()->graphicsProxyWidget() &&
            buttons.first()->graphicsProxyWidget()->isVisible()) {
            const int pending = mModeSwitch->pendingMode();
            mModeSwitch->setButtonsChecked(pending >= 0 ? pending : mSelectItem->selectMode());
        }
    });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChange, this, [this]() {
        updateQRCodeDisplayRect();
        updatePointInfoVisible();
    });
    connect(this, &ScreenShotView::sigPreviewShadowBoard, mSelectItem,
            &TrigerGraphicRectSelectItem::onPreviewShadowBoard);
    connect(this, &ScreenShotView::sigUpdatePreviewShadowBoard, mSelectItem,
            &TrigerGraphicRectSelectItem::refreshPreviewPainter);
    // Keys go through the built-in shortcut registry, so a rebound shortcut works here too; Escape
    // first ends a region edit in progress.
    mKeyCallback = [this](QKeySequence sequence, bool press) {
        if (press && sequence == QKeySequence(Qt::Key_Escape) && mSelectItem->regionEditMode() != 0) {
            mSelectItem->cancelRegionEdit();
            return true;
        }
        return BuiltInShortcutManage::instance()->onScreenShotShortCut(sequence, this, press);
    };
}

ScreenShotView::~ScreenShotView()
{
    mExiting = true;
}

ScreenShotBgLayer* ScreenShotView::prepareScreenShotBgLayer(bool grab)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    qInfo().noquote()
        << QStringLiteral("[ScreenShotView::prepareScreenShotBgLayer] Screenshot background capture started "
                          "screenCount=%1")
               .arg(manager ? manager->size() : 0);
    auto* layer = new ScreenShotBgLayer;
    layer->syncScreens(false);
    layer->createMouseItem();
    qInfo() << "[ScreenShotView::prepareScreenShotBgLayer] Screenshot background layer created";
    if (!grab) {
        return layer;
    }
    layer->syncScreens(true);
    qInfo() << "[ScreenShotView::prepareScreenShotBgLayer] Screenshot background capture finished";
    return layer;
}

Qt::MouseButton ScreenShotView::selectionButton() const
{
    return mQuickShot.active && mQuickShot.button != Qt::NoButton ? mQuickShot.button : Qt::LeftButton;
}

QVector<quint64> ScreenShotView::ownWindowIds() const
{
    if (mOwnWindowIds) {
        return mOwnWindowIds();
    }
    return {quint64(window()->winId())};
}

void ScreenShotView::refreshScreenShot()
{
    auto stage = [](const char* name) {
        qInfo().noquote() << QStringLiteral("[ScreenShotView::refreshScreenShot] Stage reached stage=%1")
                                 .arg(QLatin1String(name));
    };
    qInfo() << "[ScreenShotView::refreshScreenShot] Screenshot view refresh started";
    SaveActiveWindow();
    graphicScene()->syncMousePos();
    stage("activeWindowAndScenePrepared");
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QRect whole = manager ? manager->wholeRect() : QRect();
    mOrigin = whole.topLeft();
    const QRectF sceneRect(0, 0, whole.width(), whole.height());
    graphicScene()->setProperty("SceneRect", sceneRect);
    setSceneRect(sceneRect);
    if (ShotInfoBars* bars = infoBarsOf(this)) {
        bars->dropButtonBar();
    } else {
        new ShotInfoBars(this);
    }
    stage("shotInfoBarCreated");
    if (mBgLayer && mBgLayer->mouseItem()) {
        if (ShotSettings::getInt(QStringLiteral("Screenshot.CursorCaptureType"), 0) == 0) {
            mBgLayer->mouseItem()->prepareCursorPixmap(mBgLayer->screenItems());
            mBgLayer->mouseItem()->show();
        } else {
            mBgLayer->mouseItem()->hide();
        }
    }
    mLiveBgData.clear();
    setPointInfoOrigin(mOrigin, true);
    setPointInfoPos(QCursor::pos() - mOrigin);
    stage("cursorAndPointInfoConfigured");
    configureShortcutTips();
    stage("shortcutTipsConfigured");
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    if (!mSelectItem) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Selection item is unavailable";
        return;
    }
    mModeSwitch->cancel();
    const int result = mSelectItem->reset(mOrigin);
    if (!self || !item) {
        qWarning()
            << "[ScreenShotView::refreshScreenShot] View or selection item was destroyed while resetting "
               "selection";
        return;
    }
    if (result != 0) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Selection reset was superseded";
        return;
    }
    if (!viewport()) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Viewport is null after resetting selection";
        return;
    }
    viewport()->setCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0));
    if (ShotSettings::getInt(QStringLiteral("Screenshot.ShowAuxiliaryTiming"), 0) == 2) {
        mShowAuxiliary = true;
        mSelectItem->setShowAuxiliary(true);
        setPointInfoPos(QCursor::pos() - mOrigin);
        updatePointInfoVisible();
    }
    stage("selectionAndAuxiliaryReset");
    ShotHandoffSeam::current().playShutterSound(1);
    mRefreshTime = now();
    stage("screenshotSoundHandled");
    stage("mouseSyncScheduled");
    qInfo() << "[ScreenShotView::refreshScreenShot] Screenshot view refresh finished";
}

void ScreenShotView::setScreenshotStatus(int status)
{
    if (mStatus == StatusEnded) {
        return;
    }
    const int old = mStatus;
    mStatus = status;
    if (inside(status) && !inside(old)) {
        const int action = mAfterSelectAction;
        QTimer::singleShot(0, this, [this, action, status]() {
            if (!mExiting && mStatus != StatusEnded && mStatus == status) {
                runAction(action);
            }
        });
    }
    if (!mExiting && mShortcutTips) {
        mShortcutTips->updateStatus(status);
    }
    updateQRCodeDisplayRect();
    emit sigStatusChanged(status);
}

void ScreenShotView::exitShot()
{
    if (mStatus == StatusEnded) {
        return;
    }
    mExiting = true;
    mModeSwitch->cancel();
    setScreenshotStatus(StatusEnded);
    mQuickShot.active = false;
    if (mBgLayer) {
        mBgLayer->releaseImages();
    }
    graphicScene()->clearBackgroundPixmap();
    mLiveBgData.clear();
    mLiveBgData.squeeze();
    if (Velmo::exists()) {
        emit Velmo::instance()->sigScreenShotFinished(QJsonObject());
    }
    emit sigExitShot();
}

void ScreenShotView::resetStatus()
{
    setPreviewShadowBoard(false);
    if (mBgLayer && !mLiveBgData.isEmpty()) {
        mBgLayer->load(mLiveBgData);
    }
    if (mBgLayer) {
        mBgLayer->deleteHistoryItem();
    }
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    if (!mSelectItem) {
        qWarning() << "[ScreenShotView::resetStatus] Selection item is unavailable";
        return;
    }
    mModeSwitch->cancel();
    const int result = mSelectItem->reset(mOrigin);
    if (!self || !item) {
        qWarning()
            << "[ScreenShotView::resetStatus] View or selection item was destroyed while resetting selection";
        return;
    }
    if (result != 0) {
        qWarning() << "[ScreenShotView::resetStatus] Selection reset was superseded";
        return;
    }
    updatePointInfoVisible();
    setPointInfoPos(QCursor::pos() - mOrigin);
}

void ScreenShotView::refreshPreview(bool enable)
{
    mPreviewing = enable;
    if (mBgLayer) {
        mBgLayer->setVisible(!enable);
    }
    updateQRCodeDisplayRect();
    if (enable) {
        mPointInfoWanted = false;
        setPointInfoVisible(false);
    } else {
        updatePointInfoVisible();
    }
}

QPixmap ScreenShotView::getRawPixmap(bool record)
{
    if (shotRect().isEmpty()) {
        return QPixmap();
    }
    if (graphicScene()->focusItem()) {
        graphicScene()->focusItem()->clearFocus();
    }
    const QRect area = mSelectItem->rect().toRect();
    const double radius = mSelectItem->isShapeSelection() ? 0 : mSelectItem->roundRadius();
    QPixmap image = mSelectItem->isShapeSelection()
                        ? renderPathSelection(area, mSelectItem->selectionShape().translated(-area.topLeft()))
                        : RenderSceneToPixmap(graphicScene(), area, 1.0, 1.0, radius, QTransform());
    if (record) {
        recordHistory();
    }
    return image;
}

// The frozen screens are cut to the outline (transparent outside it); annotations are drawn
// on top uncut.
QPixmap ScreenShotView::renderPathSelection(const QRect& area, const QPainterPath& path)
{
    QGraphicsScene* scene = graphicScene();
    auto render = [scene, path](QPainter* painter, const QRectF& target, const QRect& source,
                                Qt::AspectRatioMode mode) {
        const int flags = QPainterFlag::GetPaintFlags(scene);
        const QSize size = target.size().toSize();
        QPixmap background(size);
        background.fill(Qt::transparent);
        QPainterFlag::SetPaintFlags(scene, flags | QPainterFlag::NoEditItem);
        {
            QPainter bg(&background);
            scene->render(&bg, QRectF(QPointF(0, 0), target.size()), source, mode);
        }
        QPixmap cut(size);
        cut.fill(Qt::transparent);
        {
            QPainter clip(&cut);
            clip.setRenderHint(QPainter::Antialiasing);
            clip.fillPath(path, Qt::white);
            clip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            clip.drawPixmap(0, 0, background);
        }
        painter->drawPixmap(target.topLeft(), cut);
        QPainterFlag::SetPaintFlags(scene, (flags & ~QPainterFlag::NoEditItem) | QPainterFlag::OnlyEditItem);
        scene->render(painter, target, source, mode);
        QPainterFlag::SetPaintFlags(scene, flags);
    };
    return RenderToPixmap(scene, render, area, 1.0, 1.0, 0, QTransform());
}

void ScreenShotView::recordHistory()
{
    if (mHistoryRecorded || !mBgLayer) {
        return;
    }
    // Without an editor bound the shot has no annotations: "mark" stays empty.
    const QByteArray mark = mShotEdit ? mShotEdit->saveToHistory() : QByteArray();
    const QByteArray sect = recordShotRect();
    if (mHistoryIndex != 0 && (mAfterSelectAction != 0 || (mark == mHistoryMark && sect == mHistorySect))) {
        return;
    }
    mHistoryRecorded = true;
    QVariantMap entry;
    entry.insert(QStringLiteral("BgLayer"), mBgLayer->dump());
    entry.insert(QStringLiteral("mark"), mark);
    entry.insert(QStringLiteral("sect"), sect);
    ScreenshotHistory::instance().add(entry);
}

QByteArray ScreenShotView::recordShotRect()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    mSelectItem->saveSelection(&buffer);
    buffer.close();
    if (ShotRectHistory* history = ShotRectHistory::instance()) {
        history->add(bytes);
    }
    return bytes;
}

QPainterPath ScreenShotView::shotPath()
{
    return mSelectItem->selectionShape().translated(-mSelectItem->rect().topLeft());
}

QRect ScreenShotView::shotRect()
{
    if (!mSelectItem || mSelectItem->status() == TrigerGraphicRectSelectItem::StatusNone) {
        return QRect();
    }
    return mSelectItem->rect().toRect().translated(mOrigin);
}

QString ScreenShotView::resolveVariable(QString name, bool* known)
{
    const QRect r = shotRect();
    bool found = true;
    QString value;
    if (name == QLatin1String("title")) {
        value = mSelectItem->getRectWinTitle();
    } else if (name == QLatin1String("process")) {
        value = mSelectItem->getRectWinProcessName();
    } else if (name == QLatin1String("width")) {
        value = QString::number(r.width());
    } else if (name == QLatin1String("height")) {
        value = QString::number(r.height());
    } else {
        found = false;
    }
    if (known) {
        *known = found;
    }
    return value;
}

QMap<QString, QString> ScreenShotView::shotProperties()
{
    return {{QStringLiteral("title"), mSelectItem->getRectWinTitle()},
            {QStringLiteral("process"), mSelectItem->getRectWinProcessName()}};
}

bool ScreenShotView::warnIfGone(const QPointer<ScreenShotView>& self, const char* op, const char* step,
                                int action)
{
    if (self) {
        return false;
    }
    qWarning() << "[ScreenShotView::" << op << "] View was destroyed during" << step << "for action"
               << action;
    return true;
}

void ScreenShotView::close()
{
    if (mStatus == StatusEnded) {
        return;
    }
    QPointer<ScreenShotView> self(this);
    const bool confirmed = DialogUtils::ConfirmOnClose(window(), tr("Confirm to exit the screenshot?"),
                                                       QStringLiteral("Screenshot.ConfirmOnCloseByKey"), 0);
    if (confirmed && self) {
        runAction(ShotAction::Close);
    }
}

void ScreenShotView::runAction(int action)
{
    if (graphicScene()->focusItem()) {
        graphicScene()->focusItem()->clearFocus();
    }
    if (mStatus == StatusEnded) {
        return;
    }
    static const QList<int> forgetWindow{ShotAction::Pin, ShotAction::Translate, ShotAction::OcrTable,
                                         ShotAction::LatexRecognition, ShotAction::WinRoi};
    static const QList<int> keepModeQuestion{1, 2, 6, 7, 9};
    const int mode = mSelectItem ? mSelectItem->selectMode() : 0;
    const bool ask = mModeSwitch->selectModeChanged() && mode != 0 && keepModeQuestion.contains(action);
    // Asked from the application's loop, after the overlay has gone.
    const auto queueQuestion = [ask, mode]() {
        if (ask) {
            QTimer::singleShot(0, qApp, [mode]() { ScreenShotModeSwitch::askKeepSelectMode(mode); });
        }
    };
    if (forgetWindow.contains(action)) {
        ClearActiveWindow();
    }
    QPointer<ScreenShotView> self(this);
    static const QList<int> outputPreparation{1, 2, 6, 7, 8, 10, 11, 17};
    if (mShotEdit && outputPreparation.contains(action)) {
        mShotEdit->commitAutoMosaic();
        if (warnIfGone(self, "runAction", "output preparation", action)) {
            queueQuestion();
            return;
        }
    }
    JuxAbstractShot::runAction(action);
    if (warnIfGone(self, "runAction", "base action", action)) {
        queueQuestion();
        return;
    }
    switch (action) {
    case ShotAction::Edit:
        if (!mShotEdit) {
            auto* edit = new ScreenShotEdit(this);
            setShotEdit(edit);
            if (mHistoryIndex != 0 && !mHistoryMark.isEmpty() && !edit->loadFromHistory(mHistoryMark)) {
                qWarning() << "[ScreenShotView::runAction] The annotations of the history entry are damaged";
            }
        }
        emit sigEditStarted();
        if (self) {
            ensureShotInfoButtonBar();
            initQRCodeDetect();
            if (ShotInfoBars* bars = infoBarsOf(this)) {
                bars->updatePos();
            }
        }
        break;
    case ShotAction::Close:
        exitShot();
        break;
    case ShotAction::LongShot:
        longShot();
        break;
    case ShotAction::GifShot:
        gifShot();
        break;
    case ShotAction::CopyOcrText:
        copyOcrText();
        break;
    case ShotAction::ImageEdit: {
        const QPixmap image = exportProcessedImage(true);
        if (image.isNull()) {
            qWarning() << "[ScreenShotView::runAction] Export image is null for image edit";
            break;
        }
        saveAutomatically(image, kMomentImageEdit);
        // The window lives on its own and deletes itself when closed.
        new ImageEditWindow(image.toImage());
        exitShot();
        break;
    }
    default:
        // Pin, translate, recognition and window-region pins end the shot themselves once their
        // hand-off took the image; a failed one leaves the area for another try.
        break;
    }
    if (warnIfGone(self, "runAction", "post action handling", action)) {
        queueQuestion();
        return;
    }
    reportShotAction(action, mQuickShot.active ? QStringLiteral("Quick") : QStringLiteral("Normal"));
    if (ask && mStatus == StatusEnded) {
        mModeSwitch->setSelectModeChanged(false);
        queueQuestion();
    }
}

void ScreenShotView::longShot()
{
    QPointer<ScreenShotView> self(this);
    const QRect rect = shotRect();
    const QMap<QString, QString> map = shotProperties();
    if (!self) {
        qWarning() << "[ScreenShotView::longShot] View was destroyed while preparing shot metadata";
        return;
    }
    emit sigLongScreenShot(rect, map);
    if (!self) {
        qWarning() << "[ScreenShotView::longShot] View was destroyed while emitting long-shot signal";
        return;
    }
    if (LongShotLauncher::open(rect, map)) {
        recordShotRect();
        exitShot();
    }
}

void ScreenShotView::gifShot()
{
    QPointer<ScreenShotView> self(this);
    const QRect rect = shotRect();
    const QMap<QString, QString> map = shotProperties();
    if (!self) {
        qWarning() << "[ScreenShotView::gifShot] View was destroyed while preparing shot metadata";
        return;
    }
    emit sigGifScreenShot(rect, map);
    if (!self) {
        qWarning() << "[ScreenShotView::gifShot] View was destroyed while emitting GIF-shot signal";
        return;
    }
    if (ShotHandoffSeam::current().gifScreenShot(rect, map)) {
        recordShotRect();
        exitShot();
    }
}

void ScreenShotView::copyOcrText()
{
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("ocr"));
        return;
    }
    saveAutomatically(image, kMomentRecognize);
    if (OcrStartup::recognizeScreenshot(image)) {
        exitShot();
    }
}

void ScreenShotView::onSectionChangeEnd()
{
    if (mQuickShot.active) {
        const double distance = QLineF(mQuickShot.pressPos, mQuickShot.releasePos).length();
        if (distance < 16 * getPixelRatio(mQuickShot.releasePos)) {
            UsageTrackSeam::current().trackEvent(
                QStringLiteral("QuickShotExit"),
                {{QStringLiteral("Reason"), QStringLiteral("AreaTooSmall")}});
            setPreviewShadowBoard(false);
            exitShot();
            return;
        }
    }
    QPointer<ScreenShotView> self(this);
    setScreenshotStatus(StatusSelected);
    if (!self) {
        qWarning() << "[ScreenShotView::onSectionChangeEnd] View was destroyed while selecting section; skip "
                      "preview shadow update";
        return;
    }
    setPreviewShadowBoard(mPreviewShadowPanelVisible);
}

QRect ScreenShotView::getShotScreenRect()
{
    return mSelectItem->rect().toRect().translated(mOrigin);
}

void ScreenShotView::setShotScreenRect(QRect rect)
{
    setShotRect(rect.translated(-mOrigin));
}

QRect ScreenShotView::getShotRect()
{
    return mSelectItem->rect().toRect();
}

void ScreenShotView::setShotRect(QRect rect)
{
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    auto gone = [&](const char* step) {
        if (self && item) {
            return false;
        }
        qWarning().noquote() << QStringLiteral(
                                    "[ScreenShotView::setShotRect] View or selection item was destroyed "
                                    "while %1")
                                    .arg(QLatin1String(step));
        return true;
    };
    if (!mSelectItem) {
        return;
    }
    mSelectItem->setRect(QRectF(rect));
    if (gone("setting selection rect")) {
        return;
    }
    mSelectItem->setStatus(TrigerGraphicRectSelectItem::StatusCustom);
    if (gone("setting selection status")) {
        return;
    }
    mSelectItem->updateShape();
    if (gone("updating selection shape")) {
        return;
    }
    if (mStatus < StatusSelected) {
        setScreenshotStatus(StatusSelected);
        if (gone("updating screenshot status")) {
            return;
        }
    }
    updatePointInfoVisible();
    if (mShortcutTips) {
        mShortcutTips->setAvoidRect(0, shotRect());
    }
}

double ScreenShotView::getShotRectRatio()
{
    return mSelectItem->keptRatio();
}

void ScreenShotView::setShotRectRatio(double ratio)
{
    if (isPathSelectMode()) {
        return;
    }
    mSelectItem->setKeptRatio(ratio);
    if (ShotInfoButtonBar* bar = shotInfoButtonBar()) {
        bar->syncKeepRatio();
    }
}

double ScreenShotView::getShotRectRoundRadius()
{
    return mSelectItem->roundRadius();
}

void ScreenShotView::setShotRectRoundRadius(double radius)
{
    if (isPathSelectMode()) {
        return;
    }
    mSelectItem->setRoundRadius(radius);
    if (ShotInfoButtonBar* bar = shotInfoButtonBar()) {
        bar->setRoundRadiusFromView(radius);
    }
}

void ScreenShotView::selectScreenOrAll()
{
    mSelectItem->selectScreenOrAll(mOrigin);
    if (mStatus < StatusSelected) {
        setScreenshotStatus(StatusSelected);
    }
}

void ScreenShotView::switchDetWinOrEle()
{
    mSelectItem->switchDetectWindowOrElement();
}

void ScreenShotView::setShowAuxiliary(bool showAuxiliary)
{
    mShowAuxiliary = showAuxiliary;
    mSelectItem->setShowAuxiliary(showAuxiliary);
    setPointInfoPos(QCursor::pos() - mOrigin);
    updatePointInfoVisible();
}

bool ScreenShotView::isPathSelectMode()
{
    return mSelectItem && mSelectItem->isShapeSelection();
}

bool ScreenShotView::switchSelectModeBy(int step)
{
    return mModeSwitch->switchBy(step);
}

bool ScreenShotView::switchSelectModeFromShortcut()
{
    return switchSelectModeBy(1);
}

bool ScreenShotView::switchPreviousSelectModeFromShortcut()
{
    return switchSelectModeBy(-1);
}

void ScreenShotView::commitPendingSelectMode()
{
    mModeSwitch->commit();
}

QString ScreenShotView::nextSelectModeText() const
{
    return mModeSwitch->nextSelectModeText();
}

QKeySequence ScreenShotView::GetSwitchSelectModeShortcut()
{
    BuiltInShortcutManage* manage = BuiltInShortcutManage::instance();
    return manage ? manage->getShortcut(96) : QKeySequence();
}

void ScreenShotView::addCaptureArea()
{
    beginCaptureAreaEdit(false);
}

void ScreenShotView::removeCaptureArea()
{
    beginCaptureAreaEdit(true);
}

void ScreenShotView::beginCaptureAreaEdit(bool remove)
{
    if (!mSelectItem || (mStatus != StatusSelected && mStatus != StatusEditing)) {
        return;
    }
    if (mSelectItem->selectPath().isEmpty() &&
        mSelectItem->selectMode() != TrigerGraphicRectSelectItem::ModeWindow) {
        return;
    }
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    const int result = mSelectItem->beginRegionEdit(remove ? TrigerGraphicRectSelectItem::RegionEditRemove
                                                           : TrigerGraphicRectSelectItem::RegionEditAdd);
    if (!self || !item) {
        qWarning() << "[ScreenShotView::beginCaptureAreaEdit] View or selection item was destroyed while "
                      "beginning region edit";
        return;
    }
    if (result == TrigerGraphicRectSelectItem::Superseded ||
        result == TrigerGraphicRectSelectItem::Destroyed) {
        qWarning() << "[ScreenShotView::beginCaptureAreaEdit] Region-edit operation was superseded";
        return;
    }
    if (result != TrigerGraphicRectSelectItem::Done) {
        return;
    }
    QTimer::singleShot(0, this, [this]() {
        if (graphicScene()->focusItem()) {
            graphicScene()->focusItem()->clearFocus();
        }
        setFocus(Qt::ShortcutFocusReason);
    });
}

void ScreenShotView::moveSelectBy(int x, int y)
{
    // Held arrow keys speed up, shared by every view of the process.
    static QElapsedTimer lastCall;
    static double factor = 1.0;
    factor = lastCall.isValid() && lastCall.elapsed() < 100 ? std::min(factor * 1.1, 30.0) : 1.0;
    lastCall.restart();
    const int dx = int(x * factor);
    const int dy = int(y * factor);
    if (mSelectItem->status() < TrigerGraphicRectSelectItem::StatusCustom || mSelectItem->isLeftPressed()) {
        QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
        return;
    }
    if (mSelectItem->status() != TrigerGraphicRectSelectItem::StatusCustom) {
        return;
    }
    QRectF r = mSelectItem->rect().translated(dx, dy);
    const QRectF bounds = mSelectItem->boundingRect();
    if (r.left() < bounds.left()) {
        r.moveLeft(bounds.left());
    }
    if (r.right() > bounds.right()) {
        r.moveRight(bounds.right());
    }
    if (r.top() < bounds.top()) {
        r.moveTop(bounds.top());
    }
    if (r.bottom() > bounds.bottom()) {
        r.moveBottom(bounds.bottom());
    }
    applyKeyboardRect(r);
}

void ScreenShotView::adjustSelectBy(int x1, int y1, int x2, int y2)
{
    if (isPathSelectMode()) {
        return;
    }
    if (mSelectItem->status() == TrigerGraphicRectSelectItem::StatusPreset) {
        mSelectItem->setStatus(TrigerGraphicRectSelectItem::StatusCustom);
    }
    if (mSelectItem->status() != TrigerGraphicRectSelectItem::StatusCustom) {
        return;
    }
    applyKeyboardRect(mSelectItem->rect().adjusted(x1, y1, x2, y2));
}

void ScreenShotView::applyKeyboardRect(const QRectF& rect)
{
    mSelectItem->setRect(rect);
    mSelectItem->update(rect.adjusted(-50, -50, 50, 50));
    mSelectItem->updateShape();
    refreshPointInfo();
}

void ScreenShotView::setCursorVisible(bool visible)
{
    ScreenMouseItem* mouse = mBgLayer ? mBgLayer->mouseItem() : nullptr;
    if (!mouse) {
        return;
    }
    if (visible) {
        mouse->prepareCursorPixmap(mBgLayer->screenItems());
    }
    mouse->setVisible(visible);
}

bool ScreenShotView::isCursorVisible()
{
    return mBgLayer && mBgLayer->mouseItem() && mBgLayer->mouseItem()->isVisible();
}

void ScreenShotView::copyColor()
{
    if (copyPointInfoColor()) {
        exitShot();
    }
}

void ScreenShotView::copyMouseCoordinate()
{
    if (copyPointInfoCoordinate()) {
        exitShot();
    }
}

void ScreenShotView::switchColorFormat()
{
    switchPointInfoColorFormat();
}

void ScreenShotView::undoMark()
{
    emit sigUndo();
}

void ScreenShotView::redoMark()
{
    emit sigRedo();
}

bool ScreenShotView::pointInfoWanted() const
{
    ShotLoupeRule::Inputs in;
    in.previewing = mPreviewing;
    in.qrPopupVisible = mQRPopupVisible;
    in.showAuxiliary = mShowAuxiliary;
    in.auxiliaryItem = ShotSettings::getInt(QStringLiteral("Screenshot.AuxiliaryItem"), 15);
    in.moving = mSelectItem && mSelectItem->isMoving();
    in.showMagnifying = ShotSettings::getBool(QStringLiteral("Screenshot.ShowMagnifying"), true);
    in.mouseInSelection = mSelectItem && mSelectItem->rect().contains(graphicScene()->mousePos());
    in.editing = mStatus == StatusEditing ||
                 (mShotEdit && (mShotEdit->isEditMode() || mShotEdit->isCursorOverActionBar()));
    return ShotLoupeRule::visible(in);
}

void ScreenShotView::updatePointInfoVisible()
{
    if (mExiting) {
        return;
    }
    // Acts on changes of the decision only: without a loupe widget every request is logged.
    const bool wanted = pointInfoWanted();
    if (wanted != mPointInfoWanted) {
        mPointInfoWanted = wanted;
        setPointInfoVisible(wanted);
    }
}

void ScreenShotView::setQRPopupVisible(bool visible)
{
    if (visible != mQRPopupVisible) {
        mQRPopupVisible = visible;
        updatePointInfoVisible();
    }
}

void ScreenShotView::initQRCodeDetect()
{
    const int mode = QRCodeLayer::mode();
    if (mQRCodeLayer || isPathSelectMode() || mode == QRCodeLayer::Disabled ||
        !findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    mQRCodeAction = new ScreenShotQRCodeAction(this);
    ShotInfoButtonBar* bar = shotInfoButtonBar();
    mQRCodeLayer = new QRCodeLayer(bar ? bar->qrButton() : nullptr, this);
    connect(mQRCodeLayer, &QRCodeLayer::sigActionFinish, this, &ScreenShotView::exitShot);
    connect(mQRCodeLayer, &QRCodeLayer::sigPopupVisibleChanged, this, &ScreenShotView::setQRPopupVisible);
    connect(mQRCodeAction, &ScreenShotQRCodeAction::sigResultJson, mQRCodeLayer, &QRCodeLayer::setResultJson);
    mQRCodeLayer->setDetectEnable(mode == QRCodeLayer::AutoEnable || mode == QRCodeLayer::ShowContent);
    updateQRCodeDisplayRect();
    mQRCodeAction->start();
}

QRCodeLayer* ScreenShotView::qrCodeLayer() const
{
    return mQRCodeLayer;
}

void ScreenShotView::updateQRCodeDisplayRect()
{
    if (!mQRCodeLayer) {
        return;
    }
    const bool shown =
        mSelectItem && !mPreviewing && mStatus >= StatusPresetSelected && mStatus != StatusEnded;
    mQRCodeLayer->setDisplayRect(shown ? mSelectItem->rect().toRect() : QRect());
}

void ScreenShotView::setQRCodeDetectEnable(bool enable)
{
    if (QRCodeLayer::mode() != QRCodeLayer::Disabled && mQRCodeLayer &&
        mQRCodeLayer->detectEnabled() != enable) {
        // The layer follows its button's click, so the button shows the new state too.
        ShotInfoButtonBar* bar = shotInfoButtonBar();
        if (bar && bar->qrButton()) {
            bar->qrButton()->click();
        } else {
            mQRCodeLayer->setDetectEnable(enable);
        }
    }
}

bool ScreenShotView::qrCodeDetectEnable()
{
    return QRCodeLayer::mode() != QRCodeLayer::Disabled && mQRCodeLayer && mQRCodeLayer->detectEnabled();
}

QJsonDocument ScreenShotView::getQRCodeResultJson()
{
    return mQRCodeLayer ? mQRCodeLayer->getResultJson() : QJsonDocument();
}

void ScreenShotView::setPreviewShadowBoard(bool enable)
{
    if (enable != mPreviewShadowShown) {
        mPreviewShadowShown = enable;
        emit sigPreviewShadowBoard(enable);
    }
}

void ScreenShotView::onShadowPreviewPanelVisibleChanged(bool visible)
{
    mPreviewShadowPanelVisible = visible;
    if (mStatus != StatusSelecting) {
        setPreviewShadowBoard(visible);
    }
}

ShortcutTipsWidget* ScreenShotView::shortcutTips() const
{
    return mShortcutTips;
}

void ScreenShotView::configureShortcutTips()
{
    const bool wanted =
        ShotSettings::getBool(QStringLiteral("Screenshot.showShortCutTips"), true) && !mQuickShot.active;
    if (!wanted) {
        delete mShortcutTipsProxy.data();
        delete mShortcutTips.data();
        return;
    }
    if (mShortcutTips && mShortcutTipsProxy) {
        return;
    }
    delete mShortcutTipsProxy.data();
    delete mShortcutTips.data();
    auto* tips = new ShortcutTipsWidget(this);
    auto* proxy = createTrigerGraphicsProxyWidget(graphicScene(), tips, Qt::WindowFlags());
    proxy->setAcceptedMouseButtons(Qt::NoButton);
    proxy->setAcceptHoverEvents(false);
    proxy->setFocusPolicy(Qt::NoFocus);
    proxy->setFlag(QGraphicsItem::ItemStopsFocusHandling);
    proxy->setFlag(QGraphicsItem::ItemStopsClickFocusPropagation);
    proxy->setZValue(262144);
    mShortcutTips = tips;
    mShortcutTipsProxy = proxy;
    tips->updateStatus(mStatus);
}

void ScreenShotView::refreshCurrentArea()
{
    struct Shown
    {
        bool layer, item, tips, markBar, loupe;
    };
    const Shown was{mBgLayer && mBgLayer->isVisible(), mSelectItem && mSelectItem->isVisible(),
                    mShortcutTipsProxy && mShortcutTipsProxy->isVisible(),
                    mShotEdit && mShotEdit->isMarkBarVisible(), isPointInfoVisible()};
    if (mBgLayer) {
        mBgLayer->hide();
    }
    if (mSelectItem) {
        mSelectItem->hide();
    }
    if (mShortcutTipsProxy) {
        mShortcutTipsProxy->hide();
    }
    if (was.markBar) {
        mShotEdit->setMarkBarVisible(false);
    }
    setPointInfoVisible(false);
    graphicScene()->update();
    viewport()->update();
    window()->hide();
    // The window manager needs a moment to take the overlay off the screens before they are captured.
    QTimer::singleShot(150, this, [this, was]() {
        if (mBgLayer) {
            mBgLayer->syncScreens(true);
        }
        graphicScene()->clearBackgroundPixmap();
        if (mBgLayer) {
            mBgLayer->setVisible(was.layer);
        }
        if (mSelectItem) {
            mSelectItem->setVisible(was.item);
        }
        if (mShortcutTipsProxy) {
            mShortcutTipsProxy->setVisible(was.tips);
        }
        if (was.markBar && mShotEdit) {
            mShotEdit->setMarkBarVisible(true);
        }
        if (was.loupe) {
            setPointInfoVisible(true);
        }
        window()->show();
        window()->activateWindow();
        if (graphicScene()->focusItem()) {
            graphicScene()->focusItem()->clearFocus();
        }
        setFocus(Qt::OtherFocusReason);
    });
}

void ScreenShotView::setHistoryShot(int step)
{
    switch (stepHistoryIndex(mHistoryIndex, step, ScreenshotHistory::instance().count())) {
    case HistoryStep::Live:
        resetStatus();
        break;
    case HistoryStep::Load:
        loadFromHistory();
        break;
    case HistoryStep::Stay:
        break;
    }
}

bool ScreenShotView::loadFromHistory()
{
    const QVariantMap entry = ScreenshotHistory::instance().load(mHistoryIndex);
    if (entry.isEmpty() || !mBgLayer) {
        qCritical() << "loadFromHistory error";
        return false;
    }
    if (entry.contains(QStringLiteral("image"))) {
        auto* image =
            new QGraphicsPixmapItem(QFPngLoadPixmap(entry.value(QStringLiteral("image")).toByteArray(), 0));
        image->setPos(0, 0);
        mBgLayer->setHistoryItem(image);
    } else if (entry.contains(QStringLiteral("BgLayer"))) {
        if (mLiveBgData.isEmpty()) {
            mLiveBgData = mBgLayer->dump();
        }
        mBgLayer->load(entry.value(QStringLiteral("BgLayer")).toByteArray());
    } else {
        qCritical() << "loadFromHistory error";
        return false;
    }
    graphicScene()->clearBackgroundPixmap();
    mHistoryMark = entry.value(QStringLiteral("mark")).toByteArray();
    mHistorySect = entry.value(QStringLiteral("sect")).toByteArray();
    mAfterSelectAction = 0;
    mHistoryRecorded = false;
    if (!restoreShotRect(mHistorySect)) {
        qWarning() << "[ScreenShotView::loadFromHistory] Failed to load screenshot area"
                   << "index:" << mHistoryIndex;
        return false;
    }
    // Restoring the area selected it, which runs the after-select action Edit; an editor bound
    // already takes the entry's annotations now, a new one when it is made.
    if (mShotEdit && !mShotEdit->loadFromHistory(mHistoryMark) && !mHistoryMark.isEmpty()) {
        qWarning() << "[ScreenShotView::loadFromHistory] The annotations of the history entry are damaged";
    }
    return true;
}

bool ScreenShotView::restoreShotRect(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !mSelectItem) {
        return false;
    }
    ensureShotInfoButtonBar();
    QPointer<ScreenShotView> self(this);
    if (!mSelectItem->loadSelection(bytes) || !self) {
        return false;
    }
    if (ShotInfoButtonBar* bar = shotInfoButtonBar()) {
        bar->setRoundRadiusFromView(mSelectItem->roundRadius());
        bar->updateButtonsVisibility();
    }
    if (ShotInfoBars* bars = infoBarsOf(this)) {
        bars->invalidatePos();
        bars->updatePos();
    }
    updatePointInfoVisible();
    return true;
}

ShotInfoButtonBar* ScreenShotView::ensureShotInfoButtonBar()
{
    ShotInfoBars* bars = infoBarsOf(this);
    return bars ? bars->ensureButtonBar() : nullptr;
}

ShotInfoButtonBar* ScreenShotView::shotInfoButtonBar() const
{
    ShotInfoBars* bars = infoBarsOf(this);
    return bars ? bars->buttonBar() : nullptr;
}

bool ScreenShotView::isLiveRefreshRunning() const
{
    ShotInfoButtonBar* bar = shotInfoButtonBar();
    return bar && bar->isRefreshing();
}

void ScreenShotView::startRefreshFromShortcut()
{
    if (ShotInfoButtonBar* bar = shotInfoButtonBar()) {
        bar->startRefresh();
    }
}

void ScreenShotView::stopRefreshFromShortcut()
{
    ShotInfoButtonBar* bar = shotInfoButtonBar();
    if (bar && bar->isRefreshing()) {
        bar->stopRefresh();
    }
}

void ScreenShotView::setHistoryShotRect(int step)
{
    ShotRectHistory* history = ShotRectHistory::instance();
    if (stepHistoryIndex(mHistoryRectIndex, step, history ? history->count() : 0) != HistoryStep::Load) {
        return;
    }
    if (!restoreShotRect(history->at(mHistoryRectIndex))) {
        qWarning() << "[ScreenShotView::setHistoryShotRect] Failed to load screenshot area"
                   << "index:" << mHistoryRectIndex;
    }
}

void ScreenShotView::showAdjustRectDialog()
{
    auto* dialog = new CustomScreenshot(this);
    dialog->setWindowModality(Qt::WindowModal);
    QPointer<CustomScreenshot> guard(dialog);
    auto centre = [guard] {
        if (!guard) {
            return;
        }
        if (QScreen* screen = JuxScreenAt(QCursor::pos())) {
            QRect frame = guard->frameGeometry();
            frame.moveCenter(screen->geometry().center());
            guard->move(frame.topLeft());
        }
    };
    centre();
    dialog->show();
    centre();
    connect(dialog, &JuxWidget2::BaseWindow::sigPixelRatioChanged, dialog, centre);
    dialog->raise();
    dialog->activateWindow();
}

// --- keyboard and mouse ---------------------------------------------------------------------

bool ScreenShotView::offerKeyToSelection(QKeyEvent* event, bool press)
{
    event->ignore();
    if (graphicScene()->focusItem() || !mSelectItem) {
        return false;
    }
    if (press) {
        mSelectItem->keyPressEvent(event);
    } else {
        mSelectItem->keyReleaseEvent(event);
    }
    return event->isAccepted();
}

void ScreenShotView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Alt && now() - mRefreshTime < kAltAfterRefreshMs) ||
        mStatus == StatusEnded) {
        event->accept();
        return;
    }
    if (BuiltInShortcutManage* registry = BuiltInShortcutManage::instance()) {
        const bool next = keyMatches(event, registry->getShortcut(96));
        const bool previous = !next && keyMatches(event, registry->getShortcut(97));
        if (next || previous) {
            event->setAccepted(switchSelectModeBy(previous ? -1 : 1));
            return;
        }
        // Holding a key whose action runs on press runs it once.
        if (registry->matchesKeyPress(BuiltInShortcutManage::kScopeScreenShot, event, true)) {
            event->accept();
            return;
        }
    }
    QPointer<ScreenShotView> self(this);
    if (offerKeyToSelection(event, true) || !self) {
        return;
    }
    TrigerGraphicView::keyPressEvent(event);
}

void ScreenShotView::keyReleaseEvent(QKeyEvent* event)
{
    if (mStatus == StatusEnded) {
        event->accept();
        return;
    }
    // A switch made with a modifier held applies once it is let go.
    QPointer<ScreenShotView> self(this);
    mModeSwitch->onKeyRelease(heldAfterRelease(event));
    if (!self) {
        return;
    }
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    // "Start Refresh" is held: its press starts the live screen, its release ends it.
    if (BuiltInShortcutManage* registry = BuiltInShortcutManage::instance()) {
        const QKeySequence refresh = registry->getShortcut(81);
        if (!refresh.isEmpty() && (refresh[0] & ~int(Qt::KeyboardModifierMask)) == event->key() &&
            isLiveRefreshRunning()) {
            stopRefreshFromShortcut();
            event->accept();
            return;
        }
    }
    if (offerKeyToSelection(event, false) || !self) {
        return;
    }
    TrigerGraphicView::keyReleaseEvent(event);
}

void ScreenShotView::mousePressEvent(QMouseEvent* event)
{
    QPointer<ScreenShotView> self(this);
    TrigerGraphicView::mousePressEvent(event);
    if (!self || event->isAccepted()) {
        return;
    }
    if (event->buttons() & Qt::MiddleButton) {
        event->accept();
        runAction(
            ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotMidClickAction"), ShotAction::Pin));
        return;
    }
    event->ignore();
}

void ScreenShotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPointer<ScreenShotView> self(this);
    QGraphicsView::mouseDoubleClickEvent(event);
    if (!self || event->isAccepted()) {
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        runAction(ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"),
                                       ShotAction::Copy));
        return;
    }
    // Without the annotation editor, or while one of its tools is in use, a right double click is
    // left to the scene.
    if ((event->buttons() & Qt::RightButton) && mShotEdit && !mShotEdit->isEditMode()) {
        event->accept();
        close();
    }
}

void ScreenShotView::mouseMoveEvent(QMouseEvent* event)
{
    // A quick shot's drag follows the gesture that started it; a move without a button leaves it be.
    if (mQuickShot.active && mStatus == StatusSelecting && event->buttons() == Qt::NoButton) {
        event->accept();
        return;
    }
    QPointer<ScreenShotView> self(this);
    TrigerGraphicView::mouseMoveEvent(event);
    if (!self) {
        return;
    }
    updateForMousePos(event->pos());
}

void ScreenShotView::updateForMousePos(QPoint viewPos)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    if (topLeft != pointInfoOrigin()) {
        setPointInfoOrigin(topLeft, true);
    }
    if (mQRCodeLayer) {
        mQRCodeLayer->onHover(mapToScene(viewPos));
    }
    updatePointInfoVisible();
    if (mShortcutTips) {
        mShortcutTips->updateVisibility();
    }
}

// --- loupe and annotation commands ------------------------------------------------------------

void ScreenShotView::switchCoordinateMode()
{
    PointInfoLoupe* loupe = pointInfo();
    if (!loupe) {
        return;
    }
    loupe->setSelectionRect(shotRect().translated(-mOrigin));
    setPointInfoPos(QCursor::pos() - mOrigin);
    if (loupe->hasCoordinateModeTip() && loupe->canShowRelativeCoordinate()) {
        loupe->setRelativeMode(!loupe->isRelativeMode());
        LocalStorage.set(QLatin1String(PointInfoLoupe::kRelativeModeKey), loupe->isRelativeMode());
        LocalStorage.save();
    }
    loupe->updateCoordinateText(loupe->currentPos());
}

bool ScreenShotView::copyScreenColorAndApplyToMark()
{
    if (!mShotEdit || !mShotEdit->isEditMode()) {
        return false;
    }
    const QColor color = GetScreenPixelColor(QCursor::pos());
    return color.isValid() && mShotEdit->applyColorToCurrentTool(color);
}

void ScreenShotView::setMarkBarVisible(bool visible)
{
    if (mShotEdit) {
        mShotEdit->setMarkBarVisible(visible);
    } else {
        seamNotAvailable("ScreenShotView::setMarkBarVisible", false);
    }
    if (auto* bars = findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly)) {
        bars->updateVisible(visible);
    }
}

bool ScreenShotView::isMarkBarVisible()
{
    return mShotEdit && mShotEdit->isMarkBarVisible();
}

void ScreenShotView::clearAllMark()
{
    if (mShotEdit) {
        mShotEdit->clearAllMark();
    } else {
        seamNotAvailable("ScreenShotView::clearAllMark", true);
    }
}

void ScreenShotView::setMarkItemReoperateEnable(bool enable)
{
    if (mShotEdit) {
        mShotEdit->setMarkItemReoperateEnable(enable);
    } else {
        seamNotAvailable("ScreenShotView::setMarkItemReoperateEnable", true);
    }
}

bool ScreenShotView::isMarkItemReoperateEnable()
{
    return mShotEdit && mShotEdit->isMarkItemReoperateEnable();
}

void ScreenShotView::switchMarkEditTypeTo(QString editType)
{
    if (!mSelectItem || mSelectItem->rect().isEmpty() || mAfterSelectAction != ShotAction::Edit) {
        return;
    }
    QPointer<ScreenShotView> self(this);
    mSelectItem->setStatus(TrigerGraphicRectSelectItem::StatusCustom);
    if (self && mStatus < StatusSelected) {
        setScreenshotStatus(StatusSelected);
    }
    if (!self) {
        qWarning() << "[ScreenShotView::switchMarkEditTypeTo] View was destroyed while selecting the area";
        return;
    }
    if (mShotEdit) {
        mShotEdit->switchMarkEditTypeTo(editType);
        return;
    }
    // The Edit action queued by selecting the area binds the editor first.
    QTimer::singleShot(0, this, [self, editType]() {
        if (!self) {
            return;
        }
        if (!self->mShotEdit) {
            seamNotAvailable("ScreenShotView::switchMarkEditTypeTo", true);
            return;
        }
        self->mShotEdit->switchMarkEditTypeTo(editType);
    });
}

QRect GetHistoryShotRect(int step)
{
    ShotRectHistory* history = ShotRectHistory::instance();
    const int count = history ? history->count() : 0;
    if (step < -count || step >= 0) {
        return QRect();
    }
    const QRect r = TrigerGraphicRectSelectItem::readSelectionRect(history->at(step), nullptr);
    JuxScreenManager* manager = JuxScreenManager::instance();
    return manager ? r.translated(manager->wholeRect().topLeft()) : r;
}
