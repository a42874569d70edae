#include "configuration/ConfigurationWindow.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ZuvConfManage.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ProgramStyleSheet.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <functional>

namespace ZuvConf {

QMap<QString, QChar> ConfigurationWindow::mIconMap;
QPointer<ConfigurationWindow> ConfigurationWindow::sWindow;
const char* const ConfigurationWindow::kStyleOverrideFile =
    "ThirdParty/JuxConfiguration/res/ConfigurationWindow.qss";

namespace {

constexpr int kClassNameRole = Qt::UserRole + 1;
constexpr int kEdgeTolerance = 8;
constexpr int kListMargin = 9;
constexpr int kListWidthExtra = 15;
constexpr int kRoundingRoom = 24;
constexpr int kFrameWatchIntervalMs = 50;
constexpr int kFrameWatchTicks = 60;

const QString kKeyNormalPosition = QStringLiteral("ConfigurationWindowNormalPosition");
const QString kKeyNormalSize = QStringLiteral("ConfigurationWindowNormalSize");
const QString kKeyScreen = QStringLiteral("ConfigurationWindowScreen");
const QString kKeyMaximized = QStringLiteral("ConfigurationWindowMaximized");
const QString kKeyGeometry = QStringLiteral("ConfigurationWindowGeometry");

QString trClass(const QString& name)
{
    return QObject::tr(name.toLocal8Bit().constData());
}

// Paints the icon-font glyph of a class into the room its placeholder icon reserves.
class ConfigListItemDelegate : public QStyledItemDelegate
{
public:
    ConfigListItemDelegate(std::function<double()> ratio, QObject* parent)
        : QStyledItemDelegate(parent), mRatio(std::move(ratio))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const double ratio = mRatio ? qMax(1.0, mRatio()) : 1.0;
        const QString name = index.data(kClassNameRole).toString();
        const int px = qRound(20 * ratio);
        const auto glyph = ConfigurationWindow::mIconMap.constFind(name);
        const bool hasGlyph = glyph != ConfigurationWindow::mIconMap.constEnd();
        if (hasGlyph) {
            QSize decoration = opt.decorationSize;
            if (decoration.isEmpty()) {
                const int side = qMax(1, qRound(28 * ratio));
                decoration = QSize(side, side);
            }
            QSize iconSize = opt.icon.actualSize(decoration, QIcon::Normal, QIcon::Off);
            if (iconSize.isEmpty()) {
                iconSize = QSize(qMax(1, px), qMax(1, px));
            }
            QPixmap transparent(iconSize);
            transparent.fill(Qt::transparent);
            opt.decorationSize = iconSize;
            opt.features |= QStyleOptionViewItem::HasDecoration;
            opt.icon = QIcon(transparent);
        }
        QStyledItemDelegate::paint(painter, opt, index);
        if (!hasGlyph) {
            return;
        }
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, opt.widget);
        if (!rect.isValid()) {
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const int size = qMax(1, px);
        QPainterPath path = getVelmoIconFontPath(*glyph, size);
        if (!path.isEmpty()) {
            const QRectF bounds = path.boundingRect();
            const QPointF offset(rect.left() + (rect.width() - bounds.width()) / 2 - bounds.left(),
                                 rect.top() + (rect.height() - bounds.height()) / 2 - bounds.top());
            path.translate(offset);
            const bool selected = opt.state & QStyle::State_Selected;
            painter->fillPath(
                path, selected ? QColor(Qt::white)
                               : QColor(JuxStyleTheme::instance()->getVar(QStringLiteral("ColorFgIcon"))));
        }
        painter->restore();
    }

private:
    std::function<double()> mRatio;
};

} // namespace

// ---- construction ----------------------------------------------------------------------------

