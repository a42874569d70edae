// The table window: a recognition through the table service, the table shown without the letter
// row and number column, structure edits with undo and redo, the clipboard's HTML, a table file
// that cannot be read, and the number editor that must not alter what it did not change.
#include "TableRecTestSupport.h"

#include "network/JuxNetwork.h"
#include "support/FileDialogDriver.h"
#include "support/LoopbackHttpServer.h"
#include "support/MsgBoxAnswerer.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelItemDelegate.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/TableEditHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tablerectest;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

QStringList columnOf(const QStandardItemModel* model, int column)
{
    QStringList values;
    for (int r = 0; r < model->rowCount(); ++r) {
        values << model->index(r, column).data().toString();
    }
    return values;
}

class TableWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        JuxNetwork* network = JuxNetwork::instance();
        if (!network->hasEndpoint(QStringLiteral("TableRecognition"))) {
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("{TABLE_TEST_URL}");
            network->registerEndpoint(QStringLiteral("TableRecognition"), info);
        }
        // The endpoint is registered once per process; its address follows the test's server.
        const QString url = server.url(QStringLiteral("/table"));
        network->registerVariableCallback(QStringLiteral("TABLE_TEST_URL"),
                                          [url](const QString&) { return url; });
    }

    QImage picture() const
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    TableRecParams paramsWithTable(const QByteArray& table)
    {
        TableRecParams params;
        params.tableData = table;
        params.tableFilePath = dir.filePath(QStringLiteral("kept.xlsx"));
        return params;
    }

    QTemporaryDir dir;
    LoopbackHttpServer server;
};

} // namespace

TEST_F(TableWindow, ARecognisedTableShowsWithoutItsHeadersAndSavesAsTheSpreadsheetProgramReadsIt)
{
    const QByteArray table = photographedSheet();
    server.on("/table", [table](const HttpRequest&) {
        return HttpResponse::json(
            QJsonObject{{QStringLiteral("tableData"), QString::fromLatin1(table.toBase64())}});
    });
    TableRecParams params;
    params.image = picture();
    params.autoRecognize = true;
    params.tableFilePath = dir.filePath(QStringLiteral("pin-table.xlsx"));
    JuxTableRecDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.contentWidget()->isVisible(); }, 30000));

    const QList<HttpRequest> posts = server.requests("/table");
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posts.first().body).object();
    EXPECT_FALSE(body.value(QStringLiteral("content")).toString().isEmpty()) << "a small image goes whole";
    EXPECT_FALSE(body.contains(QStringLiteral("contents")));

    auto* model = qobject_cast<QStandardItemModel*>(dialog.tableView()->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(columnOf(model, 0), (QStringList{"name", "apple", "pear", "plum"}));
    EXPECT_TRUE(QFile::exists(params.tableFilePath)) << "the table is kept at the requested path";
    EXPECT_TRUE(unzipList(params.tableFilePath).contains(QStringLiteral("xl/worksheets/sheet1.xml")));

    const QString saved = dir.filePath(QStringLiteral("saved.xlsx"));
    ASSERT_TRUE(dialog.saveTableToFile(saved));
    const QString csv = sofficeCsv(saved, dir.path());
    EXPECT_EQ(csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{"name,qty,price", "apple,3,1.5", "pear,10,0.25", "plum,7,2"}));
}

// The table is written as XLSX only: its suffix typed in any case stays, any other name gets it.
TEST_F(TableWindow, SaveAsWritesAnXlsxFileNamedAsOne)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {{"as.xlsx", "as.xlsx"},
                          {"upper.XLSX", "upper.XLSX"},
                          {"page.html", "page.html.xlsx"},
                          {"plain", "plain.xlsx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        JuxTableRecDialog dialog(paramsWithTable(photographedSheet()));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.contentWidget()->isVisible(); }, 30000));
        velmo::test::FileDialogDriver driver([&](QFileDialog* d) {
            velmo::test::FileDialogDriver::typeFileName(d, dir.filePath(QLatin1String(c.typed)));
            static_cast<QDialog*>(d)->accept();
        });
        dialog.saveTableAs();
        ASSERT_TRUE(driver.seen);
        const QString written = dir.filePath(QLatin1String(c.written));
        ASSERT_TRUE(QFile::exists(written)) << qPrintable(QDir(dir.path()).entryList(QDir::Files).join(' '));
        EXPECT_TRUE(unzipList(written).contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("page.html"))));
}

