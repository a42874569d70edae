#include "EditorTestKinds.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/items/text/EditItemText.h"
#include "editor/items/text/TextOutlineCache.h"
#include "platform/desktop/ForegroundInput.h"
#include "saving/PaintFlags.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using velmo::platform::ForegroundInput;
using velmo::platform::KeyStroke;

// A shown canvas window whose text box has the X server's keyboard focus.
class TextTypingX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        GlobalSettings::instance().mark.textAutoLineWrap = 0;
        ConfStorage* store = ConfStorage::instance();
        store->set(QStringLiteral("MarkBar.Text.Family"), QStringLiteral("DejaVu Sans"));
        store->set(QStringLiteral("MarkBar.Text.Background"), true);
        store->set(QStringLiteral("MarkBar.Text.BackgroundColor"), QColor(Qt::yellow));
        store->set(QStringLiteral("MarkBar.Text.Outline"), true);
        store->set(QStringLiteral("MarkBar.Text.OutlineColor"), QColor(Qt::green));
        GlobalSettings::instance().mark.useTheSameColorForAllTools = false;
        store->set(QStringLiteral("MarkBar.Text.Color"), QColor(Qt::blue));
        canvas.view->resize(400, 300);
        canvas.view->show();
        canvas.view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(canvas.view, 5000));
    }

    velmo::test::StoreFolder dir;
    TestCanvas canvas;
};

TEST_F(TextTypingX11Test, TypedTextExportsWithOutlineBackgroundAndArrow)
{
    EditItem* made = EditItemMeta::get(QStringLiteral("Text"))->create(QPointF(200, 150), canvas.manage);
    canvas.manage->setupNewItem(made);
    auto* item = dynamic_cast<EditItemText*>(made);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->hasFocus());
    const QVector<KeyStroke> keys{{Qt::Key_H, true}, {Qt::Key_H, false}, {Qt::Key_I, true}, {Qt::Key_I, false}};
    ASSERT_TRUE(ForegroundInput::instance().sendKeys(keys));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->toPlainText().size() == 2; }, 5000)) << item->toPlainText().toStdString();
    EXPECT_EQ(item->toPlainText().toLower(), QStringLiteral("hi"));
    item->toggleArrow();
    EXPECT_TRUE(item->isArrowShown());
    // The outline is drawn again once the edits have paused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->outlineCache()->isSettling(); }, 5000));

    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainterFlag::SetPaintFlags(canvas.scene, QPainterFlag::NoItemBoard);
    {
        QPainter painter(&image);
        canvas.scene->render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    }
    QPainterFlag::SetPaintFlags(canvas.scene, 0);
    const QString path = dir.filePath(QStringLiteral("typed.png"));
    ASSERT_TRUE(image.save(path, "PNG"));
    QProcess check;
    check.start(QStringLiteral("pngcheck"), {path});
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();

    int yellow = 0;
    int green = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            yellow += c == QColor(Qt::yellow);
            green += c == QColor(Qt::green);
            blue += (c.blue() > 200 && c.red() < 60 && c.green() < 60);
        }
    }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(green, 20);
    EXPECT_GT(blue, 20);
}

} // namespace
} // namespace velmo::test
