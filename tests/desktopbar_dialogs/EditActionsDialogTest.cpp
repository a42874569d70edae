// The button customisation dialog: rows from the caller's data, reordering by drag and by the
// drop-down, what Confirm and "Restore Defaults" write back, and a drag cut short by the dialog
// ending.
#include "desktopbar/EditToolBallActionsDialog.h"
#include "desktopbar/ToolBallActionItemWidget.h"
#include "style/PixelRatio.h"
#include "widget/JuxStyledComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace EditActionsDialogTest {

using Row = ToolBallActionItemWidget;
constexpr int S = Row::AlwaysShow;
constexpr int M = Row::MoreTools;
constexpr int H = Row::AlwaysHide;

QList<DesktopBarAction> catalogue(const QStringList& keys)
{
    QList<DesktopBarAction> actions;
    for (const QString& key : keys) {
        actions << DesktopBarAction{key, key.toUpper(), QStringLiteral("velmo.%1()").arg(key),
                                    QString(QChar(0xE69C)), key};
    }
    return actions;
}

QString order(const EditToolBallActionsDialog& dialog)
{
    QStringList keys;
    for (const Row* row : dialog.rows()) {
        keys << row->action().key + QLatin1Char(':') + QString::number(row->visibilityMode());
    }
    return keys.join(QLatin1Char(' '));
}

Row* rowOf(const EditToolBallActionsDialog& dialog, const QString& key)
{
    for (Row* row : dialog.rows()) {
        if (row->action().key == key) {
            return row;
        }
    }
    return nullptr;
}

// The caller's data, as the ball hands it over.
struct Data
{
    QList<DesktopBarAction> actions;
    QString show, more, hide;
};

class ActionsDialog : public ::testing::Test
{
protected:
    std::unique_ptr<EditToolBallActionsDialog> open(Data& data)
    {
        auto dialog =
            std::make_unique<EditToolBallActionsDialog>(&data.actions, &data.show, &data.more, &data.hide);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QApplication::processEvents();
        return dialog;
    }
};

TEST_F(ActionsDialog, RowsFollowTheListsThenTheCatalogue)
{
    Data data{catalogue({"a", "b", "c", "d", "e"}), "c, a", "b,zz", "d,a"};
    auto dialog = open(data);
    // "a" counts once, where it first stands; "e", in no list, comes last as More Tools.
    EXPECT_EQ(order(*dialog), "c:0 a:0 b:1 d:2 e:1");
}

TEST_F(ActionsDialog, ConfirmWritesTheRowsBack)
{
    Data data{catalogue({"c", "b", "a"}), "a,c", "b", "gone"};
    auto dialog = open(data);
    ASSERT_EQ(order(*dialog), "a:0 c:0 b:1");
    rowOf(*dialog, "b")->visibilityCombo()->setCurrentIndex(S);
    ASSERT_EQ(order(*dialog), "a:0 c:0 b:0");
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnConfirm"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(data.show, "a,c,b");
    EXPECT_EQ(data.more, "");
    EXPECT_EQ(data.hide, "");
    QStringList keys;
    for (const DesktopBarAction& action : data.actions) {
        keys << action.key;
    }
    EXPECT_EQ(keys, QStringList({"a", "c", "b"}));
}

TEST_F(ActionsDialog, NullListsAreReadEmptyAndLeftUnwritten)
{
    QList<DesktopBarAction> actions = catalogue({"a", "b"});
    QString show = "b";
    EditToolBallActionsDialog dialog(&actions, &show, nullptr, nullptr);
    EXPECT_EQ(order(dialog), "b:0 a:1");
    dialog.onApplyChanges();
    EXPECT_EQ(show, "b");

    EditToolBallActionsDialog empty(nullptr, &show, nullptr, nullptr);
    EXPECT_TRUE(empty.rows().isEmpty());
    empty.onApplyChanges();
    EXPECT_EQ(empty.result(), QDialog::Accepted);
    EXPECT_EQ(show, "b");
}

TEST_F(ActionsDialog, CancelLeavesTheDataAlone)
{
    Data data{catalogue({"a", "b"}), "a", "b", ""};
    auto dialog = open(data);
    rowOf(*dialog, "a")->visibilityCombo()->setCurrentIndex(H);
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(data.show, "a");
    EXPECT_EQ(data.hide, "");
}

// A drop-down change moves the row to the end of its new group at once.
TEST_F(ActionsDialog, ADropDownChangeMovesTheRowToTheEndOfItsGroup)
{
    const struct
    {
        const char* key;
        int mode;
        const char* want;
    } cases[] = {
        {"a", H, "b:0 c:1 d:2 a:2"},
        {"a", M, "b:0 c:1 a:1 d:2"},
        {"c", S, "a:0 b:0 c:0 d:2"},
        {"d", S, "a:0 b:0 d:0 c:1"},
    };
    for (const auto& c : cases) {
        Data data{catalogue({"a", "b", "c", "d"}), "a,b", "c", "d"};
        auto dialog = open(data);
        rowOf(*dialog, c.key)->visibilityCombo()->setCurrentIndex(c.mode);
        EXPECT_EQ(order(*dialog), c.want) << c.key << "->" << c.mode;
    }
}

