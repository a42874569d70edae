#include "pins/groups/PinGroupManageWindow.h"

#include "configuration/ConfStorage.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/ClearConfirmDialog.h"
#include "pins/groups/PinGroupColors.h"
#include "pins/groups/PinGroupCreateDialog.h"
#include "pins/groups/PinGroupList.h"
#include "pins/groups/RemoveConfirmDialog.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/ColorSelectButton.h"
#include "style/ProgramStyleSheet.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace PinGroupManageWindowDetail {
QPointer<PinGroupManageWindow>& window()
{
    static QPointer<PinGroupManageWindow> open;
    return open;
}
} // namespace PinGroupManageWindowDetail

void PinGroupManageWindow::showManageWindow()
{
    if (!PinGroupManageWindowDetail::window()) {
        PinGroupManageWindowDetail::window() = new PinGroupManageWindow;
    }
    PinGroupManageWindow* window = PinGroupManageWindowDetail::window();
    window->raise();
    window->activateWindow();
}

PinGroupManageWindow* PinGroupManageWindow::current()
{
    return PinGroupManageWindowDetail::window().data();
}

PinGroupManageWindow::PinGroupManageWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PinGroupManage"));
    setWindowTitle(tr("Manage pin groups"));
    resize(513, 402);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto* outer = new QHBoxLayout(central);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    outer->addLayout(columns);

    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    mList = new QListWidget(central);
    mList->setObjectName(QStringLiteral("listGroup"));
    mList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mList->setDragDropMode(QAbstractItemView::InternalMove);
    mList->setDefaultDropAction(Qt::IgnoreAction);
    left->addWidget(mList);
    mCreate = new QPushButton(tr("Create Pin Group"), central);
    mCreate->setObjectName(QStringLiteral("btnCreate"));
    left->addWidget(mCreate);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    right->addStretch();
    auto* nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* label = new QLabel(tr("Group Name:"), central);
    label->setObjectName(QStringLiteral("label"));
    mName = new QLineEdit(central);
    mName->setObjectName(QStringLiteral("edtGroupName"));
    nameRow->addWidget(label);
    nameRow->addWidget(mName);
    right->addLayout(nameRow);
    auto* colorRow = new QHBoxLayout;
    colorRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    mColorBox = new QCheckBox(tr("Set group color"), central);
    mColorBox->setObjectName(QStringLiteral("cboxColor"));
    mColor = new ColorSelectButton(central);
    mColor->setObjectName(QStringLiteral("btnColor"));
    mColor->setText(tr("Select Color"));
    mColor->setEnabled(false);
    colorRow->addWidget(mColorBox);
    colorRow->addWidget(mColor);
    colorRow->addStretch();
    right->addLayout(colorRow);
    mError = new QLabel(central);
    mError->setObjectName(QStringLiteral("lblErrorTips"));
    mError->setProperty("ErrorLabel", QStringLiteral("1"));
    right->addWidget(mError);
    mApply = new QPushButton(tr("Apply the changes"), central);
    mApply->setObjectName(QStringLiteral("btnApply"));
    right->addWidget(mApply);
    mDefaultNote = new QLabel(tr("The default group cannot be removed"), central);
    mDefaultNote->setObjectName(QStringLiteral("lblRemovedDefalut"));
    mDefaultNote->setAlignment(Qt::AlignCenter);
    mDefaultNote->setProperty("ErrorLabel", QStringLiteral("1"));
    right->addWidget(mDefaultNote);
    mRemove = new QPushButton(tr("Remove Group"), central);
    mRemove->setObjectName(QStringLiteral("btnRemove"));
    mRemove->setProperty("DangerButton", QStringLiteral("1"));
    right->addWidget(mRemove);
    mClearPins = new QPushButton(tr("Clear Group Pin"), central);
    mClearPins->setObjectName(QStringLiteral("btnClearPin"));
    mClearPins->setProperty("WarnButton", QStringLiteral("1"));
    right->addWidget(mClearPins);
    right->addStretch();
    columns->addLayout(right);

    connect(mList, &QListWidget::currentRowChanged, this, &PinGroupManageWindow::onCurrentRowChanged);
    PinGroupColors::addPresetColors(mColor);

    mPixelRatio = getPixelRatio(QCursor::pos());
    AppleStyleParams params;
    params.qssFiles = QStringList{programStyleSheet(QStringLiteral("res/qss/PinGroupManageWindow.qss"),
                                                    QStringLiteral(":/qss/PinGroupManageWindow"))};
    params.pixelRatio = mPixelRatio;
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, params);

    refresh();

    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int w = int(mPixelRatio * 40 + mList->sizeHintForColumn(0));
    mList->setMinimumSize(w, qRound(0.2 * avail.height()));
    mList->setMaximumWidth(w);
    QSize size = sizeHint();
    size.setWidth(std::max(size.width(), qRound(540 * mPixelRatio)));
    size.setHeight(std::max(size.height(), qRound(420 * mPixelRatio)));
    resize(size);
    move(avail.center() - QPoint(width() / 2, height() / 2));
    show();

    connect(mName, &QLineEdit::textChanged, this, [this](const QString& text) {
        mError->clear();
        mApply->setEnabled(!text.isEmpty());
    });
    connect(mColorBox, &QCheckBox::toggled, mColor, &QWidget::setEnabled);
    connect(mApply, &QPushButton::clicked, this, &PinGroupManageWindow::onApply);
    connect(mCreate, &QPushButton::clicked, this, &PinGroupManageWindow::onCreate);
    connect(mRemove, &QPushButton::clicked, this, &PinGroupManageWindow::onRemove);
    connect(mClearPins, &QPushButton::clicked, this, &PinGroupManageWindow::onClear);
    // Qt moves a dragged row as an insertion and a removal; the order is read afterwards.
    connect(mList->model(), &QAbstractItemModel::rowsMoved, this, &PinGroupManageWindow::onRowsMoved);
    connect(mList->model(), &QAbstractItemModel::rowsRemoved, this, [this]() {
        if (!mRefreshing && mList->count() == int(PinWindowRoute::groupManage()->groups().size())) {
            onRowsMoved();
        }
    });
}

