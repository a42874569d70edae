#include "base/OptOutToast.h"

#include "notification/JuxMsgBox.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kAskDelayMs = 100;

// The texts' context, where lupdate can see it.
struct OptOutTexts
{
    Q_DECLARE_TR_FUNCTIONS(OptOutToast)
};

} // namespace

JuxToastsMessage* OptOutToast::show(const JuxToastsMessage::Params& params, QWidget* parent) const
{
    if (!LocalStorage.get(showKey, true).toBool()) {
        return nullptr;
    }
    auto* toast = new JuxToastsMessage(params, parent);
    const OptOutToast self = *this;
    QObject::connect(toast, &JuxToastsMessage::sigMessageManuallyClosed, qApp, [self] {
        if (!LocalStorage.get(self.dontAskKey, false).toBool()) {
            // Owned by the application: it also runs when the toast's owner has gone.
            QTimer::singleShot(kAskDelayMs, qApp, [self] { self.askToStop(); });
        }
    });
    toast->popup();
    return toast;
}

void OptOutToast::askToStop() const
{
    QPointer<JuxMsgBox> box = new JuxMsgBox(nullptr);
    box->setTitle(OptOutTexts::tr("Tip"));
    box->setMessage(question);
    box->setButton(JuxMsgBox::ButtonCancel, OptOutTexts::tr("Continue to show"), JuxMsgBox::ButtonColorNone);
    box->setButton(JuxMsgBox::ButtonConfirm, OptOutTexts::tr("Don't show again"),
                   JuxMsgBox::ButtonColorDanger);
    box->setNotAskAgainVisible(true);
    box->setNotAskAgainText(OptOutTexts::tr("Don't ask again"));
    const int result = box->exec();
    if (!box) {
        return;
    }
    LocalStorage.set(showKey, result == 0);
    if (box->isNotAskAgain()) {
        LocalStorage.set(dontAskKey, true);
    }
    box->deleteLater();
}
