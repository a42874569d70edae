#include "editor/arrange/EditButtonsDialog.h"

#include "actions/BtnActionInfo.h"
#include "actions/BtnActionInfoWithConf.h"
#include "configuration/ConfStorage.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/DialogBodyScrollArea.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

EditButtonsDialog::EditButtonsDialog(QList<BtnActionInfo*>* actionList, QWidget* parent)
    : QDialog(parent), mActionList(actionList)
{
    refreshStyleSheet();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Edit Feature Area Configuration"));
    mPixelRatio = getPixelRatio(QCursor::pos());
    initUI();
    refreshStyleSheet();
    loadActionItems();
}

EditButtonsDialog::~EditButtonsDialog()
{
    qDeleteAll(mRows);
    mRows.clear();
    delete mDragLabel;
}

void EditButtonsDialog::refreshStyleSheet()
{
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/EditButtonsDialog")};
    params.pixelRatio = getPixelRatio(static_cast<const QWidget*>(this));
    params.withCommonWindowQss = true;
    params.themeMode = 0; // the current mode, and the next one when it changes
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

void EditButtonsDialog::initUI()
{
    const double r = mPixelRatio;
    mMainLayout = new QVBoxLayout(this);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mMainLayout->setSpacing(0);

    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(int(16 * r), int(16 * r), int(16 * r), 0);
    contentLayout->setSpacing(0);
    mRowsContainer = new QWidget(content);
    mRowsContainer->setObjectName(QStringLiteral("ActionItemsContainer"));
    mRowsLayout = new QVBoxLayout(mRowsContainer);
    mRowsLayout->setContentsMargins(int(8 * r), int(8 * r), int(8 * r), int(8 * r));
    mRowsLayout->setSpacing(int(4 * r));
    mRowsLayout->setAlignment(Qt::AlignTop);
    // On a screen too low for every row, the rows scroll within the work area.
    mRowsScroll = new QScrollArea(content);
    mRowsScroll->setObjectName(QStringLiteral("ActionItemsScroll"));
    mRowsScroll->setFrameShape(QFrame::NoFrame);
    mRowsScroll->setWidgetResizable(true);
    mRowsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mRowsScroll->viewport()->setAutoFillBackground(false);
    mRowsScroll->setWidget(mRowsContainer);
    mRowsContainer->installEventFilter(this);
    mRowsContainer->setAutoFillBackground(false);
    contentLayout->addWidget(mRowsScroll);
    mMainLayout->addWidget(content);

    auto* tips = new QWidget(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->setContentsMargins(int(16 * r), int(12 * r), int(16 * r), 0);
    mTipsLabel = new QLabel(tr("* Drag items to adjust order. Use the drop-down list to change visibility."), tips);
    mTipsLabel->setObjectName(QStringLiteral("DragTipsLabel"));
    // A longer language takes two lines in the dialog's fixed width.
    mTipsLabel->setWordWrap(true);
    QFont font = mTipsLabel->font();
    font.setPointSize(9);
    mTipsLabel->setFont(font);
    tipsLayout->addWidget(mTipsLabel);
    mMainLayout->addWidget(tips);

    mButtonsContainer = new QWidget(this);
    mButtonsContainer->setObjectName(QStringLiteral("ButtonsContainer"));
    auto* buttonsOuter = new QVBoxLayout(mButtonsContainer);
    buttonsOuter->setContentsMargins(int(16 * r), int(16 * r), int(16 * r), int(16 * r));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(int(8 * r));
    mRestoreButton = new QPushButton(tr("Restore Defaults"), mButtonsContainer);
    mRestoreButton->setObjectName(QStringLiteral("BtnRestore"));
    mConfirmButton = new QPushButton(tr("Confirm"), mButtonsContainer);
    mConfirmButton->setObjectName(QStringLiteral("BtnConfirm"));
    mCancelButton = new QPushButton(tr("Cancel"), mButtonsContainer);
    mCancelButton->setObjectName(QStringLiteral("BtnCancel"));
    buttonRow->addWidget(mRestoreButton);
    buttonRow->addStretch();
    buttonRow->addWidget(mConfirmButton);
    buttonRow->addWidget(mCancelButton);
    buttonsOuter->addLayout(buttonRow);
    mMainLayout->addWidget(mButtonsContainer);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    connect(mRestoreButton, &QPushButton::clicked, this, &EditButtonsDialog::onRestoreDefaults);
    connect(mConfirmButton, &QPushButton::clicked, this, &EditButtonsDialog::onApplyChanges);
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void EditButtonsDialog::fitToScreen()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const double r = getPixelRatio(QCursor::pos());
    mPixelRatio = r;
    ensurePolished();
    mRowsContainer->adjustSize();
    QCoreApplication::processEvents();
    // At least its design's width; wider where a longer language's rows or buttons need it.
    const QMargins outer = mMainLayout->contentsMargins();
    const int rows = mRowsContainer->minimumSizeHint().width() + qRound(32 * r) +
                     mRowsScroll->verticalScrollBar()->sizeHint().width();
    const int buttons = mButtonsContainer->minimumSizeHint().width();
    const int w = qMin(available.width(),
                       qMax(qRound(mDialogWidth * r), qMax(rows, buttons) + outer.left() + outer.right()));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // As high as the rows and the wrapped tip need at the dialog's width, the rows scrolling where a
    // low screen has not the room; room is left for the window manager's frame, not known before it
    // has framed the dialog.
    const int wanted =
        qMax(mMainLayout->totalHeightForWidth(w), qRound(32 * r) + mRowsContainer->sizeHint().height());
    const int height = qMin(wanted, available.height() - kFrameAllowance);
    setFixedSize(w, height);
    move(available.center() - QPoint(w / 2, height / 2));
    // Once framed, the frame too goes within the work area.
    QTimer::singleShot(0, this, [this, available] {
        move(pos() + DialogBodyScrollArea::shiftIntoArea(frameGeometry(), available));
    });
}

// The rows' lists take their entries' width once shown, after the dialog took its size, and a
// themed scroll bar's room is known only then: the dialog widens by what the rows still lack.
bool EditButtonsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mRowsContainer &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)) {
        queueWidenToRows();
    }
    return QDialog::eventFilter(watched, event);
}

