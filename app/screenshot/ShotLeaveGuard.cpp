#include "screenshot/ShotLeaveGuard.h"

#include "actions/BuiltInShortcutManage.h"
#include "base/DialogUtils.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotEditHook.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The texts' context, where lupdate can see it.
struct LeaveTexts
{
    Q_DECLARE_TR_FUNCTIONS(ShotLeaveGuard)
};

// "Previous screenshot" of the overlay's built-in shortcuts.
constexpr int kPreviousShotShortcut = 57;

} // namespace

bool ShotLeaveGuard::keepMarks()
{
    ShotEditHook* edit = mView->shotEdit();
    if (!edit || !edit->hasMarks()) {
        return false;
    }
    mView->history().recordShot();
    return true;
}

bool ShotLeaveGuard::mayLeave(Leave leave)
{
    if (!keepMarks()) {
        return true;
    }
    QPointer<ScreenShotView> view(mView);
    const bool yes = DialogUtils::ConfirmWithTitle(mView->window(), LeaveTexts::tr("Leave the Screenshot"),
                                                   question(leave));
    return yes && view;
}

QString ShotLeaveGuard::question(Leave leave)
{
    QString step;
    switch (leave) {
    case Close:
        step = LeaveTexts::tr("Closing the screenshot leaves your marks behind. Close it?");
        break;
    case LongShot:
        step = LeaveTexts::tr("The long screenshot starts from this area without your marks. Start it?");
        break;
    case Recording:
        step = LeaveTexts::tr("The recording starts from this area without your marks. Start it?");
        break;
    case WindowPin:
        step = LeaveTexts::tr("The window pin shows the live window without your marks. Pin it?");
        break;
    case QRCodeText:
        step = LeaveTexts::tr("Only the text of the QR code is copied, without your marks. Copy it?");
        break;
    case QRCodeLink:
        step = LeaveTexts::tr(
            "Opening the link of the QR code ends the screenshot without your marks. Open it?");
        break;
    case Colour:
        step = LeaveTexts::tr("Copying the color ends the screenshot without your marks. Copy it?");
        break;
    case Coordinates:
        step = LeaveTexts::tr("Copying the coordinates ends the screenshot without your marks. Copy them?");
        break;
    }
    BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    const QString previous = shortcuts ? shortcuts->getShortcutText(kPreviousShotShortcut) : QString();
    const QString kept =
        previous.isEmpty()
            ? LeaveTexts::tr("The screenshot with your marks stays in the screenshot history.")
            : LeaveTexts::tr("The screenshot with your marks stays in the screenshot history: press \"%1\" "
                             "in the next screenshot to bring it back.")
                  .arg(previous);
    return step + QStringLiteral("\n\n") + kept;
}
