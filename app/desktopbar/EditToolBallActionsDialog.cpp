#include "desktopbar/EditToolBallActionsDialog.h"

#include "desktopbar/DesktopBarKeyLists.h"
#include "desktopbar/DesktopBarResources.h"
#include "desktopbar/ToolBallActionItemWidget.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

namespace {

double pixelRatioAtCursor()
{
    return getPixelRatio(QRect(QCursor::pos(), QSize(1, 1)));
}

} // namespace

EditToolBallActionsDialog::EditToolBallActionsDialog(QList<DesktopBarAction>* actions,
                                                     QString* alwaysShowKeys, QString* morePanelKeys,
                                                     QString* alwaysHideKeys, QWidget* parent)
    : QDialog(parent), mActions(actions), mInitialActions(actions ? *actions : QList<DesktopBarAction>()),
      mAlwaysShowKeys(alwaysShowKeys), mMorePanelKeys(morePanelKeys), mAlwaysHideKeys(alwaysHideKeys),
      mInitialAlwaysShowKeys(alwaysShowKeys ? *alwaysShowKeys : QString()),
      mInitialMorePanelKeys(morePanelKeys ? *morePanelKeys : QString()),
      mInitialAlwaysHideKeys(alwaysHideKeys ? *alwaysHideKeys : QString())
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    mPixelRatio = pixelRatioAtCursor();
    buildWidgets();
    AppleStyleParams params;
    params.qssFiles = QStringList{desktopBarStyleSheetPath()};
    params.pixelRatio = mPixelRatio;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    fillRows();
}

EditToolBallActionsDialog::~EditToolBallActionsDialog()
{
    // The floating picture has no parent: it would outlive the dialog.
    delete mDragImage;
    mDragImage = nullptr;
}

QWidget* EditToolBallActionsDialog::dragImage() const
{
    return mDragImage;
}