ConfigurationWindow::ConfigurationWindow(ZuvConfManage* manage) : QMainWindow(nullptr), mManage(manage)
{
    // The style sheet names the icon font for the status glyphs of the rows.
    VelmoIcon::ensureFontLoaded();
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    initConfigClassList();
    initAppearance();
    connect(mBtnRestoreDefault, &QPushButton::clicked, this, [this] { restorePageDefault(); });
    connect(mBtnRestoreAllDefault, &QPushButton::clicked, this, [this] { restoreAllDefault(); });
    connect(mManage, &ZuvConfManage::sigLanguageChange, this, &ConfigurationWindow::retranslateUi);
    connect(mConfigList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                onClassItemChange(current, previous);
            });
    if (QFile::exists(QStringLiteral(":/icon/AppIcon"))) {
        setWindowIcon(QIcon(QStringLiteral(":/icon/AppIcon")));
    }
    retranslateUi();
    if (mModel->rowCount() > 0) {
        const QModelIndex first = mModel->index(0, 0);
        {
            const QSignalBlocker blocker(mConfigList->selectionModel());
            mConfigList->setCurrentIndex(first);
        }
        onClassItemClick(first);
    }
}

ConfigurationWindow::~ConfigurationWindow()
{
    // Rows report edited items as they go; take them down while the window is still whole.
    clearConfigItem();
}

ConfigurationWindow* ConfigurationWindow::instance()
{
    return sWindow.data();
}

ConfigurationWindow* ConfigurationWindow::showWindow(ZuvConfManage* manage)
{
    if (sWindow) {
        if (sWindow->isMinimized()) {
            sWindow->showNormal();
        }
        sWindow->raise();
    } else {
        sWindow = new ConfigurationWindow(manage);
    }
    sWindow->show();
    return sWindow;
}

void ConfigurationWindow::setStayOnTop(bool onTop)
{
    if (!sWindow) {
        return;
    }
    SetWindowTopmost(sWindow, onTop, JuxWindowTypeSettings);
    sWindow->show();
    sWindow->raise();
}

void ConfigurationWindow::buildForm()
{
    setObjectName(QStringLiteral("ConfigurationWindow"));
    resize(653, 624);
    mCentralWidget = new QWidget(this);
    mCentralWidget->setObjectName(QStringLiteral("centralwidget"));
    auto* outer = new QHBoxLayout(mCentralWidget);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    mLayoutMain = new QHBoxLayout();
    mLayoutMain->setObjectName(QStringLiteral("layoutMain"));
    mLayoutMain->setSpacing(0);
    outer->addLayout(mLayoutMain);

    mLayoutList = new QVBoxLayout();
    mLayoutList->setObjectName(QStringLiteral("layoutList"));
    mLayoutList->setSizeConstraint(QLayout::SetMinimumSize);
    mLayoutList->setContentsMargins(kListMargin, kListMargin, 0, kListMargin);
    mConfigList = new QListView(mCentralWidget);
    mConfigList->setObjectName(QStringLiteral("configList"));
    mConfigList->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    mConfigList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mConfigList->setIconSize(QSize(32, 32));
    mLayoutList->addWidget(mConfigList);
    mBtnRestoreAllDefault = new QPushButton(mCentralWidget);
    mBtnRestoreAllDefault->setObjectName(QStringLiteral("btnRestoreAllDefault"));
    mBtnRestoreAllDefault->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    mBtnRestoreAllDefault->setStyleSheet(QStringLiteral(
        "QPushButton{background:#f56c6c;color:white;border:none;}QPushButton:hover{background:#f78989;}"
        "QPushButton:pressed{background:#dd6161;}"));
    mLayoutList->addWidget(mBtnRestoreAllDefault);
    mLayoutMain->addLayout(mLayoutList);

    mScrollArea = new QScrollArea(mCentralWidget);
    mScrollArea->setObjectName(QStringLiteral("scrollArea"));
    mScrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setLineWidth(0);
    mScrollArea->setWidgetResizable(true);
    mGboxConfigBoard = new QWidget();
    mGboxConfigBoard->setObjectName(QStringLiteral("gboxConfigBoard"));
    mGboxConfigBoard->setStyleSheet(QStringLiteral("#gboxConfigBoard{background:transparent;}"));
    auto* boardLayout = new QVBoxLayout(mGboxConfigBoard);
    boardLayout->setObjectName(QStringLiteral("verticalLayout"));
    mLayoutConfigItem = new QVBoxLayout();
    mLayoutConfigItem->setObjectName(QStringLiteral("layoutConfigItem"));
    boardLayout->addLayout(mLayoutConfigItem);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttons->setSizeConstraint(QLayout::SetMinimumSize);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mBtnRestoreDefault = new QPushButton(mGboxConfigBoard);
    mBtnRestoreDefault->setObjectName(QStringLiteral("btnRestoreDefault"));
    mBtnRestoreDefault->setStyleSheet(QStringLiteral(
        "QPushButton{background:#e6a23c;color:white;border:none;}QPushButton:hover{background:#ebb563;}"
        "QPushButton:pressed{background:#cf9236;}"));
    buttons->addWidget(mBtnRestoreDefault);
    boardLayout->addLayout(buttons);
    mScrollArea->setWidget(mGboxConfigBoard);
    mGboxConfigBoard->installEventFilter(this);
    mScrollArea->viewport()->installEventFilter(this);
    mLayoutMain->addWidget(mScrollArea);
    setCentralWidget(mCentralWidget);
    setStyleSheet(
        QStringLiteral("font-family: \"Helvetica Neue\", Helvetica, \"PingFang SC\", \"Hiragino Sans GB\", "
                       "\"Microsoft YaHei\", \"微软雅黑\", Arial, sans-serif;"));
}

