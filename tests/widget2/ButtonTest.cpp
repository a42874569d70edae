#include "widget2/AccessibleButton.h"
#include "widget2/BaseWindow.h"
#include "widget2/IconButton.h"
#include "widget2/PushButton.h"
#include "widget2/ThemeControl.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <limits>

using namespace JuxWidget2;

namespace ButtonTestHelpers {

double progressOf(const QWidget& w)
{
    return w.property("interactionProgress").toDouble();
}

// The bounding box of what an icon button paints beyond its transparent resting background.
QRect inkOf(QWidget& button)
{
    const QImage image = paintedOnly(button);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() >= 64) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// A window of the second control set holding one control, for ratio changes through the window.
class RatioWindow : public BaseWindow
{
public:
    explicit RatioWindow(QWidget* content)
    {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->addWidget(content);
        setMainWidget(holder);
    }
};

} // namespace ButtonTestHelpers

using namespace ButtonTestHelpers;

struct PushSizeCase
{
    int appearance;
    double ratio;
    QSize size;
};

TEST(PushButton, SizeFollowsAppearanceAndRatio)
{
    const PushSizeCase rows[] = {
        {0, 1.0, QSize(24, 24)}, {1, 1.0, QSize(24, 24)}, {2, 1.0, QSize(24, 28)}, {3, 1.0, QSize(24, 30)},
        {5, 1.0, QSize(24, 24)}, {0, 1.5, QSize(36, 36)}, {2, 1.5, QSize(36, 42)}, {3, 1.5, QSize(36, 44)},
    };
    for (const auto& row : rows) {
        ScreenRatio ratio(row.ratio);
        PushButton button;
        button.setAppearance(PushButton::Appearance(row.appearance));
        EXPECT_EQ(button.size(), row.size) << row.appearance << " " << row.ratio;
        EXPECT_EQ(button.sizeHint(), row.size) << row.appearance << " " << row.ratio;
        EXPECT_EQ(button.minimumSizeHint(), row.size);
        EXPECT_EQ(button.minimumHeight(), row.size.height());
        EXPECT_EQ(button.maximumHeight(), row.size.height());
    }
}

TEST(PushButton, WidthFollowsTextIconAndPadding)
{
    ScreenRatio ratio;
    PushButton button;
    button.setText(QStringLiteral("Save"));
    const int withText = button.width();
    EXPECT_GT(withText, 24);
    button.setIconChar(QChar(0xE6C9));
    EXPECT_EQ(button.width(), withText + 22);
    button.setIconChar(QChar());
    EXPECT_EQ(button.width(), withText);

    const struct
    {
        double padding;
        double stored;
    } paddings[] = {{std::numeric_limits<double>::quiet_NaN(), 12.0},
                    {std::numeric_limits<double>::infinity(), 12.0},
                    {-4.0, 0.0},
                    {20.0, 20.0}};
    PushButton empty;
    for (const auto& row : paddings) {
        empty.setHorizontalPadding(row.padding);
        EXPECT_DOUBLE_EQ(empty.horizontalPadding(), row.stored) << row.padding;
        EXPECT_EQ(empty.width(), int(std::ceil(2 * row.stored))) << row.padding;
    }
}

TEST(PushButton, OutsideWidthSurvivesTextChanges)
{
    ScreenRatio ratio;
    PushButton button(QStringLiteral("Open"));
    QSignalSpy texts(&button, &PushButton::sigTextChanged);
    button.resize(200, 50);
    button.setText(QStringLiteral("Open the file"));
    EXPECT_EQ(button.size(), QSize(200, 24));
    button.setText(QStringLiteral("Open the file"));
    EXPECT_EQ(texts.count(), 1);
    button.setAppearance(PushButton::Appearance::Toolbar);
    EXPECT_EQ(button.size(), QSize(200, 28));
}

