// The option layer of the line, eraser and spotlight tools on a canvas's annotation bar: picking
// a tool shows its controls, drawing from the bar makes undoable items, and the controls set the
// defaults of new items and restyle the focused one.
#include "LineTestFixture.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlFloatPanelSizeCtrl.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QLineShapeComboBox.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/items/arrow/ArrowActions.h"
#include "editor/items/arrow/EditItemArrow.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "editor/items/brokenline/BrokenLineActions.h"
#include "editor/items/brokenline/EditItemBrokenLine.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"
#include "editor/items/eraser/EditItemRectEraser.h"
#include "editor/items/eraser/EraserActions.h"
#include "editor/items/eraser/MarkEraserConfig.h"
#include "editor/items/spotlight/EditItemHighLightTypeParams.h"
#include "editor/items/spotlight/FloatPanelHighLightStroke.h"
#include "editor/items/spotlight/HighLightActions.h"
#include "editor/items/spotlight/HighLightMaskItem.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"
#include "support/LogCapture.h"
#include "widget/ArrowHeadComboBox.h"
#include "widget/IconButtonWithFloatPanel.h"
#include "widget/JuxSlider.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

#include <functional>

using velmo::test::LineTestFixture;
using velmo::test::LogCapture;

namespace {

class OptionBarTest : public LineTestFixture
{
protected:
    void SetUp() override
    {
        LineTestFixture::SetUp();
        restoreToolDefaults();
        canvas.manage->setEditEnable(true);
        canvas.manage->initMarkBar(&bar, 0, true);
    }
    void TearDown() override
    {
        canvas.manage->exitEditMode();
        restoreToolDefaults();
        EraserActions::setConfirmFunc(nullptr);
        LocalStorage.remove(QStringLiteral("EditTypeName"));
        LineTestFixture::TearDown();
    }
    static void restoreToolDefaults()
    {
        for (const char* key : {"PathMode", "PenWidth", "RectRoundRadius"}) {
            ConfStorage::instance()->setToDefault(MarkEraserConfig::instance().key(key), false);
        }
        for (const char* key :
             {"PathMode", "RectRoundRadius", "Opacity", "Stroke", "StrokeWidth", "StrokeColor"}) {
            ConfStorage::instance()->setToDefault(MarkHighLightConfig::instance().key(key), false);
        }
    }

    template <class T> T* pick(const char* kind)
    {
        canvas.manage->switchEditTypeTo(QString::fromLatin1(kind));
        return qobject_cast<T*>(canvas.manage->currentActions());
    }

    // Pointer input as the scene delivers it to the manager.
    void mouse(QEvent::Type type, QPointF at)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setLastScenePos(mLast);
        event.setScreenPos(at.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownScenePos(Qt::LeftButton, mDown);
        if (type == QEvent::GraphicsSceneMousePress) {
            mDown = at;
        }
        QCoreApplication::sendEvent(canvas.scene, &event);
        mLast = at;
    }
    // A drag on the canvas; returns the item it made, or null.
    EditItem* drawOnCanvas(QPointF from, QPointF to)
    {
        const QList<EditItem*> before = canvas.manage->editItems();
        mLast = from;
        mouse(QEvent::GraphicsSceneMousePress, from);
        for (int step = 1; step <= 4; ++step) {
            mouse(QEvent::GraphicsSceneMouseMove, from + (to - from) * step / 4.0);
        }
        mouse(QEvent::GraphicsSceneMouseRelease, to);
        now += 5000;
        for (EditItem* item : canvas.manage->editItems()) {
            if (!before.contains(item)) {
                return item;
            }
        }
        return nullptr;
    }

    ActionsBar bar;
    QPointF mLast;
    QPointF mDown;
};

// The control that shows a tool's options, found on its option set.
struct KindCase
{
    const char* kind;
    std::function<QWidget*(EditActions*)> control;
};

const KindCase kKinds[] = {
    {"Arrow", [](EditActions* a) -> QWidget* { return qobject_cast<ArrowActions*>(a)->lineShapeBox(); }},
    {"BrokenLine",
     [](EditActions* a) -> QWidget* { return qobject_cast<BrokenLineActions*>(a)->endArrowBox(); }},
    {"Eraser", [](EditActions* a) -> QWidget* { return qobject_cast<EraserActions*>(a)->clearAllButton(); }},
    {"HighLight",
     [](EditActions* a) -> QWidget* { return qobject_cast<HighLightActions*>(a)->opacitySlider(); }},
};

} // namespace