void EditToolBallActionsDialog::buildWidgets()
{
    initDesktopBarResources();
    mRootLayout = new QVBoxLayout(this);
    mRootLayout->setContentsMargins(0, 0, 0, 0);
    mRootLayout->setSpacing(0);

    auto* rowsArea = new QWidget(this);
    auto* rowsAreaLayout = new QVBoxLayout(rowsArea);
    rowsAreaLayout->setContentsMargins(scaled(16), scaled(16), scaled(16), 0);
    rowsAreaLayout->setSpacing(0);
    mRowsContainer = new QWidget(rowsArea);
    mRowsContainer->setObjectName(QStringLiteral("ToolBallActionItemsContainer"));
    mRowsContainer->setAttribute(Qt::WA_StyledBackground);
    mRowsLayout = new QVBoxLayout(mRowsContainer);
    mRowsLayout->setContentsMargins(scaled(8), scaled(8), scaled(8), scaled(8));
    mRowsLayout->setSpacing(scaled(4));
    mRowsLayout->setAlignment(Qt::AlignTop);
    rowsAreaLayout->addWidget(mRowsContainer);
    mRootLayout->addWidget(rowsArea);

    auto* tipsArea = new QWidget(this);
    auto* tipsLayout = new QVBoxLayout(tipsArea);
    tipsLayout->setContentsMargins(scaled(16), scaled(12), scaled(16), 0);
    tipsLayout->setSpacing(0);
    mTipsLabel = new QLabel(
        tr("* Drag items to adjust order. Use the drop-down list to change where each action appears."), tipsArea);
    mTipsLabel->setObjectName(QStringLiteral("DragTipsLabel"));
    mTipsLabel->setWordWrap(true);
    QFont tipsFont = mTipsLabel->font();
    tipsFont.setPointSize(9);
    mTipsLabel->setFont(tipsFont);
    tipsLayout->addWidget(mTipsLabel);
    mRootLayout->addWidget(tipsArea);

    mButtonsContainer = new QWidget(this);
    mButtonsContainer->setObjectName(QStringLiteral("ToolBallButtonsContainer"));
    mButtonsContainer->setAttribute(Qt::WA_StyledBackground);
    auto* buttonsLayout = new QVBoxLayout(mButtonsContainer);
    buttonsLayout->setContentsMargins(scaled(16), scaled(16), scaled(16), scaled(16));
    buttonsLayout->setSpacing(0);
    auto* buttonRow = new QWidget(mButtonsContainer);
    auto* rowLayout = new QHBoxLayout(buttonRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(scaled(8));
    mRestoreButton = new QPushButton(tr("Restore Defaults"), buttonRow);
    mRestoreButton->setObjectName(QStringLiteral("BtnRestore"));
    mConfirmButton = new QPushButton(tr("Confirm"), buttonRow);
    mConfirmButton->setObjectName(QStringLiteral("BtnConfirm"));
    mCancelButton = new QPushButton(tr("Cancel"), buttonRow);
    mCancelButton->setObjectName(QStringLiteral("BtnCancel"));
    rowLayout->addWidget(mRestoreButton);
    rowLayout->addStretch();
    rowLayout->addWidget(mConfirmButton);
    rowLayout->addWidget(mCancelButton);
    buttonsLayout->addWidget(buttonRow);
    mRootLayout->addWidget(mButtonsContainer);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    connect(mRestoreButton, &QPushButton::clicked, this, &EditToolBallActionsDialog::onRestoreDefaults);
    connect(mConfirmButton, &QPushButton::clicked, this, &EditToolBallActionsDialog::onApplyChanges);
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void EditToolBallActionsDialog::clearRows()
{
    for (ToolBallActionItemWidget* row : qAsConst(mRows)) {
        mRowsLayout->removeWidget(row);
        delete row;
    }
    mRows.clear();
}

void EditToolBallActionsDialog::fillRows()
{
    clearRows();
    if (!mActions) {
        return;
    }
    const QStringList show = DesktopBarKeyLists::split(mAlwaysShowKeys ? *mAlwaysShowKeys : QString());
    const QStringList more = DesktopBarKeyLists::split(mMorePanelKeys ? *mMorePanelKeys : QString());
    const QStringList hide = DesktopBarKeyLists::split(mAlwaysHideKeys ? *mAlwaysHideKeys : QString());
    QHash<QString, DesktopBarAction> byKey;
    for (const DesktopBarAction& action : qAsConst(*mActions)) {
        byKey.insert(action.key, action);
    }
    QList<DesktopBarAction> ordered;
    for (const QStringList* list : {&show, &more, &hide}) {
        for (const QString& key : *list) {
            const auto it = byKey.find(key);
            if (it != byKey.end()) {
                ordered << it.value();
                byKey.erase(it);
            }
        }
    }
    for (const DesktopBarAction& action : qAsConst(*mActions)) {
        const auto it = byKey.find(action.key);
        if (it != byKey.end()) {
            ordered << it.value();
            byKey.erase(it);
        }
    }
    const QSet<QString> shown(show.begin(), show.end());
    const QSet<QString> hidden(hide.begin(), hide.end());
    for (const DesktopBarAction& action : qAsConst(ordered)) {
        auto* row = new ToolBallActionItemWidget(action, mPixelRatio, mRowsContainer);
        const int mode = shown.contains(action.key)    ? ToolBallActionItemWidget::AlwaysShow
                         : hidden.contains(action.key) ? ToolBallActionItemWidget::AlwaysHide
                                                       : ToolBallActionItemWidget::MoreTools;
        row->setVisibilityMode(mode);
        connect(row, &ToolBallActionItemWidget::sigDragStarted, this,
                &EditToolBallActionsDialog::onItemDragStarted);
        connect(row, &ToolBallActionItemWidget::sigDragging, this,
                &EditToolBallActionsDialog::onItemDragging);
        connect(row, &ToolBallActionItemWidget::sigDragFinished, this,
                &EditToolBallActionsDialog::onItemDragFinished);
        connect(row, &ToolBallActionItemWidget::sigVisibilityModeChanged, this,
                [this](ToolBallActionItemWidget* widget, ToolBallActionItemWidget::VisibilityMode changed) {
                    onVisibilityModeChanged(widget, changed);
                });
        mRows << row;
        mRowsLayout->addWidget(row);
    }
}

int EditToolBallActionsDialog::exec()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen ? screen->availableGeometry() : QRect();
    mPixelRatio = pixelRatioAtCursor();
    // The sheet's fonts and paddings count in the sizes below.
    ensurePolished();
    mRowsContainer->adjustSize();
    QCoreApplication::processEvents();
    const int rowsHeight = mRowsContainer->sizeHint().height();
    const double r = mPixelRatio;
    QSize size(qRound(mDialogWidth * r),
               qRound(32 * r) + 2 * qRound(16 * r) + 2 * qRound(12 * r) + qRound(20 * r) + rowsHeight);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Larger fonts than the sizes assume would cut the texts off: the content may ask for more.
    size = size.expandedTo(minimumSizeHint());
    setFixedSize(size);
    const int width = size.width();
    const int height = size.height();
    if (screen) {
        const QPoint centre = available.center();
        move(centre.x() - width / 2, centre.y() - height / 2);
    }
    return QDialog::exec();
}

void EditToolBallActionsDialog::done(int result)
{
    cancelDrag();
    QDialog::done(result);
}

void EditToolBallActionsDialog::relayoutRows(bool withPlaceholder)
{
    while (mRowsLayout->count() > 0) {
        delete mRowsLayout->takeAt(0);
    }
    int counted = 0;
    for (ToolBallActionItemWidget* row : qAsConst(mRows)) {
        if (withPlaceholder && row == mDraggedRow) {
            continue;
        }
        if (withPlaceholder && counted == mPlaceholderIndex) {
            mRowsLayout->addWidget(mPlaceholder);
        }
        row->show();
        mRowsLayout->addWidget(row);
        ++counted;
    }
    if (withPlaceholder && mPlaceholderIndex >= counted) {
        mRowsLayout->addWidget(mPlaceholder);
    }
}

void EditToolBallActionsDialog::onItemDragStarted(ToolBallActionItemWidget* widget)
{
    if (!widget || mDraggedRow) {
        return;
    }
    mDraggedRow = widget;
    mDragIndex = mRows.indexOf(widget);
    mGrabOffset = widget->mapFromGlobal(QCursor::pos());
    const QPixmap picture = widget->grab();
    mDragImage = new QLabel;
    mDragImage->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    mDragImage->setAttribute(Qt::WA_TranslucentBackground);
    mDragImage->setPixmap(picture);
    mDragImage->setWindowOpacity(0.9);
    mDragImage->move(QCursor::pos() - mGrabOffset);
    mDragImage->show();
    widget->hide();
    mPlaceholder = new QWidget(mRowsContainer);
    mPlaceholder->setObjectName(QStringLiteral("DragPlaceholder"));
    mPlaceholder->setAttribute(Qt::WA_StyledBackground);
    mPlaceholder->setFixedHeight(widget->height());
    mPlaceholder->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 120, 215, 0.3); border-radius: 4px;"));
    mPlaceholderIndex = mDragIndex;
    relayoutRows(true);
}

