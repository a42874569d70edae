#include "pins/PinWindowBase.h"

#include "pins/PinRecordRebuild.h"
#include "pins/selection/PinMutilSelect.h"

#include "actions/BuiltInShortcutManage.h"
#include "base/DialogUtils.h"
#include "base/GlobalSettings.h"
#include "base/RectSelection.h"
#include "base/seams/NotificationSeam.h"
#include "configuration/ConfStorage.h"
#include "editor/TrigerGraphicScene.h"
#include "keymouse/KeyMouseHelpers.h"
#include "notification/JuxMsgBox.h"
#include "notification/WindowsAbovePins.h"
#include "pins/GlowPainter.h"
#include "pins/PinGraphicView.h"
#include "pins/PinGroupManage.h"
#include "pins/PinSaveName.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowRoute.h"
#include "pins/PinWriteFailures.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "widget/LanguageRemade.h"
#include "widget/ShadowMarginCut.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PinWindowBaseDetail {
PinWindowBase::ConfirmFunction& confirmFunction()
{
    static PinWindowBase::ConfirmFunction function;
    return function;
}
const QString kRelatedFiles = QStringLiteral("PinWindowDataRelateFiles");
const QString kSrcGeometry = QStringLiteral("SrcGeometry");
PinWindowBase::QuestionFunction& staysOnTopQuestion()
{
    static PinWindowBase::QuestionFunction function;
    return function;
}
} // namespace PinWindowBaseDetail

PinWindowBase::PinWindowBase(QWidget* parent) : QMainWindow(parent)
{
    // A pin and its bars keep their own layer: what opens is lifted above the pins.
    WindowsAbovePins::markPin(this);
    mSaveTimer.setInterval(kSaveIntervalMs);
    connect(&mSaveTimer, &QTimer::timeout, this, &PinWindowBase::saveData);
    mPromptSave.setSingleShot(true);
    mPromptSave.setInterval(kPromptSaveMs);
    connect(&mPromptSave, &QTimer::timeout, this, [this] {
        if (mSaveTimer.isActive()) {
            saveData();
        }
    });
}

PinWindowBase::~PinWindowBase()
{
    // Not cut again while the view and the glow go.
    delete mMarginCut;
    mMarginCut = nullptr;
    mSaveTimer.stop();
    mPromptSave.stop();
    if (!mFilesDeleted && mInitError.isEmpty()) {
        dataItem.saveChanges();
        keepRecordInData();
        if (data.isDirty()) {
            data.save(getSaveFilePath(QStringLiteral("meta")));
        }
    }
}

void PinWindowBase::setConfirmFunction(ConfirmFunction function)
{
    PinWindowBaseDetail::confirmFunction() = std::move(function);
}

QString PinWindowBase::getSaveFilePath(const QString& extension)
{
    const QString base = dataItem.saveBasename();
    if (base.isEmpty()) {
        qWarning() << "[PinWindowBase::getSaveFilePath] PinWindowBase::getSaveFilePath() baseName is empty";
        return QString();
    }
    const QString path = dataFilePath(base, extension);
    if (path.isEmpty()) {
        qWarning() << "[PinWindowBase::getSaveFilePath] unsafe base name" << describeTextForLog(base);
        return QString();
    }
    addRelatedFile(path);
    return path;
}

QString PinWindowBase::dataFilePath(const QString& basename, const QString& extension)
{
    if (!PinDataItem::isSafeBasename(basename)) {
        return QString();
    }
    return QStringLiteral("%1/%2.%3").arg(QDir::cleanPath(getAppDataPath(AppDirData)), basename, extension);
}

void PinWindowBase::addRelatedFile(const QString& path)
{
    QStringList files = data.getStringList(PinWindowBaseDetail::kRelatedFiles);
    if (!files.contains(path)) {
        files << path;
        data.setStringList(PinWindowBaseDetail::kRelatedFiles, files);
    }
}

QStringList PinWindowBase::relatedFiles() const
{
    return data.getStringList(PinWindowBaseDetail::kRelatedFiles);
}

QRect PinWindowBase::srcGeometry() const
{
    return data.value(PinWindowBaseDetail::kSrcGeometry).toRect();
}

