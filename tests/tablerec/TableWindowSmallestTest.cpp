// The table window at its smallest size on a large and a small screen at pixel ratios 1 to 2, also
// in the taller font of the Chinese interface: the
// picture above the table stays centred in its pane, the table keeps its column letters and a
// row of data in sight, and a button that asks for more room later still shows its title whole.
#include "TableRecTestSupport.h"

#include "style/JuxStyleTheme.h"
#include "support/ScreenOverride.h"
#include "support/StoreFolder.h"
#include "support/WholeTexts.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxImageView.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>

using namespace tablerectest;

namespace {

void setScreenDpi(qreal dpi)
{
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

struct Screen
{
    QSize size;
    double ratio;
    // The program's font, as it is in Chinese; null: the one the tests start with.
    const char* font = nullptr;
};

class TableWindowSmallest : public ::testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        mDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(96 * GetParam().ratio);
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(QPoint(0, 0), GetParam().size));
        QCursor::setPos(GetParam().size.width() / 2, GetParam().size.height() / 2);
        mFont = JuxStyleTheme::instance()->getMainFont().family();
        if (GetParam().font) {
            JuxStyleTheme::instance()->setMainFont(QString::fromLatin1(GetParam().font));
        }
        // Every widget in the program's font, as the program's own sheet sets it.
        JuxStyleTheme::instance()->loadMainQss();
        ASSERT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 5000));
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        JuxStyleTheme::instance()->setMainFont(mFont);
        mScreen.reset();
        setScreenDpi(mDpi);
    }

    // A wide picture, which goes above the table, with the photographed table.
    TableRecParams params()
    {
        TableRecParams p;
        p.image = QImage(500, 150, QImage::Format_RGB32);
        p.image.fill(Qt::white);
        p.tableData = photographedSheet();
        p.tableFilePath = dir.filePath(QStringLiteral("kept.xlsx"));
        return p;
    }

    // Shrunk as a window manager holds a window at its smallest size, once its layouts settled.
    static void shrink(JuxTableRecDialog* dialog)
    {
        dialog->resize(dialog->minimumSize());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // What of the picture and the first row of data is off, or empty when both show as they should.
    static QString misplaced(JuxTableRecDialog* dialog)
    {
        QStringList problems;
        auto* view = dialog->findChild<JuxImageView*>(QStringLiteral("originalImageView"));
        const QRect pane = view->viewport()->rect();
        const QRect picture =
            view->mapFromScene(view->imageGraphicsItem()->sceneBoundingRect()).boundingRect();
        const QPoint off = picture.center() - pane.center();
        if (!pane.contains(picture) || qAbs(off.x()) > 1 || qAbs(off.y()) > 1) {
            problems << QStringLiteral("picture at (%1,%2 %3x%4) in a pane of %5x%6")
                            .arg(picture.x())
                            .arg(picture.y())
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(pane.width())
                            .arg(pane.height());
        }
        // Nothing on the way to the window cuts them.
        problems << velmo::test::widgetsBeyondTheirParent(dialog);
        JuxTableRecExcelTableView* table = dialog->tableView();
        // Within its rounded frame, not over the frame's border.
        if (!table->parentWidget()->contentsRect().contains(table->geometry())) {
            const QRect inside = table->parentWidget()->contentsRect();
            problems << QStringLiteral("table from y %1 to %2 in a frame that holds %3 to %4")
                            .arg(table->geometry().top())
                            .arg(table->geometry().bottom())
                            .arg(inside.top())
                            .arg(inside.bottom());
        }
        const QRect row = table->visualRect(table->model()->index(0, 0));
        if (!table->viewport()->rect().contains(row)) {
            problems << QStringLiteral("first row at y %1, %2 high, in a table %3 high")
                            .arg(row.y())
                            .arg(row.height())
                            .arg(table->viewport()->height());
        }
        return problems.join(QStringLiteral("; "));
    }

    qreal mDpi = 96;
    QString mFont;
    velmo::test::StoreFolder dir;
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_P(TableWindowSmallest, ThePictureStaysCentredAndARowOfDataShows)
{
    JuxTableRecDialog dialog(params());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_DOUBLE_EQ(dialog.pixelRatio(), GetParam().ratio);
    ASSERT_TRUE(dialog.isImageAbove());
    ASSERT_GT(dialog.tableView()->model()->rowCount(), 0);
    QString problems;
    const bool placed = QTest::qWaitFor(
        [&] {
            shrink(&dialog);
            problems = misplaced(&dialog);
            return problems.isEmpty();
        },
        5000);
    EXPECT_TRUE(placed) << dialog.width() << "x" << dialog.height() << ": " << qPrintable(problems);
}

TEST_P(TableWindowSmallest, TheSmallestSizeFollowsALongerButtonTitle)
{
    JuxTableRecDialog dialog(params());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* excel = dialog.findChild<JuxFlatButton*>(QStringLiteral("btnOpenExcel"));
    ASSERT_NE(excel, nullptr);
    const QString shipped = excel->title();
    // Longer than any shipped title, and only once the window is laid out.
    for (const QString& title : {shipped, QString(shipped + QStringLiteral(" ") + shipped)}) {
        SCOPED_TRACE(title.toStdString());
        excel->setTitle(title);
        const QStringList cut = velmo::test::cutAtSmallestSize(&dialog);
        EXPECT_TRUE(cut.isEmpty()) << dialog.width() << "x" << dialog.height()
                                   << "\ncut: " << qPrintable(cut.join(QStringLiteral("\n     ")));
        // A screen without room for every title shows the glyphs alone, with the titles as tooltips.
        for (JuxFlatButton* button : dialog.actionButtons()) {
            EXPECT_TRUE(button->isTitleShown() || button->toolTip() == button->text())
                << qPrintable(button->objectName());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TableWindowSmallest,
                         ::testing::Values(Screen{QSize(1920, 1080), 1.0}, Screen{QSize(1920, 1080), 2.0},
                                           Screen{QSize(1024, 600), 1.0}, Screen{QSize(1024, 600), 1.5},
                                           Screen{QSize(1024, 600), 2.0},
                                           Screen{QSize(1024, 600), 2.0, "Noto Sans CJK SC"}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.size.width()) + "x" +
                                    std::to_string(info.param.size.height()) + "_Ratio" +
                                    std::to_string(int(info.param.ratio * 10)) +
                                    (info.param.font ? "_Cjk" : "");
                         });

} // namespace
