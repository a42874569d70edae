#include "config/pages/ConfWidgetUpdate.h"

#include "config/pages/UpdateButton.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFlowLayout.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace ZuvConf {

namespace ConfWidgetUpdateImpl {

const ConfWidgetUpdate::BetaQuestion* gBetaQuestion = nullptr;

bool realBetaQuestion(QWidget*)
{
    const QString mail = JuxMetaDataClass::instance()->feedbackEmail().toHtmlEscaped();
    const QString link = QStringLiteral("<div style=\"text-align: center;\"><a style=\"color: #3388ff; "
                                        "text-decoration: none; font-weight: bold; font-size: 16pt;\" "
                                        "href=\"mailto:%1\">%1</a></div>")
                             .arg(mail);
    const QString hint = QStringLiteral("<br/><div style=\"text-align: center;\"><i>%1</i></div>")
                             .arg(ConfWidgetUpdate::tr("If you encounter software issues, you can record the "
                                                       "operation process with your phone, which will help us "
                                                       "troubleshoot the problem faster"));
    JuxMsgBox box(nullptr);
    box.setTitle(ConfWidgetUpdate::tr("Beta Updates"));
    box.setMessage(ConfWidgetUpdate::tr("Turn on the beta update to get a version with the latest features, but "
                                        "the beta version may have more problems, if you encounter problems, "
                                        "please contact the email  \n%1\n\n%2")
                       .arg(link, hint));
    box.setNotAskAgainVisible(false);
    box.setButton(JuxMsgBox::ButtonConfirm, ConfWidgetUpdate::tr("Confirm"), JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, ConfWidgetUpdate::tr("Cancel"), JuxMsgBox::ButtonColorNone);
    return box.exec() != 0;
}

void selectData(QComboBox* box, int value)
{
    const int index = box->findData(value);
    const QSignalBlocker block(box);
    box->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace ConfWidgetUpdateImpl

void ConfWidgetUpdate::setBetaQuestionForTest(const BetaQuestion* question)
{
    ConfWidgetUpdateImpl::gBetaQuestion = question;
}

ConfigItemWidget* ConfWidgetUpdate::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetUpdate(item, parent);
}

ConfWidgetUpdate::ConfWidgetUpdate(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mCmbMode(new JuxComboBox(this))
    , mCmbChannel(new JuxComboBox(this))
    , mBtnUpdate(new UpdateButton(this))
{
    auto* description = new QLabel(this);
    description->setProperty("ConfigItemWidgetLabel", "1");
    mLabel = description;
    mCmbMode->addItem(QString(), 1);
    mCmbMode->addItem(QString(), 2);
    mCmbMode->addItem(QString(), 0);
    mCmbChannel->addItem(QString(), 0);
    mCmbChannel->addItem(QString(), 1);
    if (LocalStorage.get(QStringLiteral("DevMode"), false).toBool()) {
        mCmbChannel->addItem(QString(), 2);
    }
    retranslateUi();
    // The choices and the button wrap where the page is narrow.
    auto* layout = new JuxFlowLayout(this, 12);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(description);
    for (QWidget* w : {static_cast<QWidget*>(mCmbMode), static_cast<QWidget*>(mCmbChannel),
                       static_cast<QWidget*>(mBtnUpdate)}) {
        w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->addWidget(w);
    }
    // Without an upgrade service and signing key the choices would change nothing.
    mCmbMode->setEnabled(JuxUpgrade::updatesAreSetUp());
    mCmbChannel->setEnabled(JuxUpgrade::updatesAreSetUp());
    connect(mCmbMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfWidgetUpdate::onUpgradeModeChanged);
    connect(mCmbChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfWidgetUpdate::onUpgradeChannelChanged);
    loadConf();
}

QString ConfWidgetUpdate::channelKey() const
{
    return mItem->getFullName() + QStringLiteral(".UpgradeType");
}

void ConfWidgetUpdate::retranslateUi()
{
    if (auto* description = qobject_cast<QLabel*>(mLabel)) {
        description->setText(mItem->descText());
    }
    mCmbMode->setItemText(0, tr("Auto Upgrade"));
    mCmbMode->setItemText(1, tr("Update Popups"));
    mCmbMode->setItemText(2, tr("No Check"));
    mCmbChannel->setItemText(0, tr("Official version"));
    mCmbChannel->setItemText(1, tr("Beta version"));
    if (mCmbChannel->count() >= 3) {
        mCmbChannel->setItemText(2, tr("Develop version"));
    }
}

void ConfWidgetUpdate::loadConf()
{
    ConfStorage* store = ConfStorage::instance();
    // A stored value no item has shows the first item; nothing is written.
    ConfWidgetUpdateImpl::selectData(mCmbMode, store->get<int>(mItem->getFullName()));
    if (mItem->hasSubConfItem(QStringLiteral("UpgradeType"))) {
        ConfWidgetUpdateImpl::selectData(mCmbChannel, store->get<int>(channelKey()));
    }
    refreshLabelState();
}

void ConfWidgetUpdate::onUpgradeModeChanged()
{
    const int mode = mCmbMode->currentData().toInt();
    if (mode != ConfStorage::instance()->get<int>(mItem->getFullName())) {
        ConfStorage::instance()->set(mItem->getFullName(), mode);
        refreshLabelState();
    }
}

void ConfWidgetUpdate::onUpgradeChannelChanged()
{
    const int chosen = mCmbChannel->currentData().toInt();
    const int stored = ConfStorage::instance()->get<int>(channelKey());
    if (chosen == stored) {
        return;
    }
    if (chosen == 1) {
        using ConfWidgetUpdateImpl::gBetaQuestion;
        const bool confirmed =
            gBetaQuestion ? (*gBetaQuestion)(this) : ConfWidgetUpdateImpl::realBetaQuestion(this);
        if (!confirmed) {
            ConfWidgetUpdateImpl::selectData(mCmbChannel, stored);
            return;
        }
    }
    if (mItem->hasSubConfItem(QStringLiteral("UpgradeType"))) {
        ConfStorage::instance()->set(channelKey(), chosen);
        refreshLabelState();
    }
}

} // namespace ZuvConf