TEST_F(TableWindow, AFailingServiceShowsTheErrorFace)
{
    struct Case
    {
        const char* name;
        HttpResponse response;
    };
    const Case cases[] = {
        {"no table in the answer", HttpResponse::json(QJsonObject{{QStringLiteral("other"), 1}})},
        {"bytes that are no package",
         HttpResponse::json(QJsonObject{{QStringLiteral("tableData"), QStringLiteral("bm90IGEgemlw")}})},
        {"server error", HttpResponse::raw(500, "broken")},
    };
    for (const Case& c : cases) {
        const HttpResponse response = c.response;
        server.on("/table", [response](const HttpRequest&) { return response; });
        TableRecParams params;
        params.image = picture();
        params.autoRecognize = true;
        params.tableFilePath = dir.filePath(QStringLiteral("never.xlsx"));
        JuxTableRecDialog dialog(params);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.errorWidget()->isVisible(); }, 30000)) << c.name;
        EXPECT_FALSE(dialog.contentWidget()->isVisible()) << c.name;
        EXPECT_FALSE(dialog.errorTextLabel()->text().isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(params.tableFilePath)) << c.name;
    }
}

TEST_F(TableWindow, AnUnreadableTableFileShowsTheErrorFaceAndStaysAsItWas)
{
    const QString path = dir.filePath(QStringLiteral("damaged.xlsx"));
    const QByteArray damaged = photographedSheet().left(200);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    TableRecParams params;
    params.image = picture();
    params.tableFilePath = path;
    JuxTableRecDialog dialog(params);
    dialog.show();
    EXPECT_TRUE(dialog.errorWidget()->isVisible());
    EXPECT_FALSE(dialog.errorTextLabel()->text().isEmpty());
    dialog.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(TableWindow, DeletedRowsComeBackWithUndoAndGoAgainWithRedo)
{
    JuxTableRecDialog dialog(paramsWithTable(photographedSheet()));
    dialog.show();
    QTableView* view = dialog.tableView();
    JuxTableRecDialog::selectTableRange(view, 1, 2, 0, 2);
    dialog.removeSelectedRows();
    auto model = [&] { return qobject_cast<QStandardItemModel*>(view->model()); };
    EXPECT_EQ(columnOf(model(), 0), (QStringList{"name", "plum"}));
    dialog.undoLastTableEdit();
    EXPECT_EQ(columnOf(model(), 0), (QStringList{"name", "apple", "pear", "plum"}));
    EXPECT_EQ(model()->index(2, 2).data().toString(), QStringLiteral("0.25"));
    dialog.redoLastTableEdit();
    EXPECT_EQ(columnOf(model(), 0), (QStringList{"name", "plum"}));
}

TEST_F(TableWindow, AMergedBlockCopiesAsOneSpanningCellAndSplitsBack)
{
    JuxTableRecDialog dialog(paramsWithTable(photographedSheet()));
    dialog.show();
    QTableView* view = dialog.tableView();
    JuxTableRecDialog::selectTableRange(view, 1, 2, 1, 2);
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    dialog.mergeSelectedCells();
    EXPECT_EQ(answerer.messages.size(), 1) << "merging cells with values asks first";
    EXPECT_EQ(view->rowSpan(1, 1), 2);
    EXPECT_EQ(view->columnSpan(1, 1), 2);
    const QString html = dialog.buildTableHtml(false);
    EXPECT_TRUE(html.contains(QStringLiteral("rowspan=\"2\" colspan=\"2\""))) << qPrintable(html);
    EXPECT_EQ(html.count(QStringLiteral("<td")), 12 - 3) << "the covered cells are not written";
    const QString text = dialog.buildTableText(false);
    EXPECT_TRUE(text.startsWith(QStringLiteral("name\tqty\tprice\r\n"))) << qPrintable(text);

    JuxTableRecDialog::selectTableRange(view, 1, 2, 1, 2);
    dialog.splitSelectedCells();
    EXPECT_EQ(view->rowSpan(1, 1), 1);
    EXPECT_FALSE(dialog.buildTableHtml(false).contains(QStringLiteral("rowspan")));
}

TEST_F(TableWindow, PrintingToAPdfFileGivesTheTableOrTheSelectionAsPdftotextReadsIt)
{
    struct Case
    {
        const char* name;
        bool selectionOnly;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        {"whole table", false, {"name", "apple", "pear", "plum", "0.25"}, {}},
        {"selection", true, {"apple", "pear"}, {"name", "plum", "price"}},
    };
    for (const Case& c : cases) {
        JuxTableRecDialog dialog(paramsWithTable(photographedSheet()));
        dialog.show();
        JuxTableRecDialog::selectTableRange(dialog.tableView(), 1, 2, 0, 1);
        const QString pdf =
            dir.filePath(QStringLiteral("%1.pdf").arg(c.selectionOnly ? "selection" : "table"));
        // The print dialog as a user answers it: the "Print to File (PDF)" printer, a file name, Print.
        QString chosenPrinter;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* printDialog = qobject_cast<QPrintDialog*>(w);
                if (!printDialog || !printDialog->isVisible()) {
                    continue;
                }
                answer.stop();
                auto* printers = printDialog->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* fileName = printDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (printers && fileName) {
                    const int index = printers->findText(QStringLiteral("Print to File (PDF)"));
                    printers->setCurrentIndex(index);
                    chosenPrinter = printers->currentText();
                    fileName->setText(pdf);
                }
                printDialog->accept();
                return;
            }
        });
        answer.start();
        if (c.selectionOnly) {
            dialog.printSelection();
        } else {
            dialog.printTable();
        }
        ASSERT_EQ(chosenPrinter, QStringLiteral("Print to File (PDF)")) << c.name;
        const velmo::test::ChildResult text = velmo::test::runChild(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0) << c.name << qPrintable(text.err);
        for (const QString& word : c.present) {
            EXPECT_TRUE(text.out.contains(word)) << c.name << ": " << qPrintable(word) << "\n"
                                                 << qPrintable(text.out);
        }
        for (const QString& word : c.absent) {
            EXPECT_FALSE(text.out.contains(word)) << c.name << ": " << qPrintable(word) << "\n"
                                                  << qPrintable(text.out);
        }
        // Cells of one row stay on one line, in their order.
        EXPECT_TRUE(text.out.contains(QRegularExpression(QStringLiteral("apple\\s+3\\b")))) << c.name;
    }
}

