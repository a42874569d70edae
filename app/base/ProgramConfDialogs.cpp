#include "base/ProgramConfDialogs.h"

#include "notification/JuxMsgBox.h"
#include "utils/LogSafe.h"
#include "widget/DialogUtils.h"

#include <QDebug>
#include <QPointer>

namespace {

JuxMsgBox::ButtonTypeColor colorOfRole(const QList<int>& roles, int index)
{
    switch (roles.value(index, ZuvConf::ConfDialogs::RolePlain)) {
    case ZuvConf::ConfDialogs::RoleMain:
        return JuxMsgBox::ButtonColorMain;
    case ZuvConf::ConfDialogs::RoleDanger:
        return JuxMsgBox::ButtonColorDanger;
    default:
        return JuxMsgBox::ButtonColorNone;
    }
}

} // namespace

int ProgramConfDialogs::question(QWidget* parent, const QString& title, const QString& message,
                                 int messageType, const QStringList& buttons, const QList<int>& roles)
{
    if (buttons.size() > 2) {
        // The box has two button places; offering a subset would let the user pick an answer
        // they were never shown, so the question is not asked at all.
        qWarning().noquote()
            << "[ProgramConfDialogs::question] not available: the message box has no room for"
            << buttons.size() << "buttons; question" << describeTextForLog(title) << "left unanswered";
        return kNoAnswer;
    }
    QPointer<JuxMsgBox> box = new JuxMsgBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setTitle(title);
    box->setMessage(message);
    box->setMsgType(messageType == JuxMsgBox::MsgTypeWarning ? JuxMsgBox::MsgTypeWarning
                                                             : JuxMsgBox::MsgTypeInformation);
    // Index of each of the box's buttons in the caller's list.
    int cancelIndex = kNoAnswer;
    int confirmIndex = kNoAnswer;
    if (buttons.size() == 2) {
        box->setButton(JuxMsgBox::ButtonCancel, buttons.at(0), colorOfRole(roles, 0));
        box->setButton(JuxMsgBox::ButtonConfirm, buttons.at(1), colorOfRole(roles, 1));
        cancelIndex = 0;
        confirmIndex = 1;
    } else if (buttons.size() == 1) {
        box->setButton(JuxMsgBox::ButtonConfirm, buttons.at(0), colorOfRole(roles, 0));
        confirmIndex = 0;
    }

    int answer = kNoAnswer;
    QObject::connect(box, &JuxMsgBox::sigButtonClicked, box,
                     [&answer, cancelIndex, confirmIndex](JuxMsgBox::ButtonType type) {
                         answer = type == JuxMsgBox::ButtonConfirm ? confirmIndex : cancelIndex;
                     });
    box->exec();
    if (box) {
        delete box.data();
    } else {
        // The parent took the box with it while it was open.
        qInfo() << "[ProgramConfDialogs::question] The message box was closed with its parent";
    }
    qInfo().noquote() << "[ProgramConfDialogs::question] Question" << describeTextForLog(title) << "answered"
                      << answer;
    return answer;
}

QFont ProgramConfDialogs::chooseFont(QWidget* parent, const QFont& initial, const QString& title)
{
    return getFontrByDialog(initial, parent, title);
}

QColor ProgramConfDialogs::chooseColor(QWidget* parent, const QColor& initial)
{
    bool canceled = false;
    const QColor chosen = getColorByDialog(initial, parent, tr("Select color"), nullptr,
                                           QColorDialog::ColorDialogOptions(), &canceled);
    return canceled || !chosen.isValid() ? initial : chosen;
}
