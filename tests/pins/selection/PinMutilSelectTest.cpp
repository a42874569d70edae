#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "editor/InitMarkEdit.h"
#include "pins/PinGraphicView.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "pins/selection/PinMutilSelect.h"
#include "pins/selection/SelectedGraphicsItem.h"
#include "saving/PixmapUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QAction>
#include <QThreadPool>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

struct AskRecord
{
    QString title;
    QString text;
};

class PinMutilSelectTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSavedPin = GlobalSettings::instance().pin;
        mSavedMouse = GlobalSettings::instance().pinMouse;
        for (const char* key :
             {"MultiSelectCloseConfirm", "MultiSelectDestoryConfirm", "MultiSelectNegativeSpacingConfirm"}) {
            LocalStorage.remove(QLatin1String(key));
        }
        PinMutilSelect::setAskFunction([this](QWidget*, const QString& title, const QString& text,
                                              const QString&, bool, bool* notAskAgain) {
            mAsked << AskRecord{title, text};
            *notAskAgain = mTickNotAskAgain;
            return mAnswer;
        });
    }
    void TearDown() override
    {
        PinMutilSelect::instance()->clear();
        PinMutilSelect::setAskFunction(nullptr);
        PinMutilSelect::setDirectoryFunction(nullptr);
        GlobalSettings::instance().pin = mSavedPin;
        GlobalSettings::instance().pinMouse = mSavedMouse;
        PinFixture::TearDown();
    }
    // A shown image pin whose content is centred on the point.
    PinWindowPixmap* pinAt(const QPoint& centre, int width = 100, int height = 80)
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(width, height, qRgb(40, 50, mSeed++)));
        bool handled = false;
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        EXPECT_NE(made, nullptr);
        if (made) {
            made->show();
            made->setCenterPos(centre);
        }
        return made;
    }
    static void click(QWidget* w, const QPoint& local, Qt::KeyboardModifiers modifiers)
    {
        const QPoint global = w->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                            modifiers);
        QCoreApplication::sendEvent(w, &release);
    }
    static void ctrlClick(QWidget* w) { click(w, w->rect().center(), Qt::ControlModifier); }
    static void drag(QWidget* w, const QPoint& offset)
    {
        const QPoint from = w->mapToGlobal(w->rect().center());
        sendMouseDrag(w, Qt::LeftButton, from, from + offset);
    }
    static void wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers)
    {
        const QPointF local = w->rect().center();
        QWheelEvent event(local, w->mapToGlobal(local.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &event);
    }
    static QStringList entries(QMenu* menu) { return pinMenuEntries(menu); }
    PinMutilSelect* selection() { return PinMutilSelect::instance(); }
    QRect avail() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    int mSeed = 90;
    int mAnswer = 1;
    bool mTickNotAskAgain = false;
    QList<AskRecord> mAsked;
    GlobalSettings::Pin mSavedPin;
    GlobalSettings::PinMouse mSavedMouse;
};

TEST_F(PinMutilSelectTest, CtrlClickTogglesThePinAndItsBadge)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    ASSERT_NE(a, nullptr);
    ctrlClick(a);
    EXPECT_TRUE(selection()->contains(a));
    ASSERT_NE(selection()->badgeOf(a), nullptr);
    EXPECT_TRUE(selection()->badgeOf(a)->isShown());
    EXPECT_EQ(selection()->badgeOf(a)->scene(), a->scene());
    ctrlClick(a);
    EXPECT_FALSE(selection()->contains(a));
    EXPECT_EQ(selection()->badgeOf(a), nullptr);
}

TEST_F(PinMutilSelectTest, APlainClickEndsTheSelectionADragOfASelectedPinDoesNot)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    ctrlClick(a);
    ctrlClick(b);
    drag(a, QPoint(30, 0));
    EXPECT_EQ(selection()->count(), 2);
    click(b, b->rect().center(), Qt::NoModifier);
    EXPECT_EQ(selection()->count(), 0);
    EXPECT_EQ(selection()->badgeOf(a), nullptr);
}

