#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/ComboEntriesWidth.h"
#include "widget/ComboPopupOnScreen.h"
#include "widget/JuxComboBox.h"
#include "widget/WheelEventLimit.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

qint64 gNow = 1000;

struct TestClock
{
    TestClock()
    {
        JuxWidget::setWheelEventClockForTest([] { return gNow; });
    }
    ~TestClock() { JuxWidget::setWheelEventClockForTest(nullptr); }
};

bool comboWheel(QWidget* target, QPoint angle, QPoint pixel = QPoint(),
                Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    const QPointF local(5, 5);
    QWheelEvent event(local, target->mapToGlobal(local.toPoint()), pixel, angle, Qt::NoButton, Qt::NoModifier,
                      phase, false);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

void fill(QComboBox& box, int n)
{
    for (int i = 0; i < n; ++i) {
        box.addItem(QString::number(i));
    }
}

} // namespace

TEST(JuxComboBox, WheelGoesToTheParentByDefault)
{
    // Qt hands an ignored wheel event on to the parent (a scroll area scrolls), so the box must
    // leave it ignored and its selection alone.
    QWidget parent;
    auto* box = new JuxComboBox(&parent);
    fill(*box, 3);
    EXPECT_FALSE(comboWheel(box, QPoint(0, -120)));
    EXPECT_EQ(box->currentIndex(), 0);
    auto* turning = new JuxComboBox(&parent, 0);
    fill(*turning, 3);
    comboWheel(turning, QPoint(0, -120));
    EXPECT_EQ(turning->currentIndex(), 1);
}

