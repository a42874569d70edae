// The table window's copies as another program reads them from the X11 clipboard: the Copy
// button, Ctrl+C and the menu's selection copy, as HTML with spans and as tab-separated text.
#include "TableRecTestSupport.h"

#include "support/MsgBoxAnswerer.h"
#include "support/WindowManagerSession.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "widget/JuxFlatButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tablerectest;

namespace {

// Reads the X11 clipboard with xclip while this process, its owner, keeps answering.
QString xclip(const QString& target)
{
    QProcess process;
    process.start(QStringLiteral("xclip"),
                  {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target, QStringLiteral("-o")});
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class TableClipboardX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        QGuiApplication::clipboard()->clear();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(TableClipboardX11, CopiesReachOtherProgramsAsHtmlWithSpansAndAsText)
{
    struct Case
    {
        const char* name;
        std::function<void(JuxTableRecDialog&)> copy;
        QStringList htmlHas;
        QStringList htmlHasNot;
        QString text;
    };
    const Case cases[] = {
        {"Copy button",
         [](JuxTableRecDialog& d) { QTest::mouseClick(d.actionButtons().at(3), Qt::LeftButton); },
         {"rowspan=\"2\" colspan=\"2\"", "name", "plum"},
         {},
         "name\tqty\tprice\r\napple\t3\t\r\npear\t\t\r\nplum\t7\t2"},
        {"Ctrl+C on a selection",
         [](JuxTableRecDialog& d) {
             JuxTableRecDialog::selectTableRange(d.tableView(), 3, 3, 0, 1);
             // The shortcut answers only while the view has the focus, which the merge's
             // question took away for a moment.
             d.activateWindow();
             d.tableView()->setFocus();
             ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.tableView(); }, 10000));
             QTest::keyClick(d.tableView(), Qt::Key_C, Qt::ControlModifier);
         },
         {"plum", "7"},
         {"rowspan", "name", "apple"},
         "plum\t7"},
        {"menu's selection copy",
         [](JuxTableRecDialog& d) {
             JuxTableRecDialog::selectTableRange(d.tableView(), 0, 1, 0, 1);
             std::unique_ptr<QMenu> menu(d.buildTableContextMenu());
             ASSERT_NE(menu, nullptr);
             for (QAction* action : menu->actions()) {
                 if (action->text() == QStringLiteral("Copy Current Selection")) {
                     action->trigger();
                 }
             }
         },
         {"name", "apple"},
         {"pear", "price"},
         "name\tqty\r\napple\t3"},
    };
    for (const Case& c : cases) {
        TableRecParams params;
        params.tableData = photographedSheet();
        params.tableFilePath = dir.filePath(QStringLiteral("kept.xlsx"));
        JuxTableRecDialog dialog(params);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << c.name;
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << c.name;
        // qty/price of apple and pear merged into one block.
        JuxTableRecDialog::selectTableRange(dialog.tableView(), 1, 2, 1, 2);
        {
            MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
            dialog.mergeSelectedCells();
        }
        QGuiApplication::clipboard()->clear();
        c.copy(dialog);
        const QString html = xclip(QStringLiteral("text/html"));
        ASSERT_FALSE(html.isEmpty()) << c.name;
        for (const QString& part : c.htmlHas) {
            EXPECT_TRUE(html.contains(part)) << c.name << ": " << qPrintable(part) << "\n" << qPrintable(html);
        }
        for (const QString& part : c.htmlHasNot) {
            EXPECT_FALSE(html.contains(part)) << c.name << ": " << qPrintable(part) << "\n" << qPrintable(html);
        }
        EXPECT_EQ(xclip(QStringLiteral("UTF8_STRING")).trimmed(), c.text) << c.name;
        dialog.close();
    }
}