void EditButtonsDialog::queueWidenToRows()
{
    if (mRefitQueued) {
        return;
    }
    mRefitQueued = true;
    QTimer::singleShot(0, this, [this] {
        mRefitQueued = false;
        const int lacking = mRowsContainer->minimumSizeHint().width() - mRowsScroll->viewport()->width();
        if (!isVisible() || lacking <= 0) {
            return;
        }
        QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        const int w = qMin(available.width(), width() + lacking);
        if (w == width()) {
            return;
        }
        const QPoint centre = geometry().center();
        setFixedWidth(w);
        move(centre.x() - w / 2, y());
        move(pos() + DialogBodyScrollArea::shiftIntoArea(frameGeometry(), available));
    });
}

int EditButtonsDialog::exec()
{
    fitToScreen();
    return QDialog::exec();
}

QList<BtnActionInfo*> EditButtonsDialog::displayOrder(const QList<BtnActionInfo*>& infos)
{
    QList<BtnActionInfo*> sorted = infos;
    std::stable_sort(sorted.begin(), sorted.end(), [](const BtnActionInfo* a, const BtnActionInfo* b) {
        if (a->area() != b->area()) {
            return a->area() < b->area();
        }
        return a->order() < b->order();
    });
    return sorted;
}

void EditButtonsDialog::loadActionItems()
{
    for (ActionItemWidget* row : mRows) {
        mRowsLayout->removeWidget(row);
        delete row;
    }
    mRows.clear();
    if (!mActionList) {
        qWarning() << "[EditButtonsDialog::loadActionItems] BtnActionList is null";
        return;
    }
    for (BtnActionInfo* info : displayOrder(*mActionList)) {
        auto* row = new ActionItemWidget(info, mPixelRatio, mRowsContainer);
        connect(row, &ActionItemWidget::sigDragStarted, this, &EditButtonsDialog::onItemDragStarted);
        connect(row, &ActionItemWidget::sigDragging, this, &EditButtonsDialog::onItemDragging);
        connect(row, &ActionItemWidget::sigDragFinished, this, &EditButtonsDialog::onItemDragFinished);
        connect(row, &ActionItemWidget::sigVisibilityModeChanged, this,
                &EditButtonsDialog::onVisibilityModeChanged);
        mRows.append(row);
        mRowsLayout->addWidget(row);
    }
}