void EditToolBallActionsDialog::onItemDragging(ToolBallActionItemWidget* widget, QPoint globalPos)
{
    Q_UNUSED(widget);
    if (mDragImage) {
        mDragImage->move(globalPos - mGrabOffset);
    }
    if (!mPlaceholder || !mDraggedRow) {
        return;
    }
    const int y = mRowsContainer->mapFromGlobal(globalPos).y();
    int n = 0;
    int below = 0;
    for (int i = 0; i < mRowsLayout->count(); ++i) {
        QWidget* item = mRowsLayout->itemAt(i)->widget();
        if (!item || item == mPlaceholder) {
            continue;
        }
        ++n;
        if (item->y() + item->height() / 2 < y) {
            below = n;
        }
    }
    const int index = qBound(0, below, n);
    if (index == mPlaceholderIndex) {
        return;
    }
    mPlaceholderIndex = index;
    relayoutRows(true);
}

void EditToolBallActionsDialog::onItemDragFinished(ToolBallActionItemWidget* widget)
{
    if (!widget || widget != mDraggedRow) {
        return;
    }
    int target = mRows.size();
    int counted = 0;
    for (int i = 0; i < mRows.size(); ++i) {
        if (mRows[i] == mDraggedRow) {
            continue;
        }
        if (counted == mPlaceholderIndex) {
            target = i;
            break;
        }
        ++counted;
    }
    if (mDragIndex >= 0 && mDragIndex < target) {
        --target;
    }
    target = qBound(0, target, qMax(0, mRows.size() - 1));
    if (mDragImage) {
        mDragImage->hide();
        mDragImage->deleteLater();
        mDragImage = nullptr;
    }
    if (mPlaceholder) {
        mRowsLayout->removeWidget(mPlaceholder);
        delete mPlaceholder;
        mPlaceholder = nullptr;
    }
    mPlaceholderIndex = -1;
    if (mDragIndex >= 0 && target != mDragIndex) {
        mRows.move(mDragIndex, target);
    }
    const int at = mRows.indexOf(widget);
    ToolBallActionItemWidget* prev = at > 0 ? mRows[at - 1] : nullptr;
    ToolBallActionItemWidget* next = at >= 0 && at + 1 < mRows.size() ? mRows[at + 1] : nullptr;
    const int own = widget->visibilityMode();
    int mode = ToolBallActionItemWidget::MoreTools;
    if (prev && next) {
        const int p = prev->visibilityMode();
        const int n = next->visibilityMode();
        mode = p == n ? p : (own == p || own == n) ? own : p;
    } else if (prev) {
        mode = own;
    } else if (next) {
        mode = next->visibilityMode();
    }
    if (mode != own) {
        mSuppressModeReaction = true;
        widget->setVisibilityMode(mode);
        mSuppressModeReaction = false;
    }
    widget->show();
    mDraggedRow = nullptr;
    mDragIndex = -1;
    relayoutRows(false);
}