bool PinWindowBase::hasSrcGeometry() const
{
    return data.contains(PinWindowBaseDetail::kSrcGeometry);
}

void PinWindowBase::setSrcSize(const QSize& size)
{
    const QRect src = srcGeometry();
    if (size.isEmpty() || src.size() == size) {
        return;
    }
    data.setValue(PinWindowBaseDetail::kSrcGeometry, QRect(src.topLeft(), size));
    if (mScene) {
        const QRectF rect(0, 0, size.width(), size.height());
        mScene->setSceneRect(rect);
        mScene->setProperty("SceneRect", rect);
    }
    layoutWindow();
}

bool PinWindowBase::isWinStaysOnTop() const
{
    return data.getBool(QStringLiteral("WinStaysOnTop"), GlobalSettings::instance().pin.staysOnTop);
}

void PinWindowBase::setMimeText(const QString& text)
{
    if (text.isEmpty()) {
        data.remove(QStringLiteral("MimeText"));
        return;
    }
    data.setValue(QStringLiteral("MimeText"), text);
    dataItem.setMimeText(text);
}

void PinWindowBase::setPersistenceDisabled(bool disabled)
{
    mPersistenceDisabled = disabled;
    dataItem.setPersistenceDisabled(disabled);
    data.setNoSave(disabled);
}

void PinWindowBase::setInitError(const QString& error, bool keepRecord)
{
    mInitError = error;
    mInitKeepsRecord = keepRecord;
}

void PinWindowBase::initFromSrcGeometry(const QRect& rect)
{
    data.setValue(PinWindowBaseDetail::kSrcGeometry, rect);
    initDataItem();
    afterDataInit();
}

void PinWindowBase::initDataItem()
{
    dataItem.setPos(srcGeometry().topLeft());
    dataItem.setType(kindName());
    dataItem.setDevice(QSysInfo::machineHostName());
    dataItem.setSaveBasename(PinSaveName::next());
    dataItem.setPinOnScreen(true);
    dataItem.setGroup(PinWindowRoute::currentGroupId());
    dataItem.insertRecord();
}

void PinWindowBase::initFromDataItem(PinDataItem& item)
{
    dataItem = item;
    const QString path = getSaveFilePath(QStringLiteral("meta"));
    if (path.isEmpty()) {
        setInitError(QStringLiteral("meta file has no name"), true);
        return;
    }
    // The file list is read back from the file itself.
    data = PinWindowData();
    const PinWindowData::LoadResult result = data.load(path);
    if (result == PinWindowData::LoadResult::Missing) {
        setInitError(QStringLiteral("meta file %1 not exists").arg(describePathForLog(path)), false);
        return;
    }
    if (result == PinWindowData::LoadResult::Unreadable) {
        setInitError(QStringLiteral("meta file %1 unreadable").arg(describePathForLog(path)), true);
        return;
    }
    if (!hasSrcGeometry()) {
        setInitError(QStringLiteral("dataSrcGeometry not exists"), false);
        return;
    }
    if (srcGeometry().size().isEmpty()) {
        setInitError(QStringLiteral("dataSrcGeometry size is empty"), false);
        return;
    }
    dataItem.setPinOnScreen(true);
    afterDataInit();
}