TEST_F(OptionBarTest, PickingAToolShowsItsOptionsOnALayerOfTheirOwn)
{
    LogCapture log;
    for (const KindCase& c : kKinds) {
        canvas.manage->switchEditTypeTo(QString::fromLatin1(c.kind));
        ASSERT_EQ(canvas.manage->currentEditTypeName(), QString::fromLatin1(c.kind));
        EXPECT_EQ(canvas.manage->toolGroup()->currentValue(), QString::fromLatin1(c.kind));
        ASSERT_EQ(bar.getLayerCount(), 2) << c.kind;
        EditActions* options = canvas.manage->currentActions();
        ASSERT_NE(options, nullptr) << c.kind;
        QWidget* control = c.control(options);
        ASSERT_NE(control, nullptr) << c.kind;
        EXPECT_TRUE(bar.getLayer(1)->isAncestorOf(control)) << c.kind;
    }
    EXPECT_FALSE(log.contains("not available"));
    canvas.manage->exitEditMode();
    EXPECT_EQ(bar.getLayerCount(), 1);
}

TEST_F(OptionBarTest, EachToolDrawsFromTheBarAsOneUndoStep)
{
    double y = 20;
    for (const KindCase& c : kKinds) {
        canvas.manage->switchEditTypeTo(QString::fromLatin1(c.kind));
        const int before = canvas.manage->editItems().size();
        // Each on free canvas: a press on an earlier item would grab that one.
        EditItem* item = drawOnCanvas(QPointF(40, y), QPointF(220, y + 40));
        y += 70;
        ASSERT_NE(item, nullptr) << c.kind;
        EXPECT_EQ(item->editTypeName(), QString::fromLatin1(c.kind));
        const QString id = item->itemId();
        canvas.manage->unredo()->undo();
        EXPECT_EQ(canvas.manage->editItems().size(), before) << c.kind << ": undo removes it";
        canvas.manage->unredo()->redo();
        ASSERT_EQ(canvas.manage->editItems().size(), before + 1) << c.kind << ": redo brings it back";
        EXPECT_NE(canvas.manage->findItemById(id), nullptr) << c.kind;
        canvas.manage->switchEditTypeTo(QString::fromLatin1(c.kind));
    }
}

TEST_F(OptionBarTest, ArrowOptionsAreTheDefaultsOfTheNextArrow)
{
    auto* options = pick<ArrowActions>("Arrow");
    ASSERT_NE(options, nullptr);
    QLineShapeComboBox* shapes = options->lineShapeBox();
    EXPECT_EQ(shapes->lineShape(), MarkArrowConfig::instance().lineShape) << "the box shows the stored style";
    shapes->setCurrentIndex(shapes->findData(5));
    options->penStyleBox()->setPenStyle(int(Qt::DashLine));
    emit options->penSizeCtrl()->sigValueChanged(20);
    EXPECT_EQ(MarkArrowConfig::instance().lineShape, 5);
    EXPECT_EQ(MarkArrowConfig::instance().penStyle, int(Qt::DashLine));
    EXPECT_EQ(MarkArrowConfig::instance().penWidth, 20);

    auto* arrow = dynamic_cast<EditItemArrow*>(drawOnCanvas(QPointF(40, 60), QPointF(220, 160)));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->lineShape(), 5);
    const QPen pen = arrow->getParam(QStringLiteral("Pen")).value<QPen>();
    EXPECT_EQ(pen.widthF(), 20);
    EXPECT_EQ(pen.style(), Qt::DashLine);
}

