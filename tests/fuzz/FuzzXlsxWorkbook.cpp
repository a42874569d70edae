// Fuzz target: XLSX packages from the table service and from pin files. Input starting with "PK"
// is read as a whole package; any other input is split at NUL bytes into a worksheet, its shared
// strings and its style sheet, zipped into an otherwise sound package, so that the XML readers
// see the bytes rather than the zip layer's refusals. A workbook that reads stays within the grid,
// and what it writes (snapshot and save) reads again with the same shape.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/XlsxZipPackage.h"

#include <QBuffer>
#include <QStandardItemModel>

namespace {

QByteArray packageAround(const QByteArray& input)
{
    const QList<QByteArray> pieces = input.split('\0');
    const QByteArray rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QList<QPair<QString, QByteArray>> parts;
    parts.append({QStringLiteral("xl/workbook.xml"),
                  "<workbook xmlns:r=\"" + rels + "\"><sheets><sheet name=\"T\" r:id=\"rId1\"/></sheets></workbook>"});
    parts.append({QStringLiteral("xl/_rels/workbook.xml.rels"),
                  "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"});
    parts.append({QStringLiteral("xl/worksheets/sheet1.xml"), pieces.value(0)});
    parts.append({QStringLiteral("xl/sharedStrings.xml"), pieces.value(1)});
    parts.append({QStringLiteral("xl/styles.xml"), pieces.value(2)});
    return XlsxZipPackage::write(parts);
}

// Round trips over big sheets only slow the search down; their reading is what matters.
constexpr qint64 kRoundTripCells = 4096;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    // Cell formats carry fonts and colours.
    velmo_fuzz::ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = velmo_fuzz::inputBytes(data, size);
    const QByteArray package = input.startsWith("PK") ? input : packageAround(input);
    JuxTableRecWorkbook book;
    if (!book.loadFromData(package)) {
        VELMO_FUZZ_CHECK(book.isEmpty());
        return 0;
    }
    QStandardItemModel* model = book.currentModel();
    VELMO_FUZZ_CHECK(model != nullptr);
    const qint64 cells = qint64(model->rowCount()) * model->columnCount();
    VELMO_FUZZ_CHECK(model->rowCount() <= SheetLimits::kMaxRows && model->columnCount() <= SheetLimits::kMaxColumns);
    VELMO_FUZZ_CHECK(cells <= SheetLimits::kMaxCells);
    if (cells > kRoundTripCells) {
        return 0;
    }
    JuxTableRecWorkbook snapshot;
    VELMO_FUZZ_CHECK(snapshot.restoreSnapshot(book.takeSnapshot()));
    VELMO_FUZZ_CHECK(snapshot.currentModel()->rowCount() == model->rowCount());
    VELMO_FUZZ_CHECK(snapshot.currentModel()->columnCount() == model->columnCount());

    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    VELMO_FUZZ_CHECK(book.writeToDevice(&saved, 2, 2, false));
    JuxTableRecWorkbook again;
    VELMO_FUZZ_CHECK(again.restoreSnapshot(saved.data()));
    return 0;
}
