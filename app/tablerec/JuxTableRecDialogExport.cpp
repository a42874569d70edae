#include "tablerec/JuxTableRecDialog.h"

#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/kits/OnDemandLibrary.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/TableExportFormat.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kSaveDirKey = QStringLiteral("TableRec.SaveDir");
const QString kXlsxMimeType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

int normalized(int value, int high)
{
    return value >= 0 && value <= high ? value : 0;
}

QString withFailure(const QString& message, const QString& failure)
{
    return failure.isEmpty() ? message : message + QStringLiteral("\n\n") + failure;
}

} // namespace

QString JuxTableRecDialog::buildTableText(bool selectionOnly) const
{
    if (!mTableView || !mTableView->model()) {
        return {};
    }
    return TableExportFormat::buildText(mTableView->model(), selectedRange(mTableView, selectionOnly));
}

QString JuxTableRecDialog::buildTableHtml(bool selectionOnly) const
{
    if (!mTableView || !mTableView->model()) {
        return {};
    }
    const QList<MergedRegion> regions = mWorkbook ? mWorkbook->mergedRegions() : QList<MergedRegion>();
    QTableView* view = mTableView;
    return TableExportFormat::buildHtml(
        mTableView->model(), selectedRange(mTableView, selectionOnly), regions,
        [view](int column) { return view->columnWidth(column); }, normalized(mBorderStyle, 2),
        normalized(mContentAlignment, 3));
}

bool JuxTableRecDialog::copyTableToClipboard(bool selectionOnly)
{
    if (!mTableView || !mTableView->model()) {
        return false;
    }
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) {
        qWarning() << "[JuxTableRecDialog::copyTableToClipboard] Clipboard is not available";
        return false;
    }
    auto* mime = new QMimeData;
    mime->setText(buildTableText(selectionOnly));
    mime->setHtml(buildTableHtml(selectionOnly));
    clipboard->setMimeData(mime);
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = tr("Copied successfully. You can paste it into WPS or Word.");
    params.displayTime = 2000;
    auto* toast = new JuxToastsMessage(params, nullptr);
    toast->popup();
    return true;
}

bool JuxTableRecDialog::saveTableToFile(const QString& path, QString* failure)
{
    if (path.isEmpty() || !mWorkbook || mWorkbook->isEmpty()) {
        return false;
    }
    return mWorkbook->saveToFile(path, normalized(mBorderStyle, 2), normalized(mContentAlignment, 3),
                                 failure);
}

bool JuxTableRecDialog::saveTableRange(const QString& path, bool selectionOnly, QString* failure)
{
    if (!mTableView || !mTableView->model()) {
        return false;
    }
    if (!selectionOnly) {
        return saveTableToFile(path, failure);
    }
    const TableEditRange range = selectedRange(mTableView, true);
    if (!range.isValid() || !mWorkbook) {
        return false;
    }
    return mWorkbook->saveCurrentRangeToFile(path, range.firstRow, range.lastRow, range.firstColumn,
                                             range.lastColumn, normalized(mBorderStyle, 2),
                                             normalized(mContentAlignment, 3), failure);
}

void JuxTableRecDialog::saveRangeThroughDialog(bool selectionOnly)
{
    // The table is written as XLSX only: any other name gets its suffix.
    const QString path = GetSaveFileWithFormatByDialog(this, tr("Save Excel File"), defaultSavePath(),
                                                       {tr("XLSX (*.xlsx)")}, 0)
                             .path;
    if (path.isEmpty()) {
        return;
    }
    QString failure;
    if (!saveTableRange(path, selectionOnly, &failure)) {
        showTableMessage(this, tr("Save Excel File"),
                         withFailure(tr("Failed to save the Excel file."), failure));
        return;
    }
    rememberSaveDir(path);
    if (!selectionOnly) {
        mTableFilePath = path;
        mUnsavedEdits = false;
        accept();
    }
}

void JuxTableRecDialog::saveTableAs()
{
    saveRangeThroughDialog(false);
}

void JuxTableRecDialog::saveSelectionAs()
{
    saveRangeThroughDialog(true);
}

void JuxTableRecDialog::openRangeInSpreadsheet(bool selectionOnly)
{
    QString path;
    if (selectionOnly) {
        path = defaultTableFilePath();
    } else {
        if (mTableFilePath.isEmpty()) {
            mTableFilePath = defaultTableFilePath();
        }
        path = mTableFilePath;
    }
    QString failure;
    if (path.isEmpty() || !saveTableRange(path, selectionOnly, &failure)) {
        showTableMessage(this, openInSpreadsheetTitle(mSpreadsheetName),
                         withFailure(tr("Failed to prepare the Excel file."), failure));
        return;
    }
    // The whole table is in the file the spreadsheet opens.
    mUnsavedEdits = mUnsavedEdits && selectionOnly;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        showTableMessage(this, openInSpreadsheetTitle(mSpreadsheetName),
                         tr("Failed to open the Excel file."));
    }
}

void JuxTableRecDialog::openTableInSpreadsheet()
{
    openRangeInSpreadsheet(false);
}

void JuxTableRecDialog::openSelectionInSpreadsheet()
{
    openRangeInSpreadsheet(true);
}

void JuxTableRecDialog::printHtml(const QString& html)
{
    if (html.isEmpty()) {
        return;
    }
    // Qt Print Support comes with the printing library, at the first print.
    using Print = void (*)(const QString&, const QString&, QWidget*);
    static const auto print =
        reinterpret_cast<Print>(OnDemandLibrary::resolve("VelmoPrinting", "velmoPrintHtml"));
    if (print) {
        print(html, tr("Print Table"), this);
    }
}

void JuxTableRecDialog::printTable()
{
    if (!mWorkbook || mWorkbook->isEmpty()) {
        return;
    }
    printHtml(buildTableHtml(false));
}

void JuxTableRecDialog::printSelection()
{
    printHtml(buildTableHtml(true));
}

QString JuxTableRecDialog::defaultSavePath() const
{
    QString folder =
        LocalStorage.get(kSaveDirKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("VelmoTable.xlsx"));
}

QString JuxTableRecDialog::defaultTableFilePath()
{
    // The program's own temporary folder: in the shared one, a link planted under the
    // predictable name would redirect the write.
    return QDir(getAppDataPath(AppDirTemp))
        .filePath(QStringLiteral("velmo_table_rec_%1.xlsx").arg(QDateTime::currentMSecsSinceEpoch()));
}

void JuxTableRecDialog::rememberSaveDir(const QString& path)
{
    LocalStorage.set(kSaveDirKey, QFileInfo(path).absolutePath());
    LocalStorage.save();
}

QString JuxTableRecDialog::spreadsheetAppName()
{
    const QString name =
        velmo::platform::DesktopShell::instance().defaultApplicationName(kXlsxMimeType).trimmed();
    return name.isEmpty() ? QStringLiteral("Excel") : name;
}

QString JuxTableRecDialog::openInSpreadsheetTitle()
{
    return openInSpreadsheetTitle(spreadsheetAppName());
}

QString JuxTableRecDialog::openInSpreadsheetTitle(const QString& applicationName)
{
    return tr("Open in Excel").replace(QLatin1String("Excel"), applicationName);
}

void JuxTableRecDialog::showTableMessage(QWidget* parent, const QString& title, const QString& message)
{
    JuxMsgBox box(parent);
    box.setTitle(title);
    box.setMsgType(JuxMsgBox::MsgTypeWarning);
    box.setMessage(message);
    box.setButton(JuxMsgBox::ButtonConfirm, QObject::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}
