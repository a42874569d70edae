#include "pins/PinWindowBase.h"

#include "config/BuiltInShortcutManage.h"
#include "config/GlobalSettings.h"
#include "core/DialogUtils.h"
#include "pins/PinGraphicView.h"
#include "pins/PinSaveName.h"
#include "pins/PinWindowRoute.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QSysInfo>

namespace PinWindowBaseDetail {
PinWindowBase::ConfirmFunction& confirmFunction()
{
    static PinWindowBase::ConfirmFunction function;
    return function;
}
const QString kRelatedFiles = QStringLiteral("PinWindowDataRelateFiles");
const QString kSrcGeometry = QStringLiteral("SrcGeometry");
} // namespace PinWindowBaseDetail

PinWindowBase::PinWindowBase(QWidget* parent) : QMainWindow(parent)
{
    mSaveTimer.setInterval(kSaveIntervalMs);
    connect(&mSaveTimer, &QTimer::timeout, this, &PinWindowBase::saveData);
}

PinWindowBase::~PinWindowBase()
{
    mSaveTimer.stop();
    if (!mFilesDeleted && mInitError.isEmpty()) {
        dataItem.saveChanges();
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
    if (!PinDataItem::isSafeBasename(base)) {
        qWarning() << "[PinWindowBase::getSaveFilePath] unsafe base name" << describeTextForLog(base);
        return QString();
    }
    const QString path =
        QStringLiteral("%1/%2.%3").arg(QDir::cleanPath(getAppDataPath(AppDirData)), base, extension);
    addRelatedFile(path);
    return path;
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
    mScene = new QGraphicsScene(this);
    mScene->setProperty("SceneRect", QRectF(0, 0, rect.width(), rect.height()));
    mScene->setSceneRect(QRectF(0, 0, rect.width(), rect.height()));
    mView = new PinGraphicView(mScene, this);
    setCentralWidget(nullptr);
    if (!GlobalSettings::instance().pin.showWindowShadow) {
        data.setBool(QStringLiteral("WindowShadow"), false);
    }
    setAcceptDrops(true);
    layoutWindow();
    saveData();
    mSaveTimer.start();
    updateWindowAppearance();
    if (isMousePenetration()) {
        SetWindowIgnoreMouse(this, true);
    }
}

void PinWindowBase::layoutWindow()
{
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
    if (data.isDirty()) {
        data.save(getSaveFilePath(QStringLiteral("meta")));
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

void PinWindowBase::updateWindowAppearance()
{
    // The glow and border colours come with the pin animation; the view keeps its place.
    update();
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
    hide();
    if (markClosed) {
        dataItem.setPinOnScreen(false);
    }
    saveData();
    mSaveTimer.stop();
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
    if (event->type() == QEvent::ActivationChange) {
        updateWindowAppearance();
        onActivationChanged();
    }
}

void PinWindowBase::keyPressEvent(QKeyEvent* event)
{
    inKeyEvent = true;
    const QKeySequence key(event->key() | static_cast<int>(event->modifiers()));
    const bool handled = BuiltInShortcutManage::instance()->onPinWindowShortCut(key, this, true);
    inKeyEvent = false;
    if (!handled) {
        QMainWindow::keyPressEvent(event);
    }
}

void PinWindowBase::keyReleaseEvent(QKeyEvent* event)
{
    inKeyEvent = true;
    const QKeySequence key(event->key() | static_cast<int>(event->modifiers()));
    const bool handled =
        !event->isAutoRepeat() && BuiltInShortcutManage::instance()->onPinWindowShortCut(key, this, false);
    inKeyEvent = false;
    if (!handled) {
        QMainWindow::keyReleaseEvent(event);
    }
}
