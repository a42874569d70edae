// The meta-object interface of the control set: callers connect by function pointer and by
// signature, and animations drive properties by name, so class names, signal order and
// arguments, property types and notify bindings are a contract.
#include "widget2/BaseWidget.h"
#include "widget2/BaseWindow.h"
#include "widget2/ColorPicker.h"
#include "widget2/CommonItem.h"
#include "widget2/DataFilterInput.h"
#include "widget2/Divider.h"
#include "widget2/DropdownSelect.h"
#include "widget2/DropdownSelectPopup.h"
#include "widget2/EdgeSweepEffect.h"
#include "widget2/FloatHelpTips.h"
#include "widget2/IconButton.h"
#include "widget2/JuxFolderTree.h"
#include "widget2/JuxFolderTreeSectionLabel.h"
#include "widget2/JuxTooltip.h"
#include "widget2/Menu.h"
#include "widget2/NumberInput.h"
#include "widget2/PushButton.h"
#include "widget2/ScrollBar.h"
#include "widget2/SearchLineEdit.h"
#include "widget2/ShortcutInput.h"
#include "widget2/SidebarNavigation.h"
#include "widget2/SingleRowInput.h"
#include "widget2/SingleSelect.h"
#include "widget2/SweepEffect.h"
#include "widget2/SwitchToggle.h"
#include "widget2/TaskCompletion.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"
#include "widget2/WindowTitleBarButtonGroup.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using namespace JuxWidget2;

namespace MetaInterfaceTestHelpers {

// One line per own member of the class, in meta-object order. Property types that are the
// class's own enumerations are shown without their class prefix; signal arguments as declared.
QString describe(const QMetaObject& mo)
{
    QStringList lines;
    lines << QStringLiteral("%1 : %2").arg(QLatin1String(mo.className()), QLatin1String(mo.superClass()->className()));
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        QStringList args;
        const QList<QByteArray> types = m.parameterTypes();
        const QList<QByteArray> names = m.parameterNames();
        for (int k = 0; k < types.size(); ++k) {
            args << QString::fromLatin1(types[k] + ' ' + names.value(k));
        }
        const char* kind = m.methodType() == QMetaMethod::Signal ? "signal"
                           : m.methodType() == QMetaMethod::Slot ? "slot"
                                                                 : "method";
        const char* access = m.access() == QMetaMethod::Public ? "" : " (not public)";
        lines << QStringLiteral("%1 %2(%3)%4").arg(QLatin1String(kind), QLatin1String(m.name()), args.join(QStringLiteral(", ")),
                                                  QLatin1String(access));
    }
    const QString ownPrefix = QString::fromLatin1(mo.className()) + QStringLiteral("::");
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        QString line = QStringLiteral("property %1 %2").arg(QLatin1String(p.name()), QString::fromLatin1(p.typeName()).remove(ownPrefix));
        line += p.isWritable() ? QStringLiteral(" rw") : QStringLiteral(" ro");
        if (p.hasNotifySignal()) {
            line += QStringLiteral(" notify=") + QLatin1String(p.notifySignal().name());
        }
        const bool defaultFlags = p.isReadable() && p.isDesignable() && p.isScriptable() && p.isStored() && !p.isResettable() &&
                                  !p.isConstant() && !p.isFinal() && !p.isUser();
        if (!defaultFlags) {
            line += QStringLiteral(" (unusual flags)");
        }
        lines << line;
    }
    for (int i = mo.enumeratorOffset(); i < mo.enumeratorCount(); ++i) {
        const QMetaEnum e = mo.enumerator(i);
        QStringList keys;
        for (int k = 0; k < e.keyCount(); ++k) {
            keys << QStringLiteral("%1=%2").arg(QLatin1String(e.key(k))).arg(e.value(k));
        }
        lines << QStringLiteral("enum %1%2 %3").arg(QLatin1String(e.name()), e.isScoped() ? QStringLiteral(" scoped") : QString(),
                                                   keys.join(QLatin1Char(',')));
    }
    if (mo.classInfoCount() > mo.classInfoOffset() || mo.constructorCount() > 0) {
        lines << QStringLiteral("class infos or invokable constructors");
    }
    return lines.join(QLatin1Char('\n'));
}

struct MetaRow
{
    const QMetaObject* meta;
    const char* expected;
};

