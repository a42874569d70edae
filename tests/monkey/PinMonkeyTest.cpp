// The pins under random use: made from pictures, moved, zoomed, drawn on, put into groups, closed,
// brought back and the program restarted, on the real pin manager, windows and database
// (offscreen).
#include "MonkeyCanvas.h"
#include "MonkeyInput.h"
#include "MonkeyRun.h"
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "editor/EditItem.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "pins/PinGraphicView.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include <gtest/gtest.h>

namespace pinmonkey {

using namespace velmo::monkey;

const char* const kPinTools[] = {"Geometry", "Arrow", "Pencil", "Marker", "Mosaic", "Eraser", "HighLight",
                                 "Serial",   "Text",  "BrokenLine", "Magnifier"};
const int kPinKeys[] = {Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Y,
                        Qt::Key_L,     Qt::Key_1,  Qt::Key_Delete, Qt::Key_Z,  Qt::Key_A};

class PinMonkey : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        initMarkEdit();
        mSavedPin = GlobalSettings::instance().pin;
        // Every closed pin stays in the history, so that the monkey can bring it back.
        PinWindowPixmap::setQuestionFunction([](const QString&, const QString&, bool*) { return true; });
    }
    void TearDown() override
    {
        removeGroupsButTheDefault();
        GlobalSettings::instance().pin = mSavedPin;
        PinFixture::TearDown();
    }

    QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }

    PinWindowPixmap* pickPin(Rng& rng)
    {
        const QList<PinWindow*> pins = route()->pins();
        if (pins.isEmpty()) {
            return nullptr;
        }
        return qobject_cast<PinWindowPixmap*>(pins.at(rng.below(pins.size())));
    }
    static QString name(PinWindow* pin) { return QStringLiteral("pin #%1").arg(pin->recordId()); }

    void step(Rng& rng);
    void draw(Rng& rng, PinWindowPixmap* pin);
    bool checkAfterSettle(const char* after);
    bool restartKeepsThePins();

    ModalCloser closer;
    GlobalSettings::Pin mSavedPin;
    int mImages = 0;
    QStringList mGroups;
};

