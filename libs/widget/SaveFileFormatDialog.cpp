#include "widget/SaveFileFormatDialog.h"

#include "widget/DialogUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The texts' context, where lupdate can see it.
struct SaveFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(SaveFileFormatDialog)
};

} // namespace

SaveFileChoice GetSaveFileWithFormatByDialog(QWidget* parent, const QString& caption, const QString& start,
                                             const QStringList& filters, int chosen,
                                             QFileDialog::Options options, bool centerOnCursorScreen,
                                             const ConfirmReplace& confirmReplace)
{
    QString selected = filters.value(chosen);
    bool askedByDialog = false;
    SaveFileAdjust adjust;
    if (confirmReplace) {
        options |= QFileDialog::DontConfirmOverwrite;
    } else {
        adjust = [&](const QString& path, const QString& filter) {
            askedByDialog = true;
            return SaveFileFormats::resolve(path, filters, filters.indexOf(filter)).path;
        };
    }
    const QString path = GetSaveFileNameByDialog(parent, caption, start, filters.join(QStringLiteral(";;")),
                                                 &selected, options, centerOnCursorScreen, adjust);
    SaveFileChoice choice = SaveFileFormats::resolve(path, filters, filters.indexOf(selected));
    if (choice.path.isEmpty() || !QFileInfo::exists(choice.path)) {
        return choice;
    }
    if (confirmReplace) {
        return confirmReplace(choice.path) ? choice : SaveFileChoice{};
    }
    // A dialog of the desktop's own asked about the name as typed, if at all.
    if (!askedByDialog && choice.path != path && !options.testFlag(QFileDialog::DontConfirmOverwrite)) {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(parent, caption,
                                  SaveFileTexts::tr("%1 already exists.\nDo you want to replace it?")
                                      .arg(QFileInfo(choice.path).fileName()),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return {};
        }
    }
    return choice;
}
