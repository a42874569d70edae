#pragma once

#include "core/QuickShotParams.h"
#include "editor/TrigerGraphicView.h"
#include "screenshot/JuxAbstractShot.h"

#include <QByteArray>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>

class ScreenShotBgLayer;
class TrigerGraphicRectSelectItem;

// The full-desktop view of one interactive screenshot: frozen screens, the selection over them
// and the image source of the finish actions. Its states follow the selection; entering
// "selected" runs the after-select action once.
class ScreenShotView : public TrigerGraphicView, public JuxAbstractShot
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
    void setScreenshotStatus(int status);
    void setAfterSelectAction(int action) { mAfterSelectAction = action; }
    int afterSelectAction() const { return mAfterSelectAction; }
    void setQuickShot(const QuickShotParams& params) { mQuickShot = params; }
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
    QString resolveVariable(QString name, bool* known) override;
    QMap<QString, QString> shotProperties() override;
    void exitShot() override;
    QObject* shotObject() override { return this; }

signals:
    void sigLongScreenShot(QRect shotRect, QMap<QString, QString> varMap);
    void sigGifScreenShot(QRect shotRect, QMap<QString, QString> varMap);
    void sigStatusChanged(int status);
    void sigExitShot();
    void sigPreviewShadowBoard(bool enable);
    void sigUpdatePreviewShadowBoard();

public slots:
    void close();
    void runAction(int action) override;
    void longShot();
    void gifShot();
    void copyOcrText();
    void refreshPreview(bool enable) override;
    void resetStatus();
    QRect getShotScreenRect();
    void setShotScreenRect(QRect shotRect);
    QRect getShotRect();
    void setShotRect(QRect shotRect);
    double getShotRectRatio();
    void setShotRectRatio(double ratio);
    double getShotRectRoundRadius();
    void setShotRectRoundRadius(double radius);
    void selectScreenOrAll();
    void switchDetWinOrEle();
    bool isShowAuxiliary() { return mShowAuxiliary; }
    void setShowAuxiliary(bool showAuxiliary);
    bool isPathSelectMode();
    int getScreenshotStatus() { return mStatus; }
    void onSectionChangeEnd();

private:
    void recordHistory();
    QByteArray recordShotRect();
    bool warnIfGone(const QPointer<ScreenShotView>& self, const char* op, const char* step, int action);

    TrigerGraphicRectSelectItem* mSelectItem = nullptr;
    ScreenShotBgLayer* mBgLayer = nullptr;
    QByteArray mLiveBgData;
    int mStatus = StatusInit;
    bool mShowAuxiliary = false;
    bool mPreviewing = false;
    QPoint mOrigin;
    int mAfterSelectAction = 0;
    qint64 mRefreshTime = 0;
    bool mExiting = false;
    bool mHistoryRecorded = false;
    QuickShotParams mQuickShot;
    std::function<QVector<quint64>()> mOwnWindowIds;
};