TEST_F(PinMutilSelectTest, APinThatGoesBehindTheSelectionsBackLeavesIt)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    PinWindowPixmap* c = pinAt(QPoint(900, 300));
    for (PinWindowPixmap* p : {a, b, c}) {
        selection()->toggle(p);
    }
    c->destoryPinNoConfirm();
    settle();
    EXPECT_EQ(selection()->count(), 2);
    EXPECT_FALSE(selection()->selectedPins().contains(c));
    // With one pin left the pin acts alone again.
    b->closePinNoConfirm();
    EXPECT_FALSE(selection()->holdsTogether(a));
    EXPECT_TRUE(a->closePin());
    EXPECT_TRUE(mAsked.isEmpty());
}

TEST_F(PinMutilSelectTest, ClosingOneClosesAllAfterTheQuestion)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    const int idA = a->recordId();
    const int idB = b->recordId();
    selection()->toggle(a);
    selection()->toggle(b);

    mAnswer = 0;
    mTickNotAskAgain = true;
    EXPECT_FALSE(a->closePin());
    ASSERT_EQ(mAsked.size(), 1);
    EXPECT_EQ(mAsked[0].title, QStringLiteral("Close Confirmation"));
    EXPECT_EQ(mAsked[0].text, QStringLiteral("Close all 2 selected pins?"));
    EXPECT_EQ(selection()->count(), 2) << "declined: nothing happens";
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("MultiSelectCloseConfirm"), false).toBool())
        << "the tick is kept whichever button was used";

    EXPECT_TRUE(a->closePin());
    EXPECT_EQ(mAsked.size(), 1) << "not asked again";
    settle();
    EXPECT_EQ(selection()->count(), 0);
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 0 AND id IN (%1, %2)").arg(idA).arg(idB)), 2);
}

TEST_F(PinMutilSelectTest, DestroyingOneDestroysAllWithTheirRows)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    PinWindowPixmap* outside = pinAt(QPoint(900, 300));
    selection()->toggle(a);
    selection()->toggle(b);
    a->destoryPin();
    ASSERT_EQ(mAsked.size(), 1);
    EXPECT_EQ(mAsked[0].text,
              QStringLiteral("Destroy all 2 selected pins?\nThis cannot be undone."));
    settle();
    EXPECT_EQ(countRows(QString()), 1);
    EXPECT_EQ(route()->pins(), QList<PinWindow*>{outside});
}

TEST_F(PinMutilSelectTest, MenuOpensOnlyForTwoOrMoreAndListsTheSelectionEntries)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    selection()->toggle(a);
    EXPECT_EQ(selection()->buildMenu(a), nullptr);
    selection()->toggle(b);
    QMenu* menu = selection()->buildMenu(a);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(menu),
              (QStringList{"Currently 2 pins selected", "Displayed image Save As...", "Hide Other Pins",
                           "Alignment", "Move to group", "Lock", "Close", "Destroy"}));
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    QMenu* align = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text() == QStringLiteral("Alignment")) {
            align = action->menu();
        }
    }
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(entries(align), (QStringList{"Align to Top", "Align to Center", "Align to Bottom",
                                           "Align to Left", "Align to Right", "Distribute Horizontally",
                                           "Distribute Vertically", "Compact Layout"}));
    delete menu;
}

TEST_F(PinMutilSelectTest, LockingOneLocksAllAndTheMenuShowsItOnlyWhenAllAre)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    selection()->toggle(a);
    selection()->toggle(b);
    b->setLockedDirect(true);
    const auto lockChecked = [&]() {
        std::unique_ptr<QMenu> menu(selection()->buildMenu(a));
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Lock")) {
                return action->isChecked();
            }
        }
        return false;
    };
    EXPECT_FALSE(lockChecked());
    a->setLocked(true);
    EXPECT_TRUE(a->isLocked());
    EXPECT_TRUE(b->isLocked());
    EXPECT_TRUE(lockChecked());
}

TEST_F(PinMutilSelectTest, DraggingOneMovesTheOthersByTheSameOffset)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    PinWindowPixmap* c = pinAt(QPoint(900, 500));
    PinWindowPixmap* outside = pinAt(QPoint(900, 800));
    for (PinWindowPixmap* p : {a, b, c}) {
        selection()->toggle(p);
    }
    const QPoint before[] = {a->pos(), b->pos(), c->pos(), outside->pos()};
    drag(b, QPoint(40, 25));
    EXPECT_EQ(a->pos(), before[0] + QPoint(40, 25));
    EXPECT_EQ(b->pos(), before[1] + QPoint(40, 25));
    EXPECT_EQ(c->pos(), before[2] + QPoint(40, 25));
    EXPECT_EQ(outside->pos(), before[3]);
    EXPECT_FALSE(selection()->isGroupMoving());
    EXPECT_EQ(c->record().pos(), c->geometryRect().topLeft()) << "the new place is what the record keeps";
}

