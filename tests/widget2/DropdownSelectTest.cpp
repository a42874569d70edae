#include "widget2/DropdownSelect.h"
#include "widget2/DropdownSelectPopup.h"
#include "widget2/DropdownSelectPreview.h"
#include "widget2/FloatingPanelTransition.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace JuxWidget2;

namespace DropdownTestHelpers {

DropdownItem option(const QString& text, quint64 value, const QString& description = {})
{
    return DropdownItem{text, value, description, DropdownItem::Option};
}

DropdownItem action(const QString& text, quint64 value)
{
    return DropdownItem{text, value, {}, DropdownItem::Action};
}

DropdownItem separator()
{
    return DropdownItem{{}, 0, {}, DropdownItem::Separator};
}

DropdownSelectPopup* popupOf(DropdownSelect& field)
{
    return field.findChild<DropdownSelectPopup*>();
}

// The preview has no meta-object of its own, so findChild cannot tell it from other controls.
DropdownSelectPreview* previewOf(DropdownSelect& field)
{
    for (QObject* child : field.children()) {
        if (auto* preview = dynamic_cast<DropdownSelectPreview*>(child)) {
            return preview;
        }
    }
    return nullptr;
}

// Options 1, 2 and 4 in Multi mode.
void addPowersOfTwo(DropdownSelect& field)
{
    field.addItem(option(QStringLiteral("Red"), 1));
    field.addItem(option(QStringLiteral("Green"), 2));
    field.addItem(option(QStringLiteral("Blue"), 4));
}

} // namespace DropdownTestHelpers

using namespace DropdownTestHelpers;

TEST(DropdownSelect, MultiDisplayText)
{
    const struct
    {
        quint64 value;
        const char* text;
    } rows[] = {{5, "2 selected"}, {4, "Blue"},       {8, "Select"},
                {0, "Select"},      {7, "3 selected"}, {~quint64(0), "3 selected"}};
    DropdownSelect field(DropdownSelect::Multi);
    addPowersOfTwo(field);
    for (const auto& row : rows) {
        field.setValue(row.value);
        EXPECT_EQ(field.value(), row.value);
        EXPECT_EQ(field.accessibleDescription(), QString::fromLatin1(row.text)) << row.value;
    }
    field.setValue(8);
    field.setEmptyTitle(QString());
    EXPECT_EQ(field.accessibleDescription(), QString());
    field.setEmptyTitle(QStringLiteral("None"));
    EXPECT_EQ(field.accessibleDescription(), QStringLiteral("None"));
}

TEST(DropdownSelect, SingleTakesTheFirstOptionSilently)
{
    DropdownSelect field(DropdownSelect::Single);
    QSignalSpy changed(&field, &DropdownSelect::sigValueChanged);
    field.addItem(action(QStringLiteral("Manage"), 90));
    field.addItem(separator());
    EXPECT_EQ(field.value(), 0u);
    field.addItem(option(QStringLiteral("Full screen"), 3));
    field.addItem(option(QStringLiteral("Window"), 4));
    EXPECT_EQ(field.value(), 3u);
    EXPECT_EQ(field.accessibleDescription(), QStringLiteral("Full screen"));
    EXPECT_EQ(changed.count(), 0);

    DropdownSelect preset(DropdownSelect::Single);
    preset.setValue(7);
    preset.addItem(option(QStringLiteral("Full screen"), 3));
    EXPECT_EQ(preset.value(), 7u);
    EXPECT_EQ(preset.accessibleDescription(), QStringLiteral("Select"));

    DropdownSelect zero(DropdownSelect::Single);
    zero.addItem(option(QStringLiteral("Off"), 0));
    zero.addItem(option(QStringLiteral("On"), 1));
    EXPECT_EQ(zero.value(), 0u);
    EXPECT_EQ(zero.accessibleDescription(), QStringLiteral("Off"));
    zero.setValue(~quint64(0));
    EXPECT_EQ(zero.accessibleDescription(), QStringLiteral("Select"));
}

TEST(DropdownSelect, ValueSignalsOnlyOnChange)
{
    DropdownSelect field(DropdownSelect::Single);
    field.addItem(option(QStringLiteral("A"), 1));
    QSignalSpy changed(&field, &DropdownSelect::sigValueChanged);
    field.setValue(1);
    EXPECT_EQ(changed.count(), 0);
    field.setValue(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<quint64>(), 2u);
    EXPECT_TRUE(field.setProperty("value", QVariant::fromValue<qulonglong>(1)));
    EXPECT_EQ(changed.count(), 2);
    field.clearItems();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(field.value(), 0u);
    field.clearItems();
    EXPECT_EQ(changed.count(), 3);
}

