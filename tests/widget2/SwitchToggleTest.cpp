#include "widget2/SwitchToggle.h"
#include "widget2/ThemeControl.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QAccessible>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace JuxWidget2;

TEST(SwitchToggle, SizeTrackAndKnob)
{
    const struct
    {
        double ratio;
        QSize size;
    } rows[] = {{1.0, QSize(32, 24)}, {1.5, QSize(48, 36)}};
    for (const auto& row : rows) {
        ScreenRatio ratio(row.ratio);
        SwitchToggle toggle;
        EXPECT_EQ(toggle.size(), row.size) << row.ratio;
        EXPECT_EQ(toggle.minimumSize(), toggle.maximumSize()) << row.ratio;
    }
    // At r = 1 the white knob is 14 px high inside an 18 px track starting 3 px down.
    ScreenRatio ratio;
    SwitchToggle toggle;
    const QImage image = paintedOnly(toggle);
    const QColor knob = ThemeControl::instance()->currentColorTheme().accentForeground;
    int knobRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(9, y).rgb() == knob.rgb()) {
            ++knobRows;
        }
    }
    EXPECT_GE(knobRows, 12);
    EXPECT_LE(knobRows, 14);
    EXPECT_EQ(image.pixelColor(16, 1).alpha(), 0); // above the track
    EXPECT_GT(image.pixelColor(16, 4).alpha(), 0); // inside the track
}

struct SwitchCase
{
    const char* name;
    // p press inside, r release inside, R release outside, k Space press, a auto-repeat, u Space
    // release, f focus lost, d disable
    const char* steps;
    bool checked;
    int toggles;
};

TEST(SwitchToggle, InteractionTable)
{
    const SwitchCase rows[] = {
        {"click", "pr", true, 1},
        {"drag out", "pR", false, 0},
        {"held Space", "kaaau", true, 1},
        {"Space release without press", "u", false, 0},
        {"focus lost while pressed", "pfr", false, 0},
        {"disabled while pressed", "pdr", false, 0},
        {"two clicks", "prpr", false, 2},
    };
    ScreenRatio ratio;
    NoAnimations still;
    for (const auto& row : rows) {
        SwitchToggle toggle;
        toggle.show();
        QSignalSpy toggled(&toggle, &SwitchToggle::sigToggled);
        const QPoint inside(10, 10);
        for (const char* s = row.steps; *s; ++s) {
            switch (*s) {
            case 'p':
                ControlEvents::press(&toggle, inside);
                break;
            case 'r':
                ControlEvents::release(&toggle, inside);
                break;
            case 'R':
                ControlEvents::release(&toggle, QPoint(100, 10));
                break;
            case 'k':
                ControlEvents::key(&toggle, QEvent::KeyPress, Qt::Key_Space);
                break;
            case 'a':
                ControlEvents::key(&toggle, QEvent::KeyPress, Qt::Key_Space, true);
                break;
            case 'u':
                ControlEvents::key(&toggle, QEvent::KeyRelease, Qt::Key_Space);
                break;
            case 'f': {
                QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                QApplication::sendEvent(&toggle, &out);
                break;
            }
            case 'd':
                toggle.setEnabled(false);
                break;
            }
        }
        EXPECT_EQ(toggle.isChecked(), row.checked) << row.name;
        EXPECT_EQ(toggled.count(), row.toggles) << row.name;
        EXPECT_DOUBLE_EQ(toggle.property("pressProgress").toDouble(), 0.0) << row.name;
        EXPECT_DOUBLE_EQ(toggle.property("knobPosition").toDouble(), row.checked ? 1.0 : 0.0) << row.name;
    }
}

TEST(SwitchToggle, SetCheckedSignalsOnlyRealChangesAnimatedOrNot)
{
    ScreenRatio ratio;
    SwitchToggle toggle;
    QSignalSpy toggled(&toggle, &SwitchToggle::sigToggled);
    toggle.setChecked(false);
    EXPECT_EQ(toggled.count(), 0);
    // Hidden: the knob jumps.
    toggle.setChecked(true);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_DOUBLE_EQ(toggle.property("knobPosition").toDouble(), 1.0);

    toggle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toggle));
    toggle.setChecked(false);
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    auto* knob = toggle.findChild<QPropertyAnimation*>();
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->propertyName(), QByteArray("knobPosition"));
    EXPECT_EQ(knob->state(), QAbstractAnimation::Running);
    EXPECT_EQ(knob->duration(), 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return knob->state() == QAbstractAnimation::Stopped; }, 1000));
    EXPECT_DOUBLE_EQ(toggle.property("knobPosition").toDouble(), 0.0);

    EXPECT_TRUE(toggle.setProperty("checked", true));
    EXPECT_EQ(toggled.count(), 3);
    toggle.setProperty("knobPosition", 4.0);
    EXPECT_DOUBLE_EQ(toggle.property("knobPosition").toDouble(), 1.0);
}

TEST(SwitchToggle, FocusRingOnlyForKeyboardFocus)
{
    ScreenRatio ratio;
    SwitchToggle plain;
    SwitchToggle focused;
    ControlEvents::focusIn(&focused, Qt::MouseFocusReason);
    EXPECT_EQ(paintedOnly(plain), paintedOnly(focused));
    ControlEvents::focusIn(&focused, Qt::TabFocusReason);
    EXPECT_NE(paintedOnly(plain), paintedOnly(focused));
    focused.setEnabled(false);
    plain.setEnabled(false);
    EXPECT_EQ(paintedOnly(plain), paintedOnly(focused));
    EXPECT_EQ(focused.cursor().shape(), Qt::ArrowCursor);
}

TEST(SwitchToggle, AccessibleAsACheckBoxWithItsState)
{
    SwitchToggle toggle;
    toggle.setAccessibleName(QStringLiteral("Start at login"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&toggle);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Start at login"));
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);
    toggle.setChecked(true);
    EXPECT_TRUE(face->state().checked);

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(toggle.isChecked()) << "only the toggle action flips it";
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(face->state().checked);
    toggle.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(toggle.isChecked()) << "a disabled switch stays";
}