TEST_F(PinMutilSelectTest, WheelZoomAndOpacityFollowOnTheOtherSelectedPins)
{
    GlobalSettings::instance().pin.wheelScaleStep = 10;
    GlobalSettings::instance().pin.wheelOpacityStep = 10;
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    PinWindowPixmap* outside = pinAt(QPoint(900, 300));
    selection()->toggle(a);
    selection()->toggle(b);
    const QPointF topLeft = b->contentRect().topLeft();
    wheel(a, 120, Qt::NoModifier);
    EXPECT_NEAR(a->scale(), 1.1, 1e-9);
    EXPECT_NEAR(b->scale(), 1.1, 1e-9);
    EXPECT_EQ(b->contentRect().topLeft(), topLeft) << "selected pins zoom from their top-left corner";
    EXPECT_NEAR(outside->scale(), 1.0, 1e-9);

    wheel(a, -120, Qt::ControlModifier);
    EXPECT_NEAR(a->windowOpacityValue(), 0.9, 1e-9);
    EXPECT_NEAR(b->windowOpacityValue(), 0.9, 1e-9);
    EXPECT_NEAR(outside->windowOpacityValue(), 1.0, 1e-9);
}

TEST_F(PinMutilSelectTest, StepValueSnapsToTheStepGrid)
{
    struct Case
    {
        double value, step, lo, hi, expected;
    };
    const Case cases[] = {{1.0, 0.1, 0.1, 1.0, 1.0},
                          {0.93, -0.1, 0.1, 1.0, 0.8},
                          {0.15, -0.1, 0.1, 1.0, 0.1},
                          {1.04, 0.1, 0.05, 100, 1.1},
                          {99.95, 0.1, 0.05, 100, 100}};
    for (const Case& c : cases) {
        EXPECT_NEAR(StepValue(c.value, c.step, c.lo, c.hi), c.expected, 1e-9)
            << c.value << " step " << c.step;
    }
}

TEST_F(PinMutilSelectTest, MovingToAGroupTakesEveryRowAndEndsTheSelection)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300));
    PinWindowPixmap* b = pinAt(QPoint(600, 300));
    const QString other = route()->groupManage()->createGroup(QStringLiteral("Elsewhere"), QColor());
    ASSERT_FALSE(other.isEmpty());
    selection()->toggle(a);
    selection()->toggle(b);
    selection()->moveAllToGroup(other);
    settle();
    EXPECT_EQ(selection()->count(), 0);
    EXPECT_TRUE(route()->pins().isEmpty());
    EXPECT_EQ(countRows(QStringLiteral("\"group\" = '%1' AND pinOnScreen = 1").arg(other)), 2);
    route()->removeGroup(other, QString());
}

TEST_F(PinMutilSelectTest, SaveAllWritesEachContentAtItsSourceSizeWithNumberedNames)
{
    QTemporaryDir out;
    GlobalSettings::instance().save.autoSave = QStringLiteral("/nowhere/shot.png");
    PinWindowPixmap* a = pinAt(QPoint(300, 300), 120, 90);
    PinWindowPixmap* b = pinAt(QPoint(600, 300), 70, 50);
    a->zoomAt(a->contentRect().center(), 2.0);
    selection()->toggle(a);
    selection()->toggle(b);
    PinMutilSelect::setDirectoryFunction([&out]() { return out.path(); });
    EXPECT_EQ(selection()->saveAll(), 2);
    settle();
    QThreadPool::globalInstance()->waitForDone(5000);
    const QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"shot.png", "shot_1.png"}));
    QList<QSize> sizes;
    for (const QString& name : files) {
        sizes << QImage(out.filePath(name)).size();
    }
    EXPECT_TRUE(sizes.contains(QSize(120, 90))) << "without the pin's zoom";
    EXPECT_TRUE(sizes.contains(QSize(70, 50)));
    EXPECT_EQ(a->indicator()->shownText(), QStringLiteral("Saved 2 images"));

    PinMutilSelect::setDirectoryFunction([]() { return QString(); });
    EXPECT_EQ(selection()->saveAll(), 0) << "a cancelled folder choice saves nothing";
}

