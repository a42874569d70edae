#include "screenshot/ScreenShotView.h"

#include "core/ScriptEnums.h"
#include "core/Velmo.h"
#include "core/seams/ShotHandoffSeam.h"
#include "editor/TrigerGraphicScene.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "saving/PixmapUtils.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenMouseItem.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ShotSettings.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowUtils.h"
#include "utils/JuxCursor.h"

#include <QBuffer>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QKeyEvent>
#include <QTimer>

namespace {

bool inside(int status)
{
    return status == ScreenShotView::StatusSelected || status == ScreenShotView::StatusEditing;
}

} // namespace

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
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChangeBegin, this,
            [this]() { setScreenshotStatus(StatusSelecting); });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionPresetChange, this,
            [this]() { setScreenshotStatus(StatusPresetSelected); });
    // The finish keys of the overlay until the built-in shortcut registry takes them over.
    mKeyCallback = [this](QKeySequence sequence, bool press) {
        if (!press) {
            return false;
        }
        if (sequence == QKeySequence(Qt::Key_Escape)) {
            runAction(ShotAction::Close);
            return true;
        }
        if (mStatus >= StatusSelected && mStatus < StatusEnded) {
            if (sequence == QKeySequence(QKeySequence::Copy) || sequence == QKeySequence(Qt::Key_Return) ||
                sequence == QKeySequence(Qt::Key_Enter)) {
                runAction(ShotAction::Copy);
                return true;
            }
            if (sequence == QKeySequence(QKeySequence::Save)) {
                runAction(ShotAction::QuickSave);
                return true;
            }
        }
        return false;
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
    stage("shortcutTipsConfigured");
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    if (!mSelectItem) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Selection item is unavailable";
        return;
    }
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
    }
    stage("selectionAndAuxiliaryReset");
    ShotHandoffSeam::current().playShutterSound(1);
    mRefreshTime = QDateTime::currentMSecsSinceEpoch();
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
    emit sigStatusChanged(status);
}

void ScreenShotView::exitShot()
{
    if (mStatus == StatusEnded) {
        return;
    }
    mExiting = true;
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
    const int result = mSelectItem->reset(mOrigin);
    if (!self || !item) {
        qWarning()
            << "[ScreenShotView::resetStatus] View or selection item was destroyed while resetting selection";
        return;
    }
    if (result != 0) {
        qWarning() << "[ScreenShotView::resetStatus] Selection reset was superseded";
    }
}

void ScreenShotView::refreshPreview(bool enable)
{
    mPreviewing = enable;
    if (mBgLayer) {
        mBgLayer->setVisible(!enable);
    }
    if (enable) {
        setPointInfoVisible(false);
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
    QPixmap image = RenderSceneToPixmap(graphicScene(), area, 1.0, 1.0, radius, QTransform());
    if (record) {
        recordHistory();
    }
    return image;
}

void ScreenShotView::recordHistory()
{
    if (mHistoryRecorded || !mBgLayer) {
        return;
    }
    mHistoryRecorded = true;
    QVariantMap entry;
    entry.insert(QStringLiteral("BgLayer"), mBgLayer->dump());
    entry.insert(QStringLiteral("mark"), QByteArray());
    entry.insert(QStringLiteral("sect"), recordShotRect());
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
    runAction(ShotAction::Close);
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
    if (forgetWindow.contains(action)) {
        ClearActiveWindow();
    }
    QPointer<ScreenShotView> self(this);
    JuxAbstractShot::runAction(action);
    if (warnIfGone(self, "runAction", "base action", action)) {
        return;
    }
    switch (action) {
    case ShotAction::Edit:
        ShotHandoffSeam::current().startEdit(this);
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
        ShotHandoffSeam::current().startEdit(nullptr);
        break;
    }
    default:
        // Pin, translate, recognition and window-region pins end the shot themselves once their
        // hand-off took the image; a failed one leaves the area for another try.
        break;
    }
    if (warnIfGone(self, "runAction", "post action handling", action)) {
        return;
    }
    reportShotAction(action, mQuickShot.active ? QStringLiteral("Quick") : QStringLiteral("Normal"));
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
    if (ShotHandoffSeam::current().longScreenShot(rect, map)) {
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
    if (ShotHandoffSeam::current().recognizeText(image)) {
        exitShot();
    }
}

void ScreenShotView::onSectionChangeEnd()
{
    if (mQuickShot.active) {
        const double distance = QLineF(mQuickShot.pressPos, mQuickShot.releasePos).length();
        if (distance < 16 * getPixelRatio(mQuickShot.releasePos)) {
            exitShot();
            return;
        }
    }
    QPointer<ScreenShotView> self(this);
    setScreenshotStatus(StatusSelected);
    if (!self) {
        qWarning() << "[ScreenShotView::onSectionChangeEnd] View was destroyed while selecting section; skip "
                      "preview shadow update";
    }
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
        gone("updating screenshot status");
    }
}

double ScreenShotView::getShotRectRatio()
{
    return 0;
}

void ScreenShotView::setShotRectRatio(double ratio)
{
    if (isPathSelectMode()) {
        return;
    }
    Q_UNUSED(ratio);
    qInfo() << "[ScreenShotView::setShotRectRatio] Fixed aspect ratio not available";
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
}

bool ScreenShotView::isPathSelectMode()
{
    return mSelectItem && mSelectItem->isShapeSelection();
}