TEST(DropdownSelect, SingleChoiceFromThePopupSignalsInOrder)
{
    NoAnimations still;
    DropdownSelect field(DropdownSelect::Single);
    field.addItem(option(QStringLiteral("One"), 1));
    field.addItem(separator());
    field.addItem(option(QStringLiteral("Two"), 2));
    field.addItem(option(QStringLiteral("Three"), 3));
    field.show();
    QStringList events;
    QObject::connect(&field, &DropdownSelect::sigValueChanged,
                     [&](quint64 v) { events << QStringLiteral("value %1").arg(v); });
    QObject::connect(&field, &DropdownSelect::sigSelectionAccepted,
                     [&](quint64 v) { events << QStringLiteral("accepted %1").arg(v); });
    EXPECT_TRUE(ControlEvents::keyPress(&field, Qt::Key_Return));
    DropdownSelectPopup* popup = popupOf(field);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isKeyboardNavigation());
    ControlEvents::keyPress(popup, Qt::Key_Down);
    ControlEvents::keyPress(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentIndex(), 3);
    ControlEvents::keyPress(popup, Qt::Key_Down); // no wrap-around
    EXPECT_EQ(popup->currentIndex(), 3);
    ControlEvents::keyPress(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(events, QStringList({QStringLiteral("value 3"), QStringLiteral("accepted 3")}));

    // Choosing the current option again is accepted without a value change.
    ControlEvents::keyPress(&field, Qt::Key_Space);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->currentIndex(), 3);
    ControlEvents::keyPress(popup, Qt::Key_Enter);
    EXPECT_EQ(events.last(), QStringLiteral("accepted 3"));
    EXPECT_EQ(events.size(), 3);
}

TEST(DropdownSelect, MultiTogglesBitsAndStaysOpen)
{
    NoAnimations still;
    DropdownSelect field(DropdownSelect::Multi);
    addPowersOfTwo(field);
    field.addItem(option(QStringLiteral("Nothing"), 0));
    field.addItem(option(QStringLiteral("Both"), 3));
    field.addItem(action(QStringLiteral("Edit"), 77));
    field.show();
    QSignalSpy accepted(&field, &DropdownSelect::sigSelectionAccepted);
    QSignalSpy actions(&field, &DropdownSelect::sigActionTriggered);
    ControlEvents::keyPress(&field, Qt::Key_Down);
    DropdownSelectPopup* popup = popupOf(field);
    ASSERT_TRUE(popup->isVisible());
    const struct
    {
        int key;
        quint64 value;
    } steps[] = {{Qt::Key_Space, 1}, {Qt::Key_Down, 1}, {Qt::Key_Space, 3}, {Qt::Key_Down, 3},
                 {Qt::Key_Down, 3},  {Qt::Key_Space, 3}, {Qt::Key_Down, 3}, {Qt::Key_Space, 0},
                 {Qt::Key_Home, 0},  {Qt::Key_Space, 1}, {Qt::Key_Up, 1}};
    for (const auto& step : steps) {
        ControlEvents::keyPress(popup, step.key);
        EXPECT_EQ(field.value(), step.value) << step.key;
        EXPECT_TRUE(popup->isVisible());
    }
    EXPECT_EQ(accepted.count(), 0);
    ControlEvents::keyPress(popup, Qt::Key_End);
    ControlEvents::keyPress(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(0).value<quint64>(), 77u);
    EXPECT_EQ(field.value(), 1u);
}

TEST(DropdownSelect, SeparatorsOnlyNeverOpen)
{
    DropdownSelect field(DropdownSelect::Single);
    field.addItem(separator());
    field.addItem(separator());
    field.show();
    EXPECT_FALSE(ControlEvents::keyPress(&field, Qt::Key_Return));
    ControlEvents::click(&field, QPoint(5, 5));
    EXPECT_FALSE(popupOf(field)->isVisible());
    DropdownSelect empty(DropdownSelect::Multi);
    empty.show();
    ControlEvents::click(&empty, QPoint(5, 5));
    EXPECT_FALSE(popupOf(empty)->isVisible());
}

