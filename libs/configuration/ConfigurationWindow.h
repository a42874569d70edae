#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QChar>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMargins>
#include <QModelIndex>
#include <QPointer>
#include <QSize>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QScreen;
class QScrollArea;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class QVBoxLayout;

namespace ZuvConf {

class ConfItem;
class ConfigItemWidget;
class ZuvConfManage;

// The settings window: the settings classes on the left, the selected class's rows on the right
// in boxes, and buttons that restore the page or everything to the defaults. It keeps its
// placement per screen in the local key store and follows the pixel density of its screen.
// At most one exists; the manager creates it (show) and it deletes itself when closed.
class JUXCONFIGURATION_EXPORT ConfigurationWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ConfigurationWindow(ZuvConfManage* manage);
    ~ConfigurationWindow() override;

    static ConfigurationWindow* instance();
    // The open window, restored, raised and shown; a new one for the manager when none is open.
    static ConfigurationWindow* showWindow(ZuvConfManage* manage);
    static void setStayOnTop(bool onTop);

    double pixelRatio() const { return mPixelRatio; }
    void switchToView(const QString& className);
    void refreshConfigItemLabels();
    void retranslateUi();
    void initAppearance();
    void loadQss();

    // Class name to icon-font glyph shown in the class list.
    static QMap<QString, QChar> mIconMap;

    // Placement constants (logical pixels).
    static constexpr int kDefaultWidth = 768;
    static constexpr int kDefaultHeight = 600;
    static const char* const kStyleOverrideFile;

    // For tests and the program's own pages.
    QListView* classList() const { return mConfigList; }
    QStandardItemModel* classModel() const { return mModel; }
    const QList<ConfigItemWidget*>& pageRows() const { return mRows; }
    const QList<QLabel*>& classLabels() const { return mClassLabels; }
    QVBoxLayout* pageLayout() const { return mLayoutConfigItem; }
    QPushButton* restorePageButton() const { return mBtnRestoreDefault; }
    QPushButton* restoreAllButton() const { return mBtnRestoreAllDefault; }

    static QRect fitRectIntoArea(const QRect& rect, const QRect& area);
    static bool isNearlyFullArea(const QRect& rect, const QScreen* screen);

public slots:
    void applyPixelRatio(double ratio);

signals:
    // A page was made, by a click on its class or anew (its rows rebuilt for a new pixel ratio,
    // or after restoring defaults): whoever holds a page or its rows finds them again.
    void sigPageShown(const QString& className);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void initConfigClassList();
    void onClassItemClick(const QModelIndex& index);
    void onClassItemChange(const QModelIndex& current, const QModelIndex& previous);
    void clearConfigItem();
    // Makes the current page anew, once no dialog or menu of the window is open: it would go
    // with its page.
    void rebuildPageWhenFree();
    void addClassLabel(const QString& name);
    void addClassItemWidgets(const QString& name, const QList<ConfItem*>& items, int flags);
    void addItemWidget(ConfItem* item, QGroupBox* box, QGridLayout* grid);
    void refreshItemIcon();
    void restorePageDefault();
    void restoreAllDefault();
    void saveWindowPlacement();
    double ratioForScreen(double ratio, const QScreen* screen) const;
    void useOwnRatio(bool own);
    void updateWindowConstraints(QScreen* screen);
    void watchScreen(QScreen* screen);
    // When the window manager's frame became known or changed, the window is fitted again, frame
    // and all, into the work area; true then.
    bool checkFrameMargins();
    // The page as tall as its wrapped rows need at the viewport's width.
    void fitPageToWidth();
    QPixmap placeholderIcon() const;

    double mPixelRatio = 1.0;
    // The size the window chose itself (its default, or grown for a page); empty once it keeps a
    // stored one.
    QSize mOwnSize;
    ZuvConfManage* mManage;
    QStandardItemModel* mModel = nullptr;
    QList<ConfigItemWidget*> mRows;
    QList<QLabel*> mClassLabels;
    QMap<QStandardItem*, QString> mClassNames;
    QModelIndex mLastShownClass;
    QPointer<QScreen> mWatchedScreen;
    QMargins mFrameMargins;
    QTimer* mFrameWatch = nullptr;
    QTimer* mPageRebuildRetry = nullptr;
    bool mRebuildQueued = false;
    int mFrameWatchTicks = 0;

    QWidget* mCentralWidget = nullptr;
    QHBoxLayout* mLayoutMain = nullptr;
    QVBoxLayout* mLayoutList = nullptr;
    QListView* mConfigList = nullptr;
    QPushButton* mBtnRestoreAllDefault = nullptr;
    QScrollArea* mScrollArea = nullptr;
    QWidget* mGboxConfigBoard = nullptr;
    QVBoxLayout* mLayoutConfigItem = nullptr;
    QPushButton* mBtnRestoreDefault = nullptr;

    static QPointer<ConfigurationWindow> sWindow;
};

} // namespace ZuvConf