void PinMonkey::draw(Rng& rng, PinWindowPixmap* pin)
{
    if (!pin->isMarkEnable()) {
        pin->setMarkEnable(true);
    }
    if (!pin->isMarkEnable()) {
        journal::note(QStringLiteral("(marking refused)"));
        return;
    }
    // As when the pin's window is active: a press beside a mark lets go of it.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(pin->scene(), &activate);
    const char* tool = kPinTools[rng.below(int(std::size(kPinTools)))];
    journal::note(QStringLiteral("(tool %1)").arg(QLatin1String(tool)));
    pin->switchMarkEditTypeTo(QString::fromLatin1(tool));
    QWidget* viewport = pin->view()->viewport();
    const QRectF area(viewport->rect());
    for (int i = rng.between(1, 3); i > 0 && pin->view(); --i) {
        const QPoint from = rng.pointIn(area).toPoint();
        const QPoint to = rng.pointIn(area.adjusted(-20, -20, 20, 20)).toPoint();
        journal::note(QStringLiteral("(stroke (%1,%2)-(%3,%4))").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        mouseDrag(viewport, from, to, rng.between(1, 8), Qt::LeftButton, Qt::NoModifier);
    }
    if (rng.chance(60) && route()->pins().contains(pin)) {
        pin->setMarkEnable(false);
    }
}

void PinMonkey::step(Rng& rng)
{
    PinWindowPixmap* pin = pickPin(rng);
    const int kind = rng.weighted({8, 8, 4, 6, 10, 4, 3, 2, 5, 4, 2, 2, 2, 2, 6, 3});
    if (!pin && kind != 0 && kind != 6 && kind != 9 && kind != 12 && kind != 15) {
        journal::step(QStringLiteral("(no pin) settle"));
        settle();
        return;
    }
    switch (kind) {
    case 0: {
        const QSize size(rng.between(20, 360), rng.between(20, 260));
        const QPoint at = rng.pointIn(screen()).toPoint();
        journal::step(QStringLiteral("new pin %1x%2 at (%3,%4)").arg(size.width()).arg(size.height()).arg(at.x()).arg(at.y()));
        QCursor::setPos(at);
        QMimeData mime;
        mime.setImageData(makeTestImage(size.width(), size.height(), qRgb(mImages % 256, 90, (mImages / 256) % 256)));
        ++mImages;
        bool handled = false;
        if (PinWindow* made = route()->LoadPinWindowFromMimeData(&mime, &handled)) {
            made->show();
        }
        break;
    }
    case 1: {
        const QRectF content = pin->contentRect();
        const QPoint from = rng.pointIn(content.adjusted(4, 4, -4, -4)).toPoint();
        const QPoint to = from + QPoint(rng.between(-300, 300), rng.between(-200, 200));
        const Qt::KeyboardModifiers modifiers = rng.chance(30) ? Qt::AltModifier : Qt::NoModifier;
        journal::step(QStringLiteral("drag %1 %2(%3,%4)-(%5,%6)")
                          .arg(name(pin), describeModifiers(modifiers))
                          .arg(from.x())
                          .arg(from.y())
                          .arg(to.x())
                          .arg(to.y()));
        sendMouseDrag(pin, Qt::LeftButton, from, to, modifiers);
        break;
    }
    case 2: {
        const int key = rng.chance(50) ? (rng.chance(50) ? Qt::Key_Up : Qt::Key_Down)
                                       : (rng.chance(50) ? Qt::Key_Left : Qt::Key_Right);
        journal::step(QStringLiteral("arrow key %1 on %2").arg(QKeySequence(key).toString(), name(pin)));
        keyClick(pin, key, Qt::NoModifier);
        break;
    }
    case 3: {
        const QPoint at = pin->mapFromGlobal(pin->contentRect().center().toPoint());
        const int delta = rng.chance(50) ? 120 : -120;
        const Qt::KeyboardModifiers modifiers = rng.chance(40) ? Qt::ControlModifier : Qt::NoModifier;
        journal::step(QStringLiteral("wheel %1%2 on %3").arg(describeModifiers(modifiers)).arg(delta).arg(name(pin)));
        wheel(pin->view()->viewport(), pin->view()->viewport()->mapFrom(pin, at), delta, modifiers);
        break;
    }
    case 4:
        journal::step(QStringLiteral("draw on %1").arg(name(pin)));
        draw(rng, pin);
        break;
    case 5: {
        const bool undo = rng.chance(60);
        journal::step(QStringLiteral("%1 marks of %2").arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"), name(pin)));
        if (undo) {
            pin->undoMark();
        } else {
            pin->redoMark();
        }
        break;
    }
    case 6: {
        PinGroupManage* groups = PinWindowRoute::groupManage();
        const int what = rng.below(3);
        if (what == 0 || mGroups.isEmpty()) {
            const QString id = groups->createGroup(QStringLiteral("Monkey %1").arg(mGroups.size() + 1), QColor());
            journal::step(QStringLiteral("new group %1").arg(id));
            if (!id.isEmpty()) {
                mGroups << id;
            }
        } else if (what == 1) {
            const QString id = rng.chance(30) ? groups->defaultGroupId() : mGroups.at(rng.below(mGroups.size()));
            journal::step(QStringLiteral("switch to group %1").arg(id));
            route()->switchGroup(id);
        } else if (pin) {
            const QString id = rng.chance(30) ? groups->defaultGroupId() : mGroups.at(rng.below(mGroups.size()));
            journal::step(QStringLiteral("move %1 to group %2").arg(name(pin), id));
            route()->movePinToGroup(pin->recordId(), id);
        } else {
            journal::step(QStringLiteral("(no pin to move) settle"));
        }
        break;
    }
    case 7:
        journal::step(QStringLiteral("destroy %1").arg(name(pin)));
        pin->destoryPin();
        break;
    case 8:
        journal::step(QStringLiteral("close %1").arg(name(pin)));
        pin->closePin();
        break;
    case 9:
        journal::step(QStringLiteral("restore the last closed pin"));
        route()->restoreLastClosedPin();
        break;
    case 10:
        journal::step(QStringLiteral("double click %1").arg(name(pin)));
        mouseDoubleClick(pin->view()->viewport(), pin->view()->viewport()->rect().center(), Qt::LeftButton,
                         Qt::NoModifier);
        break;
    case 11: {
        const QPoint at = pin->view()->viewport()->rect().center();
        journal::step(QStringLiteral("right click %1").arg(name(pin)));
        mousePress(pin->view()->viewport(), at, Qt::RightButton, Qt::NoModifier);
        mouseRelease(pin->view()->viewport(), at, Qt::RightButton, Qt::NoModifier);
        break;
    }
    case 12:
        journal::step(QStringLiteral("restart"));
        restartKeepsThePins();
        break;
    case 13: {
        const double scale = rng.real(0.2, 4.0);
        journal::step(QStringLiteral("zoom %1 to %2").arg(name(pin)).arg(scale, 0, 'f', 2));
        pin->zoomAt(pin->contentRect().center(), scale);
        break;
    }
    case 14: {
        const int key = kPinKeys[rng.below(int(std::size(kPinKeys)))];
        const Qt::KeyboardModifiers modifiers = rng.chance(20) ? Qt::ControlModifier : Qt::NoModifier;
        journal::step(QStringLiteral("key %1%2 on %3").arg(describeModifiers(modifiers), QKeySequence(key).toString(), name(pin)));
        keyClick(pin->view(), key, modifiers);
        break;
    }
    default:
        journal::step(QStringLiteral("settle"));
        settle();
        checkAfterSettle("settle");
        break;
    }
    QCoreApplication::processEvents();
}

// The open pins of the current group are the rows the database has on screen for it.
bool PinMonkey::checkAfterSettle(const char* after)
{
    QSet<int> open;
    for (PinWindow* pin : route()->pins()) {
        open.insert(pin->recordId());
    }
    const QString group = PinWindowRoute::currentGroupId();
    const int rows = countRows(QStringLiteral("pinOnScreen = 1 AND \"group\" = '%1'").arg(group));
    EXPECT_EQ(rows, open.size()) << after << ": open pins and on-screen rows of the group";
    return !::testing::Test::HasFailure();
}

// A restart brings back the same pins with their marks.
bool PinMonkey::restartKeepsThePins()
{
    settle();
    // pin id -> the kinds of the marks it shows
    const auto shownMarks = [this] {
        QMap<int, QStringList> marks;
        for (PinWindow* pin : route()->pins()) {
            auto* image = qobject_cast<PinWindowPixmap*>(pin);
            TrigerGraphicEditManage* manage = image ? image->existingEditManage() : nullptr;
            QStringList kinds;
            for (const QString& shown : shownAnnotations(manage)) {
                kinds << shown.section(QLatin1Char(':'), 0, 0);
            }
            marks.insert(pin->recordId(), kinds);
        }
        return marks;
    };
    const QMap<int, QStringList> marks = shownMarks();
    restart();
    settle();
    const QMap<int, QStringList> back = shownMarks();
    const auto text = [](const QMap<int, QStringList>& map) {
        QStringList parts;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            parts << QStringLiteral("#%1: %2").arg(it.key()).arg(it.value().join(QLatin1Char(' ')));
        }
        return parts.join(QStringLiteral("; "));
    };
    EXPECT_EQ(back.keys(), marks.keys()) << "the pins after a restart";
    EXPECT_EQ(text(back), text(marks)) << "the marks of each pin after a restart";
    return !::testing::Test::HasFailure();
}

TEST_F(PinMonkey, RandomPinUseKeepsPinsAndRecordsTogether)
{
    const Plan plan = planFromEnvironment(2, 200);
    const Totals totals = run("pins", plan, [this](quint32, Rng& rng, int steps) {
        while (journal::stepCount() < steps) {
            step(rng);
            if (::testing::Test::HasFailure()) {
                return false;
            }
        }
        // Each seed starts from no pins.
        settle();
        const bool ok = checkAfterSettle("the seed's end");
        route()->switchGroup(PinWindowRoute::groupManage()->defaultGroupId());
        for (const QString& id : qAsConst(mGroups)) {
            route()->removeGroup(id, QString());
        }
        mGroups.clear();
        route()->clearPinsOnScreen();
        route()->clearPinHistory();
        settle();
        return ok;
    });
    EXPECT_GT(totals.steps, 0);
}

} // namespace pinmonkey
