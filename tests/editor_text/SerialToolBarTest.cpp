#include "TextKindsFixture.h"

#include "actionsbar/ActionsBar.h"
#include "editor/EditCtrlSizeCtrl.h"
#include "editor/EditItemMeta.h"
#include "editor/items/serial/EditItemSerial.h"
#include "editor/items/serial/EmbeddedTextActions.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/serial/SerialActions.h"
#include "editor/items/serial/SerialIndexAdjustWidget.h"
#include "editor/items/serial/SerialStyleButton.h"
#include "editor/items/serial/SerialStylePanel.h"
#include "editor/items/serial/SerialSytleLabel.h"
#include "style/JuxStyleTheme.h"
#include "widget/ArrowHeadComboBox.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFontComboBox.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace velmo::test {
namespace {

class SerialToolBarTest : public TextKindsFixture
{
protected:
    void SetUp() override
    {
        TextKindsFixture::SetUp();
        restoreSerialDefaults();
        canvas.manage->setEditEnable(true);
        canvas.manage->initMarkBar(&bar, 0, true);
        canvas.manage->switchEditTypeTo(QStringLiteral("Serial"));
        options = qobject_cast<SerialActions*>(canvas.manage->currentActions());
    }
    void TearDown() override
    {
        restoreSerialDefaults();
        TextKindsFixture::TearDown();
    }

    EditItemSerial* place(QPointF at)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Serial"))->create(at, canvas.manage);
        canvas.manage->setupNewItem(item);
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(at);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
            type == QEvent::GraphicsSceneMousePress ? item->mousePressEvent(&event) : item->mouseReleaseEvent(&event);
        }
        now += 5000;
        return dynamic_cast<EditItemSerial*>(item);
    }

    ActionsBar bar;
    SerialActions* options = nullptr;
};

TEST_F(SerialToolBarTest, EveryControlSitsOnTheToolsLayer)
{
    ASSERT_NE(options, nullptr);
    QWidget* layer = bar.getLayer(1);
    const QList<QWidget*> controls = {options->badge(),          options->adjustWidget(),
                                      options->serialTypeBox(),  options->sizeCtrl(),
                                      options->guideLineButton(), options->arrowHeadBox(),
                                      options->embeddedTextActions()->familyBox(),
                                      options->embeddedTextActions()->sizeBox(),
                                      options->embeddedTextActions()->outlineButton()};
    for (QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(layer->isAncestorOf(control)) << control->metaObject()->className();
    }
    EXPECT_EQ(options->badge()->size(), QSize(bar.buttonHeight(), bar.buttonHeight()));
    EXPECT_EQ(options->sizeCtrl()->params().maximum, GlobalSettings::instance().mark.maxPencilWidth);
}

// Each control writes its default, marks the cursor stale and restyles the focused marker.
TEST_F(SerialToolBarTest, ControlsWriteTheirDefaultsAndRestyleTheFocusedMarker)
{
    ASSERT_NE(options, nullptr);
    struct Case
    {
        const char* name;
        std::function<void()> act;
        std::function<bool()> stored;
        const char* param; // the marker's parameter that follows, or null
        QVariant expected;
    };
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    EmbeddedTextActions* label = options->embeddedTextActions();
    const Case cases[] = {
        {"size", [&] { emit options->sizeCtrl()->sigValueChanged(24.0); }, [&] { return config.penWidth == 24.0; },
         "Size", 24.0},
        {"guide line", [&] { options->guideLineButton()->click(); },
         [&] { return config.embeddedTextIndicate == 0; }, "EmbeddedTextIndicate", 0},
        {"label outline", [&] { label->outlineButton()->click(); }, [&] { return !config.embeddedTextOutline; },
         "EmbeddedTextOutline", false},
        {"label size", [&] { label->sizeBox()->setCurrentIndex(0); },
         [&] { return config.embeddedTextSizeFactor == 0.2; }, "EmbeddedTextSizeFactor", 0.2},
        {"pointer", [&] { options->arrowHeadBox()->setArrowType(ArrowHeadType(13)); },
         [&] { return config.arrowType == 13; }, "ArrowType", 13},
        {"style", [&] { options->badge()->stylePanel()->buttons().last()->click(); },
         [&] { return config.styleType == 5; }, "SytleType", 5},
    };
    EditItemSerial* marker = place(QPointF(120, 120));
    ASSERT_NE(marker, nullptr);
    for (const Case& c : cases) {
        marker->setFocus();
        QSignalSpy announced(options, &EditActions::sigConfigUpdated);
        options->cursor();
        ASSERT_FALSE(options->isCursorStale());
        c.act();
        EXPECT_TRUE(c.stored()) << c.name;
        EXPECT_EQ(announced.count(), 1) << c.name;
        EXPECT_TRUE(options->isCursorStale()) << c.name;
        EXPECT_EQ(marker->getParam(QString::fromLatin1(c.param)), c.expected) << c.name;
    }
}