QPixmap ConfigurationWindow::placeholderIcon() const
{
    const int side = qMax(1, qRound(20 * mPixelRatio));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void ConfigurationWindow::initConfigClassList()
{
    const double ratio = getPixelRatio(this);
    mModel = new QStandardItemModel(this);
    mModel->setHorizontalHeaderLabels({QStringLiteral("Config")});
    mConfigList->setModel(mModel);
    const int iconSide = int(28 * ratio);
    mConfigList->setIconSize(QSize(iconSide, iconSide));
    mConfigList->setItemDelegate(new ConfigListItemDelegate([this] { return mPixelRatio; }, mConfigList));
    const int side = qMax(1, qRound(20 * ratio));
    for (MajorConfItem* major : mManage->majorConfItems()) {
        auto* entry = new QStandardItem(trClass(major->name));
        entry->setData(major->name, kClassNameRole);
        entry->setEditable(false);
        mClassNames.insert(entry, major->name);
        if (mIconMap.contains(major->name)) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            entry->setIcon(QIcon(pixmap));
        }
        mModel->appendRow(entry);
    }
}

// ---- pages -----------------------------------------------------------------------------------

void ConfigurationWindow::onClassItemChange(const QModelIndex& current, const QModelIndex&)
{
    refreshItemIcon();
    onClassItemClick(current);
}

void ConfigurationWindow::onClassItemClick(const QModelIndex& index)
{
    const QString name = index.data(kClassNameRole).toString();
    MajorConfItem* major = mManage->getMajorConfItemByName(name);
    mLastShownClass = index;
    clearConfigItem();
    if (!major) {
        mLayoutConfigItem->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        emit sigPageShown(name);
        return;
    }
    mBtnRestoreDefault->setVisible(!(major->flags & 4));
    if (major->majorWidget) {
        if (QWidget* page = major->majorWidget(this)) {
            mLayoutConfigItem->addWidget(page);
        }
    } else {
        QList<ConfItem*> own;
        QStringList groupOrder;
        QMap<QString, QList<ConfItem*>> groups;
        for (ConfItem* item : mManage->getConfItemList(name)) {
            if (item->thirdName().isEmpty()) {
                own.append(item);
            } else {
                if (!groups.contains(item->secondName())) {
                    groupOrder.append(item->secondName());
                }
                groups[item->secondName()].append(item);
            }
        }
        if (!own.isEmpty()) {
            addClassItemWidgets(name, own, major->flags);
        }
        for (const QString& group : qAsConst(groupOrder)) {
            addClassItemWidgets(group, groups.value(group), major->flags);
        }
    }
    mLayoutConfigItem->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mScrollArea->ensureVisible(0, 0, 50, 50);
    emit sigPageShown(name);
}

void ConfigurationWindow::clearConfigItem()
{
    // The rows go first, while the page around them still exists: their destructors report edits.
    const QList<ConfigItemWidget*> rows = mRows;
    mRows.clear();
    qDeleteAll(rows);
    while (QLayoutItem* item = mLayoutConfigItem->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    mClassLabels.clear();
}

bool ConfigurationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == mGboxConfigBoard && event->type() == QEvent::LayoutRequest) ||
        (mScrollArea && watched == mScrollArea->viewport() && event->type() == QEvent::Resize)) {
        fitPageToWidth();
    }
    return QMainWindow::eventFilter(watched, event);
}

