// The table window as it opens and at its smallest size, at pixel ratios 1, 1.5 and 2, for a flat,
// a small and a wide picture: every caption and button shows whole. With VELMO_WINDOW_SHOTS set
// to a folder, each state is also written there as a PNG.
#include "TableRecTestSupport.h"

#include "support/ScreenOverride.h"
#include "support/StoreFolder.h"
#include "support/WholeTexts.h"
#include "tablerec/JuxTableRecDialog.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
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

class TableWindowWholeX11 : public ::testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        mDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(96 * GetParam());
    }
    void TearDown() override { setScreenDpi(mDpi); }

    // Whole within the time the layouts take to settle; what is cut otherwise.
    static QString problems(QWidget* window)
    {
        QStringList cut;
        QStringList beyond;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const bool whole = QTest::qWaitFor(
            [&] {
                cut = velmo::test::cutTexts(window);
                beyond = velmo::test::widgetsBeyondTheirParent(window);
                return cut.isEmpty() && beyond.isEmpty();
            },
            3000);
        Q_UNUSED(whole) // what is left cut says it
        return (cut + beyond).join(QStringLiteral("\n  "));
    }

    qreal mDpi = 96;
    velmo::test::StoreFolder dir;
};

TEST_P(TableWindowWholeX11, CaptionsAndButtonsShowWhole)
{
    const QString shots = qEnvironmentVariable("VELMO_WINDOW_SHOTS");
    for (const QSize& picture : {QSize(500, 150), QSize(320, 200), QSize(3000, 900)}) {
        const QString name = QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
        SCOPED_TRACE(name.toStdString());
        TableRecParams params;
        params.image = QImage(picture, QImage::Format_RGB32);
        params.image.fill(Qt::white);
        params.tableData = photographedSheet();
        params.tableFilePath = dir.filePath(name + QStringLiteral(".xlsx"));
        JuxTableRecDialog dialog(params);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_DOUBLE_EQ(dialog.pixelRatio(), GetParam());
        for (const bool smallest : {false, true}) {
            if (smallest) {
                dialog.resize(dialog.minimumSize());
                QTRY_COMPARE_WITH_TIMEOUT(dialog.size(), dialog.minimumSize(), 5000);
            }
            const QString cut = problems(&dialog);
            EXPECT_TRUE(cut.isEmpty()) << (smallest ? "at its smallest " : "as it opens ") << dialog.width() << "x"
                                       << dialog.height() << ":\n  " << qPrintable(cut);
            // The screen has room for every title: the buttons keep them.
            for (JuxFlatButton* button : dialog.actionButtons()) {
                EXPECT_TRUE(button->isTitleShown()) << qPrintable(button->objectName());
            }
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                dialog.grab().save(QStringLiteral("%1/table-%2-%3-%4.png")
                                       .arg(shots, name)
                                       .arg(GetParam())
                                       .arg(smallest ? QStringLiteral("min") : QStringLiteral("open")));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TableWindowWholeX11, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Ratio" + std::to_string(int(info.param * 10));
                         });

// A 1024x600 screen: at ratio 2 it leaves 512x300 device-independent pixels, narrower than the
// action row with every title. The window keeps to the screen's work area, its buttons show their
// glyphs alone there with their titles as tooltips, and nothing is cut.
class TableWindowOnASmallScreen : public TableWindowWholeX11
{
protected:
    void SetUp() override
    {
        TableWindowWholeX11::SetUp();
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        QCursor::setPos(512, 300);
    }
    void TearDown() override
    {
        mScreen.reset();
        TableWindowWholeX11::TearDown();
    }
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_P(TableWindowOnASmallScreen, KeepsToTheScreenWithEveryButtonWhole)
{
    TableRecParams params;
    params.image = QImage(500, 150, QImage::Format_RGB32);
    params.image.fill(Qt::white);
    params.tableData = photographedSheet();
    params.tableFilePath = dir.filePath(QStringLiteral("small.xlsx"));
    JuxTableRecDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_DOUBLE_EQ(dialog.pixelRatio(), GetParam());
    const QString cut = problems(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << dialog.width() << "x" << dialog.height() << ":\n  " << qPrintable(cut);
    // Its body, without the see-through shadow around it.
    EXPECT_LE(dialog.container()->width(), 1024);
    EXPECT_LE(dialog.container()->height(), 600);
    for (JuxFlatButton* button : dialog.actionButtons()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isTitleShown() || button->toolTip() == button->text());
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TableWindowOnASmallScreen, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Ratio" + std::to_string(int(info.param * 10));
                         });

} // namespace