TEST(DropdownSelect, DisabledIgnoresKeysAndClicks)
{
    DropdownSelect field(DropdownSelect::Single);
    field.addItem(option(QStringLiteral("A"), 1));
    field.show();
    field.setEnabled(false);
    EXPECT_EQ(field.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(ControlEvents::keyPress(&field, Qt::Key_Return));
    ControlEvents::click(&field, QPoint(5, 5));
    EXPECT_FALSE(popupOf(field)->isVisible());
}

TEST(DropdownSelect, FieldSizes)
{
    ScreenRatio ratio;
    const struct
    {
        DropdownSelect::Appearance appearance;
        int height;
        QSize minimum;
    } rows[] = {{DropdownSelect::Outlined, 24, QSize(84, 24)},
                {DropdownSelect::Filled, 28, QSize()},
                {DropdownSelect::Embedded, 30, QSize()}};
    for (const auto& row : rows) {
        DropdownSelect field(DropdownSelect::Single);
        field.addItem(option(QStringLiteral("A"), 1));
        field.setAppearance(row.appearance);
        EXPECT_EQ(field.height(), row.height) << row.appearance;
        EXPECT_EQ(field.sizeHint().height(), row.height) << row.appearance;
        EXPECT_EQ(field.minimumSizeHint(), row.minimum.isValid() ? row.minimum : field.sizeHint());
    }
    DropdownSelect filled(DropdownSelect::Single);
    filled.setAppearance(DropdownSelect::Filled);
    EXPECT_EQ(filled.sizeHint().width(), 112);
    DropdownSelect embedded(DropdownSelect::Single);
    embedded.setAppearance(DropdownSelect::Embedded);
    EXPECT_EQ(embedded.sizeHint().width(), 88);
    // The widest row decides, whatever is selected.
    DropdownSelect outlined(DropdownSelect::Single);
    outlined.addItem(option(QStringLiteral("A"), 1));
    const int narrow = outlined.sizeHint().width();
    outlined.addItem(option(QString(40, QLatin1Char('W')), 2));
    EXPECT_GT(outlined.sizeHint().width(), narrow + 100);
}

struct PopupRowsCase
{
    bool comfortable;
    QVector<DropdownItem> items;
    int height;
};

TEST(DropdownSelectPopup, RowHeights)
{
    ScreenRatio ratio;
    NoAnimations still;
    const PopupRowsCase rows[] = {
        {false, {option(QStringLiteral("A"), 1)}, 8 + 29},
        {false, {option(QStringLiteral("A"), 1, QStringLiteral("More"))}, 8 + 43},
        {true, {option(QStringLiteral("A"), 1)}, 12 + 32},
        {true, {option(QStringLiteral("A"), 1, QStringLiteral("More"))}, 12 + 46},
        {false, {option(QStringLiteral("A"), 1), separator(), action(QStringLiteral("B"), 2)}, 8 + 29 + 9 + 29},
        {true, {option(QStringLiteral("A"), 1), separator(), action(QStringLiteral("B"), 2)}, 12 + 32 + 9 + 32 + 4},
    };
    for (const auto& row : rows) {
        DropdownSelect field(DropdownSelect::Single);
        for (const DropdownItem& item : row.items) {
            field.addItem(item);
        }
        field.setAppearance(row.comfortable ? DropdownSelect::Filled : DropdownSelect::Outlined);
        field.move(50, 50);
        field.show();
        ControlEvents::keyPress(&field, Qt::Key_Return);
        DropdownSelectPopup* popup = popupOf(field);
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->height(), row.height) << row.comfortable << " " << row.items.size();
        EXPECT_GE(popup->width(), field.width());
        if (row.comfortable) {
            EXPECT_GE(popup->width(), 176);
        }
        popup->hide();
    }
}