PinGroupManageWindow::~PinGroupManageWindow() = default;

void PinGroupManageWindow::refresh()
{
    mRefreshing = true;
    PinGroupList::refreshGroupList(mList, mPixelRatio, true);
    mRefreshing = false;
}

QString PinGroupManageWindow::currentId() const
{
    QListWidgetItem* item = mList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void PinGroupManageWindow::onCurrentRowChanged(int row)
{
    QListWidgetItem* item = mList->item(row);
    PinGroupManage* groups = PinWindowRoute::groupManage();
    const PinGroup* group = item ? groups->findGroup(item->data(Qt::UserRole).toString()) : nullptr;
    if (!group) {
        return;
    }
    const bool isDefault = group->id() == groups->defaultGroupId();
    mRemove->setVisible(!isDefault);
    mDefaultNote->setVisible(isDefault);
    mName->setText(group->name());
    mColor->setColor(group->color());
    mColorBox->setChecked(group->color().isValid());
}

void PinGroupManageWindow::onApply()
{
    const QString name = mName->text();
    if (name.isEmpty()) {
        mError->setText(tr("Group name can't be empty"));
        return;
    }
    PinGroupManage* groups = PinWindowRoute::groupManage();
    PinGroup* group = groups->findGroup(currentId());
    if (!group) {
        return;
    }
    if (name != group->name() && groups->findGroupByName(name)) {
        mError->setText(tr("Group name already exists"));
        return;
    }
    PinGroup edited(group->json);
    edited.json.insert(QStringLiteral("name"), name);
    edited.setColor(mColorBox->isChecked() ? mColor->color() : QColor());
    groups->store()->set(group->confKey(), edited.json);
    refresh();
}

void PinGroupManageWindow::onRowsMoved()
{
    QStringList ids;
    for (int row = 0; row < mList->count(); ++row) {
        ids << mList->item(row)->data(Qt::UserRole).toString();
    }
    PinWindowRoute::groupManage()->setGroupOrder(ids);
}

void PinGroupManageWindow::onCreate()
{
    if (PinGroupCreateDialog::getNewGroup(nullptr, nullptr) == 1) {
        refresh();
        mList->setCurrentRow(mList->count() - 1);
    }
}

void PinGroupManageWindow::onRemove()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        return;
    }
    RemoveConfirmDialog dialog(id, this);
    if (dialog.exec() == 1) {
        refresh();
    }
}

void PinGroupManageWindow::onClear()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        return;
    }
    ClearConfirmDialog dialog(id, this);
    dialog.exec();
}