// Drags driven through the row's own mouse events, as the user makes them.
class Dragging : public ActionsDialog
{
protected:
    void press(Row* row)
    {
        const QPoint local = row->handleIcon()->geometry().center();
        mGlobal = row->mapToGlobal(local);
        QCursor::setPos(mGlobal);
        QMouseEvent event(QEvent::MouseButtonPress, local, mGlobal, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(row, &event);
    }
    void moveTo(Row* row, QPoint global)
    {
        mGlobal = global;
        QCursor::setPos(global);
        QMouseEvent event(QEvent::MouseMove, row->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(row, &event);
        QApplication::processEvents();
    }
    void release(Row* row)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, row->mapFromGlobal(mGlobal), mGlobal, Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row, &event);
        QApplication::processEvents();
    }
    // Starts a drag of `key` and moves the pointer so that the placeholder stands before the
    // `slot`-th of the other rows (after the last when slot equals their number).
    Row* dragTo(EditToolBallActionsDialog& dialog, const QString& key, int slot)
    {
        Row* dragged = rowOf(dialog, key);
        press(dragged);
        moveTo(dragged, mGlobal + QPoint(0, QApplication::startDragDistance() + 2));
        QList<Row*> others;
        for (Row* row : dialog.rows()) {
            if (row != dragged) {
                others << row;
            }
        }
        const QPoint x(mGlobal.x(), 0);
        // Between the centres of the rows around the slot, whatever the placeholder moved.
        for (int round = 0; round < 2; ++round) {
            const int y = slot < others.size()
                              ? others[slot]->mapToGlobal(QPoint(0, 2)).y()
                              : others.last()->mapToGlobal(QPoint(0, others.last()->height())).y() + 2;
            moveTo(dragged, x + QPoint(0, y));
        }
        return dragged;
    }
    QPoint mGlobal;
};

TEST_F(Dragging, ADroppedRowTakesItsModeFromItsNeighbours)
{
    const struct
    {
        const char* what;
        QString show, more, hide;
        const char* key;
        int slot;
        const char* want;
    } cases[] = {
        {"between two Always Show rows", "s1,s2", "m1", "", "m1", 1, "s1:0 m1:0 s2:0"},
        {"between Always Show and More Tools: own mode", "s1,s2", "m1,m2", "", "m2", 2,
         "s1:0 s2:0 m2:1 m1:1"},
        {"between Always Show and Always Hide: the upper one", "s1", "m1", "h1", "m1", 1, "s1:0 m1:0 h1:2"},
        {"above the first row: the first row's mode", "s1", "m1", "h1", "h1", 0, "h1:0 s1:0 m1:1"},
        {"below the last row: its own mode", "s1", "m1", "h1", "s1", 2, "m1:1 h1:2 s1:0"},
        {"back where it was", "s1,s2", "m1", "", "s2", 1, "s1:0 s2:0 m1:1"},
    };
    for (const auto& c : cases) {
        Data data{catalogue({"s1", "s2", "m1", "m2", "h1"}), c.show, c.more, c.hide};
        // Only the rows the case names.
        const QStringList keys = QString(c.show + "," + c.more + "," + c.hide).split(',', Qt::SkipEmptyParts);
        data.actions = catalogue(keys);
        auto dialog = open(data);
        Row* dragged = dragTo(*dialog, c.key, c.slot);
        ASSERT_NE(dialog->dragPlaceholder(), nullptr) << c.what;
        ASSERT_NE(dialog->dragImage(), nullptr) << c.what;
        EXPECT_FALSE(dragged->isVisible()) << c.what;
        release(dragged);
        EXPECT_EQ(order(*dialog), c.want) << c.what;
        EXPECT_TRUE(dragged->isVisible()) << c.what;
        EXPECT_EQ(dialog->dragPlaceholder(), nullptr) << c.what;
    }
}

