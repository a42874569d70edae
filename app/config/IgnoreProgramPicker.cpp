#include "config/IgnoreProgramPicker.h"

#include "config/ActionRecord.h"
#include "notification/JuxToastsMessage.h"
#include "widget/JuxProcessSelectDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace IgnoreProgramPicker {

bool pick(QWidget* parent, const QString& current, const QString& refreshedText, QString* chosen)
{
    QPointer<JuxProcessSelectDialog> dialog = new JuxProcessSelectDialog(current, parent);
    JuxProcessSelectDialog* picker = dialog.data();
    QObject::connect(picker, &JuxProcessSelectDialog::sigRefreshSucceeded, picker, [picker, refreshedText] {
        JuxToastsMessage::Params params;
        params.type = JuxToastsMessage::ToastSuccess;
        params.text = refreshedText;
        params.displayTime = 2000;
        JuxToastsMessage::showMessage(params, picker);
    });
    const int result = picker->exec();
    if (!dialog) {
        return false; // went away with its parent
    }
    const bool changed = result == QDialog::Accepted && dialog->isChanged();
    if (changed && chosen) {
        *chosen = dialog->processList();
    }
    delete dialog.data();
    return changed;
}

void refreshCountButton(QPushButton* button, const QString& list)
{
    button->setText(QCoreApplication::translate("ZuvConf::ConfWidgetActions", "Ignore Process List(%1)")
                        .arg(ActionRecord::countListedPrograms(list)));
    button->setToolTip(list);
    button->setProperty("DangerButton", QVariant());
    button->setStyleSheet(QStringLiteral("color: #e63f32;"));
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace IgnoreProgramPicker