void ConfigurationWindow::fitPageToWidth()
{
    const int width = mScrollArea->viewport()->width();
    if (width <= 0) {
        return;
    }
    // The scroll area sizes the page by its minimum, which knows nothing of wrapped rows, and
    // never shrinks it: a short page after a long one would end in an empty stretch.
    QLayout* layout = mGboxConfigBoard->layout();
    const int height = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : 0;
    if (mGboxConfigBoard->minimumHeight() != height) {
        mGboxConfigBoard->setMinimumHeight(height);
    }
    const int wanted =
        qMax(qMax(height, mGboxConfigBoard->minimumSizeHint().height()), mScrollArea->viewport()->height());
    if (mGboxConfigBoard->height() > wanted) {
        mGboxConfigBoard->resize(mGboxConfigBoard->width(), wanted);
    }
    // A page that cannot wrap down to the viewport (a longer language) widens the window, as far
    // as its screen allows.
    const int missing = mGboxConfigBoard->minimumSizeHint().width() - width;
    QScreen* screen = JuxScreenAt(frameGeometry().center());
    if (missing > 0 && !isMaximized() && screen && size() == mOwnSize) {
        const QRect available = screen->availableGeometry();
        const int extra = frameGeometry().width() - this->width();
        const int grown = qMin(this->width() + missing, available.width() - extra);
        if (grown > this->width()) {
            resize(grown, this->height());
            mOwnSize = size();
            move(fitRectIntoArea(frameGeometry(), available).topLeft());
        }
    }
}

void ConfigurationWindow::addClassLabel(const QString& name)
{
    auto* label = new QLabel(trClass(name), this);
    label->setProperty("SourceText", name);
    label->setProperty("ClassLabel", QStringLiteral("normal"));
    mClassLabels.append(label);
    mLayoutConfigItem->addWidget(label);
}

