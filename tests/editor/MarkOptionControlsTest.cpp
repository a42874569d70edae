// The option controls of the tool bar and the geometry options built from them.
#include "EditorTestKinds.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlFloatPanelSizeCtrl.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/InitMarkEdit.h"
#include "editor/FloatPanelRoundRadius.h"
#include "editor/QLineShapeComboBox.h"
#include "editor/QLinkTypeComboBox.h"
#include "editor/QPenStyleCombobox.h"
#include "widget/IconButtonWithFloatPanel.h"
#include "editor/items/geometry/GeometryActions.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "keymouse/KeyMouseHelpers.h"
#include "style/FontUtils.h"
#include "widget/JuxFontComboBox.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QValidator>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

void wheelOver(EditCtrl::SizeCtrl& control, int delta)
{
    QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&control, &event);
}

// Wheel events a second apart, so the rate limit lets each one through.
class SteppedClock
{
public:
    SteppedClock()
    {
        setKeyMouseWheelClockForTest([this]() { return mNow += 1000; });
    }
    ~SteppedClock() { setKeyMouseWheelClockForTest(nullptr); }

private:
    qint64 mNow = 1000000;
};

} // namespace

TEST(EditCtrlCheckBox, ClickTogglesAndReportsUnlessDisabled)
{
    EditCtrl::CheckBox box(QStringLiteral("Filling"));
    QSignalSpy clicked(&box, &EditCtrl::CheckBox::sigClicked);
    QSignalSpy changed(&box, &EditCtrl::CheckBox::sigCheckedChanged);
    box.setChecked(false);
    EXPECT_EQ(changed.count(), 0) << "the same state announces nothing";
    box.click();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.indicator()->property("checked"), QVariant(true));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0), QVariant(true));
    box.setEnabled(false);
    box.click();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicked.count(), 1);
}

TEST(EditCtrlSizeCtrl, PresetsShowTheirValueForm)
{
    struct Case
    {
        const char* name;
        std::function<EditCtrl::SizeCtrl*()> make;
        double value;
        QString shown;
    };
    const Case cases[] = {
        {"magnification keeps a decimal and its suffix", [] { return new EditCtrl::MagnificationSizeCtrl; }, 2,
         "2.0x"},
        {"pen width drops the fraction", [] { return new EditCtrl::PenSizeCtrl; }, 2.9999, "2"},
        {"rounded shows integers", [] { return new EditCtrl::RoundedSizeCtrl; }, 12, "12"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<EditCtrl::SizeCtrl> control(c.make());
        control->setValue(c.value);
        ASSERT_NE(control->valueLabel(), nullptr) << c.name;
        EXPECT_EQ(control->valueLabel()->text(), c.shown) << c.name;
        auto* panel = qobject_cast<EditCtrl::FloatPanelSizeCtrl*>(control->currentPanel());
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(panel->value(), c.value) << c.name;
    }
}

TEST(EditCtrlSizeCtrl, WheelStepsWithinTheRange)
{
    SteppedClock clock;
    EditCtrl::SizeCtrl control;
    SizeCtrlParams p;
    p.minimum = 1;
    p.maximum = 3;
    p.value = 2;
    p.withFloatPanel = false;
    control.init(p);
    control.show();
    QSignalSpy changed(&control, &EditCtrl::SizeCtrl::sigValueChanged);
    wheelOver(control, 120);
    EXPECT_EQ(control.value(), 3);
    wheelOver(control, 120);
    EXPECT_EQ(control.value(), 3);
    EXPECT_EQ(changed.count(), 1) << "at the maximum the wheel changes nothing";
    wheelOver(control, -120);
    wheelOver(control, -120);
    wheelOver(control, -120);
    EXPECT_EQ(control.value(), 1);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(control.currentPanel(), nullptr);
}

TEST(QPenStyleCombobox, EntriesAndUnknownValues)
{
    QPenStyleCombobox plain(nullptr, false);
    QPenStyleCombobox filling(nullptr, true);
    EXPECT_EQ(plain.count(), 5);
    ASSERT_EQ(filling.count(), 6);
    EXPECT_EQ(filling.itemData(5).toInt(), QPenStyleCombobox::kFilling);
    QSignalSpy changed(&plain, &QPenStyleCombobox::sigPenStyleChanged);
    plain.setPenStyle(int(Qt::DotLine));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0), QVariant(int(Qt::DotLine)));
    plain.setPenStyle(42);
    EXPECT_EQ(plain.currentIndex(), -1);
    EXPECT_EQ(changed.last().at(0), QVariant(0));
}