TEST(JuxComboBox, WindowsStylePopupAndFixedSizes)
{
    JuxComboBox box;
    EXPECT_EQ(box.fixedWidth(), -1);
    EXPECT_EQ(box.style()->objectName().toLower(), QStringLiteral("windows"));
    EXPECT_TRUE(box.view()->window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    box.setStyleSheet(QStringLiteral("JuxComboBox { qproperty-fixedWidth: 80; }"));
    box.ensurePolished();
    EXPECT_EQ(box.fixedWidth(), 80);
    EXPECT_EQ(box.maximumWidth(), 80);
    EXPECT_EQ(box.minimumWidth(), 80);
}

TEST(JuxComboBox, PopupInsideAToolWindowBecomesATooltipWindow)
{
    QWidget tool(nullptr, Qt::Tool);
    auto* inTool = new JuxComboBox(&tool);
    fill(*inTool, 2);
    tool.show();
    inTool->showPopup();
    EXPECT_EQ(inTool->view()->window()->windowType(), Qt::ToolTip);
    inTool->hidePopup();

    QWidget plain;
    auto* inWindow = new JuxComboBox(&plain);
    fill(*inWindow, 2);
    plain.show();
    inWindow->showPopup();
    EXPECT_EQ(inWindow->view()->window()->windowType(), Qt::Popup);
    inWindow->hidePopup();
}

struct WheelCase
{
    const char* name;
    int start;
    int count;
    QPoint angle;
    QPoint pixel;
    Qt::ScrollPhase phase;
    int expected;
    int emitted;
};

class WheelSwitcher : public ::testing::TestWithParam<WheelCase>
{
};

TEST_P(WheelSwitcher, OneItemPerNotchAndTheEventIsSwallowed)
{
    const WheelCase& c = GetParam();
    TestClock clock;
    gNow += 1000;
    QWidget parent;
    auto* box = new JuxComboBox(&parent, 0);
    fill(*box, c.count);
    if (c.count > 0) {
        box->setCurrentIndex(c.start);
    }
    ComboBoxWheelSwitcher::Install(box, 40);
    QSignalSpy changed(box, qOverload<int>(&QComboBox::currentIndexChanged));
    EXPECT_TRUE(comboWheel(box, c.angle, c.pixel, c.phase)) << c.name;
    EXPECT_EQ(box->currentIndex(), c.expected) << c.name;
    EXPECT_EQ(changed.count(), c.emitted) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WheelSwitcher,
    ::testing::Values(WheelCase{"down", 1, 4, QPoint(0, -120), QPoint(), Qt::NoScrollPhase, 2, 1},
                      WheelCase{"up", 1, 4, QPoint(0, 120), QPoint(), Qt::NoScrollPhase, 0, 1},
                      WheelCase{"big delta one step", 1, 4, QPoint(0, -960), QPoint(), Qt::NoScrollPhase, 2,
                                1},
                      WheelCase{"first stays", 0, 4, QPoint(0, 120), QPoint(), Qt::NoScrollPhase, 0, 0},
                      WheelCase{"last stays", 3, 4, QPoint(0, -120), QPoint(), Qt::NoScrollPhase, 3, 0},
                      WheelCase{"empty swallows", 0, 0, QPoint(0, -120), QPoint(), Qt::NoScrollPhase, -1, 0},
                      WheelCase{"momentum", 1, 4, QPoint(0, -120), QPoint(), Qt::ScrollMomentum, 1, 0},
                      WheelCase{"horizontal", 1, 4, QPoint(120, 0), QPoint(), Qt::NoScrollPhase, 0, 1},
                      WheelCase{"pixel only", 1, 4, QPoint(), QPoint(0, -3), Qt::NoScrollPhase, 2, 1}),
    [](const ::testing::TestParamInfo<WheelCase>& info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST(ComboBoxWheelSwitcher, ThrottledByTheSharedGap)
{
    TestClock clock;
    gNow += 1000;
    QWidget parent;
    auto* box = new JuxComboBox(&parent, 0);
    fill(*box, 6);
    ComboBoxWheelSwitcher::Install(box, 40);
    comboWheel(box, QPoint(0, -120));
    gNow += 20;
    comboWheel(box, QPoint(0, -120));
    EXPECT_EQ(box->currentIndex(), 1);
    gNow += 50;
    comboWheel(box, QPoint(0, -120));
    EXPECT_EQ(box->currentIndex(), 2);
    // The open list is filtered too.
    gNow += 50;
    comboWheel(box->view()->viewport(), QPoint(0, -120));
    EXPECT_EQ(box->currentIndex(), 3);
}

TEST(ComboBoxWheelSwitcher, InstallTwiceKeepsTheFirstGap)
{
    QComboBox box;
    ComboBoxWheelSwitcher::Install(&box, 40);
    ComboBoxWheelSwitcher::Install(&box, 500);
    ComboBoxWheelSwitcher::Install(nullptr, 40);
    EXPECT_EQ(box.property("ComboBoxWheelSwitcherLimitGap").toInt(), 40);
    int switchers = 0;
    for (QObject* child : box.children()) {
        switchers += dynamic_cast<ComboBoxWheelSwitcher*>(child) != nullptr;
    }
    EXPECT_EQ(switchers, 1);
}

TEST(ComboBoxWheelSwitcher, GlobalHandlerFindsTheBoxUnderTheCursor)
{
    TestClock clock;
    gNow += 1000;
    QWidget root;
    root.resize(300, 100);
    auto* layout = new QVBoxLayout(&root);
    auto* box = new JuxComboBox(&root);
    fill(*box, 3);
    layout->addWidget(box);
    root.show();
    ComboBoxWheelSwitcher::Install(box, 40);
    const QPoint global = box->mapToGlobal(box->rect().center());
    QWheelEvent event(QPointF(), global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    EXPECT_TRUE(ComboBoxWheelSwitcher::HandleGlobalWheelEvent(&event, &root));
    EXPECT_EQ(box->currentIndex(), 1);
    QWheelEvent elsewhere(QPointF(), root.mapToGlobal(QPoint(299, 99)) + QPoint(500, 500), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_FALSE(ComboBoxWheelSwitcher::HandleGlobalWheelEvent(&elsewhere, &root));
    EXPECT_FALSE(ComboBoxWheelSwitcher::HandleGlobalWheelEvent(nullptr, &root));
}

TEST(ComboPopupOnScreen, ListGoesBelowAboveOrShortenedInsideTheArea)
{
    const QRect area(0, 0, 1024, 600);
    struct Case
    {
        const char* name;
        QRect box;
        QSize list;
        QRect placed;
    };
    const Case cases[] = {
        {"room below", QRect(10, 100, 80, 24), QSize(80, 200), QRect(10, 124, 80, 200)},
        {"no room below: above", QRect(10, 560, 80, 24), QSize(80, 200), QRect(10, 360, 80, 200)},
        {"exactly the room below", QRect(10, 376, 80, 24), QSize(80, 200), QRect(10, 400, 80, 200)},
        {"taller than either side: the larger, shortened", QRect(10, 200, 80, 24), QSize(80, 500),
         QRect(10, 224, 80, 376)},
        {"past the right edge: shifted in", QRect(1000, 100, 20, 24), QSize(100, 50),
         QRect(924, 124, 100, 50)},
        {"wider than the area: as wide as the area", QRect(10, 100, 80, 24), QSize(2000, 50),
         QRect(0, 124, 1024, 50)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComboPopupOnScreen::placed(c.box, c.list, area), c.placed) << c.name;
    }
}

TEST(ComboEntriesWidth, GrowsForAnEntryThatNeedsItAndKeepsAStyleSheetsWidthOtherwise)
{
    QWidget host;
    host.setStyleSheet(QStringLiteral("JuxComboBox { qproperty-fixedWidth: 60; padding-left: 12px; }"));
    auto* box = new JuxComboBox(&host, 1, false);
    box->addItem(QStringLiteral("ab"));
    ComboEntriesWidth::keepFitted(box);
    host.show();
    box->ensurePolished();
    EXPECT_EQ(box->width(), 60) << "short entries keep the style sheet's width";

    const QString longEntry(QStringLiteral("A much longer entry than sixty pixels"));
    box->addItem(longEntry);
    EXPECT_GT(box->width(), 60);
    EXPECT_EQ(box->minimumWidth(), box->maximumWidth());
    EXPECT_EQ(ComboEntriesWidth::needed(box, 0), box->width());
    box->setCurrentIndex(1);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = longEntry;
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    EXPECT_GE(room, box->fontMetrics().horizontalAdvance(longEntry))
        << "the edit field holds the entry whole";

    box->setItemData(1, true, ComboEntriesWidth::kEntryPaintsPictureRole);
    EXPECT_EQ(box->width(), 60) << "an entry drawn as a picture is not measured";
}

TEST(ComboEntriesWidth, EditableBoxesKeepTheirWidth)
{
    QComboBox box;
    box.setEditable(true);
    box.setFixedWidth(50);
    ComboEntriesWidth::keepFitted(&box);
    box.addItem(QStringLiteral("A much longer entry than fifty pixels"));
    EXPECT_EQ(box.width(), 50);
}