TEST_F(OptionBarTest, APaletteColourRestylesTheFocusedArrowAndUndoTakesItBack)
{
    auto* options = pick<ArrowActions>("Arrow");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->colorPalette(), nullptr);
    EditItem* arrow = drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    ASSERT_NE(arrow, nullptr);
    arrow->asGraphicsItem()->setFocus();
    const QColor before = arrow->getParam(QStringLiteral("Pen")).value<QPen>().color();

    EXPECT_TRUE(options->setColor(QColor(10, 20, 200))) << "a picked screen colour goes through the palette";
    EXPECT_EQ(MarkArrowConfig::instance().color, QColor(10, 20, 200));
    EXPECT_EQ(arrow->getParam(QStringLiteral("Pen")).value<QPen>().color(), QColor(10, 20, 200));
    canvas.manage->unredo()->undo();
    ASSERT_EQ(canvas.manage->editItems().size(), 1) << "the restyle is its own step";
    EXPECT_EQ(canvas.manage->editItems().first()->getParam(QStringLiteral("Pen")).value<QPen>().color(),
              before);
}

TEST_F(OptionBarTest, BrokenLineControlsFollowTheArrowPairAndTheFillingEntry)
{
    auto* options = pick<BrokenLineActions>("BrokenLine");
    ASSERT_NE(options, nullptr);
    ArrowHeadComboBox* startBox = options->startArrowBox();
    ArrowHeadComboBox* endBox = options->endArrowBox();
    EditCtrl::CheckBox* check = options->arrowCheckBox();
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(endBox->isEnabled()) << "no heads: the boxes wait for the check box";

    check->click();
    EXPECT_EQ(endBox->arrowType(), ArrowHeadNotched) << "a fresh pair: an end head of type 12";
    EXPECT_EQ(startBox->arrowType(), ArrowHeadNone);
    EXPECT_TRUE(endBox->isEnabled());
    EXPECT_EQ(MarkBrokenLineConfig::instance().endArrowType, 12);
    auto* headed = dynamic_cast<EditItemBrokenLine*>(drawOnCanvas(QPointF(40, 60), QPointF(220, 160)));
    ASSERT_NE(headed, nullptr);
    EXPECT_EQ(headed->endArrowType(), 12);

    QPenStyleCombobox* styles = options->penStyleBox();
    styles->setCurrentIndex(styles->findData(QPenStyleCombobox::kFilling));
    EXPECT_TRUE(MarkBrokenLineConfig::instance().fill);
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(endBox->isEnabled());
    EXPECT_EQ(endBox->arrowType(), ArrowHeadNone);
    canvas.scene->clearFocus();
    auto* filled = dynamic_cast<EditItemBrokenLine*>(drawOnCanvas(QPointF(40, 200), QPointF(220, 260)));
    ASSERT_NE(filled, nullptr);
    EXPECT_TRUE(filled->isFill());

    styles->setPenStyle(int(Qt::SolidLine));
    EXPECT_FALSE(MarkBrokenLineConfig::instance().fill);
    EXPECT_TRUE(check->isEnabled());
}

TEST_F(OptionBarTest, BrokenLineCurveButtonAndWidthReachTheDefaults)
{
    auto* options = pick<BrokenLineActions>("BrokenLine");
    ASSERT_NE(options, nullptr);
    options->straightCurveGroup()->setMode(1);
    emit options->penSizeCtrl()->sigValueChanged(7);
    EXPECT_EQ(MarkBrokenLineConfig::instance().straightCurveMode, 1);
    EXPECT_EQ(MarkBrokenLineConfig::instance().penWidth, 7);
    EditItem* line = drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getParam(QStringLiteral("StraightCurveMode")).toInt(), 1);
    EXPECT_EQ(line->getParam(QStringLiteral("Pen")).value<QPen>().widthF(), 7);
}

TEST_F(OptionBarTest, EraserModeButtonsChooseTheNextEraserAndTheSizeControl)
{
    auto* options = pick<EraserActions>("Eraser");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->penSizeCtrl()->isEnabled());
    options->pathModeGroup()->setMode(MarkEraserConfig::Rectangle);
    EXPECT_EQ(MarkEraserConfig::instance().pathMode, int(MarkEraserConfig::Rectangle));
    EXPECT_FALSE(options->penSizeCtrl()->isEnabled()) << "the width only applies to free-hand strokes";
    EditItem* eraser = drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    EXPECT_NE(dynamic_cast<EditItemRectEraser*>(eraser), nullptr);

    options->pathModeGroup()->setMode(MarkEraserConfig::FreeHand);
    EXPECT_TRUE(options->penSizeCtrl()->isEnabled());
    emit options->penSizeCtrl()->sigValueChanged(30);
    EXPECT_EQ(MarkEraserConfig::instance().penWidth, 30);
}

