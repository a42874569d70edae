// The table window's workbook at 200,000 cells (10,000 rows of 20 columns: shared strings,
// numbers, a few formats, merges and widths), offscreen.
// - BM_LoadAndBind: the file read into the model and shown in a table view with its spans and
//   widths, against `xlsx2csv` converting the same file in the same run; counters velmo_ms,
//   xlsx2csv_ms and velmo_per_xlsx2csv (goal: at most 1).
// - BM_Save: the table written to a file with borders on every cell (goal: under 2 s).
// - BM_DeleteRowAndUndo: in the table window, deleting one row (its snapshot included) and
//   undoing it; counters delete_ms and undo_ms (goal: each under 1 s).
// - BM_SnapshotRoundTrip: the workbook alone: its snapshot taken and read back; counters
//   snapshot_ms and restore_ms (undo reads the snapshot only when the removed lines cannot be
//   put back in place).
#include "support/ChildProcess.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/XlsxZipPackage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 20;

QByteArray bigWorkbook()
{
    const QByteArray ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QByteArray strings = "<sst xmlns=\"" + ns + "\">";
    for (int i = 0; i < 500; ++i) {
        strings += "<si><t>item " + QByteArray::number(i) + "</t></si>";
    }
    strings += "</sst>";
    QByteArray sheet = "<worksheet xmlns=\"" + ns + "\"><cols><col min=\"1\" max=\"20\" width=\"12\"/></cols><sheetData>";
    sheet.reserve(16 << 20);
    for (int r = 1; r <= kRows; ++r) {
        sheet += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 1; c <= kColumns; ++c) {
            const QByteArray ref = JuxTableRecWorkbook::columnName(c).toLatin1() + QByteArray::number(r);
            if (c % 2 == 1) {
                sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number((r * 7 + c) % 500) + "</v></c>";
            } else {
                sheet += "<c r=\"" + ref + "\" s=\"" + QByteArray::number(r % 2) + "\"><v>" +
                         QByteArray::number(r * 0.25 + c, 'g', 10) + "</v></c>";
            }
        }
        sheet += "</row>";
    }
    sheet += "</sheetData><mergeCells>";
    for (int r = 1; r < kRows; r += 500) {
        sheet += "<mergeCell ref=\"A" + QByteArray::number(r) + ":B" + QByteArray::number(r + 1) + "\"/>";
    }
    sheet += "</mergeCells></worksheet>";
    const QByteArray styles =
        "<styleSheet xmlns=\"" + ns + "\"><fonts><font><sz val=\"11\"/></font><font><b/><sz val=\"11\"/></font></fonts>"
        "<fills><fill/><fill/></fills><borders><border/></borders><cellXfs><xf fontId=\"0\"/><xf fontId=\"1\"/></cellXfs>"
        "</styleSheet>";
    return XlsxZipPackage::write(
        {{QStringLiteral("[Content_Types].xml"),
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
          "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
          "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
          "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
          "</Types>"},
         {QStringLiteral("_rels/.rels"),
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
          "Type=\"" + rels + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
         {QStringLiteral("xl/workbook.xml"), "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rels +
                                                 "\"><sheets><sheet name=\"Big\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
         {QStringLiteral("xl/_rels/workbook.xml.rels"),
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" + rels + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
          "<Relationship Id=\"rId2\" Type=\"" + rels + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
          "<Relationship Id=\"rId3\" Type=\"" + rels + "/styles\" Target=\"styles.xml\"/></Relationships>"},
         {QStringLiteral("xl/sharedStrings.xml"), strings},
         {QStringLiteral("xl/styles.xml"), styles},
         {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}});
}

struct BenchFiles
{
    BenchFiles()
    {
        path = dir.filePath(QStringLiteral("big.xlsx"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bigWorkbook());
        }
    }
    QTemporaryDir dir;
    QString path;
};

BenchFiles& files()
{
    static BenchFiles instance;
    return instance;
}

double msOf(const std::function<bool()>& run, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    *ok = run();
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_LoadAndBind(benchmark::State& state)
{
    const QString xlsx2csv = QStandardPaths::findExecutable(QStringLiteral("xlsx2csv"));
    if (xlsx2csv.isEmpty()) {
        state.SkipWithError("xlsx2csv is not installed (scripts/deps/bench/tablerec.txt)");
        return;
    }
    const QString path = files().path;
    const QString csv = files().dir.filePath(QStringLiteral("big.csv"));
    double velmoMs = 0;
    double peerMs = 0;
    for (auto _ : state) {
        bool ok = false;
        JuxTableRecWorkbook book;
        QTableView view;
        velmoMs += msOf(
            [&] {
                if (!book.loadFromFile(path)) {
                    return false;
                }
                view.setModel(book.currentModel());
                book.applySpans(&view);
                book.applyColumnWidths(&view, 1.0);
                return book.currentModel()->rowCount() * book.currentModel()->columnCount() == kRows * kColumns;
            },
            &ok);
        if (!ok) {
            state.SkipWithError("the workbook did not load whole");
            return;
        }
        peerMs += msOf(
            [&] {
                return velmo::test::runChild(xlsx2csv, {path, csv}, QProcessEnvironment::systemEnvironment(), 120000)
                           .exitCode == 0;
            },
            &ok);
        if (!ok) {
            state.SkipWithError("xlsx2csv failed");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["velmo_ms"] = velmoMs / n;
    state.counters["xlsx2csv_ms"] = peerMs / n;
    state.counters["velmo_per_xlsx2csv"] = peerMs > 0 ? velmoMs / peerMs : 0;
}
BENCHMARK(BM_LoadAndBind)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Save(benchmark::State& state)
{
    JuxTableRecWorkbook book;
    if (!book.loadFromFile(files().path)) {
        state.SkipWithError("the workbook did not load");
        return;
    }
    const QString out = files().dir.filePath(QStringLiteral("saved.xlsx"));
    for (auto _ : state) {
        if (!book.saveToFile(out, 2, 0)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.counters["bytes"] = double(QFile(out).size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteRowAndUndo(benchmark::State& state)
{
    QFile file(files().path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no workbook");
        return;
    }
    TableRecParams params;
    params.tableData = file.readAll();
    params.tableFilePath = files().dir.filePath(QStringLiteral("window.xlsx"));
    JuxTableRecDialog dialog(params);
    dialog.show();
    double deleteMs = 0;
    double undoMs = 0;
    for (auto _ : state) {
        JuxTableRecDialog::selectTableRange(dialog.tableView(), 5000, 5000, 0, kColumns - 1);
        bool ok = false;
        deleteMs += msOf(
            [&] {
                dialog.removeSelectedRows();
                return dialog.tableView()->model()->rowCount() == kRows - 1;
            },
            &ok);
        if (!ok) {
            state.SkipWithError("the row was not deleted");
            return;
        }
        undoMs += msOf(
            [&] {
                dialog.undoLastTableEdit();
                return dialog.tableView()->model()->rowCount() == kRows;
            },
            &ok);
        if (!ok) {
            state.SkipWithError("the undo did not bring the row back");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["delete_ms"] = deleteMs / n;
    state.counters["undo_ms"] = undoMs / n;
}
BENCHMARK(BM_DeleteRowAndUndo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SnapshotRoundTrip(benchmark::State& state)
{
    JuxTableRecWorkbook book;
    if (!book.loadFromFile(files().path)) {
        state.SkipWithError("the workbook did not load");
        return;
    }
    double snapshotMs = 0;
    double restoreMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray snapshot;
        bool ok = false;
        snapshotMs += msOf(
            [&] {
                snapshot = book.takeSnapshot();
                return !snapshot.isEmpty();
            },
            &ok);
        bytes = snapshot.size();
        JuxTableRecWorkbook restored;
        restoreMs += msOf([&] { return restored.restoreSnapshot(snapshot); }, &ok);
        if (!ok) {
            state.SkipWithError("the snapshot did not read back");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["snapshot_ms"] = snapshotMs / n;
    state.counters["restore_ms"] = restoreMs / n;
    state.counters["snapshot_bytes"] = double(bytes);
}
BENCHMARK(BM_SnapshotRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