TEST(QLineShapeComboBox, TenShapesAndAnUnknownValue)
{
    QLineShapeComboBox box;
    ASSERT_EQ(box.count(), 10);
    EXPECT_EQ(box.itemData(2).toInt(), 9);
    box.setLineShape(5);
    EXPECT_EQ(box.currentText(), QStringLiteral("Dimension Line"));
    QSignalSpy changed(&box, &QLineShapeComboBox::sigLineShapeChanged);
    box.setLineShape(11);
    EXPECT_EQ(box.currentIndex(), -1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0), QVariant(0));
    EXPECT_EQ(box.lineShape(), 0);
}

TEST(QLinkTypeComboBox, AnUnknownValueIsKeptWithTheCurrentEntry)
{
    QLinkTypeComboBox box;
    box.addItem(QStringLiteral("Line"), 0);
    box.addItem(QStringLiteral("Dot Line"), 1);
    box.setLinkType(1);
    EXPECT_EQ(box.currentIndex(), 1);
    box.setLinkType(7);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.linkType(), 7);
}

TEST(EditActionsBuilders, TheRectangleButtonTakesTheWheelForItsRadius)
{
    QWidget parent;
    QList<double> radii;
    IconButtonWithFloatPanel* button =
        EditActions::createRectRoundButton(&parent, [&radii](double r) { radii << r; }, [] { return 49.0; });
    auto* panel = qobject_cast<FloatPanelRoundRadius*>(button->currentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->maximum(), 50);
    panel->beforeVisible(true);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(button, &event);
    }
    EXPECT_EQ(panel->value(), 50) << "one per notch, at most 50";
    ASSERT_FALSE(radii.isEmpty());
    EXPECT_EQ(radii.last(), 50);
}

TEST(EditActionsBuilders, PathModeGroupHasThePencilFirst)
{
    ActionsBar bar;
    BtnRadioGroup* group = EditActions::addPathModeGroup(&bar, 0, 5);
    ASSERT_EQ(group->buttons().size(), 2);
    EXPECT_EQ(group->buttons().at(0)->property("BtnRadioGroupMode"), QVariant(5));
    EXPECT_EQ(group->buttons().at(1)->property("BtnRadioGroupMode"), QVariant(2));
    EXPECT_TRUE(group->exclusive);
}

namespace {

int positionOnLayer(ActionsBar& bar, QWidget* widget)
{
    return bar.getLayer(0)->findChild<QWidget*>(QStringLiteral("MainWidget"))->layout()->indexOf(widget);
}

} // namespace

TEST(EditActionsBuilders, FontFamilyBoxListsTheInstalledFamiliesAfterItsIcon)
{
    ActionsBar bar;
    QLabel* icon = nullptr;
    JuxFontComboBox* box = EditActions::addFontFamilyCombo(&bar, 0, true, &icon);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_LT(positionOnLayer(bar, icon), positionOnLayer(bar, box));
    EXPECT_EQ(box->objectName(), QStringLiteral("FontFamilyCombox"));
    EXPECT_FALSE(box->isEditable());
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        entries << box->itemText(i);
    }
    EXPECT_EQ(entries, GetAvailableFontFamilies());

    ActionsBar plain;
    const int labelsBefore = plain.getLayer(0)->findChildren<QLabel*>().size();
    QLabel* untouched = nullptr;
    EXPECT_NE(EditActions::addFontFamilyCombo(&plain, 0, false, &untouched), nullptr);
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(plain.getLayer(0)->findChildren<QLabel*>().size(), labelsBefore) << "no icon without the flag";
}