void ConfigurationWindow::addClassItemWidgets(const QString& name, const QList<ConfItem*>& items, int flags)
{
    const bool flat = flags & 1;
    if (!flat) {
        addClassLabel(name);
    }
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("ConfigGroupBox"));
    if (flat) {
        box->setProperty("NoGroupBox", QStringLiteral("1"));
    }
    auto* grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("layoutConfigItem"));
    grid->setSpacing(0);
    // The names' column takes the width the fields leave.
    grid->setColumnStretch(0, 1);
    if (!flat) {
        const int s = int(12 * mPixelRatio);
        grid->setContentsMargins(s, s, s, s);
        grid->setSpacing(s);
        grid->setProperty("SourceSpacing", 12);
    } else {
        box->setContentsMargins(0, 0, 0, 0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(0);
        grid->setHorizontalSpacing(0);
        grid->setSpacing(0);
    }
    for (int i = 0; i < items.size(); ++i) {
        addItemWidget(items.at(i), box, grid);
        if (i + 1 < items.size()) {
            auto* line = new QFrame(box);
            line->setProperty("class", QStringLiteral("SplitLine"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid->addWidget(line, grid->rowCount(), 0, 1, 2);
        }
    }
    mLayoutConfigItem->addWidget(box);
}

void ConfigurationWindow::addItemWidget(ConfItem* item, QGroupBox* box, QGridLayout* grid)
{
    const WidgetCreateFunc factory = item->widgetCreateFunc();
    if (!factory) {
        return;
    }
    ConfigItemWidget* row = factory(item, box);
    if (!row) {
        return;
    }
    QWidget* label = row->label();
    const int r = grid->rowCount();
    if (qobject_cast<QAbstractButton*>(label)) {
        // A check box is the whole row: it takes both columns, so that its text does not widen the
        // names' column of every other row. What is left of the row has no size.
        grid->addWidget(label, r, 0, 1, 2, Qt::AlignLeft);
        grid->addWidget(row, r, 1, Qt::AlignRight);
    } else if (label) {
        // Names take what the fields leave and wrap where the page is narrow or the language long.
        if (auto* text = qobject_cast<QLabel*>(label)) {
            text->setWordWrap(true);
            // Its height is the one for the width it gets; its height at one word a line would
            // otherwise count as the least the page may have.
            QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Ignored);
            policy.setHeightForWidth(true);
            text->setSizePolicy(policy);
            grid->addWidget(label, r, 0);
        } else {
            grid->addWidget(label, r, 0, Qt::AlignLeft);
        }
        grid->addWidget(row, r, 1, Qt::AlignLeft);
    } else if (row->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) {
        // A form whose fields grow (the save paths and their previews) takes the page's width.
        grid->addWidget(row, r, 0, 1, 2);
    } else {
        grid->addWidget(row, r, 0, 1, 2, Qt::AlignLeft);
    }
    mRows.append(row);
}

void ConfigurationWindow::refreshItemIcon()
{
    const int side = qRound(28 * mPixelRatio);
    mConfigList->setIconSize(QSize(side, side));
    for (auto it = mClassNames.constBegin(); it != mClassNames.constEnd(); ++it) {
        it.key()->setIcon(mIconMap.contains(it.value()) ? QIcon(placeholderIcon()) : QIcon());
    }
    mConfigList->viewport()->update();
}

void ConfigurationWindow::restorePageDefault()
{
    const int answer = ConfDialogs::current().question(
        this, tr("Confirm"), tr("Restore the defaults of this page?"), 1, {tr("No"), tr("Yes")},
        {ConfDialogs::RolePlain, ConfDialogs::RoleDanger});
    if (answer != 1) {
        return;
    }
    const QList<ConfigItemWidget*> rows = mRows;
    for (ConfigItemWidget* row : rows) {
        row->restoreDefault();
    }
    onClassItemClick(mConfigList->currentIndex());
}

void ConfigurationWindow::restoreAllDefault()
{
    const int answer = ConfDialogs::current().question(
        this, tr("Confirm"), tr("Restore all defaults?"), 1, {tr("No"), tr("Yes")},
        {ConfDialogs::RolePlain, ConfDialogs::RoleDanger});
    if (answer != 1) {
        return;
    }
    mManage->restoreAllDefault();
    if (mConfigList->currentIndex().isValid()) {
        onClassItemClick(mConfigList->currentIndex());
    }
}

void ConfigurationWindow::switchToView(const QString& className)
{
    int row = 0;
    for (int i = 0; i < mModel->rowCount(); ++i) {
        if (mModel->item(i)->data(kClassNameRole).toString() == className) {
            row = i;
            break;
        }
    }
    if (mModel->rowCount() > 0) {
        mConfigList->setCurrentIndex(mModel->index(row, 0));
    }
}

void ConfigurationWindow::refreshConfigItemLabels()
{
    for (ConfigItemWidget* row : qAsConst(mRows)) {
        row->refreshLabelState();
    }
}

void ConfigurationWindow::retranslateUi()
{
    for (ConfigItemWidget* row : qAsConst(mRows)) {
        row->retranslateUi();
    }
    for (auto it = mClassNames.constBegin(); it != mClassNames.constEnd(); ++it) {
        it.key()->setText(trClass(it.value()));
    }
    for (QLabel* label : qAsConst(mClassLabels)) {
        label->setText(trClass(label->property("SourceText").toString()));
    }
    setWindowTitle(QCoreApplication::translate("ConfigurationWindow", "Velmo Configuration"));
    mBtnRestoreAllDefault->setText(QCoreApplication::translate("ConfigurationWindow", "Restore All Default"));
    mBtnRestoreDefault->setText(QCoreApplication::translate("ConfigurationWindow", "Restore Default"));
    refreshItemIcon();
    // The page shown is made again, as choosing it makes it: what of it sets its words once
    // follows too. From the event loop, since the change may come from a row of that page.
    if (!mRebuildQueued && mConfigList->currentIndex().isValid()) {
        mRebuildQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                mRebuildQueued = false;
                rebuildPageWhenFree();
            },
            Qt::QueuedConnection);
    }
}

// ---- keys and closing ------------------------------------------------------------------------

void ConfigurationWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape ||
        (event->key() == Qt::Key_W && (event->modifiers() & Qt::ControlModifier))) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ConfigurationWindow::closeEvent(QCloseEvent* event)
{
    saveWindowPlacement();
    QMainWindow::closeEvent(event);
    mManage->saveToFile();
}

void ConfigurationWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    checkFrameMargins();
}

void ConfigurationWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Made room for its frame before the map: still a size of the window's own choosing.
    if (mOwnSize.isValid() && !testAttribute(Qt::WA_Mapped)) {
        mOwnSize = size();
    }
    checkFrameMargins();
}

void ConfigurationWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager frames a new window a moment after it is mapped and tells no one but
    // the window's own properties; the frame is looked for until it comes (or clearly none does).
    if (!mFrameWatch) {
        mFrameWatch = new QTimer(this);
        mFrameWatch->setInterval(kFrameWatchIntervalMs);
        connect(mFrameWatch, &QTimer::timeout, this, [this] {
            if (checkFrameMargins() || ++mFrameWatchTicks >= kFrameWatchTicks) {
                mFrameWatch->stop();
            }
        });
    }
    mFrameWatchTicks = 0;
    mFrameWatch->start();
}

bool ConfigurationWindow::checkFrameMargins()
{
    QWindow* handle = windowHandle();
    if (!isVisible() || !handle) {
        return false;
    }
    const QMargins margins = handle->frameMargins();
    if (margins == mFrameMargins) {
        return false;
    }
    mFrameMargins = margins;
    // The window was placed before the window manager framed it: a client area as tall as the
    // work area would put the title bar above the screen, and one as wide would leave the pages
    // less than their width.
    QTimer::singleShot(0, this, [this] {
        QScreen* screen = JuxScreenAt(frameGeometry().center());
        applyPixelRatio(screen ? getPixelRatio(screen) : mPixelRatio);
    });
    return true;
}

// ---- placement and scale ---------------------------------------------------------------------

QRect ConfigurationWindow::fitRectIntoArea(const QRect& rect, const QRect& area)
{
    if (!area.isValid()) {
        return rect;
    }
    const int width = qMax(1, qMin(rect.width(), area.width()));
    const int height = qMax(1, qMin(rect.height(), area.height()));
    const int x = qMax(area.left(), qMin(rect.x(), area.right() + 1 - width));
    const int y = qMax(area.top(), qMin(rect.y(), area.bottom() + 1 - height));
    return QRect(x, y, width, height);
}

bool ConfigurationWindow::isNearlyFullArea(const QRect& rect, const QScreen* screen)
{
    if (!screen || !rect.isValid()) {
        return false;
    }
    const auto near = [&rect](const QRect& area) {
        return std::abs(rect.left() - area.left()) <= kEdgeTolerance &&
               std::abs(rect.top() - area.top()) <= kEdgeTolerance &&
               std::abs(rect.right() - area.right()) <= kEdgeTolerance &&
               std::abs(rect.bottom() - area.bottom()) <= kEdgeTolerance;
    };
    const QRect available = screen->availableGeometry();
    return near(available) || near(screen->geometry()) ||
           (rect.width() >= available.width() && rect.height() >= available.height());
}