// Save all writes of each pin the picture its own copy and save give: the marks as they show,
// without the frame and handles of a mark being edited.
TEST_F(PinMutilSelectTest, SaveAllWritesWhatEachPinsOwnSaveGives)
{
    initMarkEdit();
    QTemporaryDir out;
    GlobalSettings::instance().save.autoSave = QStringLiteral("/nowhere/shot.png");
    PinWindowPixmap* edited = pinAt(QPoint(300, 300), 160, 110);
    PinWindowPixmap* marked = pinAt(QPoint(650, 300), 130, 90);
    PinWindowPixmap* plain = pinAt(QPoint(600, 600), 70, 50);
    plain->zoomAt(plain->contentRect().center(), 2.0);
    for (PinWindowPixmap* pin : {edited, marked}) {
        ASSERT_NE(addPinMark(pin, QStringLiteral("Geometry"), QRectF(20, 20, 60, 40), pin == marked),
                  nullptr);
    }
    settle();
    QMap<int, QImage> expected; // by width: the pins differ in it
    for (PinWindowPixmap* pin : {edited, marked, plain}) {
        const QImage image = pin->grabPixmap(true).toImage().convertToFormat(QImage::Format_ARGB32);
        expected.insert(image.width(), image);
        selection()->toggle(pin);
    }
    PinMutilSelect::setDirectoryFunction([&out]() { return out.path(); });
    EXPECT_EQ(selection()->saveAll(), 3);
    settle();
    QThreadPool::globalInstance()->waitForDone(5000);
    const QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    for (const QString& name : files) {
        const QImage saved = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_TRUE(expected.contains(saved.width())) << name.toStdString();
        EXPECT_EQ(saved, expected.value(saved.width())) << "width " << saved.width();
    }
    PinMutilSelect::setDirectoryFunction([]() { return QString(); });
}

TEST_F(PinMutilSelectTest, AlignPutsTheContentEdgesOnTheAnchors)
{
    struct Case
    {
        int type;
        std::function<int(const QRect&)> edge;
        std::function<int(const QRect&, const QRect&)> expected;
    };
    const Case cases[] = {
        {0, [](const QRect& r) { return r.top(); }, [](const QRect& a, const QRect&) { return a.top(); }},
        {1, [](const QRect& r) { return r.top(); },
         [](const QRect& a, const QRect& r) {
             return qRound(a.top() + a.height() * 0.5 - r.height() * 0.5);
         }},
        {2, [](const QRect& r) { return r.top() + r.height(); },
         [](const QRect& a, const QRect&) { return a.top() + a.height(); }},
        {3, [](const QRect& r) { return r.left(); }, [](const QRect& a, const QRect&) { return a.left(); }},
        {4, [](const QRect& r) { return r.left() + r.width(); },
         [](const QRect& a, const QRect&) { return a.left() + a.width(); }},
    };
    for (const Case& c : cases) {
        PinWindowPixmap* anchor = pinAt(QPoint(300, 300), 100, 81);
        PinWindowPixmap* other = pinAt(QPoint(700, 500), 60, 40);
        selection()->clear();
        selection()->toggle(anchor);
        selection()->toggle(other);
        const QRect anchorBefore = anchor->geometryRect();
        const QSize otherSize = other->geometryRect().size();
        selection()->align(anchor, c.type);
        const QRect moved = other->geometryRect();
        EXPECT_EQ(c.edge(moved), c.expected(anchorBefore, moved)) << "type " << c.type;
        EXPECT_EQ(moved.size(), otherSize) << "only the place changes";
        EXPECT_EQ(anchor->geometryRect(), anchorBefore) << "the anchor stays";
        anchor->destoryPinNoConfirm();
        other->destoryPinNoConfirm();
        settle();
    }
}