TEST(EditActionsBuilders, FontSizeBoxOffersTheListedSizesAndTakesOnlyNumbers)
{
    ActionsBar bar;
    JuxComboBox* box = EditActions::addFontSizeCombo(&bar, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QStringLiteral("FontSizeCombox"));
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        entries << box->itemText(i);
    }
    EXPECT_EQ(entries, QString("5 6 7 8 9 10 11 12 14 16 18 20 22 26 28 36 48 56 72").split(' '));
    ASSERT_NE(box->lineEdit(), nullptr);
    EXPECT_TRUE(box->lineEdit()->isReadOnly()) << "sizes come from the list or the wheel";
    EXPECT_EQ(box->size(), QSize(80, bar.buttonHeight()));

    struct Case
    {
        const char* text;
        QValidator::State state;
    };
    const Case cases[] = {{"12", QValidator::Acceptable}, {"10.5", QValidator::Acceptable},
                          {".5", QValidator::Acceptable}, {"1.2.3", QValidator::Invalid},
                          {"abc", QValidator::Invalid},   {"-3", QValidator::Invalid}};
    ASSERT_NE(box->validator(), nullptr);
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        int pos = 0;
        EXPECT_EQ(box->validator()->validate(text, pos), c.state) << c.text;
    }
}

namespace {

class GeometryOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        for (const char* key : kKeys) {
            ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key(key), false);
        }
        options.setActionsBar(&bar, 0);
        options.refreshWidgets();
    }
    void TearDown() override
    {
        for (const char* key : kKeys) {
            ConfStorage::instance()->setConfChangedCallback(MarkGeometryConfig::instance().key(key), nullptr);
            ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key(key), false);
        }
    }
    int countWrites(const char* key)
    {
        auto* count = new int(0);
        counters.emplace_back(count);
        ConfStorage::instance()->setConfChangedCallback(MarkGeometryConfig::instance().key(key),
                                                        [count](const QString&, const ConfValue*) { ++*count; });
        return int(counters.size()) - 1;
    }

    static constexpr const char* kKeys[] = {"PenWidth", "PathMode", "Filling", "PenStyle", "RectRoundRadius"};
    ActionsBar bar;
    GeometryActions options{nullptr};
    std::vector<std::unique_ptr<int>> counters;
};

} // namespace

TEST_F(GeometryOptionsTest, ControlsShowTheDefaults)
{
    EXPECT_EQ(options.penSizeCtrl()->value(), MarkGeometryConfig::kDefaultPenWidth);
    EXPECT_EQ(options.penStyleBox()->penStyle(), int(Qt::SolidLine));
    EXPECT_FALSE(options.fillingBox()->isChecked());
    EXPECT_TRUE(options.shapeGroup()->buttons().at(0)->isChecked()) << "rectangle";
    EXPECT_TRUE(options.roundedSizeCtrl()->isEnabled());
}

TEST_F(GeometryOptionsTest, ANewPenWidthIsWrittenOnceAndAnnouncedEachTime)
{
    const int writes = countWrites("PenWidth");
    QSignalSpy updated(&options, &EditActions::sigConfigUpdated);
    emit options.penSizeCtrl()->sigValueChanged(20);
    emit options.penSizeCtrl()->sigValueChanged(20);
    EXPECT_EQ(MarkGeometryConfig::instance().penWidth, 20);
    EXPECT_EQ(*counters.at(writes), 1) << "the same width again writes nothing";
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(GeometryOptionsTest, ShapeAndFillingSwitchTheirControls)
{
    options.shapeGroup()->buttons().at(1)->click();
    EXPECT_EQ(MarkGeometryConfig::instance().pathMode, 3);
    EXPECT_FALSE(options.roundedSizeCtrl()->isEnabled()) << "an ellipse has no corners";
    options.fillingBox()->click();
    EXPECT_TRUE(MarkGeometryConfig::instance().filling);
    EXPECT_FALSE(options.penStyleBox()->isEnabled());
    EXPECT_FALSE(options.penSizeCtrl()->isEnabled());
}

TEST_F(GeometryOptionsTest, AColourFromTheScreenGoesThroughThePalette)
{
    GlobalSettings::instance().mark.useTheSameColorForAllTools = false;
    ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key("Color"), false);
    ASSERT_NE(options.colorPalette(), nullptr);
    EXPECT_TRUE(options.setColor(QColor(1, 2, 3)));
    EXPECT_EQ(MarkGeometryConfig::instance().color, QColor(1, 2, 3));
    EXPECT_EQ(options.colorPalette()->getMainColor(), QColor(1, 2, 3));
    ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key("Color"), false);
    GlobalSettings::instance().mark.useTheSameColorForAllTools = true;
}