TEST_F(SerialToolBarTest, RefreshShowsTheStoredDefaultsWithoutAnnouncingThem)
{
    ASSERT_NE(options, nullptr);
    set("MarkBar.Serial.PenWidth", 30.0);
    set("MarkBar.Serial.SytleType", 2);
    set("MarkBar.Serial.EmbeddedTextIndicate", 0);
    set("MarkBar.Serial.EmbeddedTextSizeFactor", 1.0);
    set("MarkBar.Serial.EmbeddedTextOutline", false);
    set("MarkBar.Serial.ArrowType", 13);
    QSignalSpy announced(options, &EditActions::sigConfigUpdated);
    options->refreshWidgets();
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(options->sizeCtrl()->value(), 30.0);
    EXPECT_FALSE(options->guideLineButton()->isChecked());
    EXPECT_EQ(options->embeddedTextActions()->sizeBox()->currentData().toDouble(), 1.0);
    EXPECT_FALSE(options->embeddedTextActions()->outlineButton()->isChecked());
    EXPECT_EQ(int(options->arrowHeadBox()->arrowType()), 13);
    for (SerialStyleButton* button : options->badge()->stylePanel()->buttons()) {
        EXPECT_EQ(button->isChecked(), button->style() == 2) << button->style();
    }
    EXPECT_EQ(MarkSerialConfig::instance().penWidth, 30.0) << "showing a value does not write it";
}

TEST_F(SerialToolBarTest, ArrowButtonsStepTheNumberAndTheBadgeShowsIt)
{
    ASSERT_NE(options, nullptr);
    options->setNextIndex(5);
    EXPECT_EQ(options->badge()->number(), 5);
    options->adjustWidget()->increaseButton()->click();
    EXPECT_EQ(options->nextIndex(), 6);
    for (int i = 0; i < 10; ++i) {
        options->adjustWidget()->decreaseButton()->click();
    }
    EXPECT_EQ(options->nextIndex(), 1);
    EXPECT_EQ(options->badge()->number(), 1);
    for (SerialStyleButton* button : options->badge()->stylePanel()->buttons()) {
        EXPECT_EQ(button->number(), 1) << "the style previews show the next number too";
    }
}

