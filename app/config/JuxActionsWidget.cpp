#include "config/JuxActionsWidget.h"

#include "config/ActionRecord.h"
#include "config/EditActionDialog.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "base/ScriptPreset.h"
#include "platform/kits/VelmoIcon.h"
#include "widget/JuxSplitLine.h"
#include "widget/WrapWhenNarrowLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

JuxActionsWidget::JuxActionsWidget(QWidget* page, double pixelRatio, VelmoAction* action)
    : QObject(page), mRecord(action->json), mKey(action->confKey()), mPage(page), mShortcut(action->shortcut())
{
    mTitle = new WrapWhenNarrowLabel(page);
    mTitle->setText(action->isSystemAction() ? shownSystemActionTitle(action->title()) : ActionRecord::title(mRecord));
    mTitle->setProperty("ConfigItemWidgetLabel", "1");

    mKeyEdit = new KeySequenceEdit(ActionRecord::shortCut(mRecord), page);
    mKeyEdit->setAllowSimpleKey(false);
    mStateAction = mKeyEdit->addAction(QIcon(), QLineEdit::LeadingPosition);
    if (mShortcut) {
        connect(mStateAction, &QAction::triggered, mShortcut.data(), [this] {
            if (mShortcut) {
                mShortcut->setShortcutAgain();
            }
        });
        connect(mShortcut.data(), &QxtGlobalShortcut::stateChanged, this, &JuxActionsWidget::showState);
        showState(mShortcut->state());
    } else {
        showState(QxtGlobalShortcut::StateNone);
    }

    mContainer = new QWidget(page);
    auto* layout = new QHBoxLayout(mContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(8 * pixelRatio));
    mTrayBox = new QCheckBox(tr("Tray menu"), mContainer);
    mTrayBox->setChecked(ActionRecord::showOnTray(mRecord));
    layout->addWidget(mTrayBox);
    mBtnEdit = new QPushButton(QString(QChar(0xE603)), mContainer);
    mBtnEdit->setProperty("IconFont", "1");
    mBtnEdit->setToolTip(tr("Edit Action"));
    mBtnEdit->setAccessibleName(mBtnEdit->toolTip());
    layout->addWidget(mBtnEdit);
    mBtnDelete = new QPushButton(QString(QChar(0xE62E)), mContainer);
    mBtnDelete->setProperty("IconFont", "1");
    mBtnDelete->setToolTip(tr("Delete Action"));
    mBtnDelete->setAccessibleName(mBtnDelete->toolTip());
    mBtnDelete->setStyleSheet(QStringLiteral("color: rgb(255, 85, 85);"));
    layout->addWidget(mBtnDelete);

    mSeparator = new JuxSplitLine(page);
    mSeparator->setProperty("class", "GapLine");
    mSeparator->setFrameShape(QFrame::HLine);
    mSeparator->setFrameShadow(QFrame::Sunken);

    connect(mKeyEdit, &KeySequenceEdit::sigKeySequenceChanged, this, &JuxActionsWidget::save);
    connect(mTrayBox, &QCheckBox::clicked, this, &JuxActionsWidget::save);
    connect(mBtnEdit, &QPushButton::clicked, this, &JuxActionsWidget::edit);
    connect(mBtnDelete, &QPushButton::clicked, this, &JuxActionsWidget::remove);
}

JuxActionsWidget::~JuxActionsWidget()
{
    delete mTitle;
    delete mKeyEdit;
    delete mContainer;
    delete mSeparator;
}

void JuxActionsWidget::showState(QxtGlobalShortcut::ShortcutState state)
{
    QChar glyph;
    QColor colour;
    QString tip;
    bool enabled = false;
    switch (state) {
    case QxtGlobalShortcut::StateNone:
        glyph = QChar(0xE725);
        colour = QColor(0, 0, 0, 0);
        break;
    case QxtGlobalShortcut::StateDisabled:
        glyph = QChar(0xE63A);
        colour = QColor(120, 129, 130, 255);
        tip = QCoreApplication::translate("JuxActionsWidget", "Disabled.");
        break;
    case QxtGlobalShortcut::StateRegistered:
        glyph = QChar(0xE725);
        colour = QColor(103, 194, 58, 255);
        tip = QCoreApplication::translate("JuxActionsWidget", "Setup success.");
        enabled = true;
        break;
    case QxtGlobalShortcut::StateFailed:
        glyph = QChar(0xE71B);
        colour = QColor(245, 108, 108, 255);
        tip = QCoreApplication::translate("JuxActionsWidget",
                                          "Setup failed, the hotkey may be occupied. Click to try setup again.");
        enabled = true;
        break;
    default:
        return;
    }
    mStateAction->setIcon(VelmoIcon::Icon(glyph, colour, 32));
    mStateAction->setToolTip(tip);
    mStateAction->setEnabled(enabled);
    mStateAction->setVisible(true);
    mStateAction->setProperty("HotkeyState", int(state));
}

void JuxActionsWidget::save()
{
    mRecord.insert(QStringLiteral("shortCut"), mKeyEdit->getKeySequence().toString(QKeySequence::PortableText));
    mRecord.insert(QStringLiteral("showOnTray"), mTrayBox->isChecked());
    VelmoActionManage::instance()->store()->set(mKey, mRecord);
}

void JuxActionsWidget::edit()
{
    QPointer<JuxActionsWidget> self(this);
    QPointer<EditActionDialog> dialog = new EditActionDialog(mRecord, mPage);
    const int result = dialog->exec();
    const QJsonObject accepted = dialog ? dialog->record() : QJsonObject();
    delete dialog;
    if (!self || result != QDialog::Accepted || accepted.isEmpty()) {
        return;
    }
    mRecord = accepted;
    mTrayBox->setChecked(ActionRecord::showOnTray(mRecord));
    VelmoActionManage::instance()->store()->set(mKey, mRecord);
}

void JuxActionsWidget::remove()
{
    VelmoActionManage::instance()->store()->removeDynamicConf(mKey);
    emit sigDelAction();
}