TEST(DropdownSelectPopup, PlacementAboveOnlyWhenTheWholeListFits)
{
    ScreenRatio ratio;
    NoAnimations still;
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        int rows;
        int fieldTop;
        bool upward;
    } cases[] = {{3, avail.bottom() - 40, true}, {3, 100, false}, {40, avail.bottom() - 40, false}};
    for (const auto& c : cases) {
        DropdownSelect field(DropdownSelect::Single);
        for (int i = 0; i < c.rows; ++i) {
            field.addItem(option(QStringLiteral("Row %1").arg(i), quint64(i + 1)));
        }
        field.resize(120, field.height());
        field.move(avail.left() + 100, c.fieldTop);
        field.show();
        ControlEvents::keyPress(&field, Qt::Key_Return);
        DropdownSelectPopup* popup = popupOf(field);
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->opensUpward(), c.upward) << c.rows << " @" << c.fieldTop;
        const QRect anchor(field.mapToGlobal(QPoint()), field.size());
        if (c.upward) {
            EXPECT_EQ(popup->geometry().bottom(), anchor.top() - 4 - 1);
        } else if (popup->height() < avail.height()) {
            EXPECT_LE(popup->geometry().bottom(), avail.bottom()) << c.rows; // pushed up to the edge
        } else {
            EXPECT_EQ(popup->y(), avail.top());
        }
        popup->hide();
    }
}

TEST(DropdownSelectPopup, ActionAndSeparatorKeepTheActionCurrent)
{
    NoAnimations still;
    DropdownSelect field(DropdownSelect::Single);
    field.addItem(action(QStringLiteral("Add"), 5));
    field.addItem(separator());
    field.show();
    field.setFocus();
    ControlEvents::click(&field, QPoint(5, 5));
    DropdownSelectPopup* popup = popupOf(field);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->isKeyboardNavigation()); // opened by mouse: not highlighted yet
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_TRUE(ControlEvents::keyPress(popup, Qt::Key_Down));
    EXPECT_TRUE(ControlEvents::keyPress(popup, Qt::Key_Up));
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_TRUE(popup->isKeyboardNavigation());
    EXPECT_TRUE(ControlEvents::keyPress(popup, Qt::Key_Escape));
    EXPECT_FALSE(popup->isVisible());
}

TEST(DropdownSelectPopup, ComfortableSingleChoiceReportsAfterTheCloseAnimation)
{
    DropdownSelect field(DropdownSelect::Single);
    field.addItem(option(QStringLiteral("A"), 1));
    field.addItem(option(QStringLiteral("B"), 2));
    field.setAppearance(DropdownSelect::Embedded);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QSignalSpy accepted(&field, &DropdownSelect::sigSelectionAccepted);
    ControlEvents::keyPress(&field, Qt::Key_Return);
    DropdownSelectPopup* popup = popupOf(field);
    ASSERT_TRUE(popup->isVisible());
    ControlEvents::keyPress(popup, Qt::Key_Down);
    ControlEvents::keyPress(popup, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(ControlEvents::keyPress(popup, Qt::Key_Up)); // swallowed while closing
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() == 1; }, 1000));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(field.value(), 2u);
}

TEST(DropdownSelect, HundredsOfRowsAndLongTexts)
{
    ScreenRatio ratio;
    NoAnimations still;
    DropdownSelect field(DropdownSelect::Single);
    for (int i = 0; i < 300; ++i) {
        field.addItem(option(i == 7 ? QString(5000, QLatin1Char('x')) : QString(), quint64(i) << 40));
    }
    field.resize(150, field.height());
    field.show();
    field.setValue(quint64(7) << 40);
    EXPECT_EQ(field.accessibleDescription().size(), 5000);
    EXPECT_FALSE(field.grab().isNull());
    ControlEvents::keyPress(&field, Qt::Key_Return);
    DropdownSelectPopup* popup = popupOf(field);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->currentIndex(), 7);
    EXPECT_EQ(popup->height(), 8 + 300 * 29);
    ControlEvents::keyPress(popup, Qt::Key_End);
    ControlEvents::keyPress(popup, Qt::Key_Return);
    EXPECT_EQ(field.value(), quint64(299) << 40);
}