TEST_F(OptionBarTest, EraserClearAllButtonAsksThenClears)
{
    auto* options = pick<EraserActions>("Eraser");
    ASSERT_NE(options, nullptr);
    drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    int asked = 0;
    bool answer = false;
    EraserActions::setConfirmFunc([&](QObject*, bool*) {
        ++asked;
        return answer;
    });
    options->clearAllButton()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(canvas.manage->editItems().size(), 1) << "cancelled";
    answer = true;
    options->clearAllButton()->click();
    QCoreApplication::processEvents(); // items leave on a zero-time timer
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
    EXPECT_FALSE(canvas.manage->unredo()->canUndo()) << "clearing cannot be undone";
}

TEST_F(OptionBarTest, SpotlightOpacitySliderAndWheelSetTheCanvasDarkening)
{
    auto* options = pick<HighLightActions>("HighLight");
    ASSERT_NE(options, nullptr);
    EditItem* spot = drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    ASSERT_NE(spot, nullptr);
    HighLightMaskItem* mask = HighLightMaskItem::find(canvas.manage);
    ASSERT_NE(mask, nullptr);

    options->opacitySlider()->setValueFloat(40);
    EXPECT_EQ(MarkHighLightConfig::instance().opacity, 40);
    EXPECT_EQ(mask->typeParams()->opacity(), 40);
    EXPECT_EQ(options->opacityLabel()->text(), QStringLiteral("40%"));

    struct WheelCase
    {
        int delta;
        double from;
        double expected;
    };
    const WheelCase wheels[] = {{120, 40, 45}, {-120, 40, 35}, {120, 98, 100}, {-120, 3, 1}, {0, 40, 40}};
    for (const WheelCase& w : wheels) {
        options->opacitySlider()->setValueFloat(w.from);
        QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, w.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        emit bar.sigWheelEvent(&event);
        EXPECT_EQ(options->opacitySlider()->value(), w.expected) << w.delta << " from " << w.from;
        EXPECT_EQ(mask->typeParams()->opacity(), w.expected);
    }
}

TEST_F(OptionBarTest, SpotlightStrokeBoxWidthControlAndPanelStayTogether)
{
    auto* options = pick<HighLightActions>("HighLight");
    ASSERT_NE(options, nullptr);
    drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    EditItemHighLightTypeParams* params = HighLightMaskItem::find(canvas.manage)->typeParams();
    EXPECT_FALSE(options->strokeWidthCtrl()->isEnabled());
    EXPECT_EQ(options->strokeWidthCtrl()->currentPanel(), options->strokePanel())
        << "the outline panel replaces it";
    EXPECT_TRUE(options->strokeWidthCtrl()->findChildren<EditCtrl::FloatPanelSizeCtrl*>().isEmpty())
        << "no second panel opens over it";

    options->strokeBox()->click();
    EXPECT_TRUE(MarkHighLightConfig::instance().stroke);
    EXPECT_TRUE(params->stroke());
    EXPECT_TRUE(options->strokeWidthCtrl()->isEnabled());

    emit options->strokePanel()->sigStrokeWidthChanged(9);
    EXPECT_EQ(options->strokeWidthCtrl()->value(), 9);
    EXPECT_EQ(params->strokeWidth(), 9);
    emit options->strokeWidthCtrl()->sigValueChanged(12);
    EXPECT_EQ(options->strokePanel()->strokeWidth(), 12);
    EXPECT_EQ(MarkHighLightConfig::instance().strokeWidth, 12);

    EXPECT_TRUE(options->setColor(QColor(0, 128, 255)));
    EXPECT_EQ(params->strokeColor(), QColor(0, 128, 255));
}

TEST_F(OptionBarTest, SpotlightShapeButtonsSetTheNextSpotlightsShape)
{
    auto* options = pick<HighLightActions>("HighLight");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->rectangleButton()->isChecked()) << "the stored rectangle is shown";
    options->shapeGroup()->setMode(3);
    EXPECT_EQ(MarkHighLightConfig::instance().pathMode, 3);
    EditItem* spot = drawOnCanvas(QPointF(40, 60), QPointF(220, 160));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->getParam(QStringLiteral("PathMode")).toInt(), 3);
}