// clang-format off
const MetaRow kMetaRows[] = {
    {&BaseWidget::staticMetaObject, "JuxWidget2::BaseWidget : QWidget"},
    {&FloatHelpTips::staticMetaObject, "JuxWidget2::FloatHelpTips : JuxWidget2::BaseWidget"},
    {&Menu::staticMetaObject, "JuxWidget2::Menu : JuxWidget2::BaseWidget"},
    {&BaseWindow::staticMetaObject,
     "JuxWidget2::BaseWindow : QWidget\n"
     "signal sigMoveStart()\n"
     "signal sigMoveEnd()\n"
     "signal sigPixelRatioChanged(double pixelRatio)\n"
     "signal sigThemeChanged()\n"
     "property mouseResizeEnabled bool rw\n"
     "property themeMode ThemeMode rw notify=sigThemeChanged\n"
     "enum ThemeMode FollowSettings=0,LightMode=1,DarkMode=2"},
    {&CommonItem::staticMetaObject,
     "JuxWidget2::CommonItem : JuxWidget2::BaseWidget\n"
     "signal sigTriggered(QVariant userData)\n"
     "signal sigCheckedChanged(bool checked, QVariant userData)"},
    {&JuxTooltip::staticMetaObject,
     "JuxWidget2::JuxTooltip : QWidget\n"
     "enum Size scoped Regular=0,Compact=1"},
    {&ThemeControl::staticMetaObject,
     "JuxWidget2::ThemeControl : QObject\n"
     "signal sigThemeChanged()\n"
     "signal sigFontChanged(QFont font)\n"
     "signal sigUiScaleFactorChanged(double factor)\n"
     "signal sigAnimationEnableChanged(bool enabled)\n"
     "property uiScaleFactor double rw notify=sigUiScaleFactorChanged"},
    {&WindowTitleBar::staticMetaObject,
     "JuxWidget2::WindowTitleBar : JuxWidget2::BaseWidget\n"
     "signal sigTitleChanged(QString title)\n"
     "signal sigDividerVisibleChanged(bool visible)\n"
     "signal sigTopmostChanged(bool topmost)\n"
     "signal sigControlButtonChanged(int32_t buttonFlag)\n"
     "signal sigMinimizeRequested()\n"
     "signal sigMaximizeRestoreRequested()\n"
     "property title QString rw notify=sigTitleChanged\n"
     "property topmostButtonVisible bool rw\n"
     "property minimizeButtonVisible bool rw\n"
     "property maximizeButtonVisible bool rw\n"
     "property dividerVisible bool rw notify=sigDividerVisibleChanged\n"
     "enum Appearance Standard=0,OverlayOnLight=1,OverlayOnDark=2"},
    {&WindowTitleBarButtonGroup::staticMetaObject,
     "JuxWidget2::WindowTitleBarButtonGroup : JuxWidget2::BaseWidget\n"
     "signal sigTopmostChanged(bool topmost)\n"
     "signal sigControlButtonChanged(int32_t buttonFlag)\n"
     "signal sigMinimizeRequested()\n"
     "signal sigMaximizeRestoreRequested()"},
    {&ColorPicker::staticMetaObject,
     "JuxWidget2::ColorPicker : JuxWidget2::BaseWidget\n"
     "signal sigColorChanged(QColor color)\n"
     "property color QColor rw notify=sigColorChanged\n"
     "property displayColor QColor rw\n"
     "property displayBorderColor QColor rw\n"
     "property alphaChannelEnabled bool rw"},
    {&DataFilterInput::staticMetaObject,
     "JuxWidget2::DataFilterInput : JuxWidget2::BaseWidget\n"
     "signal sigTextChanged(QString text)\n"
     "property placeholderText QString rw\n"
     "property focusProgress double rw\n"
     "property hoverProgress double rw"},
    {&Divider::staticMetaObject,
     "JuxWidget2::Divider : JuxWidget2::BaseWidget\n"
     "signal sigOrientationChanged(Qt::Orientation orientation)\n"
     "signal sigLineOpacityChanged(double opacity)\n"
     "property orientation Qt::Orientation rw notify=sigOrientationChanged\n"
     "property lineOpacity double rw notify=sigLineOpacityChanged"},
    {&DropdownSelect::staticMetaObject,
     "JuxWidget2::DropdownSelect : JuxWidget2::BaseWidget\n"
     "signal sigValueChanged(qulonglong value)\n"
     "signal sigActionTriggered(qulonglong value)\n"
     "signal sigSelectionAccepted(qulonglong value)\n"
     "property value qulonglong rw notify=sigValueChanged\n"
     "property chevronAngle double rw\n"
     "property hoverProgress double rw"},
    {&DropdownSelectPopup::staticMetaObject,
     "JuxWidget2::DropdownSelectPopup : JuxWidget2::BaseWidget\n"
     "signal sigHidden()\n"
     "signal sigItemActivated(int index)\n"
     "property revealProgress double rw"},
    {&IconButton::staticMetaObject,
     "JuxWidget2::IconButton : JuxWidget2::BaseWidget\n"
     "signal sigClicked()\n"
     "property iconChar QChar rw\n"
     "property interactionProgress double rw"},
    {&NumberInput::staticMetaObject,
     "JuxWidget2::NumberInput : JuxWidget2::BaseWidget\n"
     "signal sigValueChanged(double value)\n"
     "signal sigEditingFinished()\n"
     "property value double rw notify=sigValueChanged\n"
     "property minimum double rw\n"
     "property maximum double rw\n"
     "property singleStep double rw\n"
     "property decimals int rw\n"
     "property unit QString rw\n"
     "property unitVisible bool rw\n"
     "property fieldWidth double rw\n"
     "property readOnly bool rw\n"
     "property displayBorderColor QColor rw"},
    {&PushButton::staticMetaObject,
     "JuxWidget2::PushButton : JuxWidget2::BaseWidget\n"
     "signal sigClicked()\n"
     "signal sigTextChanged(QString text)\n"
     "signal sigStatusChanged(JuxWidget2::PushButton::Status status)\n"
     "property text QString rw notify=sigTextChanged\n"
     "property status Status rw notify=sigStatusChanged\n"
     "property horizontalPadding double rw\n"
     "property interactionProgress double rw\n"
     "enum Appearance scoped Filled=0,Link=1,Toolbar=2,EmbeddedAccent=3\n"
     "enum Status scoped Normal=0,Recommended=1,Warning=2,Error=3,Success=4"},
    {&ScrollBar::staticMetaObject,
     "JuxWidget2::ScrollBar : JuxWidget2::BaseWidget\n"
     "signal sigValueChanged(int value)\n"
     "signal sigRangeChanged(int minimum, int maximum)\n"
     "signal sigSliderPressed()\n"
     "signal sigSliderReleased()\n"
     "signal sigOrientationChanged(Qt::Orientation orientation)\n"
     "property minimum int rw\n"
     "property maximum int rw\n"
     "property value int rw notify=sigValueChanged\n"
     "property pageStep int rw\n"
     "property singleStep int rw\n"
     "property orientation Qt::Orientation rw notify=sigOrientationChanged\n"
     "property interactionProgress double rw"},
    {&SearchLineEdit::staticMetaObject,
     "JuxWidget2::SearchLineEdit : JuxWidget2::BaseWidget\n"
     "signal sigSearchTextChanged(QString text)\n"
     "signal sigSearchTextCleared()\n"
     "property text QString rw notify=sigSearchTextChanged\n"
     "property placeholderText QString rw\n"
     "property displayBorderColor QColor rw"},
    {&ShortcutInput::staticMetaObject,
     "JuxWidget2::ShortcutInput : JuxWidget2::BaseWidget\n"
     "signal sigKeySequenceChanged(QKeySequence keySequence)\n"
     "signal sigConflictClicked(QKeySequence keySequence)\n"
     "signal sigKeySequenceEdited(QKeySequence keySequence)\n"
     "signal sigListeningChanged(bool listening)\n"
     "property keySequence QKeySequence rw notify=sigKeySequenceChanged\n"
     "property conflict bool rw\n"
     "property autoListeningEnabled bool rw\n"
     "property displayBorderColor QColor rw\n"
     "enum Appearance scoped Default=0,Compact=1"},
    {&SingleRowInput::staticMetaObject,
     "JuxWidget2::SingleRowInput : JuxWidget2::BaseWidget\n"
     "signal sigTextChanged(QString text)\n"
     "signal sigTextEdited(QString text)\n"
     "signal sigEditingFinished()\n"
     "signal sigReturnPressed()\n"
     "signal sigFocusChanged(bool focused)\n"
     "property text QString rw notify=sigTextChanged\n"
     "property placeholderText QString rw\n"
     "property readOnly bool rw\n"
     "property clearIconVisible bool rw\n"
     "property maxLength int rw\n"
     "property displayBorderColor QColor rw"},
    {&SingleSelect::staticMetaObject,
     "JuxWidget2::SingleSelect : JuxWidget2::BaseWidget\n"
     "signal sigValueChanged(QVariant value)\n"
     "property value QVariant rw notify=sigValueChanged\n"
     "property selectionProgress double rw\n"
     "property hoverProgress double rw"},
    {&SwitchToggle::staticMetaObject,
     "JuxWidget2::SwitchToggle : JuxWidget2::BaseWidget\n"
     "signal sigToggled(bool checked)\n"
     "property checked bool rw notify=sigToggled\n"
     "property knobPosition double rw\n"
     "property pressProgress double rw"},
    {&SweepEffect::staticMetaObject,
     "JuxWidget2::SweepEffect : QGraphicsEffect\n"
     "signal sigParametersChanged()\n"
     "signal sigProgressChanged(double progress)\n"
     "signal sigStateChanged(QAbstractAnimation::State state)\n"
     "signal sigFinished()\n"
     "property mode Mode rw notify=sigParametersChanged\n"
     "property color QColor rw notify=sigParametersChanged\n"
     "property opacity double rw notify=sigParametersChanged\n"
     "property angle double rw notify=sigParametersChanged\n"
     "property widthRatio double rw notify=sigParametersChanged\n"
     "property softness double rw notify=sigParametersChanged\n"
     "property progress double rw notify=sigProgressChanged\n"
     "property startProgress double rw notify=sigParametersChanged\n"
     "property duration int rw notify=sigParametersChanged\n"
     "property loopCount int rw notify=sigParametersChanged\n"
     "property easingCurve QEasingCurve rw notify=sigParametersChanged\n"
     "property state QAbstractAnimation::State ro notify=sigStateChanged\n"
     "enum Mode scoped Sweep=0,Reveal=1,Cover=2"},
    {&EdgeSweepEffect::staticMetaObject,
     "JuxWidget2::EdgeSweepEffect : JuxWidget2::SweepEffect\n"
     "signal sigEdgeParametersChanged()\n"
     "property edgeThreshold double rw notify=sigEdgeParametersChanged\n"
     "property edgeStrength double rw notify=sigEdgeParametersChanged\n"
     "property glowRadius double rw notify=sigEdgeParametersChanged"},
    {&JuxFolderTree::staticMetaObject,
     "JuxWidget2::JuxFolderTree : JuxWidget2::BaseWidget\n"
     "signal sigFolderSelected(QString folderId)\n"
     "signal sigFolderExpanded(QString folderId)\n"
     "signal sigFolderCollapsed(QString folderId)\n"
     "signal sigFolderAdded(QString folderId)\n"
     "signal sigFolderRemoved(QString folderId)\n"
     "signal sigFolderRenamed(QString folderId)\n"
     "signal sigFolderMoved(QString folderId, QString newParentId)\n"
     "signal sigFolderMovedDetailed(QString folderId, QString newParentId, QString beforeId)\n"
     "signal sigGroupExpandedChanged(bool expanded)\n"
     "signal sigEnsureRowVisible(QRect rowRect)"},
    {&JuxFolderTreeSectionLabel::staticMetaObject,
     "JuxWidget2::JuxFolderTreeSectionLabel : JuxWidget2::BaseWidget\n"
     "signal sigExpandedChanged(bool expanded)\n"
     "signal sigAddRequested()"},
    {&SidebarNavigation::staticMetaObject,
     "JuxWidget2::SidebarNavigation : JuxWidget2::BaseWidget\n"
     "signal sigMainItemChecked(QString key)\n"
     "signal sigSubItemClicked(QString subItemKey)\n"
     "property hoverProgress double rw\n"
     "property selectionProgress double rw"},
    {&TaskCompletion::staticMetaObject,
     "JuxWidget2::TaskCompletion : JuxWidget2::BaseWidget\n"
     "signal sigTaskNameChanged(QString taskName)\n"
     "signal sigStateChanged(JuxWidget2::TaskCompletion::State state)\n"
     "property taskName QString rw notify=sigTaskNameChanged\n"
     "property state State rw notify=sigStateChanged\n"
     "property visualPosition double rw\n"
     "enum State scoped Incomplete=0,Celebrating=1,Completed=2"},
};
// clang-format on

} // namespace MetaInterfaceTestHelpers

