#include "widget2/JuxFolderTreeSectionLabel.h"
#include "widget2/IconButton.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using JuxWidget2::JuxFolderTreeSectionLabel;

TEST(JuxFolderTreeSectionLabel, RequestsOnlyFromTheTitleAndKeysWithoutChangingItself)
{
    ScreenRatio ratio;
    NoAnimations still;
    JuxFolderTreeSectionLabel label;
    label.resize(200, 24);
    QSignalSpy requested(&label, &JuxFolderTreeSectionLabel::sigExpandedChanged);
    const QPoint title = label.headerRect().center().toPoint();
    ControlEvents::press(&label, title);
    ControlEvents::release(&label, QPoint(190, 12));
    EXPECT_EQ(requested.count(), 0) << "released outside the title";
    ControlEvents::click(&label, QPoint(150, 12));
    EXPECT_EQ(requested.count(), 0) << "the empty part of the strip";
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        EXPECT_TRUE(ControlEvents::keyPress(&label, key)) << key;
    }
    ControlEvents::click(&label, title);
    ASSERT_EQ(requested.count(), 4);
    EXPECT_FALSE(requested.at(0).at(0).toBool());
    EXPECT_TRUE(label.isExpanded()) << "the owner decides";
    label.setExpanded(false);
    EXPECT_DOUBLE_EQ(label.arrowAngle(), 0.0);
    label.setEnabled(false);
    EXPECT_FALSE(ControlEvents::keyPress(&label, Qt::Key_Space));
    ControlEvents::click(&label, title);
    EXPECT_EQ(requested.count(), 4);
}

TEST(JuxFolderTreeSectionLabel, LongTitleLeavesRoomForTheAddButtonAndCount)
{
    ScreenRatio ratio;
    JuxFolderTreeSectionLabel label;
    label.resize(200, 24);
    label.setText(QString(300, QLatin1Char('T')));
    label.setCount(42);
    EXPECT_LE(label.headerRect().right(), 200 - 28);
    EXPECT_EQ(label.accessibleName(), QString(300, QLatin1Char('T')) + QStringLiteral(" (42)"));
    EXPECT_EQ(label.sizeHint(), QSize(160, 24));
    EXPECT_FALSE(label.addButton()->isVisibleTo(&label));
}
