#include "pins/groups/PinGroupCreateDialog.h"

#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/PinGroupColors.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/ColorSelectButton.h"

#include <QCheckBox>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace PinGroupCreateDialogDetail {
QPointer<PinGroupCreateDialog>& openDialog()
{
    static QPointer<PinGroupCreateDialog> dialog;
    return dialog;
}
} // namespace PinGroupCreateDialogDetail

PinGroupCreateDialog::PinGroupCreateDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgCreatePinGroup"));
    setWindowTitle(tr("Create Pin Group"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    resize(291, 139);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(tr("New Group Name:"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    mName = new QLineEdit(this);
    mName->setObjectName(QStringLiteral("edtGroupName"));
    mName->setPlaceholderText(tr("Enter Group Name"));
    layout->addWidget(mName);
    auto* colorRow = new QHBoxLayout;
    colorRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mSetColor = new QCheckBox(tr("Set group color"), this);
    mSetColor->setObjectName(QStringLiteral("cboxSetColor"));
    mColor = new ColorSelectButton(this);
    mColor->setObjectName(QStringLiteral("btnColor"));
    mColor->setText(tr("Select Color"));
    mColor->setEnabled(false);
    colorRow->addWidget(mSetColor);
    colorRow->addWidget(mColor);
    colorRow->addStretch();
    layout->addLayout(colorRow);
    mSwitchNew = new QCheckBox(tr("Switch to New Group"), this);
    mSwitchNew->setObjectName(QStringLiteral("cboxSwitchNew"));
    layout->addWidget(mSwitchNew);
    mError = new QLabel(this);
    mError->setObjectName(QStringLiteral("lblErrorTips"));
    mError->setProperty("ErrorLabel", QStringLiteral("1"));
    layout->addWidget(mError);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    mCreate = new QPushButton(tr("Create"), this);
    mCreate->setObjectName(QStringLiteral("btnCreate"));
    mCreate->setEnabled(false);
    mCreate->setProperty("MainButton", QStringLiteral("1"));
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(mCreate);
    buttons->addWidget(mCancel);
    layout->addLayout(buttons);

    PinGroupColors::addPresetColors(mColor);
    connect(mSetColor, &QCheckBox::toggled, mColor, &QWidget::setEnabled);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mName, &QLineEdit::textChanged, this, [this](const QString& text) {
        mError->clear();
        mCreate->setEnabled(!text.isEmpty());
    });
    connect(mCreate, &QPushButton::clicked, this, &PinGroupCreateDialog::onCreate);
    connect(mName, &QLineEdit::returnPressed, this, &PinGroupCreateDialog::onCreate);
}

PinGroupCreateDialog::~PinGroupCreateDialog() = default;

PinGroupCreateDialog* PinGroupCreateDialog::openDialog()
{
    return PinGroupCreateDialogDetail::openDialog().data();
}

void PinGroupCreateDialog::onCreate()
{
    const QString name = mName->text();
    if (name.isEmpty()) {
        mError->setText(tr("Group name can't be empty"));
        return;
    }
    PinGroupManage* groups = PinWindowRoute::groupManage();
    if (groups->findGroupByName(name)) {
        mError->setText(tr("Group name already exists"));
        return;
    }
    const QString id = groups->createGroup(name, mSetColor->isChecked() ? mColor->color() : QColor());
    if (id.isEmpty()) {
        qWarning() << "[PinGroupCreateDialog::onCreate] the group was not created";
        return;
    }
    if (mSwitchNew->isChecked() && PinWindowRoute::exists()) {
        PinWindowRoute::instance()->switchGroup(id);
    }
    mCreatedId = id;
    accept();
}

int PinGroupCreateDialog::getNewGroup(QWidget* parent, QString* newId)
{
    if (PinGroupCreateDialog* open = openDialog()) {
        open->reject();
    }
    PinGroupCreateDialog dialog(parent);
    PinGroupCreateDialogDetail::openDialog() = &dialog;
    const QPoint at = parent ? parent->geometry().center() : QCursor::pos();
    const double ratio = getPixelRatio(at);
    AppleStyleParams params;
    params.pixelRatio = ratio;
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(&dialog, params);
    dialog.adjustSize();
    dialog.resize(std::max(dialog.width(), qRound(ratio * 300)), dialog.height());
    QRect area = parent ? parent->geometry() : QRect();
    if (!parent) {
        if (QScreen* screen = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at)
                                                            : QGuiApplication::primaryScreen()) {
            area = screen->geometry();
        }
    }
    if (area.isValid()) {
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    const int result = dialog.exec();
    if (newId) {
        *newId = dialog.createdId();
    }
    return result;
}