using namespace MetaInterfaceTestHelpers;

TEST(MetaInterface, EveryClassHasItsNamesSignalsPropertiesAndEnumerations)
{
    for (const MetaRow& row : kMetaRows) {
        EXPECT_EQ(describe(*row.meta).toStdString(), std::string(row.expected)) << row.meta->className();
    }
}

TEST(MetaInterface, ObjectCastsMatchTheQualifiedClassName)
{
    PushButton button(QStringLiteral("OK"));
    QObject* object = &button;
    EXPECT_EQ(qobject_cast<BaseWidget*>(object), static_cast<BaseWidget*>(&button));
    EXPECT_NE(object->qt_metacast("JuxWidget2::PushButton"), nullptr);
    EXPECT_NE(object->qt_metacast("JuxWidget2::BaseWidget"), nullptr);
    EXPECT_EQ(object->qt_metacast("PushButton"), nullptr);
}

TEST(MetaInterface, ConstructingAButtonRegistersItsStatusForVariantsAndQueuedSignals)
{
    PushButton button(QStringLiteral("OK"), PushButton::Status::Normal);
    const int id = QMetaType::type("JuxWidget2::PushButton::Status");
    ASSERT_NE(id, int(QMetaType::UnknownType));

    QSignalSpy spy(&button, &PushButton::sigStatusChanged);
    QObject receiver;
    PushButton::Status received = PushButton::Status::Normal;
    QObject::connect(&button, &PushButton::sigStatusChanged, &receiver, [&](PushButton::Status s) { received = s; },
                     Qt::QueuedConnection);
    button.setStatus(PushButton::Status::Warning);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, PushButton::Status::Warning);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<PushButton::Status>(), PushButton::Status::Warning);
}

