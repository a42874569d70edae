#include "configuration/ConfDefWidgetQKeySequence.h"

#include "configuration/ConfItem.h"
#include "configuration/KeySequenceEdit.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "platform/kits/VelmoIcon.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ZuvConf {

namespace {

const QString kRedStyle = QStringLiteral(
    "QPushButton{  \nmargin:2px;\nborder:0px; font: 23pt VelmoIconfont;\ncolor: rgb(245, 108, 108);  \n}");
const QString kGreenStyle = QStringLiteral(
    "QPushButton{  \nmargin:2px;\nborder:0px; font: 23pt VelmoIconfont;\ncolor: rgb(103, 194, 58);  \n}");
const QString kGreyStyle = QStringLiteral(
    "QPushButton{  \nmargin:2px;\nborder:0px; font: 23pt VelmoIconfont;\ncolor: rgb(120, 129, 130);  \n}");

} // namespace

ConfDefWidgetQKeySequence::ConfDefWidgetQKeySequence(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mEditor = new KeySequenceEdit(item->getValue<QKeySequence>(), this);
    VelmoIcon::ensureFontLoaded();
    mStateButton = new QPushButton(this);
    layout->addWidget(mEditor);
    layout->addWidget(mStateButton);
    connect(mEditor, &KeySequenceEdit::sigKeySequenceChanged, this,
            [this](const QKeySequence& sequence) { onKeySequenceChanged(sequence); });
    connect(mStateButton, &QPushButton::clicked, this, [this] { setHotKeyAgain(); });
    if (QxtGlobalShortcut* hotkey = shortcut()) {
        connect(hotkey, &QxtGlobalShortcut::enabledChanged, this, [this] { refreshState(); });
    }
    refreshState();
}

ConfigItemWidget* ConfDefWidgetQKeySequence::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetQKeySequence(item, parent);
}

QxtGlobalShortcut* ConfDefWidgetQKeySequence::shortcut() const
{
    return mItem->properties.value(QStringLiteral("Shortcut")).value<QxtGlobalShortcut*>();
}

void ConfDefWidgetQKeySequence::onKeySequenceChanged(const QKeySequence& sequence)
{
    QxtGlobalShortcut* hotkey = shortcut();
    if (!hotkey || hotkey->shortcut() == sequence) {
        return;
    }
    hotkey->setShortcut(sequence);
    ConfStorage::instance()->set<QKeySequence>(mItem->getFullName(), sequence);
    refreshState();
    refreshLabelState();
}

void ConfDefWidgetQKeySequence::refreshState()
{
    QxtGlobalShortcut* hotkey = shortcut();
    // Without a hotkey behind the setting there is no state to tell.
    mStateButton->setVisible(hotkey != nullptr);
    if (!hotkey) {
        return;
    }
    QChar glyph;
    QString style;
    QString tip;
    bool enabled = false;
    if (mItem->getValue<QKeySequence>().isEmpty()) {
        glyph = QChar(0xE71B);
        style = kRedStyle;
        tip = QCoreApplication::translate("ZuvConf::ConfDefWidgetQKeySequence", "Not set");
    } else if (hotkey->isEnabled() && hotkey->isValid()) {
        glyph = QChar(0xE725);
        style = kGreenStyle;
        tip = QCoreApplication::translate("ZuvConf::ConfDefWidgetQKeySequence", "Setup success.");
    } else if (hotkey->isEnabled()) {
        glyph = QChar(0xE71B);
        style = kRedStyle;
        tip = QCoreApplication::translate(
            "ZuvConf::ConfDefWidgetQKeySequence", "Setup failed, the hotkey may be occupied. Click to try setup again.");
        enabled = true;
    } else {
        glyph = QChar(0xE63A);
        style = kGreyStyle;
        tip = QCoreApplication::translate("ZuvConf::ConfDefWidgetQKeySequence", "Disabled.");
    }
    mStateButton->setText(glyph);
    mStateButton->setStyleSheet(style);
    mStateButton->setToolTip(tip);
    mStateButton->setAccessibleName(tip);
    mStateButton->setEnabled(enabled);
}

void ConfDefWidgetQKeySequence::setHotKeyAgain()
{
    QxtGlobalShortcut* hotkey = shortcut();
    if (!hotkey || hotkey->isValid()) {
        return;
    }
    const QKeySequence stored = mItem->getValue<QKeySequence>();
    if (mEditor->getKeySequence() == stored) {
        // The editor shows it already, so no change would reach the hotkey: register it again here.
        hotkey->setShortcut(stored);
        refreshState();
        return;
    }
    loadConf();
}

void ConfDefWidgetQKeySequence::loadConf()
{
    mEditor->setKeySequence(mItem->getValue<QKeySequence>());
    refreshState();
    refreshLabelState();
}

} // namespace ZuvConf
