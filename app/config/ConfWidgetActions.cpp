#include "config/ConfWidgetActions.h"

#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "config/EditActionDialog.h"
#include "config/IgnoreProgramPicker.h"
#include "config/JuxActionsWidget.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "notification/JuxMsgBox.h"
#include "style/PixelRatio.h"
#include "widget/JuxFlowLayout.h"
#include "widget/JuxSplitLine.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace ZuvConf {

namespace ConfWidgetActionsNames {
const QString kIgnoreKey = QStringLiteral("Shortcut.IgnoreProcessList");
} // namespace ConfWidgetActionsNames

ConfWidgetActions::ConfWidgetActions(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent), mRatio(getPixelRatio(parent ? parent->window() : this))
{
    mLayout = new QGridLayout(this);
    mLayout->setSpacing(0);
    mLayout->setHorizontalSpacing(int(6 * mRatio));
    // The names take what the fields leave, and wrap where that is little.
    mLayout->setColumnStretch(0, 1);
    QMargins margins = mLayout->contentsMargins();
    margins.setLeft(0);
    mLayout->setContentsMargins(margins);

    for (VelmoAction* action : VelmoActionManage::instance()->getActions()) {
        addRow(action);
    }

    mBottomBar = new QWidget(this);
    // The buttons wrap onto a second line where the page is narrow.
    auto* bar = new JuxFlowLayout(mBottomBar, 12);
    bar->setContentsMargins(0, 0, 0, 0);
    const auto makeButton = [this, bar](const QString& text) {
        auto* button = new QPushButton(text, mBottomBar);
        button->setObjectName(QStringLiteral("AddAction"));
        bar->addWidget(button);
        return button;
    };
    mBtnAdd = makeButton(tr("Add New Action"));
    mBtnClearActions = makeButton(tr("Clear All Actions"));
    mBtnClearShortcuts = makeButton(tr("Clear All Shortcuts"));
    mBtnIgnore = makeButton(QString());
    refreshIgnoreButton();
    connect(mBtnAdd, &QPushButton::clicked, this, &ConfWidgetActions::onAddAction);
    connect(mBtnClearActions, &QPushButton::clicked, this, &ConfWidgetActions::onClearActions);
    connect(mBtnClearShortcuts, &QPushButton::clicked, this, &ConfWidgetActions::onClearShortcuts);
    connect(mBtnIgnore, &QPushButton::clicked, this, &ConfWidgetActions::onIgnoreList);

    connectManager();
    scheduleRelayout();
}

ConfigItemWidget* ConfWidgetActions::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetActions(item, parent);
}

void ConfWidgetActions::connectManager()
{
    mAddedConnection = connect(VelmoActionManage::instance(), &VelmoActionManage::sigNewActionAdded, this,
                               [this](VelmoActionPtr action) {
                                   addRow(action);
                                   scheduleRelayout();
                               });
}

void ConfWidgetActions::retranslateUi()
{
    refreshIgnoreButton();
}

void ConfWidgetActions::refreshIgnoreButton()
{
    IgnoreProgramPicker::refreshCountButton(
        mBtnIgnore, VelmoActionManage::instance()->store()->get<QString>(ConfWidgetActionsNames::kIgnoreKey));
}

void ConfWidgetActions::addRow(VelmoAction* action)
{
    for (JuxActionsWidget* row : std::as_const(mRows)) {
        if (row->confKey() == action->confKey()) {
            return; // one row per key
        }
    }
    auto* row = new JuxActionsWidget(this, mRatio, action);
    mRows << row;
    connect(row, &JuxActionsWidget::sigDelAction, this, [this, row] { onRowDeleted(row); });
}

void ConfWidgetActions::onRowDeleted(JuxActionsWidget* row)
{
    mRows.removeAll(row);
    row->deleteLater();
    scheduleRelayout();
}

void ConfWidgetActions::scheduleRelayout()
{
    if (mRelayoutPending) {
        return;
    }
    mRelayoutPending = true;
    QPointer<ConfWidgetActions> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) {
            self->relayout();
        }
    });
}

int ConfWidgetActions::wideMinimumWidth() const
{
    int title = 0;
    int key = 0;
    int rest = 0;
    for (const JuxActionsWidget* row : mRows) {
        title = qMax(title, row->titleLabel()->minimumSizeHint().width());
        key = qMax(key, row->keyEdit()->minimumSizeHint().width());
        rest = qMax(rest, row->container()->minimumSizeHint().width());
    }
    const QMargins m = mLayout->contentsMargins();
    return title + key + rest + 2 * mLayout->horizontalSpacing() + m.left() + m.right();
}

int ConfWidgetActions::availableWidth() const
{
    // Inside the settings' scroll area the page is as wide as its viewport shows, less where it
    // begins; its own width would follow its minimum and scroll sideways.
    for (const QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
            const int start = mapTo(area->viewport(), QPoint(0, 0)).x();
            return area->viewport()->width() - 2 * qMax(0, start);
        }
    }
    return width();
}

