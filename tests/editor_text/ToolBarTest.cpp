#include "TextKindsFixture.h"

#include "actionsbar/ActionsBar.h"
#include "editor/items/serial/SerialActions.h"
#include "editor/items/serial/SerialSytleLabel.h"
#include "editor/items/text/EditItemText.h"
#include "editor/items/text/MarkTextConfig.h"
#include "editor/items/text/TextEditActions.h"
#include "editor/items/watermark/WatermarkActions.h"
#include "editor/items/watermark/WatermarkItem.h"
#include "support/WindowFit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>

namespace velmo::test {
namespace {

class ToolBarTest : public TextKindsFixture
{
protected:
    void SetUp() override
    {
        TextKindsFixture::SetUp();
        canvas.manage->setEditEnable(true);
        canvas.manage->initMarkBar(&bar, 0, true);
    }
    ActionsBar bar;
};

TEST_F(ToolBarTest, TextToolRestylesTheBoxBeingEdited)
{
    canvas.manage->switchEditTypeTo(QStringLiteral("Text"));
    auto* options = qobject_cast<TextEditActions*>(canvas.manage->currentActions());
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->sizeBox(), nullptr);
    EXPECT_TRUE(bar.getLayer(1)->isAncestorOf(options->sizeBox()));

    EditItem* made = EditItemMeta::get(QStringLiteral("Text"))->create(QPointF(100, 100), canvas.manage);
    canvas.manage->setupNewItem(made);
    auto* box = dynamic_cast<EditItemText*>(made);
    box->setPlainText(QStringLiteral("styled"));
    now += 5000;
    options->backgroundButton()->setChecked(true);
    EXPECT_TRUE(MarkTextConfig::instance().background);
    EXPECT_TRUE(box->hasBackground());
    options->sizeBox()->setEditText(QStringLiteral("48"));
    EXPECT_NEAR(box->visualSize(), 48, 1e-9);
    EXPECT_EQ(options->sizeBox()->currentText(), QStringLiteral("48"));

    // A box resized by its handle shows its new size in the box without restyling anything.
    box->setItemFont([&] {
        QFont f = box->getParam(QStringLiteral("Font")).value<QFont>();
        f.setPointSizeF(60);
        return f;
    }());
    EXPECT_EQ(options->sizeBox()->currentText(), QStringLiteral("60"));
    EXPECT_EQ(MarkTextConfig::instance().size, 60.0);
}

TEST_F(ToolBarTest, WatermarkToolShowsTheCanvasWatermark)
{
    set("MarkBar.Watermark.Text", QStringLiteral("on the canvas"));
    canvas.manage->switchEditTypeTo(QStringLiteral("Watermark"));
    auto* options = qobject_cast<WatermarkActions*>(canvas.manage->currentActions());
    ASSERT_NE(options, nullptr);
    WatermarkItem* item = WatermarkItem::getRelateItem(canvas.manage, false);
    ASSERT_NE(item, nullptr);
    // The bar's line is narrow; it shows the beginning of the text.
    EXPECT_TRUE(options->lineEdit()->text().startsWith(QStringLiteral("on")))
        << options->lineEdit()->text().toStdString();
    options->positionCombo()->setCurrentIndex(7);
    EXPECT_EQ(item->getParam(QStringLiteral("Position")).toInt(), 7);
    options->lineEdit()->clearAction()->trigger();
    EXPECT_TRUE(item->isDeletePending());
    EXPECT_EQ(options->lineEdit()->placeholderText(), QStringLiteral("Input watermark"));
}

// The watermark's empty field showed "Inpu..." beside its clear button; every tool's options
// show their texts whole on the bar.
TEST_F(ToolBarTest, EveryToolsOptionsShowTheirTextsWhole)
{
    set("MarkBar.Watermark.Text", QString());
    const QStringList tools = EditItemMeta::registeredNames();
    ASSERT_TRUE(tools.contains(QStringLiteral("Watermark")));
    for (const QString& tool : tools) {
        SCOPED_TRACE(tool.toStdString());
        canvas.manage->switchEditTypeTo(tool);
        bar.show();
        bar.adjustSize();
        QCoreApplication::processEvents();
        const QList<FitFault> faults = windowFitFaults(&bar);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(describeFaults(faults));
    }
}

TEST_F(ToolBarTest, SerialToolShowsTheNextNumber)
{
    canvas.manage->switchEditTypeTo(QStringLiteral("Serial"));
    auto* options = qobject_cast<SerialActions*>(canvas.manage->currentActions());
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->badge(), nullptr);
    options->setNextIndex(7);
    EXPECT_EQ(options->badge()->number(), 7);
    options->serialTypeBox()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(options->badge()->number(), 1); // recomputed for Roman numerals, none on the canvas
    EXPECT_NE(options->cursor(), nullptr);
    EXPECT_FALSE(options->isCursorStale());
}

} // namespace
} // namespace velmo::test
