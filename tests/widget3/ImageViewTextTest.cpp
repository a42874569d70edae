#include "ViewEvents.h"

#include "widget/JuxImageView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace viewevents;

namespace {

// Boxes 10 wide with a 4-pixel gap, so a merged run also covers the gap between two boxes.
JuxImageView::CharacterBox box(int column, int line, int textIndex, int block)
{
    JuxImageView::CharacterBox c;
    const double x = 20 + column * 14.0;
    const double y = 20 + line * 40.0;
    c.localRect = QRectF(column * 14.0, 0, 10, 20);
    c.lineTransform = QTransform::fromTranslate(20, y);
    c.polygon = QPolygonF(QRectF(x, y, 10, 20));
    c.textIndex = textIndex;
    c.lineIndex = line;
    c.blockIndex = block;
    return c;
}

// "abc" on line 0 (block 0), "def" on line 1 (block 1), joined by a line feed without a box.
JuxImageView::TextSelectionData twoLines()
{
    JuxImageView::TextSelectionData data;
    data.text = QStringLiteral("abc\ndef");
    data.lineCount = 2;
    for (int i = 0; i < 3; ++i) {
        data.characters.append(box(i, 0, i, 0));
    }
    for (int i = 0; i < 3; ++i) {
        data.characters.append(box(i, 1, 4 + i, 1));
    }
    return data;
}

struct TextLayerFixture : ::testing::Test
{
    void SetUp() override
    {
        view.setAutoFitOnFirstShow(false);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QImage picture(200, 120, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        view.setImage(picture);
        view.resetViewTransform(1.0);
        view.centerOn(100, 60);
        view.setTextSelectable(true);
        view.setTextSelectionData(twoLines());
    }

    QPointF at(int index) const
    {
        return view.mapFromScene(twoLines().characters.at(index).polygon.boundingRect().center());
    }

    QWidget* vp() const { return view.viewport(); }

    JuxImageView view;
};

} // namespace

TEST_F(TextLayerFixture, DraggingBackwardsSelectsFromTheSmallerIndex)
{
    press(vp(), at(2));
    EXPECT_EQ(view.textSelectionStart(), -1) << "a press alone selects nothing";
    move(vp(), at(1));
    move(vp(), at(0));
    release(vp(), at(0));
    EXPECT_EQ(view.textSelectionStart(), 2);
    EXPECT_EQ(view.textSelectionEnd(), 0);
    EXPECT_EQ(view.selectedText(), QStringLiteral("abc"));
}

TEST_F(TextLayerFixture, DragBeyondTheLineTakesTheNearestBox)
{
    press(vp(), at(0));
    move(vp(), at(2) + QPointF(80, 0));
    release(vp(), at(2) + QPointF(80, 0));
    EXPECT_EQ(view.selectedText(), QStringLiteral("abc"));
}

TEST_F(TextLayerFixture, SelectionOverTwoLinesKeepsTheLineFeed)
{
    QSignalSpy copied(&view, &JuxImageView::sigSelectedTextCopied);
    press(vp(), at(1));
    move(vp(), at(4));
    release(vp(), at(4));
    EXPECT_EQ(view.selectedText(), QStringLiteral("bc\nde"));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc\nde"));
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.first().at(0).toString(), QStringLiteral("bc\nde"));
}

TEST_F(TextLayerFixture, BoxWithoutTextGivesNothingToCopy)
{
    JuxImageView::TextSelectionData data = twoLines();
    data.characters[0].textIndex = -1;
    view.setTextSelectionData(data);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy copied(&view, &JuxImageView::sigSelectedTextCopied);
    press(vp(), at(0));
    move(vp(), at(2));
    release(vp(), at(2));
    EXPECT_TRUE(view.selectedText().isEmpty());
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(copied.count(), 0);
}

TEST_F(TextLayerFixture, ClickAndDoubleClick)
{
    press(vp(), at(0));
    move(vp(), at(1));
    release(vp(), at(1));
    ASSERT_FALSE(view.selectedText().isEmpty());
    press(vp(), at(2));
    release(vp(), at(2));
    EXPECT_TRUE(view.selectedText().isNull()) << "a plain click clears the selection";

    doubleClick(vp(), at(4));
    EXPECT_EQ(view.selectedText(), QStringLiteral("def"));
    press(vp(), QPointF(5, 5));
    EXPECT_EQ(view.textSelectionStart(), -1) << "a press beside the text clears it";
    release(vp(), QPointF(5, 5));
}

