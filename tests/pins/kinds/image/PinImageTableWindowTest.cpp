// An image pin's table through the real table window and a loopback table service: recognised
// once, shown again from the pin's own file, and gone with the pin.
#include "PinTestSupport.h"

#include "network/JuxNetwork.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/XlsxZipPackage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStandardItemModel>

#include <memory>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

// What the service sends for a photographed sheet: its letter row and number column included.
QByteArray photographedTable()
{
    const QByteArray rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QByteArray rows;
    const QList<QList<QByteArray>> cells = {{"", "A", "B"}, {"1", "fruit", "kg"}, {"2", "fig", "4"}};
    for (int r = 0; r < cells.size(); ++r) {
        rows += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int c = 0; c < cells.at(r).size(); ++c) {
            if (!cells.at(r).at(c).isEmpty()) {
                rows += "<c r=\"" + QByteArray(1, char('A' + c)) + QByteArray::number(r + 1) +
                        "\" t=\"inlineStr\"><is><t>" + cells.at(r).at(c) + "</t></is></c>";
            }
        }
        rows += "</row>";
    }
    return XlsxZipPackage::write(
        {{QStringLiteral("xl/workbook.xml"),
          "<workbook xmlns:r=\"" + rels + "\"><sheets><sheet name=\"T\" r:id=\"rId1\"/></sheets></workbook>"},
         {QStringLiteral("xl/_rels/workbook.xml.rels"),
          "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
         {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"}});
}

QList<JuxTableRecDialog*> tableWindows()
{
    QList<JuxTableRecDialog*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<JuxTableRecDialog*>(w); dialog && dialog->isVisible()) {
            windows << dialog;
        }
    }
    return windows;
}

QStringList firstColumn(JuxTableRecDialog* dialog)
{
    QStringList values;
    const QAbstractItemModel* model = dialog->tableView()->model();
    for (int r = 0; model && r < model->rowCount(); ++r) {
        values << model->index(r, 0).data().toString();
    }
    return values;
}

class PinTableWindow : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        JuxNetwork* network = JuxNetwork::instance();
        if (!network->hasEndpoint(QStringLiteral("TableRecognition"))) {
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("{PIN_TABLE_TEST_URL}");
            network->registerEndpoint(QStringLiteral("TableRecognition"), info);
        }
        const QString url = server.url(QStringLiteral("/table"));
        network->registerVariableCallback(QStringLiteral("PIN_TABLE_TEST_URL"), [url](const QString&) { return url; });
    }
    void TearDown() override
    {
        for (JuxTableRecDialog* dialog : tableWindows()) {
            dialog->close();
        }
        settle();
        PinFixture::TearDown();
    }
    PinWindowPixmap* pinImage()
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(160, 90, qRgb(20, 40, 60)));
        auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        waitFor([pin]() { return pin && !pin->isSourceWriting() && !pin->isSourcePending(); });
        return pin;
    }
    static void triggerFormRecognition(PinWindowPixmap* pin)
    {
        std::unique_ptr<QMenu> menu(pin->buildMenu());
        for (QAction* top : menu->actions()) {
            if (!top->menu()) {
                continue;
            }
            for (QAction* action : top->menu()->actions()) {
                if (action->text() == QStringLiteral("Form recognition")) {
                    action->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no Form recognition entry";
    }

    LoopbackHttpServer server;
};

} // namespace

TEST_F(PinTableWindow, TheTableIsRecognisedOnceKeptInThePinsFileAndDestroyedWithThePin)
{
    const QByteArray table = photographedTable();
    server.on("/table", [table](const HttpRequest&) {
        return HttpResponse::json(QJsonObject{{QStringLiteral("tableData"), QString::fromLatin1(table.toBase64())}});
    });
    QPointer<PinWindowPixmap> pin = pinImage();
    ASSERT_TRUE(pin);

    triggerFormRecognition(pin);
    ASSERT_TRUE(waitFor([] { return tableWindows().size() == 1 && tableWindows().first()->contentWidget()->isVisible(); },
                        30000));
    QPointer<JuxTableRecDialog> first = tableWindows().first();
    EXPECT_EQ(firstColumn(first), (QStringList{"fruit", "fig"}));
    const QString tablePath = first->tableFilePath();
    ASSERT_TRUE(tablePath.startsWith(dataDir() + QLatin1Char('/'))) << qPrintable(tablePath);
    ASSERT_TRUE(tablePath.endsWith(QStringLiteral(".xlsx")));
    first->close();
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }));

    const velmo::test::ChildResult listed = velmo::test::runChild(QStringLiteral("unzip"), {QStringLiteral("-l"), tablePath});
    EXPECT_EQ(listed.exitCode, 0) << qPrintable(listed.err);
    EXPECT_TRUE(listed.out.contains(QStringLiteral("xl/worksheets/sheet1.xml"))) << qPrintable(listed.out);
    EXPECT_TRUE(dataFiles().contains(tablePath.mid(dataDir().size() + 1))) << "the table is among the pin's files";

    triggerFormRecognition(pin);
    ASSERT_TRUE(waitFor([] { return tableWindows().size() == 1 && tableWindows().first()->contentWidget()->isVisible(); }));
    EXPECT_EQ(firstColumn(tableWindows().first()), (QStringList{"fruit", "fig"}));
    EXPECT_EQ(server.requests("/table").size(), 1) << "the second use shows the kept table";
    tableWindows().first()->close();
    settle();

    pin->destoryPinNoConfirm();
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(tablePath); }));
}
