#include "widget/JuxDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Exposes the protected pieces the tests look at.
class ProbeDialog : public JuxDialog
{
public:
    using JuxDialog::currentPixelRatio;
    using JuxDialog::isWindowDragging;
    using JuxDialog::outerShadowMargin;
    using JuxDialog::refreshStyleSheet;

    int resizeFinished = 0;
    bool lastChanged = true;

protected:
    void onWindowResizeFinished(bool changed) override
    {
        ++resizeFinished;
        lastChanged = changed;
    }
};

QPoint containerPoint(JuxDialog& d, QPoint inContainer)
{
    return d.container()->mapTo(&d, inContainer);
}

} // namespace

TEST(JuxDialog, FreshDialogTitleBar)
{
    ProbeDialog d;
    EXPECT_TRUE(d.hasMinimizeButton());
    EXPECT_FALSE(d.hasMaximizeButton());
    EXPECT_FALSE(d.hasTopmostButton());
    EXPECT_FALSE(d.sizeAdjustmentEnabled());
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
    d.setWindowTitle(QStringLiteral("Hello"));
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("titleTextLabel"))->text(), QStringLiteral("Hello"));
}

TEST(JuxDialog, RefreshStyleSheetMetrics)
{
    ProbeDialog d;
    d.refreshStyleSheet(1.5);
    EXPECT_EQ(d.outerShadowMargin(), 36);
    EXPECT_EQ(d.findChild<JuxIconButton*>(QStringLiteral("closeButton"))->iconSize(), 30);
    EXPECT_EQ(d.container()->layout()->contentsMargins().left(), 24);
    EXPECT_EQ(d.titleBar()->layout()->spacing(), 12);
}

TEST(JuxDialog, TopmostSignalOncePerChange)
{
    ProbeDialog d;
    QSignalSpy spy(&d, &JuxDialog::sigTopmostChanged);
    d.setTopmost(true, false);
    d.setTopmost(true, false);
    EXPECT_EQ(spy.count(), 1);
    d.showTopmostButton(true);
    d.setTopmost(false, false);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(d.findChild<JuxIconButton*>(QStringLiteral("topMostButton"))->isChecked());
}

TEST(JuxDialog, DragStartsOnlyOnDraggableSpots)
{
    ProbeDialog d;
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* label = new QLabel(QStringLiteral("drag me"), body);
    auto* button = new QPushButton(QStringLiteral("press"), body);
    auto* edit = new QLineEdit(body);
    auto* marked = new QWidget(body);
    marked->setMinimumHeight(20);
    marked->setProperty("NoWindowDrag", true);
    auto* inside = new QLabel(QStringLiteral("inside"), marked);
    layout->addWidget(label);
    layout->addWidget(button);
    layout->addWidget(edit);
    layout->addWidget(marked);
    d.setMainWidget(body);
    d.resize(400, 300);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const struct
    {
        const char* name;
        QWidget* target;
        bool drags;
    } rows[] = {{"label", label, true},
                {"button", button, false},
                {"line edit", edit, false},
                {"inside a NoWindowDrag widget", inside, false}};
    for (const auto& row : rows) {
        const QPoint p = row.target->mapTo(&d, row.target->rect().center());
        QTest::mousePress(&d, Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(d.isWindowDragging(), row.drags) << row.name;
        QTest::mouseRelease(&d, Qt::LeftButton, Qt::NoModifier, p);
    }
}

TEST(JuxDialog, EdgeResizeStopsAtMinimumAndReportsNoChange)
{
    ProbeDialog d;
    d.enableSizeAdjustment(true);
    d.setMinimumSize(300, 200);
    d.setGeometry(100, 100, 400, 300);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QRect start = d.geometry();
    const QPoint leftEdge = containerPoint(d, QPoint(2, d.container()->height() / 2));
    QTest::mousePress(&d, Qt::LeftButton, Qt::NoModifier, leftEdge);
    QMouseEvent move(QEvent::MouseMove, leftEdge, d.mapToGlobal(leftEdge) + QPoint(300, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &move);
    EXPECT_EQ(d.geometry().right(), start.right());
    EXPECT_EQ(d.geometry().width(), std::max(300, d.minimumSizeHint().width()));
    QMouseEvent backMove(QEvent::MouseMove, leftEdge, start.topLeft() + leftEdge, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &backMove);
    QTest::mouseRelease(&d, Qt::LeftButton, Qt::NoModifier, leftEdge);
    EXPECT_EQ(d.resizeFinished, 1);
    EXPECT_EQ(d.geometry(), start);
    EXPECT_FALSE(d.lastChanged);
}

TEST(JuxDialog, ResizeBandLiesInsideTheBody)
{
    ProbeDialog d;
    d.enableSizeAdjustment(true);
    d.resize(400, 300);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const int band = d.container()->layout()->contentsMargins().left() / 2;
    const struct
    {
        const char* name;
        QPoint inContainer;
        Qt::CursorShape shape;
    } rows[] = {
        {"left band", QPoint(band - 1, 100), Qt::SizeHorCursor},
        {"beyond the band", QPoint(band + 1, 100), Qt::ArrowCursor},
        {"top-left corner", QPoint(1, 1), Qt::SizeFDiagCursor},
        {"on the shadow margin", QPoint(-3, 100), Qt::ArrowCursor},
    };
    for (const auto& row : rows) {
        const QPoint p = containerPoint(d, row.inContainer);
        QMouseEvent hover(QEvent::MouseMove, p, d.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &hover);
        EXPECT_EQ(d.cursor().shape(), row.shape) << row.name;
    }
}

TEST(JuxDialog, DoubleClickMaximisesOnlyWithButton)
{
    ProbeDialog d;
    d.setGeometry(100, 100, 400, 300);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QRect start = d.geometry();
    const QPoint title = d.titleBar()->mapTo(&d, QPoint(d.titleBar()->width() / 2 - 30, 5));
    QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, title);
    EXPECT_FALSE(d.isMaximizedByDialog());
    d.showMaximizeButton(true);
    QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, title);
    ASSERT_TRUE(d.isMaximizedByDialog());
    const int a = d.outerShadowMargin();
    EXPECT_EQ(d.geometry(), d.screen()->availableGeometry().adjusted(-a, -a, a, a));
    QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, d.titleBar()->mapTo(&d, QPoint(40, 5)));
    EXPECT_FALSE(d.isMaximizedByDialog());
    EXPECT_EQ(d.geometry(), start);
}
