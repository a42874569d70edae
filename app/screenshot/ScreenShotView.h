#pragma once

#include "actions/BuiltInShortcutTarget.h"
#include "base/QuickShotParams.h"
#include "editor/ShotCanvas.h"
#include "editor/TrigerGraphicView.h"
#include "screenshot/JuxAbstractShot.h"
#include "screenshot/ShotAreaSteps.h"
#include "screenshot/ShotHandoffs.h"
#include "screenshot/ShotHistoryBrowser.h"
#include "screenshot/ShotKeyInput.h"
#include "screenshot/ShotLeaveGuard.h"
#include "screenshot/ShotQRCodeControl.h"
#include "screenshot/ShotSelectionCommands.h"
#include "screenshot/ShotShortcutTipsHost.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>

class QRCodeLayer;
class ScreenShotBgLayer;
class ScreenShotModeSwitch;
class ShortcutTipsWidget;
class ShotInfoButtonBar;
class ShotEditHook;
class TrigerGraphicRectSelectItem;

// The full-desktop view of one interactive screenshot: frozen screens, the selection over them
// and the image source of the finish actions. Its states follow the selection; entering
// "selected" runs the after-select action once.
class ScreenShotView : public TrigerGraphicView,
                       public JuxAbstractShot,
                       public BuiltInShortcutTarget,
                       public ShotCanvas
{
    Q_OBJECT
public:
    enum ScreenShotStatus
    {
        StatusInit = 0,
        StatusSectionReset = 2,
        StatusPresetSelected = 4,
        StatusSelecting = 8,
        StatusSelected = 16,
        StatusEditing = 32,
        StatusEnded = 64,
    };
    Q_ENUM(ScreenShotStatus)

    ScreenShotView(ScreenShotBgLayer* bgLayer, QWidget* parent);
    ~ScreenShotView() override;

    // With grab false the layer has its items but no pictures yet (syncScreens(true) takes them).
    static ScreenShotBgLayer* prepareScreenShotBgLayer(bool grab = true);

    void refreshScreenShot();
    // For a view built before its shot: makes the info bar and the shortcut tips now instead of
    // in refreshScreenShot, while the user waits for the overlay; the same in two steps.
    void prepareAhead();
    void prepareInfoBarsAhead();
    void prepareShortcutTipsAhead();
    void setScreenshotStatus(int status);
    void setAfterSelectAction(int action) { mAfterSelectAction = action; }
    int afterSelectAction() const { return mAfterSelectAction; }
    void setQuickShot(const QuickShotParams& params) { mQuickShot = params; }
    void setQuickShotRelease(const QPoint& releasePos) { mQuickShot.releasePos = releasePos; }
    const QuickShotParams& quickShot() const { return mQuickShot; }
    bool isQuickShot() const { return mQuickShot.active; }
    void endQuickShot() { mQuickShot.active = false; }
    bool quickShowMask() const { return mQuickShot.showMask; }
    QPoint quickPressPos() const { return mQuickShot.pressPos; }
    Qt::MouseButton selectionButton() const;
    QPoint origin() const { return mOrigin; }
    bool isExiting() const { return mExiting; }
    bool isPreviewing() const { return mPreviewing; }
    TrigerGraphicRectSelectItem* selectItem() const { return mSelectItem; }
    ScreenShotModeSwitch* modeSwitch() const { return mModeSwitch; }
    bool switchSelectModeBy(int step);
    void commitPendingSelectMode();
    QString nextSelectModeText() const;
    void beginCaptureAreaEdit(bool remove) { mSelectionCommands.beginCaptureAreaEdit(remove); }
    // The key sequence of the built-in shortcut that switches the select mode.
    static QKeySequence GetSwitchSelectModeShortcut();
    ScreenShotBgLayer* bgLayer() const { return mBgLayer; }
    // The native windows of the overlay, which the window detection must not offer.
    QVector<quint64> ownWindowIds() const;
    void setOwnWindowIdsProvider(std::function<QVector<quint64>()> provider)
    {
        mOwnWindowIds = std::move(provider);
    }

    // JuxAbstractShot
    QPixmap getRawPixmap(bool recordHistory) override;
    QPainterPath shotPath() override;
    QRect shotRect() override;
    std::optional<QPoint> pickedWindowPoint() override;
    QString resolveVariable(QString name, bool* known) override;
    QMap<QString, QString> shotProperties() override;
    void exitShot() override;
    // Ends the shot without an action (nothing left to capture, a right click with no area): with
    // marks drawn this is the close, which asks first and keeps them in the history.
    void leaveShot();
    QObject* shotObject() override { return this; }
    QWidget* noticeWindow() override { return window(); }
    void finishQuickSave() override;

    // ShotCanvas
    QMetaObject::Connection watchStatus(QObject* context, std::function<void(int status)> onChanged) override;

    // BuiltInShortcutTarget: the overlay's keys run the registry's "ScreenShot" scripts.
    QObject* scriptObject() override { return this; }

    // The loupe rule over the view's current state; updatePointInfoVisible applies it.
    bool pointInfoWanted() const;
    void updatePointInfoVisible();
    void setQRPopupVisible(bool visible);
    void setPreviewShadowBoard(bool enable);
    bool isPreviewShadowShown() const { return mPreviewShadowShown; }
    ShotHistoryBrowser& history() { return mHistory; }
    ShotAreaSteps& areaSteps() { return mAreaSteps; }
    ShotLeaveGuard& leaveGuard() { return mLeaveGuard; }
    int historyIndex() const { return mHistory.shotIndex(); }
    int historyRectIndex() const { return mHistory.areaIndex(); }
    bool loadFromHistory() { return mHistory.loadShot(); }
    bool restoreShotRect(const QByteArray& bytes);
    ShortcutTipsWidget* shortcutTips() const { return mShortcutTips.tips(); }
    // Starts QR-code detection of the shot once, as the settings allow.
    void initQRCodeDetect() { mQRCode.start(); }
    QRCodeLayer* qrCodeLayer() const { return mQRCode.layer(); }
    // The button bar beside the selection, made with its buttons on first use; null before the
    // info bar exists.
    ShotInfoButtonBar* ensureShotInfoButtonBar();
    ShotInfoButtonBar* shotInfoButtonBar() const;
    // The refresh button is held (or its shortcut key is down): the live screen shows through.
    bool isLiveRefreshRunning() const;
    // The annotation editor of this shot; it detaches itself (nullptr) before it goes.
    void setShotEdit(ShotEditHook* edit) { mShotEdit = edit; }
    ShotEditHook* shotEdit() const { return mShotEdit; }
    void updateForMousePos(QPoint viewPos);
    // The loupe keeps clear of the action bar and the key panel where they are now: on each
    // pointer move, and when the bar comes or moves with the pointer at rest (after a drag).
    void updateLoupeAvoidRects();
    // The clock of the refresh time, for tests.
    static void setClockForTest(std::function<qint64()> clock);

signals:
    void sigLongScreenShot(QRect shotRect, QMap<QString, QString> varMap);
    void sigGifScreenShot(QRect shotRect, QMap<QString, QString> varMap);
    void sigStatusChanged(int status);
    void sigExitShot();
    // The Edit action ran: the annotation editor is bound.
    void sigEditStarted();
    void sigPreviewShadowBoard(bool enable);
    void sigUpdatePreviewShadowBoard();

public slots:
    void close();
    void runAction(int action) override;
    void longShot() { mHandoffs.longShot(); }
    void gifShot() { mHandoffs.gifShot(); }
    void copyOcrText() { mHandoffs.copyOcrText(); }
    void refreshPreview(bool enable) override;
    void resetStatus();
    QRect getShotScreenRect();
    void setShotScreenRect(QRect shotRect);
    QRect getShotRect();
    void setShotRect(QRect rect) { mSelectionCommands.setRect(rect); }
    double getShotRectRatio();
    void setShotRectRatio(double ratio) { mSelectionCommands.setKeptRatio(ratio); }
    double getShotRectRoundRadius();
    void setShotRectRoundRadius(double radius) { mSelectionCommands.setRoundRadius(radius); }
    void selectScreenOrAll() { mSelectionCommands.selectScreenOrAll(); }
    void switchDetWinOrEle();
    bool isShowAuxiliary() { return mShowAuxiliary; }
    void setShowAuxiliary(bool showAuxiliary);
    bool isPathSelectMode();
    int getScreenshotStatus() override { return mStatus; }
    void onSectionChangeEnd();
    bool switchSelectModeFromShortcut() { return switchSelectModeBy(1); }
    bool switchPreviousSelectModeFromShortcut() { return switchSelectModeBy(-1); }
    void addCaptureArea() { beginCaptureAreaEdit(false); }
    void removeCaptureArea() { beginCaptureAreaEdit(true); }
    void moveSelectBy(int x, int y) { mSelectionCommands.moveBy(x, y); }
    void adjustSelectBy(int x1, int y1, int x2, int y2) { mSelectionCommands.adjustBy(x1, y1, x2, y2); }
    void setCursorVisible(bool visible);
    bool isCursorVisible();
    void copyColor();
    void copyMouseCoordinate();
    void switchColorFormat() { switchPointInfoColorFormat(); }
    void undoMark() { emit sigUndo(); }
    void redoMark() { emit sigRedo(); }
    void refreshCurrentArea();
    void onShadowPreviewPanelVisibleChanged(bool visible);
    void setHistoryShot(int step) { mHistory.stepShot(step); }
    void setHistoryShotRect(int step) { mHistory.stepArea(step); }
    void showAdjustRectDialog();
    void setQRCodeDetectEnable(bool enable) { mQRCode.setDetectEnable(enable); }
    bool qrCodeDetectEnable() { return mQRCode.detectEnabled(); }
    QJsonDocument getQRCodeResultJson() override { return mQRCode.resultJson(); }
    bool qrCodeResultReady() const override { return mQRCode.resultReady(); }
    void startRefreshFromShortcut();
    void stopRefreshFromShortcut();
    void switchCoordinateMode();
    bool copyScreenColorAndApplyToMark() override;
    void setMarkBarVisible(bool visible);
    bool isMarkBarVisible();
    void clearAllMark();
    void setMarkItemReoperateEnable(bool enable);
    bool isMarkItemReoperateEnable();
    void switchMarkEditTypeTo(QString editType);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Asks from the application's loop, after the overlay has gone, whether to keep the mode.
    static void queueKeepModeQuestion(bool ask, int mode);
    bool warnIfGone(const QPointer<ScreenShotView>& self, const char* op, const char* step, int action);
    // The selection item sees a key before the view when nothing in the scene has focus.
    bool offerKeyToSelection(QKeyEvent* event, bool press);
    // False when the user keeps the shot instead of a step that would leave its marks behind.
    bool mayRunAction(int action);

    TrigerGraphicRectSelectItem* mSelectItem = nullptr;
    ScreenShotModeSwitch* mModeSwitch = nullptr;
    ScreenShotBgLayer* mBgLayer = nullptr;
    int mStatus = StatusInit;
    bool mShowAuxiliary = false;
    bool mPreviewing = false;
    QPoint mOrigin;
    int mAfterSelectAction = 0;
    bool mExiting = false;
    bool mQRPopupVisible = false;
    bool mPointInfoWanted = false;
    bool mPreviewShadowShown = false;
    bool mPreviewShadowPanelVisible = false;
    // Escape's question was answered: the close asks nothing more.
    bool mCloseConfirmed = false;
    ShotEditHook* mShotEdit = nullptr;
    QuickShotParams mQuickShot;
    std::function<QVector<quint64>()> mOwnWindowIds;
    ShotHandoffs mHandoffs{this};
    ShotHistoryBrowser mHistory{this};
    ShotAreaSteps mAreaSteps{this};
    ShotLeaveGuard mLeaveGuard{this};
    ShotKeyInput mKeyInput{this};
    ShotQRCodeControl mQRCode{this};
    ShotSelectionCommands mSelectionCommands{this};
    ShotShortcutTipsHost mShortcutTips{this};
};
