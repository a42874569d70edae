#include "base/DialogUtils.h"

#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "notification/JuxMsgBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QPointer>

namespace DialogUtils {

namespace {

constexpr qint64 kRepeatWindowMs = 200;

bool gConfirmOpen = false;
qint64 gLastClosedMs = 0;

// Puts the open flag back on every way out once the box was set up.
class OpenFlagGuard
{
public:
    OpenFlagGuard() : mPrevious(gConfirmOpen) { gConfirmOpen = true; }
    ~OpenFlagGuard() { gConfirmOpen = mPrevious; }
    OpenFlagGuard(const OpenFlagGuard&) = delete;
    OpenFlagGuard& operator=(const OpenFlagGuard&) = delete;

private:
    bool mPrevious;
};

// The texts' context, where lupdate can see it.
struct ConfirmTexts
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

// False when the setting says not to ask.
bool shouldAsk(const QString& key, int mask)
{
    ConfStorage* store = ConfStorage::instance();
    if (mask != 0) {
        // An unknown key is logged by the store and reads as 0: close without asking.
        return (store->get<int>(key) & mask) != 0;
    }
    if (!store->contains(key)) {
        qCritical().noquote() << QStringLiteral("[shouldAsk] ConfStorage::get key not found: ") + key;
        return false;
    }
    return store->get<bool>(key);
}

// `parentGone` tells that the box went with its parent before it was answered.
bool confirm(QWidget* parent, const QString& title, const QString& message, const QString& confirmKey,
             int flagMask, bool* parentGone)
{
    if (gConfirmOpen || QDateTime::currentMSecsSinceEpoch() - gLastClosedMs < kRepeatWindowMs) {
        return false;
    }
    const bool hasKey = !confirmKey.isEmpty();
    if (hasKey && !shouldAsk(confirmKey, flagMask)) {
        return true;
    }

    OpenFlagGuard openFlag;
    QPointer<JuxMsgBox> box = new JuxMsgBox(parent);
    box->setTitle(title);
    box->setMessage(message);
    box->setButton(JuxMsgBox::ButtonConfirm, ConfirmTexts::tr("Yes"), JuxMsgBox::ButtonColorMain);
    box->setButton(JuxMsgBox::ButtonCancel, ConfirmTexts::tr("No"), JuxMsgBox::ButtonColorNone);
    box->setNotAskAgainVisible(hasKey);
    if (hasKey) {
        box->setNotAskAgainText(ConfirmTexts::tr("Don't ask again"));
    }
    const int result = box->exec();
    gLastClosedMs = QDateTime::currentMSecsSinceEpoch();
    if (!box) {
        *parentGone = true;
        return false;
    }
    const bool notAskAgain = box->isNotAskAgain();
    box->deleteLater();
    if (result != JuxMsgBox::ButtonConfirm) {
        return false;
    }
    if (notAskAgain && hasKey) {
        ConfStorage* store = ConfStorage::instance();
        if (flagMask != 0) {
            store->set(confirmKey, store->get<int>(confirmKey) & ~flagMask);
        } else {
            store->set(confirmKey, false);
        }
        ZuvConf::ZuvConfManage::instance()->saveToFile();
    }
    return true;
}

} // namespace

bool ConfirmOnClose(QWidget* parent, const QString& message, const QString& confirmKey, int flagMask)
{
    bool parentGone = false;
    const bool yes =
        confirm(parent, ConfirmTexts::tr("Close Confirmation"), message, confirmKey, flagMask, &parentGone);
    if (parentGone) {
        qWarning().noquote() << "[DialogUtils::ConfirmOnClose] Confirmation dialog was destroyed with its parent";
    }
    return yes;
}

bool ConfirmWithTitle(QWidget* parent, const QString& title, const QString& message)
{
    bool parentGone = false;
    const bool yes = confirm(parent, title, message, QString(), 0, &parentGone);
    if (parentGone) {
        qWarning().noquote() << "[DialogUtils::ConfirmWithTitle] Confirmation dialog was destroyed with its parent";
    }
    return yes;
}

void resetConfirmOnCloseForTest()
{
    gLastClosedMs = 0;
}

} // namespace DialogUtils