TEST_F(TextLayerFixture, PressOnTextDoesNotPan)
{
    const int h = view.horizontalScrollBar()->value();
    const int v = view.verticalScrollBar()->value();
    press(vp(), at(0));
    move(vp(), at(0) + QPointF(60, 40));
    release(vp(), at(0) + QPointF(60, 40));
    EXPECT_EQ(view.horizontalScrollBar()->value(), h);
    EXPECT_EQ(view.verticalScrollBar()->value(), v);
}

TEST_F(TextLayerFixture, CursorShowsTheIBeamOverText)
{
    move(vp(), at(3), Qt::NoButton);
    EXPECT_EQ(vp()->cursor().shape(), Qt::IBeamCursor);
    move(vp(), QPointF(5, 5), Qt::NoButton);
    EXPECT_NE(vp()->cursor().shape(), Qt::IBeamCursor);
    view.setTextSelectable(false);
    move(vp(), at(3), Qt::NoButton);
    EXPECT_NE(vp()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(TextLayerFixture, HighlightListIsSortedUniqueAndInRange)
{
    JuxImageView::TextSelectionData data = twoLines();
    while (data.characters.size() < 10) {
        data.characters.append(box(data.characters.size(), 2, -1, 2));
    }
    view.setTextSelectionData(data);
    view.setTextHighlightedCharacters({5, 3, 3, 99});
    EXPECT_TRUE(view.textHighlightedCharacters().isEmpty()) << "highlighting is off";
    view.setTextHighlightEnabled(true);
    view.setTextHighlightedCharacters({5, 3, 3, 99});
    EXPECT_EQ(view.textHighlightedCharacters(), (QList<int>{3, 5}));
    view.setTextSelectionData(data);
    EXPECT_TRUE(view.textHighlightedCharacters().isEmpty()) << "new data empties the list";
    view.setTextHighlightedCharacters({1});
    view.setTextHighlightEnabled(false);
    EXPECT_TRUE(view.textHighlightedCharacters().isEmpty());
}

TEST_F(TextLayerFixture, ConsecutiveHighlightsMergeIntoOneRun)
{
    view.setTextHighlightEnabled(true);
    auto gapIsPainted = [&](int left) {
        QApplication::processEvents();
        const QImage shot = vp()->grab().toImage();
        // The gap between box `left` and the next one, in the middle of the line.
        const QPoint gap = view.mapFromScene(QPointF(20 + left * 14.0 + 12, 30));
        const QColor colour = shot.pixelColor(gap);
        return colour.blue() < 200; // white image under a yellow highlight loses blue
    };
    view.setTextHighlightedCharacters({0, 1});
    EXPECT_TRUE(gapIsPainted(0));
    view.setTextHighlightedCharacters({0, 2});
    EXPECT_FALSE(gapIsPainted(0));
    EXPECT_FALSE(gapIsPainted(1));
    // The same boxes selected: the selection runs are merged too.
    view.setTextHighlightEnabled(false);
    press(vp(), at(0));
    move(vp(), at(2));
    release(vp(), at(2));
    QApplication::processEvents();
    const QImage shot = vp()->grab().toImage();
    const QColor gap = shot.pixelColor(view.mapFromScene(QPointF(20 + 12, 30)));
    EXPECT_LT(gap.red(), 230) << "selection blue over white";
}

TEST_F(TextLayerFixture, ContextMenuOffersCopyOnlyWithASelection)
{
    const QPoint local = at(0).toPoint();
    QContextMenuEvent bare(QContextMenuEvent::Mouse, local, vp()->mapToGlobal(local));
    QApplication::sendEvent(vp(), &bare);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    press(vp(), at(0));
    move(vp(), at(1));
    release(vp(), at(1));
    QApplication::clipboard()->setText(QString());
    QString offered;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* copy = menu->actions().value(0);
            offered = copy ? copy->text() : QString();
            menu->setActiveAction(copy);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QContextMenuEvent withText(QContextMenuEvent::Mouse, local, vp()->mapToGlobal(local));
    QApplication::sendEvent(vp(), &withText);
    EXPECT_EQ(offered, QStringLiteral("Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ab"));
}

TEST_F(TextLayerFixture, SwitchingOffOrNewDataClearsTheSelection)
{
    press(vp(), at(0));
    move(vp(), at(1));
    release(vp(), at(1));
    view.setTextSelectionData(twoLines());
    EXPECT_EQ(view.textSelectionStart(), -1);
    press(vp(), at(0));
    move(vp(), at(1));
    release(vp(), at(1));
    view.setTextSelectable(false);
    EXPECT_TRUE(view.selectedText().isNull());
    press(vp(), at(0));
    move(vp(), at(1));
    release(vp(), at(1));
    EXPECT_TRUE(view.selectedText().isNull()) << "not selectable: the drag pans instead";
}