TEST(DropdownSelectPreview, ChipsWrapAndTheArrowStaysOnTheCard)
{
    ScreenRatio ratio;
    NoAnimations still;
    QWidget field;
    field.resize(60, 24);
    field.move(300, 300);
    field.show();
    DropdownSelectPreview preview(&field);
    preview.showFor(&field, {option(QStringLiteral("Only"), 1)});
    EXPECT_FALSE(preview.isVisible());
    const QVector<DropdownItem> items = {option(QStringLiteral("Alpha"), 1), option(QStringLiteral("Beta"), 2),
                                         option(QString(30, QLatin1Char('W')), 4)};
    preview.showFor(&field, items);
    ASSERT_TRUE(preview.isVisible());
    ASSERT_EQ(preview.chips().size(), 3);
    EXPECT_TRUE(preview.isPlacedAbove());
    const QRectF body = preview.bodyRect();
    // The widest chip alone sets the card's width; it starts a row of its own, 24 px lower.
    EXPECT_DOUBLE_EQ(body.width(), preview.chips().at(2).rect.width() + 12);
    EXPECT_DOUBLE_EQ(preview.chips().at(2).rect.left(), 6);
    EXPECT_DOUBLE_EQ(preview.chips().at(2).rect.top(), preview.chips().at(0).rect.top() + 24);
    EXPECT_DOUBLE_EQ(preview.chips().at(0).rect.top(), preview.chips().at(1).rect.top());
    for (const auto& chip : preview.chips()) {
        EXPECT_TRUE(body.contains(chip.rect));
    }
    EXPECT_GE(preview.arrowRect().left(), body.left() + 6);
    EXPECT_LE(preview.arrowRect().right(), body.right() - 6 + 1e-9);
    EXPECT_EQ(preview.geometry().bottom(), field.geometry().top() - 2 - 1);
    EXPECT_TRUE(preview.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(preview.windowFlags().testFlag(Qt::WindowTransparentForInput));

    field.move(300, 0);
    preview.showFor(&field, items);
    EXPECT_FALSE(preview.isPlacedAbove());
    EXPECT_EQ(preview.y(), field.geometry().bottom() + 1 + 2);
    EXPECT_DOUBLE_EQ(preview.arrowRect().top(), 0);
}

TEST(DropdownSelect, MultiPreviewAfterRestingOnTheField)
{
    DropdownSelect field(DropdownSelect::Multi);
    addPowersOfTwo(field);
    field.setValue(3);
    field.move(200, 200);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QCursor::setPos(field.mapToGlobal(field.rect().center()));
    DropdownSelectPreview* preview = previewOf(field);
    ASSERT_NE(preview, nullptr);
    ControlEvents::enter(&field);
    EXPECT_FALSE(preview->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }, 1000));
    EXPECT_EQ(preview->chips().size(), 2);
    field.setValue(7); // rebuilt for the new selection
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->chips().size(), 3);
    ControlEvents::leave(&field);
    EXPECT_FALSE(preview->isVisible());
}

TEST(FloatingPanelTransition, HiddenTransparentPanelLeavesNoSnapshot)
{
    QWidget host;
    FloatingPanelTransition transition(&host);
    QWidget panel(nullptr, Qt::ToolTip);
    panel.resize(40, 20);
    transition.showPanel(&panel, QPoint(10, 10), false);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_DOUBLE_EQ(panel.windowOpacity(), 1.0);
    EXPECT_FALSE(transition.isAnimating());

    panel.setWindowOpacity(0.0);
    panel.hide();
    transition.hidePanel(&panel, true);
    EXPECT_FALSE(transition.isShowingSnapshot());
    EXPECT_FALSE(transition.isVisible());
    EXPECT_DOUBLE_EQ(panel.windowOpacity(), 1.0);

    transition.showPanel(&panel, QPoint(10, 10), false);
    panel.hide();
    transition.hidePanel(&panel, true);
    EXPECT_TRUE(transition.isShowingSnapshot());
    EXPECT_TRUE(transition.isVisible());
    EXPECT_EQ(transition.geometry(), QRect(10, 10, 40, 20));
    EXPECT_TRUE(transition.testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transition.isVisible(); }, 1000));
    EXPECT_FALSE(transition.isShowingSnapshot());
}

TEST(FloatingPanelTransition, FadeInRestartsFromTheReachedOpacity)
{
    QWidget host;
    FloatingPanelTransition transition(&host);
    auto* panel = new QWidget(nullptr, Qt::ToolTip);
    panel->resize(40, 20);
    transition.showPanel(panel, QPoint(5, 5), true);
    EXPECT_TRUE(transition.isAnimating());
    EXPECT_DOUBLE_EQ(panel->windowOpacity(), 0.0);
    panel->setWindowOpacity(0.6); // where the fade stands
    transition.showPanel(panel, QPoint(5, 5), true);
    EXPECT_DOUBLE_EQ(panel->windowOpacity(), 0.6);
    delete panel; // destroyed during the fade: not touched at its end
    QTest::qWait(250);
    EXPECT_FALSE(transition.isAnimating());
    transition.stop();
    EXPECT_FALSE(transition.isVisible());
}