void ConfigurationWindow::initAppearance()
{
    const bool hasPlacement =
        LocalStorage.contains(kKeyNormalPosition) && LocalStorage.contains(kKeyNormalSize);
    const QRect older = LocalStorage.get(kKeyGeometry, QRect()).toRect();
    const QString screenName = LocalStorage.get(kKeyScreen, QString()).toString();

    QScreen* screen = nullptr;
    if (!screenName.isEmpty()) {
        for (QScreen* candidate : QGuiApplication::screens()) {
            if (candidate->name() == screenName) {
                screen = candidate;
                break;
            }
        }
    }
    if (!screen) {
        if (older.isValid()) {
            screen = JuxScreenAt(older.center());
        }
        if (!screen) {
            screen = JuxScreenAt(QCursor::pos());
        }
    }
    mPixelRatio = screen ? ratioForScreen(getPixelRatio(screen), screen) : 1.0;
    useOwnRatio(mPixelRatio < getPixelRatio(screen));

    QRect rect(0, 0, qRound(kDefaultWidth * mPixelRatio), qRound(kDefaultHeight * mPixelRatio));
    QRect available;
    if (screen) {
        available = screen->availableGeometry();
        rect.setSize(rect.size().boundedTo(available.size()));
        rect.moveCenter(available.center());
        rect = fitRectIntoArea(rect, available);
    }
    if (hasPlacement && screen) {
        const QPoint pos = LocalStorage.get(kKeyNormalPosition, QPoint(0, 0)).toPoint();
        const QSize size = LocalStorage.get(kKeyNormalSize, QSize(kDefaultWidth, kDefaultHeight)).toSize();
        const QRect stored(available.topLeft() +
                               QPoint(qRound(pos.x() * mPixelRatio), qRound(pos.y() * mPixelRatio)),
                           QSize(qRound(size.width() * mPixelRatio), qRound(size.height() * mPixelRatio)));
        rect = fitRectIntoArea(stored, available);
    } else if (older.isValid() && screen && !isNearlyFullArea(older, screen)) {
        rect = fitRectIntoArea(older, available);
    }

    const int margin = qRound(kListMargin * mPixelRatio);
    mLayoutList->setContentsMargins(margin, margin, 0, margin);
    setGeometry(rect);
    // Only a size of the window's own choosing grows for a page; a kept one stays.
    const bool ownChoice =
        !(hasPlacement && screen) && !(older.isValid() && screen && !isNearlyFullArea(older, screen));
    mOwnSize = ownChoice ? rect.size() : QSize();
    loadQss();
    updateWindowConstraints(screen);
    if (LocalStorage.get(kKeyMaximized, false).toBool()) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, &ConfigurationWindow::loadQss);

    // The density of the window's screen: a move to another screen or a change of its scaling.
    winId();
    if (QWindow* handle = windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* newScreen) {
            watchScreen(newScreen);
            const double ratio = newScreen ? getPixelRatio(newScreen) : 1.0;
            QTimer::singleShot(0, this, [this, ratio] { applyPixelRatio(ratio); });
        });
        watchScreen(handle->screen());
    }
}

void ConfigurationWindow::watchScreen(QScreen* screen)
{
    if (mWatchedScreen) {
        disconnect(mWatchedScreen, nullptr, this, nullptr);
    }
    mWatchedScreen = screen;
    if (!screen) {
        return;
    }
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this, screen] {
        const double ratio = getPixelRatio(screen);
        QTimer::singleShot(0, this, [this, ratio] { applyPixelRatio(ratio); });
    });
}

void ConfigurationWindow::saveWindowPlacement()
{
    const QRect rect = isMaximized() ? normalGeometry() : geometry();
    QScreen* screen = JuxScreenAt(rect.center());
    if (!screen || !rect.isValid()) {
        qWarning().noquote()
            << "[ConfigurationWindow::saveWindowPlacement] Unable to determine normal window placement";
        return;
    }
    const double scale = ratioForScreen(getPixelRatio(screen), screen);
    const QRect available = screen->availableGeometry();
    LocalStorage.set(kKeyNormalPosition, QPoint(qRound((rect.x() - available.left()) / scale),
                                                qRound((rect.y() - available.top()) / scale)));
    LocalStorage.set(kKeyNormalSize, QSize(qRound(rect.width() / scale), qRound(rect.height() / scale)));
    LocalStorage.set(kKeyScreen, screen->name());
    LocalStorage.set(kKeyMaximized, isMaximized());
    LocalStorage.remove(kKeyGeometry);
}

void ConfigurationWindow::updateWindowConstraints(QScreen* screen)
{
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize extra(qMax(0, frame.width() - width()), qMax(0, frame.height() - height()));
    const QSize largest(qMax(1, available.width() - extra.width()),
                        qMax(1, available.height() - extra.height()));
    setMinimumSize(0, 0);
    QSize hint = minimumSizeHint();
    if (!hint.isValid()) {
        hint = QSize(0, 0);
    }
    setMinimumSize(hint.boundedTo(largest));
    if (isMaximized()) {
        return;
    }
    const QSize client = size().boundedTo(largest);
    const QRect fitted = fitRectIntoArea(QRect(frame.topLeft(), client + extra), available);
    if (client != size()) {
        resize(client);
    }
    if (fitted.topLeft() != frameGeometry().topLeft()) {
        move(fitted.topLeft());
    }
}