TEST_F(SerialToolBarTest, AnotherToolTakesTheLabelControlsAway)
{
    ASSERT_NE(options, nullptr);
    QPointer<EmbeddedTextActions> label = options->embeddedTextActions();
    ASSERT_FALSE(label.isNull());
    canvas.manage->switchEditTypeTo(QStringLiteral("Text"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(label.isNull());
}

TEST(SerialStylePanel, OffersFiveStylesWithoutTheTriangle)
{
    SerialStylePanel panel(nullptr);
    QList<int> styles;
    for (SerialStyleButton* button : panel.buttons()) {
        styles.append(button->property("SerialStyle").toInt());
    }
    EXPECT_EQ(styles, (QList<int>{0, 1, 2, 3, 5}));
    QSignalSpy chosen(&panel, &SerialStylePanel::sigStyleChanged);
    panel.buttons().at(2)->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 2);
    for (SerialStyleButton* button : panel.buttons()) {
        EXPECT_EQ(button->isChecked(), button->style() == 2);
    }
}

TEST(SerialIndexAdjustWidget, ButtonSizesFollowHeightAndScale)
{
    struct Case
    {
        int height;
        double scale;
        QSize widget;
        int upper;
        int lower;
    };
    const Case cases[] = {
        {32, 1.0, QSize(22, 32), 16, 16}, // width 0.7 of the height, halves
        {32, 2.0, QSize(45, 64), 32, 32},
        {15, 1.0, QSize(14, 15), 12, 3},  // the minimum width 14 and upper height 12
        {32, 0.0, QSize(22, 32), 16, 16}, // no scale counts as 1
        {10, 1.0, QSize(14, 10), 12, 0},  // too short for both: the lower button gets nothing
    };
    for (const Case& c : cases) {
        SerialIndexAdjustWidget widget(c.height, c.scale, nullptr);
        EXPECT_EQ(widget.size(), c.widget) << c.height << " " << c.scale;
        EXPECT_EQ(widget.increaseButton()->height(), c.upper) << c.height << " " << c.scale;
        EXPECT_EQ(widget.decreaseButton()->height(), c.lower) << c.height << " " << c.scale;
        EXPECT_EQ(widget.increaseButton()->width(), c.widget.width());
        EXPECT_EQ(widget.increaseButton()->focusPolicy(), Qt::NoFocus);
    }
}

TEST(EmbeddedTextActions, SizeEntriesAndSignals)
{
    ActionsBar bar;
    const int layer = bar.addLayer();
    bool afterOutline = false;
    EmbeddedTextActions actions(&bar, layer, false, [&] { afterOutline = true; });
    EXPECT_TRUE(afterOutline);
    JuxComboBox* size = actions.sizeBox();
    ASSERT_EQ(size->count(), 5);
    EXPECT_EQ(size->height(), bar.buttonHeight());

    QSignalSpy factor(&actions, &EmbeddedTextActions::sigEmbeddedTextSizeFactorChanged);
    actions.setSizeFactor(0.8);
    EXPECT_EQ(size->currentText(), QStringLiteral("Large"));
    ASSERT_EQ(factor.count(), 1);
    EXPECT_EQ(factor.first().first().toDouble(), 0.8);
    actions.setSizeFactor(0.5); // no entry: the list stays
    EXPECT_EQ(size->currentText(), QStringLiteral("Large"));

    QSignalSpy outline(&actions, &EmbeddedTextActions::sigEmbeddedTextOutlineChanged);
    actions.outlineButton()->click();
    ASSERT_EQ(outline.count(), 1);
    EXPECT_TRUE(outline.first().first().toBool());
    actions.setOutline(false);
    EXPECT_FALSE(actions.outlineButton()->isChecked());

    ASSERT_GE(actions.familyBox()->count(), 2);
    QSignalSpy font(&actions, &EmbeddedTextActions::sigEmbeddedTextFontChanged);
    const QString other = actions.familyBox()->itemText(1);
    actions.familyBox()->setCurrentIndex(1);
    ASSERT_GE(font.count(), 1);
    EXPECT_EQ(font.last().first().value<QFont>().family(), QFont(other).family());
    actions.setFont(QFont(actions.familyBox()->itemText(0)));
    EXPECT_EQ(actions.familyBox()->currentIndex(), 0);
}

// The preview is drawn in the theme's icon colour and sits in the middle of its widget.
TEST(PaintSerialPreview, CentredInTheIconColour)
{
    const QColor icon = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFgIcon"));
    for (int style : {0, 1, 2, 3, 5}) {
        SerialStyleButton button(2.0, style, nullptr);
        button.setNumber(7);
        button.setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        const QImage image = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QRect inked;
        int iconPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 128) {
                    continue;
                }
                inked |= QRect(x, y, 1, 1);
                if (std::abs(c.red() - icon.red()) + std::abs(c.green() - icon.green()) +
                        std::abs(c.blue() - icon.blue()) < 40) {
                    ++iconPixels;
                }
            }
        }
        ASSERT_FALSE(inked.isEmpty()) << style;
        EXPECT_GT(iconPixels, 20) << style;
        const QPointF offset = QRectF(inked).center() - QRectF(image.rect()).center();
        EXPECT_LT(std::abs(offset.x()), 3.0) << style;
        EXPECT_LT(std::abs(offset.y()), 3.0) << style;
    }
}

} // namespace
} // namespace velmo::test