void PinWindowBase::afterDataInit()
{
    setWindowFlags((windowFlags() | Qt::Tool | Qt::FramelessWindowHint) &
                   ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    if (isWinStaysOnTop()) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    const QRect rect = srcGeometry();
    // An annotation canvas, so that the pin's marks can live on it.
    mView = new PinGraphicView(nullptr, this);
    mScene = new TrigerGraphicScene(mView);
    mScene->setProperty("SceneRect", QRectF(0, 0, rect.width(), rect.height()));
    mScene->setSceneRect(QRectF(0, 0, rect.width(), rect.height()));
    mView->setScene(mScene);
    setCentralWidget(nullptr);
    refreshWindowMargin();
    mAnimation = new PinWindowAnimation(rect, this, mView, mWindowMargin, mWindowMargin);
    setUpMarginCut();
    if (!GlobalSettings::instance().pin.showWindowShadow) {
        data.setBool(QStringLiteral("WindowShadow"), false);
    }
    setAcceptDrops(true);
    layoutWindow();
    registerOwnFiles();
    saveData();
    mSaveTimer.start();
    updateWindowAppearance();
    if (isMousePenetration()) {
        SetWindowIgnoreMouse(this, true);
    }
}

void PinWindowBase::refreshWindowMargin()
{
    const int margin = qRound(kWindowMargin * screenPixelRatio());
    if (margin == mWindowMargin) {
        return;
    }
    mWindowMargin = margin;
    if (mAnimation) {
        mAnimation->setRadius(margin);
        mAnimation->setSolidBand(solidBandWidth());
    }
    if (mMarginCut) {
        mMarginCut->cut();
    }
}

void PinWindowBase::setUpMarginCut()
{
    mMarginCut = ShadowMarginCut::setUp(this, [this] { return marginCutRegion(); });
    if (!mMarginCut) {
        return;
    }
    mAnimation->setSolidBand(solidBandWidth());
    mMarginCut->watch(mView);
    connect(mAnimation, &PinWindowAnimation::sigGlowChanged, mMarginCut, &ShadowMarginCut::cut);
}

int PinWindowBase::solidBandWidth() const
{
    if (!ShadowMarginCut::isCut(this)) {
        return 0;
    }
    // The width of the frame the glow draws in its other modes, and no less than the resize
    // band's reach outside the content, whose presses must keep reaching the pin; within the margin.
    const int band = std::max(GlowPainter::framePenWidth(mWindowMargin),
                              static_cast<int>(std::ceil(RectSelection::kDefaultHandleMargin)));
    return std::min(band, mWindowMargin);
}

QRegion PinWindowBase::marginCutRegion() const
{
    if (!mView) {
        return QRegion();
    }
    const int band = mAnimation && mAnimation->glow() ? solidBandWidth() : 0;
    return QRegion(mView->geometry().adjusted(-band, -band, band, band));
}

void PinWindowBase::layoutWindow()
{
    refreshWindowMargin();
    const QRect rect = srcGeometry();
    setGeometry(rect.adjusted(-mWindowMargin, -mWindowMargin, mWindowMargin, mWindowMargin));
    if (mView) {
        mView->setGeometry(mWindowMargin, mWindowMargin, rect.width(), rect.height());
    }
}

void PinWindowBase::saveData()
{
    if (mFilesDeleted) {
        return;
    }
    dataItem.saveChanges();
    keepRecordInData();
    if (data.isDirty()) {
        const bool written = data.save(getSaveFilePath(QStringLiteral("meta")));
        PinWriteFailures::note(written, data.lastFailure());
    }
}

void PinWindowBase::keepRecordInData()
{
    // The row travels in the data file as well: a database started anew gets it back from there.
    data.setValue(PinRecordRebuild::kRecordKey, PinRecordRebuild::recordOf(dataItem));
}

void PinWindowBase::saveSoon()
{
    // Only a pin that saves at all: not before its data is set up nor after it has ended.
    if (mSaveTimer.isActive()) {
        mPromptSave.start();
    }
}

void PinWindowBase::setWinBorderRadius(double radius)
{
    data.setDouble(QStringLiteral("WinBorderRadius"), radius);
    updateWindowAppearance();
}

void PinWindowBase::setMousePenetration(bool enable)
{
    if (isMousePenetration() == enable) {
        return;
    }
    data.setBool(QStringLiteral("MousePenetration"), enable);
    SetWindowIgnoreMouse(this, enable);
    updateWindowAppearance();
    showTips(enable ? tr("Mouse Penetration Enabled") : tr("Mouse Penetration Disabled"));
}

void PinWindowBase::showTips(const QString& text)
{
    qInfo().noquote() << "[PinWindowBase::showTips]" << describeTextForLog(text);
}

double PinWindowBase::screenPixelRatio() const
{
    return getPixelRatio(geometry());
}

QColor PinWindowBase::borderColor() const
{
    const GlobalSettings& settings = GlobalSettings::instance();
    if (isMousePenetration()) {
        return settings.appearance.mousePenetrationColor;
    }
    if (isActiveWindow()) {
        if (isWinLocked()) {
            return settings.appearance.lockColor;
        }
        return PinWindowRoute::groupManage() ? PinWindowRoute::groupManage()->currentGroupColor()
                                             : settings.appearance.themeColor;
    }
    return displayMode() == 0 ? QColor(100, 100, 100) : QColor(150, 150, 150);
}

void PinWindowBase::updateWindowAppearance()
{
    if (!mAnimation) {
        return;
    }
    if (data.contains(QStringLiteral("WindowShadow"))) {
        mAnimation->setShadowVisible(isWindowShadow());
    }
    if (data.contains(QStringLiteral("WinBorderRadius"))) {
        mAnimation->setBorderRadius(data.getDouble(QStringLiteral("WinBorderRadius")), srcGeometry().size());
    }
    if (data.contains(QStringLiteral("DisplayMode"))) {
        mAnimation->setDisplayMode(displayMode());
    }
    mAnimation->setBorderColor(borderColor());
}

void PinWindowBase::setStaysOnTopQuestion(QuestionFunction function)
{
    PinWindowBaseDetail::staysOnTopQuestion() = std::move(function);
}

void PinWindowBase::applyStaysOnTop(bool enable)
{
    data.setBool(QStringLiteral("WinStaysOnTop"), enable);
    SetWindowTopmost(this, enable);
    show();
    raise();
    bool showIcon = false;
    QString tip = tr("Window on top");
    if (!enable) {
        GlobalSettings& settings = GlobalSettings::instance();
        showIcon = settings.pin.showTaskbarIconWhenUnpinned;
        const QString askedKey = QStringLiteral("Pin.TaskbarIcon.DontAskAgain");
        if (!LocalStorage.get(askedKey, false).toBool()) {
            const QString title = tr("Taskbar icon display");
            const QString text =
                tr("When pin is unpinned from top, do you want to show an icon on the taskbar for "
                   "easy access? (You can change this in [Settings]-[Pin])");
            if (PinWindowBaseDetail::staysOnTopQuestion()) {
                showIcon = PinWindowBaseDetail::staysOnTopQuestion()(this, title, text);
            } else {
                JuxMsgBox box(this);
                box.setTitle(title);
                box.setMessage(text);
                box.setButton(JuxMsgBox::ButtonConfirm, tr("Show icon"), JuxMsgBox::ButtonColorMain);
                box.setButton(JuxMsgBox::ButtonCancel, tr("Don't show"), JuxMsgBox::ButtonColorNone);
                box.setDefaultButton(JuxMsgBox::ButtonConfirm);
                box.setIsTopmost(true);
                showIcon = box.exec() == JuxMsgBox::ButtonConfirm;
            }
            settings.pin.showTaskbarIconWhenUnpinned = showIcon;
            const QString key = QStringLiteral("Pin.showTaskbarIconWhenUnpinned");
            if (ConfStorage::instance()->contains(key)) {
                ConfStorage::instance()->set<bool>(key, showIcon);
            }
            LocalStorage.set(askedKey, true);
            LocalStorage.save();
        }
        tip = tr("Cancel window on top");
    }
    SetWindowShowInTaskbar(this, showIcon);
    if (inKeyEvent) {
        showTips(tip);
    }
}

bool PinWindowBase::askConfirmation(const QString& text, int flagBit)
{
    if (PinWindowBaseDetail::confirmFunction()) {
        return PinWindowBaseDetail::confirmFunction()(this, text, flagBit);
    }
    return DialogUtils::ConfirmOnClose(this, text, QStringLiteral("Pin.ConfirmationFlags"), flagBit);
}

bool PinWindowBase::closePin()
{
    if (PinMutilSelect::instance()->holdsTogether(this)) {
        return PinMutilSelect::instance()->closeAll(this);
    }
    if (!confirmClose()) {
        return false;
    }
    endPin(true, false);
    return true;
}

void PinWindowBase::closePinNoConfirm()
{
    endPin(true, false);
}

void PinWindowBase::closePinNoMarkClose()
{
    endPin(false, false);
}

void PinWindowBase::destoryPin()
{
    if (PinMutilSelect::instance()->holdsTogether(this)) {
        PinMutilSelect::instance()->destroyAll(this);
        return;
    }
    if (!confirmDestroy()) {
        return;
    }
    endPin(false, true);
}

void PinWindowBase::destoryPinNoConfirm()
{
    endPin(false, true);
}

void PinWindowBase::endPin(bool markClosed, bool destroy)
{
    PinMutilSelect::instance()->remove(this);
    hide();
    if (markClosed) {
        dataItem.setPinOnScreen(false);
    }
    saveData();
    mSaveTimer.stop();
    mPromptSave.stop();
    close();
    if (destroy) {
        aboutToDeleteFiles();
        dataItem.deleteItself();
        mFilesDeleted = true;
    }
}

void PinWindowBase::closeEvent(QCloseEvent* event)
{
    emit sigClosed();
    QMainWindow::closeEvent(event);
}

void PinWindowBase::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Menu entries kept from an earlier menu are made again in the new language.
        LanguageRemade::dropMarked(this);
    }
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            mPressedKeys.clear();
        }
        updateWindowAppearance();
        onActivationChanged();
    }
}