TEST_F(Dragging, ASmallMovementStartsNoDrag)
{
    Data data{catalogue({"a", "b"}), "a,b", "", ""};
    auto dialog = open(data);
    Row* row = rowOf(*dialog, "a");
    press(row);
    EXPECT_EQ(row->handleIcon()->cursor().shape(), Qt::ClosedHandCursor);
    moveTo(row, mGlobal + QPoint(0, QApplication::startDragDistance() - 1));
    EXPECT_FALSE(row->isDragging());
    EXPECT_EQ(dialog->dragImage(), nullptr);
    release(row);
    EXPECT_EQ(row->handleIcon()->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(order(*dialog), "a:0 b:0");
}

TEST_F(Dragging, APressOutsideTheHandleStartsNothing)
{
    Data data{catalogue({"a", "b"}), "a,b", "", ""};
    auto dialog = open(data);
    Row* row = rowOf(*dialog, "a");
    const QPoint local(row->width() / 2, row->height() / 2);
    const QPoint global = row->mapToGlobal(local);
    QMouseEvent pressEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(row, &pressEvent);
    moveTo(row, global + QPoint(0, 40));
    EXPECT_FALSE(row->isDragging());
    EXPECT_EQ(dialog->dragImage(), nullptr);
}

// The floating picture is a window of its own and the placeholder a child: both must go when
// the dialog ends during a drag, however it ends.
TEST_F(Dragging, TheDragEndsWithTheDialog)
{
    const struct
    {
        const char* what;
        std::function<void(EditToolBallActionsDialog*)> end;
    } cases[] = {
        {"Esc", [](EditToolBallActionsDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"closed", [](EditToolBallActionsDialog* d) { d->close(); }},
        {"accepted from code", [](EditToolBallActionsDialog* d) { d->accept(); }},
    };
    for (const auto& c : cases) {
        Data data{catalogue({"a", "b", "c"}), "a,b", "c", ""};
        auto dialog = open(data);
        Row* dragged = dragTo(*dialog, "a", 2);
        QPointer<QWidget> image = dialog->dragImage();
        QPointer<QWidget> placeholder = dialog->dragPlaceholder();
        ASSERT_TRUE(image && image->isVisible()) << c.what;
        ASSERT_TRUE(placeholder) << c.what;
        c.end(dialog.get());
        EXPECT_TRUE(image.isNull()) << c.what;
        EXPECT_TRUE(placeholder.isNull()) << c.what;
        EXPECT_EQ(dialog->dragImage(), nullptr) << c.what;
        // The late release of the button moves nothing.
        release(dragged);
        EXPECT_EQ(order(*dialog), "a:0 b:0 c:1") << c.what;
        EXPECT_FALSE(dragged->isHidden()) << c.what;
    }
}

TEST_F(Dragging, TheDragPictureGoesWhenTheDialogIsDestroyed)
{
    Data data{catalogue({"a", "b"}), "a,b", "", ""};
    auto dialog = open(data);
    dragTo(*dialog, "b", 0);
    QPointer<QWidget> image = dialog->dragImage();
    ASSERT_FALSE(image.isNull());
    dialog.reset();
    EXPECT_TRUE(image.isNull());
}

TEST_F(ActionsDialog, RestoreDefaultsAsksTheOwnerOrGoesBackToTheStart)
{
    // With an owner listening: it writes the defaults, the rows show them, Cancel keeps them.
    Data data{catalogue({"a", "b", "c"}), "c", "a", "b"};
    auto dialog = open(data);
    QObject::connect(dialog.get(), &EditToolBallActionsDialog::sigRestoreDefaultsRequested, [&data]() {
        data.show = "a,b";
        data.more = "c";
        data.hide = "";
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnRestore"), Qt::LeftButton);
    EXPECT_EQ(order(*dialog), "a:0 b:0 c:1");
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(data.show, "a,b");
    EXPECT_EQ(data.more, "c");

    // Without one: back to what the dialog was opened with.
    Data alone{catalogue({"a", "b"}), "b", "a", ""};
    auto second = open(alone);
    alone.show = "a,b";
    alone.more = "";
    alone.actions.removeLast();
    second->onRestoreDefaults();
    EXPECT_EQ(alone.show, "b");
    EXPECT_EQ(alone.more, "a");
    EXPECT_EQ(alone.actions.size(), 2);
    EXPECT_EQ(order(*second), "b:0 a:1");
}

TEST_F(ActionsDialog, ExecSizesTheDialogAndCentresIt)
{
    Data data{catalogue({"a", "b", "c"}), "a", "b", "c"};
    EditToolBallActionsDialog dialog(&data.actions, &data.show, &data.more, &data.hide);
    QRect geometry;
    QPoint position;
    // exec() lets events through before the dialog shows: a timer that fired then and rejected it
    // would leave the dialog's own loop running for ever. Only a shown dialog is in that loop.
    QTimer shown;
    shown.setInterval(10);
    QObject::connect(&shown, &QTimer::timeout, &dialog, [&]() {
        if (!dialog.isVisible()) {
            return;
        }
        shown.stop();
        geometry = dialog.geometry();
        // Where it was moved to (the frame's corner, as move() places it).
        position = dialog.pos();
        dialog.reject();
    });
    shown.start();
    dialog.exec();
    // The set width and the height of the rows plus the fixed parts, at the ratio under the cursor.
    const double r = getPixelRatio(QRect(QCursor::pos(), QSize(1, 1)));
    auto* rows = dialog.findChild<QWidget*>("ToolBallActionItemsContainer");
    const QSize planned(qRound(420 * r), qRound(32 * r) + 2 * qRound(16 * r) + 2 * qRound(12 * r) +
                                             qRound(20 * r) + rows->sizeHint().height());
    EXPECT_EQ(geometry.size(), planned);
    const QRect available = QGuiApplication::screenAt(QCursor::pos())
                                ? QGuiApplication::screenAt(QCursor::pos())->availableGeometry()
                                : QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = available.center();
    EXPECT_EQ(position, QPoint(centre.x() - geometry.width() / 2, centre.y() - geometry.height() / 2));
}

} // namespace EditActionsDialogTest
