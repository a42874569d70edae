#include "widget2/SingleSelect.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace JuxWidget2;

namespace SingleSelectTestHelpers {

void fill(SingleSelect& control)
{
    control.addItem(QStringLiteral("Day"), QStringLiteral("d"));
    control.addItem(QStringLiteral("Week"), QStringLiteral("w"));
    control.addItem(QStringLiteral("Month"), QStringLiteral("m"));
}

} // namespace SingleSelectTestHelpers

using SingleSelectTestHelpers::fill;

TEST(SingleSelect, FirstItemSelectedSilentlyAndSizeGrows)
{
    ScreenRatio ratio;
    SingleSelect control;
    QSignalSpy changed(&control, &SingleSelect::sigValueChanged);
    EXPECT_EQ(control.size(), QSize(0, 24));
    EXPECT_FALSE(control.value().isValid());
    int width = control.width();
    const QString texts[] = {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    for (const QString& text : texts) {
        control.addItem(text, text.toLower());
        EXPECT_GT(control.width(), width) << text.toStdString();
        width = control.width();
        EXPECT_EQ(control.height(), 24);
    }
    EXPECT_EQ(control.value(), QVariant(QStringLiteral("day")));
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Day"));
    EXPECT_EQ(changed.count(), 0);
}

TEST(SingleSelect, KeysAtBothEnds)
{
    NoAnimations still;
    const struct
    {
        int start;
        int key;
        const char* value;
        bool signal;
    } rows[] = {
        {0, Qt::Key_Home, "d", false},  {0, Qt::Key_Left, "d", false}, {0, Qt::Key_Up, "d", false},
        {0, Qt::Key_Right, "w", true},  {0, Qt::Key_End, "m", true},   {2, Qt::Key_Right, "m", false},
        {2, Qt::Key_Down, "m", false},  {2, Qt::Key_End, "m", false},  {2, Qt::Key_Left, "w", true},
        {2, Qt::Key_Home, "d", true},   {1, Qt::Key_Down, "m", true},
    };
    const char* starts[] = {"d", "w", "m"};
    for (const auto& row : rows) {
        SingleSelect control;
        fill(control);
        control.setValue(QString::fromLatin1(starts[row.start]));
        QSignalSpy changed(&control, &SingleSelect::sigValueChanged);
        EXPECT_TRUE(ControlEvents::keyPress(&control, row.key)) << row.key;
        EXPECT_EQ(control.value().toString(), QString::fromLatin1(row.value)) << row.start << " " << row.key;
        EXPECT_EQ(changed.count(), row.signal ? 1 : 0) << row.start << " " << row.key;
    }
    SingleSelect empty;
    EXPECT_FALSE(ControlEvents::keyPress(&empty, Qt::Key_End));
    SingleSelect control;
    fill(control);
    EXPECT_FALSE(ControlEvents::keyPress(&control, Qt::Key_A));
}

TEST(SingleSelect, SetValueIgnoresUnknownAndCurrentValuesFirstDuplicateWins)
{
    SingleSelect control;
    fill(control);
    control.addItem(QStringLiteral("Again"), QStringLiteral("w"));
    QSignalSpy changed(&control, &SingleSelect::sigValueChanged);
    control.setValue(QStringLiteral("d"));
    control.setValue(QStringLiteral("nope"));
    control.setValue(QVariant());
    EXPECT_EQ(changed.count(), 0);
    control.setValue(QStringLiteral("w"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Week"));
    // From the duplicate's side: End selects "Again", Left goes back to "Month".
    ControlEvents::keyPress(&control, Qt::Key_End);
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Again"));
    EXPECT_TRUE(control.setProperty("value", QStringLiteral("w")));
    EXPECT_EQ(control.accessibleDescription(), QStringLiteral("Week"));
}

TEST(SingleSelect, WidthDoesNotDependOnTheSelection)
{
    ScreenRatio ratio(1.5);
    NoAnimations still;
    SingleSelect control;
    fill(control);
    const QSize size = control.size();
    for (const char* value : {"w", "m", "d"}) {
        control.setValue(QString::fromLatin1(value));
        EXPECT_EQ(control.size(), size) << value;
        EXPECT_EQ(control.sizeHint(), size) << value;
    }
    EXPECT_EQ(size.height(), 36);
}

TEST(SingleSelect, PressAndReleaseOnTheSameSegment)
{
    ScreenRatio ratio;
    NoAnimations still;
    SingleSelect control;
    fill(control);
    control.show();
    QSignalSpy changed(&control, &SingleSelect::sigValueChanged);
    const int y = control.height() / 2;
    const QPoint last(control.width() - 5, y);
    const QPoint middle(control.width() / 2, y);
    ControlEvents::press(&control, last);
    ControlEvents::release(&control, middle);
    EXPECT_EQ(changed.count(), 0);
    ControlEvents::click(&control, last);
    EXPECT_EQ(control.value().toString(), QStringLiteral("m"));
    control.setEnabled(false);
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
    ControlEvents::click(&control, QPoint(3, y));
    EXPECT_FALSE(ControlEvents::keyPress(&control, Qt::Key_Home));
    EXPECT_EQ(control.value().toString(), QStringLiteral("m"));
    EXPECT_EQ(changed.count(), 1);
}

TEST(SingleSelect, SelectionWithoutAnimationShowsTheNewPillAtOnce)
{
    ScreenRatio ratio;
    SingleSelect animated;
    SingleSelect still;
    fill(animated);
    fill(still);
    still.setValue(QStringLiteral("m"));
    {
        NoAnimations off;
        animated.show();
        animated.setValue(QStringLiteral("m"));
    }
    EXPECT_DOUBLE_EQ(animated.property("selectionProgress").toDouble(), 1.0);
    EXPECT_EQ(paintedOnly(animated), paintedOnly(still));

    animated.setValue(QStringLiteral("d"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&animated));
    animated.setValue(QStringLiteral("w"));
    EXPECT_LT(animated.property("selectionProgress").toDouble(), 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return animated.property("selectionProgress").toDouble() >= 1.0; }, 1000));
    still.setValue(QStringLiteral("w"));
    EXPECT_EQ(paintedOnly(animated), paintedOnly(still));
}