// The pages are laid out for kDefaultWidth device-independent pixels: where the work area is
// narrower than that at the screen's ratio (1024 pixels at twice the density), the window takes a
// smaller ratio rather than scroll its pages sideways. Sizes rounded at every step grow a little
// faster than the ratio: some room is kept for that.
double ConfigurationWindow::ratioForScreen(double ratio, const QScreen* screen) const
{
    if (screen) {
        const int width = screen->availableGeometry().width() - mFrameMargins.left() - mFrameMargins.right();
        ratio = qMin(ratio, double(width) / (kDefaultWidth + kRoundingRoom));
    }
    return qMax(ratio, 1.0);
}

// Below the screen's ratio, the pages' own widgets follow the window's (through the ratio they
// read and the font their sheets leave as it is, which the screen's density would size).
void ConfigurationWindow::useOwnRatio(bool own)
{
    setProperty(kOwnPixelRatioProperty, own ? QVariant(mPixelRatio) : QVariant());
    QFont font = QApplication::font();
    if (own) {
        font.setPixelSize(qMax(1, qRound(font.pointSizeF() * mPixelRatio * 96.0 / 72.0)));
    }
    setFont(own ? font : QFont());
}

void ConfigurationWindow::applyPixelRatio(double ratio)
{
    const double screenRatio = ratio;
    ratio = ratioForScreen(ratio, JuxScreenAt(frameGeometry().center()));
    if (!qFuzzyCompare(ratio, mPixelRatio)) {
        mPixelRatio = ratio;
        useOwnRatio(ratio < screenRatio);
        const int margin = qRound(kListMargin * ratio);
        mLayoutList->setContentsMargins(margin, margin, 0, margin);
        loadQss();
        rebuildPageWhenFree();
    }
    updateWindowConstraints(JuxScreenAt(frameGeometry().center()));
}

namespace {

// A dialog or menu shown over the window: one whose chain of parents leads to it.
bool ownsOpenPopup(const QWidget* window)
{
    for (QWidget* open : {QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
        for (QWidget* w = open; w; w = w->parentWidget()) {
            if (w == window) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void ConfigurationWindow::rebuildPageWhenFree()
{
    if (!mConfigList->currentIndex().isValid()) {
        return;
    }
    if (ownsOpenPopup(this)) {
        if (!mPageRebuildRetry) {
            mPageRebuildRetry = new QTimer(this);
            mPageRebuildRetry->setSingleShot(true);
            mPageRebuildRetry->setInterval(100);
            connect(mPageRebuildRetry, &QTimer::timeout, this, &ConfigurationWindow::rebuildPageWhenFree);
        }
        mPageRebuildRetry->start();
        return;
    }
    onClassItemClick(mConfigList->currentIndex());
}

void ConfigurationWindow::loadQss()
{
    const QString file = programStyleSheet(QString::fromLatin1(kStyleOverrideFile),
                                           QStringLiteral(":/qss/ConfigurationWindow"));
    QCoreApplication::processEvents();
    AppleStyleParams params;
    params.qssFiles = QStringList{file};
    params.pixelRatio = mPixelRatio;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    refreshItemIcon();
    QTimer::singleShot(0, this, [this] {
        style()->unpolish(mBtnRestoreDefault);
        style()->polish(mBtnRestoreDefault);
        // With a vertical scroll bar, at least the room it and the frame take, which follow the
        // screen's ratio rather than the window's.
        const int chrome = mConfigList->verticalScrollBar()->isVisible()
                               ? mConfigList->width() - mConfigList->viewport()->width()
                               : 0;
        const int w =
            int(mConfigList->sizeHintForColumn(0) + qMax(kListWidthExtra * mPixelRatio, double(chrome)));
        mConfigList->setMinimumWidth(w);
        mBtnRestoreAllDefault->setMinimumWidth(w);
        updateWindowConstraints(JuxScreenAt(frameGeometry().center()));
    });
}

} // namespace ZuvConf