TEST(PushButton, StatusAndAppearanceAreMetaEnumerations)
{
    const QMetaObject& meta = PushButton::staticMetaObject;
    const QMetaEnum status = meta.enumerator(meta.indexOfEnumerator("Status"));
    const QMetaEnum appearance = meta.enumerator(meta.indexOfEnumerator("Appearance"));
    EXPECT_EQ(QByteArray(status.valueToKey(4)), QByteArray("Success"));
    EXPECT_EQ(QByteArray(appearance.valueToKey(3)), QByteArray("EmbeddedAccent"));

    PushButton button(QStringLiteral("Go"));
    EXPECT_EQ(QMetaType::type("JuxWidget2::PushButton::Status"), qMetaTypeId<PushButton::Status>());
    QSignalSpy spy(&button, &PushButton::sigStatusChanged);
    EXPECT_TRUE(button.setProperty("status", QVariant::fromValue(PushButton::Status::Error)));
    button.setStatus(PushButton::Status::Error);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<PushButton::Status>(), PushButton::Status::Error);

    button.setProperty("interactionProgress", 7.0);
    EXPECT_DOUBLE_EQ(progressOf(button), 2.0);
    button.setProperty("interactionProgress", -1.0);
    EXPECT_DOUBLE_EQ(progressOf(button), 0.0);
}

struct InteractionCase
{
    const char* name;
    // p press, o move outside, i move inside, r release inside, R release outside, d disable,
    // k Space press, a Space auto-repeat press, u Space release, x right-button press and release
    const char* steps;
    int clicks;
};

TEST(PushButton, InteractionTable)
{
    const InteractionCase rows[] = {
        {"click", "pr", 1},
        {"drag out and release", "poR", 0},
        {"drag out and back", "poir", 1},
        {"release outside after coming back in", "poiR", 0},
        {"held Space", "kaaau", 1},
        {"Space release without press", "u", 0},
        {"disabled while pressed", "pdr", 0},
        {"disabled while Space held", "kdu", 0},
        {"right button", "x", 0},
    };
    ScreenRatio ratio;
    NoAnimations still;
    for (const auto& row : rows) {
        for (int kind = 0; kind < 2; ++kind) {
            std::unique_ptr<QWidget> button;
            if (kind == 0) {
                button = std::make_unique<PushButton>(QStringLiteral("Apply"));
            } else {
                button = std::make_unique<IconButton>(QChar(0xE6C9));
            }
            button->show();
            int clicks = 0;
            if (auto* push = qobject_cast<PushButton*>(button.get())) {
                QObject::connect(push, &PushButton::sigClicked, [&] { ++clicks; });
            } else {
                QObject::connect(static_cast<IconButton*>(button.get()), &IconButton::sigClicked, [&] { ++clicks; });
            }
            const QPoint inside(button->width() / 2, button->height() / 2);
            const QPoint outside(button->width() + 30, inside.y());
            for (const char* s = row.steps; *s; ++s) {
                switch (*s) {
                case 'p': ControlEvents::press(button.get(), inside); break;
                case 'o': ControlEvents::move(button.get(), outside); break;
                case 'i': ControlEvents::move(button.get(), inside); break;
                case 'r': ControlEvents::release(button.get(), inside); break;
                case 'R': ControlEvents::release(button.get(), outside); break;
                case 'd': button->setEnabled(false); break;
                case 'k': ControlEvents::key(button.get(), QEvent::KeyPress, Qt::Key_Space); break;
                case 'a': ControlEvents::key(button.get(), QEvent::KeyPress, Qt::Key_Space, true); break;
                case 'u': ControlEvents::key(button.get(), QEvent::KeyRelease, Qt::Key_Space); break;
                case 'x':
                    ControlEvents::mouse(button.get(), QEvent::MouseButtonPress, inside, Qt::RightButton);
                    ControlEvents::mouse(button.get(), QEvent::MouseButtonRelease, inside, Qt::RightButton);
                    break;
                }
            }
            EXPECT_EQ(clicks, row.clicks) << row.name << (kind ? " (icon button)" : " (push button)");
            if (!button->isEnabled()) {
                EXPECT_DOUBLE_EQ(progressOf(*button), 0.0) << row.name;
            }
        }
    }
}

TEST(PushButton, ProgressFollowsHoverAndPressWithoutAnimations)
{
    ScreenRatio ratio;
    NoAnimations still;
    PushButton button(QStringLiteral("Apply"));
    button.show();
    const QPoint inside(5, 5);
    ControlEvents::enter(&button);
    EXPECT_DOUBLE_EQ(progressOf(button), 1.0);
    ControlEvents::press(&button, inside);
    EXPECT_DOUBLE_EQ(progressOf(button), 2.0);
    ControlEvents::move(&button, QPoint(-20, 5));
    EXPECT_DOUBLE_EQ(progressOf(button), 1.0);
    ControlEvents::release(&button, QPoint(-20, 5));
    ControlEvents::leave(&button);
    EXPECT_DOUBLE_EQ(progressOf(button), 0.0);
}