void EditToolBallActionsDialog::cancelDrag()
{
    delete mDragImage;
    mDragImage = nullptr;
    if (mPlaceholder) {
        mRowsLayout->removeWidget(mPlaceholder);
        delete mPlaceholder;
        mPlaceholder = nullptr;
    }
    mPlaceholderIndex = -1;
    if (mDraggedRow) {
        mDraggedRow->abandonDrag();
        mDraggedRow = nullptr;
        mDragIndex = -1;
        relayoutRows(false);
    }
}

void EditToolBallActionsDialog::onVisibilityModeChanged(ToolBallActionItemWidget* widget, int mode)
{
    if (mSuppressModeReaction) {
        return;
    }
    const int i = mRows.indexOf(widget);
    if (i < 0) {
        return;
    }
    int t = 0;
    for (int j = 0; j < mRows.size(); ++j) {
        if (j != i && mRows[j]->visibilityMode() <= mode) {
            t = j + 1;
        }
    }
    if (i < t) {
        --t;
    }
    if (t != i && t >= 0 && t < mRows.size()) {
        mRows.move(i, t);
    }
    relayoutRows(false);
}

void EditToolBallActionsDialog::onApplyChanges()
{
    if (mActions) {
        QList<DesktopBarAction> catalogue;
        QStringList lists[3];
        for (ToolBallActionItemWidget* row : qAsConst(mRows)) {
            catalogue << row->action();
            const int mode = qBound(0, row->visibilityMode(), 2);
            lists[mode] << row->action().key;
        }
        *mActions = catalogue;
        QString* targets[] = {mAlwaysShowKeys, mMorePanelKeys, mAlwaysHideKeys};
        for (int i = 0; i < 3; ++i) {
            if (targets[i]) {
                *targets[i] = lists[i].join(QLatin1Char(','));
            }
        }
    }
    accept();
}

void EditToolBallActionsDialog::onRestoreDefaults()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&EditToolBallActionsDialog::sigRestoreDefaultsRequested))) {
        emit sigRestoreDefaultsRequested();
    } else {
        if (mActions) {
            *mActions = mInitialActions;
        }
        if (mAlwaysShowKeys) {
            *mAlwaysShowKeys = mInitialAlwaysShowKeys;
        }
        if (mMorePanelKeys) {
            *mMorePanelKeys = mInitialMorePanelKeys;
        }
        if (mAlwaysHideKeys) {
            *mAlwaysHideKeys = mInitialAlwaysHideKeys;
        }
    }
    fillRows();
}