QList<int> EditButtonsDialog::currentModes() const
{
    QList<int> modes;
    for (const ActionItemWidget* row : mRows) {
        modes.append(int(row->visibilityMode()));
    }
    return modes;
}

void EditButtonsDialog::onVisibilityModeChanged(ActionItemWidget* widget, ActionItemWidget::VisibilityMode)
{
    if (mSuppressModeSignal) {
        return;
    }
    placeRowForMode(widget);
    relayoutRows();
}

int EditButtonsDialog::targetForMode(const QList<int>& modes, int i)
{
    if (i < 0 || i >= modes.size()) {
        return i;
    }
    const int m = modes.at(i);
    const auto lastOther = [&modes, i](int mode) {
        for (int k = modes.size() - 1; k >= 0; --k) {
            if (k != i && modes.at(k) == mode) {
                return k;
            }
        }
        return -1;
    };
    int t = -1;
    for (int mode = m; mode >= 0 && t < 0; --mode) {
        t = lastOther(mode);
    }
    return i < t + 1 ? t : t + 1;
}

void EditButtonsDialog::placeRowForMode(ActionItemWidget* widget)
{
    const int i = mRows.indexOf(widget);
    if (i < 0) {
        return;
    }
    const int target = targetForMode(currentModes(), i);
    if (target != i && target >= 0 && target < mRows.size()) {
        mRows.move(i, target);
    }
}

void EditButtonsDialog::relayoutRows()
{
    while (mRowsLayout->count() > 0) {
        delete mRowsLayout->takeAt(0);
    }
    for (ActionItemWidget* row : mRows) {
        row->show();
        mRowsLayout->addWidget(row);
    }
}

void EditButtonsDialog::rebuildWithPlaceholder()
{
    while (mRowsLayout->count() > 0) {
        delete mRowsLayout->takeAt(0);
    }
    int count = 0;
    bool placed = false;
    for (ActionItemWidget* row : mRows) {
        if (row == mDraggedRow) {
            continue;
        }
        if (count == mPlaceholderIndex && mPlaceholder) {
            mRowsLayout->addWidget(mPlaceholder);
            placed = true;
        }
        row->show();
        mRowsLayout->addWidget(row);
        ++count;
    }
    if (!placed && mPlaceholder) {
        mRowsLayout->addWidget(mPlaceholder);
    }
}

void EditButtonsDialog::onItemDragStarted(ActionItemWidget* widget)
{
    mDraggedRow = widget;
    mDragFromIndex = mRows.indexOf(widget);
    mDragHotSpot = widget->mapFromGlobal(QCursor::pos());
    const QPixmap picture = widget->grab();
    delete mDragLabel;
    mDragLabel = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    mDragLabel->setAttribute(Qt::WA_TranslucentBackground, true);
    mDragLabel->setWindowOpacity(0.9);
    mDragLabel->setPixmap(picture);
    mDragLabel->move(QCursor::pos() - mDragHotSpot);
    mDragLabel->show();
    widget->hide();
    mPlaceholder = new QWidget(mRowsContainer);
    mPlaceholder->setObjectName(QStringLiteral("DragPlaceholder"));
    mPlaceholder->setFixedHeight(widget->height());
    mPlaceholder->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 120, 215, 0.3); border-radius: 4px;"));
    mPlaceholderIndex = mDragFromIndex;
    rebuildWithPlaceholder();
}

void EditButtonsDialog::onItemDragging(ActionItemWidget* widget, QPoint globalPos)
{
    if (widget != mDraggedRow) {
        return;
    }
    if (mDragLabel) {
        mDragLabel->move(globalPos - mDragHotSpot);
    }
    updatePlaceholder(globalPos);
}