TEST(MetaInterface, NotifySignalsFollowWritesByNameOnlyOnAChange)
{
    const struct
    {
        const char* name;
        std::function<QWidget*()> make;
        const char* property;
        QVariant first;
        QVariant second;
    } cases[] = {
        {"number value", [] { return new NumberInput(1.0, nullptr); }, "value", 4.0, 4.0},
        {"search text", [] { return new SearchLineEdit; }, "text", QStringLiteral("ab"), QStringLiteral("ab")},
        {"row text", [] { return new SingleRowInput; }, "text", QStringLiteral("ab"), QStringLiteral("ab")},
        {"shortcut", [] { return new ShortcutInput; }, "keySequence", QKeySequence(QStringLiteral("Ctrl+K")),
         QKeySequence(QStringLiteral("Ctrl+K"))},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> widget(c.make());
        const QMetaProperty property = widget->metaObject()->property(widget->metaObject()->indexOfProperty(c.property));
        ASSERT_TRUE(property.hasNotifySignal()) << c.name;
        QSignalSpy spy(widget.get(), property.notifySignal());
        EXPECT_TRUE(widget->setProperty(c.property, c.first)) << c.name;
        EXPECT_TRUE(widget->setProperty(c.property, c.second)) << c.name;
        EXPECT_EQ(spy.count(), 1) << c.name;
    }

    BaseWindow window;
    QSignalSpy themeSpy(&window, &BaseWindow::sigThemeChanged);
    const QMetaProperty themeMode = window.metaObject()->property(window.metaObject()->indexOfProperty("themeMode"));
    ASSERT_TRUE(themeMode.hasNotifySignal());
    EXPECT_EQ(themeMode.notifySignal(), QMetaMethod::fromSignal(&BaseWindow::sigThemeChanged));
    window.setThemeMode(BaseWindow::DarkMode);
    window.setThemeMode(BaseWindow::DarkMode);
    EXPECT_EQ(themeSpy.count(), 1);
}