bool PinWindowBase::runShortcutKey(QKeyEvent* event, bool press)
{
    if (!press && event->isAutoRepeat()) {
        return false;
    }
    if (press) {
        mPressedKeys.insert(event->key());
    } else if (!mPressedKeys.remove(event->key())) {
        return false;
    }
    QPointer<PinWindowBase> self(this);
    inKeyEvent = true;
    // Shift+1 arrives as "!": the shortcuts name the key, not the symbol it types. A modifier
    // alone (Alt, Shift) is a shortcut of its own here.
    QKeySequence key = GetKeySequence(event);
    if (key.isEmpty()) {
        key = QKeySequence(event->key() | static_cast<int>(event->modifiers()));
    }
    const bool handled = BuiltInShortcutManage::instance()->onPinWindowShortCut(key, this, press);
    if (self) {
        inKeyEvent = false;
    }
    return handled;
}

void PinWindowBase::keyPressEvent(QKeyEvent* event)
{
    if (runShortcutKey(event, true)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void PinWindowBase::keyReleaseEvent(QKeyEvent* event)
{
    if (runShortcutKey(event, false)) {
        event->accept();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

void PinWindowBase::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    saveSoon();
}

void PinWindowBase::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    saveSoon();
    const PinMutilSelect* selection = PinMutilSelect::instance();
    // While a group moves, only the pin under the mouse watches for the shake.
    if (GlobalSettings::instance().pin.hideOthersOnShake &&
        (!selection->isGroupMoving() || selection->groupMoveLead() == this)) {
        feedShakePosition(event->pos(), QDateTime::currentMSecsSinceEpoch());
    }
}

int PinWindowBase::countShakeRuns(const QList<QPoint>& positions, int threshold)
{
    int runs = 0;
    int direction = 0;
    int length = 0;
    for (int i = 1; i < positions.size(); ++i) {
        const int step = positions[i].x() - positions[i - 1].x();
        if (step == 0) {
            continue;
        }
        const int stepDirection = step > 0 ? 1 : -1;
        if (stepDirection != direction) {
            if (direction != 0 && length >= threshold) {
                ++runs;
            }
            direction = stepDirection;
            length = 0;
        }
        length += std::abs(step);
    }
    if (direction != 0 && length >= threshold) {
        ++runs;
    }
    return runs;
}

bool PinWindowBase::feedShakePosition(const QPoint& pos, qint64 nowMs)
{
    if (nowMs - mLastShakeTime < 1000) {
        return false;
    }
    mShakePositions << pos;
    mShakeTimes << nowMs;
    while (!mShakeTimes.isEmpty() && nowMs - mShakeTimes.first() > 600) {
        mShakeTimes.removeFirst();
        mShakePositions.removeFirst();
    }
    if (mShakePositions.size() < 3) {
        return false;
    }
    const int threshold = static_cast<int>(30 * screenPixelRatio());
    if (countShakeRuns(mShakePositions, threshold) < 5 || !PinWindowRoute::exists()) {
        return false;
    }
    const bool hidden = PinWindowRoute::instance()->toggleHideOtherPins(this);
    NotificationSeam::current().showToast(0, hidden ? tr("Other pins hidden") : tr("All pins shown"), 2000);
    mShakePositions.clear();
    mShakeTimes.clear();
    mLastShakeTime = QDateTime::currentMSecsSinceEpoch();
    return true;
}