TEST(TableEditing, TheHistoryKeepsItsNewestStepsWithinItsCaps)
{
    struct Case
    {
        const char* name;
        int pushes;
        qint64 bytesEach;
        int kept;
    };
    const Case cases[] = {
        {"entries", TableEditHistory::kMaxEntries + 7, 1, TableEditHistory::kMaxEntries},
        {"bytes", 10, TableEditHistory::kMaxBytes / 4, 4},
        {"one step over the byte cap alone", 1, TableEditHistory::kMaxBytes + 1, 1},
    };
    for (const Case& c : cases) {
        TableEditHistory history;
        QList<int> undone;
        for (int i = 0; i < c.pushes; ++i) {
            history.push({[&undone, i] {
                              undone << i;
                              return true;
                          },
                          [] { return true; }, c.bytesEach});
        }
        while (history.canUndo()) {
            ASSERT_TRUE(history.undo()) << c.name;
        }
        ASSERT_EQ(undone.size(), c.kept) << c.name;
        EXPECT_EQ(undone.first(), c.pushes - 1) << c.name << ": the newest step stays";
        EXPECT_EQ(undone.last(), c.pushes - c.kept) << c.name << ": the oldest go";
    }
}

TEST(TableEditing, AStepThatFailsStaysToBeTriedAgain)
{
    TableEditHistory history;
    bool succeed = false;
    int redone = 0;
    history.push({[&succeed] { return succeed; },
                  [&redone] {
                      ++redone;
                      return true;
                  },
                  0});
    EXPECT_FALSE(history.undo());
    EXPECT_TRUE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    succeed = true;
    EXPECT_TRUE(history.undo());
    EXPECT_TRUE(history.canRedo());
    EXPECT_TRUE(history.redo());
    EXPECT_EQ(redone, 1);
}

TEST(TableEditing, TheNumberEditorClosedUnchangedLeavesTheCellAsItWas)
{
    const QVariant values[] = {1.5e12, 0.12345678, qlonglong(7), -2.5e-7, 123456789.125};
    for (const QVariant& value : values) {
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem);
        model.item(0, 0)->setData(value, Qt::EditRole);
        QTableView view;
        auto* delegate = new JuxTableRecExcelItemDelegate(&view);
        view.setItemDelegate(delegate);
        view.setModel(&model);
        const QModelIndex index = model.index(0, 0);
        QStyleOptionViewItem option;
        option.widget = &view;
        QWidget* editor = delegate->createEditor(view.viewport(), option, index);
        ASSERT_NE(qobject_cast<QDoubleSpinBox*>(editor), nullptr) << value.toString().toStdString();
        delegate->setEditorData(editor, index);
        EXPECT_EQ(qobject_cast<QDoubleSpinBox*>(editor)->value(), value.toDouble())
            << value.toString().toStdString();
        delegate->setModelData(editor, &model, index);
        EXPECT_EQ(index.data(Qt::EditRole).userType(), value.userType()) << value.toString().toStdString();
        EXPECT_EQ(index.data(Qt::EditRole), value) << value.toString().toStdString();

        // A whole number typed in stays whole.
        qobject_cast<QDoubleSpinBox*>(editor)->setValue(42);
        delegate->setModelData(editor, &model, index);
        EXPECT_EQ(index.data(Qt::EditRole), QVariant(qlonglong(42)));
        delete editor;
    }
}