TEST(MetaInterface, AnimatedValuesWrittenByNameAreClamped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        std::function<QWidget*()> make;
        const char* property;
        double written;
        double stored;
    } cases[] = {
        {"button above pressed", [] { return new PushButton(QStringLiteral("OK")); }, "interactionProgress", 5.0, 2.0},
        {"icon button NaN", [] { return new IconButton(QChar(0xE61B)); }, "interactionProgress", nan, 0.0},
        {"dropdown below rest", [] { return new DropdownSelect(DropdownSelect::Single); }, "hoverProgress", -1.0, 0.0},
        {"popup infinity", [] { return new DropdownSelectPopup; }, "revealProgress", inf, 1.0},
        {"scroll bar pressed", [] { return new ScrollBar; }, "interactionProgress", 2.5, 2.0},
        {"switch knob", [] { return new SwitchToggle; }, "knobPosition", 1.5, 1.0},
        {"switch press", [] { return new SwitchToggle; }, "pressProgress", -inf, 0.0},
        {"single select", [] { return new SingleSelect; }, "selectionProgress", 3.0, 1.0},
        {"filter stores unchanged", [] { return new DataFilterInput; }, "hoverProgress", 1.5, 1.5},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> widget(c.make());
        EXPECT_TRUE(widget->setProperty(c.property, c.written)) << c.name;
        EXPECT_DOUBLE_EQ(widget->property(c.property).toDouble(), c.stored) << c.name;
    }
}