bool ConfWidgetActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == mWatchedViewport) {
        scheduleRelayout();
    }
    return ConfigItemWidget::eventFilter(watched, event);
}

void ConfWidgetActions::showEvent(QShowEvent* event)
{
    ConfigItemWidget::showEvent(event);
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) {
            if (mWatchedViewport != area->viewport()) {
                mWatchedViewport = area->viewport();
                mWatchedViewport->installEventFilter(this);
            }
            break;
        }
    }
    scheduleRelayout();
}

void ConfWidgetActions::resizeEvent(QResizeEvent* event)
{
    ConfigItemWidget::resizeEvent(event);
    // Outside a scroll area the page's own width is what it has.
    if (!mWatchedViewport) {
        scheduleRelayout();
    }
}

void ConfWidgetActions::relayout()
{
    // Where the name, the key and the row's switches do not fit side by side, the switches go
    // on a line of their own below the key.
    const bool narrow = !mRows.isEmpty() && wideMinimumWidth() > availableWidth();
    const int lines = narrow ? 3 : 2;
    for (int i = 0; i < mRows.size(); ++i) {
        JuxActionsWidget* row = mRows.at(i);
        if (row->gridRow() == lines * i && narrow == mNarrow) {
            continue;
        }
        mLayout->addWidget(row->titleLabel(), lines * i, 0);
        mLayout->addWidget(row->keyEdit(), lines * i, 1);
        if (narrow) {
            mLayout->addWidget(row->container(), lines * i + 1, 0, 1, 2, Qt::AlignRight);
            mLayout->addWidget(row->separator(), lines * i + 2, 0, 1, 2);
        } else {
            mLayout->addWidget(row->container(), lines * i, 2);
            mLayout->addWidget(row->separator(), lines * i + 1, 0, 1, 3);
        }
        row->setGridRow(lines * i);
    }
    mNarrow = narrow;
    mLayout->addWidget(mBottomBar, lines * mRows.size(), 0, 1, narrow ? 2 : 3);
    mRelayoutPending = false;
}

bool ConfWidgetActions::confirm(const QString& title, const QString& message)
{
    QPointer<ConfWidgetActions> self(this);
    JuxMsgBox box(this);
    box.setTitle(title);
    box.setMessage(message);
    box.setButton(JuxMsgBox::ButtonCancel, tr("No"), JuxMsgBox::ButtonColorNone);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("Yes"), JuxMsgBox::ButtonColorDanger);
    const int result = box.exec();
    return self && result == 1;
}

void ConfWidgetActions::onAddAction()
{
    QPointer<ConfWidgetActions> self(this);
    QPointer<EditActionDialog> dialog = new EditActionDialog(QJsonObject(), parentWidget());
    const int result = dialog->exec();
    // Deleted here rather than later: a deferred delete could land in a nested loop of the next
    // editor.
    const QJsonObject accepted = dialog ? dialog->record() : QJsonObject();
    delete dialog;
    if (!self || result != QDialog::Accepted || accepted.isEmpty()) {
        return;
    }
    VelmoActionManage* manage = VelmoActionManage::instance();
    QJsonObject record = accepted;
    // The manager raises its counter past the index it is given.
    record.insert(QStringLiteral("index"), manage->nextIndex());
    manage->store()->createDynamicConf(
        QStringLiteral("Action.") + record.value(QStringLiteral("title")).toString(), record, nullptr);
    scheduleRelayout();
}

void ConfWidgetActions::onClearActions()
{
    if (!confirm(tr("Clear All Actions"), tr("Clear all actions?"))) {
        return;
    }
    const QList<JuxActionsWidget*> rows = mRows;
    for (JuxActionsWidget* row : rows) {
        row->remove();
    }
}

void ConfWidgetActions::onClearShortcuts()
{
    if (!confirm(tr("Clear All Shortcuts"), tr("Clear all shortcuts?"))) {
        return;
    }
    const QList<JuxActionsWidget*> rows = mRows;
    for (JuxActionsWidget* row : rows) {
        row->keyEdit()->cleanSetting();
    }
}

void ConfWidgetActions::onIgnoreList()
{
    ConfStorage* store = VelmoActionManage::instance()->store();
    QString chosen;
    QPointer<ConfWidgetActions> self(this);
    if (IgnoreProgramPicker::pick(this, store->get<QString>(ConfWidgetActionsNames::kIgnoreKey),
                                  tr("Refresh successful"), &chosen) &&
        self) {
        store->set(ConfWidgetActionsNames::kIgnoreKey, chosen);
        refreshIgnoreButton();
    }
}

void ConfWidgetActions::restoreDefault()
{
    disconnect(mAddedConnection);
    VelmoActionManage::instance()->restoreDefaultConf();
    connectManager();
}

} // namespace ZuvConf