TEST(PushButton, PressDuringHoverFadeContinuesFromWhereItStands)
{
    ScreenRatio ratio;
    PushButton button(QStringLiteral("Apply"));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    auto* animation = button.findChild<QPropertyAnimation*>();
    ASSERT_NE(animation, nullptr);
    ControlEvents::enter(&button);
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation->duration(), 120);
    button.setProperty("interactionProgress", 0.4); // where the fade stands now
    ControlEvents::press(&button, QPoint(5, 5));
    EXPECT_EQ(animation->duration(), 80);
    EXPECT_DOUBLE_EQ(animation->startValue().toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(animation->endValue().toDouble(), 2.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return animation->state() == QAbstractAnimation::Stopped; }, 1000));
    EXPECT_DOUBLE_EQ(progressOf(button), 2.0);
    ControlEvents::release(&button, QPoint(5, 5));
    EXPECT_EQ(animation->duration(), 100);
}

// The colour in the middle of the top edge's focus ring (2 px in from the edge at r = 1).
QColor ringColour(QWidget& button)
{
    ControlEvents::focusIn(&button, Qt::TabFocusReason);
    return button.grab().toImage().pixelColor(button.width() / 2, 2);
}

TEST(PushButton, FocusRingColourByStatus)
{
    ScreenRatio ratio;
    const SemanticTheme& theme = ThemeControl::instance()->currentColorTheme();
    const struct
    {
        int status;
        QColor ring;
    } rows[] = {{0, theme.focusRing},        {7, theme.textPrimary},       {1, theme.accentForeground},
                {3, theme.dangerForeground}, {4, theme.successForeground}, {-2, theme.textPrimary}};
    for (const auto& row : rows) {
        PushButton button(QStringLiteral("Ring"), PushButton::Status(row.status));
        button.resize(80, 24);
        EXPECT_EQ(ringColour(button).rgb(), row.ring.rgb()) << row.status;
    }
}

TEST(PushButton, UnknownStatusAndAppearancePaintAsNormalFilled)
{
    ScreenRatio ratio;
    PushButton known(QStringLiteral("Same"), PushButton::Status::Normal);
    PushButton unknown(QStringLiteral("Same"), PushButton::Status(7));
    unknown.setAppearance(PushButton::Appearance(5));
    EXPECT_EQ(known.size(), unknown.size());
    EXPECT_EQ(known.grab().toImage(), unknown.grab().toImage());
    ControlEvents::focusIn(&unknown, Qt::MouseFocusReason);
    EXPECT_EQ(known.grab().toImage(), unknown.grab().toImage());
}

TEST(PushButton, MousePressHidesTheFocusRing)
{
    ScreenRatio ratio;
    NoAnimations still;
    PushButton plain(QStringLiteral("Ring"));
    PushButton button(QStringLiteral("Ring"));
    plain.resize(80, 24);
    button.resize(80, 24);
    ControlEvents::focusIn(&button, Qt::BacktabFocusReason);
    EXPECT_NE(plain.grab().toImage(), button.grab().toImage());
    ControlEvents::press(&button, QPoint(-5, -5)); // pressed outside: no press colours
    ControlEvents::release(&button, QPoint(-5, -5));
    EXPECT_EQ(plain.grab().toImage(), button.grab().toImage());
}

TEST(PushButton, LongTextIsElidedInsideThePadding)
{
    ScreenRatio ratio;
    const SemanticTheme& theme = ThemeControl::instance()->currentColorTheme();
    PushButton button(QString(60, QLatin1Char('W')));
    button.resize(100, 24);
    const QImage image = button.grab().toImage();
    // Between the border and the text box only the fill shows.
    for (int x = 3; x < 11; ++x) {
        for (int y = 4; y < 20; ++y) {
            ASSERT_EQ(image.pixelColor(x, y).rgb(), theme.controlBackground.rgb()) << x << "," << y;
        }
    }
}