TEST_F(PinMutilSelectTest, DistributeNeedsThreePinsAndMovesOnlyTheInnerOnes)
{
    PinWindowPixmap* a = pinAt(QPoint(200, 300), 100, 80);
    PinWindowPixmap* b = pinAt(QPoint(330, 400), 60, 80);
    selection()->toggle(a);
    selection()->toggle(b);
    selection()->distribute(a, 5);
    EXPECT_EQ(a->indicator()->shownText(), QStringLiteral("At least 3 selected pins"));

    PinWindowPixmap* c = pinAt(QPoint(900, 350), 80, 80);
    selection()->toggle(c);
    const QRect first = a->geometryRect();
    const QRect last = c->geometryRect();
    selection()->distribute(b, 5);
    EXPECT_EQ(a->geometryRect(), first);
    EXPECT_EQ(c->geometryRect(), last);
    const QRect middle = b->geometryRect();
    const int leftGap = middle.left() - (first.left() + first.width());
    const int rightGap = last.left() - (middle.left() + middle.width());
    EXPECT_LE(std::abs(leftGap - rightGap), 1);
    EXPECT_GT(leftGap, 0);
    EXPECT_TRUE(mAsked.isEmpty());
}

TEST_F(PinMutilSelectTest, NegativeSpacingIsAskedAndItsTickIsKeptEvenOnCancel)
{
    PinWindowPixmap* a = pinAt(QPoint(300, 300), 200, 80);
    PinWindowPixmap* b = pinAt(QPoint(330, 450), 200, 80);
    PinWindowPixmap* c = pinAt(QPoint(400, 600), 200, 80);
    for (PinWindowPixmap* p : {a, b, c}) {
        selection()->toggle(p);
    }
    const QRect before = b->geometryRect();
    mAnswer = 0;
    mTickNotAskAgain = true;
    selection()->distribute(a, 5);
    ASSERT_EQ(mAsked.size(), 1);
    EXPECT_EQ(mAsked[0].title, QStringLiteral("Negative Spacing Detected"));
    EXPECT_EQ(b->geometryRect(), before) << "cancelled";
    selection()->distribute(a, 5);
    EXPECT_EQ(mAsked.size(), 1) << "not asked again";
    EXPECT_NE(b->geometryRect(), before);
}

TEST_F(PinMutilSelectTest, CompactLayoutPacksWithoutOverlapInsideTheScreen)
{
    QList<PinWindowPixmap*> pins;
    const QPoint centres[] = {QPoint(200, 200), QPoint(900, 250), QPoint(400, 700), QPoint(1100, 800)};
    for (const QPoint& centre : centres) {
        pins << pinAt(centre, 100, 80);
        selection()->toggle(pins.last());
    }
    selection()->compactLayout(pins.first());
    EXPECT_TRUE(mAsked.isEmpty());
    for (int i = 0; i < pins.size(); ++i) {
        const QRect r = pins[i]->geometryRect();
        EXPECT_TRUE(avail().contains(r)) << i;
        EXPECT_EQ(r.size(), QSize(100, 80));
        for (int j = i + 1; j < pins.size(); ++j) {
            EXPECT_FALSE(r.intersects(pins[j]->geometryRect())) << i << " " << j;
        }
    }
    // Equal boxes tile as well in one column as in two; the narrower block wins, read in rows
    // (the first two pins overlap enough to share a row). Neighbouring contents are two half
    // window margins apart.
    const int margin = pins.first()->windowMargin();
    for (int i = 1; i < pins.size(); ++i) {
        EXPECT_EQ(pins[i]->geometryRect().left(), pins[0]->geometryRect().left());
        EXPECT_EQ(pins[i]->geometryRect().top() - pins[i - 1]->geometryRect().top(),
                  80 + 2 * qRound(0.5 * margin));
    }
}

TEST_F(PinMutilSelectTest, CompactLayoutRefusesWhatTheScreenCannotHold)
{
    const QRect area = avail();
    PinWindowPixmap* big = pinAt(area.center(), area.width() * 3 / 4, area.height() * 3 / 4);
    PinWindowPixmap* other = pinAt(area.center(), area.width() * 3 / 4, area.height() * 3 / 4);
    selection()->toggle(big);
    selection()->toggle(other);
    const QRect before[] = {big->geometryRect(), other->geometryRect()};
    selection()->compactLayout(big);
    ASSERT_EQ(mAsked.size(), 1);
    EXPECT_EQ(mAsked[0].title, QStringLiteral("Not Enough Space"));
    EXPECT_EQ(big->geometryRect(), before[0]);
    EXPECT_EQ(other->geometryRect(), before[1]);
}

} // namespace