void EditButtonsDialog::updatePlaceholder(const QPoint& globalPos)
{
    const int y = mRowsContainer->mapFromGlobal(globalPos).y();
    int n = 0;
    int b = 0;
    for (int k = 0; k < mRowsLayout->count(); ++k) {
        QWidget* w = mRowsLayout->itemAt(k)->widget();
        if (!w || w == mPlaceholder) {
            continue;
        }
        ++n;
        if (w->geometry().top() + w->geometry().height() / 2 < y) {
            b = n;
        }
    }
    const int index = std::max(0, std::min(n, b));
    if (index == mPlaceholderIndex) {
        return;
    }
    mPlaceholderIndex = index;
    rebuildWithPlaceholder();
}

int EditButtonsDialog::modeFromNeighbours(const QList<int>& modes, int target)
{
    if (target < 0 || target >= modes.size()) {
        return 0;
    }
    const int cur = modes.at(target);
    const bool hasPrev = target > 0;
    const bool hasNext = target + 1 < modes.size();
    if (!hasPrev && !hasNext) {
        return 0;
    }
    if (!hasNext) {
        return cur;
    }
    const int next = modes.at(target + 1);
    if (!hasPrev) {
        return next;
    }
    const int prev = modes.at(target - 1);
    if (next == prev || (cur != prev && cur != next)) {
        return prev;
    }
    return cur;
}

void EditButtonsDialog::onItemDragFinished(ActionItemWidget* widget)
{
    if (!mDraggedRow || widget != mDraggedRow) {
        return;
    }
    int target = mRows.size();
    int count = 0;
    for (int k = 0; k < mRows.size(); ++k) {
        if (mRows.at(k) == mDraggedRow) {
            continue;
        }
        if (count == mPlaceholderIndex) {
            target = k;
            break;
        }
        ++count;
    }
    if (mDragFromIndex >= 0 && mDragFromIndex < target) {
        --target;
    }
    target = std::max(0, std::min(target, mRows.size() - 1));
    if (mDragLabel) {
        mDragLabel->hide();
        mDragLabel->deleteLater();
        mDragLabel = nullptr;
    }
    if (mPlaceholder) {
        mRowsLayout->removeWidget(mPlaceholder);
        delete mPlaceholder;
        mPlaceholder = nullptr;
    }
    mPlaceholderIndex = -1;
    if (mDragFromIndex != -1 && target != mDragFromIndex) {
        mRows.move(mDragFromIndex, target);
    }
    const int mode = modeFromNeighbours(currentModes(), target);
    if (mode != int(widget->visibilityMode())) {
        mSuppressModeSignal = true;
        widget->setVisibilityMode(ActionItemWidget::VisibilityMode(mode));
        mSuppressModeSignal = false;
    }
    widget->show();
    relayoutRows();
    mDraggedRow = nullptr;
    mDragFromIndex = -1;
}

void EditButtonsDialog::onRestoreDefaults()
{
    if (mActionList) {
        BtnActionInfoWithConf::restoreDefaults(*mActionList);
    }
    loadActionItems();
}

QList<int> EditButtonsDialog::appliedFlags(const QList<int>& oldFlags, const QList<int>& modes)
{
    QList<int> result = oldFlags;
    int running[3] = {0, 0, 0};
    for (int k = 0; k < modes.size() && k < oldFlags.size(); ++k) {
        const int mode = modes.at(k);
        if (mode < 0 || mode > 2) {
            continue;
        }
        result[k] =
            (oldFlags.at(k) & ~0xFFFF) | ActionItemWidget::areaOfMode(mode) | (running[mode]++ & 0xFF);
    }
    return result;
}

void EditButtonsDialog::applyChanges()
{
    QList<int> oldFlags;
    for (const ActionItemWidget* row : mRows) {
        oldFlags.append(row->info() ? row->info()->flags : 0);
    }
    const QList<int> flags = appliedFlags(oldFlags, currentModes());
    for (int k = 0; k < mRows.size(); ++k) {
        if (BtnActionInfo* info = mRows.at(k)->info()) {
            info->setFlags(flags.at(k));
        }
    }
}

void EditButtonsDialog::onApplyChanges()
{
    applyChanges();
    if (ConfStorage* store = ConfStorage::instance()) {
        store->saveToLocalConfFile();
    }
    accept();
}