TEST(PushButton, DisabledButtonIgnoresAndShowsArrow)
{
    ScreenRatio ratio;
    PushButton button(QStringLiteral("Off"));
    QSignalSpy clicks(&button, &PushButton::sigClicked);
    button.setEnabled(false);
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
    button.click();
    EXPECT_EQ(clicks.count(), 0);
    button.setEnabled(true);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.click();
    EXPECT_EQ(clicks.count(), 1);
}

TEST(PushButton, AccessibleButtonNamedByItsText)
{
    PushButton button(QStringLiteral("Export"));
    QSignalSpy clicks(&button, &PushButton::sigClicked);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Export"));
    button.setText(QStringLiteral("Export all"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Export all"));
    button.setAccessibleName(QStringLiteral("Own name"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Own name"));
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).size(), 2);
    EXPECT_TRUE(actions->keyBindingsForAction(QStringLiteral("other")).isEmpty());
    actions->doAction(QStringLiteral("other"));
    EXPECT_EQ(clicks.count(), 0);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(IconButton, SizeAndGlyphFollowTheRatio)
{
    const struct
    {
        double ratio;
        int side;
    } rows[] = {{1.0, 24}, {1.5, 36}};
    for (const auto& row : rows) {
        ScreenRatio ratio(row.ratio);
        IconButton button(QChar(0xE6C9));
        EXPECT_EQ(button.size(), QSize(row.side, row.side));
        const QRect ink = inkOf(button);
        EXPECT_FALSE(ink.isEmpty()) << row.ratio;
        // Centred, and no wider than the 16r glyph square.
        EXPECT_LE(ink.width(), int(16 * row.ratio)) << row.ratio;
        EXPECT_NEAR(ink.center().x(), row.side / 2, 2) << row.ratio;
        EXPECT_NEAR(ink.center().y(), row.side / 2, 2) << row.ratio;
    }
}

TEST(IconButton, CharacterChangeRepaintsWithoutResizing)
{
    ScreenRatio ratio;
    IconButton button(QChar(0xE6C9));
    const QImage check = button.grab().toImage();
    button.setIconChar(QChar(0xE6CA));
    EXPECT_EQ(button.size(), QSize(24, 24));
    EXPECT_EQ(button.iconChar(), QChar(0xE6CA));
    EXPECT_NE(button.grab().toImage(), check);
    IconButton empty;
    button.setIconChar(QChar());
    EXPECT_EQ(button.grab().toImage(), empty.grab().toImage());
}

TEST(IconButton, WindowRatioChangeResizesAndRebuildsTheGlyph)
{
    ScreenRatio ratio;
    auto* button = new IconButton(QChar(0xE6C9));
    RatioWindow window(button);
    EXPECT_EQ(button->size(), QSize(24, 24));
    ScreenRatio::set(1.5);
    EXPECT_EQ(button->size(), QSize(36, 36));
    IconButton reference(QChar(0xE6C9));
    EXPECT_EQ(reference.size(), QSize(36, 36));
    EXPECT_EQ(inkOf(*button), inkOf(reference));
}

TEST(IconButton, AccessibleNameIsTheWidgetsOwn)
{
    IconButton button(QChar(0xE6C9));
    QSignalSpy clicks(&button, &IconButton::sigClicked);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Icon button"));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(PushButton, TextBesideAnIconIsNotCutAtItsNaturalWidth)
{
    const double ratios[] = {1.0, 1.25, 1.5};
    for (double r : ratios) {
        ScreenRatio ratio(r);
        // The same text with and without a (blank) icon: the icon's room is on the left only.
        PushButton plain(QStringLiteral("Refresh"));
        PushButton withIcon(QStringLiteral("Refresh"));
        withIcon.setIconChar(QChar(0xF8FF)); // a code point the font lacks: no ink of its own
        const QImage a = paintedOnly(plain);
        const QImage b = paintedOnly(withIcon);
        const QColor text = ThemeControl::instance()->currentColorTheme().textPrimary;
        auto inkColumns = [&text](const QImage& image) {
            int columns = 0;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 3; y < image.height() - 3; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    if (qAbs(c.red() - text.red()) < 60 && qAbs(c.green() - text.green()) < 60) {
                        ++columns;
                        break;
                    }
                }
            }
            return columns;
        };
        EXPECT_NEAR(inkColumns(b), inkColumns(a), 4) << r;
    }
}
