#include "support/fakes/FakeDesktopModel.h"
#include "utils/JuxLocalStorage.h"
#include "widget/ColorHexEdit.h"
#include "widget/ColorSlider.h"
#include "widget/DialogUtils.h"
#include "widget/JuxColorPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

template <typename T> T* part(JuxColorPicker& picker, const char* name)
{
    return picker.findChild<T*>(QLatin1String(name));
}

void wheel(QWidget* target, int dy)
{
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

// Runs the action on the colour dialog once it runs its own loop.
void onPickerColorDialog(std::function<void(QDialog*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QDialog* dialog = currentColorDialog(); dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

} // namespace

TEST(JuxColorPicker, OpacitySliderSetsAlphaOnly)
{
    JuxColorPicker picker(QColor(200, 40, 40));
    auto* opacity = part<QSpinBox>(picker, "edtColorOpacity");
    EXPECT_EQ(opacity->value(), 100);
    opacity->setValue(40);
    const QColor c = picker.getColor();
    EXPECT_NEAR(c.alphaF(), 0.4, 0.001);
    EXPECT_EQ(c.toRgb().red(), 200);
    EXPECT_EQ(c.toRgb().green(), 40);
}

TEST(JuxColorPicker, SetColorKeepsTheShownOpacity)
{
    JuxColorPicker picker(QColor(0, 0, 255));
    picker.setColor(QColor(255, 0, 0, 128));
    EXPECT_EQ(picker.getColor().alpha(), 255);
    EXPECT_EQ(picker.getColor().name(), QColor(255, 0, 0).name());
    EXPECT_EQ(part<ColorOpacitySlider>(picker, "slidOpacity")->baseColor, QColor(255, 0, 0, 128));
}

TEST(JuxColorPicker, HsvFieldsUseOneScaleBothWays)
{
    LocalStorage.set(QStringLiteral("JuxColorPicker.ColorType"), 2);
    JuxColorPicker picker(QColor::fromHsv(120, 128, 204));
    auto* s = part<QSpinBox>(picker, "edtColorVal2");
    auto* v = part<QSpinBox>(picker, "edtColorVal3");
    EXPECT_EQ(s->maximum(), 100);
    EXPECT_EQ(s->value(), 50);
    EXPECT_EQ(v->value(), 80);
    // Typing a value in the box gives that percentage back, not a 0-255 reading of it.
    v->setValue(60);
    EXPECT_NEAR(picker.getColor().valueF(), 0.60, 0.005);
    EXPECT_EQ(v->value(), 60);
    EXPECT_EQ(s->value(), 50);
    LocalStorage.set(QStringLiteral("JuxColorPicker.ColorType"), 0);
}

TEST(JuxColorPicker, ColorTypePersistsAcrossDialogs)
{
    {
        JuxColorPicker picker(Qt::red);
        part<QComboBox>(picker, "cmbColorType")->setCurrentIndex(1);
    }
    JuxColorPicker again(Qt::red);
    EXPECT_EQ(part<QComboBox>(again, "cmbColorType")->currentData().toInt(), 1);
    EXPECT_FALSE(part<QSpinBox>(again, "edtColorVal1")->isHidden());
    EXPECT_TRUE(part<ColorHexEdit>(again, "edtHex")->isHidden());
    part<QComboBox>(again, "cmbColorType")->setCurrentIndex(0);
}

TEST(JuxColorPicker, HexFieldTypingAndPasting)
{
    JuxColorPicker picker(Qt::black);
    auto* hex = part<ColorHexEdit>(picker, "edtHex");
    const struct
    {
        const char* name;
        bool paste;
        QString text;
        QColor expected;
    } rows[] = {
        {"typed keyword", false, "skyblue", QColor("skyblue")},
        {"pasted six digits without #", true, "A0B1C2", QColor("#a0b1c2")},
        {"pasted keyword is too long", true, "skyblue", QColor("#a0b1c2")},
        {"pasted three digits ignored", true, "#abc", QColor("#a0b1c2")},
    };
    for (const auto& row : rows) {
        if (row.paste) {
            QApplication::clipboard()->setText(row.text);
            QTest::keySequence(hex, QKeySequence::Paste);
        } else {
            hex->setText(row.text);
        }
        EXPECT_EQ(picker.getColor().name(), row.expected.name()) << row.name;
    }
    EXPECT_EQ(hex->text(), QStringLiteral("#a0b1c2"));
}

TEST(JuxColorPicker, HueWheelStepsAndStops)
{
    JuxColorPicker picker(QColor::fromHsvF(0.995, 1, 1));
    auto* hue = part<ColorHueSlider>(picker, "slidHue");
    wheel(hue, 120);
    EXPECT_DOUBLE_EQ(hue->hue(), 1.0);
    wheel(hue, 120);
    EXPECT_DOUBLE_EQ(hue->hue(), 1.0);
    wheel(hue, -120);
    EXPECT_NEAR(hue->hue(), 0.99, 1e-9);
}

TEST(JuxColorPicker, ScreenPickingFollowsEscapeRestoresReturnAccepts)
{
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    desktop.pixels = [](const QPoint&) { return QColor(10, 200, 30); };
    {
        JuxColorPicker picker(QColor(0, 0, 255));
        picker.show();
        part<QPushButton>(picker, "btnPickScreen")->click();
        ASSERT_TRUE(picker.isPickingScreenColor());
        EXPECT_EQ(picker.getColor().name(), QColor(10, 200, 30).name());
        QTest::keyClick(&picker, Qt::Key_Escape);
        EXPECT_FALSE(picker.isPickingScreenColor());
        EXPECT_EQ(picker.getColor().name(), QColor(0, 0, 255).name());
        EXPECT_TRUE(picker.isVisible());
    }
    {
        JuxColorPicker picker(QColor(0, 0, 255));
        picker.show();
        part<QPushButton>(picker, "btnPickScreen")->click();
        QTest::keyClick(&picker, Qt::Key_Return);
        EXPECT_FALSE(picker.isPickingScreenColor());
        EXPECT_EQ(picker.result(), QDialog::Accepted);
        EXPECT_EQ(picker.getColor().name(), QColor(10, 200, 30).name());
    }
}

TEST(DialogUtils, ColorDialogStyleChoosesTheDialog)
{
    for (int style : {0, 1}) {
        colorDialogConfigStyle = style;
        bool ownPicker = false;
        onPickerColorDialog([&](QDialog* d) {
            ownPicker = qobject_cast<JuxColorPicker*>(d) != nullptr;
            d->reject();
        });
        bool canceled = false;
        const QColor c = getColorByDialog(Qt::red, nullptr, "t", {}, {}, &canceled);
        EXPECT_EQ(ownPicker, style != 0);
        EXPECT_TRUE(canceled);
        EXPECT_EQ(c, QColor(Qt::red));
    }
    colorDialogConfigStyle = 1;
}

TEST(DialogUtils, AcceptedColourAndLiveCallback)
{
    QStringList live;
    onPickerColorDialog([](QDialog* d) {
        static_cast<JuxColorPicker*>(d)->setColor(QColor(1, 2, 3));
        d->accept();
    });
    bool canceled = true;
    const QColor c = getColorByDialog(
        Qt::red, nullptr, "t", [&](const QColor& colour) { live << colour.name(); }, {}, &canceled);
    EXPECT_FALSE(canceled);
    EXPECT_EQ(c.name(), QColor(1, 2, 3).name());
    EXPECT_TRUE(live.contains(QStringLiteral("#010203")));
}

TEST(DialogUtils, ParentDestroyedMidDialogGivesInitialColour)
{
    auto* parent = new QWidget;
    parent->show();
    onPickerColorDialog([parent](QDialog*) { QTimer::singleShot(0, [parent] { delete parent; }); });
    bool canceled = false;
    const QColor c = getColorByDialog(
        QColor(7, 8, 9), parent, "t", [](const QColor&) {}, {}, &canceled);
    EXPECT_EQ(c, QColor(7, 8, 9));
    EXPECT_TRUE(canceled);
}

TEST(DialogUtils, SceneFocusIsRestoredBeforeEachLiveColour)
{
    QGraphicsScene scene;
    auto* item = scene.addRect(0, 0, 10, 10);
    item->setFlag(QGraphicsItem::ItemIsFocusable);
    auto* other = scene.addRect(20, 0, 10, 10);
    other->setFlag(QGraphicsItem::ItemIsFocusable);
    auto* embedded = new QWidget;
    QGraphicsProxyWidget* proxy = scene.addWidget(embedded);
    proxy->setFlag(QGraphicsItem::ItemIsFocusable);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&scene, &activate);
    scene.setFocusItem(item);
    ASSERT_EQ(scene.focusItem(), item);
    QList<QGraphicsItem*> focusDuringCallback;
    onPickerColorDialog([&](QDialog* d) {
        EXPECT_EQ(d->parentWidget(), nullptr);
        EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
        scene.setFocusItem(other);
        static_cast<JuxColorPicker*>(d)->setColor(QColor(4, 5, 6));
        d->reject();
    });
    getColorByDialog(
        Qt::red, embedded, "t", [&](const QColor&) { focusDuringCallback << scene.focusItem(); }, {},
        nullptr);
    ASSERT_FALSE(focusDuringCallback.isEmpty());
    EXPECT_EQ(focusDuringCallback.last(), item);
}

TEST(DialogUtils, CloseGlobalDialogLeavesWindowModalOnes)
{
    QWidget parent;
    parent.show();
    QDialog windowModal(&parent);
    windowModal.setWindowModality(Qt::WindowModal);
    bool stillOpen = false;
    QTimer::singleShot(20, [&] {
        closeGlobalDialog();
        stillOpen = windowModal.isVisible();
        windowModal.reject();
    });
    windowModal.exec();
    EXPECT_TRUE(stillOpen);
}
